// The mission screen between two defence stages: what it reports to the
// defence mode, what it sends and how it leaves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/missionresult/IDefenceStagePort.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableStage.h"
#include "client/net/ports/SChatLog.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"
#include "xui/manager/CXUI_Manager.h"

namespace resulttest {
namespace {

// Keeps the calls of the defence port. The delays go into a list rather than a counter, so a wait
// of 0 seconds can be told from no wait at all.
class DefenceRecorder : public IDefenceStagePort {
 public:
  void ShowDefenceStageSummary() override { ++summaries; }
  void PostDefenceRewardNotice() override { ++notices; }
  void StartDefenceNextWaveDelay(int32_t iSeconds) override { delays.push_back(iSeconds); }
  int summaries = 0;
  int notices = 0;
  std::vector<int32_t> delays;
};

// Stands in for the script services while it lives: the constructor registers it and the
// destructor sets the services to null. It restores no earlier object, so two of them must not
// overlap.
class HelpRecorder : public QdUIScriptServices {
 public:
  HelpRecorder() { SetUIScriptServices(this); }
  ~HelpRecorder() override { SetUIScriptServices(nullptr); }
  void RaiseHelpCondition(const std::string& kName, int32_t iValue) override { raised.emplace_back(kName, iValue); }
  std::vector<std::pair<std::string, int32_t>> raised;
};

// Kind 8, a stage result: last-stage flag, next-stage flag, stage 3,
// second stage 3, mission 7, range 2, no members.
std::string StageResultHex(const char* pcLast, const char* pcNext) {
  // Each flag is one byte written as two hex digits. The 32-bit fields after them are
  // little-endian, so 07 00 00 00 reads as mission 7.
  return std::string("63 34 08 ") + pcLast + " " + pcNext +
         " 03 00 00 00 03 00 00 00 07 00 00 00 02 00 00 00 00";
}

// Kind 4, a defence stage: not the last, next-stage flag 1, experience
// 500, stage 3, mission 7, range 2, 4 successes, defence byte 0, boss
// 900, value 0, drop rate 5, no members.
const char* const kDefenceHex =
    "63 34 04 00 01 f4 01 00 00 00 00 00 00 03 00 00 00 07 00 00 00 02 00 00 00 04 00 00 00 00 "
    "84 03 00 00 00 00 00 00 05 00 00 00 00";

// Drives the one mission screen by hand: a packet starts it, a state is forced where the wait
// doesn't matter, and single frames at chosen times do the rest. The effects are read from the
// port recorder, the recorded script calls and the sent packets.
class DefenceHandOverTest : public MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    // The port is a member of this fixture while the screen outlives it, so TearDown must take the
    // pointer back before the fixture goes.
    SetDefenceStagePort(&defence);
    // The named script functions are replaced by ones that note their call and arguments for
    // Calls(). Run gives an empty string when the script ran without error.
    ASSERT_EQ(Run(friendtest::RecordCallsChunk({"LockGlobalHotKey", "UIOff", "UIOn", "End_Defence_Stage",
                                                "SetCamerModeDefault", "MissionCompletePartyStateChange"})),
              "");
  }
  void TearDown() override {
    SetDefenceStagePort(nullptr);
    // The chat manager is shared between tests, so lines still held under key 61 by a test that
    // stopped early must not reach the next one.
    QdChatMgrClient::Instance().ReleaseHeldLines(61);
    QdChatMgrClient::Instance().Clear();
    MissionScreenTest::TearDown();
  }
  static QdMissionComplete& Mission() { return QdMissionComplete::Instance(); }
  // The world's clock and the time given to Update are set to the same moment, so code reading
  // either of them agrees. The elapsed time is a fixed 0.02 whatever gap the caller leaves.
  void FrameAt(float fNow) {
    resultWorld.now = fNow;
    Mission().Update(fNow, 0.02f);
  }
  // A fatal check in here only leaves this helper, not the calling test, which then goes on with a
  // screen that did not start.
  void StartAt(float fNow, const std::string& kHex) {
    resultWorld.now = fNow;
    ASSERT_TRUE(Dispatch(kHex));
    ASSERT_EQ(Mission().GetState(), 1);
  }
  // Jumps over the display by forcing state 13 and runs the one frame that ends it. What follows,
  // state 15 or 16, is carried out by later frames.
  void EndAt(float fNow) {
    Mission().SetState(13);
    FrameAt(fNow);
  }

