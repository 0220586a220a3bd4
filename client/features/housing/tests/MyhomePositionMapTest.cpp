// The apartments' position map as the program opens it: which apartment
// buttons show which homes, their looks, the chosen apartment's blinking and
// information, the town arrows and the town drop-down.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/units/SHomeAddr.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using housingtest::HouseBytes;

// Builds the map with six town arrows and ten home buttons, a card whose detail button opens the
// map, and the town drop-down. The card lies at Y 40 while the drop-down has no position of its
// own, so a drop-down placed under the card can be told from one left where the layout put it.
std::string PositionLayout() {
  std::string layout = "<XUI><FORM ID=\"SFRM_MYHOME_POS\" W=\"400\" H=\"300\"><FORM ID=\"SFRM_TOWN_TEXT\" W=\"9\" H=\"9\"/>"
                       "<FORM ID=\"FRM_NAME\" W=\"9\" H=\"9\"/><FORM ID=\"FRM_ADDR\" W=\"9\" H=\"9\"/>"
                       "<FORM ID=\"FRM_STATE\" W=\"9\" H=\"9\"/>";
  for (int i = 1; i <= 6; ++i) layout += "<FORM ID=\"SFRM_ARROW" + std::to_string(i) + "\" W=\"9\" H=\"9\"/>";
  for (int i = 1; i <= 10; ++i) {
    layout += "<BUTTON ID=\"BTN_HOME_ITEM" + std::to_string(i) + "\" W=\"20\" H=\"20\"><IMG ID=\"IMG_HOME\" W=\"9\" H=\"9\"/>"
              "</BUTTON>";
  }
  layout += "</FORM><FORM ID=\"SFRM_HOME_CARD\" X=\"30\" Y=\"40\" W=\"100\" H=\"16\"><BUTTON ID=\"BTN_DETAIL\" W=\"9\" H=\"9\"/>"
            "</FORM><FORM ID=\"FRM_TOWNMAP_MYHOME_SELECT\" W=\"80\" H=\"10\"><FORM ID=\"SFRM_BORDER\" W=\"80\" H=\"10\"/>"
            "<LIST ID=\"LST_DROP\" W=\"80\" H=\"10\" ELEMENT_ID=\"ROW_DROP\"/></FORM></XUI>";
  return layout;
}

// A home of town 2 as message bytes, numbers low byte first: number 12 becomes "0C 00 00 00". Only
// one byte is written for the number, so it must stay below 256. The owner is GUID 33, not the
// player's 11, until a test changes it.
HouseBytes TownTwoHome(int number) {
  HouseBytes home;
  char house[16];
  std::snprintf(house, sizeof(house), "%02X 00 00 00", static_cast<unsigned>(number));
  home.town = "02 00";
  home.house = house;
  home.visit = "08";
  home.owner = partytest::GuidHex("33");
  home.ownerName = "01 00 00 00 5A 00";  // "Z"
  return home;
}

