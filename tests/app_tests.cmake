# The command line's tests: the program run as a script runs it, without a display, and the
# checksum command on a disk that fails. Qt Core only, like the command line; the program and
# its window's start run as processes of their own.

add_executable(app_tests
    app/checksum_command_test.cpp
    app/command_line_test.cpp
    app/install_car_list_test.cpp
    app/power_cut_command_test.cpp
    app/program_run.cpp
    app/restore_command_test.cpp
)
# The program's start with the window, ended once the window is shown: what the window makes of
# Qt's own options. It reads the car list from its own folder, as the program does.
add_executable(kolbenhub_window_start_probe app/window_start_probe.cpp)
target_link_libraries(kolbenhub_window_start_probe PRIVATE kolbenhub_app)
add_dependencies(kolbenhub_window_start_probe kolbenhub)
kolbenhub_bring_offscreen_platform(kolbenhub_window_start_probe)

target_compile_definitions(app_tests PRIVATE
    KOLBENHUB_PROGRAM="$<TARGET_FILE:kolbenhub>"
    KOLBENHUB_WINDOW_START_PROBE="$<TARGET_FILE:kolbenhub_window_start_probe>")
add_dependencies(app_tests kolbenhub kolbenhub_window_start_probe)
target_link_libraries(app_tests PRIVATE kolbenhub_test_support kolbenhub_command_line
                                        GTest::gtest_main)
kolbenhub_discover_tests(app_tests)
