# Engine code holds its texts as code-page-932 bytes: literals are compiled to CP932 so that byte
# widths, fixed columns and padding behave as the file formats require.
function(kova_cp932_literals target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
endfunction()

# kova_add_engine(NAME source...): one engine program in the program folder, started through the
# shared entry point and linked with the engine runtime library.
function(kova_add_engine name)
  add_executable(${name} ${ARGN} $<TARGET_OBJECTS:kova_engine_entry>)
  kova_cp932_literals(${name})
  target_link_libraries(${name} PRIVATE kova_engine_common)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOVA_PROGRAM_DIR})
endfunction()

# Test executables stay out of the program folder.
function(kova_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KOVA_PROGRAM_DIR=${KOVA_PROGRAM_DIR}")
endfunction()
