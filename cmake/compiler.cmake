set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Line tables stay in the release build: log lines carry file, function and line.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

# Fused multiply-adds would round differently from machine to machine, and the same seed must give the same game.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A local that hides a local; clang has no warning for just that. g++ 12 reports the last two falsely inside the
    # standard library once it optimises.
    add_compile_options(-Wshadow=local -Wno-restrict -Wno-maybe-uninitialized)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # libstdc++ 12's stable sorts call its own deprecated get_temporary_buffer, which clang reports inside the
    # library. g++ still reports what the project's own code calls.
    add_compile_options(-Wno-deprecated-declarations)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
