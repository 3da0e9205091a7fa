# add_exercise_program(NAME SOURCES ... INCLUDES ...): a Windows GUI program on the toolkit,
# with the version record of NAME and the toolkit's manifest.
function(add_exercise_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;INCLUDES")
    set(PROGRAM_NAME ${name})
    configure_file(${PROJECT_SOURCE_DIR}/toolkit/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc @ONLY)
    # The entry point goes in as an object: the C runtime, linked last, calls it.
    add_executable(${name} WIN32 ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/toolkit/program_main.cpp
        ${PROJECT_SOURCE_DIR}/toolkit/program.rc ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/toolkit/program.rc
        PROPERTIES OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/toolkit/program.manifest)
    # windres reads the pictures and icons that a resource script names, which the build does not
    # see: the script's object depends on the ones beside it, so a redrawn picture gets built in.
    foreach(source IN LISTS ARG_SOURCES)
        if(source MATCHES "\\.rc$")
            get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR}/${source} DIRECTORY)
            file(GLOB named CONFIGURE_DEPENDS ${folder}/*.bmp ${folder}/*.jpg ${folder}/*.ico)
            set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${named}")
        endif()
    endforeach()
    target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${name} PRIVATE toolkit)
    target_link_options(${name} PRIVATE -municode)
endfunction()
