# cmake -DSOURCE_DIR=<repo> -DBUILD_DIR=<dir> [-DMAX_TOTAL_TIME=20] -P run_weather_answer_fuzz.cmake
# Builds the fuzz target with clang++ and runs it for a bounded time over the
# seed corpus. Prints "weather fuzzing skipped" where no clang++ is installed.
if(NOT DEFINED MAX_TOTAL_TIME)
    set(MAX_TOTAL_TIME 20)
endif()
find_program(CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT CLANGXX)
    message("weather fuzzing skipped: clang++ not found (Debian: apt-get install clang)")
    return()
endif()

# Debian ships libFuzzer apart from clang, as a package clang only recommends.
execute_process(COMMAND "${CLANGXX}" --print-runtime-dir OUTPUT_VARIABLE runtime_dir
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(GLOB fuzzer_runtime "${runtime_dir}/*clang_rt.fuzzer*")
if(NOT fuzzer_runtime)
    message(FATAL_ERROR "${CLANGXX} has no libFuzzer runtime in ${runtime_dir} "
        "(Debian 12: apt-get install libclang-rt-14-dev)")
endif()

find_program(NINJA ninja)
if(NINJA)
    set(generator -G Ninja)
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/fuzz" -B "${BUILD_DIR}" ${generator}
        -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz target failed")
endif()
# One job: CTest runs this beside other tests, each of which it counts as one.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --parallel 1
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "building the fuzz target failed")
endif()

# New inputs go to a scratch folder; the seeds in the repository stay as they are.
set(work "${BUILD_DIR}/corpus")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(ENV{TZ} "Europe/Berlin")
execute_process(
    COMMAND "${BUILD_DIR}/weather_answer_fuzz" -max_total_time=${MAX_TOTAL_TIME} -timeout=10
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1
        -dict=${SOURCE_DIR}/fuzz/weather_answer.dict
        -artifact_prefix=${BUILD_DIR}/
        "${work}" "${SOURCE_DIR}/tests/support/weather_answers"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the fuzz target found a failing input; see ${BUILD_DIR}/crash-* and the log above")
endif()
