// Ways between the home towns as the program takes them: the town list,
// travelling to a town's map, the town map's request and going home with
// its refusals and questions.
#include <gtest/gtest.h>

#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/script/world/HomeTownGlobals.h"
#include "client/app/QdClientNetwork.h"
#include "client/world/objects/ClientServices.h"
#include "base/memory/TSingleton.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using HomeTownTravelTest = housingtest::HouseMapTest;

TEST_F(HomeTownTravelTest, TheTownListOffersEveryOpenTown) {
  ASSERT_EQ(Run("OnCallOpenTownList()"), "");
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(Window(L"SFRM_SELECT_HOMETOWN"), L"LST_TOWN"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->VGetItemCount(), 2) << "towns 1 and 2; 9 holds apartments";
  XUI::CXUI_Wnd* second = list->VGetItemAt(1)->pWnd;
  EXPECT_EQ(Child(second, L"SFRM_TOWN_SELECT_ITEM")->Text(), L"T201713");
  EXPECT_EQ(Child(second, L"BTN_REG")->Text(), L"T400084T2201");
  int16_t town = 0;
  ASSERT_TRUE(second->CopyCustomDataTo(&town, sizeof(town)));
  EXPECT_EQ(town, 2);
  ASSERT_EQ(Run("OnCallTownMinimap()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("43 43 01"));
}

// A row's button travels to the map its town stands on and closes the
// list; a town on no map is refused and the list stays.
TEST_F(HomeTownTravelTest, ATownOfTheListTravelsToItsMap) {
  ASSERT_EQ(Run("OnCallOpenTownList()"), "");
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(Window(L"SFRM_SELECT_HOMETOWN"), L"LST_TOWN"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->VGetItemCount(), 2);
  XUI::CXUI_Wnd* button = Child(list->VGetItemAt(1)->pWnd, L"BTN_REG");
  ASSERT_NE(button, nullptr);
  CallScript("OnClickMoveToTown", lwUIWnd(button), 3);
  EXPECT_EQ(Boxes(), "201107,1 ") << "town 3 stands on no map";
  EXPECT_TRUE(friendtest::Sent().empty());
  ASSERT_NE(Window(L"SFRM_SELECT_HOMETOWN"), nullptr);
  CallScript("OnClickMoveToTown", lwUIWnd(Window(L"SFRM_SELECT_HOMETOWN")), 2);
  EXPECT_TRUE(friendtest::Sent().empty()) << "a window without a parent is no row";
  // The row keeps town 2: 17223, map 9001, then 1.
  CallScript("OnClickMoveToTown", lwUIWnd(button), 0);
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("47 43 29 23 00 00 01 00 00 00"));
  EXPECT_EQ(Window(L"SFRM_SELECT_HOMETOWN"), nullptr);
  // A town given travels to its own map, whatever the row keeps.
  ASSERT_EQ(Run("OnCallOpenTownList()"), "");
  list = dynamic_cast<XUI::CXUI_List*>(Child(Window(L"SFRM_SELECT_HOMETOWN"), L"LST_TOWN"));
  ASSERT_NE(list, nullptr);
  button = Child(list->VGetItemAt(1)->pWnd, L"BTN_REG");
  CallScript("OnClickMoveToTown", lwUIWnd(button), 9);
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("47 43 F4 9A 89 00 01 00 00 00"));
  EXPECT_EQ(Boxes(), "201107,1 ");
}

// The home-town list's entry travels to the map its town stands on.
TEST_F(HomeTownTravelTest, AHomeTownOfTheListTravelsToItsMap) {
  // The program's start-up sends the world's requests through the network.
  ClientServices& services = Kt::TSingleton<ClientServices>::Instance();
  const ClientServices saved = services;
  services.sendPacket = [](Kt::Stream& packet) { return g_kNetwork.SendPacket(packet); };
  HomeTownGlobals::OnClickHomeTown(2);
  EXPECT_TRUE(friendtest::Sent().empty()) << "past the list's end";
  HomeTownGlobals::OnClickHomeTown(1);
  // Town 2: 17223, map 9001, then 1.
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("47 43 29 23 00 00 01 00 00 00"));
  services = saved;
}

TEST_F(HomeTownTravelTest, GoingHomeAsksWhileInAGroupAndIsRefusedWhereItCannotBe) {
  world->SetAttr(0x0001);
  ASSERT_EQ(Run("OnClickGoToMyHome()"), "");
  EXPECT_EQ(Boxes(), "201510,1 ") << "a map that keeps the player";
  world->SetAttr(0x0081);
  ASSERT_EQ(ResetBoxes(), "");
  ASSERT_EQ(Run("OnClickGoToMyHome()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("33 43 02 00 07 00 00 00"));
  me->unit.SetPartyGuid(friendtest::GuidOf(L'7'));
  ASSERT_EQ(Run("OnClickGoToMyHome()"), "");
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "the party is asked first";
  XUI::CXUI_Wnd* question = YesNoBox(27);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(Child(question, L"FRM_MESSAGE")->Text(), L"T201119\nT201120");
  me->unit.SetPartyGuid(Kt::GUID());
  me->unit.SetHomeAddress(SHomeAddr());
  ASSERT_EQ(Run("OnClickGoToMyHome()"), "");
  EXPECT_EQ(Boxes(), "") << "without a house the server answers";
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("33 43 00 00 00 00 00 00"));
  ASSERT_TRUE(Dispatch(17206, "73 44 00 80"));
  EXPECT_EQ(Boxes(), "201531,1 ");
}

}  // namespace
