// The VMR-9 player on the DirectShow stand-in: the graph it builds around a
// movie, a second movie replacing the first's source and chain, refusals and
// their texts, and what stays after ReleaseAll.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/features/sound/QdVmr.h"
#include "client/features/sound/tests/MovieStage.h"
#include "client/features/sound/tests/RecordingSoundLayer.h"
#include "client/app/NiApplication.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/dshow/tests/HandMadeMovies.h"
#include "platform/sound/Mss.h"
#include "platform/win32/User32.h"
#include "testing/TempDir.h"

namespace {

using Names = std::vector<std::wstring>;

// The player is built by its member initializer, before SetUp makes the stage, and it reaches
// every test uninitialized. A test that needs a graph calls Initialize itself, which leaves the
// refusals before Initialize open to testing.
class VmrPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spStage = std::make_unique<MovieStage>(m_kDir.Path());
    m_spStage->AddMovie("long.avi", 100.0);
    m_spStage->AddMovie("short.avi", 3.0);
    DShowMachine::Get().AddMovie(L"../wide.avi", 10.0, 1280, 720);
  }
  void TearDown() override {
    // The player goes first, while the stage it played on still stands. In the test that has
    // already dropped it, this reset does nothing.
    m_spPlayer.reset();
    m_spStage.reset();
  }
  static DShowMachine& Machine() { return DShowMachine::Get(); }
  static HWND AppWindow() { return NiApplication::ms_pkApplication->GetWindowReference(); }
  QdVmr& Player() { return *m_spPlayer; }

  vtest::TempDir m_kDir;
  std::unique_ptr<MovieStage> m_spStage;
  std::unique_ptr<QdVmr> m_spPlayer = std::make_unique<QdVmr>();
};

TEST_F(VmrPlayerTest, AMovieIsRenderedToTheVmrDrawingIntoTheMainWindow) {
  Player().Initialize();
  ASSERT_TRUE(Player().Play("../wide.avi")) << Player().GetErrorText();
  const DShowMachine::Record& kGraph = Machine().m_kLast;
  // The comparison covers the order as well as the names: both renderers stand before the source,
  // and the decoder comes last.
  EXPECT_EQ(kGraph.kFilters, (Names{L"DirectSound", L"VMR9", L"SOURCE", L"Decoder"}));
  EXPECT_EQ(kGraph.hNotifyWindow, reinterpret_cast<OAHWND>(AppWindow()));
  EXPECT_EQ(kGraph.iNotifyMessage, 32769);
  EXPECT_EQ(kGraph.uiRuns, 1u);
  const DShowMachine::Vmr& kVmr = kGraph.kVmr;
  EXPECT_EQ(kVmr.uiMode, VMR9Mode_Windowless);
  EXPECT_EQ(kVmr.uiStreams, 4u);
  EXPECT_EQ(kVmr.hClippingWindow, AppWindow());
  EXPECT_EQ(kVmr.uiAspectRatioMode, VMR9ARMode_None) << "stretched";
  EXPECT_EQ(kVmr.uiDisplayModeChanges, 1u);
  // A missing entry makes at() throw, so this also proves that Play gave layer 0 a Z order at all.
  EXPECT_EQ(kVmr.kZOrders.at(0), 0u);
  EXPECT_EQ(kVmr.kSource.right, 1280);
  EXPECT_EQ(kVmr.kSource.bottom, 720);
  win32::RECT kClient;
  win32::GetClientRect(AppWindow(), &kClient);
  EXPECT_EQ(kVmr.kDestination.right, kClient.right);
  EXPECT_EQ(kVmr.kDestination.bottom, kClient.bottom);
  // Play accounts for this one repaint. The check after the resize expects the same count, which
  // tells a refit from a repaint.
  EXPECT_EQ(kVmr.uiRepaints, 1u);
  ASSERT_EQ(Machine().m_kRunningObjects.size(), 1u);
  const std::wstring kEntry = Machine().m_kRunningObjects.begin()->second.kName;
  // A backward search from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(kEntry.rfind(L"!FilterGraph ", 0), 0u) << "item moniker with the delimiter '!'";
  EXPECT_NE(kEntry.find(L" pid "), std::wstring::npos);

  // A window resized while the movie plays is followed on the next frame.
  win32::MoveWindow(AppWindow(), 0, 0, 640, 400, true);
  // The client area is read again because a window's frame may take part of the 640 x 400. The
  // destination has to follow the client area, not the window's outer size.
  win32::GetClientRect(AppWindow(), &kClient);
  EXPECT_TRUE(Player().CheckStatus());
  EXPECT_EQ(Machine().m_kLast.kVmr.kDestination.right, kClient.right);
  EXPECT_EQ(Machine().m_kLast.kVmr.kDestination.bottom, kClient.bottom);
  EXPECT_EQ(Machine().m_kLast.kVmr.uiRepaints, 1u) << "refitted, not repainted";
}

