# Run after a test program is built (cmake -P): lists its test suites and writes the CTest file that adds
# one test per suite, "Suite (program)", which runs that suite's cases in one process
# (--gtest_filter=Suite.*). A process of a sanitized test program costs a third of a second to start and
# end, more than most of its cases; one per suite keeps the cases' own names in the output of a failure.
#   -D TEST_PROGRAM=path -D TEST_NAME=program -D CTEST_FILE=path -D TEST_ENVIRONMENT=a=1|b=2
# Also sets <program>_TESTS in the CTest file to the list of the names it added, for files that give
# some of them more properties.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
  TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests ended with ${result}:\n${listing}${errors}")
endif()

string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")
set(script "")
set(names "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot (a typed suite adds "  # TypeParam = ..."); its cases follow,
  # indented. Anything else (the line gtest_main prints first) is not a suite.
  if(NOT line MATCHES "^([^ #]+)\\.( .*)?$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  set(name "${suite} (${TEST_NAME})")
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${environment}]==])\n")
  list(APPEND names "${name}")
endforeach()
if(names STREQUAL "")
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_PROGRAM} lists no test suite")
endif()
string(APPEND script "set(${TEST_NAME}_TESTS [==[${names}]==])\n")
file(WRITE "${CTEST_FILE}" "${script}")
