# A program linked with a static Qt brings along only the platform plugin of its system. The
# program and its tests also run without a display, on Qt's offscreen platform, so that one is
# built in too. A shared Qt finds its plugins at run time.
#   kolbenhub_bring_offscreen_platform(TARGET)
function(kolbenhub_bring_offscreen_platform target)
    get_target_property(qt_type Qt6::Core TYPE)
    if(qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()