// The completed movie's source and the decoder behind it go; the next
// source is named after its layer; the renderers stay.
TEST_F(VmrPlayerTest, ASecondMovieReplacesTheFirstsSourceAndItsChainUpToTheVmr) {
  Player().Initialize();
  ASSERT_TRUE(Player().Play("../short.avi"));
  // The movie lasts 3.0 seconds, so 2999 ms is one millisecond short of its end and the next step
  // reaches it exactly.
  Machine().AdvanceMs(2999);
  EXPECT_TRUE(Player().CheckStatus());
  Machine().AdvanceMs(1);
  // CheckStatus is the call that notices the end: it returns false, and from then on IsPlaying is
  // false too. The rewind checked below has also happened by then.
  EXPECT_FALSE(Player().CheckStatus()) << "completed";
  EXPECT_FALSE(Player().IsPlaying());
  ASSERT_FALSE(Machine().m_kLast.kSeeks.empty());
  EXPECT_EQ(Machine().m_kLast.kSeeks.back().llCurrent, 0) << "rewound";
  // The stop position is left alone; only the current position goes back to 0.
  EXPECT_EQ(Machine().m_kLast.kSeeks.back().uiStopFlags, AM_SEEKING_NoPositioning);
  // The parameters of an event taken from the graph have to be freed by the taker. A count of 0
  // shows that none were left over from the completion.
  EXPECT_EQ(Machine().m_iOutstandingEventParams, 0);
  // Counted while the first source and its decoder are still in the graph. If the second Play adds
  // its own pair without releasing the old one, the count below comes out higher.
  const int32_t iObjects = Machine().m_iLiveObjects;

  ASSERT_TRUE(Player().Play("../long.avi"));
  EXPECT_EQ(Machine().m_kLast.kFilters, (Names{L"DirectSound", L"VMR9", L"SRC00", L"Decoder"}));
  EXPECT_EQ(Machine().m_kLast.kRendered, L"../long.avi");
  EXPECT_EQ(Machine().m_iLiveObjects, iObjects) << "the old source and decoder are gone";
  EXPECT_EQ(Machine().m_iLiveGraphs, 1) << "one graph for both";
  EXPECT_TRUE(Player().CheckStatus());
}

