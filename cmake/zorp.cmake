# zorp_program(<name> <library>): the thin executable of a program, in the program directory.
function(zorp_program name lib)
  add_executable(${name}_exe ${CMAKE_SOURCE_DIR}/screen/program_main.cpp)
  target_compile_definitions(${name}_exe PRIVATE ZORP_ENTRY=${name}_entry)
  target_link_libraries(${name}_exe PRIVATE ${lib} zorp_screen)
  set_target_properties(${name}_exe PROPERTIES OUTPUT_NAME ${name}
                                                RUNTIME_OUTPUT_DIRECTORY ${ZORP_PROGRAM_DIR})
endfunction()

# zorp_test(<name> SOURCES ... LIBS ... [PROGRAMS ...]): one GoogleTest binary, registered with
# CTest; PROGRAMS names the built programs (or helper executables) the tests start.
function(zorp_test name)
  if(NOT ZORP_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;PROGRAMS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zorp_testsupport GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ZORP_PROGRAM_DIR="${ZORP_PROGRAM_DIR}"
                                             ZORP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  foreach(program IN LISTS T_PROGRAMS)
    add_dependencies(${name} ${program})
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# zorp_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark binary; not part of the tests.
function(zorp_benchmark name)
  if(NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
