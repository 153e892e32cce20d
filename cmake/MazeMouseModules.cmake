# mm_module(NAME DIR DEPS...): a library of every .cpp in DIR (header-only when there is none),
# linked publicly against DEPS. Includes are written from the repository root.
function(mm_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ 12 reports string concatenation at -O2 and above as overlapping copies (a known
        # false positive of its -Wrestrict).
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# After the dependencies, ALSO names further folders (every .cpp in them) or single .cpp files of
# the library, EXCEPT the .cpp files of DIR that belong to another library.
function(mm_module name dir)
    cmake_parse_arguments(PARSE_ARGV 2 MM "" "" "ALSO;EXCEPT")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach(excepted IN LISTS MM_EXCEPT)
        list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${dir}/${excepted})
    endforeach()
    foreach(also IN LISTS MM_ALSO)
        if(also MATCHES "\\.cpp$")
            list(APPEND sources ${CMAKE_SOURCE_DIR}/${also})
        else()
            file(GLOB more CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${also}/*.cpp)
            list(APPEND sources ${more})
        endif()
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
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
