# The window's tests: the real window offscreen, with message boxes, the open-file dialog
# and the link opener replaced by fakes.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(window_tests
    window/german_dialogs_test.cpp
    window/input_paths_test.cpp
    window/dialog_start_test.cpp
    window/open_from_outside_test.cpp
    window/open_and_save_test.cpp
    window/start_state_test.cpp
    window/window_fixture.cpp
    window/window_test_main.cpp
)
target_compile_definitions(window_tests PRIVATE
    KOLBENHUB_SAMPLE_CAR_LIST="${PROJECT_SOURCE_DIR}/data/Cardata.bin")
target_link_libraries(window_tests PRIVATE kolbenhub_test_support kolbenhub_window Qt6::Test
                                           GTest::gtest)
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60)
