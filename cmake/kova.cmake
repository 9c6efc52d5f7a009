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
  kova_qt_free(${name})
endfunction()

# kova_add_engine_with_library(NAME library [MAIN file]): the engine's routines, every source of the
# current folder but MAIN, as the static library that its tests link, and the program NAME from MAIN
# (or from the entry point alone) and that library. Every header of the folder is compiled alone.
function(kova_add_engine_with_library name library)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "MAIN" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_MAIN)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MAIN})
  endif()
  add_library(${library} STATIC ${sources})
  kova_cp932_literals(${library})
  target_link_libraries(${library} PUBLIC kova_engine_common)
  kova_qt_free(${library} HEADERS ${headers})
  kova_add_engine(${name} ${ARG_MAIN})
  target_link_libraries(${name} PRIVATE ${library})
endfunction()

# Test executables stay out of the program folder.
function(kova_add_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # One CTest test per test suite, found once the program is built (cmake/test_suites.cmake).
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND} -D TEST_PROGRAM=$<TARGET_FILE:${name}> -D TEST_NAME=${name}
      -D CTEST_FILE=${tests_file}
      "-DTEST_ENVIRONMENT=QT_QPA_PLATFORM=offscreen|KOVA_PROGRAM_DIR=${KOVA_PROGRAM_DIR}"
      -P ${CMAKE_SOURCE_DIR}/cmake/test_suites.cmake
    VERBATIM)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake
    "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nelse()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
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

set(KOVA_SYNTAX_ONLY_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/syntax_only.sh)

# kova_qt_free(target [HEADERS header...]): the target builds without Qt. kova_check_qt_free(), called
# once every target is defined, stops the configuration when such a target reaches a Qt library through
# its links (and so a Qt include path), or names a Qt folder among its include folders. Each header
# listed is also compiled alone with the target's include folders, so that neither a header that no
# source of the target includes nor one that leans on what its includer brought can hide Qt.
function(kova_qt_free target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS")
  set_property(GLOBAL APPEND PROPERTY KOVA_QT_FREE_TARGETS ${target})
  if(NOT ARG_HEADERS)
    return()
  endif()
  set(sources "")
  foreach(header ${ARG_HEADERS})
    get_filename_component(header ${header} ABSOLUTE)
    file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER ${path} name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${path}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  add_library(${target}_headers OBJECT ${sources})
  target_link_libraries(${target}_headers PRIVATE ${target})
  # The check needs no object code: each header is only parsed and checked (-fsyntax-only), and the
  # launcher marks the object file done so that make repeats the check only when the header changes.
  set_target_properties(${target}_headers PROPERTIES AUTOMOC OFF
    CXX_COMPILER_LAUNCHER "/bin/sh;${KOVA_SYNTAX_ONLY_LAUNCHER}")
endfunction()

function(kova_check_qt_free)
  get_property(targets GLOBAL PROPERTY KOVA_QT_FREE_TARGETS)
  foreach(target ${targets})
    set(pending ${target})
    set(seen "")
    while(pending)
      list(POP_FRONT pending current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "Qt[0-9]*::")
        message(FATAL_ERROR "${target} must build without Qt but links ${current}")
      endif()
      if(NOT TARGET ${current})
        continue()
      endif()
      set(properties INTERFACE_LINK_LIBRARIES INTERFACE_INCLUDE_DIRECTORIES)
      if(current STREQUAL target)
        list(APPEND properties LINK_LIBRARIES INCLUDE_DIRECTORIES)
      endif()
      set(links "")
      foreach(property ${properties})
        get_target_property(value ${current} ${property})
        if(value)
          list(APPEND links ${value})
        endif()
      endforeach()
      foreach(item ${links})
        if(item MATCHES "[/\\\\][Qq][Tt][0-9]*([/\\\\]|$)")
          message(FATAL_ERROR "${target} must build without Qt but reaches the include folder ${item}")
        endif()
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        list(APPEND pending ${item})
      endforeach()
    endwhile()
  endforeach()
endfunction()
