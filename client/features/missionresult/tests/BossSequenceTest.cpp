#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/app/QdResetRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/login/LoginRoadPort.h"
#include "client/features/missionresult/QdBossComplete.h"
#include "client/features/missionresult/ResultCubeScene.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IMissionPort.h"
#include "client/script/feature/lwRenderMan.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiTriShape.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace resulttest {
namespace {

// The form with the windows the sequence fills: the countdown's digits,
// the player's panel and one other member's block.
constexpr const char* kFormLayout = R"(<XUI><FORM ID="FRM_MISSION_COMPLETE" W="1024" H="768">
  <FORM ID="FRM_RESULT_TITLE" Y="-60" W="400" H="60"/>
  <FORM ID="FRM_TIMER" W="160" H="40"><FORM ID="FRM_MIN10" W="30" H="40"/><FORM ID="FRM_MIN1" W="30" H="40"/>
    <FORM ID="FRM_SEC10" W="30" H="40"/><FORM ID="FRM_SEC1" W="30" H="40"/></FORM>
  <FORM ID="FRM_TEXT" W="400" H="30"/>
  <FORM ID="SFRM_MY_INFO" X="-360" W="360" H="300">
    <FORM ID="FRM_NORMAL" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM>
    <FORM ID="FRM_STRENGTH" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM>
    <FORM ID="FRM_CRACK" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM>
    <FORM ID="SFRM_EXP" W="10" H="10"><FORM ID="FRM_TOTAL_EXP" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM>
      <FORM ID="FRM_CLEAR_EXP" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM></FORM>
  </FORM>
  <FORM ID="SFRM_OTHER_INFO" X="1023" W="300" H="300">
    <FORM ID="SFRM_OTHER_INFO0" W="300" H="90">
      <FORM ID="FRM_TOTAL_EXP" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM>
      <FORM ID="FRM_CLEAR_EXP" W="10" H="10"><FORM ID="FRM_NUM" W="10" H="10"/></FORM></FORM>
  </FORM>
  <FORM ID="SFRM_EXIT_BG" W="140" H="36"/>
</FORM></XUI>)";

// A boss ground, the player "Me" and "Bryn" as the members, the camera at
// the origin looking along +x (its up +y, its right +z), a game-wide
// camera speed of (1, 2, 3, 4) and the form's layout in the program's
// window manager.
class BossSequenceTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool s_bLoaded = Manager().Reader().ParseText(kFormLayout);
    ASSERT_TRUE(s_bLoaded);
    ASSERT_EQ(Run(friendtest::RecordCallsChunk({"LockGlobalHotKey", "UIOff", "UIOn", "QuakeCamera"})), "");
    texts.SetText(224, L"Lv");
    resultWorld.groundAttr = 12;
    resultWorld.camera->Update(0.0f);
    float* speed = QdCameraMan::Settings().m_afCameraSpeed;
    std::copy(speed, speed + savedSpeed_.size(), savedSpeed_.begin());
    std::copy(kSpeed.begin(), kSpeed.end(), speed);
    Manager().SetGlobalHotKeyBlocked(false);
  }
  void TearDown() override {
    QdEnergyGauge::SetGaugesEnabled(true);
    Boss().CloseResult();
    Manager().SetGlobalHotKeyBlocked(false);
    std::copy(savedSpeed_.begin(), savedSpeed_.end(), QdCameraMan::Settings().m_afCameraSpeed);
    Manager().CloseAll();
    Manager().VDisplay();
    ResultTest::TearDown();
  }

  std::array<float, 4> savedSpeed_{};  // the camera speeds before the test
  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static QdBossComplete& Boss() { return QdBossComplete::Instance(); }

  void StartWithBryn() {
    Kt::Stream kPacket =
        friendtest::Packet("02 00 00 00 " + BossMemberHex("11", 'M') + BossMemberHex("22", 'B'));
    Ports().mission->ReadBossResult(kPacket);
  }
  // One frame at the time.
  void FrameAt(float fNow) {
    resultWorld.now = fNow;
    Boss().Update(fNow, 0.02f);
  }
  // Frames of a fiftieth of a second up to the time.
  void FramesTo(float fEnd) {
    for (float fNow = resultWorld.now + 0.02f; fNow < fEnd; fNow += 0.02f) FrameAt(fNow);
    FrameAt(fEnd);
  }
  // The installed screen shown with Bryn up to its reward boxes (state 3).
  bool ShowUpToTheBoxes() {
    if (!QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "BossSequenceTest")) return false;
    StartWithBryn();
    FrameAt(15.0f);
    FramesTo(17.5f);
    return Boss().GetState() == 3;
  }
  std::array<int32_t, 4> Digits() const {
    std::array<int32_t, 4> aiDigits{};
    XUI::CXUI_Wnd* pkTimer = Boss().GetForm()->GetControl(L"FRM_TIMER");
    int32_t i = 0;
    for (const wchar_t* pcId : {L"FRM_MIN10", L"FRM_MIN1", L"FRM_SEC10", L"FRM_SEC1"})
      aiDigits[i++] = pkTimer->GetControl(pcId)->UVInfo().Index;
    return aiDigits;
  }
  static std::wstring Number(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
    return pkParent->GetControl(pcId)->GetControl(L"FRM_NUM")->Text();
  }
  int32_t Count(const std::string& kSound) const {
    return static_cast<int32_t>(std::count(resultWorld.sounds.begin(), resultWorld.sounds.end(), kSound));
  }

  static constexpr std::array<float, 4> kSpeed{1.0f, 2.0f, 3.0f, 4.0f};
};

