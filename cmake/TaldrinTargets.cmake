# Helpers that keep the per-folder CMakeLists short: sources are picked up by
# glob, so adding a file to a folder needs no edit here.

# taldrin_gtest(NAME DIR [LIBS ...]): one GoogleTest program from every .cpp in DIR.
function(taldrin_gtest name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_compile_definitions(${name} PRIVATE
    TALDRIN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TALDRIN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
