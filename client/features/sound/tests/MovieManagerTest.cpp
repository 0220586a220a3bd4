// The movie manager: its tables, the four phases of a movie on the
// millisecond clock (fades, the player's end, Escape, the time limit), and
// a play over an active movie. The DirectShow stand-in plays the movies its
// registry knows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/NiApplication.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "client/features/sound/tests/MovieStage.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/features/webplayer/QdWebBrowser.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/dshow/DShowMachine.h"
#include "platform/sound/SoundDevice.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/User32.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

std::vector<std::wstring> g_kEnded;
void RecordEnd(std::wstring kMovie) { g_kEnded.push_back(kMovie); }

// The browser's host window among the main window's children, null for none.
HWND PageWindow() {
  return win32::FindWindowExW(NiApplication::ms_pkApplication->GetWindowReference(), nullptr, L"AtlAxWin140", nullptr);
}

// The stage with the tables in "../XML" of the working folder, and the movie
// files "long.avi" (100 s) and "short.avi" (3 s).
// The page player's wait passes on the test's clock.
Kt::ManualClock* g_pkPageClock = nullptr;
void PassPageWait(uint32_t uiMs) {
  if (g_pkPageClock != nullptr) g_pkPageClock->Advance(uiMs);
}

class MovieManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_pkPageClock = &m_kClock;
    m_pfnSavedSleep = QdWebBrowser::SetSleep(&PassPageWait);
    m_spStage = std::make_unique<MovieStage>(m_kDir.Path());
    m_spStage->AddMovie("long.avi", 100.0);
    m_spStage->AddMovie("short.avi", 3.0);
    MovieManagerReset::Run();
    g_kEnded.clear();
  }
  void TearDown() override {
    MovieManagerReset::Run();
    m_spStage.reset();
    QdWebBrowser::SetSleep(m_pfnSavedSleep);
    g_pkPageClock = nullptr;
  }
  static QdMovieMgr& Movies() { return QdMovieMgr::Instance(); }
  void Table(const std::string& kItems) {
    vtest::WriteFile(m_kDir / "XML/movie.xml", "<MOVIE>" + kItems + "</MOVIE>");
    ASSERT_TRUE(Movies().ParseXml("movie.xml"));
  }

  vtest::TempDir m_kDir;
  Kt::ManualClock m_kClock;
  std::unique_ptr<MovieStage> m_spStage;
  QdWebBrowser::SleepFunction m_pfnSavedSleep = nullptr;
};

TEST_F(MovieManagerTest, RowsAreFoundByTheirUpperCasedIdAndTheFirstOfAnIdStays) {
  Table("<ITEM ID='intro_a' TYPE='3'>../long.avi</ITEM><ITEM ID='INTRO_A' TYPE='4'>../short.avi</ITEM>"
        "<ITEM ID='gone' TYPE='3'>../missing.avi</ITEM><ITEM TYPE='3'>../long.avi</ITEM><ODD/>");
  for (const char* pcAsked : {"intro_a", "INTRO_A", "Intro_A"}) {
    ASSERT_TRUE(Movies().Play(pcAsked)) << pcAsked;
    EXPECT_EQ(MovieManagerReset::CurrentType(), 3) << "the first row of the ID";
    EXPECT_EQ(MovieManagerReset::CurrentName(), L"INTRO_A");
    Movies().Finish();
  }
  EXPECT_FALSE(Movies().Play("gone")) << "its file does not exist";
  EXPECT_FALSE(Movies().Play("nothing"));
  EXPECT_FALSE(Movies().IsPlay());
  vtest::WriteFile(m_kDir / "XML/scenario.xml", "<S><ITEM ID='7'>intro_a</ITEM><ITEM ID='7'>other</ITEM><ITEM/></S>");
  ASSERT_TRUE(Movies().ParseScenarioXml("scenario.xml"));
  EXPECT_EQ(Movies().GetScenarioMovieName(7), "intro_a") << "kept as written";
  EXPECT_EQ(Movies().GetScenarioMovieName(8), "");
  EXPECT_FALSE(Movies().ParseQuestXml("no_such.xml"));
  EXPECT_EQ(Movies().GetQuestMovieName(1), "");
}

