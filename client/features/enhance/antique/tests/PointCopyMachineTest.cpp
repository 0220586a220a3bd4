/*
 * Drives the point copy machine panel with hand-made packets and checks the panel's controls, the
 * charge count, the chat lines and the recorded script calls. A packet is written low byte first
 * and begins with its type, so DA 34 is 13530 and E0 34 is 13536; the numbers after it take four
 * bytes each. The panel is opened before a test starts, because the receiver's results are read
 * back from its controls. The last tests call the two requests directly and read the question that
 * comes up, which depends on the player's party.
 */
#include "client/features/enhance/antique/PointCopyMachine.h"

#include <gtest/gtest.h>

#include "client/features/enhance/antique/AntiquePointDefencePacket.h"
#include "client/features/enhance/antique/tests/DefenceTestSupport.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

class PointCopyMachineTest : public defencetest::DefenceTest {
 protected:
  void SetUp() override {
    DefenceTest::SetUp();
    // The first text begins with a space because the player's name is put in front of it. #NUM#
    // and #POINT# are replaced by numbers before the text is shown.
    Texts({{750031, L" runs the machine"}, {750033, L"Exchange? #NUM# left"}, {750034, L"Exchanged"},
           {750044, L"Kill #NUM#?"}, {750045, L"Kill x#NUM#"}, {401151, L"+#POINT# points"}});
    Open(L"FRM_POINT_COPY_MACHINE");
  }
  void TearDown() override {
    // The counts outlive the panel; the next test starts from none.
    Answer("E0 34");
    DefenceTest::TearDown();
  }
  // Hides the base class's Answer of the same name and fixes the receiver, so a test gives only
  // the bytes.
  static void Answer(const char* bytes) { EnhanceTest::Answer(&RecvAntiquePointDefencePacket, bytes); }
  static XUI::CXUI_Wnd* Control(const wchar_t* id) { return Active(L"FRM_POINT_COPY_MACHINE")->GetControl(id); }
  // Reads the number a control carries as custom data, not its text. -1 means that no value could
  // be copied out, which keeps it apart from a drawn 0.
  static int32_t PointOf(const wchar_t* id) {
    int32_t value = -1;
    return Control(id)->CopyCustomDataTo(&value, sizeof value) ? value : -1;
  }
};

TEST_F(PointCopyMachineTest, TheStartNoticeFillsThePanelAndTheEndEmptiesIt) {
  // 13530: "Bo", 3 charges, points 120 and 999999, kill count 7.
  Answer("DA 34 02 00 00 00 42 00 6F 00 03 00 00 00 78 00 00 00 3F 42 0F 00 07 00 00 00");
  ASSERT_FALSE(chat.lines.empty());
  EXPECT_EQ(chat.lines[0], L"11 Bo runs the machine");
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 3);
  EXPECT_EQ(Control(L"FRM_MARBLE")->UVInfo().Index, 7);
  EXPECT_EQ(PointOf(L"FRM_CURRENT_POINT"), 120);
  EXPECT_EQ(PointOf(L"FRM_NEXT_POINT"), 999999);
  EXPECT_EQ(Control(L"FRM_KILL_MONSTER")->Text(), L"Kill x7");
  EXPECT_TRUE(Control(L"FRM_POINT_EXCHANGE")->IsEnable());
  EXPECT_TRUE(Control(L"FRM_KILL_MONSTER")->IsEnable());
  // The point forms are handed over as window wrappers, whose printed form varies.
  const std::string calls = Calls();
  // The search from 1 skips a call that opens the record, so both sides agree when one more call
  // follows the opening one.
  EXPECT_EQ(calls.rfind("UpdateCopyPointNumber(userdata"), calls.find("UpdateCopyPointNumber(userdata", 1));
  // Cuts the record just after the bracket that closes the preceding call. Comparing the whole
  // rest fixes the order of the last two calls and shows that nothing follows them.
  EXPECT_EQ(calls.substr(calls.find(")SetUsing") + 1), "SetUsingCopyMachine(1)StartAnimateCopyMax()");

  Answer("E0 34");
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 0);
  EXPECT_EQ(Control(L"FRM_MARBLE")->UVInfo().Index, 1);
  EXPECT_EQ(PointOf(L"FRM_CURRENT_POINT"), 0);
  EXPECT_EQ(Control(L"FRM_KILL_MONSTER")->Text(), L"Kill x0");
  EXPECT_FALSE(Control(L"FRM_POINT_EXCHANGE")->IsEnable());
  EXPECT_FALSE(Control(L"FRM_KILL_MONSTER")->IsEnable());
}

