/*
 * Brings the client up on the main thread, from logs, packs and options to the window, the loader
 * and the loading screen. Initialize drives the order: MountPacks must succeed before definitions
 * are created, and ApplyDisplayOptions settles full screen before the window is placed. Step 0 and
 * the scripts run here directly, while steps 1 to 17 are queued for the loader's threads.
 * FinishStartUp then starts the remaining worker groups, unless the window was closed meanwhile.
 * Failures that must stop the client return false from Initialize, and QuitApplication covers
 * those found while the scripts start.
 */
#include <ace/Init_ACE.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/files/WholeFile.h"
#include "base/log/ElapsedTimeLog.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/GameTitle.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/NiFrameRateDisplay.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdComputerInfo.h"
#include "client/app/QdCrashReport.h"
#include "client/app/QdError.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/QdLoader.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdNiEntityStreamingAscii.h"
#include "client/app/QdNiFile.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdScreenUpdateThread.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/ServiceRegionOf.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdTextTable.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/system/NiLogger.h"
#include "platform/win32/Clipboard.h"
#include "platform/win32/Console.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int kStartLogChannel = 12;
constexpr uint32_t kStartTimeLog = 3;
constexpr int32_t kRegionWithoutFontPack = 3;
constexpr int kLoaderThreads = 5;
// Step 0 is not counted here: Initialize runs it itself, and only 1 to 17 go through the loader's
// queue. A step added to doInitializeWork beyond 17 is not posted until this number grows.
constexpr uint32_t kLastLoaderStep = 17;

// The message name ends in a blank because MountPacks joins the names without a separator. The
// folder is null for the base packs, which are opened by path alone and not registered for a
// folder.
struct StartUpPack {
  const char* pcPath;
  const wchar_t* pcMessageName;
  const char* pcFolder;
};

constexpr StartUpPack kBasePacks[] = {{"../SCRIPT.DAT", L"SCRIPT.DAT ", nullptr}, {"../XML.DAT", L"XML.DAT ", nullptr}};
// In test order; mounted in another.
constexpr StartUpPack kExtraPacks[] = {
    {"../Data/1_CHA.dat", L"1_CHA.DAT ", "/Data/1_Cha/"},       {"../Data/2_MON.dat", L"2_MON.DAT ", "/Data/2_Mon/"},
    {"../Data/2_MON2.dat", L"2_MON2.DAT ", "/Data/2_Mon2/"},    {"../Data/3_World.dat", L"3_WORLD.DAT ", "/Data/3_World/"},
    {"../Data/4_ITEM.dat", L"4_ITEM.DAT ", "/Data/4_Item/"},     {"../Data/5_EFFECT.dat", L"5_EFFECT.DAT ", "/Data/5_Effect/"},
    {"../Data/6_UI.dat", L"6_UI.DAT ", "/Data/6_UI/"},           {"../BGM.DAT", L"BGM.DAT ", "/BGM/"},
};
// Holds indexes into kExtraPacks, so 3 mounts 3_World.dat first and 0 then mounts 1_CHA.dat. A
// pack added to that table also needs its index here, or it is tested but not mounted.
constexpr int kExtraPackMountOrder[] = {3, 0, 1, 2, 4, 5, 6, 7};

// Every stage passes the same function name, so the caller's line number is what tells the stages
// apart. The timer is held in a block of its own so that it ends with the stage it measures.
Kt::ElapsedTimeLog StartUpTimer(int32_t iLine) {
  return Kt::ElapsedTimeLog(&Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(), kStartTimeLog,
                            L"QdOskavel::Initialize", iLine, 0);
}

// Gives null when there is no loader. Callers that cast the result need no check of their own,
// since dynamic_cast turns null into null.
QdIXmlObject* CreateDefinition(const char* pcID) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  return pkLoader ? pkLoader->CreateObject(pcID) : nullptr;
}

// A pack that opens for reading and has a size; nothing of it is read.
bool IsPackFileUsable(const std::string& kPath) { return Kt::GetFileLength(UNI(kPath)) != 0; }

// The logo window has been open for more than three seconds.
bool IsLogoTimeOver() {
  // Without an active logo window the answer is false. The limit itself does not count: a window
  // called at 10000 gives false at 13000 and true at 13001.
  XUI::CXUI_Wnd* pkLogo = XUI::CXUI_Manager::Instance().FindActive(L"FRM_KESTRANE_LOGO");
  return pkLogo && QdScreenUpdateThread::Now() - pkLogo->CalledTime() > 3000;
}

}  // namespace