// Fade-in 2 s, fade-out 1 s: black for 2 s, the player, 1 s back.
TEST_F(MovieManagerTest, AFadedMovieGoesThroughItsFourPhases) {
  Table("<ITEM ID='m' TYPE='3' TIME='60' FADE_IN_TIME='2' FADE_OUT_TIME='1'>../short.avi</ITEM>");
  Movies().SetEndCallback(&RecordEnd);
  ASSERT_TRUE(Movies().Play("m"));
  EXPECT_EQ(MovieManagerReset::Phase(), QdMovieMgr::FADING_IN);
  EXPECT_EQ(DShowMachine::Get().m_iLiveGraphs, 0) << "no player during the fade";
  m_kClock.Advance(2000);
  Movies().Update();
  EXPECT_EQ(MovieManagerReset::Phase(), QdMovieMgr::FADING_IN) << "the deadline has not passed yet";
  m_kClock.Advance(1);
  Movies().Update();
  EXPECT_EQ(MovieManagerReset::Phase(), QdMovieMgr::PLAYING_FADED);
  EXPECT_TRUE(QdPilotMan::Get().IsInputLocked()) << "from the player's start";
  DShowMachine::Get().AdvanceMs(3000);
  Movies().Update();
  EXPECT_EQ(MovieManagerReset::Phase(), QdMovieMgr::FADING_OUT);
  EXPECT_TRUE(Movies().IsPlay());
  m_kClock.Advance(1001);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_FALSE(QdPilotMan::Get().IsInputLocked());
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"M"});
}

TEST_F(MovieManagerTest, EscapeEndsAFadeInAtOnceAndAPlayingFadedMovieAfterItsFadeOut) {
  Table("<ITEM ID='m' TYPE='3' TIME='60' FADE_IN_TIME='2' FADE_OUT_TIME='1'>../long.avi</ITEM>"
        "<ITEM ID='plain' TYPE='3' TIME='60' FADE_OUT_TIME='1'>../long.avi</ITEM>");
  ASSERT_TRUE(Movies().Play("m"));
  Movies().Finish();
  EXPECT_FALSE(Movies().IsPlay()) << "during the fade-in";
  ASSERT_TRUE(Movies().Play("m"));
  m_kClock.Advance(2001);
  Movies().Update();
  Movies().Finish();
  EXPECT_EQ(MovieManagerReset::Phase(), QdMovieMgr::FADING_OUT);
  EXPECT_TRUE(Movies().IsPlay());
  Movies().Finish();
  EXPECT_FALSE(Movies().IsPlay()) << "a second Escape during the fade-out";
  ASSERT_TRUE(Movies().Play("plain"));
  Movies().Finish();
  EXPECT_FALSE(Movies().IsPlay()) << "no fade-out without a fade-in";
}

// The time limit counts from the play request, across the clock's wrap.
TEST_F(MovieManagerTest, TheTimeLimitEndsTheMovieWhereverTheClockStands) {
  Table("<ITEM ID='m' TYPE='3' TIME='2'>../long.avi</ITEM><ITEM ID='zero' TYPE='3'>../long.avi</ITEM>");
  for (uint32_t uiStart : {20000001u, 3000000100u, 4294967000u}) {
    m_kClock.SetTick(uiStart);
    ASSERT_TRUE(Movies().Play("m"));
    m_kClock.Advance(2000);
    Movies().Update();
    EXPECT_TRUE(Movies().IsPlay()) << uiStart;
    m_kClock.Advance(1);
    Movies().Update();
    EXPECT_FALSE(Movies().IsPlay()) << uiStart;
  }
  ASSERT_TRUE(Movies().Play("zero"));
  Movies().Update();
  EXPECT_TRUE(Movies().IsPlay()) << "the clock has not moved";
  m_kClock.Advance(1);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
}

