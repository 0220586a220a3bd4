#include <gtest/gtest.h>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/world/render/QdResultScreens.h"
#include "client/world/render/tests/RendererFixture.h"

namespace resulttest {
namespace {

// A stage result (kind 16) with one member of the GUID byte: the kind, two
// bytes, the stages, the key pair, the member flag, the member (number 5,
// name "A", rank 2, no items), the result byte, the coins and tail values,
// and the two extra values.
std::string StageResultHex(const char* guidByte) {
  return "63 34 10 07 01 0c 00 00 00 0d 00 00 00 64 00 00 00 02 00 00 00 01 01 00 00 00 " +
         partytest::GuidHex(guidByte) +
         "05 00 00 00 01 01 00 00 00 41 00 09 00 00 00 00 00 00 00 02 00 00 00 00 28 00 00 00 29 00 00 00 "
         "01 1e 00 00 00 1f 00 00 00 20 00 00 00 21 00 00 00 22 00 00 00 32 00 00 00 33 00 00 00";
}

class MissionCompleteTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    resultWorld.groundAttr = 12;
    resultWorld.now = 2.5f;
    me->unit.SetAbil(101, 100);
  }

  static QdMissionComplete& Mission() { return QdMissionComplete::Instance(); }
};

TEST_F(MissionCompleteTest, AStageResultStartsTheSequenceWithThePlayersPlace) {
  ASSERT_TRUE(Dispatch(StageResultHex("11")));
  EXPECT_EQ(Mission().GetState(), 1);
  EXPECT_EQ(Mission().GetStep(), 1);
  EXPECT_FLOAT_EQ(Mission().GetStateTime(), 2.5f);
  EXPECT_EQ(Mission().GetMemberCount(), 1);
  EXPECT_EQ(Mission().GetMyIndex(), 0);
  EXPECT_EQ(Mission().GetCamera(), resultWorld.camera);
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)");
}

TEST_F(MissionCompleteTest, APlayerAbsentFromTheMembersHasNoPlace) {
  ASSERT_TRUE(Dispatch(StageResultHex("22")));
  EXPECT_EQ(Mission().GetState(), 1);
  EXPECT_EQ(Mission().GetMyIndex(), -1);
}

TEST_F(MissionCompleteTest, NothingStartsOffTheMissionGroundOrWithoutAWorld) {
  resultWorld.groundAttr = 1;
  ASSERT_TRUE(Dispatch(StageResultHex("11")));
  EXPECT_EQ(Mission().GetState(), 0);
  resultWorld.groundAttr = 12;
  resultWorld.loaded = false;
  ASSERT_TRUE(Dispatch(StageResultHex("11")));
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_EQ(Calls(), "");
}

TEST_F(MissionCompleteTest, ADeadPlayerGetsNoSequence) {
  me->unit.SetAbil(101, 0);
  ASSERT_TRUE(Dispatch(StageResultHex("11")));
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_EQ(Calls(), "");
}

// A message of a kind the reader does not know reads nothing and starts
// nothing, although its bit joins the received kinds.
TEST_F(MissionCompleteTest, AnUnknownKindStartsNoSequence) {
  for (const char* pcKind : {"20", "40", "80", "e0"}) {
    Mission().GetResult().Clear();
    ASSERT_TRUE(Dispatch(std::string("63 34 ") + pcKind));
    EXPECT_EQ(Mission().GetState(), 0) << pcKind;
    EXPECT_EQ(Calls(), "") << pcKind;
  }
}

TEST_F(MissionCompleteTest, TheHotKeyUnlockHonoursTheKeptLock) {
  Mission().SetKeepHotKeyLock(true);
  ASSERT_TRUE(Dispatch("6c 34"));
  EXPECT_EQ(Calls(), "");
  Mission().SetKeepHotKeyLock(false);
  ASSERT_TRUE(Dispatch("6c 34"));
  EXPECT_EQ(Calls(), "LockGlobalHotKey(false)");
}

TEST_F(MissionCompleteTest, TheResultItemAndTheBonusMembers) {
  ASSERT_TRUE(Dispatch("6b 00 15 03 00 00 02 00 00 00"));
  EXPECT_EQ(Mission().GetResultItemNo(), 789);
  EXPECT_EQ(Mission().GetResultItemCount(), 2);
  ASSERT_TRUE(Dispatch("99 34 " + partytest::GuidHex("22")));
  EXPECT_EQ(Mission().GetBonusMembers(), (std::vector<Kt::GUID>{friendtest::GuidOf(L'2')}));
}

