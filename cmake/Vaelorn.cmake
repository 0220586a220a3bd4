# One library per folder: its sources are every .cpp below the folder,
# except those in tests/ folders and in nested folders that are libraries of
# their own. Tests in tests/ folders become one test program per library, run by CTest
# as one entry.

# Adds every folder below the given roots that holds a CMakeLists.txt.
function(vaelorn_add_layout_folders)
  foreach(root ${ARGN})
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt
         ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
    list(FILTER lists EXCLUDE REGEX "(^|/)tests/")
    list(SORT lists)
    foreach(list_file ${lists})
      get_filename_component(dir ${list_file} DIRECTORY)
      add_subdirectory(${dir})
    endforeach()
  endforeach()
endfunction()

# Sources below the current folder, leaving out nested library folders.
function(_vaelorn_own_sources out pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${nested})
    get_filename_component(dir ${list_file} DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Precompiled.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
vaelorn_read_layers(${PROJECT_SOURCE_DIR}/cmake/layers.txt)

# The sanitizer build links the libraries shared: a test program then holds
# only its own code, not a copy of every library it reaches, which filled the
# disk once there were some hundred programs.
set(VAELORN_LIBRARY_KIND STATIC CACHE STRING "Kind of the project libraries: STATIC or SHARED")

# The libraries below rules/ reach each other in a cycle, and so do those
# below client/: CMake links cycles only between static libraries. Shared,
# each such folder's libraries are one library, vaelorn_<folder>_joined, made
# of their objects, and each library's name stands for it.
set(VAELORN_JOINED_FOLDERS rules client)

function(_vaelorn_join top name sources deps)
  set(joined vaelorn_${top}_joined)
  if(NOT TARGET ${joined}_deps)
    add_library(${joined}_deps INTERFACE)
    target_include_directories(${joined}_deps INTERFACE ${PROJECT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY VAELORN_JOINED ${joined})
  endif()
  list(FILTER deps EXCLUDE REGEX "^vaelorn_${top}_")
  target_link_libraries(${joined}_deps INTERFACE ${deps})
  add_library(${name}-objects OBJECT ${sources})
  target_link_libraries(${name}-objects PUBLIC ${joined}_deps)
  set_target_properties(${name}-objects PROPERTIES POSITION_INDEPENDENT_CODE ON
                        UNITY_BUILD ${VAELORN_BATCHES} UNITY_BUILD_BATCH_SIZE ${VAELORN_BATCH_SIZE})
  vaelorn_use_library_precompiled(${name}-objects)
  set_property(GLOBAL APPEND PROPERTY VAELORN_PARTS_${joined} ${name}-objects)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${joined})
endfunction()

# Called once every library is known.
function(vaelorn_add_joined_libraries)
  get_property(joined_libraries GLOBAL PROPERTY VAELORN_JOINED)
  foreach(joined ${joined_libraries})
    get_property(parts GLOBAL PROPERTY VAELORN_PARTS_${joined})
    list(TRANSFORM parts REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>" OUTPUT_VARIABLE objects)
    add_library(${joined} SHARED ${objects})
    target_link_libraries(${joined} PUBLIC ${joined}_deps)
  endforeach()
endfunction()

# vaelorn_library(<name> [STATIC] [COST <seconds>] [DEPS <targets>...] [TEST_DEPS <targets>...])
# STATIC keeps a library static in every build. COST is what its test
# program takes in CI on two cores, given for the longest (vaelorn_test_cost).
function(vaelorn_library name)
  cmake_parse_arguments(ARG "STATIC" "COST" "DEPS;TEST_DEPS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY VAELORN_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY VAELORN_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY VAELORN_DEPS_${name} ${ARG_DEPS})
  set_property(GLOBAL PROPERTY VAELORN_TEST_DEPS_${name} ${ARG_TEST_DEPS})
  _vaelorn_own_sources(all "*.cpp")
  set(sources ${all})
  list(FILTER sources EXCLUDE REGEX "/tests/")
  set(kind ${VAELORN_LIBRARY_KIND})
  if(ARG_STATIC)
    set(kind STATIC)
  endif()
  string(REGEX MATCH "^[^/]+" top ${folder})
  if(sources AND kind STREQUAL "SHARED" AND folder MATCHES "/" AND top IN_LIST VAELORN_JOINED_FOLDERS)
    _vaelorn_join(${top} ${name} "${sources}" "${ARG_DEPS}")
  elseif(sources)
    add_library(${name} ${kind} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    # Library files are compiled in batches too (see the tests below): names
    # at file scope in a library's .cpp files are unique within the library.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${VAELORN_BATCHES} UNITY_BUILD_BATCH_SIZE ${VAELORN_BATCH_SIZE})
    if(kind STREQUAL VAELORN_LIBRARY_KIND)
      vaelorn_use_library_precompiled(${name})
    endif()
  else()
    # A folder whose code has not landed yet: headers and dependencies only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  set(tests ${all})
  list(FILTER tests INCLUDE REGEX "/tests/")
  if(VAELORN_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS}
                          vaelorn_testing vaelorn_sanitizer_defaults GTest::gmock GTest::gtest_main)
    # GoogleTest and the headers its layer's tests share are parsed once.
    vaelorn_use_precompiled(${name}_tests vaelorn_${top}_tests_pch vaelorn_gtest_pch)
    # Test files are compiled in batches: most of a test unit's cost is the
    # headers it shares with its neighbours. Names at file scope in test
    # files must therefore be unique within the library's tests.
    set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ${VAELORN_BATCHES} UNITY_BUILD_BATCH_SIZE ${VAELORN_BATCH_SIZE})
    # One CTest entry per test program: starting a sanitized process for each
    # case would cost more than the cases themselves.
    add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 RESOURCE_GROUPS "${vaelorn_whole_core}")
    vaelorn_test_cost(${name} "${ARG_COST}")
  endif()
endfunction()

# vaelorn_test_cost(<entry> <seconds>) gives a CTest entry its seconds in CI
# on two cores. CTest starts the costliest entries first, but on a fresh
# clone it has no durations of its own: without these the longest runs
# would start late and finish alone at the end. Given for the entries over
# about a minute there and the test programs that take a core for half of
# one or more; an empty cost leaves the entry in its place.
function(vaelorn_test_cost entry seconds)
  if(NOT seconds STREQUAL "")
    set_tests_properties(${entry} PROPERTIES COST ${seconds})
  endif()
endfunction()

# vaelorn_test_support(<library> <tests/source>...) makes of each test
# source that other folders' test programs share an object library,
# <library>_<file name>, compiled once with the options of <library>'s tests
# rather than once in every program that needs it. A program links it with
# target_link_libraries; its own tests program links it too. Object
# libraries, not static ones: some of these register a GoogleTest
# environment at start-up, which nothing else refers to.
function(vaelorn_test_support library)
  if(NOT TARGET ${library}_tests)
    return()
  endif()
  get_property(test_deps GLOBAL PROPERTY VAELORN_TEST_DEPS_${library})
  get_property(folder GLOBAL PROPERTY VAELORN_FOLDER_${library})
  string(REGEX MATCH "^[^/]+" top ${folder})
  get_target_property(own_sources ${library}_tests SOURCES)
  foreach(source ${ARGN})
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(stem ${source} NAME_WE)
    set(name ${library}_${stem})
    add_library(${name} OBJECT ${path})
    target_link_libraries(${name} PRIVATE ${library} ${test_deps} vaelorn_testing GTest::gmock GTest::gtest)
    vaelorn_use_precompiled(${name} vaelorn_${top}_tests_pch vaelorn_gtest_pch)
    # A batch of one, so that the check of sources alone still finds it.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${VAELORN_BATCHES} UNITY_BUILD_BATCH_SIZE ${VAELORN_BATCH_SIZE})
    list(REMOVE_ITEM own_sources ${path})
    target_link_libraries(${library}_tests PRIVATE ${name})
  endforeach()
  set_property(TARGET ${library}_tests PROPERTY SOURCES ${own_sources})
endfunction()

# Sets out to true when library links target, directly or through the
# libraries it links.
function(vaelorn_reaches library target out)
  get_property(known GLOBAL PROPERTY VAELORN_REACHES_${library}_${target} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY VAELORN_REACHES_${library}_${target})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  set(answer FALSE)
  # Marked before the walk, so that a loop of links ends.
  set_property(GLOBAL PROPERTY VAELORN_REACHES_${library}_${target} FALSE)
  get_property(deps GLOBAL PROPERTY VAELORN_DEPS_${library})
  if(target IN_LIST deps)
    set(answer TRUE)
  else()
    get_property(libraries GLOBAL PROPERTY VAELORN_LIBRARIES)
    foreach(dep ${deps})
      if(dep IN_LIST libraries)
        vaelorn_reaches(${dep} ${target} reached)
        if(reached)
          set(answer TRUE)
          break()
        endif()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY VAELORN_REACHES_${library}_${target} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

# Links a test support of library into the test program of every library
# that reaches it: an environment that must run wherever that library's
# state may be left at the end of a run.
function(vaelorn_link_where_reached support library)
  if(NOT TARGET ${support})
    return()
  endif()
  get_property(libraries GLOBAL PROPERTY VAELORN_LIBRARIES)
  foreach(name ${libraries})
    if(name STREQUAL library OR NOT TARGET ${name}_tests)
      continue()
    endif()
    vaelorn_reaches(${name} ${library} reached)
    if(reached)
      target_link_libraries(${name}_tests PRIVATE ${support})
    endif()
  endforeach()
endfunction()

# Fails the configuration when a library links one that its layer may not
# reach (cmake/layers.txt); called once every library is known.
function(vaelorn_check_layer_links)
  get_property(libraries GLOBAL PROPERTY VAELORN_LIBRARIES)
  foreach(name ${libraries})
    get_property(folder GLOBAL PROPERTY VAELORN_FOLDER_${name})
    get_property(deps GLOBAL PROPERTY VAELORN_DEPS_${name})
    get_property(test_deps GLOBAL PROPERTY VAELORN_TEST_DEPS_${name})
    foreach(kind_dep IN LISTS deps test_deps)
      if(NOT kind_dep IN_LIST libraries)
        continue()  # an outside package
      endif()
      get_property(dep_folder GLOBAL PROPERTY VAELORN_FOLDER_${kind_dep})
      set(from ${folder})
      if(kind_dep IN_LIST test_deps)
        set(from ${folder}/tests)
      endif()
      vaelorn_layer_allows(${from} ${dep_folder} allowed)
      if(NOT allowed)
        message(FATAL_ERROR "${name} (${folder}) links ${kind_dep} (${dep_folder}), which its layer may not reach")
      endif()
    endforeach()
  endforeach()
endfunction()
