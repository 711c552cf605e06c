# The window's tests: the real window offscreen, with message boxes, the open-file dialog
# and the link opener replaced by fakes, driven as the player drives it; its own frame, the
# rounded outline, how readable the title bar is on the frame, and the whole window, pixel for
# pixel, against pictures recorded from it.

add_executable(window_tests
    window/case_names.cpp
    window/checksums_test.cpp
    window/contrast.cpp
    window/contrast_test.cpp
    window/form_layout_test.cpp
    window/frame_buttons_test.cpp
    window/frame_drag_test.cpp
    window/frame_links_test.cpp
    window/frame_pictures.cpp
    window/frame_tiles_test.cpp
    window/frame_title_bar_test.cpp
    window/german_dialogs_test.cpp
    window/group_box_style_test.cpp
    window/input_paths_test.cpp
    window/keyboard_focus_test.cpp
    window/list_scroll_test.cpp
    window/messages_after_acts_test.cpp
    window/dialog_start_test.cpp
    window/empty_list_hint_test.cpp
    window/car_list_drop_test.cpp
    window/open_from_outside_test.cpp
    window/open_and_save_test.cpp
    window/picture_file_test.cpp
    window/program_start_test.cpp
    window/qt_printers.cpp
    window/rounded_outline_test.cpp
    window/save_games_list_test.cpp
    window/start_state_test.cpp
    window/title_contrast_test.cpp
    window/translucent_outline_test.cpp
    window/window_fixture.cpp
    window/window_pixels_test.cpp
    window/window_test_main.cpp
)
target_compile_definitions(window_tests PRIVATE
    KOLBENHUB_SAMPLE_CAR_LIST="${CMAKE_CURRENT_SOURCE_DIR}/support/sample_car_list.bin"
    KOLBENHUB_SHIPPED_CAR_LIST="${KOLBENHUB_CAR_LIST}"
    KOLBENHUB_DEMO_SAVE="${KOLBENHUB_DEMO_SAVE}"
    KOLBENHUB_ART_DIR="${KOLBENHUB_ART_DIR}"
    # The pixel test's recorded pictures, and where it leaves what it saw when they differ.
    KOLBENHUB_PIXELS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/window/pixels"
    KOLBENHUB_PIXELS_MISMATCH_DIR="${CMAKE_CURRENT_BINARY_DIR}/window-pixels-mismatch")
add_dependencies(window_tests kolbenhub_demo_save)
# On Linux the window's own drag is also tried on a real X server, moving the server's pointer
# through a connection of the test's own (scripts/check-pixels-x11 runs it on Xvfb).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_package(X11 REQUIRED)
    if(NOT X11_xcb_FOUND)
        message(FATAL_ERROR "The window's tests need libxcb's headers (libxcb1-dev)")
    endif()
    target_sources(window_tests PRIVATE window/frame_drag_x11_test.cpp)
    target_link_libraries(window_tests PRIVATE X11::xcb)
endif()
target_link_libraries(window_tests PRIVATE kolbenhub_test_support kolbenhub_app Qt6::Test
                                           GTest::gtest)
kolbenhub_bring_offscreen_platform(window_tests)
# Qt's offscreen platform on Windows reads its fonts from a folder rather than from the
# system: the Liberation fonts, under Wine at their place in this machine's file system.
# Elsewhere fontconfig gives them, told to give the recorded pictures' fonts alone
# (cmake/recorded_fonts.cmake) whatever else the machine has installed.
if(WIN32)
    set(KOLBENHUB_TEST_FONTS "Z:${KOLBENHUB_RECORDED_FONTS_DIR}" CACHE PATH
        "The folder of the Liberation fonts, as the window's tests on Windows see it")
    target_compile_definitions(window_tests PRIVATE KOLBENHUB_TEST_FONTS="${KOLBENHUB_TEST_FONTS}")
else()
    target_compile_definitions(window_tests PRIVATE
        KOLBENHUB_TEST_FONTCONFIG="${KOLBENHUB_RECORDED_FONTS_CONFIG}")
endif()
# Each window test has a data folder of its own (window/window_fixture.h) and each run its own
# settings (window/user_folders.h), so that the tests run side by side on Windows too.
kolbenhub_discover_tests(window_tests)
kolbenhub_run_unprivileged(WindowPermissionCasesUnprivileged window_tests
    WindowEditing.AFileWithoutReadPermissionIsRefusedWithItsCause
)
# The frame's tiles once more at Qt's scale of 2, where each device pixel counts.
add_test(NAME FrameTilesAtScale2
    COMMAND window_tests
        --gtest_filter=Sizes/SkinTiles.*:Sizes/MinimumSize.*:MinimiseAndRestore.*)
set_tests_properties(FrameTilesAtScale2 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KOLBENHUB_TEST_SCALE_FACTOR=2")
