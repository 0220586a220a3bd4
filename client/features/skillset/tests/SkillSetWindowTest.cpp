// The skill set window: the open rules and lock texts, the slots filled
// from the player's sets, the next slot's minimum delay, and the save that
// writes the window back to the actor, the learned-skill record and 181.
#include <gtest/gtest.h>

#include "client/features/skillset/SkillSetWindow.h"
#include "client/features/skillset/tests/SkillSetTestSupport.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/tagIconRecord.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using skillsettest::SkillSetTest;

// Fills one slot and leaves the rest at SSkillSet's defaults. iSlot indexes the arrays unchecked.
// The skill type comes before the delay and both are uint8_t, so swapped arguments still compile.
SSkillSet OneSkillSet(uint8_t bySetNo, int32_t iSlot, int32_t iSkillNo, uint8_t byType, uint8_t byDelay) {
  SSkillSet kSet;
  kSet.bySetNo = bySetNo;
  kSet.iSkillNo[iSlot] = iSkillNo;
  kSet.bySkillType[iSlot] = byType;
  kSet.byDelay[iSlot] = byDelay;
  return kSet;
}

// Tests fill the table and the player's values first and call Init last, because Init draws the
// window from both.
class SkillSetWindowTest : public SkillSetTest {
 protected:
  SkillSetWindowTest() {
    // The class text names its placeholder twice, so a replacement that stops at the first one
    // shows up as a wrong lock text.
    texts.SetText(401603, L"grade #CLASS# (#CLASS#)");
    texts.SetText(401604, L"extra");
    texts.SetText(401617, L"below #LEVEL#");
  }
  // Dereferences the item unchecked, so the set needs a row in the table; the lock loop below
  // asserts the item before it comes here.
  XUI::CXUI_Wnd* Lock(int32_t iSetNo) const { return Item(iSetNo)->GetControl(L"IMG_SKILLSET_CLOSE"); }
  void Init() { Run("SkillSetInit(GetUIWnd('SFRM_SKILLSET'))"); }
};

// Checks the rules twice: as the bare list from GetOpenSkillSetList, then as what the window draws
// for the same table. Unit value 1 is the level, 2 the class and 65010 the number of extra sets.
TEST_F(SkillSetWindowTest, OpenRulesLockSetsAndNameWhy) {
  // Two extra-set rows, a level-bound row, a class row and two of no type.
  FillTable({{1, 5, 1, 2, 0}, {2, 5, 2, 0, 0}, {3, 5, 2, 0, 0}, {4, 5, 3, 20, 0}, {5, 5, 0, 0, 0}, {6, 5, 4, 0, 0}});
  struct Case {
    int32_t iLevel;
    int32_t iClass;
    int32_t iExtra;
    std::vector<int32_t> kOpen;
  };
  const Case akCases[] = {
      {19, 5, 0, {1, 4}},        // below the level bound, no extra count
      {20, 5, 1, {1, 2}},        // one count: only the first extra row
      {20, 5, 2, {1, 2, 3}},     // both extra rows take the counts
      {20, 4, 3, {2, 3, 4}},     // the count left over opens the level row; grade 1 < 2
      {20, 0, -1, {}},
  };
  for (const Case& kCase : akCases) {
    // Every value is set anew in each round because the unit keeps what the round before left in
    // it.
    player.unit.Set(1, kCase.iLevel);
    player.unit.Set(2, kCase.iClass);
    player.unit.Set(65010, kCase.iExtra);
    std::vector<int32_t> kOpen;
    GetOpenSkillSetList(player.unit, kOpen);
    EXPECT_EQ(kOpen, kCase.kOpen) << kCase.iLevel << " " << kCase.iExtra;
  }
  // Class 4 is grade 1, level 20 is not below the bound of 20 and the extra count is 0, so each of
  // the six sets is locked.
  player.unit.Set(1, 20);
  player.unit.Set(2, 4);
  player.unit.Set(65010, 0);
  Init();
  // The level text shows the highest level that still opens the set: a bound of 20 reads "below
  // 19". Sets of type 0 or 4 are locked without a reason, so their text is empty.
  const std::pair<int32_t, const wchar_t*> akLocks[] = {{1, L"grade 2 (2)"}, {2, L"extra"}, {3, L"extra"},
                                                        {4, L"below 19"},    {5, L""},      {6, L""}};
  for (const auto& [iSetNo, pwcText] : akLocks) {
    ASSERT_NE(Item(iSetNo), nullptr) << iSetNo;
    EXPECT_TRUE(Lock(iSetNo)->VIsVisible()) << iSetNo;
    EXPECT_EQ(Lock(iSetNo)->Text(), pwcText) << iSetNo;
    auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(Item(iSetNo)->GetControl(L"ICN_SKILLSET"));
    EXPECT_TRUE(pkIcon->GrayScale()) << iSetNo;
  }
  // One level lower opens set 4. The second Init works on a window already drawn, so it has to
  // hide the old lock and clear its text as well.
  player.unit.Set(1, 19);
  Init();
  EXPECT_FALSE(Lock(4)->VIsVisible());
  EXPECT_EQ(Lock(4)->Text(), L"");
  const XUI::tagIconRecord& kSetIcon = dynamic_cast<XUI::CXUI_Icon*>(Item(4)->GetControl(L"ICN_SKILLSET"))->IconInfo();
  EXPECT_EQ(uint32_t{kSetIcon.key}, 4u);
  EXPECT_EQ(int32_t{kSetIcon.group}, 248);
}

