# The headers that every file needs, compiled once. None is ours, so no edit of ours rebuilds them.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_include_directories(precompiled PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(precompiled PUBLIC GLM_FORCE_CTOR_INIT)
# A file may use the precompiled header only if it defines the same macros, and these libraries define some.
target_compile_options(precompiled PUBLIC ${SDL_CFLAGS_OTHER} ${BULLET_CFLAGS_OTHER})
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source below the folders, and the precompiled header.
function(stackstead_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC precompiled)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A layer of the source. Types register themselves and only content names them, so a program takes all of a
# layer's objects, where a static library would drop those that no code refers to.
function(stackstead_layer name)
    add_library(${name} OBJECT)
    stackstead_sources(${name} ${ARGN})
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${name})
endfunction()

function(stackstead_program name)
    add_executable(${name})
    stackstead_sources(${name} ${ARGN})
    add_dependencies(${name} sounds)
endfunction()