TEST_F(MovieManagerTest, ARowWithoutAPlayerFailsAtOnceOrAfterItsFade) {
  Table("<ITEM ID='none' TYPE='5'>../long.avi</ITEM><ITEM ID='faded' TYPE='0' FADE_IN_TIME='1'>../long.avi</ITEM>");
  Movies().SetEndCallback(&RecordEnd);
  EXPECT_FALSE(Movies().Play("none"));
  ASSERT_TRUE(Movies().Play("faded"));
  m_kClock.Advance(1001);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"FADED"});
  // Finished, the phase moves on all the same: the row's time limit, passed
  // in the same frame, finishes it again from there, with the fade-out.
  EXPECT_EQ(MovieManagerReset::Phase(), QdMovieMgr::FADING_OUT);
  EXPECT_EQ(g_kEnded.size(), 1u) << "the end is told once";
}

// The player's end and the time limit in one frame finish once; a play over
// an active movie takes its place without advancing the quest dialog, and
// a refused play leaves the active movie's name and TYPE.
TEST_F(MovieManagerTest, APlayOverAnActiveMovieAndAnEndAtTheLimitFinishTwice) {
  Table("<ITEM ID='a' TYPE='3' TIME='3'>../short.avi</ITEM><ITEM ID='b' TYPE='4' TIME='60'>../long.avi</ITEM>"
        "<ITEM ID='none' TYPE='7'>../long.avi</ITEM>");
  int iAdvanced = 0;
  Movies().SetQuestDialogAdvance([&iAdvanced] { ++iAdvanced; });
  Movies().SetEndCallback(&RecordEnd);
  ASSERT_TRUE(Movies().Play("a"));
  EXPECT_FALSE(Movies().Play("none"));
  EXPECT_EQ(MovieManagerReset::CurrentName(), L"A");
  EXPECT_EQ(MovieManagerReset::CurrentType(), 3);
  ASSERT_TRUE(Movies().Play("b"));
  EXPECT_EQ(iAdvanced, 0);
  EXPECT_EQ(MovieManagerReset::CurrentType(), 4);
  Movies().Finish();
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"B"}) << "the first movie's callback runs at the second's end";
  EXPECT_EQ(iAdvanced, 1);
  ASSERT_TRUE(Movies().Play("a"));
  Movies().SetEndCallback(&RecordEnd);
  DShowMachine::Get().AdvanceMs(3000);
  m_kClock.Advance(3001);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(iAdvanced, 3) << "the player's end and then the limit's";
  EXPECT_EQ(g_kEnded.size(), 2u) << "the second finish finds no callback";
}

