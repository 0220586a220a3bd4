// The repair: items priced from hand-made definitions, the request's bytes
// for one item and for every worn item, and the checks.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/repair/QdItemRepairMgr.h"
#include "client/features/item_processing/repair/RepairInstall.h"
#include "client/features/item_processing/repair/lwUIItemRepair.h"
#include "client/features/item_processing/plus_upgrade/tests/BenefitOf.h"
#include "client/uiscript/IUIRepairPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "tinyxml.h"
#include "rules/tables/CTableDataManager.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The nesting must follow the path by which the manager looks for the name: SFRM_COLOR1,
// SFRM_SHADOW, then SFRM_NAME.
constexpr const char* kRepairWindow = R"(<XUI><FORM ID="SFRM_REPAIR" W="300" H="100">
  <FORM ID="SFRM_COLOR1" W="300" H="100"><FORM ID="SFRM_SHADOW" W="300" H="100"><FORM ID="SFRM_NAME" W="300" H="20"/>
  </FORM></FORM></FORM></XUI>)";

// 1001 a sword priced 1000 with 100 points of durability; 1002 one that
// cannot be repaired (ability 5009 bit 0x2000).
constexpr int32_t kSword = 1001;
// Has the same price and durability as the sword, so the bit alone decides its refusal.
constexpr int32_t kLocked = 1002;

using Bytes = vtest::Bytes;

// Works on the program-wide manager, so both SetUp and TearDown clear it, NPC included.
class ItemRepairTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kRepairWindow);
    ASSERT_TRUE(bLoaded);
    DefineItemDefs({{kSword, 2, {{5002, 8}, {5014, 100}, {5015, 1}}, 0, 0, kSword, 1000},
                    {kLocked, 2, {{5002, 8}, {5014, 100}, {5015, 1}}, 0, 0, kLocked, 1000, 0x2000}});
    TiXmlDocument kDocument;
    // The names are needed for more than display: SetRepairItem refuses an item whose name is
    // empty.
    kDocument.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="1001" Text="Sword"/><TEXT ID="1002" Text="Relic"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
    // Only the texts that are shown as warnings are set. CheckOK merely returns 1224 and 1226 as
    // numbers.
    for (const int32_t iText : {1219, 1220, 1225}) texts.SetText(iText, L"T" + std::to_wstring(iText));
    player.SetAbil64(513, 1000, false, false);
    InstallRepair();
    Mgr().Clear(true);
  }
  void TearDown() override {
    Mgr().Clear(true);
    // The port is taken out again so that a later test does not find it by accident.
    FeaturePorts().repair = nullptr;
    MixTest::TearDown();
  }

  static QdItemRepairMgr& Mgr() { return Kt::TSingleton<QdItemRepairMgr>::Instance(); }

  // For these swords the count passed to PutItem is the durability that is left.
  void Put(uint8_t byKind, uint8_t bySlot, int32_t iItemNo, uint16_t usDurability) {
    PutItem(byKind, bySlot, iItemNo, usDurability);
  }
};

// What one item costs and what the window refuses.
TEST_F(ItemRepairTest, OneItemIsPricedOrRefused) {
  // The window has to be open for the item's name to be written into it.
  XUI::CXUI_Manager::Instance().Call(L"SFRM_REPAIR", false, L"");
  Put(1, 3, kSword, 50);
  Put(1, 4, kSword, 100);
  Put(1, 5, kLocked, 10);
  Put(2, 3, kSword, 50);
  Put(1, 6, kSword, 99);
  // With 50 of 100 points gone the price is 35. With one point gone it works out at 0.7 and the
  // player pays 1. A sword at 100 needs nothing and is refused with 1220, while a wrong bag, an
  // empty slot and the locked item share 1219.
  const struct {
    SItemPos kPos;
    bool bTaken;
    int32_t iMoney;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      // 1000 / 100 x 50 x 0.7 x 0.1
      {SItemPos(1, 3), true, 35, {}},
      {SItemPos(1, 6), true, 1, {}},
      {SItemPos(1, 4), false, 0, {"warn T1220"}},
      {SItemPos(1, 5), false, 0, {"warn T1219"}},
      {SItemPos(2, 3), false, 0, {"warn T1219"}},
      {SItemPos(1, 9), false, 0, {"warn T1219"}},
      {SItemPos(0, 3), false, 0, {}},
  };
  for (const auto& kCase : kCases) {
    report.log.clear();
    // Goes through the port, as an icon drop does. The money must read 0 after each refusal,
    // because the former choice is cleared first.
    EXPECT_EQ(FeaturePorts().repair->SetRepairItem(kCase.kPos), kCase.bTaken) << int(kCase.kPos.y);
    EXPECT_EQ(Mgr().GetNeedMoney(), kCase.iMoney) << int(kCase.kPos.y);
    EXPECT_EQ(report.log, kCase.kWarnings) << int(kCase.kPos.y);
  }
  ASSERT_TRUE(Mgr().SetRepairItem(SItemPos(1, 3)));
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_REPAIR")->GetControl(L"SFRM_COLOR1")->GetControl(
                L"SFRM_SHADOW")->GetControl(L"SFRM_NAME")->Text(),
            L"Sword");
  EXPECT_EQ(Mgr().CheckOK(), 0);
  // One less than the price of 35.
  player.SetAbil64(513, 34, false, false);
  EXPECT_EQ(Mgr().CheckOK(), 1226);
  // Without the player's unit only the money is not checked.
  pilot.unit = nullptr;
  EXPECT_EQ(Mgr().CheckOK(), 0);
  Mgr().Clear(false);
  // The missing item is noticed before the money, so this holds without a unit as well.
  EXPECT_EQ(Mgr().CheckOK(), 1224);
  pilot.unit = &player;
}

