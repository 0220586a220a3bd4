// The couple search windows and their pages, the sweethearts' play time
// and its answer (22), the wedding screens and the sweetheart notices.
#include <gtest/gtest.h>

#include <cstdio>

#include "client/app/QdClientSwitches.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/tests/CoupleTestWorld.h"
#include "client/script/QdScripting.h"
#include "xui/base/CXUI_Globals.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;

// The manager is one shared instance, so its lists, page number and couple record carry over from
// one answer to the next within a test.
QdClientCoupleMgr& CoupleMgr() { return QdClientCoupleMgr::Instance(); }

// A whole candidate: the one-letter name, character GUID 4, GUID A 5, a
// value, map 3, no instance, level 45, the rest empty (133 bytes).
std::string Candidate(const char* letterHex) {
  // The letter's hex byte and the 00 after it form one little-endian UTF-16 unit, matching the
  // count of 1 in front: "4E" gives 4E 00, which is N. The level 2D is 45. A changed field width
  // shifts every field after it and the total of 133 bytes.
  return std::string("01 00 00 00 ") + letterHex + " 00 " + Guid("44") + Guid("55") + "07 00 00 00 03 00 00 00 " +
         friendtest::Zeros(16) + "2D 00 00 00 00 00 00 " + friendtest::Zeros(32) + "00 00 00 00 00 00 " +
         friendtest::Zeros(16) + friendtest::Zeros(6) + "00 00 00 00";
}

// Builds command 2 with result 1 and that many candidates. The count fills only the lowest byte,
// so it must stay within 0 to 255. Candidate 0 is N, candidate 10 is K and the rest are A, so the
// first row tells page 0 from page 1.
std::string FindAnswer(int count) {
  char countHex[16];
  std::snprintf(countHex, sizeof(countHex), "%02X 00 00 00", count);
  std::string hex = std::string("02 01 ") + countHex;
  for (int i = 0; i < count; ++i) hex += " " + Candidate(i == 0 ? "4E" : (i == 10 ? "4B" : "41"));
  return hex;
}

class CoupleWindowsTest : public coupletest::CoupleTest {
 protected:
  // The switch is saved before the script assertion, because TearDown still runs when SetUp fails
  // and would otherwise write back the member's default.
  void SetUp() override {
    CoupleTest::SetUp();
    world.me = GuidOf(L'1');
    savedUseCoupleUI = ClientSwitches().bUseCoupleUI;
    ClientSwitches().bUseCoupleUI = true;
    QdScripting::Configure(QdScriptSettings());
    ASSERT_TRUE(QdScripting::Init());
  }
  // The couple switch belongs to the whole process; without putting it back, later tests would run
  // with the value set here.
  void TearDown() override {
    ClientSwitches().bUseCoupleUI = savedUseCoupleUI;
    QdScripting::Terminate();
    CoupleTest::TearDown();
  }
  // The find window must be active and hold the row and the control: the lookups are chained
  // without a null check.
  std::wstring FindText(const wchar_t* row, const wchar_t* id) {
    XUI::CXUI_Wnd* find = manager->FindActive(L"SFRM_COUPLE_FIND");
    return find->GetControl(row)->GetControl(id)->Text();
  }
  bool savedUseCoupleUI = true;
};

TEST_F(CoupleWindowsTest, TheFindListShowsTenAPageAndCountsPagesByWholeTens) {
  // 23 candidates make two full pages and a third with three rows, hence "1/3" between the colour
  // marks.
  ASSERT_TRUE(Answer(FindAnswer(23)));
  ASSERT_EQ(CoupleMgr().GetCandidates().size(), 23u);
  XUI::CXUI_Wnd* find = manager->FindActive(L"SFRM_COUPLE_FIND");
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->GetControl(L"SFRM_PAGE_NO")->Text(), L"{C=0xFFA0410D/}1{C=0xFF4D3413/}/3");
  EXPECT_EQ(FindText(L"FRM_INFO_0", L"SFRM_NAME"), L"N");
  EXPECT_EQ(FindText(L"FRM_INFO_0", L"SFRM_LOCATION"), L"T115");
  EXPECT_EQ(FindText(L"FRM_INFO_0", L"SFRM_LEVEL"), L"45");
  // The row's button carries the character GUID 4, not the candidate's other GUID 5.
  EXPECT_EQ(find->GetControl(L"BTN_INFO_BTN_0")->OwnerGuid(), GuidOf(L'4'));
  CoupleMgr().FindNextPage();
  EXPECT_EQ(CoupleMgr().GetCandidatePage(), 1);
  // Pages count from 0 while the caption counts from 1. Page 1 starts at candidate 10, the one
  // named K.
  EXPECT_EQ(FindText(L"FRM_INFO_0", L"SFRM_NAME"), L"K");
  CoupleMgr().FindNextPage();
  EXPECT_EQ(CoupleMgr().GetCandidatePage(), 2);
  // Row 9 of the last page has no candidate: empty and its button hidden.
  EXPECT_EQ(FindText(L"FRM_INFO_9", L"SFRM_NAME"), L"");
  // Row 9 of page 2 would be candidate 29, past the last one, 22.
  EXPECT_FALSE(find->GetControl(L"BTN_INFO_BTN_9")->VVisibleFlag());
  CoupleMgr().FindNextPage();
  EXPECT_TRUE(LastLineIs(L"T450064"));
  // From page 2 the steps reach 1 and 0, and the third is refused with its line. Had the refused
  // step forward moved to page 3, the third step back would land on 0 without that line, so this
  // also proves that the page stayed.
  CoupleMgr().FindPrevPage();
  CoupleMgr().FindPrevPage();
  CoupleMgr().FindPrevPage();
  EXPECT_EQ(CoupleMgr().GetCandidatePage(), 0);
  EXPECT_TRUE(LastLineIs(L"T450065"));
}