// The time limit is looked at after the phase's own check in every frame:
// a player that ends in the frame the limit passes finishes twice, and the
// second finish gives back sound and input and turns the dialog again.
TEST_F(MovieManagerTest, TheLimitIsCheckedAfterThePlayersEndInTheSameFrame) {
  struct Case {
    const char* row;
    uint32_t playerMs;  // what the player has played
    uint32_t clockMs;   // what the clock moved
    int advanced;
  };
  const Case kCases[] = {
      {"<ITEM ID='m' TYPE='3' TIME='60'>../short.avi</ITEM>", 3000, 1, 1},   // the player's end
      {"<ITEM ID='m' TYPE='3' TIME='3'>../long.avi</ITEM>", 0, 3001, 1},     // the limit
      {"<ITEM ID='m' TYPE='3' TIME='3'>../short.avi</ITEM>", 3000, 3001, 2},  // both
      {"<ITEM ID='m' TYPE='3' TIME='3'>../short.avi</ITEM>", 3000, 3000, 1},  // the limit is now, not passed
  };
  for (const Case& c : kCases) {
    MovieManagerReset::Run();
    Table(c.row);
    g_kEnded.clear();
    int iAdvanced = 0;
    std::vector<bool> kLockedWhenAdvanced;
    Movies().SetQuestDialogAdvance([&] {
      ++iAdvanced;
      kLockedWhenAdvanced.push_back(QdPilotMan::Get().IsInputLocked());
    });
    Movies().SetEndCallback(&RecordEnd);
    ASSERT_TRUE(Movies().Play("m")) << c.row;
    if (c.playerMs != 0) DShowMachine::Get().AdvanceMs(c.playerMs);
    m_kClock.Advance(c.clockMs);
    Movies().Update();
    EXPECT_FALSE(Movies().IsPlay()) << c.row;
    EXPECT_EQ(iAdvanced, c.advanced) << c.row;
    EXPECT_EQ(kLockedWhenAdvanced, std::vector<bool>(c.advanced, false)) << c.row;
    EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"M"}) << c.row << ": one callback";
    Movies().Update();
    EXPECT_EQ(iAdvanced, c.advanced) << c.row << ": nothing more once idle";
  }
}

// A finish asks no playing flag: without a movie it still gives the
// input back and lets the dialog go on.
TEST_F(MovieManagerTest, AFinishWithoutAMovieStillGivesBackTheInputAndTurnsTheDialog) {
  int iAdvanced = 0;
  Movies().SetQuestDialogAdvance([&iAdvanced] { ++iAdvanced; });
  QdPilotMan::Get().LockPlayerInput(SPlayerInputLock{10, false});
  ASSERT_TRUE(QdPilotMan::Get().IsInputLocked());
  EXPECT_TRUE(Movies().Finish());
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_FALSE(QdPilotMan::Get().IsInputLocked());
  EXPECT_EQ(iAdvanced, 1);
}

// The quest dialog goes on once a movie is over, faded or not, and the
// movie it goes on to plays: it is not refused as playing, nor undone by
// the end of the one before.
TEST_F(MovieManagerTest, TheQuestDialogGoesOnOnceAfterTheMovieAndItsNextMoviePlays) {
  struct Case {
    const char* movie;
    const wchar_t* ended;
    uint32_t fadeMs;  // each way
  };
  for (const Case& c : {Case{"a", L"A", 0}, Case{"faded", L"FADED", 1001}}) {
    MovieManagerReset::Run();
    Table("<ITEM ID='a' TYPE='3' TIME='60'>../short.avi</ITEM>"
          "<ITEM ID='faded' TYPE='3' TIME='60' FADE_IN_TIME='1' FADE_OUT_TIME='1'>../short.avi</ITEM>"
          "<ITEM ID='next' TYPE='4' TIME='60'>../long.avi</ITEM>");
    g_kEnded.clear();
    std::vector<bool> kPlayingWhenAdvanced;
    Movies().SetQuestDialogAdvance([&kPlayingWhenAdvanced] {
      kPlayingWhenAdvanced.push_back(Movies().IsPlay());
      // The dialog's movie page, as the full-screen quest dialog plays it.
      if (kPlayingWhenAdvanced.size() == 1 && !Movies().IsPlay()) Movies().Play("next");
    });
    Movies().SetEndCallback(&RecordEnd);
    ASSERT_TRUE(Movies().Play(c.movie)) << c.movie;
    m_kClock.Advance(c.fadeMs);
    Movies().Update();
    DShowMachine::Get().AdvanceMs(3000);
    m_kClock.Advance(1);
    Movies().Update();
    if (c.fadeMs != 0) {
      EXPECT_TRUE(kPlayingWhenAdvanced.empty()) << c.movie << ": not while it fades out";
      m_kClock.Advance(c.fadeMs);
      Movies().Update();
    }
    EXPECT_EQ(kPlayingWhenAdvanced, std::vector<bool>{false}) << c.movie << ": once, with the movie over";
    EXPECT_EQ(g_kEnded, std::vector<std::wstring>{c.ended});
    EXPECT_TRUE(Movies().IsPlay()) << c.movie << ": the next movie plays";
    EXPECT_EQ(MovieManagerReset::CurrentName(), L"NEXT") << c.movie;
    EXPECT_EQ(MovieManagerReset::CurrentType(), 4) << c.movie;
    EXPECT_TRUE(QdPilotMan::Get().IsInputLocked()) << c.movie << ": its lock stays";
    Movies().Finish();
    EXPECT_FALSE(Movies().IsPlay()) << c.movie;
    EXPECT_EQ(kPlayingWhenAdvanced.size(), 2u) << c.movie;
  }
}

