# add_layer(NAME FOLDERS folder... [EXCEPT regex] [USES target...] [HIDES target...])
#
# A static library of every .cpp file under the folders. src/ is on no include path: a layer gets a
# folder of links to its own sources and inherits those of the layers it USES, so an include that
# points upwards does not compile. What it HIDES is not passed on to the layers above.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;USES;HIDES")

    set(links ${CMAKE_BINARY_DIR}/layers/${name})
    # A folder that has left the layer must not stay reachable through an old link.
    file(GLOB old_links LIST_DIRECTORIES true ${links}/*)
    if(old_links)
        file(REMOVE ${old_links})
    endif()
    file(MAKE_DIRECTORY ${links})
    set(sources)
    foreach(folder IN LISTS arg_FOLDERS)
        cmake_path(GET folder FILENAME prefix)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${links}/${prefix} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${links})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# add_program(NAME main.cpp USES target...)
function(add_program name main)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