TEST_F(CoupleWindowsTest, ACandidateListThatDoesNotFitItsBytesIsDropped) {
  ASSERT_TRUE(Answer(FindAnswer(2)));
  // Two announced, the bytes of one.
  EXPECT_FALSE(Answer("02 01 02 00 00 00 " + Candidate("41")));
  // One announced in fewer than 115 bytes.
  EXPECT_FALSE(Answer("02 01 01 00 00 00 " + friendtest::Zeros(114)));
  // Both refused answers left the earlier list whole; the one candidate that did fit has not
  // replaced it.
  EXPECT_EQ(CoupleMgr().GetCandidates().size(), 2u);
  // The auto-match list is its own, and the windows stay shut without the
  // configuration's leave.
  ClientSwitches().bUseCoupleUI = false;
  // With the switch off the answer is still accepted; only its window does not open.
  ASSERT_TRUE(Answer("01 01 01 00 00 00 " + Candidate("41")));
  EXPECT_EQ(manager->FindActive(L"SFRM_COUPLE_AUTO_MATCH"), nullptr);
  ClientSwitches().bUseCoupleUI = true;
  ASSERT_TRUE(Answer("01 01 01 00 00 00 " + Candidate("41")));
  ASSERT_NE(manager->FindActive(L"SFRM_COUPLE_AUTO_MATCH"), nullptr);
  EXPECT_EQ(CoupleMgr().GetCandidates().size(), 2u);
}

TEST_F(CoupleWindowsTest, PlayTimeCountsDownNeverBelowZero) {
  QdPlayer& player = world.Add(world.me, true);
  player.SetCoupleGuid(GuidOf(L'2'));
  // The record: partner 2 and 600 s left.
  ASSERT_TRUE(Answer("07 01 " + Guid("22") + "00 00 00 00 " + friendtest::Zeros(22) + "58 02 00 00 00 00 00 00 " +
                     friendtest::Zeros(18) + Guid("00") + friendtest::Zeros(6)));
  // The bytes 58 02 are 0x0258, little-endian, so 600.
  ASSERT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTime, 600);
  world.now = 1000;
  // Counting starts from the clock at this moment, 1000. The check at 1100 takes 100 from 600 and
  // moves the reference to 1100, so the next check does not take the same seconds again.
  CoupleMgr().SetQuestTimer(true);
  world.now = 1100;
  CoupleMgr().CheckSweetHeartQuestTime();
  EXPECT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTime, 500);
  EXPECT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTimeRef, 1100);
  // 900 seconds have passed with 500 left; the rest stops at 0 instead of becoming -400.
  world.now = 2000;
  CoupleMgr().CheckSweetHeartQuestTime();
  EXPECT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTime, 0);
  // A clock gone back counts nothing.
  world.now = 1500;
  // The reference stays at 2000. If it followed the clock back to 1500, the seconds up to 2000
  // would be counted twice.
  CoupleMgr().CheckSweetHeartQuestTime();
  EXPECT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTimeRef, 2000);
}

TEST_F(CoupleWindowsTest, ThePlayTimeAnswerStartsAndStopsTheCount) {
  // The window is opened first so that its closing by the answer can be seen.
  manager->Activate(L"SFRM_SWEETHEART_IF", false, L"");
  // Command 0x16 is 22, and 2C 01 is 300 in an eight-byte value.
  ASSERT_TRUE(Answer("16 01 2C 01 00 00 00 00 00 00"));
  EXPECT_TRUE(CoupleMgr().IsPlayTimeCounting());
  EXPECT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTime, 300);
  EXPECT_NE(manager->FindOpen(L"FRM_SWEETHEART_PLAYTIME"), nullptr);
  EXPECT_EQ(manager->FindOpen(L"SFRM_SWEETHEART_IF"), nullptr);
  // The second byte, 0D instead of 01, makes the same command end the count and close the play
  // time window.
  ASSERT_TRUE(Answer("16 0D 00 00 00 00 00 00 00 00"));
  EXPECT_FALSE(CoupleMgr().IsPlayTimeCounting());
  EXPECT_EQ(manager->FindOpen(L"FRM_SWEETHEART_PLAYTIME"), nullptr);
  // Two of the value's eight bytes are there, so the answer is refused.
  EXPECT_FALSE(Answer("16 01 2C 01"));
}

