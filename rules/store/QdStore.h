#pragma once
// One shop: its goods rows in the order added, the items made from them for
// display, its GUID and its store type. The goods list is guarded by the
// store's lock where packets and the store manager touch it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/GUID.h"
#include "base/util/HResult.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/WorldRecords.h"

namespace Kt {
class Stream;
}

class QdStore {
 public:
  using CONT_GOODS = std::vector<tagTblDefStore>;
  using CONT_ITEM = std::vector<QdBase_Item>;

  static constexpr uint32_t kGoodsWireSize = sizeof(tagTblDefStore);

  explicit QdStore(int32_t type = 0) : m_iType(type) {}
  virtual ~QdStore() = default;
  // Copies goods, items, GUID and type without taking either lock.
  QdStore(const QdStore& other);
  QdStore& operator=(const QdStore& other);

  // The type travels as one byte, then the GUID and the goods list.
  void WriteToPacket(Kt::Stream& stream) const;
  // Empties the goods first. False when a field is short or the count does
  // not fit the bytes left (the list then stays empty).
  bool ReadFromPacket(Kt::Stream& stream);
  Kt::HRESULT AddGoods(const tagTblDefStore& goods);
  // Empties the goods and takes the GUID.
  void Reset(const Kt::GUID& guid);
  void Swap(QdStore& other);

  Kt::HRESULT GetGoods(int32_t itemNo, tagTblDefStore& out) const;
  Kt::HRESULT GetGoodsAt(size_t index, tagTblDefStore& out) const;
  int32_t CountGoodsOfTab(int32_t tab) const;
  bool HasCPGoods() const;
  bool HasCoinGoods() const;

  // Each rebuilds the item list from the goods whose item is defined, one
  // item of its maximum amount per goods row. By type: the goods of the tab
  // whose item's ability 2024 shares a bit with the mask (0: any). By value:
  // tab and CP value, 0 matching any.
  void BuildItemsByType(int32_t tab, uint64_t mask);
  void BuildItemsByValue(int32_t tab, int32_t cpValue);
  void BuildAllItems();
  const QdBase_Item* GetItem(size_t index) const { return index < m_kItems.size() ? &m_kItems[index] : nullptr; }
  size_t GetItemCount() const { return m_kItems.size(); }

  const CONT_GOODS& GetGoodsList() const { return m_kGoods; }
  const Kt::GUID& GetGuid() const { return m_kGuid; }
  int32_t GetType() const { return m_iType; }

  // Fields of a goods row.
  static int32_t GoodsTab(const tagTblDefStore& goods) { return goods.m20[0]; }
  static int32_t GoodsItemNo(const tagTblDefStore& goods) { return goods.m20[1]; }
  static int32_t GoodsPrice(const tagTblDefStore& goods) { return goods.m20[2]; }
  // The price the stock shop pays for the item.
  static int32_t GoodsStockPrice(const tagTblDefStore& goods) { return goods.m20[3]; }
  // The second price, in CP (unit ability 103).
  static int32_t GoodsCP(const tagTblDefStore& goods) { return goods.m20[4]; }
  static int32_t GoodsCoin(const tagTblDefStore& goods) { return goods.m20[5]; }

 private:
  template <class Accept>
  void BuildItems(Accept accept);

  mutable Kt::CCriticalSection m_kLock;
  CONT_GOODS m_kGoods;
  CONT_ITEM m_kItems;
  Kt::GUID m_kGuid;
  int32_t m_iType = 0;
};
