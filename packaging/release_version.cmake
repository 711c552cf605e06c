# The version is set once, in project() in the top CMakeLists.txt. Release notes are histories
# kept by hand, so configuring stops when the newest entry of one names another version: a
# release can't go out with the notes of the one before.

# Stops unless the first line of FILE that matches PATTERN captures PROJECT_VERSION.
function(kolbenhub_expect_newest_release file pattern)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} newest REGEX "${pattern}" LIMIT_COUNT 1)
    string(REGEX MATCH "${pattern}" newest "${newest}")
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
        message(FATAL_ERROR "${name}: the newest release is '${CMAKE_MATCH_1}', but the project's "
                            "version in CMakeLists.txt is ${PROJECT_VERSION}. They must agree: "
                            "a new version needs its own entry at the top.")
    endif()
endfunction()