// From the members' record to the way out: the opening wait, the take-over,
// the cubes' drop, the pick, the opening and the panels; the exit gives
// everything back once and tells the server.
TEST_F(BossSequenceTest, TheSequenceRunsFromTheMembersToTheWayOut) {
  StartWithBryn();
  FrameAt(14.9f);
  EXPECT_EQ(Boss().GetState(), 1);
  EXPECT_FALSE(Boss().GetTookOver());
  FrameAt(15.0f);
  EXPECT_EQ(Boss().GetState(), 2);
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[3], 0.0f);
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)UIOff(false)");
  EXPECT_EQ(resultWorld.resultMode, (std::vector<bool>{true}));
  EXPECT_EQ(resultWorld.balloonCloses, 1);
  FramesTo(17.5f);
  EXPECT_EQ(Boss().GetState(), 3);
  Boss().Draw(nullptr, 0.0f);
  EXPECT_FALSE(QdEnergyGauge::GaugesEnabled()) << "hidden while the cubes fly";
  EXPECT_EQ(Count("MSC_Opening"), 1);
  EXPECT_TRUE(resultWorld.removedGrades.empty());
  FramesTo(18.0f);
  ASSERT_EQ(Boss().GetState(), 4);
  resultWorld.removedGrades.clear();
  FrameAt(18.02f);
  EXPECT_EQ(resultWorld.removedGrades, (std::vector<int32_t>{1, 2})) << "each frame of the drop";
  ASSERT_EQ(resultWorld.filterFades.size(), 2u);
  EXPECT_FLOAT_EQ(resultWorld.filterFades[1].to, 0.0f);
  // Laid out along the right (+z) from -90 in steps of 60.
  EXPECT_FLOAT_EQ(Boss().GetBox(3).GetPosition().z, 90.0f);
  EXPECT_EQ(Boss().GetBox(3).GetState(), QdRewardBox::STATE_PLAIN);
  // Cube 0 halfway out at 0.1 s: 120 ahead, 10 up.
  FrameAt(18.1f);
  EXPECT_NEAR(Boss().GetBox(0).GetPosition().x, 120.0f, 0.1f);
  EXPECT_NEAR(Boss().GetBox(0).GetPosition().y, 10.0f, 0.1f);
  EXPECT_FALSE(Boss().GetBox(1).GetLanded());
  FramesTo(19.65f);
  EXPECT_EQ(Count("MSC_Drop_Box"), 3);
  FramesTo(19.72f);
  ASSERT_EQ(Boss().GetState(), 5);
  EXPECT_EQ(Count("MSC_Drop_Box"), 4);
  ASSERT_NE(Boss().GetForm(), nullptr);
  EXPECT_FALSE(Boss().GetForm()->GetControl(L"SFRM_MY_INFO")->VVisibleFlag());
  EXPECT_EQ(Boss().GetForm()->GetControl(L"SFRM_MY_INFO")->Text(), L"Lv. 0 ");

  ASSERT_TRUE(Dispatch("81 34 01 00 00 00 " + partytest::GuidHex("11")));
  ASSERT_TRUE(Dispatch("82 34"));
  FrameAt(20.0f);
  EXPECT_EQ(Boss().GetState(), 7);
  EXPECT_EQ(Boss().GetBox(0).GetState(), QdRewardBox::STATE_DISCARDED);
  EXPECT_EQ(Boss().GetBox(1).GetState(), QdRewardBox::STATE_CHOSEN);
  FramesTo(20.5f);
  EXPECT_EQ(Boss().GetState(), 8);
  EXPECT_EQ(Boss().GetBox(1).GetState(), QdRewardBox::STATE_OPENED);
  FramesTo(22.0f);
  EXPECT_EQ(Boss().GetState(), 9);
  FramesTo(22.81f);
  EXPECT_EQ(Boss().GetState(), 10);
  XUI::CXUI_Wnd* pkMine = Boss().GetForm()->GetControl(L"SFRM_MY_INFO");
  EXPECT_TRUE(pkMine->VVisibleFlag());
  EXPECT_EQ(pkMine->Text(), L"Lv. 6 M");
  EXPECT_EQ(Number(pkMine, L"FRM_CRACK"), L"3");
  EXPECT_EQ(Number(pkMine->GetControl(L"SFRM_EXP"), L"FRM_CLEAR_EXP"), L"5");
  EXPECT_EQ(Boss().GetForm()->GetControl(L"SFRM_OTHER_INFO")->GetControl(L"SFRM_OTHER_INFO0")->Text(), L"Lv. 6 B");
  SChatLog kHeld;
  kHeld.SetHoldKey(61);
  QdChatMgrClient::Instance().AddLogMessage(kHeld, L"held", false, 0, 0, 0, 0);
  FrameAt(23.02f);
  EXPECT_EQ(Boss().GetState(), 11);
  EXPECT_EQ(QdChatMgrClient::Instance().HeldLineCount(61), 1u) << "held while the panels come in";
  EXPECT_EQ(pkMine->Location().x, 0);
  EXPECT_EQ(Boss().GetForm()->GetControl(L"SFRM_OTHER_INFO")->Location().x, -300 + XUI::Globals().screenSize.x);
  FrameAt(23.04f);
  EXPECT_EQ(Boss().GetState(), 12) << "no bonus items: the exit at once";
  EXPECT_EQ(QdChatMgrClient::Instance().HeldLineCount(61), 0u);
  EXPECT_TRUE(Boss().GetForm()->GetControl(L"SFRM_EXIT_BG")->VVisibleFlag());

  // The exit's script.
  Boss().SetState(13);
  Boss().SetStateTime(30.0f);
  friendtest::Sent().clear();
  const std::string kBefore = Calls();
  FramesTo(30.98f);
  EXPECT_EQ(Boss().GetState(), 13);
  FrameAt(31.0f);
  EXPECT_EQ(Boss().GetState(), 0);
  EXPECT_TRUE(QdEnergyGauge::GaugesEnabled());
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9b 75"}));
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[3], 4.0f);
  EXPECT_EQ(Calls(), kBefore + "LockGlobalHotKey(false)UIOn()");
  EXPECT_EQ(resultWorld.resultMode.back(), false);
  EXPECT_EQ(Manager().FindOpen(L"FRM_MISSION_COMPLETE"), nullptr);
  FrameAt(31.1f);
  EXPECT_EQ(Calls(), kBefore + "LockGlobalHotKey(false)UIOn()") << "given back once";
}

