# Cross-compiles 32-bit Windows programs with mingw-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(triple i686-w64-mingw32)
# The win32 thread model keeps the programs to functions that Windows XP has. The posix one links
# in winpthread, which imports GetTickCount64 (Vista and later), so a program built with it does
# not start on XP; but the standard library of the win32 one has no std::mutex, which GoogleTest
# needs, so the unit tests are built with the posix one (tests/unit chooses it).
set(EXERCISES_THREAD_MODEL win32 CACHE STRING "Thread model of the mingw-w64 compilers: win32 or posix")
set_property(CACHE EXERCISES_THREAD_MODEL PROPERTY STRINGS win32 posix)
# The compiler checks that CMake builds on its own take the same compilers.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES EXERCISES_THREAD_MODEL)
set(CMAKE_C_COMPILER ${triple}-gcc-${EXERCISES_THREAD_MODEL})
set(CMAKE_CXX_COMPILER ${triple}-g++-${EXERCISES_THREAD_MODEL})
set(CMAKE_RC_COMPILER ${triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Programs run on a bare Windows: no libgcc, libstdc++ or winpthread DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs built here run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
