# libbacktrace, which comes with g++. Its header lies in g++'s own include folder beside g++'s versions of the
# compiler's built-in headers, which another compiler must not see, so only libbacktrace's headers are linked into a
# folder of their own.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=libbacktrace.a
                OUTPUT_VARIABLE backtrace_library OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT IS_ABSOLUTE "${backtrace_library}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} finds no libbacktrace.a; it comes with g++")
endif()
get_filename_component(backtrace_folder "${backtrace_library}" DIRECTORY)
set(backtrace_view "${PROJECT_BINARY_DIR}/backtrace")
file(MAKE_DIRECTORY "${backtrace_view}")
foreach(header backtrace.h backtrace-supported.h)
    file(CREATE_LINK "${backtrace_folder}/include/${header}" "${backtrace_view}/${header}" SYMBOLIC)
endforeach()
add_library(backtrace STATIC IMPORTED)
set_target_properties(backtrace PROPERTIES IMPORTED_LOCATION "${backtrace_library}")
target_include_directories(backtrace SYSTEM INTERFACE "${backtrace_view}")