// A layout without a panel holds state 9 until both exist; one without the
// exit still reaches state 12, the missing child skipped. (The form is the
// manager's for every test: its children are renamed away and back.)
TEST_F(BossSequenceTest, MissingPanelsAreWaitedForAndAMissingExitIsSkipped) {
  StartWithBryn();
  FrameAt(15.0f);
  FramesTo(19.72f);
  ASSERT_EQ(Boss().GetState(), 5);
  XUI::CXUI_Wnd* pkForm = Boss().GetForm();
  ASSERT_NE(pkForm, nullptr);
  XUI::CXUI_Wnd* pkOthers = pkForm->GetControl(L"SFRM_OTHER_INFO");
  XUI::CXUI_Wnd* pkExit = pkForm->GetControl(L"SFRM_EXIT_BG");
  ASSERT_NE(pkOthers, nullptr);
  ASSERT_NE(pkExit, nullptr);
  pkOthers->SetID(L"AWAY_OTHER_INFO");
  pkExit->SetID(L"AWAY_EXIT_BG");
  Boss().SetState(9);
  Boss().SetStateTime(20.0f);
  FramesTo(21.0f);
  const int32_t iWaiting = Boss().GetState();
  const bool bMineShown = pkForm->GetControl(L"SFRM_MY_INFO")->VVisibleFlag();
  FrameAt(25.0f);
  const int32_t iStillWaiting = Boss().GetState();
  Boss().SetState(11);
  Boss().SetStateTime(30.0f);
  FrameAt(30.02f);
  const int32_t iAfterBonuses = Boss().GetState();
  pkOthers->SetID(L"SFRM_OTHER_INFO");
  pkExit->SetID(L"SFRM_EXIT_BG");
  EXPECT_EQ(iWaiting, 9);
  EXPECT_FALSE(bMineShown);
  EXPECT_EQ(iStillWaiting, 9) << "still waiting";
  EXPECT_EQ(iAfterBonuses, 12);
}

