# Packs the folders of the run folder as start-up mounts them.
#   cmake -DPACK_TOOL=vaelorn-pack -DRUN=run-folder -P PackRunFolder.cmake
set(packs
  "script:SCRIPT.DAT" "XML:XML.DAT" "BGM:BGM.DAT" "Font:font.dat"
  "Data/1_Cha:Data/1_CHA.dat" "Data/2_Mon:Data/2_MON.dat" "Data/2_Mon2:Data/2_MON2.dat"
  "Data/3_World:Data/3_World.dat" "Data/4_Item:Data/4_ITEM.dat" "Data/5_Effect:Data/5_EFFECT.dat"
  "Data/6_UI:Data/6_UI.dat")
foreach(pair ${packs})
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 folder)
  list(GET pair 1 pack)
  # The tool replaces a pack whole, through a temporary file.
  execute_process(COMMAND ${PACK_TOOL} build ${RUN}/${folder} ${RUN}/${pack}
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE complaint)
  if(failed)
    message(FATAL_ERROR "${pack}: ${complaint}")
  endif()
endforeach()
