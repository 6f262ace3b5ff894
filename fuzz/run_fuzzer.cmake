# Runs one fuzz target for a fixed number of inputs, starting from its seed corpus with a fixed
# random seed, so that every run is the same; what it finds new goes to a scratch corpus in the
# build folder (emptied first), never into the repository.
#   cmake -DFUZZER=<target> -DRUNS=<n> -DSEEDS=<seed folder> -DFOUND=<scratch folder> -P run_fuzzer.cmake
file(REMOVE_RECURSE "${FOUND}")
file(MAKE_DIRECTORY "${FOUND}")
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
set(ENV{UBSAN_OPTIONS} "halt_on_error=1:print_stacktrace=1:suppressions=${here}/ubsan.supp")
get_filename_component(artifacts "${FOUND}" DIRECTORY)
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -timeout=10 -rss_limit_mb=2048 -max_len=8192
          -artifact_prefix=${artifacts}/ "${FOUND}" "${SEEDS}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a failure (exit ${rc}); the input is saved under ${artifacts}")
endif()
