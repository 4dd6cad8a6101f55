# Every build type, packaged or not, as Fedora builds every package: the
# standard library checks the bounds of its containers and spans, so an index
# past the end aborts and names its file and line instead of reading on. Set
# for the whole tree, so no two objects disagree on what a container checks.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

add_library(bojaro_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(bojaro_warnings INTERFACE -Wall -Wextra -Wpedantic)
elseif(MSVC)
    target_compile_options(bojaro_warnings INTERFACE /W4 /utf-8)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer for the application library and
# everything that links it (the program, the tests, the benchmarks).
option(BOJARO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
add_library(bojaro_sanitizers INTERFACE)
if(BOJARO_SANITIZE)
    target_compile_options(bojaro_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(bojaro_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
