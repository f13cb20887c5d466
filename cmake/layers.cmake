# add_layer(<target> FOLDERS <folders of src/>... [ABOVE <target>])
#
# Makes a static library of the folders. Its include path holds links to just these folders and to those of the
# layers below, so an include that points upwards does not compile.
function(add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "ABOVE" "FOLDERS")
    set(view "${PROJECT_BINARY_DIR}/layers/${target}")
    file(MAKE_DIRECTORY "${view}")
    add_library(${target} STATIC)
    foreach(folder IN LISTS LAYER_FOLDERS)
        set(path "${PROJECT_SOURCE_DIR}/src/${folder}")
        file(CREATE_LINK "${path}" "${view}/${folder}" SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${path}/*.cpp")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_include_directories(${target} PUBLIC "${view}")
    target_link_libraries(${target} PUBLIC ${LAYER_ABOVE})
endfunction()
