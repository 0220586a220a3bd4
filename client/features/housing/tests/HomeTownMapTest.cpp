// The town map as the program opens it: the map kind's house list, a
// board slot's detail button and the town drop-down; the plots' images by
// whose house stands there, the town plan and the chosen plot.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "client/actor/QdPilotMan.h"
#include "client/features/housing/HomeTownMap.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using housingtest::HouseBytes;

// Drives the town map through the same script calls and list message as the program and reads the
// result from its plot buttons, image and text fields. The layout built here supplies the windows,
// and a house list for town 2 supplies the plots. A test then selects a town or house by a board
// slot's address, the map's number, the drop-down or a picked pilot. The chosen plot is recognised
// by its twinkling. The picked house and the pilot live in shared managers, so they are cleared
// after each test.
std::string TownMapLayout() {
  std::string layout = "<XUI><FORM ID=\"SFRM_TOWN_MAP_INFO\" W=\"400\" H=\"300\"><FORM ID=\"SFRM_TOWN_TEXT\" W=\"9\" H=\"9\"/>"
                       "<FORM ID=\"SFRM_TOWNMAP\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_NAME\" W=\"9\" H=\"9\"/>"
                       "<FORM ID=\"FRM_ADDR\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_STATE\" W=\"9\" H=\"9\"/>";
  // Plot buttons are numbered from 1, and the number is the house number: house 30 is shown by
  // BTN_HOME_ITEM30.
  for (int i = 1; i <= 30; ++i) layout += "<BUTTON ID=\"BTN_HOME_ITEM" + std::to_string(i) + "\" W=\"9\" H=\"9\"/>";
  layout += "</FORM><FORM ID=\"SFRM_BOARD_SLOT\" X=\"20\" Y=\"50\" W=\"100\" H=\"16\"><BUTTON ID=\"BTN_DETAIL\" W=\"9\" "
            "H=\"9\"/></FORM><FORM ID=\"FRM_TOWNMAP_TOWN_SELECT\" W=\"80\" H=\"10\"><FORM ID=\"SFRM_BORDER\" W=\"80\" "
            "H=\"10\"/><LIST ID=\"LST_DROP\" W=\"80\" H=\"10\" ELEMENT_ID=\"ROW_DROP\"/></FORM></XUI>";
  return layout;
}

HouseBytes TownTwoPlot(int number, const char* visit = "08") {
  HouseBytes home;
  char house[16];
  // Only the lowest byte of the little-endian house number is filled in, so a number must stay
  // below 256; 30 becomes "1E 00 00 00".
  std::snprintf(house, sizeof(house), "%02X 00 00 00", static_cast<unsigned>(number));
  home.town = "02 00";
  home.house = house;
  home.visit = visit;
  // This owner is somebody other than the player, whose GUID is made from "11"; a house of the
  // player's own has to replace it.
  home.owner = partytest::GuidHex("33");
  home.ownerName = "01 00 00 00 5A 00";  // "Z"
  return home;
}

using housingtest::HousePilot;

class HomeTownMapTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(TownMapLayout()));
    // The state line is compared by these texts: 201090 for the closed house, 201091 for the
    // auction and 201092 for the player's own.
    for (int number : {201089, 201090, 201091, 201092}) texts.SetText(number, L"T" + std::to_wstring(number));
  }
  void TearDown() override {
    // Both the pick and the pilot outlast the fixture. The pilot was made around the fixture's own
    // house, so it is removed before the base class tears down.
    HomeTownMap::SetPickedHouse(Kt::GUID());
    QdPilotMan::Get().RemovePilot(friendtest::GuidOf(L'5'));
    HouseMapTest::TearDown();
  }
  // Town 2: an auction at 3, a closed house at 5, "Me"'s own at 7, an open
  // one at 30; the list of the map kind.
  static bool ListTownTwo() {
    HouseBytes auction = TownTwoPlot(3);
    auction.sale = "01";
    HouseBytes mine = TownTwoPlot(7);
    mine.owner = partytest::GuidHex("11");
    // The closing "01" is the list's kind, the one that makes the program open the map when the
    // list arrives.
    return Dispatch(17222, housingtest::HouseList({auction, TownTwoPlot(5, "00"), mine, TownTwoPlot(30)}, "01"));
  }
  XUI::CXUI_Wnd* Map() const { return Window(L"SFRM_TOWN_MAP_INFO"); }
  XUI::CXUI_Button* Plot(int i) const {
    return dynamic_cast<XUI::CXUI_Button*>(Child(Map(), (L"BTN_HOME_ITEM" + std::to_wstring(i)).c_str()));
  }
  // Puts the address on the slot but hands the script the button inside it, so the handler has to
  // get from the button to its slot. The ASSERT leaves only this helper, not the calling test.
  void DetailOf(uint16_t town, uint32_t house) {
    XUI::CXUI_Wnd* slot = ActivateHomeWindow(L"SFRM_BOARD_SLOT");
    ASSERT_NE(slot, nullptr);
    SHomeAddr addr;
    addr.Town = town;
    addr.House = house;
    SetAddrData(*slot, addr);
    CallScript("OnCallHomeDetailView", lwUIWnd(Child(slot, L"BTN_DETAIL")));
  }
};

