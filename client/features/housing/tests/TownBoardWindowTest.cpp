// The town board as the program shows it: a town-board list opens and
// fills it, its slots show each house's state, its page buttons and
// drop-downs move and filter it, and its request and town list go where
// the program reads them.
#include <gtest/gtest.h>

#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/script/world/HomeTownGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using housingtest::HouseBytes;
using housingtest::HouseList;

// Builds a house that differs from its neighbours only by number, unless a test changes more. The
// number goes into the lowest byte as two hex digits, so 31 becomes "1F 00 00 00"; numbers up to
// 255 keep that shape.
HouseBytes BoardHouse(int house, const char* owner = "22") {
  HouseBytes bytes;
  char hex[16];
  std::snprintf(hex, sizeof(hex), "%02X 00 00 00", house);
  bytes.house = hex;
  bytes.owner = partytest::GuidHex(owner);
  // 0x0C is 12, which the level text shows as "12T224".
  bytes.level = "0C 00 00 00";
  bytes.ownerName = "01 00 00 00 4B 00";  // "K"
  return bytes;
}

// Adds readers for slots, page numbers and drop-down rows to the housing fixture. Each test sends
// its own list first, since nothing is put on the board in advance.
class TownBoardWindowTest : public housingtest::HousingTest {
 protected:
  std::wstring Text(int slot, const wchar_t* id) const { return Child(Slot(slot), id)->Text(); }
  // A missing window counts as hidden, so a test that needs the control to exist has to check that
  // separately.
  bool Visible(XUI::CXUI_Wnd* wnd) const { return wnd != nullptr && wnd->VIsVisible(); }
  // Page buttons count from 0, so Number(0) stands for page 1. The result is null if the control
  // is missing or is not a check button.
  XUI::CXUI_CheckButton* Number(int index) const {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        Child(Child(Board(), L"FRM_PAGE"), (L"CBTN_NUM" + std::to_wstring(index)).c_str()));
  }
  // Reads the rows in list order from a popup that must already be active. With no list the loop
  // never starts and the result is empty.
  std::vector<std::wstring> DropRows(const wchar_t* popup) const {
    auto* list = dynamic_cast<XUI::CXUI_List*>(Child(manager->FindActive(popup), L"LST_DROP"));
    std::vector<std::wstring> out;
    for (const XUI::tagListItem* item = list ? list->FirstItem() : nullptr; item; item = list->NextItem(item)) {
      out.push_back(item->pWnd->Text());
    }
    return out;
  }
};

TEST_F(TownBoardWindowTest, ATownBoardListOpensTheBoardWithEachHouseInItsSlot) {
  // The houses are sent as 2, 1 but expected in the slots as 1, 2, so the board must order them
  // itself and not keep the order of the message.
  ASSERT_TRUE(Dispatch(17222, HouseList({BoardHouse(2), BoardHouse(1)}, "00")));
  ASSERT_NE(Board(), nullptr);
  XUI::CXUI_Wnd* town = Child(Board(), L"SFRM_TOWN_ADDR");
  EXPECT_EQ(town->Text(), L"T201002");
  // Starts at -1 so that the expected 0, the value stored when no single town is chosen, can only
  // come from the copy.
  int16_t shownTown = -1;
  ASSERT_TRUE(town->CopyCustomDataTo(&shownTown, sizeof(shownTown)));
  EXPECT_EQ(shownTown, 0);
  EXPECT_EQ(Child(Board(), L"SFRM_ALIGN_CATE")->Text(), L"T201032");
  EXPECT_EQ(Text(0, L"SFRM_LEVEL"), L"12T224");
  EXPECT_EQ(Text(0, L"SFRM_LOC"), L"T201695 No.1");
  EXPECT_EQ(Text(1, L"SFRM_LOC"), L"T201695 No.2");
  EXPECT_EQ(Text(0, L"SFRM_OWNER"), L"K");
  EXPECT_EQ(Slot(0)->OwnerGuid(), friendtest::GuidOf(L'2'));
  uint8_t addr[6] = {};
  ASSERT_TRUE(Slot(1)->CopyCustomDataTo(addr, sizeof(addr)));
  // A slot stores its house address as six bytes: the town in two (1) and the house in four (2),
  // low byte first.
  EXPECT_EQ(vtest::Bytes(addr, addr + 6), vtest::HexBytes("01 00 02 00 00 00"));
  EXPECT_EQ(Text(0, L"SFRM_STATE"), L"T201013") << "closed to the player";
  EXPECT_EQ(Text(0, L"SFRM_COST"), L"T201016");
  EXPECT_EQ(Text(0, L"SFRM_CLOSE"), L"T201016");
  EXPECT_FALSE(Visible(Child(Slot(0), L"BTN_BIDDING")));
  EXPECT_TRUE(Visible(Slot(1)));
  // A page has fifteen slots, 0 to 14. Two houses fill the first two and the rest must be hidden.
  for (int slot = 2; slot < 15; ++slot) EXPECT_FALSE(Visible(Slot(slot))) << slot;
  EXPECT_TRUE(Visible(Number(0)));
  EXPECT_TRUE(Number(0)->GetCheckState());
  EXPECT_FALSE(Visible(Number(1)));
}

