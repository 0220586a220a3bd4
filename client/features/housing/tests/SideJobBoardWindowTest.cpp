// The side-job board as the program shows it: a side-job list fills it
// dearest first, its drop-downs filter it, and a row leads to its house
// for the configured cost.
#include <gtest/gtest.h>

#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/QdInventory.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using housingtest::HouseBytes;
using housingtest::HouseList;
using housingtest::Zeros;

// Puts three side jobs from two houses on the board before each test. House one (base 2000) is
// closed to the player, house two (base 4000) is open, so the slots cover both an enabled and a
// disabled move button.
class SideJobBoardWindowTest : public housingtest::HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    // Saved before a test can overwrite it, because the move cost lives in the client switches and
    // not in the fixture. TearDown writes it back, so a test that sets 20305 does not change the
    // cost seen by the next one.
    savedCost = ClientSwitches().iSideJobBoardMoveCost;
    HouseBytes first;
    first.owner = partytest::GuidHex("22");
    first.sideJobBase = "D0 07 00 00";  // 2000
    // The leading count must match the jobs that follow, here 2. The last argument of each job is
    // its rate, low byte first: "64 00" is 100 and "96 00" is 150.
    first.sideJobs =
        "02 00 00 00 " + housingtest::SideJob("02", "01", "64 00") + housingtest::SideJob("04", "03", "96 00");
    HouseBytes second;
    second.town = "02 00";
    second.owner = partytest::GuidHex("22");
    second.visit = "08";
    second.sideJobBase = "A0 0F 00 00";  // 4000
    second.sideJobs = "01 00 00 00 " + housingtest::SideJob("08", "03", "64 00");
    // The "02" makes this list fill the side-job board. The town board tests send the same message
    // number with "00".
    ASSERT_TRUE(Dispatch(17222, HouseList({first, second}, "02")));
  }
  void TearDown() override {
    ClientSwitches().iSideJobBoardMoveCost = savedCost;
    HousingTest::TearDown();
  }
  // Slots are found by name, counted from 0. The temporary string lives until the end of the full
  // expression, so its c_str() stays valid while Child runs.
  XUI::CXUI_Wnd* JobSlot(int i) const {
    return Child(Window(L"SFRM_SIDE_JOB_BOARD"), (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str());
  }
  std::wstring Text(int slot, const wchar_t* id) const { return Child(JobSlot(slot), id)->Text(); }
  // Collects the rates in slot order, skipping hidden slots so that text left in an unused one is
  // not counted. It looks at slots 0 to 3 only, which is one more than the fixture's three jobs
  // need.
  std::vector<std::wstring> Rates() const {
    std::vector<std::wstring> out;
    for (int i = 0; i < 4; ++i) {
      if (JobSlot(i)->VIsVisible()) out.push_back(Text(i, L"SFRM_DISCOUNT_RATE"));
    }
    return out;
  }
  // Gives null for a missing list as well as for an index past the end, so a test can prove how
  // many rows there are by asking for the first one that should not exist.
  XUI::CXUI_Wnd* DropRow(const wchar_t* popup, int index) const {
    auto* list = dynamic_cast<XUI::CXUI_List*>(Child(Window(popup), L"LST_DROP"));
    return list != nullptr && index < list->VGetItemCount() ? list->VGetItemAt(index)->pWnd : nullptr;
  }

  int32_t savedCost = 0;
};

TEST_F(SideJobBoardWindowTest, ASideJobListFillsTheBoardDearestFirst) {
  ASSERT_NE(Window(L"SFRM_SIDE_JOB_BOARD"), nullptr);
  EXPECT_EQ(Child(Window(L"SFRM_SIDE_JOB_BOARD"), L"SFRM_ALIGN_CATE")->Text(), L"T201032");
  // Each figure is the house's base times the job's rate over 100: 4000 * 100 / 100 = 4000, 2000 *
  // 150 / 100 = 3000 and 2000 * 100 / 100 = 2000. One house's two jobs are thus ranked separately.
  EXPECT_EQ(Rates(), (std::vector<std::wstring>{L"4000.0%", L"3000.0%", L"2000.0%"}));
  EXPECT_EQ(Text(0, L"SFRM_TOWN"), L"T201713");
  EXPECT_EQ(Text(0, L"SFRM_ADDRESS"), L"No.1");
  EXPECT_EQ(Text(0, L"SFRM_SIDE_JOB"), L"T201644");
  EXPECT_EQ(Text(1, L"SFRM_SIDE_JOB"), L"T201032") << "type 4 with kind 3 names no type";
  EXPECT_EQ(Text(2, L"SFRM_SIDE_JOB"), L"T201639");
  EXPECT_TRUE(Child(JobSlot(0), L"BTN_MOVE")->IsEnable());
  EXPECT_EQ(Text(0, L"BTN_MOVE"), L"T201602");
  EXPECT_FALSE(Child(JobSlot(1), L"BTN_MOVE")->IsEnable()) << "a house closed to the player";
  EXPECT_EQ(Text(1, L"BTN_MOVE"), L"");
  EXPECT_FALSE(JobSlot(3)->VIsVisible());
}

