# Benchmarks: timing programs that are never run by ctest. Each one is built only on request and
# collected in the target `benchmarks`; the target `bench` (`make bench`) builds them, runs every
# program in the list build/benchmarks.txt and prints one table of their figures
# (tools/benchtable.cpp).
#
#   quillon_add_benchmark(<name> SOURCES <file>... [LIBS <target>...])
#
# A benchmark prints each of its figures on a line of its own:
#
#   BENCH <figure>|<value>|<unit>|<goal or ->|<reference value or ->
#
# (the goal as text, such as "<= 0.25"; the reference is what the value is compared with, when there
# is one, in the same unit). Any other output is for a person and is passed through.

define_property(GLOBAL PROPERTY QUILLON_BENCHMARKS
                BRIEF_DOCS "Benchmark programs" FULL_DOCS "Targets added by quillon_add_benchmark")

function(quillon_add_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 BENCH "" "" "SOURCES;LIBS")
  add_executable(${name} EXCLUDE_FROM_ALL ${BENCH_SOURCES})
  if(BENCH_LIBS)
    target_link_libraries(${name} PRIVATE ${BENCH_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUILLON_BENCHMARKS ${name})
endfunction()

# Called once at the end of the top-level list file, when every benchmark is known.
function(quillon_finish_benchmarks)
  get_property(names GLOBAL PROPERTY QUILLON_BENCHMARKS)
  add_custom_target(benchmarks)
  if(names)
    add_dependencies(benchmarks ${names})
  endif()
  set(lines "")
  foreach(name IN LISTS names)
    string(APPEND lines "$<TARGET_FILE:${name}>\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/benchmarks.txt CONTENT "${lines}")

  add_executable(benchtable EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/benchtable.cpp)
  add_custom_target(bench
                    COMMAND benchtable ${PROJECT_BINARY_DIR}/benchmarks.txt
                    USES_TERMINAL
                    COMMENT "Running the benchmarks")
  add_dependencies(bench benchmarks benchtable)
endfunction()
