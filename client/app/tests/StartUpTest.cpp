/*
 * Runs the whole client from its entry to its shut-down and checks which steps ran, in what order,
 * and what is left behind. Each test first writes the configuration, scripts or packs it needs and
 * adds callbacks to the start-up, frame or shut-down registry, then calls Run. The log lines Run
 * returns are searched for markers in order, and the callbacks' counters show what was skipped.
 * Nearly every way of ending early is still expected to pass through the same shut-down lines.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/files/DataPackSwitches.h"
#include "base/files/QdDataPackManager.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/app/QdCredentials.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdLoader.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOption.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/app/tests/ClientRunTest.h"
#include "client/ui/QdEnergyGaugeMan.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/User32.h"
#include "testing/TempDir.h"

namespace {

using apptest::InOrder;
using apptest::kStartUpPaths;
using apptest::ShutDownLines;

class StartUpTest : public apptest::ClientRunTest {};

TEST_F(StartUpTest, TheClientStartsRunsItsFramesAndStopsInOrder) {
  int iFrames = 0;
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  // Switched off beforehand, so that finding it on after the run proves that start-up got as far
  // as the last worker groups.
  QdClientWorkerThread::SetUseWorkerSleep(false);
  const std::string kLines = Run(L"ID:tester/PW:fixture-secret");
  EXPECT_TRUE(QdClientWorkerThread::UseWorkerSleep()) << "switched on with the last worker groups";
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, {"Cmd line: ID:tester/PW:***\n", "Start Initialization\n", "NiApplication::Initialize\n",
                               "Start Render Initialization\n", "End UI Initialization\n",
                               "Start Script Initialization\n", "End InitScript\n", "Start Input Initialization\n",
                               "End Input Initialization\n", "End Initialization\n"},
                      kMissing))
      << kMissing;
  // The shut-down is searched for separately from the start, so a failure names the half in which
  // a line is missing.
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
  EXPECT_TRUE(InOrder(kLines, {"End of Terminate Application\n", "QdOskavel Destructor"}, kMissing))
      << "the application's deletion follows its shut-down";
  // The masked command line above is not enough: the password may not appear in any other line of
  // the log either.
  EXPECT_EQ(kLines.find("fixture-secret"), std::string::npos);
  EXPECT_EQ(iFrames, 3);
  // The run has to leave neither manager behind, since both are reached through process-wide
  // pointers.
  EXPECT_EQ(g_pkRemoteManager, nullptr);
  EXPECT_EQ(QdLocalManager::GetSelf(), nullptr);
  EXPECT_NE(ConfigXml().find("NAME=\"OPENING\" VALUE=\"1\""), std::string::npos) << ConfigXml();
}

// The entry initialises COM for the main thread before the application
// exists and never uninitialises it: the movie players' own initialisations
// are balanced by the end of the run, the entry's stays.
TEST_F(StartUpTest, TheEntryInitialisesComForTheWholeRun) {
  DShowMachine& kCom = DShowMachine::Get();
  // The count is shared by the process, so it starts from zero here and the totals below belong to
  // this run alone.
  kCom.m_iComInitialized = 0;
  int32_t iAtFirstFrame = 0;
  RunFrames([&](QdOskavel&, uint32_t uiFrame) {
    if (uiFrame == 1) iAtFirstFrame = kCom.m_iComInitialized;
  });
  // At least 1, since other initialisations may be open during the frame; after the run exactly
  // the entry's own one remains, and the test clears it.
  EXPECT_GE(iAtFirstFrame, 1);
  EXPECT_EQ(kCom.m_iComInitialized, 1);
  kCom.m_iComInitialized = 0;
}

// The gauges outlive the shut-down's worlds, whose actors let theirs go,
// and are gone once the run has ended.
TEST_F(StartUpTest, TheGaugesStayThroughTheWorldsStepAndGoAtTheRunsEnd) {
  QdEnergyGaugeMan& kGauges = QdEnergyGaugeMan::Instance();
  // The gauge manager is shared too: gauges left from before would spoil the count of exactly one.
  kGauges.DestroyAll();
  size_t uiAtWorldsEnd = 0;
  // Taken inside the shut-down, at the step of the render manager. Starting from 0, the variable
  // can only become 1 if this step runs while the gauge still exists.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::RENDER_MANAGER,
                                     [&] { uiAtWorldsEnd = kGauges.Count(); });
  RunFrames([&](QdOskavel&, uint32_t uiFrame) {
    if (uiFrame == 1) kGauges.CreateInstallNewGauge(1.0f);
  });
  EXPECT_EQ(uiAtWorldsEnd, 1u);
  EXPECT_EQ(kGauges.Count(), 0u);
}

TEST_F(StartUpTest, TheOpeningMoviePlaysOncePerOptionFile) {
  int iMovies = 0;
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::OPENING_MOVIE, [&iMovies] {
    ++iMovies;
    return true;
  });
  Run();
  EXPECT_EQ(iMovies, 1);
  // Drops the options held in memory, so the second run can know of the first movie only through
  // the option file.
  QdOption::Instance() = QdOption();
  Run();
  EXPECT_EQ(iMovies, 1) << "the option file remembers it";
}

TEST_F(StartUpTest, ClosingTheWindowDuringLoadingSkipsTheRestOfStartUpAndStillStopsInOrder) {
  // Makes the window close while loading is under way. Initialization still reports its end, but
  // neither the movie nor a frame follows it.
  m_bCloseDuringLoading = true;
  int iMovies = 0;
  int iFrames = 0;
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::OPENING_MOVIE, [&iMovies] {
    ++iMovies;
    return true;
  });
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  // The switch is turned on with the last worker groups, so finding it still off afterwards shows
  // that they were never reached.
  QdClientWorkerThread::SetUseWorkerSleep(false);
  const std::string kLines = Run();
  EXPECT_FALSE(QdClientWorkerThread::UseWorkerSleep()) << "the last worker groups never started";
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, {"End Initialization\n"}, kMissing));
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
  EXPECT_EQ(iMovies, 0);
  EXPECT_EQ(iFrames, 0) << "the main loop ends at once";
}

TEST_F(StartUpTest, AFailedNetworkStepQuitsWithoutAFrame) {
  int iFrames = 0;
  // A start-up step reports failure by returning false. The network step does so here, which must
  // end the run with an error line and no frame, yet with a full shut-down.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::NETWORK, [] { return false; });
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  apptest::ChannelCapture kErrors(8);
  const std::string kLines = Run();
  EXPECT_TRUE(kErrors.Contains("Network Init Faild"));
  EXPECT_EQ(kLines.find("End Network Initialization"), std::string::npos);
  EXPECT_EQ(iFrames, 0);
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
}

// A quit message that does not destroy the window (a script's quit) ends
// the loading screen while the loader still runs its steps. Steps 2 to 6 hold
// the loader's five threads on a latch the test opens only once the loader
// is told to stop; the steps still queued then never run, and the steps
// held finish before the shut-down's first release.
TEST_F(StartUpTest, AQuitDuringLoadingLetsNoStepRunPastTheShutDownsReleases) {
  // One step for each of the loader's threads. With all five held, no thread is free to pick up a
  // queued step until the latch opens.
  constexpr int kHeldSteps = 5;
  std::mutex kLock;
  std::condition_variable kChanged;
  int iHeld = 0;
  int iFinished = 0;
  int iFinishedAfterRelease = 0;
  // Starts at -1 so that a shut-down step that never ran cannot be mistaken for one that found
  // nothing running.
  int iRunningAtRelease = -1;
  int iLaterSteps = 0;
  bool bQuitPosted = false;
  bool bOpen = false;
  bool bReleased = false;
  auto kHold = [&] {
    std::unique_lock<std::mutex> kGuard(kLock);
    // Only the last of the five steps to arrive posts the quit, when every loader thread is known
    // to be occupied.
    if (++iHeld == kHeldSteps) {
      // As the scripts' quit does: on the main thread, the window stays.
      QdMainThreadTasks::Instance().Post([] { win32::PostQuitMessage(0); });
      bQuitPosted = true;
      kChanged.notify_all();
    }
    // Waiting gives up the lock, which lets the other steps arrive and the opener set bOpen. The
    // condition is tested again on each wake-up, because arrivals also notify.
    kChanged.wait(kGuard, [&] { return bOpen; });
    ++iFinished;
    if (bReleased) ++iFinishedAfterRelease;
    return true;
  };
  // Stands for the steps that must be dropped: each run raises the counter, which has to stay at
  // 0.
  auto kLater = [&] {
    std::lock_guard<std::mutex> kGuard(kLock);
    ++iLaterSteps;
    return true;
  };
  QdStartUpRegistry& kSteps = QdStartUpRegistry::Instance();
  for (QdStartUpRegistry::Slot eSlot : {QdStartUpRegistry::NETWORK, QdStartUpRegistry::PHYSICS,
                                        QdStartUpRegistry::SHADER_SYSTEM, QdStartUpRegistry::STEP5_TABLES,
                                        QdStartUpRegistry::EFFECTS_RUNTIME})
    kSteps.Add(eSlot, kHold);
  kSteps.Add(QdStartUpRegistry::STEP7_TABLES, kLater);
  for (int32_t i = QdStartUpRegistry::BASE_ACTOR_9; i <= QdStartUpRegistry::BASE_ACTOR_16; ++i)
    kSteps.Add(static_cast<QdStartUpRegistry::Slot>(i), kLater);
  kSteps.Add(QdStartUpRegistry::SELECTION_STAGE, kLater);
  // Records how many held steps are still inside at this moment. If the loader was waited for,
  // that is 5 - 5 = 0; a step finishing later would see bReleased and be counted.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::BGM_FADE_OUT, [&] {
    std::lock_guard<std::mutex> kGuard(kLock);
    bReleased = true;
    iRunningAtRelease = iHeld - iFinished;
  });
  // The main thread is busy inside Run, so another thread has to open the latch.
  std::thread kOpener([&] {
    {
      // The inner block gives the lock up before the loop that waits for the loader to close;
      // kept, it would block every step that needs it.
      std::unique_lock<std::mutex> kGuard(kLock);
      kChanged.wait(kGuard, [&] { return bQuitPosted; });
    }
    while (!QdLoader::Instance().IsClosed()) std::this_thread::yield();
    // Reached only after the loader is closed. Opening the latch earlier would free the threads to
    // take the queued steps, and the test would fail for the wrong reason.
    std::lock_guard<std::mutex> kGuard(kLock);
    bOpen = true;
    kChanged.notify_all();
  });
  const std::string kLines = Run();
  // The opener uses locals of this test, so it has to end before they are read without the lock
  // and before they go.
  kOpener.join();
  EXPECT_EQ(iHeld, kHeldSteps);
  EXPECT_EQ(iFinished, kHeldSteps) << "the steps running were waited for";
  EXPECT_EQ(iFinishedAfterRelease, 0);
  EXPECT_EQ(iRunningAtRelease, 0);
  EXPECT_EQ(iLaterSteps, 0) << "the steps still queued were dropped";
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
}

TEST_F(StartUpTest, ThePasswordLivesInOneHolderOnlyForTheRun) {
  std::wstring kDuringRun;
  std::string kCommandObject;
  // Reads the password before replacing it. A second frame would overwrite kDuringRun with the
  // typed one, so the run is kept to a single frame. The wipe checked at the end then has to cover
  // the replacement as well.
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_DEBUGGER, [&](float, float) {
    kDuringRun = g_kNetwork.GetPassword();
    if (NiAppCommandLine* pkCommand = NiAppCommandLine::GetCommand()) kCommandObject = pkCommand->GetText();
    // The log-in window's password replaces the command line's.
    g_kNetwork.SetPassword(L"typed-pw-31");
  });
  Run(L"/ID:tester/PW:sekrit-77/SiteIndex:3", 1);
  EXPECT_EQ(kDuringRun, L"sekrit-77") << "the command line's password is the session's";
  EXPECT_EQ(kCommandObject.find("sekrit"), std::string::npos) << kCommandObject;
  // Only the password is taken out of the command line's text; the other options must still be
  // readable there.
  EXPECT_NE(kCommandObject.find("/SiteIndex:3"), std::string::npos) << kCommandObject;
  EXPECT_FALSE(QdCredentials::Instance().HasPassword()) << "wiped at the end of the run";
  EXPECT_TRUE(QdLoginSettings::Instance().GetPassword().empty());
}

TEST_F(StartUpTest, AFailedLoadingCheckQuitsInsteadOfWaitingForEver) {
  // The script itself loads without error; its check returning false is what ends the start.
  WriteAbove("script/init_basic.lua", "function LoadingChecker() return false end\n");
  apptest::ChannelCapture kErrors(8);
  const std::string kLines = Run();
  EXPECT_TRUE(kErrors.Contains("init_basic.lua Load Failed"));
  EXPECT_FALSE(kErrors.Contains("Input Manager Init Failed")) << "closing is not a failure of step 1";
  std::string kMissing;
  EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
}

// The loading check decides, not the start script's own errors: a script
// that stops at an error after its check is defined starts the client.
TEST_F(StartUpTest, AStartScriptErrorAloneDoesNotStopTheStart) {
  int iFrames = 0;
  QdFrameRegistry::Instance().Add(QdFrameRegistry::SCRIPT_RELOAD, [&iFrames](float, float) { ++iFrames; });
  // Calling the undefined global raises a Lua error, but only after LoadingChecker has been
  // defined, so the check can still be called and returns true.
  WriteAbove("script/init_basic.lua", "function LoadingChecker() return true end\nmissing_global()\n");
  apptest::ChannelCapture kErrors(8);
  Run();
  EXPECT_FALSE(kErrors.Contains("Load Failed"));
  EXPECT_EQ(iFrames, 3);
}

TEST_F(StartUpTest, TheStartScriptOfSingleModeAndOfTheCommandLine) {
  WriteAbove("Config.ini", "[GAME]\nSound=0\n[DEBUG]\nShowMessageBox=0\nSingleMode=1\n");
  // The basic script's check would fail, so a run without an error proves that SingleMode=1 chose
  // init_single.lua instead.
  WriteAbove("script/init_basic.lua", "function LoadingChecker() return false end\n");
  WriteAbove("script/init_single.lua", "function LoadingChecker() return true end\n");
  apptest::ChannelCapture kErrors(8);
  Run();
  EXPECT_FALSE(kErrors.Contains("Load Failed"));
  WriteAbove("script/other.lua", "function LoadingChecker() return false end\n");
  // SingleMode is still on in Config.ini, so the error naming other.lua shows that the command
  // line wins over it.
  Run(L"-initscript other.lua");
  EXPECT_TRUE(kErrors.Contains("other.lua Load Failed"));
}

TEST_F(StartUpTest, TheLauncherWinsOverTheConfigurationAndTheOptionFileKeepsTheChoice) {
  // Three sources disagree: Config.ini and the option file both say 1, the launcher says 0. The
  // launcher's choice is kept, and the option file stores it as 2, not as 0.
  WriteAbove("Config.ini", "[GAME]\nSound=0\nFullScreen=1\n[DEBUG]\nShowMessageBox=0\n");
  vtest::WriteFile(m_kFolder.Here("Config.xml"),
                   "<CONFIG><GAME><ITEM NAME=\"FULL_SCREEN\" VALUE=\"1\"/></GAME></CONFIG>");
  Run(L"FullScreen:0");
  EXPECT_NE(ConfigXml().find("NAME=\"FULL_SCREEN\" VALUE=\"2\""), std::string::npos) << ConfigXml();
}

// One arrangement of pack files and the start of the message it must lead to; a null pcMessage
// means that start-up goes through. kPacks are really built, kEmpty become files of no bytes and
// kDamaged hold plain text.
struct PackCase {
  const char* pcName;
  const char* pcConfig;
  std::vector<std::string> kPacks;
  std::vector<std::string> kEmpty;
  std::vector<std::string> kDamaged;
  const wchar_t* pcMessage;
};

TEST_F(StartUpTest, UnusablePacksAreNamedInOneBoxAndStopStartUp) {
  // Each message lists the unusable packs in one line: with both missing it names SCRIPT.DAT and
  // then XML.DAT, with one empty only that one. The extra packs are missed only when
  // UseExtraPack=1 asks for them.
  const PackCase akCases[] = {
      {"both missing", "UsePack=1", {}, {}, {}, L"SCRIPT.DAT XML.DAT file is not exist or corrupted."},
      {"an empty pack", "UsePack=1", {"SCRIPT.DAT"}, {"XML.DAT"}, {}, L"XML.DAT file is not exist"},
      // A pack is tested by its size alone: one that is no pack passes.
      {"a damaged pack", "UsePack=1", {"XML.DAT"}, {}, {"SCRIPT.DAT"}, nullptr},
      {"an extra pack", "UsePack=1\nUseExtraPack=1", {"SCRIPT.DAT", "XML.DAT"}, {}, {}, L"1_CHA.DAT 2_MON.DAT"},
      {"extra packs unused", "UsePack=1", {"SCRIPT.DAT", "XML.DAT"}, {}, {}, nullptr},
  };
  vtest::WriteFile(m_kFolder.Above("packsrc/path.xml"), kStartUpPaths);
  for (const PackCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    // Each case needs a run of its own. The test framework calls SetUp before the first case and
    // TearDown after the last, so ending the old run first and then starting anew keeps the pairs
    // balanced.
    TearDown();
    SetUp();
    WriteAbove("Config.ini", std::string("[GAME]\nSound=0\n") + kCase.pcConfig + "\n[DEBUG]\nShowMessageBox=0\n");
    // A pack left by the case before would count as present in this one, so both are removed
    // before the case's own are made.
    for (const char* pcPack : {"SCRIPT.DAT", "XML.DAT"}) std::remove(m_kFolder.Above(pcPack).c_str());
    for (const std::string& kPack : kCase.kPacks) ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "packsrc", kPack));
    for (const std::string& kPack : kCase.kEmpty) WriteAbove(kPack, "");
    for (const std::string& kPack : kCase.kDamaged) WriteAbove(kPack, "not a pack at all, only text");
    const std::string kLines = Run();
    std::string kMissing;
    EXPECT_TRUE(InOrder(kLines, ShutDownLines(), kMissing)) << kMissing;
    const auto kBoxes = win32::MessageBox::Shown();
    if (!kCase.pcMessage) {
      EXPECT_NE(kLines.find("End Initialization"), std::string::npos);
      continue;
    }
    EXPECT_EQ(kLines.find("NiApplication::Initialize"), std::string::npos) << "start-up ended at the packs";
    ASSERT_FALSE(kBoxes.empty());
    // Position 0 means that the box begins with the expected text; whatever follows it is not
    // compared.
    EXPECT_EQ(kBoxes.back().text.find(kCase.pcMessage), 0u);
  }
}

// The script and XML packs are read whole when start-up opens them: their
// entries load from memory whatever becomes of the files afterwards.
TEST_F(StartUpTest, TheScriptAndXmlPacksAreReadWholeAtStartUp) {
  vtest::WriteFile(m_kFolder.Above("packsrc/path.xml"), kStartUpPaths);
  WriteAbove("Config.ini", "[GAME]\nSound=0\nUsePack=1\n[DEBUG]\nShowMessageBox=0\n");
  // Packs of the form the client reads, its encoded entry heads.
  Kt::g_bDataPackSHA256 = true;
  Kt::g_bDataPackNewHeader = true;
  for (const char* pcPack : {"SCRIPT.DAT", "XML.DAT"})
    ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "packsrc", pcPack));
  // Making a pack leaves it in the pack table: start-up opens it anew.
  Kt::QdDataPackManager::CloseAllPacks();
  bool bLoaded = false;
  // Step 0 runs after the packs are opened.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::FONTS, [&] {
    // The pack is overwritten with zero bytes of the same length. Its size is unchanged but no
    // entry can be read from the file any more, so path.xml can only come from what was read
    // before.
    const std::string kPath = m_kFolder.Above("XML.DAT");
    vtest::WriteFile(kPath, std::string(vtest::ReadFile(kPath).size(), '\0'));
    std::vector<uint8_t> kBytes;
    bLoaded = Kt::QdDataPackManager::LoadFile(L"../XML.DAT", L"./path.xml", kBytes, true) && !kBytes.empty();
    return true;
  });
  Run();
  // Stays false if the step never ran, so this also proves that start-up reached it.
  EXPECT_TRUE(bLoaded);
}

}  // namespace
