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

# kova_add_engine_with_library(NAME library [MAIN file]): the engine's routines, every source of the
# current folder but MAIN, as the static library that its tests link, and the program NAME from MAIN
# (or from the entry point alone) and that library.
function(kova_add_engine_with_library name library)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "MAIN" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_MAIN)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MAIN})
  endif()
  add_library(${library} STATIC ${sources})
  kova_cp932_literals(${library})
  target_link_libraries(${library} PUBLIC kova_engine_common)
  kova_add_engine(${name} ${ARG_MAIN})
  target_link_libraries(${name} PRIVATE ${library})
endfunction()

# Test executables stay out of the program folder.
function(kova_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # A test's name is its case's name or number, never a dump of its parameter's bytes.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KOVA_PROGRAM_DIR=${KOVA_PROGRAM_DIR}")
endfunction()

# kova_add_subfolders(folder... [KNOWN folder...]): adds the listed subfolders of the current source
# folder. A listed folder without a CMakeLists.txt, or a subfolder named by neither list, stops the
# configuration, so that a misspelt or forgotten name never builds nothing in silence. KNOWN names
# the folders that this call leaves to another (a part built only with an option).
function(kova_add_subfolders)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "" "KNOWN")
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder ${ARG_UNPARSED_ARGUMENTS})
    if(NOT EXISTS ${here}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "${here}/${folder} is listed but holds no CMakeLists.txt")
    endif()
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${here} ${here}/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${here}/${entry} AND NOT entry IN_LIST ARG_UNPARSED_ARGUMENTS AND
       NOT entry IN_LIST ARG_KNOWN)
      message(FATAL_ERROR "${here}/${entry} is not listed in ${here}/CMakeLists.txt")
    endif()
  endforeach()
  foreach(folder ${ARG_UNPARSED_ARGUMENTS})
    add_subdirectory(${folder})
  endforeach()
endfunction()