TEST_F(SideJobBoardWindowTest, TheDropDownsFilterByTypeAndTown) {
  CallScript("OnClickSideJobBoardListViewType", lwUIWnd(Child(Window(L"SFRM_SIDE_JOB_BOARD"), L"SFRM_ALIGN_CATE")));
  XUI::CXUI_Wnd* enchant = DropRow(L"FRM_SIDE_JOB_BOARD_SORT_SELECT", 2);
  ASSERT_NE(enchant, nullptr);
  ASSERT_EQ(DropRow(L"FRM_SIDE_JOB_BOARD_SORT_SELECT", 8), nullptr) << "eight types";
  CallScript("OnClickSideJobBoardListViewTypeItem", lwUIWnd(enchant));
  EXPECT_EQ(Child(Window(L"SFRM_SIDE_JOB_BOARD"), L"SFRM_ALIGN_CATE")->Text(), L"T201639");
  EXPECT_EQ(Rates(), (std::vector<std::wstring>{L"2000.0%"}));
  // Row 0 lifts the type filter. Without this step the type 2 filter would still hide the type 8
  // job that the town filter is expected to show.
  CallScript("OnClickSideJobBoardListViewTypeItem", lwUIWnd(DropRow(L"FRM_SIDE_JOB_BOARD_SORT_SELECT", 0)));
  CallScript("OnClickSideJobBoardTownNumber", lwUIWnd(Child(Window(L"SFRM_SIDE_JOB_BOARD"), L"SFRM_TOWN_ADDR")));
  XUI::CXUI_Wnd* townTwo = DropRow(L"FRM_SIDE_JOB_BOARD_TOWN_SELECT", 2);
  ASSERT_NE(townTwo, nullptr);
  EXPECT_EQ(townTwo->Text(), L"T201713");
  CallScript("OnClickSideJobBoardTownItem", lwUIWnd(townTwo));
  EXPECT_EQ(Rates(), (std::vector<std::wstring>{L"4000.0%"}));

  // A town the filter refuses changes the label but not the rows.
  const int16_t sUnknownTown = 9;
  // The row carries its town number as custom data, so overwriting it with 9 makes an existing row
  // stand for a town the board does not know. The rows then stay as the town 2 filter left them.
  townTwo->SetCustomData(&sUnknownTown, sizeof(sUnknownTown));
  townTwo->VSetText(L"Nowhere");
  CallScript("OnClickSideJobBoardTownItem", lwUIWnd(townTwo));
  EXPECT_EQ(Child(Window(L"SFRM_SIDE_JOB_BOARD"), L"SFRM_TOWN_ADDR")->Text(), L"Nowhere");
  EXPECT_EQ(Rates(), (std::vector<std::wstring>{L"4000.0%"}));
}

// The purse is held to the fixed 50; the question names the configured cost
// in unit words (gold, silver, copper texts), zero parts left out.
TEST_F(SideJobBoardWindowTest, MovingToAListedHouseNeedsFiftyAndNamesTheConfiguredCost) {
  // 20305 splits into 2 gold (20000), 3 silver (300) and 5 copper. It is far above the 50 held
  // later, which shows that the purse is not compared with the configured cost.
  ClientSwitches().iSideJobBoardMoveCost = 20305;
  texts.SetText(401111, L"g");
  texts.SetText(401112, L"s");
  texts.SetText(401113, L"c");
  me->unit.GetInven()->SetMoney(49);
  XUI::CXUI_Wnd* move = Child(JobSlot(0), L"BTN_MOVE");
  CallScript("OnClickSideJobBoardMoveHome", lwUIWnd(move));
  EXPECT_EQ(Boxes(), "201647,1 ") << "below the fixed 50";
  EXPECT_EQ(YesNoBox(27), nullptr);
  me->unit.GetInven()->SetMoney(50);
  CallScript("OnClickSideJobBoardMoveHome", lwUIWnd(move));
  XUI::CXUI_Wnd* question = YesNoBox(27);
  ASSERT_NE(question, nullptr);
  const std::wstring text = Child(question, L"FRM_MESSAGE")->Text();
  EXPECT_EQ(text, L"go T201713 1 for 2g  3s  5c\nT201646") << std::string(text.begin(), text.end());
  // 20005 has no silver part, so the text must go from gold straight to copper.
  ClientSwitches().iSideJobBoardMoveCost = 20005;
  CallScript("OnClickSideJobBoardMoveHome", lwUIWnd(move));
  question = YesNoBox(27);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(Child(question, L"FRM_MESSAGE")->Text(), L"go T201713 1 for 2g  5c\nT201646")
      << "a zero silver part is left out";
  std::vector<uint8_t> packet;
  question->GetCustomDataVector(packet);
  // The question box keeps the packet to send. After the first two bytes come the town in two
  // bytes (2) and the house in four (1), low byte first, which is the address shown in slot 0.
  EXPECT_EQ(packet, vtest::HexBytes("89 43 02 00 01 00 00 00"));
  // Clears the earlier refusal so that the last check sees only the box raised by the empty row.
  ASSERT_EQ(ResetBoxes(), "");
  CallScript("OnClickSideJobBoardMoveHome", lwUIWnd(Child(JobSlot(3), L"BTN_MOVE")));
  EXPECT_EQ(Boxes(), "99,1 ") << "an empty row";
}

}  // namespace