TEST_F(VmrPlayerTest, FailuresAreRefusedWithTheirTexts) {
  EXPECT_FALSE(Player().Stop());
  // The first 20 characters are the fixed part of the prefix. What follows up to the closing
  // bracket is left open, and the next check picks up again at that bracket.
  EXPECT_EQ(std::string(Player().GetErrorText()).substr(0, 20), "[ERROR in QdVmr.cpp,");
  EXPECT_NE(std::string(Player().GetErrorText()).find("] No Initialize : COM Error 0x80004005"), std::string::npos);
  // Play and CheckStatus are refused before Initialize just as Stop is.
  EXPECT_FALSE(Player().Play("../long.avi"));
  EXPECT_FALSE(Player().CheckStatus());

  Player().Initialize();
  // The file exists, but its content is no movie. Play resolves its paths from one directory below
  // m_kDir, hence the leading "../" in the call.
  vtest::WriteFile(m_kDir / "plain.avi", "movie");
  // A load that fails leaves no source in layer 0, so the Z order fails
  // too, and the graph runs all the same: the movie manager's time limit
  // ends a movie that never completes.
  EXPECT_TRUE(Player().Play("../plain.avi")) << "the load's result does not count";
  EXPECT_TRUE(Player().IsPlaying());
  // The text kept is that of the last failure, so the Z order's refusal has replaced whatever the
  // failed load reported.
  EXPECT_NE(std::string(Player().GetErrorText()).find("Can't set order, incorect layer : COM Error 0x80070057"),
            std::string::npos)
      << Player().GetErrorText();
  Player().Stop();

  // The fault is on for one Play only. The last Play of the test then shows that a failed run does
  // not spoil the player for the next movie.
  Machine().m_bFailRun = true;
  EXPECT_TRUE(Player().Play("../long.avi")) << "the run's result does not count";
  Machine().m_bFailRun = false;
  Player().Stop();
  ASSERT_TRUE(Player().Play("../long.avi"));
}

TEST_F(VmrPlayerTest, WithoutAWindowNothingPlays) {
  // This player is given no window and the main window is destroyed as well, so there is nothing
  // left to draw into. The fixture's own player takes no part.
  QdVmr kNoWindow(nullptr, 11);
  ASSERT_TRUE(win32::DestroyWindow(AppWindow()));
  kNoWindow.Initialize();
  // Initialize's outcome is read from its error text here. The refused Play then replaces that
  // text with its own.
  EXPECT_NE(std::string(kNoWindow.GetErrorText()).find("The window handle is invalid : COM Error 0x80070057"),
            std::string::npos);
  EXPECT_FALSE(kNoWindow.Play("../long.avi"));
  EXPECT_NE(std::string(kNoWindow.GetErrorText()).find("Can't play, no VMR"), std::string::npos)
      << "the renderer cannot go without a window: " << kNoWindow.GetErrorText();
}

// The running object table holds the graph while it is registered: a
// release leaves the entry, and with it the graph, until the next graph
// build revokes it; every Initialize after a release takes COM once more.
TEST_F(VmrPlayerTest, ReleaseAllLeavesTheTableEntryUntilTheNextBuildAndComIsTakenAgain) {
  // The round number doubles as the expected COM count: 1 in the first round, 2 in the second,
  // although Initialize is called twice in each.
  for (int iRound = 1; iRound <= 2; ++iRound) {
    Player().Initialize();
    Player().Initialize();
    EXPECT_EQ(Machine().m_iComInitialized, iRound) << "once per Initialize after a release";
    ASSERT_TRUE(Player().Play("../long.avi"));
    // In the second round the table still held the first round's entry when Play was called.
    // Without the revocation there would be two entries and two live graphs here.
    EXPECT_EQ(Machine().m_kRunningObjects.size(), 1u) << "the build revoked the entry before";
    EXPECT_EQ(Machine().m_iLiveGraphs, 1);
    Player().ReleaseAll();
    EXPECT_FALSE(Player().IsPlaying());
    ASSERT_EQ(Machine().m_kRunningObjects.size(), 1u);
    EXPECT_EQ(Machine().m_kRunningObjects.begin()->second.kName.substr(0, 12), L"!FilterGraph");
    EXPECT_EQ(Machine().m_iLiveGraphs, 1) << "kept by its entry";
    EXPECT_EQ(Machine().m_iComInitialized, iRound) << "COM is not given back";
  }
  Player().Initialize();
  ASSERT_TRUE(Player().Play("../long.avi"));
  // Here the player is destroyed while playing, with no ReleaseAll before it, and the outcome for
  // entry and graph is the same.
  m_spPlayer.reset();
  EXPECT_EQ(Machine().m_kRunningObjects.size(), 1u) << "the destructor leaves the entry too";
  EXPECT_EQ(Machine().m_iLiveGraphs, 1);
}

