// The expedition screen frame by frame: from its take-over through the
// blocks, the tender's roulettes and the end to the hand-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/script/feature/tests/EventsUnderWay.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/world/camera/QdCameraMan.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"
#include "xui/widgets/tagListItem.h"

namespace resulttest {
namespace {

// The sizes fix the numbers the tests expect. The best and reward blocks are 300 wide on a 1024
// form, so they come to rest at 1024 - 300 = 724. The tender block is 100 high and placed at y 50,
// so it waits above the top at -100. The list names its row form by ELEMENT_ID, so that form
// stands beside the screen's form and not inside it.
constexpr const char* kSequenceLayout = R"(<XUI>
  <FORM ID="ROW_SEQUENCE_TENDER" W="250" H="30"><FORM_ICON_ROULETTE_WND ID="IMG_BONUS" W="40" H="40"/>
    <BUTTON ID="BTN_NEED" W="20" H="20"/><BUTTON ID="BTN_PASS" W="20" H="20"/></FORM>
  <FORM ID="FRM_EXPEDITION_COMPLETE" W="1024" H="768">
    <FORM ID="FRM_EXPEDITION_RESULT" W="400" H="100"/>
    <FORM ID="FRM_EXPEDITION_BEST" W="300" H="200"><FORM ID="IMG_BONUS" W="10" H="10"/></FORM>
    <FORM ID="FRM_EXPEDITION_REWARD" W="300" H="300"/>
    <FORM ID="FRM_EXPEDITION_TENDER" Y="50" W="250" H="100">
      <LIST ID="LST_TENDER" W="250" H="100" ELEMENT_ID="ROW_SEQUENCE_TENDER"/></FORM>
    <FORM ID="FRM_EXPEDITION_EXIT" W="100" H="40"><BUTTON ID="BTN_EXIT" W="40" H="20"/>
      <FORM ID="IMG_BG_TIMER" W="40" H="20"/></FORM>
  </FORM></XUI>)";

// Two reward items of number 789 (0x315); the player "Me" the best player.
std::string TwoRewardsResultHex() {
  // After the GUID come little-endian fields: 15 03 00 00 is the number 0x315 = 789, and 01 00 00
  // 00 is the count of 1 that the roulettes show later.
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  // In order: the type 0x765c, success, the best record, no members, then the reward list. The
  // list opens with two counts, the items up for tender and the entries that follow. Both are 2
  // here, as a tender count above the entries would refuse the whole packet.
  return "5c 76 01 01 00 00 00 02 00 00 00 " + partytest::GuidHex("11") + "03 00 00 00 " + partytest::GuidHex("22") +
         "04 00 00 00 00 00 00 00 02 00 00 00 02 00 00 00 09 00 00 00 " + kItem + "0a 00 00 00 " + kItem;
}

// The expedition's ground, the player alive, recording scripts; the
// camera speeds the screen takes are put back after each test.
class ExpeditionSequenceTest : public ResultTest {
 protected:
  // The order matters: the manager starts first, the roulette class is registered next, and the
  // layout that uses its tag is parsed last.
  void SetUp() override {
    ResultTest::SetUp();
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The rows' roulettes: a new start of the manager forgets the class.
    QdFormRouletteWnd kRoulette;
    Manager().RegistCustomType(L"FORM_ICON_ROULETTE_WND", kRoulette);
    ASSERT_TRUE(Manager().Reader().ParseText(kSequenceLayout));
    // The list makes its rows through the global manager.
    savedManager_ = XUI::Globals().manager;
    XUI::Globals().manager = &Manager();
    // Replaces these script functions with recorders, so that Calls() returns them in order as one
    // string that the tests can compare exactly.
    ASSERT_EQ(Run(friendtest::RecordCallsChunk({"LockGlobalHotKey", "UIOff", "UIOn", "QuakeCamera"})), "");
    resultWorld.groundAttr = 0x10000;
    // Ability 101 at 0 counts as dead and drops the screen, so each test starts with it above 0.
    me->unit.SetAbil(101, 100);
    float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
    std::copy(afSpeed, afSpeed + savedSpeed_.size(), savedSpeed_.begin());
    // A value other than 0 makes both changes visible: the screen sets the speeds to 0 when it
    // takes over and must bring back 2.0 at its end.
    std::fill(afSpeed, afSpeed + savedSpeed_.size(), 2.0f);
    Manager().SetGlobalHotKeyBlocked(false);
  }
  // The screen closes first because a close can still write the camera speeds it kept, here 2.0.
  // Copying savedSpeed_ back before that would let the test's value overwrite the real one.
  void TearDown() override {
    Expedition().CloseResult();
    Expedition().Init();
    Manager().SetGlobalHotKeyBlocked(false);
    Manager().CloseAll();
    Manager().VDisplay();
    XUI::Globals().manager = savedManager_;
    std::copy(savedSpeed_.begin(), savedSpeed_.end(), QdCameraMan::Settings().m_afCameraSpeed);
    ResultTest::TearDown();
  }
  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static QdExpeditionComplete& Expedition() { return QdExpeditionComplete::Instance(); }
  // The world's clock and the frame's time move together, while the elapsed time stays at 0.02 s
  // even when fNow jumps by seconds. The sequence's steps therefore have to follow from the
  // absolute time: 7.0 to 9.5 is one step of 2.5 s, not a sum of small frames.
  void FrameAt(float fNow) {
    resultWorld.now = fNow;
    Expedition().Update(fNow, 0.02f);
  }
  // The clock is set before the packet goes out because the result takes its state time from it. A
  // failed ASSERT here leaves just this helper, and the calling test runs on.
  void StartAt(float fNow) {
    resultWorld.now = fNow;
    ASSERT_TRUE(Dispatch(TwoRewardsResultHex()));
    ASSERT_EQ(Expedition().GetState(), 1);
  }
  // Null until the form exists, which is 2.5 s after the take-over. Most callers use the result
  // unchecked, so they must have reached state 3 first.
  XUI::CXUI_Wnd* Block(const wchar_t* pcId) const {
    XUI::CXUI_Wnd* pkForm = Expedition().GetForm();
    return pkForm != nullptr ? pkForm->GetControl(pcId) : nullptr;
  }
  // Goes from the tender list through the row's own window to its roulette. A missing row, a row
  // without a window or a control of another class gives null, but the tender block itself must
  // exist.
  QdFormRouletteWnd* RowRoulette(int i) const {
    auto* pkList = dynamic_cast<XUI::CXUI_List*>(Block(L"FRM_EXPEDITION_TENDER")->GetControl(L"LST_TENDER"));
    const XUI::tagListItem* pkRow = pkList != nullptr ? pkList->VGetItemAt(i) : nullptr;
    return pkRow != nullptr && pkRow->pWnd != nullptr
               ? dynamic_cast<QdFormRouletteWnd*>(pkRow->pWnd->GetControl(L"IMG_BONUS"))
               : nullptr;
  }