// The music that plays stops at once when a movie starts and the effects are
// muted; after it the list's first track fades in, not the one before.
TEST_F(MovieManagerTest, AMovieSilencesTheMusicAndTheFirstListedTrackFollowsIt) {
  SoundDevice::Get().Reset();
  NiPointer<NiAudioSystem> spOwnAudio = NiAudioSystem::GetAudioSystem() ? nullptr : new NiMilesAudioSystem;
  QdSoundMan& kSound = QdSoundMan::Instance();
  ASSERT_TRUE(kSound.Initialize());
  kSound.SetEffectVolume(1.0f);
  const vtest::Bytes kWave = vtest::PcmWave(1000);
  for (const char* pcName : {"first.wav", "other.wav"}) {
    vtest::WriteFile(m_kDir / pcName, std::string(kWave.begin(), kWave.end()));
  }
  ASSERT_TRUE(kSound.LoadBgSound(m_kDir / "first.wav", 1.0f, 0, false));
  ASSERT_TRUE(kSound.PlayBgSoundByPath(m_kDir / "other.wav", 1.0f, 0));
  NiPointer<NiAudioSource> spOther = SoundTableStage::SourceOf(m_kDir / "other.wav");
  ASSERT_NE(spOther, nullptr);
  Table("<ITEM ID='m' TYPE='3' TIME='60'>../long.avi</ITEM>");
  SoundRequestRecorder::Take();
  // The last request of the kind, or none.
  const auto kLastOf = [](const std::vector<QdSoundMan::Request>& kRequests, QdSoundMan::Request::Kind eKind) {
    const QdSoundMan::Request* pkLast = nullptr;
    for (const QdSoundMan::Request& kRequest : kRequests) pkLast = kRequest.kind == eKind ? &kRequest : pkLast;
    return pkLast != nullptr ? std::optional<QdSoundMan::Request>(*pkLast) : std::nullopt;
  };
  ASSERT_TRUE(Movies().Play("m"));
  std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
  EXPECT_TRUE(kLastOf(kRequests, QdSoundMan::Request::STOP_BG).has_value());
  EXPECT_FALSE(kLastOf(kRequests, QdSoundMan::Request::PLAY_BG).has_value());
  EXPECT_NE(spOther->GetStatus(), NiAudioSource::PLAYING);
  ASSERT_TRUE(kLastOf(kRequests, QdSoundMan::Request::EFFECT_VOLUME).has_value());
  EXPECT_EQ(kLastOf(kRequests, QdSoundMan::Request::EFFECT_VOLUME)->volume, 0.0f);
  kSound.PlayBgSound(0, true);
  EXPECT_FALSE(kLastOf(SoundRequestRecorder::Take(), QdSoundMan::Request::PLAY_BG).has_value()) << "the music is locked";
  Movies().Finish();
  kRequests = SoundRequestRecorder::Take();
  ASSERT_TRUE(kLastOf(kRequests, QdSoundMan::Request::PLAY_BG).has_value());
  EXPECT_NE(kLastOf(kRequests, QdSoundMan::Request::PLAY_BG)->name.find("FIRST.WAV"), std::string::npos);
  NiAudioSource* pkFirst = SoundTableStage::SourceOf(m_kDir / "first.wav");
  ASSERT_NE(pkFirst, nullptr);
  EXPECT_EQ(pkFirst->GetStatus(), NiAudioSource::PLAYING);
  ASSERT_TRUE(kLastOf(kRequests, QdSoundMan::Request::EFFECT_VOLUME).has_value());
  EXPECT_EQ(kLastOf(kRequests, QdSoundMan::Request::EFFECT_VOLUME)->volume, QdSoundMan::GetOptionVolume("EFFECT_VOLUME"));
  kSound.Release();
  SoundDevice::Get().Reset();
}

}  // namespace

