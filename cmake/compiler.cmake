# Flags and tools for every target. Compile time is what developers wait for, so it comes first.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
# Fused multiply-adds round differently, and a replay must match on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(WEMBLETON_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(WEMBLETON_SANITIZERS)
    add_compile_options(-fsanitize=${WEMBLETON_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${WEMBLETON_SANITIZERS})
endif()
if(WEMBLETON_SANITIZERS MATCHES "fuzzer")
    add_compile_options(-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tools/fuzz/ignored.txt)
endif()

# Paths are hashed relative to the checkout, so that all checkouts share one cache.
# An absolute path in a -D option would undo that.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=include_file_ctime,include_file_mtime,locale ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(WEMBLETON_SANITIZERS MATCHES "address")
    add_library(leak_check INTERFACE)
    target_sources(leak_check INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/leak_check.cpp>)
    link_libraries(leak_check)
endif()
