# What a build costs, beyond the precompiled headers (PrecompiledHeaders.cmake) and the shared test
# programs (QtTests.cmake):
#
#   QUILLON_DEBUG_INFO  Debug information as the build type gives it (RelWithDebInfo: -g). Off on
#                       CI (CI=true), where no one debugs the programs, and in the folders the
#                       Makefile configures: writing and linking it is about a third of a fresh
#                       build's time. A Debug build always has it.
#   QUILLON_GOLD        Links with gold (part of binutils) where the compiler takes -fuse-ld=gold;
#                       it links the Qt programs several times faster than the default linker.
#   CMAKE_UNITY_BUILD   The application's libraries and the GoogleTest programs compile their files in
#                       batches, each batch as one translation unit, so that the Qt headers are
#                       read a few times per target instead of once per file. On by default;
#                       -DCMAKE_UNITY_BUILD=OFF compiles file by file (to check that each file
#                       includes what it uses). Files whose helpers would clash with another file's
#                       in one batch are marked SKIP_UNITY_BUILD_INCLUSION where they are listed.

if("$ENV{CI}" MATCHES "^([Tt][Rr][Uu][Ee]|1|[Yy][Ee][Ss]|[Oo][Nn])$")
  set(QUILLON_DEBUG_INFO_DEFAULT OFF)
else()
  set(QUILLON_DEBUG_INFO_DEFAULT ON)
endif()
option(QUILLON_DEBUG_INFO "Debug information as the build type gives it (off by default when CI is true)"
       ${QUILLON_DEBUG_INFO_DEFAULT})
if(NOT QUILLON_DEBUG_INFO AND NOT MSVC AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  # After the build type's -g on every command line, so it wins.
  add_compile_options(-g0)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=gold QUILLON_HAVE_GOLD)
  option(QUILLON_GOLD "Link with gold" ${QUILLON_HAVE_GOLD})
  if(QUILLON_GOLD)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
