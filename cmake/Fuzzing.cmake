# Fuzz targets. Each target is one source file with LLVMFuzzerTestOneInput, linked against the
# same libraries as the programs, and built twice:
#
#   <name>_replay  always (the normal build, CI included): runs every file of the target's seed
#                  corpus once, registered with ctest as <name>_corpus_replay, so a target that
#                  stops compiling or linking fails the build and its corpus stays checked.
#   <name>_fuzz    with -DQUILLON_FUZZ=ON and clang: the libFuzzer program. Then every library of
#                  the project is compiled with coverage instrumentation, AddressSanitizer and
#                  UndefinedBehaviorSanitizer, so the code under test carries them without the
#                  target listing its sources. Use a build folder of its own, e.g.
#                    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUILLON_FUZZ=ON \
#                      -DQUILLON_BUILD_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
#                    cmake --build build-fuzz --target csvtext_fuzz
#                    build-fuzz/files/fuzz/csvtext_fuzz -max_total_time=300 WORK_FOLDER files/fuzz/csvtext_corpus

if(QUILLON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUILLON_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  # Before any library is added, so that all of them are instrumented.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# quillon_fuzz_target(<name> SOURCE <file> CORPUS <folder> LIBRARIES <library>...)
function(quillon_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 FUZZ "" "SOURCE;CORPUS" "LIBRARIES")
  add_executable(${name}_replay ${FUZZ_SOURCE} ${PROJECT_SOURCE_DIR}/files/fuzz/replay_main.cpp)
  target_link_libraries(${name}_replay PRIVATE ${FUZZ_LIBRARIES})
  add_test(NAME ${name}_corpus_replay COMMAND ${name}_replay ${FUZZ_CORPUS})
  if(QUILLON_FUZZ)
    add_executable(${name}_fuzz ${FUZZ_SOURCE})
    target_link_libraries(${name}_fuzz PRIVATE ${FUZZ_LIBRARIES})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()
