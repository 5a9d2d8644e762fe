find_package(GTest REQUIRED)
include(GoogleTest)

# A GoogleTest executable. Each test program gets its own empty suite directory
# (ZENTIVO_HOME), so no test touches the user's files. Qt tests run offscreen: the test
# command sets QT_QPA_PLATFORM, and the Qt test fixtures fall back to it when unset.
function(zentivo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  zentivo_warnings(${name})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home})
  # Case names say what they check; the raw bytes of a parameter would only clutter them.
  gtest_discover_tests(${name} NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "ZENTIVO_HOME=${home}"
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.readable_case_names
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -P ${PROJECT_SOURCE_DIR}/cmake/CheckCaseNames.cmake)
  set_tests_properties(${name}.readable_case_names PROPERTIES ENVIRONMENT "ZENTIVO_HOME=${home}")
endfunction()
