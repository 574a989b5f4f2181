# Every .cpp file below the current folder, less those whose path matches EXCLUDE.
function(tarnwick_sources result)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Most of the time spent on a small file goes into the standard headers.
function(tarnwick_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional>
                            <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

# The library tarnwick_<name>, made of the folder src/<name>.
function(tarnwick_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "LINKS")
  tarnwick_sources(sources FOLDER ${name} EXCLUDE "${arg_EXCLUDE}")
  if(NOT sources)
    add_library(tarnwick_${name} INTERFACE)
    target_link_libraries(tarnwick_${name} INTERFACE ${arg_LINKS})
    return()
  endif()
  add_library(tarnwick_${name} STATIC ${sources})
  target_include_directories(tarnwick_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tarnwick_${name} PUBLIC ${arg_LINKS})
  tarnwick_precompile(tarnwick_${name})
endfunction()