TEST_F(TownBoardWindowTest, AnEmptyListShowsNoSlotAndNoPageNumber) {
  ASSERT_TRUE(Dispatch(17222, HouseList({}, "00")));
  ASSERT_NE(Board(), nullptr);
  for (int slot = 0; slot < 15; ++slot) EXPECT_FALSE(Visible(Slot(slot))) << slot;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Visible(Number(i))) << i;
  // With no houses there is no page to move to, so the call must leave the board empty.
  CallScript("OnClickTownBoardNextPage", lwUIWnd(Number(0)));
  EXPECT_FALSE(Visible(Slot(0)));
}

TEST_F(TownBoardWindowTest, HousesInAuctionShowTheBiddingButtonOnlyToOthers) {
  SHomeAddr home;
  home.Town = 1;
  home.House = 1;
  // The player's own home is set to the same town and house as the first entry, and that entry
  // also carries the owner "11", so it counts as the player's own house.
  me->unit.SetHomeAddress(home);
  HouseBytes mine = BoardHouse(1, "11");
  mine.sale = "01";
  // Low byte first this is 0x0F4240, or 1000000. At 10000 to the gold piece the slot shows "100".
  mine.currentPrice = "40 42 0F 00 00 00 00 00";  // 100 gold
  mine.auctionClose = "00 00 00 00";              // no close time: nothing left
  HouseBytes theirs = BoardHouse(2);
  theirs.sale = "01";
  HouseBytes open = BoardHouse(3);
  open.visit = "08";
  ASSERT_TRUE(Dispatch(17222, HouseList({mine, theirs, open}, "00")));
  EXPECT_TRUE(Visible(Child(Slot(0), L"SFRM_STATE")));
  // A house on sale shows the auction state although its visit setting would otherwise read as
  // closed, so the sale comes first.
  EXPECT_EQ(Text(0, L"SFRM_STATE"), L"T201014");
  EXPECT_FALSE(Visible(Child(Slot(0), L"BTN_BIDDING")));
  EXPECT_EQ(Text(0, L"SFRM_COST"), L"100");
  EXPECT_EQ(Text(0, L"SFRM_CLOSE"), L"");
  // State text and bidding button take each other's place: someone else's auction hides the text
  // and shows the button, while the player's own keeps the text.
  EXPECT_FALSE(Visible(Child(Slot(1), L"SFRM_STATE")));
  EXPECT_TRUE(Visible(Child(Slot(1), L"BTN_BIDDING")));
  EXPECT_TRUE(Child(Slot(1), L"BTN_BIDDING")->IsEnable());
  EXPECT_EQ(Text(2, L"SFRM_STATE"), L"T201012") << "open to everyone";
}