  // Its size also sets how many speeds are saved, filled and put back, so the three copies stay in
  // step.
  std::array<float, 4> savedSpeed_{};
  XUI::CXUI_Manager* savedManager_ = nullptr;
};

TEST_F(ExpeditionSequenceTest, TheSequenceRunsFromTheTakeOverToTheHandBack) {
  IconServices kIcons;
  // The script supplies the sound's name, which lets the count further down show that two
  // roulettes starting together play it once.
  ASSERT_EQ(Run("function GetRewardItemOpenSoundName() return 'open' end"), "");
  StartAt(7.0f);
  // A frame at the very time of the result is enough for the take-over. The lock call came with
  // the packet, UIOff comes with this frame.
  FrameAt(7.0f);
  ASSERT_EQ(Expedition().GetState(), 2);
  EXPECT_TRUE(Expedition().GetTookOver());
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)UIOff(false)");
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[0], 0.0f);
  ASSERT_FALSE(resultWorld.balloonsOn.empty());
  EXPECT_FALSE(resultWorld.balloonsOn.back()) << "no talk balloons while the screen shows";
  // Just short of 7.0 + 2.5 s, to pin the moment the form appears from both sides.
  FrameAt(9.49f);
  EXPECT_EQ(Expedition().GetForm(), nullptr);
  FrameAt(9.5f);
  ASSERT_EQ(Expedition().GetState(), 3);
  ASSERT_NE(Expedition().GetForm(), nullptr);
  // The blocks begin outside the screen: the best block at the right edge, the tender block its
  // own height above the top.
  EXPECT_EQ(Block(L"FRM_EXPEDITION_BEST")->Location().x, 1024);
  EXPECT_EQ(Block(L"FRM_EXPEDITION_TENDER")->Location().y, -100);
  EXPECT_FALSE(Block(L"FRM_EXPEDITION_RESULT")->VVisibleFlag());
  EXPECT_EQ(Block(L"FRM_EXPEDITION_RESULT")->Location().x, 312) << "centred: (1024 - 400) / 2";
  FrameAt(10.0f);
  ASSERT_EQ(Expedition().GetState(), 4);
  EXPECT_EQ(resultWorld.balloonCloses, 1);
  EXPECT_EQ(resultWorld.removedGrades, (std::vector<int32_t>{1, 2}));
  ASSERT_FALSE(resultWorld.filterFades.empty());
  EXPECT_FLOAT_EQ(resultWorld.filterFades.back().to, 0.0f);
  // The stamp-in over 0.2 s: 5 - 5r, a shake at 1.1 near the end, then 1.
  XUI::CXUI_Wnd* pkResult = Block(L"FRM_EXPEDITION_RESULT");
  // r = (10.1 - 10.0) / 0.2 = 0.5, so the scale is 5 - 2.5 = 2.5.
  FrameAt(10.1f);
  EXPECT_TRUE(pkResult->VVisibleFlag());
  EXPECT_NEAR(pkResult->Scale(), 2.5f, 0.01f);
  const std::string kBeforeShake = Calls();
  // Here r = 0.85 and the formula would give 0.75, yet the stamp holds at 1.1 before it settles at
  // 1. The long number is the float 0.3 written out by the script as a double.
  FrameAt(10.17f);
  EXPECT_FLOAT_EQ(pkResult->Scale(), 1.1f);
  EXPECT_EQ(Calls(), kBeforeShake + "QuakeCamera(0.30000001192093,3,0,0,0)");
  FrameAt(10.19f);
  EXPECT_FLOAT_EQ(pkResult->Scale(), 1.0f);
  FrameAt(10.6f);
  ASSERT_EQ(Expedition().GetState(), 5);
  // The slide began at 10.6 and takes 0.2 s for 300 pixels: after 0.1 s the block stands at 1024 -
  // 150 = 874.
  FrameAt(10.7f);
  EXPECT_NEAR(Block(L"FRM_EXPEDITION_BEST")->Location().x, 874, 1) << "halfway in";
  FrameAt(10.81f);
  EXPECT_EQ(Block(L"FRM_EXPEDITION_BEST")->Location().x, 724);
  FrameAt(11.02f);
  EXPECT_EQ(Block(L"FRM_EXPEDITION_REWARD")->Location().x, 724);
  ASSERT_EQ(Expedition().GetState(), 7);
  FrameAt(12.03f);
  ASSERT_EQ(Expedition().GetState(), 8);
  FrameAt(12.5f);
  EXPECT_EQ(Block(L"FRM_EXPEDITION_TENDER")->Location().y, 50) << "back at its place";
  // The states do not run in numeric order: 8 leads to 10 and 11 for the roulettes, and 9 follows
  // once they have turned for 3 s.
  ASSERT_EQ(Expedition().GetState(), 10);
  EXPECT_TRUE(Block(L"FRM_EXPEDITION_EXIT")->VVisibleFlag());
  FrameAt(12.52f);
  ASSERT_EQ(Expedition().GetState(), 11);
  for (int i : {0, 1}) {
    ASSERT_NE(RowRoulette(i), nullptr);
    EXPECT_TRUE(RowRoulette(i)->IsStarted());
    // The row's bid item, no candidates beside it.
    ASSERT_EQ(RowRoulette(i)->Entries().size(), 1u) << i;
    EXPECT_EQ(RowRoulette(i)->Entries()[0].iItemNo, 789) << i;
    EXPECT_EQ(RowRoulette(i)->Entries()[0].iCount, 1) << i;
  }
  EXPECT_EQ(std::count(resultWorld.sounds.begin(), resultWorld.sounds.end(), "open"), 1);
  FrameAt(15.53f);
  EXPECT_EQ(Expedition().GetState(), 9);
  EXPECT_EQ(Expedition().GetTenderRemain(), 20);
  // The server's notice ends the tender at once, although 20 s remain.
  ASSERT_TRUE(Dispatch("68 76"));
  ASSERT_EQ(Expedition().GetState(), 14);
  FrameAt(16.6f);
  ASSERT_EQ(Expedition().GetState(), 15);
  FrameAt(17.2f);
  EXPECT_FALSE(Block(L"FRM_EXPEDITION_BEST")->VVisibleFlag());
  EXPECT_FALSE(Block(L"FRM_EXPEDITION_EXIT")->VVisibleFlag());
  FrameAt(17.7f);
  ASSERT_EQ(Expedition().GetState(), 16);
  // Kept now because GetForm() is null once the screen has ended, while the closed form is still
  // asked for its state and place.
  XUI::CXUI_Wnd* pkForm = Expedition().GetForm();
  const std::string kBeforeEnd = Calls();
  FrameAt(18.8f);
  EXPECT_EQ(Expedition().GetState(), 0);
  EXPECT_EQ(Calls(), kBeforeEnd + "LockGlobalHotKey(false)UIOn()");
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[0], 2.0f);
  EXPECT_EQ(resultWorld.resultMode, (std::vector<bool>{true, false}));
  ASSERT_FALSE(resultWorld.balloonsOn.empty());
  EXPECT_TRUE(resultWorld.balloonsOn.back()) << "talk balloons again after the screen";
  EXPECT_TRUE(pkForm->IsClosed());
  EXPECT_EQ(pkForm->GetControl(L"FRM_EXPEDITION_TENDER")->Location().y, 50)
      << "parked at its place, which the next result takes";
  EXPECT_EQ(Expedition().GetForm(), nullptr);
  // One more frame after the end must add no second unlock or UIOn.
  FrameAt(18.9f);
  EXPECT_EQ(Calls(), kBeforeEnd + "LockGlobalHotKey(false)UIOn()") << "given back once";
}