// A house servant's benefit on repairs (service 1, level 1) takes its
// percentage off the price, truncated; the cheapest repair can come to 0.
TEST_F(ItemRepairTest, AServantsBenefitLowersThePrice) {
  XUI::CXUI_Manager::Instance().Call(L"SFRM_REPAIR", false, L"");
  Put(1, 3, kSword, 50);
  Put(1, 6, kSword, 99);
  // The third row has a benefit of another service, which must leave the price at 35. In the last
  // row 1 x 0.5 is truncated to 0, and the item must still be taken.
  const struct {
    uint8_t bySlot;
    uint32_t uKind;
    double fRate;
    int32_t iMoney;
  } kCases[] = {
      {3, 1, 10.0, 31},  // 35 x 0.9 = 31.5
      {3, 1, 50.0, 17},
      {3, 2, 50.0, 35},  // the plus upgrade's benefit
      {6, 1, 50.0, 0},
  };
  for (const auto& kCase : kCases) {
    // Lives for one turn of the loop, so the benefits of two rows do not add up.
    BenefitOf kBenefit(kCase.uKind, 1, kCase.fRate);
    ASSERT_TRUE(Mgr().SetRepairItem(SItemPos(1, kCase.bySlot)));
    EXPECT_EQ(Mgr().GetNeedMoney(), kCase.iMoney) << int(kCase.bySlot) << " " << kCase.fRate;
  }
  // The discount is applied only after a price was granted, so even with a benefit the undamaged
  // sword must give 1220.
  BenefitOf kBenefit(1, 1, 50.0);
  report.log.clear();
  Put(1, 4, kSword, 100);
  EXPECT_FALSE(Mgr().SetRepairItem(SItemPos(1, 4)));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1220"}) << "a refusal stays one";
}

// 14401: the NPC, the count, the positions; every worn item is a request
// without positions. A moved item is refused with 1225.
TEST_F(ItemRepairTest, TheRequestNamesTheNpcAndThePositions) {
  Kt::GUID kNpc;
  for (uint8_t i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&kNpc)[i] = static_cast<uint8_t>(0x20 + i);
  Mgr().SetNpcGuid(kNpc);
  Put(1, 3, kSword, 50);
  ASSERT_TRUE(Mgr().SetRepairItem(SItemPos(1, 3)));
  EXPECT_TRUE(Mgr().SendReqRepair(false));
  const std::string kNpcBytes = "20 21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f ";
  // 41 38 is 14401 with the low byte first. The NPC's bytes follow, then the count 1 in four bytes
  // and the position as bag kind 01 and slot 03.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("41 38 " + kNpcBytes + "01 00 00 00 01 03")});
  EXPECT_EQ(Mgr().CheckOK(), 1224) << "each request starts afresh";

  // Sent packets pile up in one list, so it is emptied before each new request is compared.
  mixtest::SentPackets().clear();
  EXPECT_FALSE(Mgr().SetRepairAllInfo()) << "nothing worn";
  EXPECT_EQ(Mgr().CheckOK(), 1224);
  Put(7, 3, kSword, 50);
  Put(7, 4, kSword, 40);
  // The locked item is passed over and adds nothing to the total. The other two cost 35 for 50
  // lost points and 42 for 60.
  Put(7, 5, kLocked, 10);
  EXPECT_TRUE(Mgr().SetRepairAllInfo());
  EXPECT_EQ(Mgr().GetNeedMoney(), 35 + 42);
  EXPECT_EQ(Mgr().CheckOK(), 0);
  EXPECT_TRUE(Mgr().SendReqRepair(true));
  // The NPC was set once at the start and is still named here, since the clear after a request
  // keeps it.
  EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes("41 38 " + kNpcBytes + "00 00 00 00")});

  mixtest::SentPackets().clear();
  ASSERT_TRUE(Mgr().SetRepairItem(SItemPos(1, 3)));
  // Laid after the item was chosen. The new sword looks the same but has a GUID of its own, which
  // is all that SendReqRepair can tell it by.
  Put(1, 3, kSword, 50);
  report.log.clear();
  EXPECT_FALSE(Mgr().SendReqRepair(false)) << "another item of another GUID lies there";
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1225"});
  EXPECT_TRUE(mixtest::SentPackets().empty());
}

}  // namespace
