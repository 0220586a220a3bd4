/*
 * Runs the client for a few frames and checks what happens in and around a frame: the order of the
 * registry's turns, the disconnect flush, system keys, screen shots, thread priorities and the
 * link opened at the end. Most tests pass RunFrames a callback that takes the last turn of each
 * frame, act when the frame number is 1, and check the collected results after the run. Work is
 * observed through replaceable pieces such as registry slots, client hooks, the link opener and
 * the recorded thread requests. Tests that need a certain environment or a list shared between
 * tests set it up first and restore or clear it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/app/GameTitle.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdFrameRegistry.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/ClientRunTest.h"
#include "platform/win32/ThreadControl.h"
#include "platform/win32/User32.h"
#include "testing/TempDir.h"

namespace {

using Slot = QdFrameRegistry::Slot;

// Collects the slot numbers that ran, one inner list per frame when the test opens a new list in
// its callback.
class FrameTest : public apptest::ClientRunTest {
 protected:
  // Every slot notes its number in the frame's list when it runs.
  void FillEverySlot() {
    // Each callback writes to the last list, so a test must add a first list before it runs;
    // back() on an empty vector is undefined. The callbacks also keep the fixture's pointer and
    // may not run once the test object is gone.
    for (int32_t i = 0; i < QdFrameRegistry::SLOT_COUNT; ++i)
      QdFrameRegistry::Instance().Add(static_cast<Slot>(i), [this, i](float, float) { m_kTurns.back().push_back(i); });
  }
  std::vector<std::vector<int32_t>> m_kTurns;
};

// Sets an environment variable for the test's time.
class ScopedEnvironment {
 public:
  // Copies the old value, since a later setenv may invalidate the pointer getenv returned. A null
  // pcValue removes the variable for the time being.
  ScopedEnvironment(const char* pcName, const char* pcValue) : m_kName(pcName) {
    if (const char* pcOld = std::getenv(pcName)) {
      m_bHad = true;
      m_kOld = pcOld;
    }
    if (pcValue) {
      ::setenv(pcName, pcValue, 1);
    } else {
      ::unsetenv(pcName);
    }
  }
  // m_bHad tells a variable that was empty from one that was not set, so the latter is removed
  // again instead of being left as an empty string.
  ~ScopedEnvironment() {
    if (m_bHad) {
      ::setenv(m_kName.c_str(), m_kOld.c_str(), 1);
    } else {
      ::unsetenv(m_kName.c_str());
    }
  }

 private:
  std::string m_kName;
  std::string m_kOld;
  bool m_bHad = false;
};

TEST_F(FrameTest, TheTurnsComeInTheFramesOrder) {
  FillEverySlot();
  m_kTurns.emplace_back();
  // The test's turn, last in the frame, opens the next frame's list.
  RunFrames([this](QdOskavel&, uint32_t) { m_kTurns.emplace_back(); }, 2);
  // One list added before the run and one by each of the two callbacks; the third has no frame of
  // its own and is not compared.
  ASSERT_EQ(m_kTurns.size(), 3u);
  // DISCONNECT_FLUSH also has a callback but is absent here, because no disconnect is pending and
  // its turn does not come.
  const std::vector<int32_t> kExpected = {QdFrameRegistry::SKILL_CAST_GAUGE, QdFrameRegistry::SOUND_MANAGER,
                                          QdFrameRegistry::RENDER_UPDATE,    QdFrameRegistry::ACTOR_MANAGER_POOL,
                                          QdFrameRegistry::MOVIES,           QdFrameRegistry::CHAT,
                                          QdFrameRegistry::BATTLE_SQUARE,    QdFrameRegistry::ACHIEVEMENTS,
                                          QdFrameRegistry::PLAY_TIME,
                                          QdFrameRegistry::DRAW,             QdFrameRegistry::SCRIPT_RELOAD,
                                          QdFrameRegistry::SCRIPTED_EVENTS,  QdFrameRegistry::DELAYED_LOGIN,
                                          QdFrameRegistry::SCRIPT_DEBUGGER};
  EXPECT_EQ(m_kTurns[0], kExpected);
  EXPECT_EQ(m_kTurns[1], kExpected);
}

// Run has no callback here that opens new lists, so both frames write into the first one. Two
// RENDER_UPDATE entries therefore mean one update per frame, while DRAW must not appear at all.
TEST_F(FrameTest, AMoviePlayingDrawsNothingButUpdatesGoOn) {
  FillEverySlot();
  QdFrameRegistry::Instance().SetMoviePlaying([] { return true; });
  m_kTurns.emplace_back();
  Run(L"", 2);
  ASSERT_FALSE(m_kTurns.front().empty());
  int32_t iDraws = 0;
  int32_t iUpdates = 0;
  for (int32_t iTurn : m_kTurns.front()) {
    iDraws += iTurn == QdFrameRegistry::DRAW;
    iUpdates += iTurn == QdFrameRegistry::RENDER_UPDATE;
  }
  EXPECT_EQ(iDraws, 0);
  EXPECT_EQ(iUpdates, 2);
}

TEST_F(FrameTest, APendingDisconnectIsFlushedAtTheEndOfTheNextFrameOnTheMainThread) {
  std::thread::id kFlushThread;
  uint32_t uiFlushFrame = 0;
  uint32_t uiFrameNow = 0;
  QdFrameRegistry::Instance().Add(QdFrameRegistry::DISCONNECT_FLUSH, [&](float, float) {
    kFlushThread = std::this_thread::get_id();
    uiFlushFrame = uiFrameNow;
  });
  std::thread::id kMainThread;
  RunFrames(
      [&](QdOskavel&, uint32_t uiFrame) {
        // Set one ahead during the test's turn, so a flush between the turns of frames 1 and 2
        // notes 2, and one that waited until after frame 2's turn would note 3.
        uiFrameNow = uiFrame + 1;
        kMainThread = std::this_thread::get_id();
        // The flag is set from another thread, as a disconnect may be, and join makes sure it is
        // set before this turn ends. The flush must still run on the main thread.
        if (uiFrame == 1) std::thread([] { g_bSwitchDisconnected = true; }).join();
      },
      3);
  EXPECT_EQ(uiFlushFrame, 2u) << "set during frame 1's turns, flushed as frame 1 ends";
  EXPECT_EQ(kFlushThread, kMainThread);
  // The test's flush callback does not touch the flag, so it is the frame that clears it.
  EXPECT_FALSE(g_bSwitchDisconnected);
}

TEST_F(FrameTest, AltF4ClosesAndOtherAltKeysAreSwallowed) {
  bool bF4 = true;
  bool bF10 = false;
  bool bAltX = false;
  bool bPlainUp = true;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    // Bit 29 of lParam, which Windows sets in a system key message while Alt is held.
    const win32::LPARAM lAlt = 0x20000000;
    NiApplication::EventRecord kRecord{kApp.GetWindowReference(), win32::WM_SYSKEYDOWN, 115, lAlt};
    bF4 = kApp.OnDefault(&kRecord);
    // F10 arrives as a system key even without Alt, hence lParam 0. True means the message is
    // swallowed and the window's default handling does not see it.
    kRecord.wParam = 121;
    kRecord.lParam = 0;
    bF10 = kApp.OnDefault(&kRecord);
    kRecord.wParam = 'X';
    kRecord.lParam = lAlt;
    bAltX = kApp.OnDefault(&kRecord);
    // A key release without Alt is not swallowed; false passes it on to the default handling.
    kRecord.uiMessage = win32::WM_SYSKEYUP;
    kRecord.lParam = 0;
    bPlainUp = kApp.OnDefault(&kRecord);
  });
  EXPECT_FALSE(bF4) << "left to the window's default: the window closes";
  EXPECT_TRUE(bF10);
  EXPECT_TRUE(bAltX);
  EXPECT_FALSE(bPlainUp);
}

TEST_F(FrameTest, TwoScreenShotsInOneSecondGetTheirOwnNumbers) {
  vtest::TempDir kDocuments;
  ScopedEnvironment kFolder("XDG_DOCUMENTS_DIR", kDocuments.Path().c_str());
  std::vector<std::wstring> kSaved;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    // The hook keeps a reference to the local list, so it may not fire after this test returns.
    ClientHooks().screenShotSaved = [&kSaved](const std::wstring& kPath) { kSaved.push_back(kPath); };
    kApp.SaveScreenShot();
    kApp.SaveScreenShot();
  });
  ASSERT_EQ(kSaved.size(), 2u);
  const std::string kFirst = MB(kSaved[0]);
  const std::string kSecond = MB(kSaved[1]);
  const std::string kFolderName = kDocuments.Path() + "/" + GetGameTitle() + "/ScreenShots/";
  EXPECT_EQ(kFirst.rfind(kFolderName, 0), 0u) << kFirst;
  ASSERT_GT(kFirst.size(), 6u);
  // The two digits stand just before a four-character ending: in a name closing with 07.xxx the
  // six last characters start at 07. The numbers wrap, so 99 is followed by 0.
  const int iFirst = std::stoi(kFirst.substr(kFirst.size() - 6, 2));
  const int iSecond = std::stoi(kSecond.substr(kSecond.size() - 6, 2));
  EXPECT_EQ((iFirst + 1) % 100, iSecond);
  EXPECT_TRUE(std::filesystem::exists(kFirst));
  EXPECT_TRUE(std::filesystem::exists(kSecond));
}

TEST_F(FrameTest, WithoutADocumentsFolderScreenShotsGoBesideTheProgram) {
  ScopedEnvironment kDocuments("XDG_DOCUMENTS_DIR", nullptr);
  // Both variables have to go, so that neither can lead to a documents folder.
  ScopedEnvironment kHome("HOME", nullptr);
  std::wstring kFolder;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame == 1) kFolder = kApp.GetScreenShotFolder();
  });
  EXPECT_EQ(kFolder, L"./ScreenShots/");
  // No shot is taken in this test, yet the directory must exist: asking for the folder is enough
  // to have it made.
  EXPECT_TRUE(std::filesystem::is_directory(m_kFolder.Here("ScreenShots")));
}

// Keeps the order in which the requests were made, so element 0 is the first thread asked for.
std::vector<win32::ThreadRequest> PriorityRequests() {
  std::vector<win32::ThreadRequest> kOut;
  for (const win32::ThreadRequest& kRequest : win32::RecordedThreadRequests()) {
    if (kRequest.kind == win32::ThreadRequest::Kind::Priority) kOut.push_back(kRequest);
  }
  return kOut;
}

TEST_F(FrameTest, MinimizingIdlesEveryThreadUntilTheNextActivation) {
  std::vector<win32::ThreadRequest> kMinimized;
  std::vector<win32::ThreadRequest> kRestored;
  std::vector<win32::ThreadRequest> kActivated;
  uint32_t uiMainThread = 0;
  RunFrames([&](QdOskavel& kApp, uint32_t uiFrame) {
    if (uiFrame != 1) return;
    // Read inside the callback because that runs on the main thread.
    uiMainThread = win32::CurrentThreadId();
    // The record is emptied before each step so that each list holds only the requests of that one
    // call.
    win32::ClearThreadRequests();
    kApp.OnResize(0, 0, win32::SIZE_MINIMIZED, nullptr);
    kMinimized = PriorityRequests();
    win32::ClearThreadRequests();
    kApp.OnResize(1024, 768, win32::SIZE_RESTORED, nullptr);
    kRestored = PriorityRequests();
    win32::ClearThreadRequests();
    kApp.OnActivate(true);
    kActivated = PriorityRequests();
  });
  ASSERT_GT(kMinimized.size(), 1u) << "the main thread and the worker groups";
  // -15 is the Windows idle priority.
  for (const win32::ThreadRequest& kRequest : kMinimized) EXPECT_EQ(kRequest.value, -15);
  EXPECT_EQ(kMinimized[0].threadId, uiMainThread);
  // Restoring the size alone changes no priority; the threads stay idle until OnActivate(true).
  EXPECT_TRUE(kRestored.empty());
  ASSERT_FALSE(kActivated.empty());
  EXPECT_EQ(kActivated[0].threadId, uiMainThread);
  EXPECT_EQ(kActivated[0].value, 0) << "normal: above normal is never asked for";
  for (size_t i = 1; i < kActivated.size(); ++i) EXPECT_LE(kActivated[i].value, 0);
}

struct LinkCase {
  const wchar_t* pcLink;
  bool bWeb;
};

// The scheme is matched without regard to case and must open the string, so an option in front of
// an address is refused. Something must follow the slashes, and a space or tab inside refuses the
// link.
TEST(FinishLinkTest, OnlyWebAddressesAreOpened) {
  const LinkCase akCases[] = {
      {L"http://example.org/bye", true},   {L"HTTPS://example.org", true},  {L"https://", false},
      {L"file:///etc/passwd", false},      {L"calc.exe", false},            {L"http://a b", false},
      {L"--help http://example.org", false}, {L"http://x\ty", false},       {L"", false},
  };
  for (const LinkCase& kCase : akCases) EXPECT_EQ(QdOskavel::IsWebLink(kCase.pcLink), kCase.bWeb) << MB(kCase.pcLink);
}

// A static list, since NoteLink is installed by its address and has no object to write to. It
// lives as long as the process, so its user clears it first.
std::vector<std::string>& OpenedLinks() {
  static std::vector<std::string> kLinks;
  return kLinks;
}

bool NoteLink(const std::string& kUrl) {
  OpenedLinks().push_back(kUrl);
  return true;
}

TEST_F(FrameTest, TheFinishLinkIsOpenedOnceBeforeAnyWindowCloses) {
  // The run takes its finish link from this configuration file, so it must be written before Run.
  WriteAbove("Config.ini", "[GAME]\nSound=0\nFinishLinkURL=https://example.org/thanks\n[DEBUG]\nShowMessageBox=0\n");
  OpenedLinks().clear();
  QdOskavel::SetLinkOpener(&NoteLink);
  const std::string kLines = Run();
  // NoteLink stays installed only around the calls that need it.
  QdOskavel::SetLinkOpener(nullptr);
  ASSERT_EQ(OpenedLinks().size(), 1u);
  EXPECT_EQ(OpenedLinks()[0], "https://example.org/thanks");
  OpenedLinks().clear();
  EXPECT_FALSE(QdOskavel::OpenFinishLink(L""));
  EXPECT_FALSE(QdOskavel::OpenFinishLink(L"file:///etc/passwd"));
  EXPECT_TRUE(OpenedLinks().empty());
  QdOskavel::SetLinkOpener(&NoteLink);
  EXPECT_TRUE(QdOskavel::OpenFinishLink(L"https://example.org/account")) << "the opener took it";
  QdOskavel::SetLinkOpener(nullptr);
}

// A stand-in desktop opener that runs until the test lets it go (or gives
// up after ten seconds), then notes the address it was given.
TEST(FinishLinkTest, TheDesktopOpenerRunsOnWithoutTheCallerWaiting) {
  vtest::TempDir kFolder;
  vtest::WriteFile(kFolder / "xdg-open",
                   "#!/bin/sh\n"
                   "n=0\n"
                   "while [ ! -e \"" + (kFolder / "go") + "\" ] && [ $n -lt 200 ]; do sleep 0.05; n=$((n+1)); done\n"
                   "printf '%s' \"$1\" > \"" + (kFolder / "done.part") + "\"\n"
                   "mv \"" + (kFolder / "done.part") + "\" \"" + (kFolder / "done") + "\"\n");
  // The shell looks up only executable files in PATH, so the script needs the right to run.
  std::filesystem::permissions(kFolder / "xdg-open", std::filesystem::perms::owner_all);
  const std::string kPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", (kFolder.Path() + ":" + kPath).c_str(), 1);
  // The test's folder comes first in PATH, so this call finds the script above instead of a real
  // desktop opener.
  QdOskavel::OpenFinishLink(L"https://example.org/thanks");
  ::setenv("PATH", kPath.c_str(), 1);
  // The script cannot write this file until "go" exists or its own wait runs out. Its absence
  // shows that the call returned while the script was still running.
  EXPECT_FALSE(std::filesystem::exists(kFolder / "done"));
  vtest::WriteFile(kFolder / "go", "");
  // Waits up to 400 x 25 ms, ten seconds. The script writes to done.part and then renames it, so
  // once "done" exists its text is complete.
  for (int i = 0; i < 400 && !std::filesystem::exists(kFolder / "done"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  ASSERT_TRUE(std::filesystem::exists(kFolder / "done"));
  EXPECT_EQ(vtest::ReadFile(kFolder / "done"), "https://example.org/thanks");
}

}  // namespace