TEST_F(MovieManagerTest, AVmrMovieEndsWithItsLastFrame) {
  Table("<ITEM ID='v' TYPE='1' TIME='60'>../short.avi</ITEM>");
  Movies().SetEndCallback(&RecordEnd);
  ASSERT_TRUE(Movies().Play("v"));
  EXPECT_EQ(MovieManagerReset::CurrentType(), 1);
  EXPECT_EQ(DShowMachine::Get().m_kLast.kRendered, L"../short.avi");
  EXPECT_TRUE(QdPilotMan::Get().IsInputLocked());
  DShowMachine::Get().AdvanceMs(2999);
  m_kClock.Advance(2999);
  Movies().Update();
  EXPECT_TRUE(Movies().IsPlay());
  DShowMachine::Get().AdvanceMs(1);
  m_kClock.Advance(1);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"V"});
  EXPECT_FALSE(QdPilotMan::Get().IsInputLocked());
}

// The page shows once Play has waited 2.5 s, and ends when it navigates to
// "about:blank"; other pages leave it running.
TEST_F(MovieManagerTest, APageMovieShowsAfterItsWaitAndEndsAtAboutBlank) {
  BrowserMachine& kBrowser = BrowserMachine::Get();
  kBrowser.m_bControlAvailable = true;
  vtest::WriteFile(m_kDir / "page.html", "<html></html>");
  Table("<ITEM ID='p' TYPE='2' TIME='600'>../page.html</ITEM>");
  Movies().SetEndCallback(&RecordEnd);
  m_kClock.SetTick(1000);
  ASSERT_TRUE(Movies().Play("p"));
  EXPECT_EQ(m_kClock.Tick(), 3500u) << "Play waited 2.5 s";
  ASSERT_NE(PageWindow(), nullptr);
  EXPECT_EQ(win32::GetWindowTextW(PageWindow()), L"Shell.Explorer.2");
  EXPECT_TRUE(kBrowser.m_bFullScreen);
  Movies().Update();
  char acFolder[4096] = {};
  ASSERT_NE(::getcwd(acFolder, sizeof acFolder), nullptr);
  ASSERT_EQ(kBrowser.m_kNavigations.size(), 1u);
  EXPECT_EQ(kBrowser.m_kNavigations[0].kUrl, UNI(std::string("file://") + acFolder + "/../page.html"));
  EXPECT_EQ(kBrowser.m_kNavigations[0].kTargetFrame, L"_self");
  EXPECT_TRUE(win32::IsWindowVisible(PageWindow()));
  kBrowser.CompleteDocument(kBrowser.m_kNavigations[0].kUrl);
  Movies().Update();
  EXPECT_TRUE(Movies().IsPlay());
  kBrowser.CompleteDocument(L"about:blank");
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"P"});
  EXPECT_EQ(PageWindow(), nullptr) << "closed with the movie";
  EXPECT_EQ(kBrowser.m_iLiveControls, 0);
}

