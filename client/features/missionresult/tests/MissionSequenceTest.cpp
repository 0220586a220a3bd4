/*
 * Drives the mission result screen through its sequence by setting the test world's clock and
 * calling Update by hand. A dispatched result message puts the screen in state 1; the first frame
 * takes it to 2 (a defence result goes straight to 9), 9 runs the numbered reveal steps, 10 and 11
 * show the members and the bonuses, 12 waits, and 14 gives way to 0. The tests check the state or
 * step after chosen frames, together with recorded script calls, sent messages and sounds. The
 * screen, the window manager and the camera settings are shared between tests, so set-up,
 * tear-down and CloseResult have to bring them back to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace resulttest {
namespace {

// A mission ground, the player "Me" alive, recording scripts and the
// forms in the program's window manager; the camera speeds the screen
// saves are put back after each test.
class MissionSequenceTest : public MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    // The named script functions become recorders, so Calls() returns their calls in order as one
    // string, such as LockGlobalHotKey(true)LockGlobalHotKey(false).
    ASSERT_EQ(Run(friendtest::RecordCallsChunk({"LockGlobalHotKey", "UIOff", "UIOn", "SetResultPointText",
                                                "MissionCompletePartyStateChange", "CommonMsgBox", "ActivateUI"})),
              "");
    texts.SetText(224, L"Lv");
    // Each text is its own number, so a label on screen tells which text id was picked.
    for (int32_t iText : {404900, 404901, 404902, 404903}) texts.SetText(iText, std::to_wstring(iText));
    // The saved copy covers four speeds, the size of savedSpeed_; TearDown must write the same
    // four back, since a test that stops half-way would leave them changed for the next.
    float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
    std::copy(afSpeed, afSpeed + savedSpeed_.size(), savedSpeed_.begin());
    Manager().SetGlobalHotKeyBlocked(false);
  }
  void TearDown() override {
    Manager().SetGlobalHotKeyBlocked(false);
    std::copy(savedSpeed_.begin(), savedSpeed_.end(), QdCameraMan::Settings().m_afCameraSpeed);
    MissionScreenTest::TearDown();
  }

  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static QdMissionComplete& Mission() { return QdMissionComplete::Instance(); }

  // Dispatching alone moves the screen to state 1; no frame has run yet. A failed ASSERT in this
  // helper or in ToReveal ends the helper, not the calling test, which goes on with the failure
  // recorded.
  void StartAt(float fNow, const std::string& kHex) {
    resultWorld.now = fNow;
    ASSERT_TRUE(Dispatch(kHex));
    ASSERT_EQ(Mission().GetState(), 1);
  }
  // The world's clock and the time passed to Update are set together, because some methods, such
  // as GetRemainSeconds, read the clock without being given a time.
  void FrameAt(float fNow) {
    resultWorld.now = fNow;
    Mission().Update(fNow, 0.02f);
  }
  // Frames a fiftieth of a second apart until the state or the time.
  void FramesUntil(int32_t iState, float fEnd) {
    while (Mission().GetState() != iState && resultWorld.now < fEnd) FrameAt(resultWorld.now + 0.02f);
  }
  // Through the fade into the reveal form, at 2 s after the start at 0.
  void ToReveal(const std::string& kHex) {
    StartAt(0.0f, kHex);
    FrameAt(0.0f);
    ASSERT_EQ(Mission().GetState(), 2);
    FrameAt(2.0f);
    ASSERT_EQ(Mission().GetState(), 9);
    ASSERT_NE(Mission().GetForm(), nullptr);
  }
  int32_t BarNow(const wchar_t* pcBar) const {
    auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(
        Mission().GetForm()->GetControl(L"FRM_MY_INFO")->GetControl(pcBar));
    return pkBar != nullptr ? pkBar->Now() : -1;
  }

  std::array<float, 4> savedSpeed_{};
};

std::string DefaultResult() { return FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00"); }

TEST_F(MissionSequenceTest, TheSkipEndsEveryTimedStepAtOnceButTheRankAndTheMembersSteps) {
  ToReveal(DefaultResult());
  FrameAt(2.0f);
  ASSERT_EQ(Mission().GetStep(), 2);
  Mission().Stop();
  ASSERT_TRUE(Mission().GetSkip());
  // One frame per step; the bars count a frame each ten.
  std::vector<int32_t> aiSteps;
  // The frames are 1 ms apart, so 200 of them cover 0.2 s: the steps pass because of the skip, not
  // because their time ran out. A step that lasts several frames, as the bars do, is noted once.
  for (int i = 0; i < 200 && Mission().GetStep() != 18; ++i) {
    FrameAt(2.0f + 0.001f * static_cast<float>(i + 1));
    if (aiSteps.empty() || aiSteps.back() != Mission().GetStep()) aiSteps.push_back(Mission().GetStep());
  }
  // Steps 14 to 16 are absent: with this result 13 leads straight to 17.
  EXPECT_EQ(aiSteps, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 18}));
  EXPECT_EQ(Mission().GetForm()->GetControl(L"FRM_MY_INFO")->GetControl(L"FRM_TIME_NUM")->Text(), L"00:00:00")
      << "written at once";
  const float fAt18 = resultWorld.now;
  // Exactly one second is not enough: the step moves once more than a second has passed.
  FrameAt(fAt18 + 1.0f);
  EXPECT_EQ(Mission().GetStep(), 18) << "the rank waits its second";
  FrameAt(fAt18 + 1.01f);
  EXPECT_EQ(Mission().GetStep(), 19);
  // The five seconds count from the frame that entered step 19, and here exactly five is enough.
  FrameAt(fAt18 + 1.01f + 4.9f);
  EXPECT_EQ(Mission().GetStep(), 19) << "five seconds whatever the skip";
  FrameAt(fAt18 + 1.01f + 5.0f);
  EXPECT_EQ(Mission().GetStep(), 20);
  EXPECT_FALSE(Mission().GetSkip()) << "cleared before the bonuses";
  EXPECT_EQ(Mission().GetForm(), Manager().FindActive(L"FRM_MY_INFO_NEXT"));
  FrameAt(fAt18 + 1.01f + 5.7f);
  EXPECT_EQ(Mission().GetStep(), 20) << "the members wait whatever the skip";
}

// The scripts' skip, through the program's services, reaches the screen in
// the mission slot.
TEST_F(MissionSequenceTest, TheStartSendsTheMonstersOfGradesOneAndTwoAway) {
  StartAt(0.0f, DefaultResult());
  EXPECT_EQ(resultWorld.removedGrades, (std::vector<int32_t>{1, 2}));
  FrameAt(0.0f);
  EXPECT_EQ(resultWorld.removedGrades.size(), 2u) << "once, at the start";
}

TEST_F(MissionSequenceTest, TheScriptsSkipReachesTheRegisteredScreen) {
  // The slot is a static pointer, so the guard puts the earlier value back even when an ASSERT
  // leaves the test early. It must be created before the slot is overwritten, as it saves the
  // value on construction.
  struct SlotScope {
    QdResultScreen* pkSaved = QdResultScreen::At(QdResultScreen::MISSION);
    ~SlotScope() { QdResultScreen::At(QdResultScreen::MISSION) = pkSaved; }
  } kSlot;
  QdResultScreen::At(QdResultScreen::MISSION) = &Mission();
  ToReveal(DefaultResult());
  QdClientUIScriptServices kScripts;
  kScripts.StopMissionResult();
  EXPECT_TRUE(Mission().GetSkip());
  Mission().Stop();
  EXPECT_TRUE(Mission().GetSkip()) << "a second skip changes nothing";
}

TEST_F(MissionSequenceTest, TheExperienceBarOvershootsToItsTargetAndMovesOn) {
  // The last argument is the bar's target, 0x23 = 35 in little-endian order. It is no multiple of
  // ten, so the final step of the count shows whether the bar is held at the target.
  ToReveal(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00",
                                "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "23 00 00 00"));
  Mission().Stop();
  float fNow = 2.0f;
  while (Mission().GetStep() != 9) FrameAt(fNow += 0.01f);
  std::vector<int32_t> aiShown;
  // The frame that reaches the target also leaves step 9, and its value is still collected. The
  // bar counts 0, 10, 20, 30, and the next 40 is held at 35.
  while (Mission().GetStep() == 9) {
    FrameAt(fNow += 0.01f);
    aiShown.push_back(BarNow(L"BAR_XP"));
  }
  EXPECT_EQ(aiShown, (std::vector<int32_t>{0, 10, 20, 30, 35}));
  EXPECT_EQ(Mission().GetStep(), 10);
  EXPECT_EQ(std::count(resultWorld.sounds.begin(), resultWorld.sounds.end(), "Mission_Clear04"), 1);
}

// A lost ground drops the sequence where it stands, nothing given back; the
// map change's clean-up (the close) gives it back, once.
TEST_F(MissionSequenceTest, ALostGroundDropsTheSequenceAndTheCloseGivesBackOnce) {
  float* afSpeed = QdCameraMan::Settings().m_afCameraSpeed;
  // The speeds are set to 3 before the take-over, which saves them, and to 0 after it. Still 0
  // after the drop and 3 after the close, they show which of the two restored them.
  std::fill(afSpeed, afSpeed + 4, 3.0f);
  ToReveal(DefaultResult());
  EXPECT_TRUE(Mission().GetTookOver());
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(resultWorld.balloonCloses, 1) << "the talk balloons close as the screen takes over";
  std::fill(afSpeed, afSpeed + 4, 0.0f);
  const std::string kBefore = Calls();
  resultWorld.groundAttr = 1;
  FrameAt(2.5f);
  FrameAt(2.6f);
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_TRUE(Mission().GetTookOver());
  EXPECT_EQ(Calls(), kBefore) << "nothing undone by the drop";
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_FLOAT_EQ(afSpeed[2], 0.0f);
  EXPECT_EQ(resultWorld.filterFades.size(), 1u);
  // The take-over flag outlives the drop, and the first close clears it; the second close then
  // adds no call.
  Mission().CloseResult();
  Mission().CloseResult();
  EXPECT_FALSE(Mission().GetTookOver());
  EXPECT_EQ(Calls(), kBefore + "LockGlobalHotKey(false)UIOn()") << "given back once";
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_FLOAT_EQ(afSpeed[2], 3.0f);
  ASSERT_EQ(resultWorld.filterFades.size(), 2u);
  EXPECT_FLOAT_EQ(resultWorld.filterFades[1].to, 0.0f);
  // Taken once; each close switches it off again.
  ASSERT_GE(resultWorld.resultMode.size(), 2u);
  EXPECT_EQ(std::count(resultWorld.resultMode.begin(), resultWorld.resultMode.end(), true), 1);
  EXPECT_FALSE(resultWorld.resultMode.back());
}

// Taken down between its start and its take-over (a lost connection in
// that frame), the screen gives back the hot keys its start held, once.
TEST_F(MissionSequenceTest, ClosedBeforeTheTakeOverTheStartsHotKeysComeBack) {
  // No frame follows the start, so the hot keys are locked but UIOff has not been called and no
  // filter fade has begun.
  StartAt(0.0f, DefaultResult());
  ASSERT_FALSE(Mission().GetTookOver());
  Mission().CloseResult();
  // The second close and the idle frame add no call, so the lock is released once.
  Mission().CloseResult();
  Mission().Update(0.1f, 0.02f);
  EXPECT_EQ(Calls(), "LockGlobalHotKey(true)LockGlobalHotKey(false)");
  EXPECT_TRUE(resultWorld.filterFades.empty());
}

// The close of an idle screen gives nothing back; the idle frame on the
// mission's ground clears the global hot keys' block whoever set it, and
// off that ground leaves it.
TEST_F(MissionSequenceTest, ClosingBeforeAnyTakeOverGivesNothingBackAndAnIdleFrameUnblocksTheHotKeys) {
  Manager().SetGlobalHotKeyBlocked(true);
  Mission().CloseResult();
  EXPECT_EQ(Calls(), "");
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked()) << "the close leaves the block";
  resultWorld.groundAttr = 1;
  EXPECT_FALSE(Mission().Update(1.0f, 0.02f));
  EXPECT_TRUE(Manager().IsGlobalHotKeyBlocked()) << "off the mission's ground";
  resultWorld.groundAttr = 12;
  EXPECT_FALSE(Mission().Update(1.1f, 0.02f));
  EXPECT_FALSE(Manager().IsGlobalHotKeyBlocked());
  EXPECT_EQ(Calls(), "");
  EXPECT_TRUE(resultWorld.filterFades.empty());
}

TEST_F(MissionSequenceTest, APlayerWithoutRewardsEndsTheBonusesAtOnceAndShowsTheRankingPlace) {
  struct Case {
    const char* position;
    int32_t ones;
    bool tens;
    const wchar_t* ordinal;
  };
  // The position is a little-endian 16-bit number counted from 0, and the place shown is one more:
  // 05 00 gives cell 6. 0a 00 is position 10, so place 11, which shows the tens picture and the
  // ones cell 1.
  const Case aCases[] = {{"00 00", 1, false, L"404903"}, {"01 00", 2, false, L"404900"}, {"02 00", 3, false, L"404901"},
                         {"03 00", 4, false, L"404902"}, {"05 00", 6, false, L"404903"}, {"0a 00", 1, true, L"404903"}};
  // The player graded 1 and a ranking GUID of 44...
  std::string kMe = MissionMemberHex("11", "0a 00 00 00", "01 00 00 00 4d 00 ", "32 00 00 00 00 00 00 00");
  // The search runs from the end of the record to reach the grade byte, which follows the score;
  // the replacement has the same length, so the record stays in shape.
  kMe.replace(kMe.rfind(" 02 "), 4, " 01 ");
  for (const Case& kCase : aCases) {
    SCOPED_TRACE(kCase.position);
    std::string kHex = FullMissionResultHex(kMe, "01 00 00 00", "00 00 00 00",
                                            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", "b5 04 00 00",
                                            partytest::GuidHex("44") + kCase.position + " 00");
    Mission().CloseResult();
    friendtest::Sent().clear();
    ToReveal(kHex);
    Mission().Stop();
    FramesUntil(11, 30.0f);
    ASSERT_EQ(Mission().GetState(), 11);
    // One frame takes state 11 to 12 because no roulette has to be waited for.
    FrameAt(resultWorld.now + 0.02f);
    EXPECT_EQ(Mission().GetState(), 12) << "no reward to open";
    EXPECT_EQ(SentHex(), std::vector<std::string>{"98 34"});
    XUI::CXUI_Wnd* pkMemo = Manager().FindActive(L"FRM_MISSION_MEMO");
    ASSERT_NE(pkMemo, nullptr);
    EXPECT_EQ(pkMemo->GetControl(L"IMG_RANK_10")->VVisibleFlag(), kCase.tens);
    EXPECT_EQ(pkMemo->GetControl(L"IMG_RANK_1")->UVInfo().Index, kCase.ones);
    EXPECT_EQ(pkMemo->GetControl(L"FRM_RANK1")->Text(), kCase.ordinal);
    ASSERT_EQ(Mission().GetForm(), Manager().FindActive(L"FRM_MY_INFO_NEXT"));
    EXPECT_TRUE(Mission().GetForm()->GetControl(L"SFRM_EXIT_BG")->VVisibleFlag());
  }
}

// One item: null GUID, the number as hex, count 1, state 0, date 0, no
// optional blocks.
std::string ItemHex(const char* pcNumber) {
  // The number is given as four little-endian bytes: 81 47 37 01 is 0x01374781, or 20400001.
  return partytest::GuidHex("00") + pcNumber + " 01 00 00 00 00 00 00 00 ";
}

// "Me" graded 1 with the rewards 20400001 and 20400002 of bag group 30.
std::string TwoRewardsHex() {
  // The count 02 00 00 00 must match the items written after it, or the bytes behind them are read
  // as something else.
  return FullMissionResultHex(partytest::GuidHex("11") + "0a 00 00 00 01 01 00 00 00 4d 00 32 00 00 00 00 00 00 00 01 " +
                                  "02 00 00 00 " + ItemHex("81 47 37 01") + ItemHex("82 47 37 01") +
                                  "1e 00 00 00 00 00 00 00 ",
                              "01 00 00 00", "00 00 00 00");
}

// The display ends when both roulettes finished, after 10 s, or as soon as
// it steps with the player's play time spent (the limit holds the player
// and the counted time is over it).
TEST_F(MissionSequenceTest, EachRewardSpinsInItsRouletteAndTheDisplayWaitsForThemAll) {
  IconServices kIcons;
  enum class Ending { kFinished, kTenSeconds, kPlayTimeSpent };
  for (const Ending eEnding : {Ending::kFinished, Ending::kTenSeconds, Ending::kPlayTimeSpent}) {
    SCOPED_TRACE(eEnding == Ending::kFinished ? "both finished"
                 : eEnding == Ending::kTenSeconds ? "the 10 s limit" : "the play time spent");
    // The flags a round sets stay on the player, so each round starts by clearing them.
    me->unit.SetPlayFlag(0);
    Mission().CloseResult();
    ToReveal(TwoRewardsHex());
    Mission().Stop();
    FramesUntil(11, 30.0f);
    ASSERT_EQ(Mission().GetState(), 11);
    const float fStart = resultWorld.now;
    XUI::CXUI_Wnd* pkForm = Mission().GetForm();
    ASSERT_NE(pkForm, nullptr);
    auto Roulette = [pkForm](int i) {
      return dynamic_cast<QdFormRouletteWnd*>(
          pkForm->GetControl(L"SFRM_BONUS" + std::to_wstring(i))->GetControl(L"IMG_BONUS"));
    };
    ASSERT_NE(Roulette(1), nullptr);
    // A roulette keeps its last fill across results: each round starts empty.
    for (int i = 0; i < 4; ++i) Roulette(i)->Clear();
    // Slot 0 opens at the start of the display and slot 1 half a second later: the first is found
    // filled at 0.02 s, the second at 0.52 s.
    FrameAt(fStart + 0.02f);
    ASSERT_EQ(Roulette(0)->Entries().size(), 1u) << "no bag group table: the won item alone";
    EXPECT_EQ(Roulette(0)->Entries()[0].iItemNo, 20400001);
    EXPECT_TRUE(Roulette(1)->Entries().empty()) << "the second opens half a second later";
    EXPECT_FLOAT_EQ(Roulette(0)->Scale(), 2.0f);
    FrameAt(fStart + 0.52f);
    EXPECT_EQ(Roulette(1)->Entries()[0].iItemNo, 20400002);
    FrameAt(fStart + 1.02f);
    EXPECT_TRUE(Roulette(0)->IsStarted());
    EXPECT_TRUE(Roulette(3)->IsStarted()) << "every slot is marked";
    EXPECT_EQ(Mission().GetState(), 11) << "the roulettes still turn";
    if (eEnding == Ending::kTenSeconds) {
      // kOverLimit alone does not end the display; kUse has to be set with it. The frame at
      // exactly 10 s also shows that the time limit has to be exceeded.
      me->unit.SetPlayFlag(QdPlayerPlayTime::kOverLimit);
      FrameAt(fStart + 10.0f);
      EXPECT_EQ(Mission().GetState(), 11) << "over the limit, but no limit holds the player";
      FrameAt(fStart + 10.02f);
    } else if (eEnding == Ending::kFinished) {
      for (int i : {0, 1}) {
        // An elapsed time of 9.5 followed by a display brings a roulette to its finish. Only the
        // two slots with a reward are driven there, and that is enough to end the display.
        Roulette(i)->SetElapsed(9.5f);
        Roulette(i)->VDisplay();
        ASSERT_TRUE(Roulette(i)->IsFinished());
      }
      FrameAt(fStart + 1.04f);
    } else {
      // Both flags together end the display at 1.04 s, with the roulettes still turning and the 10
      // s limit far off.
      me->unit.SetPlayFlag(QdPlayerPlayTime::kUse | QdPlayerPlayTime::kOverLimit);
      FrameAt(fStart + 1.04f);
    }
    EXPECT_EQ(Mission().GetState(), 12);
  }
  me->unit.SetPlayFlag(0);
}

// The player's stop shows every reward where its spin ends and the coin
// back at twice its cells' size; a second stop changes nothing.
TEST_F(MissionSequenceTest, TheRouletteStopEndsEverySpinAndSizesTheCoinByItsCells) {
  IconServices kIcons;
  ToReveal(TwoRewardsHex());
  XUI::CXUI_Wnd* pkNext = Manager().Activate(L"FRM_MY_INFO_NEXT", false, std::wstring());
  ASSERT_NE(pkNext, nullptr);
  XUI::CXUI_Wnd* pkCoin = pkNext->GetControl(L"SFRM_GADACOIN")->GetControl(L"IMG_GADACOIN");
  // A size of 7 x 7 and a scale of 1 differ from the expected 120 x 80 and 2, so the stop must
  // have set both. The cell index 1 has to survive it.
  pkCoin->SetUVInfo(XUI::SUVInfo(3, 2, 1));
  pkCoin->SetImgSize(POINT2(7, 7));
  pkCoin->SetScale(1.0f);
  auto Roulette = [pkNext](int i) {
    return dynamic_cast<QdFormRouletteWnd*>(
        pkNext->GetControl(L"SFRM_BONUS" + std::to_wstring(i))->GetControl(L"IMG_BONUS"));
  };
  for (int i = 0; i < 4; ++i) Roulette(i)->Clear();
  Mission().StopBonusRoulettes();
  EXPECT_TRUE(Mission().GetSkip());
  for (const auto& [i, iItemNo] : {std::pair{0, 20400001}, std::pair{1, 20400002}}) {
    ASSERT_FALSE(Roulette(i)->Entries().empty()) << i;
    EXPECT_EQ(Roulette(i)->Entries()[0].iItemNo, iItemNo);
    EXPECT_TRUE(Roulette(i)->IsStarted()) << i;
    EXPECT_FLOAT_EQ(Roulette(i)->Scale(), 2.0f);
  }
  EXPECT_TRUE(Roulette(2)->Entries().empty()) << "two rewards, two spins";
  EXPECT_EQ(pkCoin->ImgSize().x, 120);
  EXPECT_EQ(pkCoin->ImgSize().y, 80);
  EXPECT_FLOAT_EQ(pkCoin->Scale(), 2.0f);
  EXPECT_EQ(pkCoin->UVInfo().Index, 1);
  pkCoin->SetImgSize(POINT2(7, 7));
  Mission().StopBonusRoulettes();
  EXPECT_EQ(pkCoin->ImgSize().x, 7) << "already stopped";
}

// "Me" without rewards, "Bryn" (22...) with item 20400003.
std::string BrynsRewardHex() {
  // The player's record carries no reward and the second member's carries one item, so an item
  // shown in block 0 comes from the other member's record.
  return FullMissionResultHex(MissionMemberHex("11", "0a 00 00 00", "01 00 00 00 4d 00 ", "32 00 00 00 00 00 00 00") +
                                  partytest::GuidHex("22") + "05 00 00 00 01 01 00 00 00 42 00 1e 00 00 00 00 00 00 00 02 " +
                                  "01 00 00 00 " + ItemHex("83 47 37 01") + "00 00 00 00 00 00 00 00 ",
                              "02 00 00 00", "00 00 00 00");
}

// A member's bonus notice after the bonus panel opened shows that
// member's reward in their block at once.
TEST_F(MissionSequenceTest, AMembersBonusNoticeShowsTheirRewardAtOnce) {
  ToReveal(BrynsRewardHex());
  Mission().Stop();
  FramesUntil(10, 30.0f);
  ASSERT_EQ(Mission().GetState(), 10);
  XUI::CXUI_Wnd* pkIcon =
      Mission().GetForm()->GetControl(L"FRM_OTHER_INFO0")->GetControl(L"SFRM_BONUS0")->GetControl(L"IMG_BONUS");
  ASSERT_NE(pkIcon, nullptr);
  EXPECT_EQ(pkIcon->GetCustomDataSize(), 0u) << "no notice yet";
  // The notice names the member by GUID alone; the item itself comes from the result already
  // received.
  ASSERT_TRUE(Dispatch("99 34 " + partytest::GuidHex("22")));
  std::vector<uint8_t> kData;
  ASSERT_TRUE(pkIcon->GetCustomDataVector(kData));
  // The length is asserted before the slice, since the item's GUID takes the first 16 bytes and
  // its number the next 4.
  ASSERT_GE(kData.size(), 20u);
  EXPECT_EQ(std::vector<uint8_t>(kData.begin() + 16, kData.begin() + 20), (std::vector<uint8_t>{0x83, 0x47, 0x37, 0x01}))
      << "the item's number after its GUID";
}

TEST_F(MissionSequenceTest, TheEndGivesBackAndOffersTheRestartThenHandsOver) {
  ToReveal(DefaultResult());
  friendtest::Sent().clear();
  // The state is set by hand to pass over the bonuses. Its time of 2 makes the 40-second wait end
  // at 42: the frame at 41.9 still waits, and the two from 42.0 on carry it to 14.
  Mission().SetState(12);
  Mission().SetStateTime(2.0f);
  FrameAt(41.9f);
  EXPECT_EQ(Mission().GetState(), 12);
  FrameAt(42.0f);
  FrameAt(42.02f);
  EXPECT_EQ(Mission().GetState(), 14);
  EXPECT_FALSE(Mission().GetTookOver());
  EXPECT_TRUE(Mission().GetKeepHotKeyLock());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"62 34"}) << "no leader, no restart flag: the restart goes out";
  EXPECT_EQ(Mission().GetMemberCount(), 0);
  FrameAt(42.02f + 180.0f);
  FrameAt(42.04f + 180.0f);
  EXPECT_EQ(Mission().GetState(), 0);
  EXPECT_TRUE(Mission().GetResult().kMembers.empty());
}

// Only the five kind bits tell a defence result: a bit a message of an
// unknown kind added leaves a full result the plain sequence.
TEST_F(MissionSequenceTest, OnlyTheKindBitsMakeADefenceResult) {
  struct Case {
    const char* pcName;
    uint8_t byKinds;
    int32_t iState;
  };
  const Case kCases[] = {
      {"a full result", 0x01, 2},          {"with a defence stage", 0x05, 9},
      {"with a stage result", 0x09, 9},    {"with a last-stage result", 0x11, 9},
      {"with unknown kind 32", 0x21, 2},   {"with unknown kind 64", 0x41, 2},
      {"with unknown kind 128", 0x81, 2},  {"with every unknown kind", 0xE1, 2},
  };
  for (const Case& kCase : kCases) {
    StartAt(0.0f, DefaultResult());
    // The mask is overwritten after the dispatch and before the first frame, because that frame
    // reads it to choose between state 2 and state 9. For example, 0x05 is 0x01 with 0x04, a
    // defence stage, while 0xE1 adds 0x20, 0x40 and 0x80, which are no kind bits.
    Mission().GetResult().byReceived = kCase.byKinds;
    FrameAt(0.0f);
    EXPECT_EQ(Mission().GetState(), kCase.iState) << kCase.pcName;
    Mission().CloseResult();
  }
}

TEST_F(MissionSequenceTest, TheRemainingSecondsCountFortyFromTheState) {
  Mission().SetStateTime(10.0f);
  // The rest is cut to whole seconds: at 10.5 it is 39.5 and shows 39, at 49.6 it is 0.4 and shows
  // 0. Past the end it stays 0.
  const std::pair<float, int32_t> aCases[] = {{10.5f, 39}, {49.6f, 0}, {60.0f, 0}, {10.0f, 40}};
  for (const auto& [fNow, iLeft] : aCases) {
    resultWorld.now = fNow;
    EXPECT_EQ(Mission().GetRemainSeconds(), iLeft) << fNow;
  }
  resultWorld.now = 0.0f;
  // The sum is far outside the 32-bit range and is held at 2147483520, the largest float below
  // 2147483648, so the conversion to an integer stays defined.
  Mission().SetStateTime(1e30f);
  EXPECT_EQ(Mission().GetRemainSeconds(), 2147483520) << "a state time far ahead";
  Mission().SetStateTime(10.0f);
  // With the loaded flag off the clock is not used: 20 s after the state time the answer is still
  // the full 40.
  resultWorld.loaded = false;
  resultWorld.now = 30.0f;
  EXPECT_EQ(Mission().GetRemainSeconds(), 40);
}

// The medal's and the end spot's views on a renderer of 800 x 600, the
// medal holding planes of its own; both views go after each test.
class MissionRankModelTest : public MissionSequenceTest {
 protected:
  void SetUp() override {
    MissionSequenceTest::SetUp();
    savedScreen_ = XUI::Globals().screenSize;
    // The size is set before the models are created, because the expected positions are worked out
    // for 800 x 600; it is global and saved first for TearDown.
    XUI::Globals().screenSize = POINT2(800, 600);
    Mission().CreateModels();
    ASSERT_NE(Model(QdMissionComplete::kRankModel), nullptr);
    ASSERT_NE(Model(QdMissionComplete::kEndSpotModel), nullptr);
    NiPointer<NiNode> spMedal = new NiNode;
    for (const char* pcPlane : {"Plane02", "Plane03", "Plane04"}) spMedal->AttachChild(Plane(pcPlane));
    Model(QdMissionComplete::kRankModel)->AddNIF(QdMissionComplete::kRankNif, spMedal, false, false, false);
    std::filesystem::create_directories("../Data/5_Effect/9_Tex");
    std::ofstream("../Data/5_Effect/9_Tex/ef_ms_rank_1.dds", std::ios::binary)
        << vtest::DdsBytes(1, 1, std::string("\x10\x20\x30\xff", 4));
  }
  void TearDown() override {
    // Every drawn frame queued the views; the list goes before they do.
    TheUIScene().ClearDrawList();
    // The views live in a singleton container, so they are removed by name here; otherwise they
    // would outlast this test's renderer.
    for (const char* pcModel : {QdMissionComplete::kRankModel, QdMissionComplete::kEndSpotModel})
      QdUIModelContainer::Instance().DelRenderModel(pcModel);
    XUI::Globals().screenSize = savedScreen_;
    MissionSequenceTest::TearDown();
  }

  static QdUIModel* Model(const char* pcName) { return QdUIModelContainer::Instance().FindUIModel(pcName); }
  static NiPointer<NiNode> Plane(const char* pcName) {
    NiPointer<NiNode> spPlane = new NiNode;
    spPlane->SetName(pcName);
    NiPointer<NiSourceTexture> spOld = new NiSourceTexture;
    spOld->SetFileName("old.dds");
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetBaseTexture(spOld);
    spPlane->AttachProperty(pkTexturing);
    return spPlane;
  }
  // The cast relies on a property found as TEXTURING being a NiTexturingProperty. A base texture
  // that is not a NiSourceTexture has no file name and gives an empty string.
  std::string PlaneTexture(const char* pcName) const {
    NiAVObject* pkPlane = Model(QdMissionComplete::kRankModel)->GetNIF(QdMissionComplete::kRankNif)->FindByName(
        NiFixedString(pcName));
    auto* pkTexturing = static_cast<NiTexturingProperty*>(pkPlane->FindProperty(NiProperty::TEXTURING));
    auto* pkSource = NiDynamicCast<NiSourceTexture>(pkTexturing->GetBaseTexture());
    return pkSource != nullptr ? std::string(pkSource->GetFilename()) : std::string();
  }
  // Where the view was last drawn; (-1, -1) when never.
  static POINT2 DrawnAt(const char* pcName) {
    NiScreenTexture* pkTexture = Model(pcName)->GetScreenTexture();
    if (pkTexture == nullptr || pkTexture->GetNumScreenRects() == 0) return POINT2(-1, -1);
    return POINT2(pkTexture->GetScreenRect(0).m_sPixLeft, pkTexture->GetScreenRect(0).m_sPixTop);
  }

  // The renderer is a member, so it is built before SetUp creates the views and destroyed after
  // TearDown has removed them.
  vtest::ClientRenderer renderer{800, 600, false};
  POINT2 savedScreen_;
};

TEST_F(MissionRankModelTest, TheViewsAreMadeWithTheirSizesZoomsAndUpdates) {
  QdUIModel* pkRank = Model(QdMissionComplete::kRankModel);
  QdUIModel* pkSpot = Model(QdMissionComplete::kEndSpotModel);
  EXPECT_EQ(pkRank->Size().x, 550);
  EXPECT_EQ(pkRank->Size().y, 550);
  EXPECT_EQ(pkSpot->Size().x, 600);
  EXPECT_FLOAT_EQ(pkRank->ZoomMin(), -30.0f);
  EXPECT_FLOAT_EQ(pkRank->ZoomMax(), 30.0f);
  EXPECT_FLOAT_EQ(pkSpot->ZoomMax(), 30.0f);
  EXPECT_FALSE(pkRank->IsUpdateEnabled()) << "the medal waits for its reveal";
  EXPECT_TRUE(pkSpot->IsUpdateEnabled());
}

// Grade 2 shows picture 1; the spot draws unshifted through the rank's
// second, the medal centred on 800 x 600 ((800 - 1024) / 2, (600 - 768) / 2)
// until the form changes, then in its own rectangle; the end stops it.
TEST_F(MissionRankModelTest, TheRankRevealTexturesCentresAndStopsTheMedal) {
  ToReveal(DefaultResult());
  FrameAt(2.0f);
  Mission().Stop();
  for (int i = 0; i < 200 && Mission().GetStep() != 18; ++i) FrameAt(2.0f + 0.001f * static_cast<float>(i + 1));
  ASSERT_EQ(Mission().GetStep(), 18);
  const float fAt18 = resultWorld.now;
  resultWorld.now = fAt18 + 0.5f;
  EXPECT_FALSE(Mission().Update(fAt18 + 0.5f, 0.02f)) << "the rank's first second";
  EXPECT_EQ(DrawnAt(QdMissionComplete::kEndSpotModel).x, 0);
  EXPECT_EQ(DrawnAt(QdMissionComplete::kEndSpotModel).y, 0);
  EXPECT_EQ(DrawnAt(QdMissionComplete::kRankModel).x, -1) << "not drawn before its reveal";
  EXPECT_EQ(PlaneTexture("Plane02"), "old.dds");

  FrameAt(fAt18 + 1.01f);
  ASSERT_EQ(Mission().GetStep(), 19);
  // The engine keeps texture paths with back slashes.
  EXPECT_EQ(PlaneTexture("Plane02"), "..\\Data\\5_Effect\\9_Tex\\ef_ms_rank_1.dds");
  EXPECT_EQ(PlaneTexture("Plane04"), "..\\Data\\5_Effect\\9_Tex\\ef_ms_rank_1.dds");
  EXPECT_EQ(PlaneTexture("Plane03"), "old.dds") << "only the two named planes";
  EXPECT_TRUE(Model(QdMissionComplete::kRankModel)->IsUpdateEnabled());
  EXPECT_EQ(DrawnAt(QdMissionComplete::kRankModel).x, -112);
  EXPECT_EQ(DrawnAt(QdMissionComplete::kRankModel).y, -84);

  FramesUntil(10, fAt18 + 10.0f);
  ASSERT_EQ(Mission().GetState(), 10);
  // The form has changed with state 10, so one more frame is run to draw the view in its new
  // place.
  FrameAt(resultWorld.now + 0.02f);
  EXPECT_EQ(DrawnAt(QdMissionComplete::kRankModel).x, 0);
  EXPECT_EQ(DrawnAt(QdMissionComplete::kRankModel).y, 0);

  FramesUntil(12, resultWorld.now + 2.0f);
  ASSERT_EQ(Mission().GetState(), 12);
  // Forty seconds use up the wait of state 12, and the next frame carries out the end.
  FrameAt(resultWorld.now + 40.0f);
  FrameAt(resultWorld.now + 0.02f);
  EXPECT_NE(Mission().GetState(), 13);
  EXPECT_FALSE(Model(QdMissionComplete::kRankModel)->IsUpdateEnabled()) << "the end stops the medal";
}

// Without the player's record the medal shows picture 5.
TEST_F(MissionRankModelTest, APlayerOutsideTheMembersGetsTheFifthPicture) {
  // SetUp writes only picture 1, so this test supplies the one it needs.
  std::ofstream("../Data/5_Effect/9_Tex/ef_ms_rank_5.dds", std::ios::binary)
      << vtest::DdsBytes(1, 1, std::string("\x10\x20\x30\xff", 4));
  // The single member has the GUID made of 22 while the player's is made of 11, so no record
  // matches and the index is -1.
  ToReveal(FullMissionResultHex(
      MissionMemberHex("22", "05 00 00 00", "01 00 00 00 42 00 ", "1e 00 00 00 00 00 00 00"), "01 00 00 00",
      "00 00 00 00"));
  ASSERT_EQ(Mission().GetMyIndex(), -1);
  Mission().Stop();
  for (int i = 0; i < 200 && Mission().GetStep() != 18; ++i) FrameAt(2.0f + 0.001f * static_cast<float>(i + 1));
  ASSERT_EQ(Mission().GetStep(), 18);
  FrameAt(resultWorld.now + 1.01f);
  ASSERT_EQ(Mission().GetStep(), 19);
  EXPECT_EQ(PlaneTexture("Plane02"), "..\\Data\\5_Effect\\9_Tex\\ef_ms_rank_5.dds");
}

}  // namespace
}  // namespace resulttest
