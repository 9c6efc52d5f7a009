# cmake -DSOURCE_DIR=<top of the tree> -P tree_layers.cmake: fails when a source file of a top-level folder
# includes a header of a folder that is not in a layer below its own. A library that two programs share
# sits below both of them, never inside one.
cmake_minimum_required(VERSION 3.25)

# From the bottom up; the folders of one layer include nothing of each other.
set(layers
  "platform design_record"
  "verdict_table eccentric_load report_records qt_japanese"
  "engines report_viewer kova_win"
  "tools")
# Folders of the tree that are no layer: the tests reach every layer, the data and CMake files hold no code.
set(outside tests data cmake)

set(failed FALSE)
set(index 0)
set(listed "")
foreach(layer ${layers})
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder ${folders})
    set(layer_of_${folder} ${index})
    list(APPEND listed ${folder})
    if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
      message(SEND_ERROR "${folder} is named as a layer but is no folder of ${SOURCE_DIR}")
      set(failed TRUE)
    endif()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# A folder that builds something must have its place.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry ${entries})
  if(EXISTS ${SOURCE_DIR}/${entry}/CMakeLists.txt AND NOT entry IN_LIST listed AND NOT entry IN_LIST outside)
    message(SEND_ERROR "${entry} holds a CMakeLists.txt but has no layer in tree_layers.cmake")
    set(failed TRUE)
  endif()
endforeach()

foreach(folder ${listed})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include \"[a-z_]+/")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      if(used STREQUAL folder)
        continue()
      endif()
      if(NOT DEFINED layer_of_${used} OR NOT layer_of_${used} LESS layer_of_${folder})
        file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
        message(SEND_ERROR "${where} includes ${header}, but ${used} is no layer below ${folder}")
        set(failed TRUE)
      endif()
    endforeach()
  endforeach()
endforeach()
if(NOT failed)
  string(JOIN " | " shown ${layers})
  message(STATUS "layers from the bottom up: ${shown}; each folder includes only its own and the layers below it")
endif()
