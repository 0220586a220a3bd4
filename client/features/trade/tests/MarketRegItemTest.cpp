// Which bag items the market takes, and an item dropped on the
// registration window's item slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/trade/IsMarketSellable.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// ICON_ITEM and the name box sit inside FRM_REG_TYPE0, the level that Form() and Slot() go
// through. Both price edits are there because the drop has to choose between them.
constexpr const char* kSlotLayout = R"(<XUI>
  <FORM ID="SFRM_ARTICLE_REG_WIN" W="200" H="150">
    <FORM ID="FRM_REG_TYPE0" W="200" H="150">
      <FORM ID="ICON_ITEM" W="40" H="40"/><FORM ID="FRM_REG_ITEM_NAME" W="100" H="10"/>
      <CHECK_BUTTON ID="CBTN_GOLD_SELL" W="10" H="10"/><CHECK_BUTTON ID="CBTN_CASH_SELL" W="10" H="10"/>
      <EDIT ID="EDT_SELL_GOLD" W="30" H="20"/><EDIT ID="EDT_SELL_CASH" W="30" H="20"/>
    </FORM>
  </FORM>
</XUI>)";

// Keys for both the definition rows and the ability rows. The sword's 101 is 0x65, the first byte
// of the slot record checked below.
constexpr int32_t kRegSword = 101;
constexpr int32_t kKeptItem = 102;
constexpr int32_t kNotForSale = 103;
constexpr int32_t kRegCard = 104;
constexpr int32_t kSwordName = 9001;

// Fills two singletons, the data tables for names and the item definitions for the market's
// checks, then opens the registration window that the drop tests work on.
class MarketRegItemTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kSlotLayout));
    DefTables kTables;
    tagTblDefStrings kName;
    kName.textNo = kSwordName;
    kName.text = L"Bronze sword";
    tabletest::At<tablepos::kDefStrings>(kTables).emplace(tagTBL_KEY<int>(kSwordName), kName);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (const int32_t iItemNo : {kRegSword, kKeptItem, kNotForSale, kRegCard}) {
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      // Only the sword points to a text row, so it is the only item with a name to show.
      kRow.m0[1] = iItemNo == kRegSword ? kSwordName : 0;
      // Bit 16 is what sets the kept item apart from the sword in the checks: it leads to box
      // 403098.
      kRow.m12 = iItemNo == kKeptItem ? 16 : 0;  // the type mask
      // Each definition refers to an ability row under its own number, so the keys of kAbils below
      // must match these values.
      kRow.abilRows[0] = iItemNo;
      kRows[tagTBL_KEY<int>(iItemNo)] = kRow;
    }
    kAbils[tagTBL_KEY<int>(kRegSword)] = AbilRowOf<tagTblDefItemAbil>(kRegSword, {});
    kAbils[tagTBL_KEY<int>(kKeptItem)] = AbilRowOf<tagTblDefItemAbil>(kKeptItem, {});
    // This ability pair is the difference that gets the item refused with box 403099; the sword's
    // row has no pairs.
    kAbils[tagTBL_KEY<int>(kNotForSale)] = AbilRowOf<tagTblDefItemAbil>(kNotForSale, {{5009, 0x21}});
    // The pair makes the item a card for the market's checks. Without it the card cases would pass
    // like the plain sword.
    kAbils[tagTBL_KEY<int>(kRegCard)] = AbilRowOf<tagTblDefItemAbil>(kRegCard, {{5019, 59}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    ASSERT_NE(manager->Activate(L"SFRM_ARTICLE_REG_WIN", false, L""), nullptr);
  }
  // Both singletons outlive the fixture, so they are emptied here; otherwise the next test would
  // start with these items and names.
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    TradeWindowTest::TearDown();
  }
  static const CItemDef* Def(int32_t iItemNo) {
    return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  }
  // Each call makes an item with its own GUID, while copies keep it. The card cases need both: a
  // copy of the card in use is still recognised, and another card with equal values is not.
  static QdBase_Item Item(int32_t iItemNo, uint16_t wCount = 1) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(wCount);
    return kItem;
  }
  // Adds the record holding value and capacity. Item(kRegCard) alone has no such record, which is
  // the case of a card that does not count.
  static QdBase_Item Card(int64_t i64Value, int64_t i64Capacity) {
    QdBase_Item kItem = Item(kRegCard);
    SExpCardInfo kInfo;
    kInfo.value = i64Value;
    kInfo.maxValue = i64Capacity;
    kItem.SetExtendData(kInfo);
    return kItem;
  }
  // Looks the window up on each call and does not test for null, so the window must have been
  // activated, as SetUp asserts.
  XUI::CXUI_Wnd* Form() { return manager->FindActive(L"SFRM_ARTICLE_REG_WIN")->GetControl(L"FRM_REG_TYPE0"); }
  XUI::CXUI_Wnd* Slot() { return Form()->GetControl(L"ICON_ITEM"); }
};