  DefenceRecorder defence;
};

TEST_F(DefenceHandOverTest, AStageShowsItsSummaryThenTheNextWaveWaitsAMinute) {
  StartAt(0.0f, StageResultHex("00", "00"));
  FrameAt(0.0f);
  EXPECT_EQ(defence.summaries, 1);
  EXPECT_EQ(Mission().GetState(), 9);
  EXPECT_EQ(Mission().GetStep(), 19);
  EndAt(5.0f);
  EXPECT_EQ(Mission().GetState(), 16) << "no next stage: nothing to send";
  EXPECT_EQ(defence.notices, 0);
  // The hand-over needs a frame of its own after the one that entered state 16. It gives the full
  // 60 seconds here, because this stage did not stay on its summary.
  FrameAt(5.02f);
  EXPECT_EQ(defence.delays, std::vector<int32_t>{60});
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_EQ(defence.summaries, 1);
}

// After a shown summary the wait is cut by the time the summary was up;
// a stale mark gives no wait rather than a negative one.
TEST_F(DefenceHandOverTest, AShownSummaryShortensTheNextWave) {
  // The wait is 99 seconds less the time the summary was up, in whole seconds. 10.5 leaves 88.5
  // and gives 88; 200 would leave -101 and gives 0.
  const std::pair<float, int32_t> kCases[] = {{0.0f, 99}, {10.0f, 89}, {10.5f, 88}, {200.0f, 0}};
  for (const auto& [fUp, iDelay] : kCases) {
    SCOPED_TRACE(fUp);
    defence.delays.clear();
    StartAt(0.0f, StageResultHex("00", "01"));
    // The stage result packet carries no defence byte, so it is set by hand, before the frames
    // that lead to state 12.
    Mission().GetResult().byDefence = 1;
    FrameAt(0.0f);
    FrameAt(3.0f);
    ASSERT_EQ(Mission().GetState(), 12) << "the summary stays";
    // Forcing 16 skips the end of the display. The summary came up in the frame at 3 seconds, so
    // the next frame lies exactly fUp after it.
    Mission().SetState(16);
    FrameAt(3.0f + fUp);
    EXPECT_EQ(defence.delays, std::vector<int32_t>{iDelay});
  }
}

TEST_F(DefenceHandOverTest, AStageThatCarriesOnWithoutTheNextRequestAnnouncesTheReward) {
  struct Case {
    const char* pcName;
    uint8_t byExtraKinds;
    std::vector<std::string> kSent;
    int iNotices;
  };
  // The second column is a mask of further result kinds: 8 for a stage result, 16 for a last-stage
  // result. Either one stops both requests and brings the notice instead.
  const Case kCases[] = {
      {"plain stage: next stage and restart asked", 0, {"6b 34", "62 34"}, 0},
      {"with a stage result: the reward is announced", 8, {}, 1},
      {"with a last-stage result", 16, {}, 1},
  };
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    defence.notices = 0;
    StartAt(0.0f, kDefenceHex);
    // Adds the bits to the kind already received, as if another result packet had come in.
    // Assigning them would lose the defence result itself.
    Mission().GetResult().byReceived |= kCase.byExtraKinds;
    // Drops whatever starting the screen sent, so the comparison covers the ending frame alone.
    friendtest::Sent().clear();
    EndAt(1.0f);
    EXPECT_EQ(SentHex(), kCase.kSent);
    EXPECT_EQ(defence.notices, kCase.iNotices);
    // With requests sent the screen goes to state 15; with nothing to send it goes straight to the
    // hand-over in 16.
    EXPECT_EQ(Mission().GetState(), kCase.kSent.empty() ? 16 : 15);
  }
}

