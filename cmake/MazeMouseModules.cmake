# Libraries and tests of the repository; includes are written from the repository root.
function(mm_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ 12 reports string concatenation at -O2 and above as overlapping copies (a known
        # false positive of its -Wrestrict).
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# mm_module(NAME SOURCES DEPS... [EXCEPT FILES...]): a library of every .cpp in SOURCES (one
# folder, or a list of folders and single .cpp files; header-only when there is none) but the
# EXCEPT files, which belong to another library, linked publicly against DEPS.
function(mm_module name sources)
    cmake_parse_arguments(PARSE_ARGV 2 MM "" "" "EXCEPT")
    set(files)
    foreach(entry IN LISTS sources)
        if(entry MATCHES "\\.cpp$")
            list(APPEND files ${CMAKE_SOURCE_DIR}/${entry})
        else()
            file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${entry}/*.cpp)
            list(APPEND files ${found})
        endif()
    endforeach()
    foreach(excepted IN LISTS MM_EXCEPT)
        list(REMOVE_ITEM files ${CMAKE_SOURCE_DIR}/${excepted})
    endforeach()
    if(files)
        add_library(${name} STATIC ${files})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${MM_UNPARSED_ARGUMENTS})
        mm_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${MM_UNPARSED_ARGUMENTS})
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
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "MM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
