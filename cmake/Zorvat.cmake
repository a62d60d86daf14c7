# Project helpers: one call per library, program, test or benchmark.
include_guard(GLOBAL)

set(ZORVAT_ROOT_DIR "${CMAKE_BINARY_DIR}/root" CACHE INTERNAL "assembled program root")

# zorvat_library(name [LOGIC] SOURCES ... [DEPS ...])
# LOGIC marks a library that holds no form: configuration fails when Qt Widgets is anywhere in
# its link closure (checked by zorvat_check_logic at the end of the top-level list).
function(zorvat_library name)
  cmake_parse_arguments(Z "LOGIC" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${Z_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Z_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  if(Z_LOGIC)
    set_property(GLOBAL APPEND PROPERTY ZORVAT_LOGIC_LIBRARIES ${name})
  endif()
endfunction()

# Every library name reachable through the link interfaces of `target`.
function(_zorvat_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      list(APPEND todo ${aliased})
    endif()
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(l ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(NOT l MATCHES "^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails configuration when a LOGIC library reaches Qt Widgets; writes the logic sources into
# logic_sources.txt of the build folder for the include check run by the tests.
function(zorvat_check_logic)
  get_property(libs GLOBAL PROPERTY ZORVAT_LOGIC_LIBRARIES)
  set(listing "")
  foreach(lib ${libs})
    _zorvat_link_closure(${lib} closure)
    foreach(c ${closure})
      if(c MATCHES "^Qt[0-9]*::(Widgets|PrintSupport)")
        message(FATAL_ERROR "Logic library ${lib} links ${c}: move the widget code into a forms library.")
      endif()
    endforeach()
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(srcs ${lib} SOURCES)
    foreach(s ${srcs})
      if(NOT IS_ABSOLUTE "${s}")
        set(s "${dir}/${s}")
      endif()
      string(APPEND listing "${lib} ${s}\n")
    endforeach()
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/logic_sources.txt" "${listing}")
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