// The OK of the leave box (kind 84) marks the running screen, which its
// state change (here set by hand: the change needs the program's world)
// sends out through states 14 to 16; its end tells the server once (15647,
// no body). A screen that ends without the box tells it nothing.
TEST_F(ExpeditionSequenceTest, TheLeaveBoxEndsTheScreenAndTellsTheServerOnce) {
  // The pass with the box comes first, so a leave mark that outlived its screen would show up as a
  // request in the second pass.
  for (const bool bLeave : {true, false}) {
    SCOPED_TRACE(bLeave ? "left" : "ended");
    StartAt(7.0f);
    FrameAt(7.0f);
    ASSERT_EQ(Expedition().GetState(), 2);
    if (bLeave) {
      XUI::CXUI_MsgBox kBox;
      kBox.Record().kind = 84;
      UIMsgBoxAnswers::AnswerOk(kBox);
      EXPECT_TRUE(Expedition().GetSendLeave());
    }
    Expedition().SetState(14);
    // The state time goes with the state, so that the closing steps are timed from the loop's
    // first frame.
    Expedition().SetStateTime(7.0f);
    friendtest::Sent().clear();
    float fNow = 7.0f;
    // The bound of 400 frames is 8 s of screen time, which keeps a screen that never ends from
    // hanging the test.
    for (int i = 0; i < 400 && Expedition().GetState() != 0; ++i) FrameAt(fNow += 0.02f);
    ASSERT_EQ(Expedition().GetState(), 0);
    EXPECT_FALSE(Expedition().GetSendLeave());
    const auto LeaveRequests = [] {
      const std::vector<std::string> kSent = SentHex();
      // 1f 3d is 0x3d1f = 15647 in little-endian order. Comparing the whole text also proves that
      // no body follows the type.
      return std::count(kSent.begin(), kSent.end(), "1f 3d");
    };
    EXPECT_EQ(LeaveRequests(), bLeave ? 1 : 0);
    FrameAt(fNow + 1.0f);
    EXPECT_EQ(LeaveRequests(), bLeave ? 1 : 0) << "once";
  }
}