// Homes come in as a dispatched list, the map is opened through a card's detail button, and the
// chosen address is read back from the custom data of the town text. The list has to be dispatched
// before the map is opened, since the buttons are filled from it.
class MyhomePositionMapTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(PositionLayout()));
    // Each text spells its own number, so an expected "T201090" tells which string was chosen.
    for (int number : {201089, 201090, 201091, 201092}) texts.SetText(number, L"T" + std::to_wstring(number));
  }
  // Town 2: "Me"'s home 1, home 2 in auction, home 4 without owner name
  // and open to no one, home 5 open to everyone, home 12.
  void ListTownTwo() {
    // Number 3 is left out on purpose: a button has to follow the home's number and not its place
    // in the list, so home 4, third in the list, belongs on button 4.
    HouseBytes mine = TownTwoHome(1);
    mine.owner = partytest::GuidHex("11");
    HouseBytes auction = TownTwoHome(2);
    auction.sale = "01";
    HouseBytes closed = TownTwoHome(4);
    closed.visit = "00";
    closed.ownerName = "00 00 00 00";
    ASSERT_TRUE(Dispatch(17222, housingtest::HouseList({mine, auction, closed, TownTwoHome(5), TownTwoHome(12)}, "04")));
  }
  XUI::CXUI_Wnd* Map() const { return Window(L"SFRM_MYHOME_POS"); }
  XUI::CXUI_Button* Button(int i) const {
    return dynamic_cast<XUI::CXUI_Button*>(Child(Map(), (L"BTN_HOME_ITEM" + std::to_wstring(i)).c_str()));
  }
  // A missing map or missing custom data fails the test here, and the default address is returned.
  SHomeAddr Stored() const {
    SHomeAddr addr;
    EXPECT_TRUE(GetAddrBytes(Child(Map(), L"SFRM_TOWN_TEXT"), addr));
    return addr;
  }
  // Six bytes, low byte first: two for the town, four for the house. 02 00 04 00 00 00 reads as
  // town 2, house 4. On failure addr is left untouched.
  static bool GetAddrBytes(XUI::CXUI_Wnd* wnd, SHomeAddr& addr) {
    uint8_t bytes[6];
    if (wnd == nullptr || !wnd->CopyCustomDataTo(bytes, sizeof(bytes))) return false;
    addr.Town = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    addr.House = static_cast<uint32_t>(bytes[2] | bytes[3] << 8 | bytes[4] << 16 | bytes[5] << 24);
    return true;
  }
  // The detail button of a card carrying that address.
  void OpenFromCard(const uint8_t (&addr)[6]) {
    // A card left open by an earlier call is used again with its address overwritten, so one test
    // can choose several homes in turn.
    XUI::CXUI_Wnd* card = Window(L"SFRM_HOME_CARD");
    if (card == nullptr) card = ActivateCard();
    ASSERT_NE(card, nullptr);
    card->SetCustomData(addr, sizeof(addr));
    CallScript("OnCallMyhomeDetailView", lwUIWnd(Child(card, L"BTN_DETAIL")));
  }
  XUI::CXUI_Wnd* ActivateCard() const;
};

XUI::CXUI_Wnd* MyhomePositionMapTest::ActivateCard() const { return ActivateHomeWindow(L"SFRM_HOME_CARD"); }

TEST_F(MyhomePositionMapTest, ButtonsFollowTheTownsHomesInNumberOrder) {
  ListTownTwo();
  const uint8_t townTwoHomeFour[6] = {0x02, 0x00, 0x04, 0x00, 0x00, 0x00};
  OpenFromCard(townTwoHomeFour);
  ASSERT_NE(Map(), nullptr);
  // The text, uv and image count only where shown is true; the loop skips them for hidden buttons.
  struct Case {
    int button;
    bool shown;
    const wchar_t* text;
    int uv;
    const wchar_t* image;
  };
  const Case cases[] = {
      {1, true, L"Z", 27, L"../Data/6_ui/myhome/mhNIdBtMy.tga"},  // the player's own
      {2, true, L"Z", 25, L"../Data/6_ui/myhome/mhNIdBt.tga"},    // in auction
      {3, false, L"", 0, L""},
      {4, true, L"T201014", 26, L"../Data/6_ui/myhome/mhNIdBt.tga"},  // no name, closed to the player
      {5, true, L"Z", 24, L"../Data/6_ui/myhome/mhNIdBt.tga"},
      {6, false, L"", 0, L""},
      {10, false, L"", 0, L""},  // home 12 has no button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    XUI::CXUI_Button* button = Button(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->VIsVisible(), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(button->Text(), c.text);
    EXPECT_EQ(Child(button, L"IMG_HOME")->UVInfo().Index, c.uv);
    EXPECT_EQ(button->ButtonImgName(), c.image);
  }
  // Home 4 was the address on the card, so its button blinks and the player's own does not.
  EXPECT_TRUE(Button(4)->Twinkle());
  EXPECT_EQ(Button(4)->TwinkleInterval(), 100u);
  EXPECT_FALSE(Button(1)->Twinkle());
  EXPECT_EQ(Child(Map(), L"SFRM_TOWN_TEXT")->Text(), L"T201713");
  EXPECT_EQ(Child(Map(), L"FRM_ADDR")->Text(), L"T201713 No.4");
  EXPECT_EQ(Child(Map(), L"FRM_STATE")->Text(), L"T201090");
  // Only the arrow with the town's number shows, here the second of six.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Child(Map(), (L"SFRM_ARROW" + std::to_wstring(i)).c_str())->VIsVisible(), i == 2);
  EXPECT_EQ(Boxes(), "");
}