TEST_F(TownBoardWindowTest, PageButtonsMoveTheBoardAndRefillIt) {
  std::vector<HouseBytes> many;
  // With fifteen houses to a page, 31 make three pages of 15, 15 and 1. The last page therefore
  // tests both a nearly empty board and the end of the page numbers.
  for (int house = 1; house <= 31; ++house) many.push_back(BoardHouse(house));
  ASSERT_TRUE(Dispatch(17222, HouseList(many, "00")));
  CallScript("OnClickTownBoardNextPage", lwUIWnd(Number(0)));
  EXPECT_EQ(Text(0, L"SFRM_LOC"), L"T201695 No.16");
  EXPECT_TRUE(Number(1)->GetCheckState());
  // The page comes from the button passed in: index 2 is the third page, which starts at house 2 *
  // 15 + 1 = 31.
  CallScript("OnClickTownBoardPage", lwUIWnd(Number(2)));
  EXPECT_EQ(Text(0, L"SFRM_LOC"), L"T201695 No.31");
  EXPECT_FALSE(Visible(Slot(1)));
  EXPECT_FALSE(Visible(Number(3))) << "past the last page";
  // The first and last page calls ignore which button is passed. Number(2) still leads to page one
  // here, and Number(0) leads to the last page below.
  CallScript("OnClickTownBoardBeginPage", lwUIWnd(Number(2)));
  EXPECT_EQ(Text(0, L"SFRM_LOC"), L"T201695 No.1");
  // Slot 14 was hidden on the one-house page, so this shows that a refill also brings hidden slots
  // back.
  EXPECT_TRUE(Visible(Slot(14)));
  CallScript("OnClickTownBoardEndPage", lwUIWnd(Number(0)));
  EXPECT_EQ(Text(0, L"SFRM_LOC"), L"T201695 No.31");
}

TEST_F(TownBoardWindowTest, TheTownDropDownOffersOpenTownsAndFiltersTheBoard) {
  HouseBytes second = BoardHouse(4);
  second.town = "02 00";
  ASSERT_TRUE(Dispatch(17222, HouseList({BoardHouse(1), second}, "00")));
  CallScript("OnClickTownBoardTownNumber", lwUIWnd(Child(Board(), L"SFRM_TOWN_ADDR")));
  EXPECT_EQ(DropRows(L"FRM_TOWN_NUMBER_SELECT"), (std::vector<std::wstring>{L"T201002", L"T201695", L"T201713"}));
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(manager->FindActive(L"FRM_TOWN_NUMBER_SELECT"), L"LST_DROP"));
  // The third row is town 2, after the row for all towns and the one for town 1.
  XUI::CXUI_Wnd* townTwo = list->NextItem(list->NextItem(list->FirstItem()))->pWnd;
  EXPECT_EQ(list->Height(), 36) << "three rows of 12";
  CallScript("OnClickTownBoardTownNumberItem", lwUIWnd(townTwo));
  EXPECT_EQ(Child(Board(), L"SFRM_TOWN_ADDR")->Text(), L"T201713");
  EXPECT_EQ(Text(0, L"SFRM_LOC"), L"T201713 No.4");
  EXPECT_FALSE(Visible(Slot(1)));

  CallScript("OnClickTownBoardListViewType", lwUIWnd(Child(Board(), L"SFRM_ALIGN_CATE")));
  EXPECT_EQ(DropRows(L"FRM_TOWN_HOME_STATE_SELECT"),
            (std::vector<std::wstring>{L"T201032", L"T201012", L"T201013", L"T201014", L"T201015"}));
}

TEST_F(TownBoardWindowTest, TheBoardRequestAndTheTownListReachTheProgram) {
  ASSERT_EQ(Run("OnSendTown_HomeList()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("43 43 00"));
  // Positions count from 0 while town numbers start at 1, so position 0 gives town 1 and position
  // 1 gives town 2.
  EXPECT_EQ(HomeTownGlobals::GetHomeTownCount(), 2) << "towns 1 and 2; 9 holds apartments";
  EXPECT_EQ(HomeTownGlobals::GetHomeTownNoAt(0), 1);
  EXPECT_EQ(HomeTownGlobals::GetHomeTownNoAt(1), 2);
}

}  // namespace
