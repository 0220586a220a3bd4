/*
 * Plays movies through QdDshowPlay against the simulated DirectShow in DShowMachine and checks
 * what the player asked of it. The fixture builds an application window, registers a movie and
 * hands both to a fresh player; Play builds a graph, AdvanceMs moves the movie's time on, and
 * Update lets the player react to it. Results are read back from the machine's record of the last
 * play. The machine and the window manager are shared by the whole process, so each fixture test
 * resets them before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "client/app/NiAppWindow.h"
#include "client/app/NiApplication.h"
#include "client/features/sound/QdDshowPlay.h"
#include "client/features/sound/tests/RecordingSoundLayer.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/tests/HandMadeMovies.h"
#include "platform/sound/Mss.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"

namespace {

// An application with a main window of the size, and a 10-second movie.
class MoviePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeApplication(0); }
  void TearDown() override {
    m_spApplication.reset();
    win32::WindowManager::Get().Reset();
    DShowMachine::Get().Reset();
  }
  // Also called in mid-test to swap the application. The old one is destroyed first, because
  // assigning the new pointer directly would build the second application while the first still
  // lived. m_hOwner changes with it, so handles read earlier are stale afterwards.
  void MakeApplication(uint32_t uiBitDepth) {
    m_spApplication.reset();
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Deduduru Application";
    kClass.lpfnWndProc = &NiAppWindow::MainWindowProc;
    win32::RegisterClassExW(kClass);
    m_spApplication = std::make_unique<NiApplication>("movie", 1024, 768, 0, 0, uiBitDepth);
    m_hOwner = m_spApplication->GetAppWindow()->CreateMainWindow(0, nullptr);
    DShowMachine::Get().Reset();
    DShowMachine::Get().AddMovie(L"intro.avi", 10.0);
  }
  // A reference into the machine, not a snapshot: what it shows changes with the next play.
  static const DShowMachine::Record& Last() { return DShowMachine::Get().m_kLast; }
  // True when COM initialisations are balanced by their releases and no graph is alive; a leak of
  // either kind fails it.
  static bool NothingHeld() {
    return DShowMachine::Get().m_iComInitialized == 0 && DShowMachine::Get().m_iLiveGraphs == 0;
  }

  std::unique_ptr<NiApplication> m_spApplication;
  HWND m_hOwner = nullptr;
  QdDshowPlay m_kPlayer;
};

}  // namespace

TEST_F(MoviePlayerTest, AMovieStartsWhereAskedAndStopsAtItsEnd) {
  // An idle player has nothing to update, yet stopping it still succeeds.
  EXPECT_FALSE(m_kPlayer.Update());
  EXPECT_TRUE(m_kPlayer.Stop());
  EXPECT_FALSE(m_kPlayer.Play("", -1.0f, -1.0f, 0.0f, false));

  ASSERT_TRUE(m_kPlayer.Play("intro.avi", 5.0f, -1.0f, 0.0f, false));
  EXPECT_TRUE(m_kPlayer.IsPlaying());
  ASSERT_EQ(Last().kSeeks.size(), 1u);
  // Reference times count 100 ns units, so 5 s is 5 x 10,000,000. The negative end time leaves the
  // stop position untouched.
  EXPECT_EQ(Last().kSeeks[0].llCurrent, 50000000);
  EXPECT_EQ(Last().kSeeks[0].uiCurrentFlags, AM_SEEKING_AbsolutePositioning);
  EXPECT_EQ(Last().kSeeks[0].uiStopFlags, AM_SEEKING_NoPositioning);
  EXPECT_EQ(Last().kWindow.iCursorHidden, OATRUE);
  // Starting at 5 s of 10 leaves 5 s to play: after 4 s the movie still runs, after one more it is
  // over.
  DShowMachine::Get().AdvanceMs(4000);
  EXPECT_TRUE(m_kPlayer.Update());
  DShowMachine::Get().AdvanceMs(1000);
  // The Update that finds the end also gives the graph and COM back; no Stop is called here.
  EXPECT_FALSE(m_kPlayer.Update());
  EXPECT_FALSE(m_kPlayer.IsPlaying());
  // DirectShow event parameters must be freed by whoever fetched the event, so a handled
  // completion leaves none outstanding.
  EXPECT_EQ(DShowMachine::Get().m_iOutstandingEventParams, 0);
  EXPECT_TRUE(NothingHeld());

  // Every play builds a new graph; an end time stops the movie there.
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", 5.0f, 8.0f, 0.0f, false));
  EXPECT_EQ(Last().kSeeks[0].llStop, 80000000);
  EXPECT_EQ(Last().kSeeks[0].uiStopFlags, AM_SEEKING_AbsolutePositioning);
  // From 5 s to the stop at 8 s is 3 s, well before the file's own end.
  DShowMachine::Get().AdvanceMs(3000);
  EXPECT_FALSE(m_kPlayer.Update());
  EXPECT_TRUE(NothingHeld());

  // Played again before a stop: one stop still gives everything back.
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", -1.0f, -1.0f, 0.0f, false));
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", -1.0f, -1.0f, 0.0f, false));
  EXPECT_TRUE(m_kPlayer.Stop());
  EXPECT_TRUE(NothingHeld());
}

TEST_F(MoviePlayerTest, TheSoundFadesOverTheLastSeconds) {
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", -1.0f, -1.0f, 2.0f, false));
  // With both times negative the player does not seek at all.
  EXPECT_TRUE(Last().kSeeks.empty());
  DShowMachine::Get().AdvanceMs(7000);
  EXPECT_TRUE(m_kPlayer.Update());  // 3 s left: not yet
  EXPECT_TRUE(Last().kVolumes.empty());
  DShowMachine::Get().AdvanceMs(2000);
  EXPECT_TRUE(m_kPlayer.Update());
  DShowMachine::Get().AdvanceMs(900);
  EXPECT_TRUE(m_kPlayer.Update());
  // Hundredths of a decibel, 1000 x log10(time left / fade time): at 9 s it is log10(1 / 2),
  // giving -301; at 9.9 s it is log10(0.1 / 2), giving -1301.
  EXPECT_EQ(Last().kVolumes, (std::vector<int32_t>{-301, -1301}));
  EXPECT_TRUE(m_kPlayer.Stop());

  // Started at its very end (no completion yet): silence.
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", 10.0f, -1.0f, 2.0f, false));
  EXPECT_TRUE(m_kPlayer.Update());
  // No time is left, and the logarithm of zero has no finite value, so the volume is DirectShow's
  // minimum.
  EXPECT_EQ(Last().kVolumes, std::vector<int32_t>{-10000});
  EXPECT_TRUE(m_kPlayer.Stop());
}

TEST_F(MoviePlayerTest, TheVideoWindowIsTheGraphsOwnPlacedInTheMainWindow) {
  win32::RECT kClient;
  ASSERT_TRUE(win32::GetClientRect(m_hOwner, &kClient));
  ASSERT_EQ(kClient.right - kClient.left, 1024);
  ASSERT_EQ(kClient.bottom - kClient.top, 768);
  // Another program's window of the same title is left alone.
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"Stranger";
  kClass.lpfnWndProc = &win32::DefWindowProcW;
  win32::RegisterClassExW(kClass);
  HWND hStranger =
      win32::CreateWindowExW(0, L"Stranger", L"ActiveMovie Window", 0, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", -1.0f, -1.0f, 0.0f, false));
  EXPECT_EQ(win32::GetParent(hStranger), nullptr);
  EXPECT_EQ(m_kPlayer.GetVideoWindow(), Last().hVideoWindow);
  EXPECT_EQ(win32::GetParent(Last().hVideoWindow), m_hOwner);
  const DShowMachine::VideoWindow& kWindow = Last().kWindow;
  EXPECT_EQ(kWindow.hOwner, reinterpret_cast<OAHWND>(m_hOwner));
  EXPECT_EQ(kWindow.hDrain, reinterpret_cast<OAHWND>(m_hOwner));
  EXPECT_EQ(static_cast<uint32_t>(kWindow.iStyle), win32::WS_CHILD | win32::WS_CLIPSIBLINGS);
  // Centred in the client area: (1024 - 428) / 2 = 298 and (768 - 320) / 2 = 224.
  EXPECT_EQ(kWindow.iLeft, 298);
  EXPECT_EQ(kWindow.iTop, 224);
  EXPECT_EQ(kWindow.iWidth, 428);
  EXPECT_EQ(kWindow.iHeight, 320);
  EXPECT_EQ(kWindow.iVisible, OATRUE);
  EXPECT_EQ(kWindow.iFullScreen, OAFALSE);
  EXPECT_TRUE(m_kPlayer.Stop());

  MakeApplication(32);
  ASSERT_TRUE(m_kPlayer.Play("intro.avi", -1.0f, -1.0f, 0.0f, true));
  ASSERT_TRUE(win32::GetClientRect(m_spApplication->GetWindowReference(), &kClient));
  EXPECT_EQ(Last().kWindow.iFullScreen, OATRUE);
  EXPECT_EQ(Last().kWindow.iWidth, kClient.right);
  EXPECT_EQ(Last().kWindow.iHeight, kClient.bottom);
  EXPECT_TRUE(m_kPlayer.Stop());
  // The record outlives the graph, which shows that the window was hidden on the way out.
  EXPECT_EQ(Last().kWindow.iVisible, OAFALSE);
}

TEST_F(MoviePlayerTest, AFailedStartKeepsNothing) {
  EXPECT_FALSE(m_kPlayer.Play("missing.avi", -1.0f, -1.0f, 0.0f, false));
  EXPECT_TRUE(NothingHeld());
  EXPECT_FALSE(m_kPlayer.IsPlaying());

  EngineLogCapture kDebugger(31);
  // This fails after COM and the graph exist, so the player has to undo a half-finished start.
  DShowMachine::Get().m_kFailedQueries.insert(IID_IMediaSeeking);
  EXPECT_FALSE(m_kPlayer.Play("intro.avi", -1.0f, -1.0f, 0.0f, false));
  EXPECT_TRUE(kDebugger.Saw("ERROR - Could not have MediaSeeking."));
  EXPECT_TRUE(NothingHeld());
  // Cleared so that the next failure can come from COM alone.
  DShowMachine::Get().m_kFailedQueries.clear();
  DShowMachine::Get().m_bFailCoInitialize = true;
  EXPECT_FALSE(m_kPlayer.Init());
  EXPECT_TRUE(kDebugger.Saw("ERROR - Could not initialize COM library"));
  DShowMachine::Get().m_bFailCoInitialize = false;

  m_spApplication.reset();  // no main window to play in
  EXPECT_FALSE(m_kPlayer.Init());
  EXPECT_TRUE(NothingHeld());
}

TEST(MovieTimeTest, SecondsBecomeReferenceTimesWithinRange) {
  EXPECT_EQ(QdDshowPlay::ToReferenceTime(5.0f), 50000000);
  // Scaled to 1e37, this is far beyond int64_t, where a plain cast is undefined in C++; the result
  // is held at the nearest limit instead.
  EXPECT_EQ(QdDshowPlay::ToReferenceTime(1.0e30f), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(QdDshowPlay::ToReferenceTime(-1.0e30f), std::numeric_limits<int64_t>::min());
  // NaN compares false with both limits, so it needs an answer of its own.
  EXPECT_EQ(QdDshowPlay::ToReferenceTime(std::nanf("")), 0);
}

// A file the movie layer decodes plays as it is: its pictures over the
// player's window (428 x 320 in the middle of the 1024 x 768 client area,
// or all of it), its sound through the sound layer, until its end.
TEST_F(MoviePlayerTest, ADecodedFilePlaysItsPicturesAndSoundInThePlayersWindow) {
  const RecordingSoundLayer kLayer;
  ASSERT_EQ(AIL_quick_startup(1, 0, 44100, 16, 2), 1);
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "voiced.avi", dshowtest::VoicedMovie());
  std::vector<std::pair<HWND, win32::RECT>> kDrawn;
  // Captures kDrawn by reference, so it may be called only while this test body runs.
  DShowMachine::Get().m_kVideoOutput = [&kDrawn](HWND hWindow, const DShowMovieFile::Picture& kPicture,
                                                 const win32::RECT&, const win32::RECT& kDestination) {
    EXPECT_EQ(kPicture.iWidth, 2);
    EXPECT_EQ(kPicture.iHeight, 2);
    kDrawn.emplace_back(hWindow, kDestination);
  };
  for (const bool bFill : {false, true}) {
    SCOPED_TRACE(bFill);
    kDrawn.clear();
    ASSERT_TRUE(m_kPlayer.Play(kDir / "voiced.avi", -1.0f, -1.0f, 0.0f, bFill));
    // Play itself draws the first picture, before any time has passed.
    ASSERT_FALSE(kDrawn.empty());
    EXPECT_EQ(kDrawn.back().first, m_hOwner);
    const win32::RECT& kTo = kDrawn.back().second;
    EXPECT_EQ(kTo.left, bFill ? 0 : 298);
    EXPECT_EQ(kTo.top, bFill ? 0 : 224);
    // Right and bottom are edges, not sizes: 298 + 428 = 726 and 224 + 320 = 544.
    EXPECT_EQ(kTo.right, bFill ? 1024 : 726);
    EXPECT_EQ(kTo.bottom, bFill ? 768 : 544);
    const SoundCall* pkFile = kLayer.kRecording.FindLast("AIL_set_sample_file");
    ASSERT_NE(pkFile, nullptr);
    ASSERT_NE(pkFile->pcm, nullptr);
    EXPECT_EQ(pkFile->pcm->samples, dshowtest::kTrack);
    // The file lasts 80 ms: one millisecond short it still plays, at 80 it ends and releases
    // everything.
    DShowMachine::Get().AdvanceMs(79);
    EXPECT_TRUE(m_kPlayer.Update());
    DShowMachine::Get().AdvanceMs(1);
    EXPECT_FALSE(m_kPlayer.Update()) << "ended with the file";
    EXPECT_TRUE(NothingHeld());
  }
  const std::string kBad = kDir / "bad.avi";
  vtest::WriteFile(kBad, "RIFF");
  EXPECT_FALSE(m_kPlayer.Play(kBad, -1.0f, -1.0f, 0.0f, false));
  EXPECT_TRUE(NothingHeld());
}
