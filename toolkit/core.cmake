# The pure pieces of the toolkit, which the unit tests take on their own. Both the programs' build
# and the unit tests' build include this file, so the two builds share one list.
add_library(toolkit_core STATIC
    ${CMAKE_CURRENT_LIST_DIR}/bmp_file.cpp
    ${CMAKE_CURRENT_LIST_DIR}/canvas_image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/units.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_place.cpp)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH toolkit_core_root)
target_include_directories(toolkit_core PUBLIC ${toolkit_core_root})