// A real page: shown over the main window once loaded, at the window's
// size in the page's colour, and ended by its own refresh to "about:blank".
TEST_F(MovieManagerTest, APageEndsTheMovieByItsRefreshAndIsDrawnWhileItShows) {
  BrowserMachine& kBrowser = BrowserMachine::Get();
  kBrowser.m_bControlAvailable = true;
  std::vector<uint32_t> kLastShown;
  int32_t iShownWidth = 0;
  kBrowser.m_kPageOutput = [&](HWND, const HtmlCanvas& kPage) {
    iShownWidth = kPage.Width();
    kLastShown = kPage.Pixels();
  };
  vtest::WriteFile(m_kDir / "page.html",
                   "<html><head><meta http-equiv='refresh' content='1.5; url=about:blank'></head>"
                   "<body style='background:#00ff00'></body></html>");
  Table("<ITEM ID='p' TYPE='2' TIME='600'>../page.html</ITEM>");
  Movies().SetEndCallback(&RecordEnd);
  ASSERT_TRUE(Movies().Play("p"));
  m_kClock.Advance(2500);
  Movies().Update();
  win32::RECT kClient;
  win32::GetClientRect(NiApplication::ms_pkApplication->GetWindowReference(), &kClient);
  ASSERT_GT(kClient.right, 0);
  EXPECT_EQ(iShownWidth, kClient.right);
  ASSERT_EQ(kLastShown.size(), static_cast<size_t>(kClient.right) * static_cast<size_t>(kClient.bottom));
  EXPECT_EQ(kLastShown.front(), 0xFF00FF00u);
  EXPECT_EQ(kLastShown.back(), 0xFF00FF00u);
  m_kClock.Advance(1499);
  Movies().Update();
  EXPECT_TRUE(Movies().IsPlay());
  m_kClock.Advance(1);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"P"});
  EXPECT_EQ(PageWindow(), nullptr);
  EXPECT_EQ(kBrowser.m_iLiveControls, 0);
}

// Another TYPE's movie over a page takes its place without stopping the
// page (the quest dialog stays); the page's "about:blank" then finishes only
// the page, and the VMR movie plays on.
TEST_F(MovieManagerTest, AVmrMovieOverAPageLeavesThePageAndAboutBlankEndsOnlyThePage) {
  BrowserMachine& kBrowser = BrowserMachine::Get();
  kBrowser.m_bControlAvailable = true;
  vtest::WriteFile(m_kDir / "page.html", "<html></html>");
  Table("<ITEM ID='p' TYPE='2' TIME='600'>../page.html</ITEM><ITEM ID='v' TYPE='1' TIME='600'>../long.avi</ITEM>");
  int iAdvanced = 0;
  Movies().SetQuestDialogAdvance([&iAdvanced] { ++iAdvanced; });
  ASSERT_TRUE(Movies().Play("p"));
  ASSERT_TRUE(Movies().Play("v"));
  EXPECT_EQ(iAdvanced, 0);
  EXPECT_FALSE(kBrowser.m_kSinks.empty()) << "the page is not stopped";
  kBrowser.CompleteDocument(L"about:blank");
  m_kClock.Advance(10);
  Movies().Update();
  EXPECT_TRUE(Movies().IsPlay());
  EXPECT_EQ(MovieManagerReset::CurrentType(), 1);
}

