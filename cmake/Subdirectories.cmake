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

# One GoogleTest executable, discovered by CTest.
# LABELS mark the tests of a program for ctest -L. The sanitizer script
# treats two apart: "webengine", programs that load the system's WebEngine
# library, and "unloads", programs that unload a library they loaded.
function(quorvo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(properties TIMEOUT 120)
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# One Google Benchmark executable; never registered with CTest.
function(quorvo_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
