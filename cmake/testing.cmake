find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(MORVIK_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests/bin)
set(MORVIK_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)

# The environment every test runs in: fixed zone and locale, offscreen Qt, sanitizer options.
# intercept_tls_get_addr=0: clang 14's leak checker guesses a dynamic TLS block's bounds from a
# header it reads in front of any block at 16 bytes past a page start; a plugin's block that
# lands there by chance (some 3 % of the processes that load image plugins) hands it a bogus
# range, and it crashes ("Tracer caught signal 11") after the tests passed. Without the guess it
# still finds those blocks through the heap that holds them.
set(MORVIK_TEST_ENVIRONMENT
  "TZ=Europe/Vienna"
  "LANG=C.UTF-8"
  "LC_ALL=C.UTF-8"
  "QT_QPA_PLATFORM=offscreen"
  "QT_QUICK_BACKEND=software"
  "QT_QUICK_CONTROLS_STYLE=Material"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
  "LSAN_OPTIONS=suppressions=${MORVIK_LSAN_SUPPRESSIONS}:print_suppressions=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
)

# morvik_add_gtest(<name> SOURCES ... LIBRARIES ... [CASES <pattern>...] [PROGRAM <program>]): a
# unit test, run as one CTest test, since a process start under the sanitizers costs seconds (a
# process per case made the unit tests some ten times slower). <name> is an interface library of
# its sources and libraries, and one program (unit_tests unless PROGRAM names another) is built
# from all the tests that name it (morvik_add_unit_test_programs): compiled together, they share
# the work on the headers they all include, and link once. A test whose libraries stand in for
# others' (test-only model types) names a program of its own. The CTest test runs the program on
# the cases written in its own files, and on those whose full names match CASES (a case table
# written in a shared file).
function(morvik_add_gtest name)
  cmake_parse_arguments(ARG "" "PROGRAM" "SOURCES;LIBRARIES;CASES" ${ARGN})
  if(NOT ARG_PROGRAM)
    set(ARG_PROGRAM unit_tests)
  endif()
  # The CTest test names its files from the project's folder: a compiler launcher may hand the
  # compiler a source's name relative.
  set(sources "")
  set(files "")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(ABSOLUTE_PATH source NORMALIZE)
    list(APPEND sources ${source})
    if(source MATCHES "\\.cpp$")
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE file)
      list(APPEND files ${file})
    endif()
  endforeach()
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE ${sources})
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE area)
  set_target_properties(${name} PROPERTIES MORVIK_UNITY_GROUP "${area}")
  target_link_libraries(${name} INTERFACE morvik_test_main ${ARG_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY MORVIK_UNIT_TEST_PROGRAMS ${ARG_PROGRAM})
  set_property(GLOBAL APPEND PROPERTY MORVIK_UNIT_TESTS_OF_${ARG_PROGRAM} ${name})
  list(JOIN files "," files)
  set(cases "")
  if(ARG_CASES)
    list(JOIN ARG_CASES "," patterns)
    set(cases --morvik_cases=${patterns})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_PROGRAM} --morvik_files=${files} ${cases})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${MORVIK_TEST_ENVIRONMENT}" LABELS unit TIMEOUT 600)
endfunction()

# The unit test programs; called once every test is declared.
function(morvik_add_unit_test_programs)
  get_property(programs GLOBAL PROPERTY MORVIK_UNIT_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  foreach(program IN LISTS programs)
    get_property(tests GLOBAL PROPERTY MORVIK_UNIT_TESTS_OF_${program})
    add_executable(${program})
    target_link_libraries(${program} PRIVATE ${tests})
    # A test folder's files share one unity source, so that their file-local names need only
    # differ within the folder.
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MORVIK_TEST_BIN_DIR}
      UNITY_BUILD_MODE GROUP)
    foreach(test IN LISTS tests)
      get_target_property(sources ${test} INTERFACE_SOURCES)
      get_target_property(group ${test} MORVIK_UNITY_GROUP)
      set_source_files_properties(${sources} PROPERTIES UNITY_GROUP "${group}")
    endforeach()
  endforeach()
endfunction()

# morvik_add_qml_test(<name> <file.qml>): one Qt Quick Test case file, run by the shared runner.
function(morvik_add_qml_test name file)
  get_filename_component(path ${file} ABSOLUTE)
  add_test(NAME qml.${name} COMMAND qml_tests -input ${path})
  set_tests_properties(qml.${name} PROPERTIES ENVIRONMENT "${MORVIK_TEST_ENVIRONMENT}" LABELS qml TIMEOUT 120)
endfunction()

# morvik_add_benchmark(<name> SOURCES ... LIBRARIES ... [CTEST_ARGS ...] [CTEST_ENVIRONMENT ...]):
# CTest runs it once, briefly, with CTEST_ARGS added (e.g. a filter that keeps only the smallest
# size) and CTEST_ENVIRONMENT set (e.g. a smaller fixture for a benchmark without sizes).
function(morvik_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;CTEST_ARGS;CTEST_ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE morvik_bench_support benchmark::benchmark ${ARG_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/bin)
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.01 ${ARG_CTEST_ARGS})
  set(environment ${MORVIK_TEST_ENVIRONMENT} ${ARG_CTEST_ENVIRONMENT})
  # A filter that matches no benchmark would otherwise pass having run nothing.
  set_tests_properties(bench.${name} PROPERTIES ENVIRONMENT "${environment}" LABELS bench TIMEOUT 600
    FAIL_REGULAR_EXPRESSION "Failed to match any benchmarks")
endfunction()
