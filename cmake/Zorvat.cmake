# Project helpers: one call per library, program, test or benchmark.
include_guard(GLOBAL)

set(ZORVAT_ROOT_DIR "${CMAKE_BINARY_DIR}/root" CACHE INTERNAL "assembled program root")

# zorvat_library(name SOURCES ... [DEPS ...])
function(zorvat_library name)
  cmake_parse_arguments(Z "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${Z_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Z_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# zorvat_program(target FOLDER <root subfolder> OUTPUT <exe name> SOURCES ... DEPS ...)
function(zorvat_program name)
  cmake_parse_arguments(Z "" "FOLDER;OUTPUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Z_SOURCES})
  target_link_libraries(${name} PRIVATE ${Z_DEPS})
  set_target_properties(${name} PROPERTIES
    AUTOMOC ON
    OUTPUT_NAME ${Z_OUTPUT}
    RUNTIME_OUTPUT_DIRECTORY "${ZORVAT_ROOT_DIR}/${Z_FOLDER}")
  add_dependencies(${name} zorvat_templates)
endfunction()

# zorvat_test(name SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(zorvat_test name)
  cmake_parse_arguments(Z "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Z_SOURCES})
  target_link_libraries(${name} PRIVATE ${Z_DEPS} zorvat_testing GTest::gmock GTest::gtest)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZORVAT_SOURCE_DIR=${PROJECT_SOURCE_DIR};ZORVAT_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# zorvat_bench(name SOURCES ... DEPS ...): a Google Benchmark executable in the build's bench/ folder.
function(zorvat_bench name)
  cmake_parse_arguments(Z "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${Z_SOURCES})
  target_link_libraries(${name} PRIVATE ${Z_DEPS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES AUTOMOC ON
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt (capabilities arrive one by one).
function(zorvat_add_capabilities)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt
       AND NOT child STREQUAL "tests")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
