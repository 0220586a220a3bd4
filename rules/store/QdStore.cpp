/*
 * Keeps one shop's goods rows, moves them to and from a packet, answers queries by scanning them,
 * and turns them into display items. Goods arrive through AddGoods or ReadFromPacket; a Build call
 * then derives the item list from them in one filtered pass, and GetItem serves that list. The
 * items are a snapshot: adding, reading or resetting goods does not refresh them, so a Build call
 * has to follow before the two match again.
 */
#include "rules/store/QdStore.h"

#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"

// m_kLock is not in the list and is default-constructed, so the copy guards its goods with a lock
// of its own.
QdStore::QdStore(const QdStore& other)
    : m_kGoods(other.m_kGoods), m_kItems(other.m_kItems), m_kGuid(other.m_kGuid), m_iType(other.m_iType) {}

QdStore& QdStore::operator=(const QdStore& other) {
  if (this == &other) return *this;
  m_kGoods = other.m_kGoods;
  m_kItems = other.m_kItems;
  m_kGuid = other.m_kGuid;
  m_iType = other.m_iType;
  return *this;
}

void QdStore::WriteToPacket(Kt::Stream& stream) const {
  Kt::CAutoLock lock(m_kLock);
  stream.Push(static_cast<uint8_t>(m_iType));
  stream.Push(m_kGuid);
  stream.Push(static_cast<uint32_t>(m_kGoods.size()));
  for (const tagTblDefStore& goods : m_kGoods) goods.WriteToPacket(stream);
}

bool QdStore::ReadFromPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock);
  m_kGoods.clear();
  uint8_t type = 0;
  if (!stream.Pop(type)) return false;
  // Stored as soon as it is read, so a packet that ends inside the GUID returns false with the new
  // type already in place.
  m_iType = type;
  if (!stream.Pop(m_kGuid)) return false;
  uint32_t count = 0;
  // Has to come before reserve: a count such as 0xFFFFFFFF in a short packet would otherwise ask
  // for memory for billions of rows.
  if (!stream.PopCount(count, kGoodsWireSize)) return false;
  m_kGoods.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    tagTblDefStore goods;
    // A row that cannot be read ends the call, and the rows read before it stay in the list.
    if (!goods.ReadFromPacket(stream)) return false;
    m_kGoods.push_back(goods);
  }
  return true;
}

Kt::HRESULT QdStore::AddGoods(const tagTblDefStore& goods) {
  Kt::CAutoLock lock(m_kLock);
  m_kGoods.push_back(goods);
  return 0;
}

void QdStore::Reset(const Kt::GUID& guid) {
  m_kGoods.clear();
  m_kGuid = guid;
}

// Exchanges only the two lists; GUID and type stay with their store.
void QdStore::Swap(QdStore& other) {
  m_kGoods.swap(other.m_kGoods);
  m_kItems.swap(other.m_kItems);
}

Kt::HRESULT QdStore::GetGoods(int32_t itemNo, tagTblDefStore& out) const {
  // An item may be sold in several rows; the scan stops at the first one added. A miss leaves the
  // target untouched.
  const auto found = std::find_if(m_kGoods.begin(), m_kGoods.end(),
                                  [itemNo](const tagTblDefStore& goods) { return GoodsItemNo(goods) == itemNo; });
  if (found == m_kGoods.end()) return Kt::E_FAIL;
  out = *found;
  return 0;
}

Kt::HRESULT QdStore::GetGoodsAt(size_t index, tagTblDefStore& out) const {
  if (index >= m_kGoods.size()) return Kt::E_FAIL;
  out = m_kGoods[index];
  return 0;
}

int32_t QdStore::CountGoodsOfTab(int32_t tab) const {
  return static_cast<int32_t>(std::count_if(m_kGoods.begin(), m_kGoods.end(),
                                            [tab](const tagTblDefStore& goods) { return GoodsTab(goods) == tab; }));
}

bool QdStore::HasCPGoods() const {
  return std::any_of(m_kGoods.begin(), m_kGoods.end(), [](const tagTblDefStore& goods) { return GoodsCP(goods) > 0; });
}

bool QdStore::HasCoinGoods() const {
  return std::any_of(m_kGoods.begin(), m_kGoods.end(),
                     [](const tagTblDefStore& goods) { return GoodsCoin(goods) > 0; });
}

// The filter runs only after the definition is known to exist, so it may use the reference freely.
// Skipped rows leave no gap, so an item's index need not match the index of its goods row.
template <class Accept>
void QdStore::BuildItems(Accept accept) {
  m_kItems.clear();
  const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (const tagTblDefStore& goods : m_kGoods) {
    const CItemDef* def = defs.GetDef(GoodsItemNo(goods));
    if (def == nullptr || !accept(goods, *def)) continue;
    QdBase_Item item;
    item.SetItemNo(GoodsItemNo(goods));
    // The count is 16-bit: a larger maximum shows as a full 16-bit stack.
    item.SetCount(static_cast<uint16_t>(std::clamp<int32_t>(def->GetMaxAmount(), 0, UINT16_MAX)));
    m_kItems.push_back(item);
  }
}

void QdStore::BuildItemsByType(int32_t tab, uint64_t mask) {
  BuildItems([tab, mask](const tagTblDefStore& goods, const CItemDef& def) {
    // Tab 0 is compared like any other tab here, unlike in BuildItemsByValue.
    return GoodsTab(goods) == tab && (mask == 0 || (static_cast<uint64_t>(def.GetAbil64(2024)) & mask) != 0);
  });
}

void QdStore::BuildItemsByValue(int32_t tab, int32_t cpValue) {
  BuildItems([tab, cpValue](const tagTblDefStore& goods, const CItemDef&) {
    // A zero argument drops its condition: (0, 7) takes the goods of CP 7 from every tab, (2, 0)
    // all defined goods of tab 2.
    return (tab == 0 || GoodsTab(goods) == tab) && (cpValue == 0 || GoodsCP(goods) == cpValue);
  });
}

void QdStore::BuildAllItems() {
  BuildItems([](const tagTblDefStore&, const CItemDef&) { return true; });
}