// Closed while the take-over's focus filter still shows (state 2), the
// filter goes with the rest; once the cubes took it away, nothing more.
TEST_F(BossSequenceTest, AScreenClosedBeforeTheCubesTakesItsFocusFilterAway) {
  StartWithBryn();
  FrameAt(15.0f);
  ASSERT_EQ(Boss().GetState(), 2);
  ASSERT_EQ(resultWorld.filterFades.size(), 1u);
  Boss().CloseResult();
  ASSERT_EQ(resultWorld.filterFades.size(), 2u);
  EXPECT_FLOAT_EQ(resultWorld.filterFades[1].to, 0.0f);
  Boss().CloseResult();
  EXPECT_EQ(resultWorld.filterFades.size(), 2u) << "taken away once";
}

// Hidden for the cubes' flight, the units' gauges come back however the
// screen is left.
TEST_F(BossSequenceTest, AScreenClosedDuringTheFlightShowsTheGaugesAgain) {
  StartWithBryn();
  FrameAt(15.0f);
  FramesTo(17.5f);
  ASSERT_EQ(Boss().GetState(), 3);
  Boss().Draw(nullptr, 0.0f);
  ASSERT_FALSE(QdEnergyGauge::GaugesEnabled());
  Boss().CloseResult();
  EXPECT_TRUE(QdEnergyGauge::GaugesEnabled());
}

// The countdown from the pick's start: 5.00 for the first second, then six
// seconds less the time, 0.00 from six seconds; each digit its cell + 1.
TEST_F(BossSequenceTest, TheCountdownShowsItsDigitsAndTicksOnce) {
  StartWithBryn();
  FrameAt(15.0f);
  Boss().SetState(4);
  Boss().SetStateTime(15.0f);
  FrameAt(16.8f);
  ASSERT_EQ(Boss().GetState(), 5);
  struct Case {
    float elapsed;
    std::array<int32_t, 4> digits;
  };
  const Case kCases[] = {{0.5f, {1, 6, 1, 1}}, {3.25f, {1, 3, 8, 6}}, {6.5f, {1, 1, 1, 1}}};
  for (const Case& kCase : kCases) {
    FrameAt(16.8f + kCase.elapsed);
    EXPECT_EQ(Digits(), kCase.digits) << kCase.elapsed;
  }
  EXPECT_EQ(Count("MSC_Timer"), 1);
}