// A stage of the direction kind: the camera back to its default and the
// direction window instead of a wave delay.
TEST_F(DefenceHandOverTest, TheDirectionStageOffersTheDirectionsInsteadOfAWaveDelay) {
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      "<XUI><FORM ID=\"FRM_MISSION_SELECT_DIRECTION\" W=\"90\" H=\"90\">"
      "<BUTTON ID=\"BTN_USE_ITEM_LEFT\" W=\"40\" H=\"40\"><FORM ID=\"ICN_SRC\" W=\"32\" H=\"32\"/></BUTTON>"
      "<BUTTON ID=\"BTN_USE_ITEM_RIGHT\" W=\"40\" H=\"40\"/></FORM></XUI>"));
  // The two getters return fixed values. The stage number 4 differs from the packet's stage 3,
  // which shows that the selection window takes it from the script.
  ASSERT_EQ(Run(friendtest::RecordCallsChunk({"LockGlobalHotKey", "SetCamerModeDefault", "SetDefenceBonusExp",
                                              "Set_DefenceSelectUI"}) +
                " function GetMissionCashItemNo() return 770011 end function GetDefenceStageNo() return 4 end"),
            "");
  StartAt(0.0f, kDefenceHex);
  // With this at 0 the stage ends in state 16. As dispatched, the same packet would ask for the
  // next stage and go to 15.
  Mission().GetResult().byExtra = 0;
  EndAt(1.0f);
  ASSERT_EQ(Mission().GetState(), 16);
  const std::string kBefore = Calls();
  FrameAt(1.02f);
  // Comparing against the earlier calls plus these four pins both their order and that nothing
  // else was called in this frame. The 500 is the packet's experience, f4 01.
  EXPECT_EQ(Calls(), kBefore + "LockGlobalHotKey(false)SetCamerModeDefault()SetDefenceBonusExp(500)Set_DefenceSelectUI(4)");
  EXPECT_TRUE(defence.delays.empty());
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"FRM_MISSION_SELECT_DIRECTION");
  ASSERT_NE(pkWindow, nullptr);
  std::vector<uint8_t> kData;
  ASSERT_TRUE(pkWindow->GetControl(L"BTN_USE_ITEM_LEFT")->GetControl(L"ICN_SRC")->GetCustomDataVector(kData));
  // 770011 is 0x0bbfdb, stored with the lowest byte first.
  EXPECT_EQ(kData, (std::vector<uint8_t>{0xdb, 0xbf, 0x0b, 0x00})) << "770011, four bytes";
}

// The experience of a defence stage of the direction kind is shown before
// the bonus panel, within 32 bits.
TEST_F(DefenceHandOverTest, TheDirectionStagesExperienceIsShownCapped) {
  ASSERT_EQ(Run(friendtest::RecordCallsChunk({"SetDefenceResultExpText"})), "");
  // The experience is a little-endian 64-bit value. In the second case the 1 is in the fifth byte,
  // which makes 4294967296, so the largest signed 32-bit value is shown.
  const std::pair<const char*, const char*> kCases[] = {{"f4 01 00 00 00 00 00 00", "500"},
                                                        {"00 00 00 00 01 00 00 00", "2147483647"}};
  for (const auto& [pcExp, pcShown] : kCases) {
    std::string kHex = kDefenceHex;
    // 23 characters are eight two-digit bytes and seven spaces. The replacement has the same
    // length, so the later fields keep their places.
    kHex.replace(kHex.find("f4 01 00 00 00 00 00 00"), 23, pcExp);
    StartAt(0.0f, kHex);
    FrameAt(0.0f);
    ASSERT_EQ(Mission().GetStep(), 19);
    // Empties the script's record, so the next checks see only calls made after the first frame.
    ASSERT_EQ(Run("calls = ''"), "");
    FrameAt(2.98f);
    EXPECT_EQ(Calls(), "") << "a defence stage's rank shows three seconds";
    FrameAt(3.0f);
    EXPECT_EQ(Calls(), std::string("SetDefenceResultExpText(") + pcShown + ")");
    Mission().CloseResult();
  }
}

// The last stage hands over to the stage's end script and, like every
// stage, leaves nothing held: the next result unlocks the hot keys again.
TEST_F(DefenceHandOverTest, TheLastStageEndsTheDefenceAndForgetsItsHotKeyHold) {
  StartAt(0.0f, StageResultHex("01", "00"));
  FrameAt(0.0f);
  ASSERT_EQ(Mission().GetState(), 16) << "the last stage goes straight to the hand-over";
  // Goes back to the end of the display so that the hot-key hold is really in place. Without it,
  // the later check that the hold is gone would prove nothing.
  Mission().SetState(13);
  FrameAt(0.5f);
  ASSERT_TRUE(Mission().GetKeepHotKeyLock());
  FrameAt(0.52f);
  EXPECT_NE(Calls().find("End_Defence_Stage()"), std::string::npos);
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_FALSE(Mission().GetKeepHotKeyLock());
  EXPECT_TRUE(defence.delays.empty());
}