TEST_F(MyhomePositionMapTest, NoChosenHouseTakesTheFirstShownAndAnotherChoiceStopsTheFormerBlink) {
  ListTownTwo();
  // The player's unit gets the address of home 1 before the map opens, so home 1 is the player's
  // by address as well as by owner GUID.
  SHomeAddr homeOne;
  homeOne.Town = 2;
  homeOne.House = 1;
  me->unit.SetHomeAddress(homeOne);
  // House 0 in the address means that no house is chosen, and the map then picks home 1, the first
  // one with a shown button.
  const uint8_t townTwo[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x00};
  OpenFromCard(townTwo);
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Stored().House, 1u);
  EXPECT_TRUE(Button(1)->Twinkle());
  EXPECT_EQ(Child(Map(), L"FRM_NAME")->Text(), L"Z");
  EXPECT_EQ(Child(Map(), L"FRM_STATE")->Text(), L"T201092") << "the player's own";
  const uint8_t townTwoHomeTwo[6] = {0x02, 0x00, 0x02, 0x00, 0x00, 0x00};
  OpenFromCard(townTwoHomeTwo);
  // The former button must stop blinking and also go dark; stopped in the lit half of a blink, it
  // would otherwise stay lit.
  EXPECT_FALSE(Button(1)->Twinkle());
  EXPECT_FALSE(Button(1)->TwinkleLit());
  EXPECT_TRUE(Button(2)->Twinkle());
  EXPECT_EQ(Stored().House, 2u);
  EXPECT_EQ(Child(Map(), L"FRM_STATE")->Text(), L"T201091");
}

TEST_F(MyhomePositionMapTest, AHomeNumberedBelowOneHidesTheRestAndLeavesNothingChosen) {
  // Home 3 would have a button of its own. It is listed after home 0 to show that filling ends at
  // the number below one instead of skipping it.
  HouseBytes zero = TownTwoHome(0);
  ASSERT_TRUE(Dispatch(17222, housingtest::HouseList({zero, TownTwoHome(3)}, "04")));
  const uint8_t townTwo[6] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x00};
  OpenFromCard(townTwo);
  ASSERT_NE(Map(), nullptr);
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Button(i)->VIsVisible()) << i;
  EXPECT_EQ(Stored().House, 0u);
  EXPECT_EQ(Boxes(), "") << "home 0 is listed";
  EXPECT_EQ(Child(Map(), L"FRM_NAME")->Text(), L"") << "but a house 0 is no house";
  EXPECT_EQ(Child(Map(), L"FRM_ADDR")->Text(), L"");
}

TEST_F(MyhomePositionMapTest, TheTownDropDownListsTheTownsAndItsRowShowsThatTown) {
  ListTownTwo();
  // Town 1 has nothing in the list, yet the map opens all the same, with a message box, and the
  // drop-down can then lead on to town 2.
  const uint8_t townOneHomeOne[6] = {0x01, 0x00, 0x01, 0x00, 0x00, 0x00};
  OpenFromCard(townOneHomeOne);
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Boxes(), "201054,1 ") << "town 1 has no homes listed";
  XUI::CXUI_Wnd* card = Window(L"SFRM_HOME_CARD");
  CallScript("OnClickMinimapMyhomePopup", lwUIWnd(Child(card, L"BTN_DETAIL")));
  XUI::CXUI_Wnd* drop = Window(L"FRM_TOWNMAP_MYHOME_SELECT");
  ASSERT_NE(drop, nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(drop, L"LST_DROP"));
  ASSERT_NE(list, nullptr);
  // The drop-down offers town 1 although it has no homes listed.
  ASSERT_EQ(list->VGetItemCount(), 2) << "towns 1 and 2";
  // The drop-down hangs from the lower edge of the card whose button was clicked, and its border
  // is 4 higher than the list inside.
  EXPECT_EQ(drop->TotalLocation().y, card->TotalLocation().y + card->Height());
  EXPECT_EQ(Child(drop, L"SFRM_BORDER")->Height(), list->Height() + 4);
  XUI::CXUI_Wnd* second = list->VGetItemAt(1)->pWnd;
  EXPECT_EQ(second->Text(), L"T201713");
  // A row names a town and no house, so the map falls back to the first shown home, as it does for
  // an address with house 0.
  CallScript("OnClickMinimapMyhomePopupItem", lwUIWnd(second));
  EXPECT_EQ(Stored().Town, 2u);
  EXPECT_EQ(Stored().House, 1u) << "the first home of town 2";
  EXPECT_TRUE(Button(1)->Twinkle());
  EXPECT_TRUE(Child(Map(), L"SFRM_ARROW2")->VIsVisible());
  EXPECT_FALSE(Child(Map(), L"SFRM_ARROW1")->VIsVisible());
}

}  // namespace