// An idle frame clears the global hot keys' block, whoever set it; a lost
// ground drops the sequence with nothing given back, and the close gives
// back what the screen took, once.
TEST_F(BossSequenceTest, OnlyWhatTheScreenTookIsGivenBackOnce) {
  Manager().SetGlobalHotKeyBlocked(true);
  Boss().CloseResult();
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked()) << "closed before any take-over";
  FrameAt(1.0f);
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked()) << "an idle frame";
  EXPECT_EQ(Calls(), "");

  StartWithBryn();
  FrameAt(16.0f);
  ASSERT_TRUE(Boss().GetTookOver());
  // The map changes mid-sequence: its ground is no boss ground.
  resultWorld.groundAttr = 1;
  FrameAt(16.1f);
  FrameAt(16.2f);
  EXPECT_EQ(Boss().GetState(), 0);
  EXPECT_TRUE(Boss().GetTookOver());
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked()) << "nothing undone by the drop";
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)UIOff(false)");
  Boss().CloseResult();
  EXPECT_EQ(Boss().GetState(), 0);
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[1], 2.0f);
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)UIOff(false)LockGlobalHotKey(false)UIOn()");

  // Closed in the opening wait, before the take-over: only the hot keys
  // come back.
  resultWorld.groundAttr = 12;
  StartWithBryn();
  Boss().CloseResult();
  Boss().CloseResult();
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)UIOff(false)LockGlobalHotKey(false)UIOn()LockGlobalHotKey(true)"
                     "LockGlobalHotKey(false)");
}

// The scripts' render manager takes the result screens down through the
// installation ("CleanUpScene").
TEST_F(BossSequenceTest, TheScriptsCleanUpTakesTheScreenDown) {
  ASSERT_TRUE(ShowUpToTheBoxes());
  lwRenderMan().CleanUpScene("");
  EXPECT_EQ(Boss().GetState(), 0);
  EXPECT_TRUE(QdEnergyGauge::GaugesEnabled());
}

// The login road's clean-up, on the way back to character selection, takes
// the result screens down the same way.
TEST_F(BossSequenceTest, TheLoginRoadsCleanUpTakesTheScreenDown) {
  ASSERT_TRUE(ShowUpToTheBoxes());
  LoginRoadPort().CleanUpScene("");
  EXPECT_EQ(Boss().GetState(), 0);
}

// A lost connection takes the screen down through the program's reset
// where it stands, its own frames stopped with the map: the hot keys, the
// camera's speeds and result mode, the focus filter, the units' gauges, the
// interface and the global hot keys come back, once.
TEST_F(BossSequenceTest, ALostConnectionGivesTheScreenBackWhereItStands) {
  ASSERT_TRUE(QdStartUpRegistry::Instance().Run(QdStartUpRegistry::UI_SCENE, "BossSequenceTest"));
  StartWithBryn();
  FrameAt(15.0f);
  FramesTo(17.5f);
  Boss().Draw(nullptr, 0.0f);
  ASSERT_EQ(Boss().GetState(), 3);
  ASSERT_FALSE(QdEnergyGauge::GaugesEnabled());
  ASSERT_EQ(QdCameraMan::Settings().m_afCameraSpeed[0], 0.0f);
  const std::string kBefore = Calls();
  const size_t uFades = resultWorld.filterFades.size();
  for (int i = 0; i < 2; ++i) QdResetRegistry::Instance().Run(QdResetRegistry::RESULT_SCREENS);
  EXPECT_EQ(Boss().GetState(), 0);
  EXPECT_FALSE(Boss().GetTookOver());
  EXPECT_EQ(Calls(), kBefore + "LockGlobalHotKey(false)UIOn()");
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_TRUE(QdEnergyGauge::GaugesEnabled());
  const float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
  EXPECT_EQ(std::vector<float>(afSpeed, afSpeed + 4), std::vector<float>(kSpeed.begin(), kSpeed.end()));
  ASSERT_EQ(resultWorld.filterFades.size(), uFades + 1);
  EXPECT_FLOAT_EQ(resultWorld.filterFades.back().from, 0.5f);
  EXPECT_FLOAT_EQ(resultWorld.filterFades.back().to, 0.0f);
  ASSERT_FALSE(resultWorld.resultMode.empty());
  EXPECT_FALSE(resultWorld.resultMode.back());
}