// The checks in their order, each refusal's text shown only when asked
// for; a card whose capacity is 0 never counts full.
TEST_F(MarketRegItemTest, TheMarketTakesOnlyFreeItemsAndFullCards) {
  // Built on the kept item so that two refusals apply at once. Box 403097 rather than 403098 shows
  // that the seal is checked before the type mask.
  QdBase_Item kSealed = Item(kKeptItem);
  kSealed.EnchantInfo().Set(SEnchantInfo::kSealState, 1);
  QdBase_Item kBound = Item(kKeptItem);
  kBound.EnchantInfo().Set(SEnchantInfo::kBound, 1);
  // Full at 100 of 100, so being in use is the only reason left to refuse it.
  QdBase_Item kInUse = Card(100, 100);
  local.player.GetInven()->SetUsingExpCard(kInUse.Guid());
  struct Case {
    const char* name;
    QdBase_Item item;
    int32_t iItemNo;
    bool bSellable;
    const char* box;
  };
  // For the cards, 100 of 100 passes and 50 of 100 is refused. 5 of 0 is refused as well, although
  // 5 is more than 0. An empty box text on a refused row means that the refusal is silent even
  // when texts are asked for.
  const std::vector<Case> kCases = {
      {"sealed before kept", kSealed, kKeptItem, false, "403097/1"},
      {"bound", kBound, kKeptItem, false, ""},
      {"no definition", Item(999), 999, false, ""},
      {"card in use", kInUse, kRegCard, false, "50763/1"},
      {"card half full", Card(50, 100), kRegCard, false, "50764/1"},
      {"card of no capacity", Card(5, 0), kRegCard, false, "50764/1"},
      {"full card", Card(100, 100), kRegCard, true, ""},
      {"card that does not count", Item(kRegCard), kRegCard, true, ""},
      {"kept item", Item(kKeptItem), kKeptItem, false, "403098/1"},
      {"not for sale", Item(kNotForSale), kNotForSale, false, "403099/1"},
      {"plain", Item(kRegSword), kRegSword, true, ""},
  };
  for (const Case& kCase : kCases) {
    boxes.Clear();
    // The quiet call comes first and must leave no box. The boxes are not cleared again before the
    // second call, so what is shown after that one is its work alone.
    EXPECT_EQ(IsMarketSellable(&local.player, kCase.item, Def(kCase.iItemNo), false), kCase.bSellable) << kCase.name;
    EXPECT_EQ(boxes.Shown(), "") << kCase.name;
    EXPECT_EQ(IsMarketSellable(&local.player, kCase.item, Def(kCase.iItemNo), true), kCase.bSellable) << kCase.name;
    EXPECT_EQ(boxes.Shown(), kCase.box) << kCase.name;
  }
}

// The slot keeps the item number, count, bag and slot at their bytes; the
// form keeps the GUID, shows the name and focuses the price of the checked
// money.
TEST_F(MarketRegItemTest, ADroppedItemFillsTheSlotAndFocusesThePrice) {
  // A count of 7 gives the record a value that can't be mistaken for the bag or the slot number.
  const QdBase_Item kSword7 = Item(kRegSword, 7);
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(kSword7, SItemPos(1, 3)), Kt::S_OK);
  // The call gets a place in the bag, not an item, so the sword has to be stored at bag 1, slot 3
  // first.
  QdMarket::Instance().SetRegItemFromCursor(Slot(), SItemPos(1, 3));
  std::vector<uint8_t> kRecord;
  ASSERT_TRUE(Slot()->GetCustomDataVector(kRecord));
  // Twelve bytes, low byte first: 101 is 0x65 at byte 0, the count 7 is at byte 4, bag 1 at byte
  // 8, slot 3 at byte 9, and two zero bytes end the record.
  EXPECT_EQ(kRecord, (std::vector<uint8_t>{0x65, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00, 0x00}));
  Kt::GUID kGuid;
  ASSERT_TRUE(Form()->CopyCustomDataTo(&kGuid, sizeof(kGuid)));
  EXPECT_EQ(kGuid, kSword7.Guid());
  EXPECT_EQ(Form()->GetControl(L"FRM_REG_ITEM_NAME")->Text(), L"Bronze sword");
  // No check button has been set at this point, and the focus goes to the gold price.
  EXPECT_EQ(manager->FocusedEdit(), Form()->GetControl(L"EDT_SELL_GOLD"));
  dynamic_cast<XUI::CXUI_CheckButton*>(Form()->GetControl(L"CBTN_CASH_SELL"))->SetCheckState(true);
  // The same item is dropped again with only the cash button changed, so the new focus comes from
  // that button.
  QdMarket::Instance().SetRegItemFromCursor(Slot(), SItemPos(1, 3));
  EXPECT_EQ(manager->FocusedEdit(), Form()->GetControl(L"EDT_SELL_CASH"));
  EXPECT_EQ(boxes.Shown(), "");
}

// An empty place, or an item the market refuses, leaves the window as it
// was; the refusal says why.
TEST_F(MarketRegItemTest, NothingOrARefusedItemLeavesTheSlotEmpty) {
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(Item(kNotForSale), SItemPos(1, 4)), Kt::S_OK);
  // Slot 5 was never filled. Both drops run before anything is checked, and the single box at the
  // end shows that the empty place gave no message.
  QdMarket::Instance().SetRegItemFromCursor(Slot(), SItemPos(1, 5));
  QdMarket::Instance().SetRegItemFromCursor(Slot(), SItemPos(1, 4));
  std::vector<uint8_t> kRecord;
  // A false return means that no record was ever stored, neither the slot's item data nor the
  // form's GUID.
  EXPECT_FALSE(Slot()->GetCustomDataVector(kRecord));
  EXPECT_FALSE(Form()->GetCustomDataVector(kRecord));
  EXPECT_EQ(Form()->GetControl(L"FRM_REG_ITEM_NAME")->Text(), L"");
  EXPECT_EQ(boxes.Shown(), "403099/1");
}

}  // namespace
