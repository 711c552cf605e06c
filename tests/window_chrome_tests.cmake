# The window's own frame: skin layout, rounded outline, dragging, minimise, close and links,
# and how readable the title bar is on the frame.
# Included from the tests' CMakeLists; needs GTest and the window library.

include(GoogleTest)
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_executable(window_chrome_tests
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_layout_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_pointer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_contrast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_contrast.h
    ${CMAKE_CURRENT_LIST_DIR}/window_chrome_readability_test.cpp
)
target_include_directories(window_chrome_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(window_chrome_tests PRIVATE
    KOLBENHUB_TEST_CAR_LIST="${CMAKE_CURRENT_LIST_DIR}/../data/Cardata.bin")
target_link_libraries(window_chrome_tests PRIVATE kolbenhub_window GTest::gtest)
# The cases carry names of their own, so ctest keeps them as they are.
gtest_discover_tests(window_chrome_tests
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    DISCOVERY_TIMEOUT 60)
