# pandemora_sources(<variable> <folder>... [EXCEPT <folder>...])
# Every .cpp file below the folders, which are relative to the calling CMakeLists.txt.
function(pandemora_sources variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT")
  set(sources)
  foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    cmake_path(APPEND folder "*.cpp" OUTPUT_VARIABLE pattern)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${pattern})
    list(APPEND sources ${found})
  endforeach()
  foreach(folder IN LISTS arg_EXCEPT)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE found ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${found})
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# pandemora_library(<name> FOLDERS <folder>... [EXCEPT <folder>...]
#                   [USES <target>...] [USES_PRIVATELY <target>...] [HOT])
# A library of all sources below the folders. HOT marks code that the tests spend their time in:
# it is optimised in the sanitizer build as well.
function(pandemora_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "" "FOLDERS;EXCEPT;USES;USES_PRIVATELY")
  pandemora_sources(sources ${arg_FOLDERS} EXCEPT ${arg_EXCEPT})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_USES_PRIVATELY})
  if(arg_HOT AND PANDEMORA_SANITIZE)
    target_compile_options(${name} PRIVATE -O1)
  endif()
endfunction()

# pandemora_precompile(<target> [<header>...])
# Precompiles the standard headers that nearly every file needs, and the given ones.
function(pandemora_precompile target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <vector> ${ARGN})
endfunction()

# Includes are written from the repository's root ("engine/scene/Node.h", "host/Host.h"), and the
# game library's from Classes/ ("ui/widgets/CJXButton.h").
add_library(root_includes INTERFACE)
target_include_directories(root_includes INTERFACE ${PROJECT_SOURCE_DIR})
add_library(game_includes INTERFACE)
target_include_directories(game_includes INTERFACE ${PROJECT_SOURCE_DIR}/Classes)
