# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model, which
# std::thread and friends need) and runs what it builds under Wine, so that ctest and
# gtest_discover_tests work on a Linux machine:
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KOLBENHUB_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KOLBENHUB_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KOLBENHUB_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KOLBENHUB_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KOLBENHUB_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime goes into each .exe, so Wine needs no MinGW DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian keeps the 64-bit loader out of PATH, in /usr/lib/wine; elsewhere it is wine64 or
# plain wine.
find_program(KOLBENHUB_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KOLBENHUB_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${KOLBENHUB_WINE})
endif()