TEST_F(DefenceHandOverTest, TheEndRaisesTheHelpAndReleasesTheChatHeldDuringTheDisplay) {
  HelpRecorder kHelp;
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  SChatLog kLine;
  kLine.SetHoldKey(61);
  kChat.AddLogMessage(kLine, L"held", false, 0, 0, 0, 0);
  // Makes sure that the line is held at all; otherwise the final count of 0 would pass without any
  // release.
  ASSERT_EQ(kChat.HeldLineCount(61), 1u);
  StartAt(0.0f, StageResultHex("00", "00"));
  EXPECT_EQ(kChat.HeldLineCount(61), 1u) << "held while the screen shows";
  EndAt(1.0f);
  EXPECT_EQ(kHelp.raised, (std::vector<std::pair<std::string, int32_t>>{{"MissionComplete", 0}}));
  EXPECT_EQ(kChat.HeldLineCount(61), 0u);
}

// The sound manager on the recording output with the map's music list of
// one track, playing; put back when it goes.
class MapMusic {
 public:
  MapMusic() {
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetBackend(&backend_);
    // Created only when no audio system exists yet; then this object owns it and drops it in the
    // destructor.
    if (NiAudioSystem::GetAudioSystem() == nullptr) audio_ = new NiMilesAudioSystem;
    Sound().Initialize();
    Sound().SetBgmVolume(1.0f);
    const vtest::Bytes kWave = vtest::PcmWave(1000);
    vtest::WriteFile(dir_ / "map.wav", std::string(kWave.begin(), kWave.end()));
    // The outcome is kept in a field because a fatal check can't be used in a constructor. Tests
    // must check it first.
    loaded = Sound().LoadBgSound(dir_ / "map.wav", 1.0f, 0, false);
    Sound().PlayBgSound(0, true);
    // Throws away the requests made by starting the track.
    SoundRequestRecorder::Take();
  }
  ~MapMusic() {
    // The manager lets go of its sounds while the audio system and output still exist. The output
    // is detached before backend_ is destroyed, and dir_, declared first, goes last.
    Sound().Release();
    audio_ = nullptr;
    SoundDevice::Get().SetBackend(nullptr);
    SoundDevice::Get().Reset();
  }
  static QdSoundMan& Sound() { return QdSoundMan::Instance(); }
  NiAudioSource* Track() const { return SoundTableStage::SourceOf(dir_ / "map.wav"); }
  // Taking the requests also empties the recorder, so a second call reports only what came in
  // between.
  std::vector<QdSoundMan::Request::Kind> Requests() {
    std::vector<QdSoundMan::Request::Kind> kKinds;
    for (const QdSoundMan::Request& kRequest : SoundRequestRecorder::Take()) kKinds.push_back(kRequest.kind);
    return kKinds;
  }
  bool loaded = false;

 private:
  vtest::TempDir dir_;
  RecordingSoundBackend backend_;
  NiPointer<NiAudioSystem> audio_;
};

using Kinds = std::vector<QdSoundMan::Request::Kind>;

TEST_F(DefenceHandOverTest, TheRevealFadesTheMapsMusicOutAndTheNextWaveBringsItBack) {
  MapMusic kMusic;
  ASSERT_TRUE(kMusic.loaded);
  StartAt(0.0f, FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00"));
  FrameAt(0.0f);
  FrameAt(1.98f);
  EXPECT_TRUE(kMusic.Requests().empty()) << "the end window shows two seconds first";
  FrameAt(2.0f);
  ASSERT_EQ(Mission().GetState(), 9);
  EXPECT_EQ(kMusic.Requests(), Kinds{QdSoundMan::Request::STOP_BG});
  // The fade already left no current track, so another stop is refused and makes no request.
  EXPECT_FALSE(MapMusic::Sound().StopBgSound(true)) << "no music is current";
  EXPECT_TRUE(kMusic.Requests().empty());
  Mission().CloseResult();
  StartAt(10.0f, StageResultHex("00", "00"));
  // Forces the hand-over state, so the next frame does what starts the next wave, including the
  // music.
  Mission().SetState(16);
  FrameAt(10.02f);
  EXPECT_EQ(kMusic.Requests(), Kinds{QdSoundMan::Request::PLAY_BG});
  ASSERT_NE(kMusic.Track(), nullptr);
  EXPECT_EQ(kMusic.Track()->GetStatus(), NiAudioSource::PLAYING);
}

}  // namespace
}  // namespace resulttest