// Tests the edges of the ranges: 4 is still grade 1 and 5 is grade 2, 12 is still 2 and 13 is 3,
// 28 is 4 and 29 falls back to 0. Negative and large classes give 0 too.
TEST_F(SkillSetWindowTest, ClassGradesFollowTheClassRanges) {
  const std::pair<int32_t, int32_t> akGrades[] = {{0, 0}, {4, 1}, {5, 2}, {12, 2}, {13, 3}, {28, 4},
                                                  {29, 0}, {63, 0}, {64, 0}, {-1, 0}, {200, 0}};
  for (const auto& [iClass, iGrade] : akGrades) {
    Run("grade = GetClassLevel(" + std::to_string(iClass) + ")");
    EXPECT_EQ(Global("grade"), std::to_string(iGrade)) << iClass;
  }
}

TEST_F(SkillSetWindowTest, SlotsShowThePlayersSetAndLockedSetsShowNothing) {
  // Set 31 asks for grade 1, which class 1 meets. Set 32 asks for grade 9 and stays locked; its 12
  // slots also exceed the ten frames.
  FillTable({{31, 4, 1, 1, 7}, {32, 12, 1, 9, 0}});
  player.unit.Set(2, 1);
  SSkillSet kSet = OneSkillSet(31, 0, 101001, 2, 0);
  kSet.iSkillNo[1] = 101002;
  kSet.byDelay[1] = 5;
  kSet.byDelay[2] = 25;
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, kSet}, {32, OneSkillSet(32, 0, 5, 2, 5)}});
  Init();
  // Delays are held in tenths of a second: 5 reads "0.5" and 25 reads "2.5", while the control's
  // custom data keeps the raw number.
  const wchar_t* const apwcTexts[] = {L"0", L"0.5", L"2.5", L"0"};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(SlotTime(31, i)->Text(), apwcTexts[i]) << i;
    EXPECT_EQ(IntData(SlotTime(31, i)), kSet.byDelay[i]) << i;
    EXPECT_TRUE(Slot(31, i)->VIsVisible()) << i;
  }
  for (int32_t i = 4; i < 10; ++i) EXPECT_FALSE(Slot(31, i)->VIsVisible()) << i;
  XUI::tagIconRecord kIcon;
  ASSERT_TRUE(Slot(31, 0)->GetControl(L"ICN_SKILL")->CopyCustomDataTo(&kIcon, sizeof kIcon));
  EXPECT_EQ(uint32_t{kIcon.key}, 101001u);
  EXPECT_EQ(int32_t{kIcon.group}, 2);
  // Adding 0 makes a plain value, so EXPECT_EQ binds no reference to the member itself.
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Icon*>(Item(31)->GetControl(L"ICN_SKILLSET"))->IconInfo().icon + 0, 7);
  // A slot count beyond the builder's frames shows the ten frames; the
  // locked set keeps no skills.
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_TRUE(Slot(32, i)->VIsVisible()) << i;
    EXPECT_EQ(SlotTime(32, i)->Text(), L"") << i;
    // Size 0 means no delay was stored at all, which differs from a stored delay of 0.
    EXPECT_EQ(SlotTime(32, i)->GetCustomDataSize(), 0u) << i;
    EXPECT_FALSE(Slot(32, i)->GetControl(L"ICN_SKILL")->VIsVisible()) << i;
  }
  EXPECT_FALSE(Window()->GetControl(L"BTN_SAVE")->IsEnable());
}