bool QdOskavel::Initialize() {
  Kt::ElapsedTimeLog kWhole = StartUpTimer(__LINE__);
  // Comes before everything that may hand work to the main thread, as step 1 later does for the
  // input managers.
  QdMainThreadTasks::Instance().SetMainThread();
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    ACE::init();
  }
  SetPatchID(ReadPatchID());
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    if (win32::Clipboard::Open()) {
      // Replaces whatever text the clipboard held with an empty one. If the clipboard can't be
      // opened, this is skipped and start-up goes on.
      win32::Clipboard::SetText(std::wstring());
      win32::Clipboard::Close();
    }
  }
  UpdateCaptionInfo();
  ApplySiteAddresses();
  std::wstring kTitle;
  QdGetMessageIniString(L"MESSAGE", L"GameTitle", kTitle, GetGameTitleW());
  SetCaptionPart(kTitle.c_str(), 0);
  m_uiTimerPeriod = 1;
  // The argument is true when iUseBugTrap is 0 and false for every other value.
  QdCrashReport::InstallExceptionHandlers(ClientSwitches().iUseBugTrap == 0);
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    ConfigureLogs();
    NiAppCommandLine* pkCommand = NiAppCommandLine::GetCommand();
    if (pkCommand && !pkCommand->GetText().empty())
      NiLogger(kStartLogChannel, "Cmd line: %s\n", RedactLoginSecrets(pkCommand->GetText()).c_str());
    NiLogger(kStartLogChannel, "Start Initialization\n");
    QdStartUpRegistry::Instance().Run(QdStartUpRegistry::TEXTURE_SETUP, "QdOskavel::Initialize");
    // A packet type with two cases would leave one of them unreachable.
    if (!QdStartUpRegistry::Instance().Run(QdStartUpRegistry::PACKET_DISPATCH, "QdOskavel::Initialize")) return false;
    QdNiFile::SetFileReadMode(0, 0, ClientSwitches().bUsePack);
  }
  // With bUsePack off nothing is tested or mounted. With it on, a missing pack ends start-up here,
  // before the first definition is created.
  if (ClientSwitches().bUsePack && !MountPacks()) return false;
  QdNiEntityStreamingAscii::InitStatics();
  QdNiEntityStreamingAscii::RegisterEntityStreaming(NiStreamingFactory::Get());
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    CreateDefinition("CONFIG");
  }
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    // The options must be loaded first, since ApplyDisplayOptions reads FULL_SCREEN from them and
    // writes the final choice back. Both come before NiApplication::Initialize, so that the full
    // screen state is already settled when the window is placed.
    QdOption::Instance().Load();
    ApplyDisplayOptions();
  }
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    NiLogger(kStartLogChannel, "NiApplication::Initialize\n");
    if (!GetFullscreen() && !m_bBorderless)
      PlaceStartWindow(XUI::Globals().screenSize.x, XUI::Globals().screenSize.y);
    if (!NiApplication::Initialize()) {
      QdError("QdOskavel::Initialize", "NiApplication::Initialize Failed");
      return false;
    }
    QdOption& kOptions = QdOption::Instance();
    // ApplyDisplayOptions has already stored FULL_SCREEN as 1 or 2, so comparing with 1 follows
    // the launcher's choice too, not just the value from the option file.
    ChangeDisplayMode(kOptions.GetValue("GAME", "FULL_SCREEN") == 1, kOptions.GetValue("GAME", "BORDERLESS") == 1,
                      static_cast<uint32_t>(kOptions.GetValue("GAME", "RESOLUTION_WIDTH")),
                      static_cast<uint32_t>(kOptions.GetValue("GAME", "RESOLUTION_HEIGHT")), 0,
                      kOptions.GetGraphicValue("REFRESH_RATE_SYNC") == 1);
  }
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::DRAW_WORKFLOW, "QdOskavel::Initialize");
  if (ClientSwitches().iUseDebugConsole != 0) win32::Console::Allocate();
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    NiLogger(kStartLogChannel, "Start TEXT_TABLE Initialization\n");
    g_pkTT = dynamic_cast<QdTextTable*>(CreateDefinition("TEXT_TABLE"));
    NiLogger(kStartLogChannel, "Start ERROR_CODE_TABLE Initialization\n");
    QdIXmlObject* pkErrors = CreateDefinition("ERROR");
    g_pkErrorCodeTable = dynamic_cast<QdErrorCodeTable*>(pkErrors);
    // An object of another class fails the cast and has no other owner here, so it is deleted. If
    // nothing was created, the pointer is null and the delete does nothing.
    if (!g_pkErrorCodeTable) delete pkErrors;
    SetMaxFrameRate(static_cast<float>(GetMaxFrameRate()));
  }
  for (const char* pcID : {"CUSTOM_QUEST_MARKER", "IMPORTANCE_QUEST", "STITCH_IMAGE", "TEXT_DIALOG"})
    CreateDefinition(pcID);
  DisableStickyKeys();
  // Below normal while loading. FinishStartUp raises the main thread to normal again.
  SetMainThreadPriority(-1);
  QdClientWorkerThread& kLoadGroup = QdClientWorkerThread::Group(QdClientWorkerThread::LOAD);
  // A processor count of 0 still gives one thread. With none, the wait below would have nobody to
  // wake it.
  kLoadGroup.Start(static_cast<uint32_t>(std::max(1, QdComputerInfo::Get().iProcessorCount)), -1);
  // Woken by the group's first thread, not looked at in 10 ms turns: no
  // sleep delays the first frame. The wait has no limit.
  kLoadGroup.WaitUntilRunning();
  QdLoader& kLoader = QdLoader::Instance();
  kLoader.Prepare();
  // The runner and the logo check are set before any step is posted and before the threads start,
  // so no thread can take a step without a runner. The lambda keeps this object's pointer, which
  // must outlive the loader's work.
  kLoader.SetStepRunner([this](uint32_t uiStep) { return doInitializeWork(uiStep); });
  kLoader.SetLogoCheck(&IsLogoTimeOver);
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    // Step 0 is finished before the scripts start and before another step is queued. Its result is
    // not looked at: only a failure of the definition tables sets the flag that is tested next.
    doInitializeWork(0);
    if (IsStartUpFailed()) return false;
    doInitScript();
    // The steps are queued while no loader thread runs yet. Five threads then share them, so a
    // step must not count on the one before it being finished.
    for (uint32_t uiStep = 1; uiStep <= kLastLoaderStep; ++uiStep) kLoader.PostStep(tagLoadMessage(uiStep));
  }
  const bool bFull = GetFullscreen();
  ApplyWindowStyle(bFull || QdOption::Instance().GetValue("GAME", "BORDERLESS") == 1, XUI::Globals().screenSize.x,
                   XUI::Globals().screenSize.y, !bFull);
  kLoader.Start(kLoaderThreads);
  // Placed after the loader's start because only threads already listed in a set are reached. The
  // 0 is lowered to -1 inside SetThreadSetPriority.
  SetThreadSetPriority(0, 0);
  SetThreadSetPriority(0, 3);
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    kLoader.RunLoadingScreen();
  }
  // A window closed during loading skips the final stage, yet Initialize still returns true, and
  // the start-up complete flag is not set here.
  if (!GetQuitting()) FinishStartUp();
  // Comes after FinishStartUp, which starts the ADD_UNIT and MEMORY threads. Called earlier, it
  // would not find them in the lists.
  NameThreads();
  NiLogger(kStartLogChannel, "End Initialization\n");
  return true;
}

