# mm_module(NAME DIRS DEPS...): a library of every .cpp in DIRS (one folder, or a list of folders
# that call each other; header-only when there is none), linked publicly against DEPS. Includes
# are written from the repository root.
function(mm_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ 12 reports string concatenation at -O2 and above as overlapping copies (a known
        # false positive of its -Wrestrict).
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# The sanitizer build (the one CI runs) compiles the standard headers most files include once
# for the whole build, and once more with GoogleTest for the tests: on a small machine it spent
# most of its time parsing them, and a copy per target took gigabytes of disk. Only there: g++
# 12's optimiser reports false overflows in string code through the precompiled headers.
set(MM_PRECOMPILED_HEADERS <string> <vector> <memory> <algorithm> <functional> <optional>
    <filesystem> <stdexcept> <cmath> <map> <unordered_map> <string_view>)
# mm_precompile(TARGET KIND [DEPS...]): TARGET reuses the headers of KIND ("module" or "tests"),
# compiled by an empty library that links DEPS, so that it sees the same definitions.
function(mm_precompile target kind)
    if(NOT MM_SANITIZE)
        return()
    endif()
    set(holder mm_precompiled_${kind})
    if(NOT TARGET ${holder})
        add_library(${holder} STATIC ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
        target_link_libraries(${holder} PRIVATE ${ARGN})
        mm_warnings(${holder})
        set(headers ${MM_PRECOMPILED_HEADERS})
        if(kind STREQUAL "tests")
            list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
        endif()
        target_precompile_headers(${holder} PRIVATE ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

function(mm_module name dirs)
    list(TRANSFORM dirs PREPEND ${CMAKE_SOURCE_DIR}/)
    list(TRANSFORM dirs APPEND /*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS ${dirs})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARGN})
        mm_warnings(${name})
        mm_precompile(${name} module)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# mm_tests(NAME DIR DEPS...): one GoogleTest executable of every .cpp in DIR, each test
# registered with ctest.
function(mm_tests name dir)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
    mm_warnings(${name})
    mm_precompile(${name} tests GTest::gtest GTest::gmock)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "MM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