TEST_F(PointCopyMachineTest, ValuesBeyondThePanelAreKeptButNotDrawn) {
  // A drawable state to start from: 2 charges, points 10 and 20, kill count 1. The refused values
  // below must leave its cell 6 and its 10 in place.
  Answer("DC 34 02 00 00 00 0A 00 00 00 14 00 00 00 01 00 00 00");
  ASSERT_EQ(Control(L"FRM_MARBLE")->UVInfo().Index, 6);
  // 13532: 12 charges, 1000000 points.
  Answer("DC 34 0C 00 00 00 40 42 0F 00 14 00 00 00 01 00 00 00");
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 12);
  EXPECT_EQ(Control(L"FRM_MARBLE")->UVInfo().Index, 6) << "no cell for 12 charges";
  EXPECT_EQ(PointOf(L"FRM_CURRENT_POINT"), 10) << "1000000 is not drawn";
  EXPECT_EQ(PointOf(L"FRM_NEXT_POINT"), 20);
  // -4 charges name no cell either.
  Answer("DC 34 FC FF FF FF 0A 00 00 00 14 00 00 00 01 00 00 00");
  EXPECT_EQ(Control(L"FRM_MARBLE")->UVInfo().Index, 6) << "no cell for -4 charges";
  // The -4 notice replaced the values, so the 12 charges are sent again before the question is
  // asked.
  Answer("DC 34 0C 00 00 00 40 42 0F 00 14 00 00 00 01 00 00 00");
  PointCopyMachine::Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT();
  // The question shows 11 less the charge count, here 11 - 12 = -1. The kept count is used,
  // although the panel has no cell for it.
  EXPECT_EQ(TakeQuestion(), "Exchange? -1 left");
}

TEST_F(PointCopyMachineTest, TheExchangeAnswerTellsThePointsAndStopsTheMachine) {
  // A name of length 0 is followed at once by the numbers: 5 charges, points 1 and 2, kill count
  // 3. The chat is then cleared so that only the lines of the exchange answer are compared.
  Answer("DA 34 00 00 00 00 05 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");
  chat.lines.clear();
  // 2C 01 00 00 is 300, the number put into the points text.
  Answer("DB 34 2C 01 00 00");
  EXPECT_EQ(chat.lines, (std::vector<std::wstring>{L"11 Exchanged", L"25 +300 points"}));
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 0);
  EXPECT_FALSE(Control(L"FRM_POINT_EXCHANGE")->IsEnable());
  EXPECT_NE(Calls().find("SetUsingCopyMachine(0)"), std::string::npos);
}

TEST_F(PointCopyMachineTest, AShortNoticeChangesNothing) {
  Answer("DC 34 02 00 00 00 0A 00 00 00 14 00 00 00 01 00 00 00");
  // Ends after two of its four numbers. Had the values been stored as they were read, the count
  // would now be 5 instead of 2.
  Answer("DC 34 05 00 00 00 0B 00 00 00");
  // Announces a name of 9 characters but carries only one.
  Answer("DA 34 09 00 00 00 42 00");
  Answer("DB 34");
  EXPECT_EQ(PointCopyMachine::GetCopyPointChargeCount(), 2);
  EXPECT_EQ(PointOf(L"FRM_CURRENT_POINT"), 10);
  EXPECT_TRUE(chat.lines.empty());
}

// One question a test: a second box of the template does not open before
// the first has been displayed and closed.
TEST_F(PointCopyMachineTest, APlayerWithoutAPartyIsAsked) {
  Answer("DC 34 04 00 00 00 0A 00 00 00 14 00 00 00 06 00 00 00");
  PointCopyMachine::Send_PT_C_M_REQ_KILL_MONSTER_BY_ACCUMPOINT();
  EXPECT_EQ(TakeQuestion(), "Kill 6?");
  EXPECT_TRUE(Sent().empty()) << "the box's yes sends the request";
}

TEST_F(PointCopyMachineTest, AMemberWhoIsNotTheMasterIsNotAsked) {
  JoinParty("22");
  PointCopyMachine::Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT();
  PointCopyMachine::Send_PT_C_M_REQ_KILL_MONSTER_BY_ACCUMPOINT();
  // One empty answer covers both requests, since a question from either would be found here.
  EXPECT_EQ(TakeQuestion(), "");
}

TEST_F(PointCopyMachineTest, TheMasterIsAsked) {
  JoinParty("11");
  PointCopyMachine::Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT();
  // No charges are held at this point, so the full 11 is shown.
  EXPECT_EQ(TakeQuestion(), "Exchange? 11 left");
}

}  // namespace