// The demo's turns: a page finished early, a VMR movie finished half-way
// and each played again: every play starts afresh, the page shows after
// its wait and ends at "about:blank", the VMR movie ends with its
// last frame, and nothing of the earlier play is left to end the next.
TEST_F(MovieManagerTest, MoviesFinishedEarlyPlayAgainToTheirEnds) {
  BrowserMachine& kBrowser = BrowserMachine::Get();
  kBrowser.m_bControlAvailable = true;
  vtest::WriteFile(m_kDir / "page.html", "<html></html>");
  Table("<ITEM ID='p' TYPE='2' TIME='30'>../page.html</ITEM><ITEM ID='v' TYPE='1' TIME='10'>../short.avi</ITEM>");
  for (int iTurn = 0; iTurn < 2; ++iTurn) {
    ASSERT_TRUE(Movies().Play("p")) << iTurn;
    m_kClock.Advance(800);
    Movies().Update();
    Movies().Finish();
    EXPECT_FALSE(Movies().IsPlay());
    EXPECT_EQ(PageWindow(), nullptr);
    EXPECT_EQ(kBrowser.m_iLiveControls, 0);
    m_kClock.Advance(5000);
    Movies().Update();
    EXPECT_EQ(kBrowser.m_kNavigations.size(), static_cast<size_t>(iTurn + 1)) << "one navigation a play";

    ASSERT_TRUE(Movies().Play("v")) << iTurn;
    DShowMachine::Get().AdvanceMs(1500);
    m_kClock.Advance(1500);
    Movies().Update();
    Movies().Finish();
    EXPECT_FALSE(Movies().IsPlay());
    EXPECT_FALSE(QdPilotMan::Get().IsInputLocked());
  }
  ASSERT_TRUE(Movies().Play("p"));
  Movies().Update();
  ASSERT_EQ(kBrowser.m_kNavigations.size(), 3u);
  EXPECT_TRUE(win32::IsWindowVisible(PageWindow()));
  kBrowser.CompleteDocument(L"about:blank");
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());

  ASSERT_TRUE(Movies().Play("v"));
  DShowMachine::Get().AdvanceMs(2999);
  m_kClock.Advance(2999);
  Movies().Update();
  EXPECT_TRUE(Movies().IsPlay()) << "the movie runs from its start again";
  DShowMachine::Get().AdvanceMs(1);
  m_kClock.Advance(1);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
}

// Where no browser control exists (the program) a page is refused and says
// so; after a fade-in it ends the movie.
TEST_F(MovieManagerTest, WithoutABrowserControlAPageDoesNotStart) {
  win32::MessageBox::ClearShown();
  vtest::WriteFile(m_kDir / "page.html", "<html></html>");
  Table("<ITEM ID='p' TYPE='2'>../page.html</ITEM><ITEM ID='f' TYPE='2' FADE_IN_TIME='1'>../page.html</ITEM>");
  Movies().SetEndCallback(&RecordEnd);
  EXPECT_FALSE(Movies().Play("p"));
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(PageWindow(), nullptr);
  const std::vector<win32::ShownMessageBox> kShown = win32::MessageBox::Shown();
  ASSERT_EQ(kShown.size(), 1u);
  EXPECT_EQ(kShown[0].text, L"Unalbe to Initialize WB");
  EXPECT_EQ(kShown[0].caption, L"WB Failed");
  ASSERT_TRUE(Movies().Play("f"));
  m_kClock.Advance(1001);
  Movies().Update();
  EXPECT_FALSE(Movies().IsPlay());
  EXPECT_EQ(g_kEnded, std::vector<std::wstring>{L"F"});
  win32::MessageBox::ClearShown();
}

// A manager that goes while its DirectShow movie plays stops that movie and
// releases its graph; an idle one leaves the players as they are.
TEST_F(MovieManagerTest, AManagerThatGoesReleasesTheMovieStillPlaying) {
  vtest::WriteFile(m_kDir / "XML/movie.xml", "<MOVIE><ITEM ID='m' TYPE='3' TIME='60'>../long.avi</ITEM></MOVIE>");
  const int32_t iGraphsBefore = DShowMachine::Get().m_iLiveGraphs;
  {
    QdMovieMgr kMovies;
    ASSERT_TRUE(kMovies.ParseXml("movie.xml"));
    kMovies.SetEndCallback(&RecordEnd);
    ASSERT_TRUE(kMovies.Play("m"));
    EXPECT_GT(DShowMachine::Get().m_iLiveGraphs, iGraphsBefore);
  }
  EXPECT_EQ(DShowMachine::Get().m_iLiveGraphs, iGraphsBefore);
  EXPECT_TRUE(g_kEnded.empty()) << "no callback at exit";
}