// A real file plays: its decoded pictures reach the main window's client
// area and its end stops the player. A 2 x 2 YUV4MPEG2 movie of two frames
// at 25 per second written by hand: frame 0 has white (Y 235) on the
// diagonal and black (Y 16) beside it, frame 1 is black.
TEST_F(VmrPlayerTest, ADecodedFileIsDrawnIntoTheMainWindowUntilItEnds) {
  // C444 keeps the colour planes at full size, so after its FRAME line each 2 x 2 picture takes 4
  // bytes of Y, 4 of U and 4 of V.
  std::string kMovie = "YUV4MPEG2 W2 H2 F25:1 Ip C444\nFRAME\n";
  // The four Y bytes are 235, 16, 16, 235 row by row. The 8 bytes of 0x80 fill U and V with 128,
  // which means no colour, so the pixels come out grey-scale.
  kMovie += std::string("\xEB\x10\x10\xEB", 4) + std::string(8, '\x80');
  kMovie += "FRAME\n" + std::string(4, '\x10') + std::string(8, '\x80');
  vtest::WriteFile(m_kDir / "movie/diagonal.y4m", kMovie);
  std::vector<std::vector<uint32_t>> kDrawn;
  win32::RECT kLastDestination;
  Machine().m_kVideoOutput = [&](HWND hWindow, const DShowMovieFile::Picture& kPicture, const win32::RECT&,
                                 const win32::RECT& kDestination) {
    EXPECT_EQ(hWindow, AppWindow());
    // Each picture handed out is kept, so back() is the one on show at that moment.
    kDrawn.push_back(kPicture.kPixels);
    kLastDestination = kDestination;
  };
  Player().Initialize();
  ASSERT_TRUE(Player().Play("..\\movie\\diagonal.y4m")) << Player().GetErrorText();
  // The clock has not moved yet, so Play itself must have drawn frame 0. The check also guards the
  // back() that follows.
  ASSERT_FALSE(kDrawn.empty());
  // Y 235 and Y 16 are the ends of the video range and are stretched to 0xFF and 0x00 in each
  // colour. The order is row by row: white, black, then black, white.
  EXPECT_EQ(kDrawn.back(), (std::vector<uint32_t>{0xFFFFFFFFu, 0xFF000000u, 0xFF000000u, 0xFFFFFFFFu}));
  win32::RECT kClient;
  win32::GetClientRect(AppWindow(), &kClient);
  EXPECT_EQ(kLastDestination.right, kClient.right);
  EXPECT_EQ(kLastDestination.bottom, kClient.bottom);
  EXPECT_EQ(Machine().m_kLast.kVmr.kSource.right, 2);
  // At 25 frames per second a frame lasts 1000 / 25 = 40 ms, so this step brings frame 1, which is
  // all black.
  Machine().AdvanceMs(40);
  EXPECT_TRUE(Player().CheckStatus());
  EXPECT_EQ(kDrawn.back(), std::vector<uint32_t>(4, 0xFF000000u));
  // Now 80 ms have passed, the full length of two frames, and the next CheckStatus finds the end.
  Machine().AdvanceMs(40);
  EXPECT_FALSE(Player().CheckStatus()) << "the movie completed";
  EXPECT_FALSE(Player().IsPlaying());
}