TEST_F(SkillSetWindowTest, TheSetWindowOpensBesideTheSkillWindow) {
  FillTable({{31, 4, 1, 1, 0}});
  // The skill window: x 420, y 50, 200 wide; the set window 400 wide.
  XUI::CXUI_Manager::Instance().Activate(L"SFRM_SKILL_WINDOW", false, L"");
  // The screen size is global and outlives the test, so it is put back at the end.
  const POINT2 kScreen = XUI::Globals().screenSize;
  // 420 + 200 puts the window at 620, and 620 + 400 = 1020 just fits. One pixel less and it moves
  // to the left side.
  XUI::Globals().screenSize = {1020, 768};
  Init();
  EXPECT_EQ(Window()->Location().x, 620);
  EXPECT_EQ(Window()->Location().y, 60);
  XUI::Globals().screenSize = {1019, 768};
  Init();
  EXPECT_EQ(Window()->Location().x, 10) << "no room on the right: on the left";
  XUI::Globals().screenSize = kScreen;
}

// The minimum belongs to the slot after the pause skill. It raises a shorter delay at once, but
// taking the pause skill away lowers only the minimum.
TEST_F(SkillSetWindowTest, APauseSkillRaisesTheNextSlotsMinimumDelay) {
  FillTable({{31, 10, 1, 1, 0}});
  player.unit.Set(2, 1);
  SSkillSet kSet;
  kSet.bySetNo = 31;
  kSet.byDelay[3] = 1;
  kSet.byDelay[5] = 8;
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, kSet}});
  Init();
  // The minimum is stored on both arrow buttons, and the two copies have to agree.
  auto kMinimum = [this](int32_t iSlot) {
    XUI::CXUI_Wnd* pkDelay = Slot(31, iSlot)->GetControl(L"FRM_DELAY");
    const int32_t iUp = IntData(pkDelay->GetControl(L"BTN_UP"));
    EXPECT_EQ(iUp, IntData(pkDelay->GetControl(L"BTN_DOWN")));
    return iUp;
  };
  SetSkillSetNextDelay(Slot(31, 2)->GetControl(L"ICN_SKILL"), kSkillSetPauseSkill);
  EXPECT_EQ(IntData(SlotTime(31, 3)), 3);
  EXPECT_EQ(SlotTime(31, 3)->Text(), L"0.3");
  EXPECT_EQ(kMinimum(3), 3);
  SetSkillSetNextDelay(Slot(31, 2)->GetControl(L"ICN_SKILL"), 0);
  EXPECT_EQ(kMinimum(3), 0);
  EXPECT_EQ(IntData(SlotTime(31, 3)), 3) << "an emptied slot keeps the delay it raised";
  SetSkillSetNextDelay(Slot(31, 4)->GetControl(L"ICN_SKILL"), kSkillSetPauseSkill);
  EXPECT_EQ(IntData(SlotTime(31, 5)), 8) << "a longer delay stays";
  // Slot 9 is the last and has no next slot. Slot 0 staying at 0 shows that the call does not wrap
  // round.
  SetSkillSetNextDelay(Slot(31, 9)->GetControl(L"ICN_SKILL"), kSkillSetPauseSkill);
  SetSkillSetNextDelay(nullptr, kSkillSetPauseSkill);
  EXPECT_EQ(IntData(SlotTime(31, 0)), 0);
}

