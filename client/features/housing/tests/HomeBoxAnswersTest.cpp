/*
 * Checks the calls that the UI makes into housing through FeaturePorts().housing, and the house's
 * own socket button. The tests set the state of the house unit or the list manager, make the call,
 * and then look at the windows and boxes that result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/uiscript/IUIHousingPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using housingtest::HouseMapTest;
using housingtest::HousingTest;

const char kRarityLayout[] = R"(<XUI><FORM ID="ITEM_RARITY_UPGRADE_SELECT" W="100" H="60"/></XUI>)";

TEST_F(HousingTest, TheWithdrawalsStartPriceIsTheHouseListsKeptOne) {
  IUIHousingPort* pkHousing = FeaturePorts().housing;
  ASSERT_NE(pkHousing, nullptr) << "the housing answers the accepted boxes";
  // Written on one side and read on the other, in both directions, so the port and the list
  // manager must share one stored price.
  QdHomeListMgr::Instance().SetUnregistPrice(1230000);
  EXPECT_EQ(pkHousing->AuctionStartCost(), 1230000);
  pkHousing->SetAuctionStartCost(0);
  EXPECT_EQ(QdHomeListMgr::Instance().GetUnregistPrice(), 0);
}

TEST_F(HousingTest, AServiceWindowOutsideAHouseStaysShut) {
  ASSERT_TRUE(Load(kRarityLayout));
  FeaturePorts().housing->OpenHomeRarityUpgradeA();
  EXPECT_EQ(Window(L"ITEM_RARITY_UPGRADE_SELECT"), nullptr) << "no house unit";
}

// The rarity window keeps the house unit's GUID where a service NPC's
// would be, for either offer.
TEST_F(HouseMapTest, TheRarityWindowKeepsTheHouseAsItsService) {
  ASSERT_TRUE(Load(kRarityLayout));
  house.SetID(friendtest::GuidOf(L'7'));
  ASSERT_EQ(HomeChecks::CurrentHouseUnit(), &house);
  // Both offers open the same form, so it is closed before each one. Otherwise the window left by
  // the first would pass for the second's.
  for (void (IUIHousingPort::*open)() : {&IUIHousingPort::OpenHomeRarityUpgradeA, &IUIHousingPort::OpenHomeRarityUpgradeB}) {
    XUI::Globals().manager->Close(L"ITEM_RARITY_UPGRADE_SELECT");
    ASSERT_EQ(Window(L"ITEM_RARITY_UPGRADE_SELECT"), nullptr);
    (FeaturePorts().housing->*open)();
    XUI::CXUI_Wnd* pkWindow = Window(L"ITEM_RARITY_UPGRADE_SELECT");
    ASSERT_NE(pkWindow, nullptr);
    std::vector<uint8_t> kData;
    ASSERT_TRUE(pkWindow->GetCustomDataVector(kData));
    // The data is one whole 16-byte GUID with nothing before or after it.
    ASSERT_EQ(kData.size(), 16u);
    EXPECT_EQ(std::memcmp(kData.data(), &house.GetID(), 16), 0);
  }
}

// The house's own socket button: refused while the house is blocked from
// sale, the socket window otherwise.
TEST_F(HouseMapTest, TheHousesSocketServiceIsRefusedWhileTheHouseIsBlocked) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="SFRM_SOCKET_SYSTEM" W="100" H="60"/></XUI>)"));
  // State 2 is blocked and refuses with a box, while state 1, in auction, is let through below.
  house.SetAbil(6106, 2);
  ASSERT_EQ(Run("OnClickMyHomesSocket()"), "");
  EXPECT_EQ(Boxes(), "201720,1 ");
  EXPECT_EQ(Window(L"SFRM_SOCKET_SYSTEM"), nullptr);
  // Without this the refusal's box would still be in the text compared below.
  ResetBoxes();
  house.SetAbil(6106, 1);
  ASSERT_EQ(Run("OnClickMyHomesSocket()"), "");
  EXPECT_EQ(Boxes(), "") << "a house in auction still offers it";
  EXPECT_NE(Window(L"SFRM_SOCKET_SYSTEM"), nullptr);
}

}  // namespace
