# The command line's tests: the program run as a script runs it, without a display, and the
# checksum command on a disk that fails. Qt Core only, like the command line.
find_package(Qt6 REQUIRED COMPONENTS Core)

add_executable(app_tests
    app/checksum_command_test.cpp
    app/command_line_test.cpp
    app/install_car_list_test.cpp
    app/program_run.cpp
)
target_compile_definitions(app_tests PRIVATE KOLBENHUB_PROGRAM="$<TARGET_FILE:kolbenhub>")
add_dependencies(app_tests kolbenhub)
target_link_libraries(app_tests PRIVATE kolbenhub_test_support kolbenhub_command_line
                                        GTest::gtest_main)
gtest_discover_tests(app_tests
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 60)
