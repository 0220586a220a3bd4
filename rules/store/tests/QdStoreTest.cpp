/*
 * Checks a shop's wire form, its queries and item lists, and how the manager spreads goods rows
 * over stores. The helpers make GUIDs that differ only in their first field and goods rows with
 * just the fields under test set. The item test fills the item definitions of the program-wide
 * singleton and clears them at its end, since they outlive the test.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/store/QdStore.h"
#include "rules/store/QdStoreMgr.h"
#include "testing/Fixture.h"

namespace {

Kt::GUID StoreGuidOf(uint32_t value) {
  Kt::GUID guid;
  guid.Data1 = value;
  return guid;
}

// The store number becomes the row's own GUID, which the manager sorts by. Indexes 0, 1, 4 and 5
// are those that the Goods accessors read as tab, item number, CP and coin.
tagTblDefStore GoodsOf(uint32_t store, int32_t tab, int32_t itemNo, int32_t cp = 0, int32_t coin = 0) {
  tagTblDefStore goods;
  goods.m4 = StoreGuidOf(store);
  goods.m20[0] = tab;
  goods.m20[1] = itemNo;
  goods.m20[4] = cp;
  goods.m20[5] = coin;
  return goods;
}

// The bytes go in without a length in front, as a prefix would shift the fields that the reader
// pops.
Kt::Stream StreamOfStoreBytes(const vtest::Bytes& bytes) {
  Kt::Stream stream;
  stream.Push(bytes.data(), bytes.size());
  return stream;
}

TEST(QdStore, TheWireFormHasAOneByteType) {
  // Type 0x104 travels as 4; GUID 01020304-0000-...; one goods row of tab 2,
  // item 1001, CP 5.
  vtest::Bytes expected = vtest::HexBytes(
      "04  04 03 02 01 00 00 00 00 00 00 00 00 00 00 00 00  01 00 00 00"
      "  00 00 00 00  09 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
      "  02 00 00 00  e9 03 00 00  00 00 00 00 00 00 00 00  05 00 00 00  00 00 00 00"
      "  00  00 00 00 00 00 00 00 00");
  // The row's GUID (9) differs from the store's, so writing one in place of the other would show
  // in the bytes.
  QdStore store(0x104);
  store.Reset(StoreGuidOf(0x01020304));
  store.AddGoods(GoodsOf(9, 2, 1001, 5));
  Kt::Stream out;
  store.WriteToPacket(out);
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().end()), expected);

  QdStore read;
  Kt::Stream in = StreamOfStoreBytes(expected);
  ASSERT_TRUE(read.ReadFromPacket(in));
  EXPECT_EQ(read.GetType(), 4);
  EXPECT_EQ(read.GetGuid(), StoreGuidOf(0x01020304));
  tagTblDefStore goods;
  ASSERT_EQ(read.GetGoodsAt(0, goods), 0);
  EXPECT_EQ(QdStore::GoodsItemNo(goods), 1001);
  EXPECT_EQ(read.GetGoodsAt(1, goods), Kt::E_FAIL);
}

TEST(QdStore, ACountTheBytesCannotHoldLeavesTheListEmpty) {
  // The count claims three rows. At 53 bytes a row, as in the wire form above, they need 159
  // bytes, but only 100 follow. One whole row would fit, so the empty list shows that the count is
  // refused before a row is read.
  vtest::Bytes bytes = vtest::HexBytes("02  aa 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  03 00 00 00");
  bytes.resize(bytes.size() + 100, 0);
  QdStore store;
  store.AddGoods(GoodsOf(9, 1, 1));
  Kt::Stream in = StreamOfStoreBytes(bytes);
  EXPECT_FALSE(store.ReadFromPacket(in));
  EXPECT_TRUE(store.GetGoodsList().empty());
  // Type and GUID stand before the count in the packet, so they are taken over even though the
  // read fails.
  EXPECT_EQ(store.GetType(), 2);
  EXPECT_EQ(store.GetGuid(), StoreGuidOf(0xaa));
}

TEST(QdStore, GoodsQueriesAndItemLists) {
  QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  // Item 4 counts in huge amounts: its maximum (5010) is beyond a 16-bit count.
  for (const auto& [itemNo, maxAmount, mask] :
       {std::tuple{1, 20, 0}, std::tuple{2, 1, 0x4}, std::tuple{3, 5, 0x2}, std::tuple{4, 100000000, 0}}) {
    tagTblDefItem& row = items[tagTBL_KEY<int>(itemNo)];
    row.m0[0] = itemNo;
    // Comes back as ability 2024, which BuildItemsByType tests against its mask.
    row.m45[0] = mask;
    row.abilRows[0] = itemNo;
    // All four items carry 70000 as ability 5010; taking it for items 1 to 3 would show as a count
    // of 65535 instead of their own maximum.
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5014, maxAmount}, {5010, 70000}});
  }
  hub.GetItemDefMgr().Build(items, abils);

  QdStore store;
  for (const tagTblDefStore& goods :
       {GoodsOf(9, 2, 1), GoodsOf(9, 2, 2, 7), GoodsOf(9, 3, 3, 0, 1), GoodsOf(9, 2, 99), GoodsOf(9, 2, 3)}) {
    store.AddGoods(goods);
  }
  // Counts goods rows, not items, so the undefined item 99 is among the four.
  EXPECT_EQ(store.CountGoodsOfTab(2), 4);
  EXPECT_TRUE(store.HasCPGoods());
  EXPECT_TRUE(store.HasCoinGoods());
  tagTblDefStore goods;
  ASSERT_EQ(store.GetGoods(3, goods), 0);
  EXPECT_EQ(QdStore::GoodsTab(goods), 3);  // the first row of the item
  EXPECT_EQ(store.GetGoods(4, goods), Kt::E_FAIL);

  // Holds the store by reference, so one lambda shows the list as it is after each rebuild.
  const auto itemsOf = [&store] {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (size_t i = 0; i < store.GetItemCount(); ++i)
      out.emplace_back(store.GetItem(i)->ItemNo(), store.GetItem(i)->Count());
    return out;
  };
  // Tab 2, any type: item 99 has no definition and is left out.
  store.BuildItemsByType(2, 0);
  EXPECT_EQ(itemsOf(), (std::vector<std::pair<int32_t, int32_t>>{{1, 20}, {2, 1}, {3, 5}}));
  // Of the masks in tab 2, 0 & 6 is 0 and drops item 1, while 4 & 6 and 2 & 6 are not zero and
  // keep items 2 and 3.
  store.BuildItemsByType(2, 0x6);
  EXPECT_EQ(itemsOf(), (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 5}}));
  store.BuildItemsByValue(0, 7);
  EXPECT_EQ(itemsOf(), (std::vector<std::pair<int32_t, int32_t>>{{2, 1}}));
  store.BuildAllItems();
  // Five rows less the undefined item 99; item 3 appears twice, once for each of its rows.
  EXPECT_EQ(store.GetItemCount(), 4u);
  EXPECT_EQ(store.GetItem(4), nullptr);
  store.AddGoods(GoodsOf(9, 4, 4));
  store.BuildItemsByType(4, 0);
  ASSERT_EQ(store.GetItemCount(), 1u);
  // Cutting 70000 to 16 bits would have given 4464.
  EXPECT_EQ(store.GetItem(0)->Count(), 65535);  // held at the count's width, not cut

  // Starts empty and with a type of its own, to tell what a swap exchanges from what it leaves.
  QdStore other(3);
  other.Swap(store);
  EXPECT_EQ(other.GetItemCount(), 1u);
  EXPECT_EQ(other.GetType(), 3);
  EXPECT_TRUE(store.GetGoodsList().empty());
  hub.GetItemDefMgr().Clear();
}

TEST(QdStoreMgr, StoresByGuidAndKind) {
  CONT_DEF_STORE_1 kind3;
  CONT_DEF_STORE_2 kind0;
  CONT_DEF_STORE_3 kind1;
  CONT_DEF_STORE_4 kind4;
  kind0[tagTBL_KEY<int>(1)] = GoodsOf(1, 1, 10);
  kind0[tagTBL_KEY<int>(2)] = GoodsOf(1, 1, 11);
  // Shares its GUID with the kind-0 rows and must still end up in a separate store.
  kind3[tagTblShortKey()] = GoodsOf(1, 1, 30);
  tagTblDefTable062Key key1;
  key1.key = 1;
  kind1[key1] = GoodsOf(2, 1, 20);
  // GUID 1 already has a store from the kind-0 table, so this row joins it; GUID 2 is new at this
  // point and gets a store of kind 1.
  kind1[tagTblDefTable062Key()] = GoodsOf(1, 1, 12);
  kind4[1] = GoodsOf(2, 1, 40);
  QdStoreMgr::CONT_GUID guids{{7, StoreGuidOf(70)}};

  QdStoreMgr mgr;
  ASSERT_TRUE(mgr.Build(StoreGuidOf(5), kind3, kind0, kind1, kind4, guids));
  // The stores are GUID 1 with items 10, 11 and 12, GUID 1 of kind 3 with item 30, and GUID 2 with
  // items 20 and 40.
  EXPECT_EQ(mgr.StoreCount(), 3u);
  EXPECT_EQ(mgr.GetBuildGuid(), StoreGuidOf(5));
  QdStore store;
  ASSERT_EQ(mgr.GetStore(StoreGuidOf(1), 3, store), 0);
  EXPECT_EQ(store.GetType(), 3);
  EXPECT_EQ(store.GetGoodsList().size(), 1u);
  // Kind 4 folds to key kind 0, so this finds the store that the kind-0 table made.
  ASSERT_EQ(mgr.GetStore(StoreGuidOf(1), 4, store), 0);
  EXPECT_EQ(store.GetType(), 0);
  ASSERT_EQ(store.GetGoodsList().size(), 3u);  // kind 0 first, then kind 1
  EXPECT_EQ(QdStore::GoodsItemNo(store.GetGoodsList()[2]), 12);
  ASSERT_EQ(mgr.GetStore(StoreGuidOf(2), 0, store), 0);
  EXPECT_EQ(store.GetType(), 1);  // first met in the kind-1 table
  EXPECT_EQ(store.GetGoodsList().size(), 2u);
  EXPECT_EQ(mgr.GetStore(StoreGuidOf(3), 0, store), Kt::E_FAIL);
  EXPECT_EQ(store.GetGuid(), StoreGuidOf(2));

  Kt::GUID guid;
  ASSERT_EQ(mgr.GetGuid(7, guid), 0);
  EXPECT_EQ(guid, StoreGuidOf(70));
  EXPECT_EQ(mgr.GetGuid(8, guid), Kt::E_FAIL);

  QdStoreMgr other;
  other.Swap(mgr);
  EXPECT_EQ(other.StoreCount(), 3u);
  EXPECT_EQ(other.GetBuildGuid(), StoreGuidOf(5));
  EXPECT_EQ(mgr.StoreCount(), 0u);
  // Build clears first, so empty tables succeed and remove the three stores that came with the
  // swap.
  ASSERT_TRUE(other.Build(Kt::GUID(), {}, {}, {}, {}, {}));
  EXPECT_EQ(other.StoreCount(), 0u);
}

}  // namespace
