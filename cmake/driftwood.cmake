# Helpers shared by every folder's CMakeLists.txt.

# Warnings for our own targets only; system headers stay out of it.
function(dw_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12's optimiser reports impossible sizes inside libstdc++'s own string concatenation
  # ("literal" + std::to_string(n)) once it inlines it; the reports name no line of ours.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE
      $<$<NOT:$<CONFIG:Debug>>:-Wno-stringop-overflow -Wno-restrict -Wno-array-bounds>)
  endif()
endfunction()

# The heavy standard and third-party headers nearly every file pulls in, compiled once per
# target: it roughly halves the build, which ./test does twice.
option(DRIFTWOOD_PCH "Precompile the common headers" ON)
set(DW_COMMON_HEADERS
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp> <spdlog/fmt/fmt.h>)
function(dw_precompile target)
  if(DRIFTWOOD_PCH)
    target_precompile_headers(${target} PRIVATE ${DW_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()

# dw_library(NAME SOURCES ... [DEPS ...]): one static library per platform module or game subsystem.
# Headers are included from the repository root: #include "platform/engine/scene_object.h".
function(dw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
  dw_warnings(${name})
  dw_precompile(${name})
endfunction()

# dw_test(NAME SOURCES ... [DEPS ...]): a GoogleTest program registered with CTest.
# Tests run with the repository's assets and a throwaway data folder, never the player's.
function(dw_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE glm::glm nlohmann_json::nlohmann_json spdlog::spdlog)
  dw_warnings(${name})
  dw_precompile(${name} <gtest/gtest.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "DRIFTWOOD_ASSETS=${PROJECT_SOURCE_DIR}/assets;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home"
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
