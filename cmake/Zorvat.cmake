# Project helpers: one call per library, program, test or benchmark.
include_guard(GLOBAL)

set(ZORVAT_ROOT_DIR "${CMAKE_BINARY_DIR}/root" CACHE INTERNAL "assembled program root")

# zorvat_library(name [LOGIC] [TESTING] SOURCES ... [DEPS ...])
# LOGIC marks a library that holds no form: configuration fails when Qt Widgets is anywhere in
# its link closure (checked by zorvat_check_logic at the end of the top-level list).
# TESTING marks a library of test helpers whose GoogleTest dependency is declared after it.
# The sanitizer tree links its libraries shared: statically, each of its three hundred test
# executables carried its own instrumented copy of them, 40 GB in all, more than a CI disk holds.
# A test library stays static: GoogleTest is a static archive, and a copy of it in a shared library
# beside the executable's own would construct and destroy its globals twice.
# No export macro: the objects then compile exactly as for a static library, and ccache reuses them.
function(zorvat_library name)
  cmake_parse_arguments(Z "LOGIC;TESTING" "" "SOURCES;DEPS" ${ARGN})
  set(type STATIC)
  if(ZORVAT_SANITIZE AND NOT Z_TESTING)
    set(type SHARED)
    foreach(dep ${Z_DEPS})
      _zorvat_link_closure(${dep} closure)
      if(closure MATCHES "GTest::|benchmark::")
        set(type STATIC)
      endif()
    endforeach()
  endif()
  add_library(${name} ${type} ${Z_SOURCES})
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  set_property(GLOBAL APPEND PROPERTY ZORVAT_LIBRARIES ${name})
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
  # A library that linked its test dependency only after it was declared would have slipped past.
  get_property(all GLOBAL PROPERTY ZORVAT_LIBRARIES)
  foreach(lib ${all})
    get_target_property(type ${lib} TYPE)
    _zorvat_link_closure(${lib} closure)
    if(type STREQUAL "SHARED_LIBRARY" AND closure MATCHES "GTest::|benchmark::")
      message(FATAL_ERROR "Shared library ${lib} links a static test library: mark it TESTING.")
    endif()
  endforeach()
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

# Shared precompiled headers. Four donor targets build one header each (Qt Core, Qt Widgets, and
# both again with GoogleTest); every other target reuses the one its link closure fits, so a
# logic library never sees a widget header. QtTest stays out: its headers change with the Qt
# modules a target links. GCC refuses a header built with other flags (-Winvalid-pch, an error
# here), so a mismatch fails the build rather than slowing it silently.
set(_ZORVAT_PCH_CORE <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QPointer> <QRegularExpression> <QString> <QStringList> <QVariant>
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string> <vector>)
set(_ZORVAT_PCH_WIDGETS <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout>
  <QGroupBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QPushButton>
  <QVBoxLayout> <QWidget>)
set(_ZORVAT_PCH_TEST <gtest/gtest.h> <QTemporaryDir>)

function(_zorvat_pch_donor name)
  add_library(${name} STATIC "${PROJECT_SOURCE_DIR}/cmake/pch/donor.cpp")
  target_link_libraries(${name} PRIVATE ${ARGN})
  set(headers ${_ZORVAT_PCH_CORE})
  if(Qt6::Widgets IN_LIST ARGN)
    list(APPEND headers ${_ZORVAT_PCH_WIDGETS})
  endif()
  if(GTest::gtest IN_LIST ARGN)
    list(APPEND headers ${_ZORVAT_PCH_TEST})
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(_zorvat_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _zorvat_targets_below("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives every C++ target of the tree its donor's header; called once, after all targets exist.
function(zorvat_apply_pch)
  if(NOT ZORVAT_PCH)
    return()
  endif()
  _zorvat_pch_donor(zorvat_pch_core Qt6::Core)
  _zorvat_pch_donor(zorvat_pch_widgets Qt6::Widgets)
  _zorvat_pch_donor(zorvat_pch_test_core Qt6::Core GTest::gtest)
  _zorvat_pch_donor(zorvat_pch_test_widgets Qt6::Widgets GTest::gtest)
  _zorvat_targets_below("${PROJECT_SOURCE_DIR}" targets)
  foreach(t ${targets})
    if(t MATCHES "^zorvat_pch_")
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _zorvat_link_closure(${t} closure)
    if(NOT Qt6::Core IN_LIST closure)
      continue()
    endif()
    set(donor zorvat_pch)
    if(GTest::gtest IN_LIST closure)
      string(APPEND donor _test)
    endif()
    if(Qt6::Widgets IN_LIST closure)
      string(APPEND donor _widgets)
    else()
      string(APPEND donor _core)
    endif()
    target_precompile_headers(${t} REUSE_FROM ${donor})
  endforeach()
endfunction()

# zorvat_path_defines(SOURCES a.cpp ... DEFINES NAME="path" ...)
# A define holding a path of this clone goes only to the sources that read it: on the command line
# of every other source it would keep ccache from reusing objects built by a clone in another folder.
function(zorvat_path_defines)
  cmake_parse_arguments(Z "" "" "SOURCES;DEFINES" ${ARGN})
  set_property(SOURCE ${Z_SOURCES} APPEND PROPERTY COMPILE_DEFINITIONS ${Z_DEFINES})
endfunction()
