# The program's own run, as a player's machine would start it: a run folder
# of small fixture files in WORK, the program in its bin/ folder, started
# headless with an account and a password on its command line and closed by
# SIGTERM while it shows its loading screen (the fixture's start script opens
# no logo, so the client waits there until it is closed). The run must end
# with exit code 0, every shut-down line in order, no leaked engine object,
# no thread of the client left, and the password in no log file and nowhere
# in the output. A second run's start script finds the script classes the
# client joins to every script state, the login road's among them (its
# functions in place of the window layer's stand-ins), and quits through
# "ExitApp" by itself.
#
#   cmake -DPROGRAM=<vaelorn> -DDEMODATA=<vaelorn-demodata> -DDEMO=<demo folder> -DWORK=<folder> -P RunProgram.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT PROGRAM OR NOT DEMODATA OR NOT DEMO OR NOT WORK)
  message(FATAL_ERROR "RunProgram.cmake needs PROGRAM, DEMODATA, DEMO and WORK")
endif()
set(password "fixture-pw-7731")
set(run ${WORK}/run)
file(REMOVE_RECURSE ${run})
file(MAKE_DIRECTORY ${run}/bin/Log ${run}/XML ${run}/script ${run}/Table)
# The table dump of the demo data set and the definition names it needs,
# built aside: the rest of the fixture is its own.
set(demo_run ${WORK}/demo)
file(REMOVE_RECURSE ${demo_run})
execute_process(COMMAND ${DEMODATA} ${DEMO} ${demo_run} RESULT_VARIABLE tables_status)
if(NOT tables_status EQUAL 0)
  message(FATAL_ERROR "the demo tables could not be written")
endif()
file(COPY ${demo_run}/Table/ DESTINATION ${run}/Table)
# The names the dump's rows ask for are read before it.
file(COPY ${demo_run}/XML/DefStringPath.xml ${demo_run}/XML/DefString DESTINATION ${run}/XML)

file(WRITE ${run}/Config.ini "[GAME]\nUsePack=0\nSound=0\nMaxFrameRate=60\n[DEBUG]\nShowMessageBox=0\n[Log]\nLogLevel=FULL_LOG\n")
file(WRITE ${run}/XML/path.xml
  "<PATH>\n"
  "  <INPUT ID=\"s_input_local\">input.xml</INPUT>\n"
  "  <REMOTEINPUT ID=\"s_input_remote\">remote.xml</REMOTEINPUT>\n"
  "  <KEYSET_TABLE ID=\"KEYSET_TABLE\">keyset.xml</KEYSET_TABLE>\n"
  "</PATH>\n")
file(WRITE ${run}/XML/input.xml "<INPUT><SLOT UKEY=\"1030\" KEY=\"30\"/></INPUT>\n")
file(WRITE ${run}/XML/remote.xml "<REMOTEINPUT/>\n")
file(WRITE ${run}/XML/keyset.xml "<KEYSET_TABLE><KEYSET><ITEM NAME=\"30\" VALUE=\"1030\"/></KEYSET></KEYSET_TABLE>\n")
file(WRITE ${run}/script/init_basic.lua "function LoadingChecker() return true end\nfunction UI_endLogo() end\n")
file(COPY ${PROGRAM} DESTINATION ${run}/bin)
get_filename_component(program_name ${PROGRAM} NAME)

# SIGTERM after a few seconds; the status is the program's own.
execute_process(
  COMMAND timeout --preserve-status -s TERM 6 ./${program_name} --headless --frames 30 /ID:tester /PW:${password}
  WORKING_DIRECTORY ${run}/bin
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 300)
set(all "${out}${err}")

set(failures "")
if(NOT status EQUAL 0)
  string(APPEND failures "exit status ${status}\n")
