/*
 * Fills the mission result forms from hand-written result messages and reads the texts, flags and
 * cells back from the controls. A typical test dispatches a hex message into the mission
 * singleton, fetches a form from the window manager, calls one fill method on it and compares the
 * controls. The forms keep their contents between calls, so several tests first write a stale text
 * or hide a control to prove that the fill touched it. The level ranges come from the table
 * manager instead, and the number animation is stepped as a plain struct.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "client/features/missionresult/QdMissionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace resulttest {
namespace {

class MissionFormsTest : public MissionScreenTest {
 protected:
  void SetUp() override {
    MissionScreenTest::SetUp();
    texts.SetText(224, L"Lv");
    texts.SetText(401040, L"(none)");
    texts.SetText(401049, L"%d%%");
    texts.SetText(401050, L"%d hits");
    texts.SetText(401054, L"%d coins");
    texts.SetText(30003, L"Mage");
  }
  void TearDown() override {
    // The table manager is a singleton that the level range test fills; emptying it here keeps
    // mission 7's row from reaching a later test.
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    MissionScreenTest::TearDown();
  }

  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static QdMissionComplete& Mission() { return QdMissionComplete::Instance(); }
  // Info() activates the form again on each read, so the checks hold only if activating returns
  // the window the fill wrote to, with its contents kept.
  static XUI::CXUI_Wnd* Form(const wchar_t* pcId) { return Manager().Activate(pcId, false, L""); }
  static XUI::CXUI_Wnd* Info(const wchar_t* pcId) {
    return Form(L"FRM_MISSION_COMPLETE_NEW")->GetControl(L"FRM_MY_INFO")->GetControl(pcId);
  }
  static std::wstring Text(XUI::CXUI_Wnd* pkWnd) { return pkWnd != nullptr ? pkWnd->Text() : L"<missing>"; }
};

TEST_F(MissionFormsTest, TheInitialBlockNamesTheMembersAndClearsEveryNumber) {
  ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00")));
  ASSERT_EQ(Mission().GetMyIndex(), 0);
  XUI::CXUI_Wnd* pkForm = Form(L"FRM_MISSION_COMPLETE_NEW");
  Info(L"FRM_TIME_NUM")->VSetText(L"old");
  ASSERT_TRUE(Mission().FillMyInfo(pkForm, true));
  const wchar_t* apcNames[] = {L"M", L"B", L"C", L"(none)"};
  const wchar_t* apcShares[] = {L"0%", L"0%", L"0%", L""};
  // Slot j reads name and share controls numbered from 1 but a cursor numbered from 0: j = 2 reads
  // TEXT3 and CURSOR2. The fourth slot has no member and so shows the placeholder name and an
  // empty share, not 0%.
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(Text(Info((L"FRM_MISSION_MEMBER_NAME_TEXT" + std::to_wstring(j + 1)).c_str())), apcNames[j]);
    EXPECT_EQ(Text(Info((L"FRM_MISSION_MEMBER_SCORE_TEXT" + std::to_wstring(j + 1)).c_str())), apcShares[j]);
    EXPECT_EQ(Info((L"FRM_MISSION_MEMBER_CURSOR" + std::to_wstring(j)).c_str())->VVisibleFlag(), j == 0);
  }
  EXPECT_EQ(Text(Info(L"FRM_HIT_NUM")), L"12 hits");
  EXPECT_EQ(Text(Info(L"FRM_TIME_NUM")), L"00:00:00");
  EXPECT_EQ(Text(Info(L"FRM_MISSION_BONUSEXP_NUM")), L"0");
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(Info(L"BAR_XP"));
  ASSERT_NE(pkBar, nullptr);
  EXPECT_EQ(pkBar->Max(), 120);
  EXPECT_FALSE(Info(L"ANI_MY_SENSE")->VVisibleFlag());
  EXPECT_EQ(Text(Info(L"ANI_MY_ABILITY")), L"0%");
  EXPECT_FALSE(Info(L"FRM_MISSION_TOTAL1_MIN1")->VVisibleFlag());
  EXPECT_EQ(Info(L"FRM_MISSION_BONUS_9")->FontColor(), 0xFF5E5E5Eu);
  EXPECT_FALSE(Info(L"FRM_MISSION_BONUS_POINT1")->VVisibleFlag());
  EXPECT_FALSE(Mission().FillMyInfo(Form(L"FRM_MY_INFO_NEXT"), true)) << "no player's block";
}

TEST_F(MissionFormsTest, SharesAddUpToAHundredWithTheLastMemberTakingTheRest) {
  struct Case {
    const char* scores[3];
    int shares[4];
  };
  // Scores are hex bytes: 32, 1e and 14 are 50, 30 and 20, which add up to 100 and are their own
  // percentages. Three scores of 1 give 33, 33 and 100 - 66 = 34. A total of zero gives four
  // zeros, so the method must not divide by it.
  const Case aCases[] = {{{"32", "1e", "14"}, {50, 30, 20, 0}}, {{"01", "01", "01"}, {33, 33, 34, 0}},
                         {{"00", "00", "00"}, {0, 0, 0, 0}}};
  for (const Case& kCase : aCases) {
    std::string kMembers;
    for (int i = 0; i < 3; ++i)
      kMembers += MissionMemberHex(i == 0 ? "11" : i == 1 ? "22" : "33", "01 00 00 00", "00 00 00 00 ",
                         (std::string(kCase.scores[i]) + " 00 00 00 00 00 00 00").c_str());
    ASSERT_TRUE(Dispatch(FullMissionResultHex(kMembers, "03 00 00 00", "00 00 00 00")));
    const std::array<int32_t, 4> aiShares = Mission().GetScoreShares();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(aiShares[i], kCase.shares[i]) << kCase.scores[0] << " member " << i;
  }
  XUI::CXUI_Wnd* pkForm = Form(L"FRM_MISSION_COMPLETE_NEW");
  resultWorld.sounds.clear();
  // The index counts from 0 and the control from 1, so 2 writes TEXT3. The last case above left
  // the scores at zero, hence 0%. Index 3 also succeeds, but writes an empty text and plays no
  // sound.
  ASSERT_TRUE(Mission().SetMemberShare(pkForm, 2));
  ASSERT_TRUE(Mission().SetMemberShare(pkForm, 3));
  EXPECT_EQ(Text(Info(L"FRM_MISSION_MEMBER_SCORE_TEXT3")), L"0%");
  EXPECT_EQ(Text(Info(L"FRM_MISSION_MEMBER_SCORE_TEXT4")), L"");
  EXPECT_EQ(resultWorld.sounds, std::vector<std::string>{"Mission_Clear03"}) << "only for an existing member";
}

TEST_F(MissionFormsTest, TheTotalDigitsTakeTheirCellsAndTheHundredsAreNotCut) {
  ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00")));
  XUI::CXUI_Wnd* pkForm = Form(L"FRM_MISSION_COMPLETE_NEW");
  // Parts 2 to 4 land on MIN0 to MIN2. The first cell is 13, so the leading part is kept whole
  // instead of being reduced to one digit.
  const int aiCells[] = {13, 1, 6};
  for (int iPart = 2; iPart <= 4; ++iPart) {
    ASSERT_TRUE(Mission().ShowTotalDigit(pkForm, iPart));
    XUI::CXUI_Wnd* pkDigit = Info((L"FRM_MISSION_TOTAL1_MIN" + std::to_wstring(iPart - 2)).c_str());
    EXPECT_TRUE(pkDigit->VVisibleFlag());
    EXPECT_EQ(pkDigit->UVInfo().Index, aiCells[iPart - 2]) << "digit " << iPart;
  }
  EXPECT_FALSE(Mission().ShowTotalDigit(pkForm, 5));
  EXPECT_EQ(resultWorld.sounds, std::vector<std::string>(3, "Mission_Clear02"));
}

TEST_F(MissionFormsTest, ClearTimesAreThreePairsAndLongerHours) {
  // 3723000 ms is 3723 s, or 1 h, 2 min and 3 s; 360000000 ms is exactly 100 h, so the hours may
  // take a third digit. A negative time counts as zero.
  const std::pair<int64_t, const wchar_t*> aCases[] = {
      {0, L"00:00:00"}, {3723000, L"01:02:03"}, {360000000, L"100:00:00"}, {-5000, L"00:00:00"}};
  XUI::CXUI_Wnd* pkTime = Info(L"FRM_TIME_NUM");
  for (const auto& [i64Ms, pcText] : aCases) {
    ASSERT_TRUE(QdMissionComplete::FormatClearTime(pkTime, i64Ms));
    EXPECT_EQ(pkTime->Text(), pcText) << i64Ms;
  }
  EXPECT_FALSE(QdMissionComplete::FormatClearTime(nullptr, 1000));
}

TEST_F(MissionFormsTest, TheRankBlockShowsTheStarsAndTheBestEntry) {
  ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00")));
  XUI::CXUI_Wnd* pkForm = Form(L"FRM_MISSION_COMPLETE_NEW");
  XUI::CXUI_Wnd* pkRank = pkForm->GetControl(L"FRM_RANK");
  for (int s = 0; s <= 6; ++s) pkRank->GetControl(L"IMG_STAR" + std::to_wstring(s))->VVisible(false);
  ASSERT_TRUE(Mission().FillTopRank(pkForm));
  for (int s = 0; s <= 6; ++s) EXPECT_EQ(pkRank->GetControl(L"IMG_STAR" + std::to_wstring(s))->VVisibleFlag(), s <= 2);
  EXPECT_EQ(pkRank->GetControl(L"FRM_RANK_NUM")->Text(), L"1");
  EXPECT_EQ(pkRank->GetControl(L"FRM_TIME")->Text(), L"01:02:03");
  EXPECT_EQ(pkRank->GetControl(L"FRM_POINT")->Text(), L"900");
  EXPECT_EQ(pkRank->GetControl(L"FRM_LEVEL")->Text(), L"42");
  EXPECT_EQ(pkRank->GetControl(L"FRM_CLASS")->Text(), L"Mage");
  EXPECT_EQ(pkRank->GetControl(L"FRM_NAME")->Text(), L"Ann");
  EXPECT_EQ(pkRank->GetControl(L"FRM_MEMO")->Text(), L"hi");
  EXPECT_FALSE(Mission().FillTopRank(Form(L"FRM_MY_INFO_NEXT")));
}

TEST_F(MissionFormsTest, TheCoinPanelFollowsTheMissionTypeAndSaturatesTheCoins) {
  struct Case {
    const char* type;
    const wchar_t* coin0;
    bool enabled;
  };
  // Type 0 shows a coin amount held at 2147483647, the largest signed 32-bit value, instead of one
  // wrapped to a negative number; type 1 shows 0 for the same members and enables BTN_QS.
  for (const Case& kCase : {Case{"00 00 00 00", L"2147483647 coins", false}, Case{"01 00 00 00", L"0 coins", true}}) {
    ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", kCase.type)));
    XUI::CXUI_Wnd* pkNext = Form(L"FRM_MY_INFO_NEXT");
    pkNext->GetControl(L"SFRM_EXIT_BG")->VVisible(true);
    ASSERT_TRUE(Mission().FillMyInfoNext(pkNext, true));
    EXPECT_EQ(pkNext->GetControl(L"FRM_COIN_TEXT0")->Text(), kCase.coin0);
    EXPECT_EQ(pkNext->GetControl(L"FRM_COIN_TEXT1")->Text(), L"7 coins");
    EXPECT_EQ(pkNext->GetControl(L"FRM_COIN_TEXT2")->VVisibleFlag(), !kCase.enabled);
    EXPECT_EQ(pkNext->GetControl(L"BTN_QS")->IsEnable(), kCase.enabled);
    EXPECT_FALSE(pkNext->GetControl(L"SFRM_EXIT_BG")->VVisibleFlag());
    EXPECT_FALSE(pkNext->GetControl(L"SFRM_GADACOIN")->VVisibleFlag());
    // The fourth slot receives four bytes of data; the next test tells a slot with an item by more
    // than four and a cleared one by none.
    EXPECT_EQ(pkNext->GetControl(L"SFRM_BONUS3")->GetControl(L"IMG_BONUS")->GetCustomDataSize(), 4u);
  }
  EXPECT_TRUE(Mission().FillMyInfoNext(Form(L"FRM_MY_INFO_NEXT"), false)) << "the player is a member";
}

TEST_F(MissionFormsTest, OtherMembersFillTheirBlocksInOrderAndStopAtTheCount) {
  // Cutting the text at two thirds leaves two whole members only while the three records are
  // equally long.
  const std::string kTwo = ThreeMembersHex().substr(0, ThreeMembersHex().size() / 3 * 2);
  ASSERT_TRUE(Dispatch(FullMissionResultHex(kTwo, "02 00 00 00", "00 00 00 00")));
  ASSERT_EQ(Mission().GetMemberCount(), 2);
  XUI::CXUI_Wnd* pkNext = Form(L"FRM_MY_INFO_NEXT");
  for (const wchar_t* pcBlock : {L"FRM_OTHER_INFO1", L"FRM_OTHER_INFO2"}) pkNext->GetControl(pcBlock)->VSetText(L"old");
  ASSERT_TRUE(Mission().FillOtherMembers(pkNext, false));
  XUI::CXUI_Wnd* pkBryn = pkNext->GetControl(L"FRM_OTHER_INFO0");
  EXPECT_EQ(pkBryn->Text(), L"Lv. 5 B");
  EXPECT_TRUE(pkBryn->GetControl(L"IMG_RANK_CHAR")->VVisibleFlag());
  EXPECT_EQ(pkBryn->GetControl(L"IMG_RANK_CHAR")->UVInfo().Index, 2);
  EXPECT_GT(pkBryn->GetControl(L"SFRM_BONUS0")->GetControl(L"IMG_BONUS")->GetCustomDataSize(), 4u);
  // The count that bounds the blocks includes the player: with two members the fill writes block
  // 0, empties block 1 for lack of a third member, and leaves block 2 alone.
  EXPECT_EQ(pkNext->GetControl(L"FRM_OTHER_INFO1")->Text(), L"") << "no third member";
  EXPECT_EQ(pkNext->GetControl(L"FRM_OTHER_INFO2")->Text(), L"old") << "two members, two blocks";

  ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00")));
  ASSERT_TRUE(Mission().FillOtherMembers(pkNext, false));
  EXPECT_EQ(pkNext->GetControl(L"FRM_OTHER_INFO1")->Text(), L"") << "level 0 shows no title";
  EXPECT_TRUE(pkNext->GetControl(L"FRM_OTHER_INFO1")->GetControl(L"IMG_RANK_CHAR")->VVisibleFlag());
  ASSERT_TRUE(Mission().FillOtherMembers(pkNext, true));
  EXPECT_EQ(pkBryn->Text(), L"");
  EXPECT_FALSE(pkBryn->GetControl(L"IMG_RANK_CHAR")->VVisibleFlag());
  EXPECT_EQ(pkBryn->GetControl(L"SFRM_BONUS0")->GetControl(L"IMG_BONUS")->GetCustomDataSize(), 0u);
  EXPECT_EQ(pkNext->GetControl(L"FRM_OTHER_INFO2")->Text(), L"") << "clearing empties every block";
}

TEST_F(MissionFormsTest, TheSensePercentagesGiveTheLostPointToTheLarger) {
  ASSERT_TRUE(Dispatch(FullMissionResultHex(ThreeMembersHex(), "03 00 00 00", "00 00 00 00")));
  int32_t iFirst = -1, iSecond = -1;
  Mission().GetMemberShares(iFirst, iSecond);
  // Cutting both percentages down can lose a point, as a split of 1 to 2 gives 33 and 66; the
  // larger takes it, so the pair adds up to 100.
  EXPECT_EQ(iFirst, 33);
  EXPECT_EQ(iSecond, 67);
  Mission().GetResult().Clear();
  Mission().GetMemberShares(iFirst, iSecond);
  EXPECT_EQ(iFirst + iSecond, 0);
}

TEST_F(MissionFormsTest, ANumberAnimationKeepsTheFirstOfItsWindow) {
  resultWorld.now = 10.0f;
  ASSERT_TRUE(Mission().AddNumberAni(L"FRM_TIME_NUM", 3000, 1.5f, 0.0f, true));
  // The window already has an animation, so the second request is refused and the first keeps
  // running.
  EXPECT_FALSE(Mission().AddNumberAni(L"FRM_TIME_NUM", 99, 1.0f, 0.0f, false));
  EXPECT_FLOAT_EQ(Mission().GetNumberAniValue(L"FRM_TIME_NUM"), 0.0f);
  EXPECT_FLOAT_EQ(Mission().GetNumberAniValue(L"FRM_HIT_NUM"), 0.0f);
  resultWorld.loaded = false;
  EXPECT_FALSE(Mission().AddNumberAni(L"FRM_HIT_NUM", 1, 1.0f, 0.0f, true));
}

// Mission 7's definition row: the minimum levels 10, 20, ... 60 of its six
// slots in values 12 to 17, the maximum levels 15, 25, ... 65 in values 18
// to 23. An index above 6 counts as 6, which no slot holds.
TEST_F(MissionFormsTest, TheLevelRangesComeFromTheMissionDefinitionWithTheIndexCappedAtSix) {
  tagTblDefTable057 kRow;
  int32_t aiValues[24] = {};
  for (int32_t i = 0; i < 6; ++i) {
    aiValues[12 + i] = 10 * (i + 1);
    aiValues[18 + i] = 10 * (i + 1) + 5;
  }
  // The 24 values are laid over the row's bytes, so value 12 starts at byte 48; this holds while
  // the row can be copied bytewise and is at least 96 bytes long.
  std::memcpy(&kRow, aiValues, sizeof(aiValues));
  DefTables kTables;
  tabletest::At<57>(kTables).emplace(tagTBL_KEY<int>(7), kRow);
  CTableDataManager& kManager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(kManager, kTables));
  struct Case {
    int mission, range, min, max;
  };
  // Range 1 reads values 13 and 19, giving 20 and 25. A negative range, an unknown mission and
  // mission 0 give 0 instead of failing.
  const Case aCases[] = {{7, 0, 10, 15}, {7, 1, 20, 25}, {7, 5, 60, 65}, {7, 6, 0, 0},
                         {7, 9, 0, 0},   {7, -1, 0, 0},  {8, 0, 0, 0},   {0, 0, 0, 0}};
  for (const Case& kCase : aCases) {
    EXPECT_EQ(QdMissionComplete::GetMissionMinLevel(kCase.mission, kCase.range), kCase.min) << kCase.range;
    EXPECT_EQ(QdMissionComplete::GetMissionMaxLevel(kCase.mission, kCase.range), kCase.max) << kCase.range;
  }
}

TEST(ResultNumberAniTest, CountsUpOrDownOverItsDurationAfterTheDelay) {
  struct Case {
    bool up;
    float at;
    int value;
    bool done;
  };
  // The count begins at 9.5 + 0.5 = 10, so 11.25 is 1.25 / 2.5, half way, and 12.5 is the end. A
  // time before the beginning holds the starting value, and one past the end holds the final
  // value. The times up to 12.5 are exact in binary, so the check at the very end does not hang on
  // rounding.
  const Case aCases[] = {{true, 10.0f, 0, false},  {true, 11.25f, 50, false}, {true, 12.5f, 100, true},
                         {false, 11.25f, 50, false}, {false, 12.6f, 0, true},  {true, 9.0f, 0, false}};
  for (const Case& kCase : aCases) {
    SResultNumberAni kAni;
    kAni.fStartTime = 9.5f;
    kAni.fDelay = 0.5f;
    kAni.fDuration = 2.5f;
    kAni.iTarget = 100;
    kAni.bCountUp = kCase.up;
    EXPECT_EQ(kAni.Step(kCase.at), kCase.done) << kCase.at;
    EXPECT_EQ(kAni.iCurrent, kCase.value) << kCase.up << " at " << kCase.at;
  }
}

}  // namespace
}  // namespace resulttest
