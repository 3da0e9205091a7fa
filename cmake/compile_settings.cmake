# How every piece is compiled, in the programs' build and in the unit tests' own: C++20, Unicode,
# Windows XP as the oldest target, the warnings on, optimised unless told otherwise.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_link_options($<$<CONFIG:Release>:-s>)

# A build directory keeps the compilers it was first configured with, whatever the toolchain file
# picks later: one configured with the other thread model must be configured afresh.
if(DEFINED EXERCISES_THREAD_MODEL AND NOT CMAKE_CXX_COMPILER MATCHES "-${EXERCISES_THREAD_MODEL}$")
    message(FATAL_ERROR "${CMAKE_BINARY_DIR} was configured with ${CMAKE_CXX_COMPILER}, not the "
        "compiler of the ${EXERCISES_THREAD_MODEL} thread model: configure it afresh (cmake --fresh).")
endif()