// The player's graph carries the file's sound track to the sound layer's
// open driver: the file's own samples play from the start and stop when
// the player stops.
TEST_F(VmrPlayerTest, ADecodedFilesSoundPlaysThroughTheSoundLayerUntilStopped) {
  const RecordingSoundLayer kLayer;
  const RecordingSoundBackend& kSound = kLayer.kRecording;
  // The driver is opened at 44100 Hz while the track has 8000. The checks below show that the
  // samples are handed over at the file's own rate and unchanged.
  ASSERT_EQ(AIL_quick_startup(1, 0, 44100, 16, 2), 1);
  vtest::WriteFile(m_kDir / "movie/voiced.avi", dshowtest::VoicedMovie());
  Player().Initialize();
  ASSERT_TRUE(Player().Play("..\\movie\\voiced.avi")) << Player().GetErrorText();
  const SoundCall* pkFile = kSound.FindLast("AIL_set_sample_file");
  ASSERT_NE(pkFile, nullptr);
  ASSERT_NE(pkFile->pcm, nullptr);
  EXPECT_EQ(pkFile->pcm->rate, 8000u);
  EXPECT_EQ(pkFile->pcm->samples, dshowtest::kTrack);
  EXPECT_NE(kSound.FindLast("AIL_start_sample"), nullptr);
  // No stop has been recorded so far, so the one found at the end can only come from Stop.
  EXPECT_EQ(kSound.FindLast("AIL_stop_sample"), nullptr);
  EXPECT_TRUE(Player().Stop());
  EXPECT_NE(kSound.FindLast("AIL_stop_sample"), nullptr);
}

// The operations the movie manager does not use: each refusal before a
// graph or a renderer exists, with its text.
TEST_F(VmrPlayerTest, TheFurtherOperationsRefuseWithoutAGraphOrALayer) {
  QdVmr& kPlayer = Player();
  // Only the latest text can be asked for, so each Says has to follow directly on the call it
  // judges. It searches for a part because the text opens with a prefix.
  const auto Says = [&kPlayer](const char* pcText) {
    return std::string(kPlayer.GetErrorText()).find(pcText) != std::string::npos;
  };
  EXPECT_EQ(kPlayer.GetMediaControl(), nullptr);
  EXPECT_TRUE(Says("] Can't return IMediaControl, no graph : COM Error 0x80004005"));
  EXPECT_EQ(kPlayer.GetMediaEvent(), nullptr);
  EXPECT_TRUE(Says("Can't return IMediaEvent, no graph"));
  EXPECT_EQ(kPlayer.GetBasicAudio(), nullptr);
  EXPECT_TRUE(Says("Can't return IBasicAudio, no graph"));
  EXPECT_EQ(kPlayer.AddFilter("", CLSID_DSoundRender), nullptr);
  EXPECT_TRUE(Says("Can't add filter, no valid name : COM Error 0x80070057"));
  EXPECT_EQ(kPlayer.AddFilter("Extra", CLSID_DSoundRender), nullptr);
  EXPECT_TRUE(Says("] Can't add filter : COM Error"));
  // The null pointer is refused before the renderer is looked for; with a real rectangle the same
  // call gets as far as the missing VMR.
  EXPECT_FALSE(kPlayer.GetVideoSize(nullptr));
  EXPECT_TRUE(Says("Can't return video size, rect struct invalid"));
  win32::RECT kSize;
  EXPECT_FALSE(kPlayer.GetVideoSize(&kSize));
  EXPECT_TRUE(Says("Can't return video size, no VMR"));
  // The refusal's value 1 is also a possible alpha in hundredths, so the text is what marks it as
  // a refusal. That text is the same one SetAlpha gives.
  EXPECT_EQ(kPlayer.GetAlpha(0), 1);
  EXPECT_TRUE(Says("Can't set alpha, incorect layer"));
  EXPECT_FALSE(kPlayer.SetAlpha(0, 50));
  EXPECT_TRUE(Says("Can't set alpha, incorect layer"));
  EXPECT_EQ(kPlayer.GetZOrder(0), 0u);
  EXPECT_TRUE(Says("Can't return order, incorect layer"));
  EXPECT_FALSE(kPlayer.SetLayerRect(0, kSize));
  EXPECT_TRUE(Says("Can't set layer rect, incorect layer"));
  EXPECT_FALSE(kPlayer.SetAspectRatioMode(true));
  EXPECT_TRUE(Says("Can't set aspect ratio, no VMR"));
  EXPECT_FALSE(kPlayer.Repaint());
  EXPECT_TRUE(Says("Can't repaint, no VMR"));
  EXPECT_FALSE(kPlayer.Resize());
  EXPECT_TRUE(Says("Can't resize, no VMR"));
  EXPECT_FALSE(kPlayer.SetAlphaBitmap("logo.bmp", 50, 0, kSize));
  EXPECT_TRUE(Says("Can't set bitmap, no VMR"));
  // With no graph to take down, the reset still counts as a success.
  EXPECT_TRUE(kPlayer.ResetGraph());
}