// The map move's answer codes and their texts; 22 closes its box when the
// player walks away.
TEST_F(MissionCompleteTest, MapMoveResultCodesShowTheirMessages) {
  const std::pair<const char*, const char*> kCases[] = {
      {"04", "19015"}, {"05", "19016"}, {"0b", "18998"}, {"0c", "18997"}, {"0d", "18055"},
      {"16", "99"},    {"17", "71011"}, {"19", "803"},   {"03", ""},      {"18", ""}};
  for (const auto& [pcCode, pcText] : kCases) {
    ASSERT_EQ(Run("calls = ''"), "");
    ASSERT_TRUE(Dispatch(std::string("2f 20 ") + pcCode));
    const std::string kExpected = *pcText != 0 ? std::string("CommonMsgBoxByTextTable(") + pcText + ",true)" : "";
    EXPECT_EQ(Calls(), kExpected) << pcCode;
  }
}

// The clear flags of the recorded clears: the mission screen's pass keeps
// the world's colours and clears the depth only (D3D's z-buffer flag 2).
std::vector<uint32_t> ClearFlags(const D3D9RecordingBackend& kLog) {
  std::vector<uint32_t> kFlags;
  for (const D3D9RecordingBackend::Call& kCall : kLog.Calls())
    if (kCall.kMethod == "Clear") kFlags.push_back(kCall.kArgs[1]);
  return kFlags;
}

TEST_F(MissionCompleteTest, TheScreenDrawsOnlyWhileItRuns) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  ASSERT_TRUE(kRenderer.Wrapper().BeginFrame());
  kRenderer.Log().Forget();
  Mission().Draw(&kRenderer.Wrapper(), 0.0f);
  EXPECT_TRUE(ClearFlags(kRenderer.Log()).empty());
  ASSERT_TRUE(Dispatch(StageResultHex("11")));
  Mission().Draw(&kRenderer.Wrapper(), 0.0f);
  EXPECT_EQ(ClearFlags(kRenderer.Log()), (std::vector<uint32_t>{2}));
  EXPECT_EQ(kRenderer.Wrapper().GetCamera(), resultWorld.camera);
  EXPECT_TRUE(kRenderer.Wrapper().EndFrame());
}

// Taken down before anything showed, the screens only forget their state.
TEST_F(MissionCompleteTest, CloseResultWithNothingShownOnlyResets) {
  QdMissionComplete::Instance().CloseResult();
  QdBossComplete::Instance().CloseResult();
  QdExpeditionComplete::Instance().CloseResult();
  EXPECT_EQ(resultWorld.resultMode, (std::vector<bool>{false, false})) << "the expedition screen does nothing";
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_EQ(Mission().GetMemberCount(), 0);
}

// The interface, the scripts, the world's clicks and the actors read the
// screens the program registered; before that every screen reads 0.
TEST_F(MissionCompleteTest, TheProgramsServicesReadTheRegisteredScreens) {
  QdClientUIScriptServices kScripts;
  QdClientUIServices kInterface;
  QdClientWorldServices kWorld;
  EXPECT_FALSE(kScripts.ResultScreenShowing());
  ASSERT_TRUE(ActorServices::Get().missionResultState);
  EXPECT_EQ(ActorServices::Get().missionResultState(), 0);
  QdResultScreen::At(QdResultScreen::MISSION) = &Mission();
  QdResultScreen::At(QdResultScreen::BOSS) = &QdBossComplete::Instance();
  QdResultScreen::At(QdResultScreen::EXPEDITION) = &QdExpeditionComplete::Instance();
  kScripts.SetResultScreenState(UIResultScreen::Mission, 12);
  kScripts.SetResultScreenStateTime(UIResultScreen::Mission, 9.0f);
  EXPECT_TRUE(kScripts.ResultScreenShowing());
  EXPECT_EQ(kScripts.ResultScreenState(UIResultScreen::Mission), 12);
  EXPECT_FLOAT_EQ(Mission().GetStateTime(), 9.0f);
  EXPECT_EQ(kInterface.MissionResultState(), 12);
  EXPECT_EQ(ActorServices::Get().missionResultState(), 12);
  EXPECT_FALSE(kScripts.ResultScreenShown(UIResultScreen::Boss));
  QdBossComplete::Instance().SetState(5);
  EXPECT_EQ(kInterface.BossResultState(), 5);
  EXPECT_TRUE(kWorld.IsBossResultState(5));
  EXPECT_FALSE(kWorld.IsBossResultState(4));
  // Finishing the expedition screen starts it again on its ground.
  resultWorld.groundAttr = 0x10000;
  kScripts.FinishResultScreen(UIResultScreen::Expedition);
  EXPECT_EQ(kScripts.ResultScreenState(UIResultScreen::Expedition), 1);
  QdExpeditionComplete::Instance().CloseResult();
  QdBossComplete::Instance().SetState(0);
}

}  // namespace
}  // namespace resulttest