TEST_F(SkillSetWindowTest, SaveSendsTheFilledSetsAndKeepsThem) {
  FillTable({{31, 4, 1, 1, 0}, {32, 4, 1, 1, 0}, {40, 4, 2, 0, 0}});
  player.unit.Set(2, 1);
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, OneSkillSet(31, 0, 101001, 2, 5)}, {40, OneSkillSet(40, 0, 7, 2, 5)}});
  Init();
  Run("ChangeSaveState(true)");
  EXPECT_TRUE(IsSkillSetSaveEnabled());
  Run("SkillSetSave()");
  ASSERT_EQ(Sent().size(), 1u);
  // Count 1, mark 2, set 31, delays 5 and nine zeros, types 2 and nine
  // zeros, skill 101001 in slot 0, nine more skill numbers and ten check
  // skill numbers of zero.
  vtest::Bytes kExpected = vtest::HexBytes(
      "B5 00 01 00 00 00 02 1F 05 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 89 8A 01 00");
  // The full length is 2 + 4 + 1 for opcode, count and mark, then 101 for the set: its number, ten
  // delays, ten types and twenty 4-byte numbers.
  kExpected.resize(108, 0);
  EXPECT_EQ(Sent()[0], kExpected) << "set 40 is locked and drops; set 32 is empty";
  // Saving replaces the actor's sets instead of merging into them, so locked set 40 is gone here
  // too.
  const CONT_USER_SKILLSET& kActorSets = player.actor->GetSkillSetPlayer().GetSkillSets();
  ASSERT_EQ(kActorSets.size(), 1u);
  EXPECT_EQ(kActorSets.at(31).iSkillNo[0] + 0, 101001);
  ASSERT_EQ(player.unit.GetMySkill().GetSkillSet().size(), 1u);
  EXPECT_EQ(player.unit.GetMySkill().GetSkillSet().at(31).byDelay[0], 5);
}

// No skill is placed, yet the set is sent: a delay alone makes it count as filled.
TEST_F(SkillSetWindowTest, ADelayBeyondAByteIsSavedAtItsTop) {
  FillTable({{31, 4, 1, 1, 0}});
  player.unit.Set(2, 1);
  Init();
  const int32_t iDelay = 300;
  SlotTime(31, 1)->SetCustomData(&iDelay, sizeof iDelay);
  const int32_t iNegative = -4;
  SlotTime(31, 2)->SetCustomData(&iNegative, sizeof iNegative);
  Run("SkillSetSave()");
  ASSERT_EQ(Sent().size(), 1u);
  ASSERT_EQ(Sent()[0].size(), 108u);
  EXPECT_EQ(Sent()[0][7], 31);
  // The set number is at byte 7 and the delays start at 8, so slot 1 is byte 9 and slot 2 byte 10.
  // 300 is cut to 255 and -4 to 0.
  EXPECT_EQ(Sent()[0][9], 255) << "slot 1's delay";
  EXPECT_EQ(Sent()[0][10], 0) << "slot 2's delay";
}

TEST_F(SkillSetWindowTest, SaveWithNothingFilledSendsNoSet) {
  FillTable({{31, 4, 1, 1, 0}});
  player.unit.Set(2, 1);
  player.actor->GetSkillSetPlayer().SetSkillSets({{31, OneSkillSet(31, 0, 101001, 2, 5)}});
  Init();
  // Both the skill and its delay have to go, since a delay left behind would still get the set
  // sent.
  Slot(31, 0)->GetControl(L"ICN_SKILL")->ClearCustomData();
  SlotTime(31, 0)->ClearCustomData();
  Run("SkillSetSave()");
  ASSERT_EQ(Sent().size(), 1u);
  // Without sets the packet ends after the count; the mark byte is left out as well.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 00 00 00 00 00"));
  EXPECT_TRUE(player.actor->GetSkillSetPlayer().GetSkillSets().empty());
  EXPECT_TRUE(player.unit.GetMySkill().GetSkillSet().empty());
}

TEST_F(SkillSetWindowTest, CloseAsksFirstWhileChangesAreUnsaved) {
  FillTable({{31, 4, 1, 1, 0}});
  Init();
  Run("ChangeSaveState(true) SkillSetClose()");
  // The same display pass follows both closes, so the window surviving this one is due to the
  // unsaved state alone.
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_NE(Window(), nullptr) << "the question box answers for the window";
  Run("ChangeSaveState(false) SkillSetClose()");
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(IsSkillSetSaveEnabled());
}

}  // namespace
