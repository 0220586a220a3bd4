# Compiles sources of a built test build alone, syntax only, each with the
# flags of the batch that holds it: an include that only a neighbour in the
# batch provided shows missing here (cmake/README.md, "Batches").
#
#   cmake -DBUILD_DIR=<test build> [-DSOURCES_FILE=<paths, one a line>]
#         [-DJOBS=<n>] -P cmake/CheckAlone.cmake
#
# Without SOURCES_FILE every source in a batch is checked. Paths may be
# relative to the checkout; those that no batch holds (headers, sources
# compiled alone already, deleted files) are skipped. The checks run as a
# Ninja build in <test build>/alone: a source passed before is checked again
# only when it or a header it includes changed.
cmake_minimum_required(VERSION 3.25)

if(NOT BUILD_DIR OR NOT EXISTS "${BUILD_DIR}/compile_commands.json")
  message(FATAL_ERROR "check-alone: no compile_commands.json in '${BUILD_DIR}' (configure and build the test preset)")
endif()
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE)
get_filename_component(source_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT JOBS)
  set(JOBS 2)
endif()

set(check_all TRUE)
if(SOURCES_FILE)
  set(check_all FALSE)
  file(STRINGS "${SOURCES_FILE}" listed)
  set(wanted)
  foreach(path IN LISTS listed)
    get_filename_component(path "${path}" ABSOLUTE BASE_DIR "${source_root}")
    list(APPEND wanted "${path}")
  endforeach()
endif()

# Ninja reads '$' as its escape, and ' ' and ':' in paths of a build line.
function(check_alone_escape out text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE " " "$ " text "${text}")
  string(REPLACE ":" "$:" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(work "${BUILD_DIR}/alone")
check_alone_escape(build_escaped "${BUILD_DIR}")
string(CONCAT ninja "# Written by cmake/CheckAlone.cmake.\n"
             "rule alone\n"
             "  command = cd ${build_escaped} && $flags -fsyntax-only -MD -MF $out.d -MT $out $in && touch $out\n"
             "  depfile = $out.d\n"
             "  deps = gcc\n"
             "  description = alone $in\n")
set(checked 0)
file(READ "${BUILD_DIR}/compile_commands.json" entries)
string(JSON count LENGTH "${entries}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON batch GET "${entries}" ${i} file)
  if(NOT batch MATCHES "/Unity/unity_[0-9]+_cxx\\.cxx$")
    continue()
  endif()
  string(JSON command GET "${entries}" ${i} command)
  # The batch's own output and input go; the source takes their place.
  string(REGEX REPLACE " -o [^ ]+ -c [^ ]+$" "" flags "${command}")
  # So does the precompiled header, which would hide a missing include.
  string(REGEX REPLACE " -Xclang -include(-pch)? -Xclang [^ ]+" "" flags "${flags}")
  string(REPLACE " -Winvalid-pch" "" flags "${flags}")
  string(REPLACE "$" "$$" flags "${flags}")
  file(STRINGS "${batch}" lines REGEX "^#include \"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" source "${line}")
    if(NOT check_all AND NOT source IN_LIST wanted)
      continue()
    endif()
    file(RELATIVE_PATH stamp "${source_root}" "${source}")
    string(REGEX REPLACE "[/.]" "_" stamp "${stamp}")
    # A source that two programs compile (shared test support) is checked
    # with the flags of the first.
    if(DEFINED seen_${stamp})
      continue()
    endif()
    set(seen_${stamp} TRUE)
    check_alone_escape(source_escaped "${source}")
    check_alone_escape(stamp_escaped "${work}/stamps/${stamp}.ok")
    string(APPEND ninja "build ${stamp_escaped}: alone ${source_escaped}\n  flags = ${flags}\n")
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(STATUS "check-alone: no source of a batch to check")
  return()
endif()
file(MAKE_DIRECTORY "${work}/stamps")
file(WRITE "${work}/build.ninja" "${ninja}")
message(STATUS "check-alone: ${checked} sources, ${JOBS} at a time")
execute_process(COMMAND ninja -C "${work}" -j ${JOBS} -k 0 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "check-alone: sources that do not compile alone (above)")
endif()