// A lost ground takes the screen down and gives back once; a dead player
// drops it where it stands, and the close then gives back once.
TEST_F(ExpeditionSequenceTest, ALostGroundOrALostLifeGivesBackWhatTheStartTookOnce) {
  for (const bool bDead : {false, true}) {
    SCOPED_TRACE(bDead ? "dead" : "ground");
    // Both conditions are set again in each pass, since the pass before spoiled one of them.
    resultWorld.groundAttr = 0x10000;
    me->unit.SetAbil(101, 100);
    StartAt(7.0f);
    FrameAt(7.0f);
    ASSERT_TRUE(Expedition().GetTookOver());
    ASSERT_EQ(Expedition().GetForm(), nullptr) << "taken down before its form shows";
    const std::string kBefore = Calls();
    if (bDead) {
      me->unit.SetAbil(101, 0);
    } else {
      resultWorld.groundAttr = 2;
    }
    FrameAt(7.1f);
    // The first frame drops the state to 0 and the second runs idle, which is where the dead
    // player's balloons come back.
    FrameAt(7.2f);
    EXPECT_EQ(Expedition().GetState(), 0);
    if (bDead) {
      EXPECT_EQ(Calls(), kBefore) << "nothing undone by the drop";
      EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[0], 0.0f);
      ASSERT_FALSE(resultWorld.balloonsOn.empty());
      EXPECT_TRUE(resultWorld.balloonsOn.back()) << "an idle frame turns the talk balloons on";
      Expedition().CloseResult();
    }
    // For the dead player this is the second close. The expected text holds a single unlock and
    // UIOn, so it must add nothing.
    Expedition().CloseResult();
    EXPECT_EQ(Calls(), kBefore + "LockGlobalHotKey(false)UIOn()");
    EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
    EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[0], 2.0f);
  }
}