// The player alone: one block for the first other index, empty as no
// member stands there.
TEST_F(BossSequenceTest, ThePlayerAloneLeavesTheOtherBlockEmpty) {
  Kt::Stream kPacket = friendtest::Packet("01 00 00 00 " + BossMemberHex("11", 'M'));
  Ports().mission->ReadBossResult(kPacket);
  XUI::CXUI_Wnd* pkForm = Manager().Activate(L"FRM_MISSION_COMPLETE", false, L"");
  ASSERT_NE(pkForm, nullptr);
  XUI::CXUI_Wnd* pkBlock = pkForm->GetControl(L"SFRM_OTHER_INFO")->GetControl(L"SFRM_OTHER_INFO0");
  pkBlock->VSetText(L"old");
  ASSERT_TRUE(Boss().FillOtherInfo(pkForm, false));
  EXPECT_EQ(pkBlock->Text(), L"");
  EXPECT_EQ(Number(pkBlock, L"FRM_TOTAL_EXP"), L"");
  ASSERT_TRUE(Boss().FillMyInfo(pkForm, false));
  EXPECT_EQ(pkForm->GetControl(L"SFRM_MY_INFO")->Text(), L"Lv. 6 M");
  ASSERT_TRUE(Boss().FillMyInfo(pkForm, true));
  EXPECT_EQ(Number(pkForm->GetControl(L"SFRM_MY_INFO"), L"FRM_NORMAL"), L"0");
  EXPECT_FALSE(Boss().FillMyInfo(pkForm->GetControl(L"FRM_TIMER"), true)) << "no panel";
}

// A plane of four vertices in the plane z = 0.
NiPointer<NiTriShape> Plane(const char* pcName, std::array<NiPoint3, 4> akAt) {
  auto* pkVertices = new NiPoint3[4]{akAt[0], akAt[1], akAt[2], akAt[3]};
  NiPointer<NiTriShape> spPlane =
      new NiTriShape(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 0, 2, 3});
  spPlane->SetName(pcName);
  return spPlane;
}

// Five pictures for two planes: each plane stretched to twice its height
// (the aspect 2) from its first pair of vertices, or its last when the
// first stand level; a vertex on the middle stays there.
TEST_F(BossSequenceTest, TheCubePlanesAreStretchedToTheScreensShape) {
  NiPointer<NiNode> spScene = new NiNode;
  NiPointer<NiTriShape> spFirst =
      Plane("Plane02:0", {NiPoint3(-3, -2, 0), NiPoint3(0, 2, 0), NiPoint3(3, 2, 0), NiPoint3(3, -2, 0)});
  NiPointer<NiTriShape> spSecond =
      Plane("Plane02:1", {NiPoint3(-1, 1, 0), NiPoint3(1, 1, 0), NiPoint3(1, 1, 0), NiPoint3(1, -3, 0)});
  spScene->AttachChild(spFirst);
  spScene->AttachChild(spSecond);
  std::map<int32_t, std::string> kPictures = resultscene::DefaultCubePictures();
  ASSERT_EQ(kPictures.size(), 4u);
  EXPECT_EQ(kPictures[3], "../Data/4_Item/9_Etc/MissionMapCube/plan_04.dds");
  kPictures[9] = "../Data/4_Item/9_Etc/MissionMapCube/plan_01.dds";
  resultscene::ApplyCubeTextures(*spScene, kPictures, 2.0f);
  const NiPoint3* pkFirst = spFirst->GetModelData()->GetVertices();
  EXPECT_EQ(pkFirst[0].x, -6.0f);
  EXPECT_EQ(pkFirst[1].x, 0.0f);
  EXPECT_EQ(pkFirst[3].x, 6.0f);
  const NiPoint3* pkSecond = spSecond->GetModelData()->GetVertices();
  EXPECT_EQ(pkSecond[0].x, -8.0f);
  EXPECT_EQ(pkSecond[3].x, 8.0f);
}

// The cubes take the shape of the renderer's target, whatever size the
// window manager was given.
TEST(ResultCubeAspectTest, TheAspectIsTheRenderTargetsAndOneWithoutARenderer) {
  const POINT2 kScreen = XUI::Globals().screenSize;
  XUI::Globals().screenSize = POINT2(1024, 768);
  {
    vtest::ClientRenderer kRenderer(64, 32, false);
    ASSERT_TRUE(kRenderer.IsReady());
    EXPECT_FLOAT_EQ(resultscene::ScreenAspect(), 2.0f);
  }
  EXPECT_FLOAT_EQ(resultscene::ScreenAspect(), 1.0f);
  XUI::Globals().screenSize = kScreen;
}

}  // namespace
}  // namespace resulttest
