find_package(GTest REQUIRED)
include(GoogleTest)

# A GoogleTest executable. Each test gets its own empty suite directory (ZENTIVO_HOME)
# and runs Qt offscreen, so no test touches the user's files or needs a display.
function(zentivo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  zentivo_warnings(${name})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home})
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "ZENTIVO_HOME=${home};QT_QPA_PLATFORM=offscreen;ZENTIVO_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ZENTIVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