// With a 1280 x 720 movie on layer 0: its size, the mixer's alpha, order and
// output rectangle in whole hundredths of the video, the letter-box, and
// the overlay, which never shows.
TEST_F(VmrPlayerTest, TheFurtherOperationsReachTheRendererOfAPlayingMovie) {
  QdVmr& kPlayer = Player();
  kPlayer.Initialize();
  ASSERT_TRUE(kPlayer.Play("../wide.avi")) << kPlayer.GetErrorText();
  const auto Says = [&kPlayer](const char* pcText) {
    return std::string(kPlayer.GetErrorText()).find(pcText) != std::string::npos;
  };
  win32::RECT kSize;
  // The 7 is a marker: reading 0 afterwards proves that left and top were written, not merely left
  // as they were.
  kSize.left = kSize.top = 7;
  ASSERT_TRUE(kPlayer.GetVideoSize(&kSize));
  EXPECT_EQ(kSize.left, 0);
  EXPECT_EQ(kSize.top, 0);
  EXPECT_EQ(kSize.right, 1280);
  EXPECT_EQ(kSize.bottom, 720);

  const DShowMachine::Vmr& kVmr = Machine().m_kLast.kVmr;
  EXPECT_EQ(kPlayer.GetAlpha(0), 100) << "opaque until set";
  EXPECT_TRUE(kPlayer.SetAlpha(0, 40));
  // The player counts alpha in hundredths and the renderer in fractions of 1, so 40 arrives as
  // 0.4.
  EXPECT_FLOAT_EQ(kVmr.kAlphas.at(0), 0.4f);
  EXPECT_EQ(kPlayer.GetAlpha(0), 40);
  EXPECT_FALSE(kPlayer.SetAlpha(0, 101));
  EXPECT_TRUE(Says("Can't set alpha, incorrect alpha value"));
  EXPECT_FALSE(kPlayer.SetAlpha(10, 50));
  EXPECT_TRUE(Says("Can't set alpha, incorect layer"));
  EXPECT_FALSE(kPlayer.SetAlpha(1, 50)) << "a layer without a source";
  // None of the three refusals above has touched layer 0, which still has its 0.4.
  EXPECT_FLOAT_EQ(kVmr.kAlphas.at(0), 0.4f);

  EXPECT_TRUE(kPlayer.SetZOrder(0, 3));
  EXPECT_EQ(kPlayer.GetZOrder(0), 3u);

  win32::RECT kLayer;
  // The numbers are picked so that whole-number division shows. 333 x 100 / 1280 is 26.02 and
  // becomes 26; 719 x 100 / 720 is 99.86 and becomes 99, where rounding would give 100; 640 x 100
  // / 1280 is exactly 50.
  kLayer.left = 333;
  kLayer.top = 0;
  kLayer.right = 640;
  kLayer.bottom = 719;
  ASSERT_TRUE(kPlayer.SetLayerRect(0, kLayer));
  const VMR9NormalizedRect& kOut = kVmr.kOutputRects.at(0);
  EXPECT_FLOAT_EQ(kOut.left, 0.26f) << "333 x 100 / 1280 = 26";
  EXPECT_FLOAT_EQ(kOut.top, 0.0f);
  EXPECT_FLOAT_EQ(kOut.right, 0.5f);
  EXPECT_FLOAT_EQ(kOut.bottom, 0.99f) << "719 x 100 / 720 = 99";

  EXPECT_TRUE(kPlayer.SetAspectRatioMode(true));
  EXPECT_EQ(kVmr.uiAspectRatioMode, VMR9ARMode_LetterBox);
  EXPECT_TRUE(kPlayer.SetAspectRatioMode(false));
  EXPECT_EQ(kVmr.uiAspectRatioMode, VMR9ARMode_None);
  // The count is taken just before the call, so repaints made by earlier steps do not matter.
  const uint32_t uiRepaints = kVmr.uiRepaints;
  EXPECT_TRUE(kPlayer.Repaint());
  EXPECT_EQ(kVmr.uiRepaints, uiRepaints + 1);
  EXPECT_TRUE(kPlayer.Resize());

  IMediaControl* pkControl = kPlayer.GetMediaControl();
  ASSERT_NE(pkControl, nullptr);
  // Each of these getters hands out a reference that the caller owns and must release, and so does
  // AddFilter below.
  pkControl->Release();
  IMediaEvent* pkEvent = kPlayer.GetMediaEvent();
  ASSERT_NE(pkEvent, nullptr);
  pkEvent->Release();
  IBasicAudio* pkAudio = kPlayer.GetBasicAudio();
  ASSERT_NE(pkAudio, nullptr);
  pkAudio->Release();
  IBaseFilter* pkExtra = kPlayer.AddFilter("Extra", CLSID_DSoundRender);
  ASSERT_NE(pkExtra, nullptr);
  pkExtra->Release();
  EXPECT_EQ(Machine().m_kLast.kFilters.back(), L"Extra");

  // The device is there before the bitmap calls, so their refusals do not come from a missing
  // Direct3D.
  EXPECT_TRUE(kPlayer.InitDirect3D());
  EXPECT_FALSE(kPlayer.SetAlphaBitmap("logo.bmp", 50, 0, kLayer));
  EXPECT_TRUE(Says("Can't set bitmap, no VMR"));
  EXPECT_FALSE(kPlayer.UpdateAlphaBitmap(50, 0, kLayer));
  EXPECT_TRUE(Says("Can't set bitmap, no VMR"));

  EXPECT_TRUE(kPlayer.ResetGraph());
  EXPECT_FALSE(kPlayer.IsPlaying());
  EXPECT_EQ(Machine().m_iLiveGraphs, 1) << "only its running-object entry holds it";
  // After the reset the player refuses as it does before any graph has been built.
  EXPECT_EQ(kPlayer.GetMediaControl(), nullptr);
}

