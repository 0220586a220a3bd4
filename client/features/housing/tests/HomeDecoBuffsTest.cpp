/*
 * Follows the decoration buff window from the request for the house's record to the packets that
 * use its buffs. Opening needs the player to stand in a house with its unit present. Using the
 * buffs walks the window's list, sends one packet for each ticked row and tells a script function
 * how many there were. The tests read the packets, the boxes and that script count.
 */
#include <gtest/gtest.h>

#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/housing/HomeDecoBuffs.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/home/QdHome.h"
#include "rules/items/SItemPos.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using housingtest::HouseMapTest;
using housingtest::HousingTest;

// ROW_DECO is the list's element form, so each AddItem below builds a row with its own check
// button.
const char kDecoLayout[] = R"(<XUI>
  <FORM ID="ROW_DECO" W="100" H="12"><FORM ID="FRM_BUFF_NAME" W="80" H="9"/><CHECK_BUTTON ID="CBTN_CHECK" W="9" H="9"/></FORM>
  <FORM ID="SFRM_HOME_USE_DECO" W="160" H="120"><LIST ID="LIST_DECO_LIST" W="150" H="80" ELEMENT_ID="ROW_DECO"/></FORM>
</XUI>)";

TEST_F(HouseMapTest, TheBuffWindowAsksForTheRecordOfTheHouseThePlayerStandsIn) {
  SHomeAddr address;
  address.Town = 3;
  // A number above 65,535 shows that the house takes four bytes: 70,000 is 11170 hex and goes out
  // as 70 11 01 00. The 05 after it is the kind for decorations.
  address.House = 70000;
  house.SetHomeAddress(address);
  house.SetOwnerGuid(friendtest::GuidOf(L'2'));
  EXPECT_TRUE(HomeDecoBuffs::ReserveMyHomeUseDecoUIEvent()) << "another player's house too";
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("39 43 03 00 70 11 01 00 05"));

  // The player is still in a house, but its unit is gone. That gets a box, whereas being outside a
  // house is refused silently.
  home->SetMyHome(nullptr);
  EXPECT_FALSE(HomeDecoBuffs::ReserveMyHomeUseDecoUIEvent());
  EXPECT_EQ(Boxes(), "1923,1 ") << "a house without its unit";
  EXPECT_EQ(friendtest::Sent().size(), 1u);
}

TEST_F(HousingTest, NoBuffWindowRequestOutsideAHouse) {
  EXPECT_FALSE(HomeDecoBuffs::ReserveMyHomeUseDecoUIEvent());
  EXPECT_EQ(Boxes(), "");
  EXPECT_TRUE(friendtest::Sent().empty());
}

// One 17244 per ticked buff in list order, each unticked; the particle
// script hears the count, also 0.
TEST_F(HouseMapTest, EachTickedDecorationBuffIsUsedOnItsOwn) {
  ASSERT_TRUE(Load(kDecoLayout));
  house.SetID(friendtest::GuidOf(L'7'));
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_HOME_USE_DECO", false, L"");
  ASSERT_NE(window, nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(window, L"LIST_DECO_LIST"));
  ASSERT_NE(list, nullptr);
  // Starting at -1 tells a call with 0 apart from no call at all.
  ASSERT_EQ(Run("particles = -1 function MyHome_DecoBuf_Particle(n) particles = n end"), "");
  EXPECT_TRUE(HomeDecoBuffs::SendMyHomeUseDeco_Packet(lwUIWnd(window)));
  EXPECT_EQ(friendtest::ScriptGlobal("particles"), "0") << "nothing ticked";
  EXPECT_TRUE(friendtest::Sent().empty());

  // Three of the four are ticked. Slot 5 is not and must send nothing.
  const struct {
    int slot;  // -1: the item keeps no position
    bool ticked;
  } items[] = {{2, true}, {5, false}, {-1, true}, {9, true}};
  for (const auto& item : items) {
    XUI::tagListItem* row = list->AddItem(std::wstring(), 0);
    ASSERT_NE(row, nullptr);
    // A row without a position keeps no custom data. It is still sent and counted, with 00 00 as
    // its position.
    if (item.slot >= 0) {
      const SItemPos position(8, static_cast<uint8_t>(item.slot));
      row->pWnd->SetCustomData(&position, sizeof(position));
    }
    dynamic_cast<XUI::CXUI_CheckButton*>(Child(row->pWnd, L"CBTN_CHECK"))->SetCheckState(item.ticked);
  }
  EXPECT_TRUE(HomeDecoBuffs::SendMyHomeUseDeco_Packet(lwUIWnd(window)));
  EXPECT_EQ(friendtest::ScriptGlobal("particles"), "3");
  const std::string houseGuid = partytest::GuidHex("77");
  ASSERT_EQ(friendtest::Sent().size(), 3u);
  // Type 17244, the house unit's GUID, then the two bytes of the position: 8 and slot 2.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("5C 43 " + houseGuid + " 08 02"));
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("5C 43 " + houseGuid + " 00 00")) << "an empty position";
  EXPECT_EQ(friendtest::Sent()[2], vtest::HexBytes("5C 43 " + houseGuid + " 08 09"));
  for (XUI::tagListItem* row = list->FirstItem(); row != nullptr; row = list->NextItem(row)) {
    EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(Child(row->pWnd, L"CBTN_CHECK"))->GetCheckState());
  }

  // A row is ticked again first, so there is a buff to send and the missing house unit alone
  // explains the refusal. The earlier call with nothing ticked returned true.
  home->SetMyHome(nullptr);
  friendtest::Sent().clear();
  dynamic_cast<XUI::CXUI_CheckButton*>(Child(list->FirstItem()->pWnd, L"CBTN_CHECK"))->SetCheckState(true);
  EXPECT_FALSE(HomeDecoBuffs::SendMyHomeUseDeco_Packet(lwUIWnd(window))) << "no house unit";
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_FALSE(HomeDecoBuffs::SendMyHomeUseDeco_Packet(lwUIWnd(nullptr)));
}

}  // namespace