// An idle screen clears the global hot keys' block, whoever set it, unless
// a scripted event is under way; the talk balloons come back on either way.
TEST_F(ExpeditionSequenceTest, AnIdleFrameUnblocksTheHotKeysUnlessAScriptedEventRuns) {
  scripttest::EventsUnderWay kEvents;
  // kEvents lives on this test's stack, so the system registered before has to be put back at the
  // end or a dangling pointer would stay behind.
  QdIEventScriptSystem* pkKept = QdIEventScriptSystem::Get();
  struct {
    const char* pcName;
    QdIEventScriptSystem* pkSystem;
    bool bEventRuns;
    bool bBlockedAfter;
  } const kCases[] = {
      {"no event system", nullptr, false, false},
      {"no event under way", &kEvents, false, false},
      {"an event under way", &kEvents, true, true},
  };
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    QdIEventScriptSystem::Set(kCase.pkSystem);
    kEvents.m_bActive = kCase.bEventRuns;
    // The test sets the block itself with no result running, which shows that the idle frame
    // clears a block the screen never took.
    Manager().SetGlobalHotKeyBlocked(true);
    resultWorld.balloonsOn.clear();
    FrameAt(1.0f);
    EXPECT_EQ(Manager().IsGlobalHotKeyBlocked(), kCase.bBlockedAfter);
    EXPECT_EQ(resultWorld.balloonsOn, std::vector<bool>{true});
    // The idle frame clears the block at the manager directly and does not go through the script's
    // LockGlobalHotKey.
    EXPECT_EQ(Calls(), "") << "nothing of the scripts' lock";
  }
  QdIEventScriptSystem::Set(pkKept);
}

// The next item's notice moves the outline and the buttons to its row.
TEST_F(ExpeditionSequenceTest, TheNextItemEnablesOnlyItsRowsButtons) {
  StartAt(7.0f);
  FrameAt(7.0f);
  // This frame builds the form and its rows. The notice that follows jumps from state 3 straight
  // to 12, ahead of the slides and roulettes.
  FrameAt(9.5f);
  ASSERT_NE(Expedition().GetForm(), nullptr);
  ASSERT_TRUE(Dispatch("64 76"));
  ASSERT_EQ(Expedition().GetState(), 12);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(Block(L"FRM_EXPEDITION_TENDER")->GetControl(L"LST_TENDER"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_NE(pkList->VGetItemAt(1), nullptr);
  ASSERT_NE(pkList->VGetItemAt(1)->pWnd, nullptr);
  EXPECT_TRUE(pkList->VGetItemAt(0)->pWnd->GetControl(L"BTN_NEED")->IsEnable());
  EXPECT_FALSE(pkList->VGetItemAt(1)->pWnd->GetControl(L"BTN_NEED")->IsEnable());
  // No frame runs between the notice and the checks, so the packet's handling itself must switch
  // the buttons from row 0 to row 1.
  ASSERT_TRUE(Dispatch("64 76"));
  EXPECT_FALSE(pkList->VGetItemAt(0)->pWnd->GetControl(L"BTN_PASS")->IsEnable());
  EXPECT_TRUE(pkList->VGetItemAt(1)->pWnd->GetControl(L"BTN_PASS")->IsEnable());
}

}  // namespace
}  // namespace resulttest
