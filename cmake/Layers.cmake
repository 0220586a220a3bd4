# The layer table (cmake/layers.txt) and what it allows. Used at configure
# time for the libraries' links and by CheckLayers.cmake for the includes.

# Reads the table into VAELORN_LAYERS (the folders) and
# VAELORN_LAYER_<folder> (what each may reach).
function(vaelorn_read_layers table)
  file(STRINGS ${table} lines REGEX "^[a-z_/]+:")
  set(folders)
  foreach(line ${lines})
    string(REGEX MATCH "^[^:]+" folder "${line}")
    string(REGEX REPLACE "^[^:]+:[ ]*" "" reach "${line}")
    separate_arguments(reach)
    list(APPEND folders ${folder})
    set(VAELORN_LAYER_${folder} ${reach} PARENT_SCOPE)
  endforeach()
  set(VAELORN_LAYERS ${folders} PARENT_SCOPE)
endfunction()

# The longest folder of the table that holds the path (relative to the
# source root); empty when none does.
function(vaelorn_layer_of path out)
  set(best "")
  foreach(folder ${VAELORN_LAYERS})
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if((path STREQUAL folder OR path MATCHES "^${folder}/") AND length GREATER best_length)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Whether a source or library at `from` may reach `to` (both relative
# paths): its own layer, the folders its layer lists, and testing/ from a
# tests/ folder.
function(vaelorn_layer_allows from to out)
  vaelorn_layer_of(${from} layer)
  set(reach ${layer} ${VAELORN_LAYER_${layer}})
  if(from MATCHES "(^|/)tests(/|$)")
    list(APPEND reach testing)
  endif()
  set(allowed FALSE)
  foreach(folder ${reach})
    if(to STREQUAL folder OR to MATCHES "^${folder}/")
      set(allowed TRUE)
    endif()
  endforeach()
  if(NOT layer)
    set(allowed FALSE)
  endif()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()