// What follows the loading screen unless the window was closed during it.
void QdOskavel::FinishStartUp() {
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    SetMainThreadPriority(1);
    const uint32_t uiProcessors = static_cast<uint32_t>(std::max(1, QdComputerInfo::Get().iProcessorCount));
    QdClientWorkerThread::Group(QdClientWorkerThread::ADD_UNIT).Start(GetAddUnitThreadCount(), -1);
    // One thread more than there are processors: 8 processors give 9 threads, and an unknown count
    // of 0 gives 2.
    QdClientWorkerThread::Group(QdClientWorkerThread::EQUIPMENT).Start(uiProcessors + 1, -1);
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).Start(GetMemoryThreadCount(), 0);
    // Repeated after the groups have started, since the earlier calls reached only the threads
    // that existed then.
    SetThreadSetPriority(-1, 1);
    SetThreadSetPriority(-1, 2);
    SetThreadSetPriority(-1, 3);
    QdClientWorkerThread::SetUseWorkerSleep(true);
  }
  {
    Kt::ElapsedTimeLog kTimer = StartUpTimer(__LINE__);
    // A display that is already set is kept, so that a second one does not replace it.
    if (GetFrameRateEnabled() && !GetFrameRateDisplay()) {
      auto* pkDisplay = new NiFrameRateDisplay;
      pkDisplay->Init(true, 0, nullptr);
      SetFrameRateDisplay(pkDisplay);
      EnableFrameRate(true);
    }
  }
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::TEXT_FILTER, "QdOskavel::Initialize");
  QdScripting::DoString("UI_endLogo()", EScriptSource::Literal);
  QdOption& kOptions = QdOption::Instance();
  // OPENING is 0 until the movie has been started once. The 1 is saved before the movie runs, so
  // closing the client in the middle of it does not bring it back next time.
  if (kOptions.GetValue("MOVIE", "OPENING") == 0) {
    // Into the confirmed map too: the option file keeps it.
    kOptions.SetSysValue("MOVIE", "OPENING", 1, nullptr);
    kOptions.ApplyConfig();
    kOptions.Save(false);
    QdStartUpRegistry::Instance().Run(QdStartUpRegistry::OPENING_MOVIE, "QdOskavel::Initialize");
  }
  SetStartUpComplete(true);
}

