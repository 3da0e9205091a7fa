# Included before project(): on Linux the programs are cross-compiled; on Windows the compiler
# found there builds them.
if(NOT CMAKE_TOOLCHAIN_FILE AND NOT CMAKE_HOST_WIN32)
    set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/i686-w64-mingw32.cmake)
endif()
