# Runs one fuzz target for a fixed number of inputs, starting from its seed corpus; what it finds
# new goes to a scratch corpus in the build folder, never into the repository.
#   cmake -DFUZZER=<target> -DRUNS=<n> -DSEEDS=<seed folder> -DFOUND=<scratch folder> -P run_fuzzer.cmake
file(MAKE_DIRECTORY "${FOUND}")
get_filename_component(artifacts "${FOUND}" DIRECTORY)
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -timeout=10 -rss_limit_mb=2048 -max_len=8192
          -artifact_prefix=${artifacts}/ "${FOUND}" "${SEEDS}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a failure (exit ${rc}); the input is saved under ${artifacts}")
endif()