// Tests all packs before it gives up, so one message names every bad one: with XML.DAT and
// 4_ITEM.dat missing it begins "XML.DAT 4_ITEM.DAT ". Base packs are opened as soon as they pass,
// while extra packs are registered only once all tests have passed.
bool QdOskavel::MountPacks() {
  std::wstring kMessage;
  bool bUsable = true;
  for (const StartUpPack& kPack : kBasePacks) {
    if (!IsPackFileUsable(kPack.pcPath)) {
      kMessage += kPack.pcMessageName;
      bUsable = false;
    } else {
      Kt::QdDataPackManager::OpenPack(UNI(kPack.pcPath), true);
    }
  }
  const bool bExtra = ClientSwitches().bUseExtraPack;
  for (const StartUpPack& kPack : kExtraPacks) {
    // With extra packs switched off none of them is tested, so a missing one is no reason to stop.
    if (!bExtra || IsPackFileUsable(kPack.pcPath)) continue;
    kMessage += kPack.pcMessageName;
    bUsable = false;
  }
  if (!bUsable) {
    std::wstring kText;
    QdGetMessageIniString(L"MESSAGE", L"DataFileError", kText,
                          L"file is not exist or corrupted. Reinstall client, please.");
    kMessage += kText;
    NiLogger(8, "%s\n", MB(kMessage).c_str());
    win32::MessageBox::Show(kMessage, GetGameTitleW(), 0);
    return false;
  }
  if (!bExtra) return true;
  for (int iPack : kExtraPackMountOrder) QdNiFile::RegisterPackFile(kExtraPacks[iPack].pcFolder, kExtraPacks[iPack].pcPath);
  if (CurrentServiceRegion() != kRegionWithoutFontPack) QdNiFile::RegisterPackFile("/Font/", "../font.dat");
  return true;
}

// The launcher's setting wins unless it is -1. Then a full screen request other than -1 wins over
// the option. With launcher -1, option 1 and request 0, the client starts windowed and FULL_SCREEN
// becomes 2.
void QdOskavel::ApplyDisplayOptions() {
  QdOption& kOptions = QdOption::Instance();
  const int32_t iLauncher = QdLoginSettings::Instance().GetFullScreen();
  bool bFull = false;
  if (iLauncher == -1) {
    bFull = kOptions.GetValue("GAME", "FULL_SCREEN") == 1;
    if (GetFullScreenRequest() != -1) bFull = GetFullScreenRequest() == 1;
  } else {
    bFull = iLauncher != 0;
  }
  SetFullscreen(bFull);
  SetDisplayMode(kOptions.GetGraphicValue("REFRESH_RATE_SYNC") == 1, GetDisplayRefresh());
  // Into the confirmed map too: the option file keeps the choice.
  kOptions.SetSysValue("GAME", "FULL_SCREEN", bFull ? 1 : 2, nullptr);
  kOptions.ApplyConfig();
}

// The ranking page starts from the switch and is replaced only if the chosen site has an entry.
// Site -1 means none was chosen. Both sources are cut to 259 characters, the cash charge address
// is not.
void QdOskavel::ApplySiteAddresses() {
  const int32_t iSite = QdLoginSettings::Instance().GetSiteIndex();
  m_kRankingPage = ClientSwitches().kRankingURL.substr(0, 259);
  if (iSite == -1) return;
  auto kRank = GetSiteRankAddresses().find(iSite);
  if (kRank != GetSiteRankAddresses().end()) m_kRankingPage = kRank->second.substr(0, 259);
  auto kCash = GetSiteCashChargeAddresses().find(iSite);
  if (kCash != GetSiteCashChargeAddresses().end()) m_kCashChargeAddress = kCash->second;
}

void QdOskavel::DisableStickyKeys() {
  win32::STICKYKEYS kKeys;
  if (!win32::SystemParametersInfoW(win32::SPI_GETSTICKYKEYS, sizeof kKeys, &kKeys, 0)) return;
  // The settings are kept before the two bits are cleared, as RestoreStickyKeys writes them back
  // whole. Flags of 0x7 become 0x1 for the session.
  m_kStickyKeys = kKeys;
  kKeys.dwFlags &= ~(0x2u | 0x4u);
  win32::SystemParametersInfoW(win32::SPI_SETSTICKYKEYS, sizeof kKeys, &kKeys, 0);
  m_bStickyKeysChanged = true;
}

// Does nothing unless DisableStickyKeys got as far as changing the settings, since the saved copy
// is not filled before that.
void QdOskavel::RestoreStickyKeys() {
  if (!m_bStickyKeysChanged) return;
  win32::STICKYKEYS kKeys = m_kStickyKeys;
  win32::SystemParametersInfoW(win32::SPI_SETSTICKYKEYS, sizeof kKeys, &kKeys, 0);
}
