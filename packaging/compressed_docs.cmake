# Debian wants the changelog and the manual pages compressed as gzip -9n does: best compression,
# and no name or time stamp in the header, so that every build makes the same bytes.
find_program(KOLBENHUB_GZIP gzip REQUIRED)

# Installs SOURCE compressed to DESTINATION as NAME.gz; OUTPUT is where the build keeps it,
# relative to this folder's build folder.
function(kolbenhub_install_gzipped source output destination)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/${output})
    add_custom_command(
        OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${KOLBENHUB_GZIP} -9nf ${plain}
        DEPENDS ${source}
        COMMENT "Compressing ${output}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "kolbenhub_gz_${output}" target)
    add_custom_target(${target} ALL DEPENDS ${plain}.gz)
    install(FILES ${plain}.gz DESTINATION ${destination})
endfunction()