TEST_F(CoupleWindowsTest, TheWeddingScreenNamesThePartnersInTheirOrder) {
  // The named script functions are replaced by recorders that add each call and its arguments to
  // the global "calls".
  ASSERT_EQ(friendtest::RunScript(friendtest::RecordCallsChunk({"WeddingFanfare", "SweetHeart_TotalMoney"})), "");
  // Each name is a unit count and its UTF-16 units, followed by a four-byte number: A with 2, then
  // B with 0. The screen shows B first, so the order of arrival is not the order shown.
  Kt::Stream wedding = friendtest::Packet("07 01 00 00 00 41 00 02 00 00 00 01 00 00 00 42 00 00 00 00 00");
  ASSERT_TRUE(CoupleMgr().RecvSweetHeartNotify(wedding));
  XUI::CXUI_Wnd* play = manager->FindActive(L"FRM_SWEETHEART_PLAY");
  ASSERT_NE(play, nullptr);
  XUI::CXUI_Wnd* frame = play->GetControl(L"FRM_FRAME");
  EXPECT_EQ(frame->GetControl(L"FRM_SWEETHEART_TEXT1")->Text(), L"B");
  EXPECT_EQ(frame->GetControl(L"FRM_SWEETHEART_TEXT2")->Text(), L"A");
  // 40 42 0F is 1000000 and the script receives 100, so the amount is passed on in units of 10000.
  Kt::Stream money = friendtest::Packet("09 40 42 0F 00 00 00 00 00");
  ASSERT_TRUE(CoupleMgr().RecvSweetHeartNotify(money));
  EXPECT_EQ(friendtest::ScriptGlobal("calls"), "WeddingFanfare()SweetHeart_TotalMoney(100)");
  // The second name announces two units but brings only 42 00.
  Kt::Stream cut = friendtest::Packet("01 01 00 00 00 41 00 02 00 00 00 42 00");
  EXPECT_FALSE(CoupleMgr().RecvSweetHeartNotify(cut)) << "a count with too few code units";
  Kt::Stream noSecond = friendtest::Packet("01 01 00 00 00 41 00");
  ASSERT_TRUE(CoupleMgr().RecvSweetHeartNotify(noSecond)) << "no count left: an empty name";
  EXPECT_TRUE(LastLineIs(L"A and "));
  Kt::Stream names = friendtest::Packet("01 01 00 00 00 41 00 01 00 00 00 42 00");
  ASSERT_TRUE(CoupleMgr().RecvSweetHeartNotify(names));
  EXPECT_TRUE(LastLineIs(L"A and B"));
}

// Before the window library stands (or once it is gone) the answers and
// notices that open or close windows change only the couple's record.
TEST_F(CoupleWindowsTest, WithoutAWindowManagerTheWindowStepsAreSkipped) {
  // Both partners stand in the world, because the couple answer below marks each of them.
  world.Add(world.me, true);
  world.Add(GuidOf(L'2'), true);
  XUI::CXUI_Manager* const saved = XUI::Globals().manager;
  XUI::Globals().manager = nullptr;
  EXPECT_TRUE(Answer(FindAnswer(2)));
  EXPECT_TRUE(Answer("16 01 2C 01 00 00 00 00 00 00"));
  EXPECT_EQ(CoupleMgr().GetCoupleInfo().i64PlayTime, 300);
  CoupleMgr().CoupleSweetHeartUI();
  Kt::Stream wedding = friendtest::Packet("07 01 00 00 00 41 00 02 00 00 00 01 00 00 00 42 00 00 00 00 00");
  EXPECT_TRUE(CoupleMgr().RecvSweetHeartNotify(wedding));
  Kt::Stream end = friendtest::Packet("08");
  EXPECT_TRUE(CoupleMgr().RecvSweetHeartNotify(end));
  // A couple made: both marked, the search windows' close skipped.
  EXPECT_TRUE(Answer("05 01 " + Guid("11") + Guid("22") + "02 00 00 00 64 00 00 00 C8 00 00 00 01 " +
                     "01 00 00 00 41 00 01 00 00 00 42 00 00"));
  // The checks since the pointer was cleared are EXPECTs, which do not return on failure, so this
  // line is reached and later tests get their manager back.
  XUI::Globals().manager = saved;
  EXPECT_EQ(world.players[world.me].GetCoupleGuid(), GuidOf(L'2'));
  // The wedding screen was skipped, not put off until a manager exists.
  EXPECT_EQ(manager->FindActive(L"FRM_SWEETHEART_PLAY"), nullptr);
}

}  // namespace