endif()
set(lines
  "Cmd line: /ID:tester /PW:***"
  "Start Initialization" "End Initialization"
  "XUIMgr CloseAll" "Terminate Application" "g_kWorldObjectPool Terminate"
  "g_kControllerSequenceManager Terminate" "Qd2DString::DestroyStatics" "g_kWorldMapUI Destroy"
  "g_kChatWindow.TerminateWindow" "g_kSkillTargetMan Destroy" "g_kZoneDrawer Destroy"
  "g_kPartyBalloonMgr Destroy" "g_kExpeditionBalloonMgr Destroy" "g_kVendorBalloonMgr Destroy"
  "g_kBalloonMan2D Destroy" "g_kBalloonMan3D Destroy" "QdBoardBalloon Static Destroy"
  "QdGuildMark Static Destroy" "QdGuardianMark Static Destroy" "g_kMarkBalloonMan Destroy"
  "g_kQuestMarkHelpMng Destroy" "g_kScreenBreak Destroy" "g_kChainAttack Destroy"
  "g_kMissionComplete Destroy" "g_kBossComplete Destroy" "g_kExpeditionComplete Destroy"
  "g_kNifMan Destroy" "g_kQuestMan Destroy" "g_DynamicTextureMan Destroy"
  "g_kLinkedPlaneGroupMan Destroy" "g_kHeadBuffIconListMgr Destroy" "g_kBalloonEmoticonMgr Destroy"
  "QdElementMark Static Destroy" "QdDuelTitle Static Destroy" "g_kUIScene Destroy" "XUIMgr Destroy"
  "QdLocalManager DestroySingleton" "g_pkRemoteManager Destroy" "g_kProjectileMan Destroy"
  "g_kRenderMan Destroy" "g_kPilotMan Destroy" "g_kStatusEffectMan Destroy"
  "g_kHelpSystem.TerminateSystem()" "g_kAMPool Destroy" "g_kActionPool Destroy" "g_kItemMan Destroy"
  "g_kComboAdvisor Destroy" "g_kParticleMan Destroy" "g_kControllerManager purgeControllers"
  "terminateAllThread" "g_kUISound Destroy" "g_kWeaponSoundMan Destroy" "g_kSoundMan Destroy"
  "QdAchievementTitle DestroyStatic" "QdScripting Destroy" "QdXmlLoader DestroySingleton"
  "NiPhysXManager::GetPhysXManager Shutdown" "g_pkTT Destroy" "g_pkErrorCT Destroy"
  "TerminateCorvalinePool" "g_kFontMgr Destroy" "NiApplication Terminate"
  "End of Terminate Application" "Application has no object leaks.")
set(rest "${all}")
foreach(line IN LISTS lines)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    string(APPEND failures "missing, or out of order: ${line}\n")
    break()
  endif()
  string(LENGTH "${line}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
if(all MATCHES "threads of the client still run")
  string(APPEND failures "threads of the client were left\n")
endif()
string(FIND "${all}" "${password}" at)
if(NOT at EQUAL -1)
  string(APPEND failures "the password is in the output\n")
endif()
file(GLOB_RECURSE logs ${run}/bin/Log/*)
if(NOT logs)
  string(APPEND failures "no log was written\n")
endif()
foreach(log IN LISTS logs)
  file(READ ${log} text HEX)
  string(HEX "${password}" secret)
  string(TOLOWER "${secret}" secret)
  string(FIND "${text}" "${secret}" at)
  if(NOT at EQUAL -1)
    string(APPEND failures "the password is in ${log}\n")
  endif()
endforeach()

if(failures)
  message("${out}\n${err}")
  message(FATAL_ERROR "${failures}")
endif()

file(WRITE ${run}/script/init_basic.lua
  "function LoadingChecker()\n"
  "  local road = ChannelWnd ~= nil and SelectStage ~= nil and GetCurrentChennelName() == 0\n"
  "  if UIWnd ~= nil and Action ~= nil and Actor ~= nil and road then\n"
  "    ExitApp()\n"
  "  end\n"
  "  return true\n"
  "end\n")
execute_process(
  COMMAND ./${program_name} --headless --frames 100000
  WORKING_DIRECTORY ${run}/bin
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT "${out}${err}" MATCHES "End of Terminate Application")
  message("${out}\n${err}")
  message(FATAL_ERROR "the start script's ExitApp did not end the program (status ${status})")
endif()

# Tables the definitions cannot be built from (the demo without its item
# table): the failed build is logged and start-up goes on.
file(REMOVE_RECURSE ${WORK}/broken ${WORK}/broken-run ${run}/Table)
file(COPY ${DEMO}/ DESTINATION ${WORK}/broken)
file(REMOVE ${WORK}/broken/tables/item.txt)
execute_process(COMMAND ${DEMODATA} ${WORK}/broken ${WORK}/broken-run RESULT_VARIABLE tables_status)
if(NOT tables_status EQUAL 0)
  message(FATAL_ERROR "the broken demo tables could not be written")
endif()
file(COPY ${WORK}/broken-run/Table/ DESTINATION ${run}/Table)
execute_process(
  COMMAND ./${program_name} --headless --frames 100000
  WORKING_DIRECTORY ${run}/bin
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
set(all "${out}${err}")
if(NOT all MATCHES "Table Build failed" OR NOT all MATCHES "End Initialization" OR
   NOT all MATCHES "End of Terminate Application")
  message("${out}\n${err}")
  message(FATAL_ERROR "a failed definition build was not logged, or stopped start-up (status ${status})")
endif()

# A dump that cannot be read (its first file cut to three bytes) stops
# start-up with its error, and the program ends by itself.
file(WRITE ${run}/Table/TB.BIN "cut")
execute_process(
  COMMAND ./${program_name} --headless --frames 100000
  WORKING_DIRECTORY ${run}/bin
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
set(all "${out}${err}")
if(NOT all MATCHES "Table Data Load Failed" OR all MATCHES "End Initialization" OR
   NOT all MATCHES "End of Terminate Application")
  message("${out}\n${err}")
  message(FATAL_ERROR "a dump that cannot be read did not stop start-up with its error (status ${status})")
endif()
message(STATUS "the program started, was closed by SIGTERM and by its start script and stopped cleanly; "
               "a failed definition build was logged and start-up went on; a dump that cannot be read stopped it")
