# How a folder becomes a target. Sources are found by globbing, so a new file needs no listing.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fno-semantic-interposition
  -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
# GCC 12 reports out-of-bounds copies inside std::string that cannot happen once it inlines at -O2; the sanitizer
# build catches the real ones.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds> $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>
  $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overread> $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Lets ccache keep what was built with a precompiled header.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
# The layers' archives only list their objects, which saves copying them all after every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Only headers that never change: a header of ours in here would rebuild its whole target at every edit.
set(BRAZELO_PRECOMPILED <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <source_location> <span>
  <string> <string_view> <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp>)

function(brazelo_glob variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library of all sources in a folder. It is given a view of the tree that holds only its own folder, and inherits the
# views of the layers it uses, so an include that points upwards is not found.
function(brazelo_layer target folder)
  cmake_parse_arguments(LAYER "" "EXCLUDE" "USES" ${ARGN})
  brazelo_glob(sources ${PROJECT_SOURCE_DIR}/${folder})
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
  endif()
  set(view ${PROJECT_BINARY_DIR}/layers/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${LAYER_USES})
  target_precompile_headers(${target} PRIVATE ${BRAZELO_PRECOMPILED})
endfunction()

function(brazelo_content target source destination)
  add_custom_target(${target} ALL
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/cmake/content.py build
      ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${destination} ${ARGN}
    COMMENT "Bringing ${destination} up to date" VERBATIM)
endfunction()
