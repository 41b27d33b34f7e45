include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Adds every folder below DIR that has a CMakeLists.txt (looking deeper only
# where a folder has none), in name order, so a new folder needs no edit of
# its parent.
function(add_subdirectories_of dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir}
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    set(path ${dir}/${child})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${path}/CMakeLists.txt)
      add_subdirectory(${path})
    elseif(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${path})
      add_subdirectories_of(${path})
    endif()
  endforeach()
endfunction()

# The library of the current folder, named after the folder: platform/ui
# becomes platform_ui, tests/support/event_log becomes event_log. LINK is
# what its public headers need and users get too; PRIVATE_LINK stays inside
# it (Qt, curl, SQLite: users get the link, never the include directories).
# Without SOURCES the library is headers only. AUTOMOC for the few folders
# with Qt meta-objects. What it links must keep to the layers (Layers.cmake).
function(quorvo_add_library)
  cmake_parse_arguments(L "AUTOMOC" "" "SOURCES;LINK;PRIVATE_LINK" ${ARGN})
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvo_add_library: unknown arguments ${L_UNPARSED_ARGUMENTS}")
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  quorvo_check_links(${folder} ${L_LINK} ${L_PRIVATE_LINK})
  string(REGEX REPLACE "^tests/support/" "" folder "${folder}")
  string(REPLACE "/" "_" name "${folder}")
  if(L_SOURCES)
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINK} PRIVATE ${L_PRIVATE_LINK})
    set_target_properties(${name} PROPERTIES AUTOMOC ${L_AUTOMOC})
  else()
    if(L_PRIVATE_LINK OR L_AUTOMOC)
      message(FATAL_ERROR "quorvo_add_library: ${name} has no sources to link privately or moc")
    endif()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LINK})
  endif()
endfunction()

# One GoogleTest executable, run by CTest as one test named after it: one
# start-up of Qt per program rather than per test. The program's output
# names a failing test (ctest --output-on-failure); --gtest_filter on the
# program picks tests.
# LABELS mark the tests of a program for ctest -L. Two add sanitizer options
# of their own: "webengine", programs that load the system's WebEngine
# library or start the client, which does: the library is built without the
# sanitizer and frees with sizes of its own that the new/delete check
# misreads (the check cannot be limited to one library), and it unloads
# libraries of its own; and "unloads", programs that unload a library they
# loaded. Where a library was unloaded, this compiler's leak checker crashes
# reading its thread-local storage, so it skips that storage (which can only
# report more, never hide a leak).
# "x11" marks programs that open windows: scripts/test runs them once more
# on an X server with a window manager.
# RESOURCE_LOCK names what the program's tests share with other running
# tests, such as the X server's one clipboard; ctest runs them one at a time.
# TIMEOUT, in seconds, for the whole program: 120 by default, several times
# what the slowest of those takes on a busy machine; more for a slower program.
# OWN_X_SERVER: the program runs under scripts/with-x11, on an X server and
# window manager of its own that no other test has touched.
function(quorvo_add_test name)
  cmake_parse_arguments(T "OWN_X_SERVER" "RESOURCE_LOCK;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvo_add_test: unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(properties TIMEOUT ${T_TIMEOUT})
  if(T_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
  if(T_OWN_X_SERVER)
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-x11 $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ${properties})
  if(T_LABELS)
    # Apart: a list of labels would spread over the property list above.
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if("webengine" IN_LIST T_LABELS)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                 "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0")
  endif()
  if("unloads" IN_LIST T_LABELS OR "webengine" IN_LIST T_LABELS)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=string_append::use_tls=0")
  endif()
endfunction()

# One Google Benchmark executable; never registered with CTest.
function(quorvo_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
