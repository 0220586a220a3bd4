/*
 * Checks the bytes that buying and selling send, and the cases in which nothing is sent. SetUp
 * builds a store with two goods, a sword sold singly and potions sold in amounts, and connects it
 * together with the player's money and CP and a RecordingShopPort. SendShopBuy and SendShopSell
 * are tested directly; SellItemToShop and BuyShopSlotItem either send a request for one unit at
 * once or leave a calculator request in the port. Numbers in a request are written low byte first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/icon/UIShopRequests.h"
#include "client/uiscript/icon/tests/RecordingShopPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/store/QdStore.h"

namespace {

using uiscripttest::UIScriptTest;
using RequestBytes = std::vector<uint8_t>;

// The store's GUID 10..1F.
RequestBytes StoreGuidBytes() {
  RequestBytes bytes;
  for (uint8_t i = 0x10; i < 0x20; ++i) bytes.push_back(i);
  return bytes;
}

QdBase_Item ShopItem(int32_t itemNo, uint16_t count) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(count);
  return item;
}

RequestBytes Joined(RequestBytes a, const RequestBytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Kt::GUID StoreGuid() {
  Kt::GUID guid;
  // The temporary vector lives until the end of this statement, long enough for the copy.
  std::memcpy(&guid, StoreGuidBytes().data(), sizeof guid);
  return guid;
}

class ShopRequestsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    for (const int32_t number : {400195, 700036, 700127}) texts_.SetText(number, L"T" + std::to_wstring(number));
    // 1001 a sword sold one by one, 1002 potions counted in amounts.
    sword_.SetRowValues(0, 40);
    sword_.SetAbil(5014, 1);
    // The second value is the sell price; this 7 comes back as the calculator's amount when
    // potions are sold.
    potions_.SetRowValues(0, 7);
    potions_.SetAbil(5014, 100000000);
    potions_.SetAbil(5010, 200);
    script_.itemDefs = {{1001, &sword_}, {1002, &potions_}};
    // Goods: item, price, stock price, CP.
    const int32_t goods[][4] = {{1001, 100, 30, 5}, {1002, 2, 1, 0}};
    store_.Reset(StoreGuid());
    for (const auto& row : goods) {
      // The store's list shows one item of the definitions' maximum amount.
      tagTblDefItemAbil& abil = abils_[tagTBL_KEY<int>(row[0])];
      abil.rowNo = row[0];
      abil.abilType[0] = 5014;
      // These amounts must agree with sword_ and potions_ above, since the store's list takes them
      // from the rows and not from the CItemDef objects.
      abil.abilValue[0] = row[0] == 1001 ? 1 : 100000000;
      abil.abilType[1] = 5010;
      abil.abilValue[1] = 200;
      tagTblDefItem item;
      item.m0[0] = row[0];
      item.abilRows[0] = row[0];
      items_[tagTBL_KEY<int>(row[0])] = item;
      tagTblDefStore record;
      // Columns 1 to 4 are item, price, stock price and CP; column 0 stays at its default.
      record.m20[1] = row[0];
      record.m20[2] = row[1];
      record.m20[3] = row[2];
      record.m20[4] = row[3];
      ASSERT_EQ(store_.AddGoods(record), 0);
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    store_.BuildAllItems();
    UIOpenStore::Get().store = [this] { return &store_; };
    FeaturePorts().shops = &shops_;
    player_.SetAbil64(513, 1000, false, false);
    player_.SetAbil(103, 15, false, false);
  }
  void TearDown() override {
    // The port and the store are members of this fixture, so the pointers to them are taken back
    // before it is destroyed.
    FeaturePorts() = UIFeaturePorts();
    UIOpenStore::Get() = UIOpenStore();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(CItemDefMgr::CONT_ROW(), CItemDefMgr::CONT_ABIL_ROW());
    UIScriptTest::TearDown();
  }

  CItemDef sword_;
  CItemDef potions_;
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdStore store_{2};
  icontest::RecordingShopPort shops_;
};

// 14203: the store, its type, a zero byte, the item and the count; the
// money (price x count) and, for a store other than type 4, the CP are
// checked first.
TEST_F(ShopRequestsTest, APurchaseIsSentOnlyWhenThePlayerCanPay) {
  struct Case {
    int64_t money;
    int32_t cp;
    int32_t count;
    const wchar_t* warning;
  };
  // Three swords cost 3 x 100 = 300 coins and 3 x 5 = 15 CP. The first player has exactly that and
  // may buy; the others are one coin or one CP short and get a different warning each.
  const Case cases[] = {{300, 15, 3, nullptr}, {299, 15, 3, L"T700036|1|0"}, {300, 14, 3, L"T700127|1|0"}};
  for (const Case& c : cases) {
    script_.sent.clear();
    script_.warnings.clear();
    player_.SetAbil64(513, c.money, false, false);
    player_.SetAbil(103, c.cp, false, false);
    SendShopBuy(StoreGuid(), 1001, c.count);
    if (c.warning == nullptr) {
      const RequestBytes expected =
          Joined(Joined({0x7B, 0x37}, StoreGuidBytes()), {0x02, 0x00, 0xE9, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00});
      EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
      EXPECT_TRUE(script_.warnings.empty());
    } else {
      EXPECT_TRUE(script_.sent.empty()) << c.money << " " << c.cp;
      EXPECT_EQ(script_.warnings, std::vector<std::wstring>{c.warning});
    }
  }
  script_.sent.clear();
  // The last case left 300 coins and 14 CP, enough for one sword, so these calls fail for their
  // store or item and not for the payment.
  SendShopBuy(Kt::GUID(), 1001, 1);
  SendShopBuy(StoreGuid(), 0, 1);
  SendShopBuy(StoreGuid(), 4242, 1);
  EXPECT_TRUE(script_.sent.empty()) << "no store, no item or no goods of it";
}

TEST_F(ShopRequestsTest, AStoreOfType4AsksNoCP) {
  QdStore typed(4);
  tagTblDefStore record;
  record.m20[1] = 1001;
  record.m20[2] = 100;
  record.m20[4] = 5;
  typed.Reset(StoreGuid());
  ASSERT_EQ(typed.AddGoods(record), 0);
  // typed is local and captured by reference, so the hook must not be called once the test body
  // has ended; TearDown replaces it before the base class cleans up.
  UIOpenStore::Get().store = [&typed] { return &typed; };
  // The goods ask 5 CP and the player has none, which a store of type 2 would refuse.
  player_.SetAbil(103, 0, false, false);
  SendShopBuy(StoreGuid(), 1001, 1);
  ASSERT_EQ(script_.sent.size(), 1u);
  // Two bytes of request number and sixteen of GUID come before the type, hence place 18.
  EXPECT_EQ(script_.sent[0][18], 0x04) << "the store's type";
}

// A count chosen for another store, or no positive count, sends nothing: a
// negative count would turn the price negative and pass the money check.
TEST_F(ShopRequestsTest, APurchaseOrSaleNeedsItsStoreAndAPositiveCount) {
  RequestBytes otherBytes = StoreGuidBytes();
  otherBytes[0] = 0x11;
  Kt::GUID other;
  std::memcpy(&other, otherBytes.data(), sizeof other);
  SendShopBuy(other, 1001, 1);
  SendShopBuy(StoreGuid(), 1001, 0);
  SendShopBuy(StoreGuid(), 1001, -3);
  SendShopSell(SItemPos(2, 5), 1001, -3, false);
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_TRUE(script_.warnings.empty());
  // The same item with the right store and count 1 goes through, which shows that the refusals
  // above were not due to the payment.
  SendShopBuy(StoreGuid(), 1001, 1);
  const RequestBytes expected =
      Joined(Joined({0x7B, 0x37}, StoreGuidBytes()), {0x02, 0x00, 0xE9, 0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected}) << "the open store's own GUID still buys";
}

// 14207: the store, its type, the position, the item, the count and the
// stock flag; nothing for item 0 or count 0.
TEST_F(ShopRequestsTest, ASaleIsSentWithThePositionAndTheStockFlag) {
  SendShopSell(SItemPos(2, 5), 1001, 3, true);
  SendShopSell(SItemPos(2, 5), 0, 3, true);
  SendShopSell(SItemPos(2, 5), 1001, 0, false);
  // The position, 2 and 5, takes one byte each right after the type, without the zero byte a
  // purchase has there. That puts the item at place 21, the count at 25 and the stock flag at 29.
  const RequestBytes expected = Joined(Joined({0x7F, 0x37}, StoreGuidBytes()),
                                     {0x02, 0x02, 0x05, 0xE9, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01});
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
}

// A single unit is sold at once; an item counted in amounts asks the
// calculator how many, at the item's price or the stock shop's.
TEST_F(ShopRequestsTest, SellingAStackAsksTheCalculatorHowMany) {
  SellItemToShop(SItemPos(1, 4), ShopItem(1001, 1), false, 0);
  ASSERT_EQ(script_.sent.size(), 1u);
  EXPECT_EQ(script_.sent[0][25], 0x01) << "count 1";
  EXPECT_EQ(script_.sent[0][29], 0x00) << "not the stock shop";
  SellItemToShop(SItemPos(2, 5), ShopItem(1002, 37), false, 0);
  SellItemToShop(SItemPos(2, 5), ShopItem(1002, 37), true, 9);
  EXPECT_EQ(script_.sent.size(), 1u);
  ASSERT_EQ(shops_.calculators.size(), 2u);
  struct Expected {
    int32_t mode;
    int64_t amount;
  };
  // Mode 2 is the ordinary sale at the potion's own price of 7, mode 7 the stock shop's at the 9
  // passed in.
  const Expected expected[] = {{2, 7}, {7, 9}};
  for (size_t i = 0; i < 2; ++i) {
    const UICalculatorRequest& request = shops_.calculators[i];
    EXPECT_EQ(request.mode, expected[i].mode);
    EXPECT_EQ(request.amount, expected[i].amount);
    EXPECT_EQ(request.itemNo, 1002);
    EXPECT_EQ(request.position, SItemPos(2, 5));
    EXPECT_EQ(request.count, 37);
  }
  // Sell price 0 stops the ordinary sale with a warning and no calculator; the stock shop, which
  // uses the price passed in, adds the third calculator request.
  potions_.SetRowValues(0, 0);
  SellItemToShop(SItemPos(2, 5), ShopItem(1002, 37), false, 0);
  EXPECT_EQ(script_.warnings, std::vector<std::wstring>{L"T400195|1|0"}) << "no sell price";
  SellItemToShop(SItemPos(2, 5), ShopItem(1002, 37), true, 9);
  EXPECT_EQ(shops_.calculators.size(), 3u) << "the stock shop pays its own price";
}

// A list slot's single unit is bought at once; one counted in
// amounts asks the calculator at the goods' price.
TEST_F(ShopRequestsTest, BuyingFromTheListBuysOneOrAsksHowMany) {
  ASSERT_EQ(store_.GetItemCount(), 2u);
  BuyShopSlotItem(0);
  ASSERT_EQ(script_.sent.size(), 1u);
  EXPECT_EQ(script_.sent[0][20], 0xE9);
  EXPECT_EQ(script_.sent[0][24], 0x01) << "count 1";
  BuyShopSlotItem(1);
  // The list has slots 0 and 1, so 2 is just past the end and -1 before the start; both do
  // nothing.
  BuyShopSlotItem(2);
  BuyShopSlotItem(-1);
  EXPECT_EQ(script_.sent.size(), 1u);
  ASSERT_EQ(shops_.calculators.size(), 1u);
  EXPECT_EQ(shops_.calculators[0].mode, 1);
  EXPECT_EQ(shops_.calculators[0].amount, 2);
  // The request carries the store's GUID, so a count confirmed after another store was opened can
  // be refused by SendShopBuy.
  EXPECT_EQ(shops_.calculators[0].guid, StoreGuid());
  EXPECT_EQ(shops_.calculators[0].itemNo, 1002);
}

}  // namespace
