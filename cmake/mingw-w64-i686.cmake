# Cross build of the 32-bit Windows program with Debian's mingw-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
#         -DMERIVALD_HOST_BUILD=<absolute path of the host build folder>
# ctest then runs the Windows test programs under Wine through tests/win32/wine-run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(triple i686-w64-mingw32)
# The win32 thread model: the programs are single-threaded, and its runtime needs nothing newer
# than what Windows XP has (the POSIX model's winpthread imports GetTickCount64, a Vista
# function).
find_program(CMAKE_CXX_COMPILER ${triple}-g++-win32)
if(NOT CMAKE_CXX_COMPILER)
    message(FATAL_ERROR "${triple}-g++-win32 not found: install the Debian package g++-mingw-w64-i686")
endif()
find_program(CMAKE_RC_COMPILER ${triple}-windres)
if(NOT CMAKE_RC_COMPILER)
    message(FATAL_ERROR "${triple}-windres not found: "
                        "install the Debian package binutils-mingw-w64-i686")
endif()

# Libraries and headers only from the cross environment; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One program file that needs no DLL beyond Windows' own, entered through wmain/wWinMain (with
# UNICODE defined). CMake's compiler checks have a plain main, so they stop before linking.
set(CMAKE_CXX_FLAGS_INIT -municode)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -municode")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# Each Windows program that ctest runs goes through a fresh Wine prefix on its own Xvfb.
find_program(MERIVALD_WINE wine)
if(NOT MERIVALD_WINE)
    message(FATAL_ERROR "wine not found: install the Debian packages wine and wine32:i386")
endif()
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE source_tree)
cmake_path(GET source_tree PARENT_PATH source_tree)
set(CMAKE_CROSSCOMPILING_EMULATOR ${source_tree}/tests/win32/wine-run)
