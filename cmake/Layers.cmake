# A layer is an object library whose sources are found by glob and whose headers only its dependants can include.

# vornhale_layer(<target> <folder> [EXCLUDE <regex>] [PRECOMPILE <header>...])
function(vornhale_layer target folder)
    cmake_parse_arguments(arg "" EXCLUDE PRECOMPILE ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${target} OBJECT ${sources} cmake/Empty.cpp)
    target_link_libraries(${target} PUBLIC PkgConfig::common Threads::Threads)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
        <mutex> <numeric> <optional> <ranges> <set> <span> <sstream> <string> <string_view> <unordered_map>
        <utility> <variant> <vector> <fmt/format.h> <fmt/printf.h> <glm/glm.hpp> <json/json.h> ${arg_PRECOMPILE})

    # No two builds of a precompiled header are alike, so the compiler cache is told what went into it instead.
    get_target_property(ingredients ${target} PRECOMPILE_HEADERS)
    get_cmake_property(versions CACHE_VARIABLES)
    list(FILTER versions INCLUDE REGEX "^(common|testing)_.*VERSION$")
    foreach(version IN LISTS versions)
        list(APPEND ingredients ${${version}})
    endforeach()
    file(WRITE ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum "${target};${ingredients}")
endfunction()

# Makes <path> includable as <name> by the target and its dependants. The checkout's root is on nobody's include
# path, which is what keeps the engine from including the game, or the game the server.
function(vornhale_expose target path name)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# The inner loops of drawing and baking are too slow unoptimised, even while developing.
function(vornhale_always_optimise target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
    # Optimising instrumented code, the compiler takes the standard library's regular expressions for uninitialised.
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
        target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
endfunction()
