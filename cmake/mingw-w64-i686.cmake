# Cross build of the 32-bit Windows program, the one users get, with Debian's mingw-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
#         -DMERIVALD_HOST_BUILD=<absolute path of the host build folder>
# ctest then runs the Windows test programs under 32-bit Wine through tests/win32/wine-run.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(triple i686-w64-mingw32)
set(debian_architecture i686)
set(wine_loader /usr/lib/wine/wine)
set(wine_package wine32:i386)
set(wine_run_options)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
