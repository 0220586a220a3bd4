// Ways between the home towns as the program takes them: the town list,
// the town map's request and going home with its refusals and questions.
#include <gtest/gtest.h>

#include "client/features/housing/tests/HousingTestSupport.h"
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
  EXPECT_EQ(Boxes(), "201055,1 ") << "no house: nothing is asked for";
  EXPECT_EQ(friendtest::Sent().size(), 1u);
  ASSERT_TRUE(Dispatch(17206, "73 44 00 80"));
  EXPECT_EQ(Boxes(), "201055,1 201531,1 ");
}

}  // namespace
