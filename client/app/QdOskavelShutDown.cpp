/*
 * Takes the client down, in order on a normal exit and in a short form after a fatal error, and
 * opens a web link on the way out. The normal path stops the loader and the network, ends and
 * joins the workers, then releases the managers through registry slots, with the engine, data
 * packs and log task at the end. Tables of log line and slot drive the long runs of releases. The
 * stop, terminate and join steps overlap on purpose: several of them close the loader again, so
 * closing it must be repeatable.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>

#include "base/files/QdDataPackManager.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/GameTitle.h"
#include "client/app/QdCrashReport.h"
#include "client/app/QdError.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdLoader.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdNiEntityStreamingAscii.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/QdResourceMonitor.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/ui/QdTextTable.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Console.h"
#include "xui/manager/CXUI_Manager.h"

extern char** environ;

namespace {

constexpr int kShutDownLogChannel = 12;
constexpr int32_t kResourceReportAll = 6;
// The groups that are stopped, cleared and joined together; one left out would still be running
// while the managers are released.
constexpr QdClientWorkerThread::GroupId kWorkerGroups[] = {QdClientWorkerThread::ADD_UNIT, QdClientWorkerThread::EQUIPMENT,
                                                           QdClientWorkerThread::LOAD, QdClientWorkerThread::MEMORY};

using ShutDownSlot = QdShutDownRegistry::Slot;

// The text goes through "%s", so a percent sign in a line is not read as a format.
void ShutDownLine(const char* pcLine) { NiLogger(kShutDownLogChannel, "%s", pcLine); }

void RunShutDownSlot(ShutDownSlot eSlot) { QdShutDownRegistry::Instance().Run(eSlot); }

// One line, then one release.
struct ShutDownRow {
  const char* pcLine;
  ShutDownSlot eSlot;
};

// Released from top to bottom, after the workers are joined and while the window manager, local
// manager and renderer still exist.
constexpr ShutDownRow kManagerRows[] = {
    {"g_kWorldObjectPool Terminate\n", QdShutDownRegistry::WORLD_OBJECT_POOL},
    {"g_kControllerSequenceManager Terminate\n", QdShutDownRegistry::CONTROLLER_SEQUENCES},
    {"Qd2DString::DestroyStatics\n", QdShutDownRegistry::STRING_STATICS},
    {"g_kWorldMapUI Destroy\n", QdShutDownRegistry::WORLD_MAP},
    {"g_kChatWindow.TerminateWindow\n", QdShutDownRegistry::CHAT_WINDOW},
    {"g_kSkillTargetMan Destroy\n", QdShutDownRegistry::SKILL_TARGETS},
    {"g_kZoneDrawer Destroy\n", QdShutDownRegistry::ZONE_DRAWER},
    {"g_kPartyBalloonMgr Destroy\n", QdShutDownRegistry::PARTY_BALLOONS},
    {"g_kExpeditionBalloonMgr Destroy\n", QdShutDownRegistry::EXPEDITION_BALLOONS},
    {"g_kVendorBalloonMgr Destroy\n", QdShutDownRegistry::VENDOR_BALLOONS},
    {"g_kBalloonMan2D Destroy\n", QdShutDownRegistry::BALLOONS_2D},
    {"g_kBalloonMan3D Destroy\n", QdShutDownRegistry::BALLOONS_3D},
    {"QdBoardBalloon Static Destroy\n", QdShutDownRegistry::BOARD_BALLOON_STATICS},
    {"QdGuildMark Static Destroy\n", QdShutDownRegistry::GUILD_MARK_STATICS},
    {"QdGuardianMark Static Destroy\n", QdShutDownRegistry::GUARDIAN_MARK_STATICS},
    {"g_kMarkBalloonMan Destroy\n", QdShutDownRegistry::MARK_BALLOONS},
    {"g_kQuestMarkHelpMng Destroy\n", QdShutDownRegistry::QUEST_MARK_HELP},
    {"g_kScreenBreak Destroy\n", QdShutDownRegistry::SCREEN_BREAK},
    {"g_kChainAttack Destroy\n", QdShutDownRegistry::CHAIN_ATTACK},
    {"g_kMissionComplete Destroy\n", QdShutDownRegistry::MISSION_COMPLETE},
    {"g_kBossComplete Destroy\n", QdShutDownRegistry::BOSS_COMPLETE},
    {"g_kExpeditionComplete Destroy\n", QdShutDownRegistry::EXPEDITION_COMPLETE},
    {"g_kNifMan Destroy\n", QdShutDownRegistry::MODEL_CACHE},
    {"g_kQuestMan Destroy\n", QdShutDownRegistry::QUEST_MANAGER},
    {"g_DynamicTextureMan Destroy\n", QdShutDownRegistry::DYNAMIC_TEXTURES},
    {"g_kLinkedPlaneGroupMan Destroy\n", QdShutDownRegistry::LINKED_PLANES},
    {"g_kHeadBuffIconListMgr Destroy\n", QdShutDownRegistry::HEAD_BUFF_ICONS},
    {"g_kBalloonEmoticonMgr Destroy\n", QdShutDownRegistry::BALLOON_EMOTICONS},
    {"QdElementMark Static Destroy\n", QdShutDownRegistry::ELEMENT_MARK_STATICS},
    {"QdDuelTitle Static Destroy\n", QdShutDownRegistry::DUEL_TITLE_STATICS},
};

// Released after the render manager and before the last pass over the worker groups.
constexpr ShutDownRow kPoolRows[] = {
    {"g_kStatusEffectMan Destroy\n", QdShutDownRegistry::STATUS_EFFECTS},
    {"g_kHelpSystem.TerminateSystem()\n", QdShutDownRegistry::HELP_SYSTEM},
    {"g_kAMPool Destroy\n", QdShutDownRegistry::ACTOR_MANAGER_POOL},
    {"g_kActionPool Destroy\n", QdShutDownRegistry::ACTION_POOL},
    {"g_kItemMan Destroy\n", QdShutDownRegistry::ITEM_MODELS},
    {"g_kComboAdvisor Destroy\n", QdShutDownRegistry::COMBO_ADVISOR},
    {"g_kParticleMan Destroy\n", QdShutDownRegistry::PARTICLES},
    {"g_kControllerManager purgeControllers\n", QdShutDownRegistry::CHARACTER_CONTROLLERS},
};

constexpr ShutDownRow kSoundRows[] = {
    {"g_kUISound Destroy\n", QdShutDownRegistry::UI_SOUNDS},
    {"g_kWeaponSoundMan Destroy\n", QdShutDownRegistry::WEAPON_SOUNDS},
    {"g_kSoundMan Destroy\n", QdShutDownRegistry::SOUND_MANAGER},
    {"QdAchievementTitle DestroyStatic\n", QdShutDownRegistry::ACHIEVEMENT_TITLE_STATICS},
    {"QdScripting Destroy\n", QdShutDownRegistry::SCRIPTING},
};

// The steps still running are waited for and those still queued dropped; a
// step waiting for the main thread is let go first, or the wait would never
// end.
void CloseLoader() {
  QdMainThreadTasks::Instance().Close();
  QdLoader::Instance().Close();
}

// The line is logged before its release, so when a release hangs or crashes, the last line in the
// log names it.
void RunShutDownRows(const ShutDownRow* pkRows, size_t uiCount) {
  for (size_t i = 0; i < uiCount; ++i) {
    ShutDownLine(pkRows[i].pcLine);
    RunShutDownSlot(pkRows[i].eSlot);
  }
}

// Only web addresses leave the client, to the desktop's opener, never
// through a shell.
QdOskavel::LinkOpener& FinishLinkOpener() {
  // Held in a function and returned by reference, so the same call reads the opener and, in
  // SetLinkOpener, replaces it. Null means the desktop's opener is used.
  static QdOskavel::LinkOpener pfnOpener = nullptr;
  return pfnOpener;
}

bool OpenWithDesktop(const std::string& kUrl) {
  char acProgram[] = "xdg-open";
  // The argument array wants writable characters, so the constant address is copied.
  std::string kArgument = kUrl;
  char* apcArguments[] = {acProgram, kArgument.data(), nullptr};
  // The opener may run as long as the browser it starts: a short-lived
  // middle process starts it and leaves it to init, so the caller (often a
  // UI script on the main thread) waits only for the start.
  const pid_t iMiddle = ::fork();
  if (iMiddle < 0) return false;
  if (iMiddle == 0) {
    // The middle process leaves through _exit, so it neither runs the client's exit handlers nor
    // writes out its copy of the unflushed file buffers. Its exit code, 0 or 1, carries the result
    // of the spawn back.
    pid_t iOpener = 0;
    ::_exit(::posix_spawnp(&iOpener, acProgram, nullptr, nullptr, apcArguments, environ) == 0 ? 0 : 1);
  }
  int iStatus = 0;
  // A signal can interrupt the wait; only that case is tried again.
  while (::waitpid(iMiddle, &iStatus, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // True means that the opener was started, not that a page was shown.
  return WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0;
}

}  // namespace

// Accepts http and https in any letter case, followed by at least enough text to make nine bytes.
// Blanks, control characters and DEL are refused anywhere in the link.
bool QdOskavel::IsWebLink(const std::wstring& kLink) {
  std::string kText = MB(kLink);
  std::string kLower = kText;
  for (char& c : kLower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool bScheme = kLower.rfind("http://", 0) == 0 || kLower.rfind("https://", 0) == 0;
  if (!bScheme || kText.size() <= 8) return false;
  // Read as unsigned, so the bytes of non-ASCII letters, 0x80 and above, pass; as signed values
  // they would be negative and count as control characters.
  for (unsigned char c : kText) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

void QdOskavel::SetLinkOpener(LinkOpener pfnOpener) { FinishLinkOpener() = pfnOpener; }

bool QdOskavel::OpenFinishLink(const std::wstring& kLink) {
  // No link configured is the ordinary case and leaves no line in the log.
  if (kLink.empty()) return false;
  if (!IsWebLink(kLink)) {
    NiLogger(8, "[QdOskavel] finish link refused: not a web address\n");
    return false;
  }
  // An opener that was set replaces the desktop's altogether: its answer is final, with no second
  // attempt.
  if (FinishLinkOpener()) return FinishLinkOpener()(MB(kLink));
  if (OpenWithDesktop(MB(kLink))) return true;
  NiLogger(8, "[QdOskavel] finish link: no opener\n");
  return false;
}

// Each group is told to stop before its queue is cleared. The workers are not joined here; where
// their managers are about to go, JoinAllThreads must follow.
void QdOskavel::StopAllWork() {
  QdScreenUpdateThread::Instance().End();
  for (QdClientWorkerThread::GroupId eGroup : kWorkerGroups) {
    QdClientWorkerThread& kGroup = QdClientWorkerThread::Group(eGroup);
    kGroup.SetStop(true);
    kGroup.ClearAllWorks(true);
  }
  CloseLoader();
}

// Repeats the stop flag and logs each group's work statistics. Despite its name it neither ends
// nor waits for a worker thread itself.
void QdOskavel::TerminateAllThreads() {
  for (QdClientWorkerThread::GroupId eGroup : kWorkerGroups) {
    QdClientWorkerThread& kGroup = QdClientWorkerThread::Group(eGroup);
    kGroup.SetStop(true);
    kGroup.PrintWorkStat();
  }
  QdLoader::Instance().Close();
}

// Call it after StopAllWork has set the stop flags, since it sets none itself.
void QdOskavel::JoinAllThreads() {
  for (QdClientWorkerThread::GroupId eGroup : kWorkerGroups) QdClientWorkerThread::Group(eGroup).Join();
  QdLoader::Instance().Close();
}

// The way out after a fatal error. It may run before the application object exists, so each use of
// that is guarded, and it releases no managers: it saves the report, stops the work and asks to
// quit.
void QdOskavel::EmergencyStop(const char* pcReason) {
  QdOskavel* pkApp = g_pkApp;
  // Done first, because the sticky keys setting belongs to the user's system and would outlast the
  // process.
  if (pkApp) pkApp->RestoreStickyKeys();
  // Written before any work is stopped, so a hang in the stopping cannot cost the report.
  const std::string kReport = QdCrashReport::WriteReport(pcReason);
  NiLogger(8, "[QdOskavel] emergency stop (%s), report %s\n", pcReason ? pcReason : "", kReport.c_str());
  if (QdCrashReport::IsCrashFlagged())
    _QdMessageBox((std::string(GetGameTitle()) + " Client").c_str(), "%s",
                  "VERY IMPORTANT!!! Client crashed! \nContact developer or send exception log");
  if (pkApp) {
    pkApp->StopAllWork();
    pkApp->TerminateAllThreads();
  }
  // Flushed after the workers' statistics are logged, so those lines reach the files too.
  NiLogger::FlushAllLogFiles();
  ShowCursor();
  if (pkApp) pkApp->QuitApplication();
}

// The order is the contract here: first whatever can still start work, then the users of shared
// objects, then those objects, and the log last. The log is flushed at several points so that the
// lines so far are kept if a later release fails.
void QdOskavel::Terminate() {
  NiLogger::FlushAllLogFiles();
  RestoreStickyKeys();
  // A quit message that did not come through the window's destruction (a
  // script's quit during loading) leaves the loader running: its steps would
  // go on after the network and the managers they fill are released.
  CloseLoader();
  // The log task closes last: a record posted after its close holds its
  // poster a second and is lost, and the network, the loader and the worker
  // groups post until they stop.
  g_kNetwork.Close();
  OpenFinishLink(ClientSwitches().kFinishLinkURL);
  // From here on OnActivate and OnResize no longer change thread priorities.
  SetStartUpComplete(false);
  RunShutDownSlot(QdShutDownRegistry::BGM_FADE_OUT);
  if (ClientSwitches().iUseDebugConsole != 0) win32::Console::Release();
  QdNiEntityStreamingAscii::ShutdownStatics();
  QdNiEntityStreamingAscii::UnregisterEntityStreaming(NiStreamingFactory::Get());
  ShutDownLine("XUIMgr CloseAll\n");
  // The hook goes before the windows close, so it is not called during the closing.
  XUI::ClearWindowHook();
  // Windows are only closed here. DestroyAll comes much later, after the managers and the UI scene
  // are released.
  XUI::CXUI_Manager::Instance().CloseAll();
  RunShutDownSlot(QdShutDownRegistry::SKILL_TREE_CLEAR);
  RunShutDownSlot(QdShutDownRegistry::CHAT_LOG);
  RunShutDownSlot(QdShutDownRegistry::QUEST_LINKS);
  RunShutDownSlot(QdShutDownRegistry::RANKING_CACHE);
  ShutDownLine("Terminate Application\n");
  // The loader is closed already; this call is for the screen update thread and the worker groups.
  StopAllWork();
  // A worker that took a work just before the stop has not counted it yet,
  // so the clear does not wait for it: every worker is waited for, since the
  // managers such a work uses go next.
  JoinAllThreads();
  // Written before the managers are released, so it shows what was still held at the end of play.
  QdResourceMonitor::Instance().WriteReport(kResourceReportAll);
  RunShutDownRows(kManagerRows, std::size(kManagerRows));
  // The house marks' shared render states go with the other overlays'
  // statics, before the renderer they were made for; they have no line.
  RunShutDownSlot(QdShutDownRegistry::HOUSE_MARK_STATICS);
  RunShutDownSlot(QdShutDownRegistry::SELECTION_STAGE);
  ShutDownLine("g_kUIScene Destroy\n");
  RunShutDownSlot(QdShutDownRegistry::UI_SCENE);
  RunShutDownSlot(QdShutDownRegistry::MAP_WINDOW_LISTS);
  ShutDownLine("XUIMgr Destroy\n");
  XUI::CXUI_Manager::Instance().DestroyAll();
  RunShutDownSlot(QdShutDownRegistry::WINDOW_MANAGER);
  ShutDownLine("QdLocalManager DestroySingleton\n");
  QdLocalManager::DestroySingleton();
  ShutDownLine("g_pkRemoteManager Destroy\n");
  delete g_pkRemoteManager;
  // Cleared because other code, such as OnIdle, tests this pointer before using it.
  g_pkRemoteManager = nullptr;
  ShutDownLine("g_kProjectileMan Destroy\n");
  RunShutDownSlot(QdShutDownRegistry::PROJECTILES);
  NiLogger::FlushAllLogFiles();
  ShutDownLine("g_kRenderMan Destroy\n");
  RunShutDownSlot(QdShutDownRegistry::RENDER_MANAGER);
  ShutDownLine("g_kPilotMan Destroy\n");
  RunShutDownSlot(QdShutDownRegistry::PILOTS);
  NiLogger::FlushAllLogFiles();
  RunShutDownRows(kPoolRows, std::size(kPoolRows));
  ShutDownLine("terminateAllThread\n");
  // The workers were joined above, so what this adds is their statistics in the log.
  TerminateAllThreads();
  RunShutDownRows(kSoundRows, std::size(kSoundRows));
  ShutDownLine("QdXmlLoader DestroySingleton\n");
  QdXmlLoader::Destroy();
  ShutDownLine("NiPhysXManager::GetPhysXManager Shutdown\n");
  RunShutDownSlot(QdShutDownRegistry::PHYSICS);
  // The helper is optional; the test keeps its line out of the log when nothing was registered.
  if (QdShutDownRegistry::Instance().IsFilled(QdShutDownRegistry::SHADER_HELPER)) {
    ShutDownLine("m_pkShaderHelper Destroy\n");
    RunShutDownSlot(QdShutDownRegistry::SHADER_HELPER);
  }
  ShutDownLine("g_pkTT Destroy\n");
  delete g_pkTT;
  g_pkTT = nullptr;
  ShutDownLine("g_pkErrorCT Destroy\n");
  delete g_pkErrorCodeTable;
  g_pkErrorCodeTable = nullptr;
  ShutDownLine("TerminateCorvalinePool\n");
  RunShutDownSlot(QdShutDownRegistry::OBJECT_POOLS);
  ShutDownLine("g_kFontMgr Destroy\n");
  RunShutDownSlot(QdShutDownRegistry::FONTS);
  RunShutDownSlot(QdShutDownRegistry::ACTION_TRANSFERS);
  QdCrashReport::RestoreExceptionHandlers();
  ShutDownLine("NiApplication Terminate\n");
  // The base class goes after the slots above, since overlay statics and the like must be released
  // before the renderer.
  NiApplication::Terminate();
  ShutDownLine("End of Terminate Application\n");
  m_uiTimerPeriod = 0;
  Kt::QdDataPackManager::CloseAllPacks();
  // The final flush comes before the log task closes.
  NiLogger::FlushAllLogFiles();
  Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Close();
}
