# Cross build of the same sources for x86-64, a test build: it runs the Windows tests under
# 64-bit Wine, which works also where the machine cannot run 32-bit programs.
#   cmake -S . -B build-windows64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DMERIVALD_HOST_BUILD=<absolute path of the host build folder>
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(triple x86_64-w64-mingw32)
set(debian_architecture x86-64)
set(wine_loader /usr/lib/wine/wine64)
set(wine_package wine64)
set(wine_run_options --win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
