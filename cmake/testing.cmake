find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(MORVIK_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests/bin)
set(MORVIK_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)

# The environment every test runs in: fixed zone and locale, offscreen Qt, sanitizer options.
set(MORVIK_TEST_ENVIRONMENT
  "TZ=Europe/Vienna"
  "LANG=C.UTF-8"
  "LC_ALL=C.UTF-8"
  "QT_QPA_PLATFORM=offscreen"
  "QT_QUICK_BACKEND=software"
  "QT_QUICK_CONTROLS_STYLE=Material"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
  "LSAN_OPTIONS=suppressions=${MORVIK_LSAN_SUPPRESSIONS}:print_suppressions=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
)

# morvik_add_gtest(<name> SOURCES ... LIBRARIES ...): the executable's cases run as one CTest
# test, since a process start under the sanitizers costs seconds (a process per case made the
# unit tests some ten times slower).
function(morvik_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE morvik_test_main ${ARG_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MORVIK_TEST_BIN_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${MORVIK_TEST_ENVIRONMENT}" LABELS unit TIMEOUT 600)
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
