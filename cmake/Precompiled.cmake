# Headers that nearly every test unit includes, parsed once for a build
# rather than once per batch: the standard library and the ACE locks and
# times that the engine's headers hold.
set(VAELORN_PRECOMPILED_HEADERS
    <cstdint> <cstddef> <cstring> <cstdio> <cstdlib> <cmath> <string> <string_view> <vector> <map> <set>
    <list> <deque> <array> <unordered_map> <memory> <utility> <functional> <algorithm> <optional> <tuple>
    <type_traits> <initializer_list> <iterator> <limits> <new> <mutex> <atomic> <thread> <chrono>
    <condition_variable> <ace/RW_Thread_Mutex.h> <ace/Time_Value.h>)

# The client's test batches are many and small, and most of such a batch's
# time goes to the project headers they share: each of these is included by
# nine in ten of them. A change to one rebuilds every client test unit,
# which nearly all include it anyway. None may depend on a macro that a
# target defines. (Such lists for the rules and engine tests, whose batches
# are fewer and larger, saved nothing.)
set(VAELORN_PRECOMPILED_HEADERS_client
    base/memory/CCriticalSection.h base/memory/TSingleton.h base/text/DBTIMESTAMP.h base/text/GUID.h
    base/text/PackedTime.h base/text/SYSTEMTIME.h base/text/Stream.h base/text/StreamBuffer.h
    base/text/TimeStamp.h base/text/vstring.h base/util/HResult.h base/util/POINT2.h
    platform/win32/CriticalSection.h engine/system/NiPoint3.h
    rules/items/QdBaseItemContainer.h rules/items/QdBase_Item.h rules/items/QdInventory.h
    rules/items/QdItemChangeEvent.h rules/items/QdItemContainers.h rules/items/QdItemExtendDataMgr.h
    rules/items/QdItemWrapper.h rules/items/SEnchantInfo.h rules/items/SItemCoolTime.h
    rules/items/SItemModifyOrder.h rules/items/SItemPos.h rules/tables/TableIndex.h
    rules/units/CAbilObject.h rules/units/QdLog.h rules/units/QdLogCont.h rules/units/QdLogContMap.h
    client/script/LuaValue.h client/script/ScriptWindows.h client/script/ScriptBorrowRegistry.h
    xui/text/CXUI_Style_String.h)
set(VAELORN_PRECOMPILED_LAYERS client)

# Clang refuses a precompiled header made with other options than the unit's
# (optimisation, position-independent code, predefined macros): these are
# made with the test programs' options and GoogleTest's definitions, and
# carry no definition of their own, so a target's definitions add to them.
# The libraries go without: a header made in one checkout holds that
# checkout's paths, so objects made with it could not come from ccache in
# another, as the libraries' objects do.
set(VAELORN_PRECOMPILED OFF)
if(VAELORN_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(VAELORN_PRECOMPILED ON)
endif()

# The libraries' batches reuse the standard and ACE headers precompiled only
# where no compiler cache serves them (a fresh clone in CI): a header made in
# one checkout holds that checkout's paths, so the objects made with it could
# not come from the cache in another, as the libraries' objects otherwise do
# (the tests' objects, made with one, never do).
set(vaelorn_library_precompiled_default OFF)
if(VAELORN_PRECOMPILED AND (NOT CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" OR "$ENV{CCACHE_DISABLE}"))
  set(vaelorn_library_precompiled_default ON)
endif()
option(VAELORN_LIBRARY_PRECOMPILED "Libraries reuse precompiled standard and ACE headers"
       ${vaelorn_library_precompiled_default})
if(NOT VAELORN_PRECOMPILED)
  set(VAELORN_LIBRARY_PRECOMPILED OFF)
endif()

# CMake would make the header a system header, which silences the warnings
# of the project headers in it.
set(CMAKE_PCH_PROLOGUE "")

# Without the headers' times in it, a made header that ccache hands back
# stays valid after a checkout touched the headers without changing them.
function(vaelorn_precompiled_options name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()

# Called once the packages are found: a header for the tests of each layer
# in VAELORN_PRECOMPILED_LAYERS, and one for the libraries.
function(vaelorn_add_precompiled_headers)
  if(NOT VAELORN_PRECOMPILED)
    return()
  endif()
  if(VAELORN_LIBRARY_PRECOMPILED)
    set(name vaelorn_library_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp
         CONTENT "// Gives a precompiled header a unit to be built with.\n")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${VAELORN_PRECOMPILED_HEADERS})
    # Position-independent as the libraries of this build are, which clang
    # checks against the header.
    if(VAELORN_LIBRARY_KIND STREQUAL "SHARED")
      set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    vaelorn_precompiled_options(${name})
  endif()
  foreach(layer ${VAELORN_PRECOMPILED_LAYERS})
    set(name vaelorn_${layer}_tests_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp
         CONTENT "// Gives a precompiled header a unit to be built with.\n")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    list(TRANSFORM VAELORN_PRECOMPILED_HEADERS_${layer} PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE own)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${VAELORN_PRECOMPILED_HEADERS} ${own})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    # The Lua headers' folder only: a package's definitions would differ
    # from a unit's.
    target_include_directories(${name} SYSTEM PRIVATE ${LUA51_INCLUDE_DIRS})
    target_link_libraries(${name} PRIVATE GTest::gtest)
    vaelorn_precompiled_options(${name})
  endforeach()
endfunction()

# vaelorn_use_precompiled(<target> <pch>...) compiles the target with the
# first of the precompiled headers that this build has. A source with options
# of its own sets SKIP_PRECOMPILE_HEADERS.
function(vaelorn_use_precompiled target)
  foreach(pch ${ARGN})
    if(TARGET ${pch})
      target_precompile_headers(${target} REUSE_FROM ${pch})
      return()
    endif()
  endforeach()
endfunction()

# vaelorn_use_library_precompiled(<target>) compiles a library of this
# build's kind with the libraries' precompiled header, where there is one.
function(vaelorn_use_library_precompiled target)
  if(TARGET vaelorn_library_pch)
    target_precompile_headers(${target} REUSE_FROM vaelorn_library_pch)
  endif()
endfunction()