TEST_F(HomeTownMapTest, TheMapListOpensTownOneAndADetailButtonItsSlotsHouse) {
  ASSERT_TRUE(ListTownTwo());
  ASSERT_NE(Map(), nullptr) << "the map kind's list opens the map";
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap01.tga");
  EXPECT_EQ(Boxes(), "201054,1 ") << "town 1 has no house to choose";
  // The list holds houses of town 2 only, so with town 1 on show no plot has a house to stand for.
  for (int i = 1; i <= 30; ++i) EXPECT_FALSE(Plot(i)->VIsVisible()) << i;
  ASSERT_EQ(ResetBoxes(), "");
  // No second list is sent here: the map changes town from the records it already received.
  DetailOf(2, 5);
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap02.tga");
  EXPECT_EQ(Child(Map(), L"SFRM_TOWN_TEXT")->Text(), L"T201713");
  struct Case {
    int plot;
    const wchar_t* image;
  };
  const Case shown[] = {{3, L"../Data/6_ui/myhome/mhIcon03.tga"},
                        {5, L"../Data/6_ui/myhome/mhIcon02.tga"},
                        {7, L"../Data/6_ui/myhome/mhIcon04.tga"},
                        {30, L"../Data/6_ui/myhome/mhIcon01.tga"}};
  for (const Case& c : shown) {
    SCOPED_TRACE(c.plot);
    EXPECT_TRUE(Plot(c.plot)->VIsVisible());
    EXPECT_EQ(Plot(c.plot)->ButtonImgName(), c.image);
  }
  // House 4 is not in the list, so its plot stays hidden between the shown 3 and 5.
  EXPECT_FALSE(Plot(4)->VIsVisible());
  EXPECT_TRUE(Plot(5)->Twinkle());
  EXPECT_EQ(Child(Map(), L"FRM_ADDR")->Text(), L"T201713 No.5");
  EXPECT_EQ(Child(Map(), L"FRM_STATE")->Text(), L"T201090");
  EXPECT_EQ(Boxes(), "");
}

// In a home town the map shows the town the map is; elsewhere town 1.
TEST_F(HomeTownMapTest, TheMapListInAHomeTownOpensThatTown) {
  // The attribute and the map number are both needed. The steps below take away one at a time, and
  // either way the map falls back to town 1.
  world->SetAttr(0x0800);
  world->SetMapNo(9018100);
  ASSERT_TRUE(ListTownTwo());
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap05.tga") << "its first town row";
  world->SetMapNo(9002);
  ASSERT_TRUE(ListTownTwo());
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap01.tga") << "a map without town rows";
  world->SetAttr(0x0081);
  world->SetMapNo(9018100);
  ASSERT_TRUE(ListTownTwo());
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap01.tga") << "not a home town";
}

TEST_F(HomeTownMapTest, TheTownDropDownShowsTheRowsTownWithItsFirstHouseChosen) {
  ASSERT_TRUE(ListTownTwo());
  ASSERT_NE(Map(), nullptr);
  CallScript("OnClickMinimapTownNumPopup", lwUIWnd(Child(Map(), L"SFRM_TOWN_TEXT")));
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(Window(L"FRM_TOWNMAP_TOWN_SELECT"), L"LST_DROP"));
  ASSERT_NE(list, nullptr);
  // The rows are towns 1 and 2, so the item at index 1 used below is town 2.
  ASSERT_EQ(list->VGetItemCount(), 2);
  CallScript("OnClickMinimapTownNumPopupItem", lwUIWnd(list->VGetItemAt(1)->pWnd));
  // House 3 is chosen without a click on any plot; the state and name lines that follow therefore
  // describe the auction.
  EXPECT_TRUE(Plot(3)->Twinkle()) << "town 2's first house";
  EXPECT_EQ(Child(Map(), L"FRM_STATE")->Text(), L"T201091");
  EXPECT_EQ(Child(Map(), L"FRM_NAME")->Text(), L"Z");
  // The handler takes the plot's number as its argument, and choosing 7 must also end the
  // twinkling of 3, as one plot is chosen at a time.
  CallScript("OnClickMinimapHomeItem", lwUIWnd(Map()), 7);
  EXPECT_FALSE(Plot(3)->Twinkle());
  EXPECT_TRUE(Plot(7)->Twinkle());
  EXPECT_EQ(Child(Map(), L"FRM_STATE")->Text(), L"T201092") << "the player's own, at the player's address";
}

TEST_F(HomeTownMapTest, APickedHouseOpensTheMapAtItsPlotUntilTheMapIsAskedForAgain) {
  house.SetID(friendtest::GuidOf(L'5'));
  SHomeAddr addr;
  addr.Town = 2;
  addr.House = 30;
  house.SetHomeAddress(addr);
  // The flag is raised for the insertion alone and lowered right after, since it is shared by the
  // whole program.
  g_iUseAddUnitThread = 1;
  QdPilotMan::Get().InsertPilot(house.GetID(), new HousePilot(&house));
  g_iUseAddUnitThread = 0;
  // Only the GUID is handed over; the town and house come from the pilot inserted above, which is
  // why it must be there before the list arrives.
  HomeTownMap::SetPickedHouse(house.GetID());
  ASSERT_TRUE(ListTownTwo());
  ASSERT_NE(Map(), nullptr);
  // Without the pick the map would open at town 1, as in the first test, and plot 30 would be
  // hidden.
  EXPECT_TRUE(Plot(30)->Twinkle());
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap02.tga");
  ASSERT_EQ(Run("OnCallTownMinimap()"), "");
  ASSERT_TRUE(ListTownTwo());
  EXPECT_EQ(Child(Map(), L"SFRM_TOWNMAP")->ImgName(), L"../Data/6_ui/myhome/mhMap01.tga") << "the pick is forgotten";
}

}  // namespace
