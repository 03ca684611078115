# What the Windows cross builds share, included by cmake/mingw-w64-i686.cmake and
# cmake/mingw-w64-x86_64.cmake after they name the target: triple, debian_architecture (the
# suffix of Debian's mingw-w64 packages), wine_loader with its wine_package, and
# wine_run_options for tests/win32/wine-run.
set(CMAKE_SYSTEM_NAME Windows)

# The win32 thread model: the programs are single-threaded, and its runtime needs nothing newer
# than what Windows XP has (the POSIX model's winpthread imports GetTickCount64, a Vista
# function).
find_program(CMAKE_CXX_COMPILER ${triple}-g++-win32)
if(NOT CMAKE_CXX_COMPILER)
    message(FATAL_ERROR "${triple}-g++-win32 not found: "
                        "install the Debian package g++-mingw-w64-${debian_architecture}")
endif()
find_program(CMAKE_RC_COMPILER ${triple}-windres)
if(NOT CMAKE_RC_COMPILER)
    message(FATAL_ERROR "${triple}-windres not found: "
                        "install the Debian package binutils-mingw-w64-${debian_architecture}")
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
if(NOT EXISTS ${wine_loader})
    message(FATAL_ERROR "${wine_loader} not found: install the Debian package ${wine_package}")
endif()
cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE source_tree)
cmake_path(GET source_tree PARENT_PATH source_tree)
set(CMAKE_CROSSCOMPILING_EMULATOR ${source_tree}/tests/win32/wine-run ${wine_run_options})
