// "CallMegaPhone": the player's megaphone of the asked kind opens the plain
// message form with its record; without one the shop offers it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kMegaPhoneLayout = R"(<XUI>
  <FORM ID="SFRM_SMS" W="200" H="100"><EDIT ID="EDT_MEMO" W="180" H="20"/></FORM>
</XUI>)";

// One row serves twice: SetUp turns it into an item definition, and Hold into an item in the
// player's bag.
struct Megaphone {
  int32_t itemNo;
  int32_t kind;      // ability 5020
  int32_t formKind;  // ability 5023
  uint8_t bag, slot;
  const char* guid;
};

// Message items (use kind 2) held in huge amounts, as message items are.
constexpr Megaphone kMegaphones[] = {
    {21, 1, 0, 1, 3, "0A"}, {22, 1, 2, 1, 5, "0B"}, {23, 2, 0, 3, 1, "0C"}, {25, 1, 0, 2, 4, "0D"}};

class MegaPhoneTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kMegaPhoneLayout));
    // Replaces the shop's script function with one that writes its arguments into boxes, so an
    // offer can be read through Shown.
    boxes.RunScript("function OnCallStaticCashItemBuy(a, b) boxes[#boxes + 1] = 'shop ' .. a .. '/' .. b end");
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (const Megaphone& m : kMegaphones) {
      tagTblDefItem kRow;
      kRow.m0[0] = m.itemNo;
      kRow.abilRows[0] = m.itemNo;
      kRows[tagTBL_KEY<int>(m.itemNo)] = kRow;
      kAbils[tagTBL_KEY<int>(m.itemNo)] = AbilRowOf<tagTblDefItemAbil>(
          m.itemNo, {{5014, 100000000}, {5019, 2}, {5020, m.kind}, {5023, m.formKind}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
  }
  void TearDown() override {
    // The definitions belong to the whole process; empty tables keep these items out of later
    // suites.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }
  // Adds one item of the row at its bag and slot, with the row's GUID so that the form's record
  // tells which item was chosen.
  void Hold(const Megaphone& m) {
    QdBase_Item kItem;
    kItem.SetItemNo(m.itemNo);
    kItem.SetCount(1);
    kItem.Guid(markettest::GuidOf(m.guid));
    ASSERT_EQ(local.player.GetInven()->SetItemDirect(kItem, SItemPos(m.bag, m.slot)), Kt::S_OK);
  }
  std::vector<uint8_t> FormRecord() {
    XUI::CXUI_Wnd* pkForm = manager->FindActive(L"SFRM_SMS");
    // The record is 16 bytes of GUID, three 4-byte numbers and 2 bytes of position, 30 in all. A
    // form that is absent, closed or holds another size gives an empty result.
    if (pkForm == nullptr || pkForm->IsClosed() || pkForm->GetCustomDataSize() != 30) return {};
    std::vector<uint8_t> kBytes(30);
    pkForm->CopyCustomDataTo(kBytes.data(), kBytes.size());
    return kBytes;
  }
};

TEST_F(MegaPhoneTest, TheLastFittingMegaphoneOpensThePlainForm) {
  // Items 21 and 25 both have kind 1 and form kind 0. Item 25 lies in bag 2, behind item 21 in bag
  // 1, and is the one expected; 22 fails by its form and 23 by its kind.
  for (const Megaphone& m : kMegaphones) Hold(m);
  boxes.RunScript("CallMegaPhone(1)");
  // GUID 0D, item 25, kind 1, the plain form, bag 2 slot 4.
  EXPECT_EQ(FormRecord(), vtest::HexBytes("0D 0D 0D 0D 0D 0D 0D 0D 0D 0D 0D 0D 0D 0D 0D 0D "
                                          "19 00 00 00 01 00 00 00 00 00 00 00 02 04"));
  // A fitting megaphone was found, so the shop must not be offered as well.
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(MegaPhoneTest, WithoutAFittingMegaphoneTheShopOffersOne) {
  Hold(kMegaphones[1]);  // kind 1, but the event form
  Hold(kMegaphones[2]);  // kind 2
  // The bag is not empty here: both held items must be passed over before the shop's function is
  // called.
  boxes.RunScript("CallMegaPhone(1)");
  EXPECT_TRUE(FormRecord().empty());
  EXPECT_EQ(boxes.Shown(), "shop 10/1");
}

}  // namespace
