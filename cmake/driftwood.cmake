# Helpers shared by every folder's CMakeLists.txt.

# Warnings for our own targets only; system headers stay out of it.
function(dw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${DRIFTWOOD_WERROR}>:-Werror>)
  # A file in a unity batch counts as included, so g++ reports each of its anonymous-namespace
  # types used by a class of wider linkage (a test fixture, a pimpl) as if it were in a header.
  target_compile_options(${target} PRIVATE
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>>:-Wno-subobject-linkage>)
  # g++ 12's optimiser reports impossible sizes inside libstdc++'s own string concatenation
  # ("literal" + std::to_string(n)) once it inlines it; the reports name no line of ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-restrict -Wno-array-bounds>)
  endif()
endfunction()

# The heavy standard and third-party headers nearly every file pulls in, compiled once per build
# and reused by every target: it roughly halves the build, which ./test does twice. One copy per
# build, not one per target, because each copy is over 100 MB of disk.
option(DRIFTWOOD_PCH "Precompile the common headers" ON)
set(DW_COMMON_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp> <spdlog/fmt/fmt.h>)

# owner: the target that compiles the headers; the rest reuse its result. It links what every
# library links, so its flags are theirs; a mismatch shows up as -Winvalid-pch, an error here.
function(dw_precompiled_headers owner)
  set(source "${CMAKE_BINARY_DIR}/${owner}.cpp")
  if(NOT EXISTS "${source}")
    file(WRITE "${source}" "// Only here to own the shared precompiled headers.\n")
  endif()
  add_library(${owner} OBJECT "${source}")
  target_link_libraries(${owner} PRIVATE ${ARGN} glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
  dw_warnings(${owner})
endfunction()

if(DRIFTWOOD_PCH)
  dw_precompiled_headers(dw_pch_code)
  target_precompile_headers(dw_pch_code PRIVATE ${DW_COMMON_HEADERS})
  if(DRIFTWOOD_TESTS)
    dw_precompiled_headers(dw_pch_tests GTest::gtest GTest::gmock)
    target_precompile_headers(dw_pch_tests PRIVATE ${DW_COMMON_HEADERS} <gtest/gtest.h>)
  endif()
endif()

# A target whose packages define feature macros (SDL's _REENTRANT, _DEFAULT_SOURCE) cannot use
# the shared copy; it passes OWN and compiles its own, with any extra headers after it.
function(dw_precompile target owner)
  if(NOT DRIFTWOOD_PCH)
    return()
  endif()
  list(POP_FRONT ARGN mode)
  if(mode STREQUAL "OWN")
    target_precompile_headers(${target} PRIVATE ${DW_COMMON_HEADERS} ${ARGN})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# Unity builds are CMake's own: the presets turn on CMAKE_UNITY_BUILD with a batch size, which
# about halves the CPU time of each build. Every file must then stand beside its neighbours in one
# compiler run: helpers in anonymous namespaces need names of their own, or a shared header.

# dw_library(NAME SOURCES ... [DEPS ...] [OWN_PCH]): one static library per platform
# module or game subsystem.
# Headers are included from the repository root: #include "platform/engine/scene_object.h".
function(dw_library name)
  cmake_parse_arguments(ARG "OWN_PCH" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY DW_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
  dw_warnings(${name})
  if(ARG_OWN_PCH)
    dw_precompile(${name} dw_pch_code OWN)
  else()
    dw_precompile(${name} dw_pch_code)
  endif()
endfunction()

# dw_test(NAME SOURCES ... [DEPS ...] [OWN_PCH]): a GoogleTest program registered
# with CTest.
# Tests run with the repository's assets and a throwaway data folder, never the player's.
function(dw_test name)
  cmake_parse_arguments(ARG "OWN_PCH" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
  dw_warnings(${name})
  if(ARG_OWN_PCH)
    dw_precompile(${name} dw_pch_tests OWN <gtest/gtest.h>)
  else()
    dw_precompile(${name} dw_pch_tests)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "DRIFTWOOD_ASSETS=${PROJECT_SOURCE_DIR}/assets;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home;XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-state-home"
      TIMEOUT 300)
endfunction()

# dw_bench(NAME SOURCES ... [DEPS ...]): a Google Benchmark program under bench/.
function(dw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  dw_warnings(${name})
endfunction()

# One line per library, "<name> <folder> <linked library>...", for the layer check.
function(dw_write_library_links file)
  get_property(libraries GLOBAL PROPERTY DW_LIBRARIES)
  set(text "")
  foreach(library ${libraries})
    get_target_property(folder ${library} SOURCE_DIR)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
    get_target_property(links ${library} LINK_LIBRARIES)
    set(linked "")
    foreach(link ${links})
      if(TARGET ${link})
        string(APPEND linked " ${link}")
      endif()
    endforeach()
    string(APPEND text "${library} ${folder}${linked}\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()