TEST_F(VmrPlayerTest, TheOverlayDeviceRefusalsHaveTheirTexts) {
  // The Direct3D machine is shared by the whole program. It is reset here so that nothing from
  // before disturbs the test, and again at the end so that nothing armed here reaches later ones.
  D3D9Machine::Get().Reset();
  QdVmr& kPlayer = Player();
  kPlayer.Initialize();
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::Direct3DCreate);
  EXPECT_FALSE(kPlayer.InitDirect3D());
  EXPECT_NE(std::string(kPlayer.GetErrorText()).find("Cannot initialize Direct3D"), std::string::npos);
  // The fault armed above was spent on the first attempt, so this one gets past the creation of
  // Direct3D and fails one step later, at the device.
  D3D9Machine::Get().m_kDeviceRefusals.push_back({D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING});
  EXPECT_FALSE(kPlayer.InitDirect3D());
  EXPECT_NE(std::string(kPlayer.GetErrorText()).find("Cannot create the Direct3d device"), std::string::npos);
  // With the refusal cleared the same player succeeds, so the two failed attempts left nothing
  // behind that blocks a third.
  D3D9Machine::Get().Reset();
  EXPECT_TRUE(kPlayer.InitDirect3D()) << kPlayer.GetErrorText();
  D3D9Machine::Get().Reset();
}

}  // namespace
