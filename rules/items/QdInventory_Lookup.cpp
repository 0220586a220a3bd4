/*
 * Answers questions about the stored items without changing them: where an item is, how many there
 * are, which slots are free and whether an item would fit. Searches over several containers take
 * their order from SearchOrder, and the first match wins. The list, map and set getters run a
 * small callback through VisitType, which walks one container and can skip items out of use time.
 * They add to the caller's collection and do not clear it first.
 */
#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/TableLog.h"

namespace {

// The order within these tables is the search order. GetItemByGuid uses the containers of these
// types without checking the lookup, so each type listed must be one GetContainer knows.
const uint8_t kBagTypes[] = {1, 2, 3, 4, 8, 15};
const uint8_t kSafeTypes[] = {5, 6, 12, 13, 14, 16, 17, 18, 19, 25};
const uint8_t kWornTypes[] = {7, 11};
const uint8_t kCategoryTypes[] = {1, 2, 3, 4};
constexpr uint8_t kAddSafe = 25;

const CItemDef* LookupDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

int32_t CategoryOf(int32_t itemNo) {
  const CItemDef* def = LookupDefOf(itemNo);
  // An item without a definition gets category -1, which keeps it out of a search for any other
  // category.
  return def == nullptr ? -1 : def->GetAbil(5019);
}

template <class Map>
Kt::HRESULT FoundAny(Kt::HRESULT walked, const Map& out) {
  // Looks at the whole collection, so entries the caller had in it before the call count as found
  // too.
  return walked != 0 || out.empty() ? Kt::E_FAIL : 0;
}

}  // namespace

// Fails only for an unknown container type; an empty container returns 0 without a single visit.
Kt::HRESULT QdInventory::VisitType(uint8_t type, bool skipExpired,
                                   const std::function<void(const QdItemWrapper&)>& visit) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return Kt::E_FAIL;
  for (const auto& [pos, wrapper] : *container) {
    if (!skipExpired || !wrapper.IsUseTimeOver()) visit(wrapper);
  }
  return 0;
}

// Bags come first, then the safes unless left out, and the worn containers last. Type 25 moves up
// behind the bags on request, even when the safes are left out: both flags set give 1, 2, 3, 4, 8,
// 15, 25, 7, 11.
std::vector<uint8_t> QdInventory::SearchOrder(bool leaveSafesOut, bool withAddSafeInBags) const {
  std::vector<uint8_t> order(std::begin(kBagTypes), std::end(kBagTypes));
  if (withAddSafeInBags) order.push_back(kAddSafe);
  if (!leaveSafesOut) {
    for (uint8_t type : kSafeTypes) {
      // Type 25 was already added above in this case and must not be searched twice.
      if (!withAddSafeInBags || type != kAddSafe) order.push_back(type);
    }
  }
  order.insert(order.end(), std::begin(kWornTypes), std::end(kWornTypes));
  return order;
}

Kt::HRESULT QdInventory::GetItem(const SItemPos& pos, QdBase_Item& out) const {
  const QdBaseItemContainer* container = nullptr;
  return GetContainer(pos.x, container) == 0 ? container->GetItem(pos, out) : Kt::E_FAIL;
}

Kt::HRESULT QdInventory::GetItemGuid(const SItemPos& pos, Kt::GUID& out) const {
  const QdBaseItemContainer* container = nullptr;
  return GetContainer(pos.x, container) == 0 ? container->GetItemGuid(pos, out) : Kt::E_FAIL;
}

Kt::HRESULT QdInventory::GetItemByGuid(const Kt::GUID& guid, QdBase_Item& out, SItemPos& pos,
                                       bool leaveSafesOut) const {
  // A null guid names no item; without this test it would match the first stored item that has
  // none.
  if (guid.IsNull()) return Kt::E_FAIL;
  for (uint8_t type : SearchOrder(leaveSafesOut, false)) {
    const QdBaseItemContainer* container = nullptr;
    GetContainer(type, container);
    for (const auto& [at, wrapper] : *container) {
      if (wrapper.Guid() != guid) continue;
      pos = at;
      return GetItem(at, out);
    }
  }
  return Kt::E_FAIL;
}

Kt::HRESULT QdInventory::GetItemByGuid(const Kt::GUID& guid, QdBase_Item& out, bool leaveSafesOut) const {
  SItemPos pos;
  return GetItemByGuid(guid, out, pos, leaveSafesOut);
}

Kt::HRESULT QdInventory::GetExpCardItem(QdBase_Item& out, SItemPos& pos) const {
  // The safes are left out, so a card put into one is not found.
  return GetItemByGuid(m_kExpCardGuid, out, pos, true);
}

Kt::HRESULT QdInventory::GetFirstItemInType(uint8_t type, int32_t itemNo, SItemPos& pos, bool skipExpired) const {
  const QdBaseItemContainer* container = nullptr;
  if (itemNo == 0 || GetContainer(type, container) != 0) return Kt::E_FAIL;
  for (const auto& [at, wrapper] : *container) {
    // pos is written on a match only, so a failed search leaves the caller's position alone.
    if (wrapper.ItemNo() != itemNo || (skipExpired && wrapper.IsUseTimeOver())) continue;
    pos = at;
    return 0;
  }
  return Kt::E_FAIL;
}

Kt::HRESULT QdInventory::GetFirstItem(int32_t itemNo, SItemPos& pos, bool leaveSafesOut, bool skipExpired) const {
  if (itemNo == 0) return Kt::E_FAIL;
  // Type 25 counts as a bag here and is searched even with the safes left out, unlike in
  // GetItemByGuid and GetTotalCount.
  for (uint8_t type : SearchOrder(leaveSafesOut, true)) {
    if (GetFirstItemInType(type, itemNo, pos, skipExpired) == 0) return 0;
  }
  return Kt::E_FAIL;
}

// Continues a search inside the container of pos, starting one slot after it, so feeding the
// result back in walks through all matching slots.
Kt::HRESULT QdInventory::GetNextItem(int32_t itemNo, SItemPos& pos) const {
  const int32_t max = GetMaxIDX(pos.x);
  // An int, so that the step after slot 255 does not wrap to 0 and start over.
  int slot = pos.y + 1;
  for (; slot < max; ++slot) {
    QdBase_Item item;
    if (GetItem(SItemPos(pos.x, static_cast<uint8_t>(slot)), item) != 0 || item.ItemNo() != itemNo) continue;
    pos.y = static_cast<uint8_t>(slot);
    return 0;
  }
  // After a failure pos stands at the end of the container, so a repeated call fails at once. The
  // value is capped at 255 to fit the position's byte.
  pos.y = static_cast<uint8_t>(std::min(slot, 255));
  return Kt::E_FAIL;
}

uint8_t QdInventory::GetPlusLevelAt(const SItemPos& pos) const {
  const QdBaseItemContainer* container = nullptr;
  return GetContainer(pos.x, container) == 0 ? container->GetPlusLevelAt(pos) : 0;
}

// Sums the stored counts for items that stack and counts one per entry for the others, whose count
// is not a number of pieces. Items out of use time are included, and unknown container types add
// nothing.
int32_t QdInventory::CountOver(int32_t itemNo, const std::vector<uint8_t>& types) const {
  const CItemDef* def = LookupDefOf(itemNo);
  if (itemNo == 0 || def == nullptr) return 0;
  const bool amounts = def->IsHugeMaxAmount();
  int64_t total = 0;
  for (uint8_t type : types) {
    VisitType(type, false, [&](const QdItemWrapper& wrapper) {
      if (wrapper.ItemNo() == itemNo) total += amounts ? wrapper.Count() : 1;
    });
  }
  // Summed in 64 bits and capped, so many large stacks give INT32_MAX and not a negative total.
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

int32_t QdInventory::GetTotalCount(int32_t itemNo, bool leaveSafesOut) const {
  return CountOver(itemNo, SearchOrder(leaveSafesOut, false));
}

int32_t QdInventory::GetTotalCountInBags(int32_t itemNo) const {
  return CountOver(itemNo, std::vector<uint8_t>(std::begin(kBagTypes), std::end(kBagTypes)));
}

uint32_t QdInventory::GetItemCount(uint8_t type) const {
  const QdBaseItemContainer* container = nullptr;
  return GetContainer(type, container) == 0 ? static_cast<uint32_t>(container->size()) : 0;
}

// An unknown type gives 0 just like a full container; the log entry is what tells them apart.
int32_t QdInventory::GetEmptyPosCount(uint8_t type) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) {
    tablelog::Post(tablelog::kInfoLog, 5, "QdInventory::GetEmptyPosCount", 1139,
                   L" Unknown Inven Type request InvenType[" + std::to_wstring(type) + L"]");
    return 0;
  }
  int32_t empty = 0;
  for (int slot = 0; slot < container->GetMaxIDX(); ++slot) {
    empty += container->count(SItemPos(type, static_cast<uint8_t>(slot))) == 0 ? 1 : 0;
  }
  return empty;
}

// The search includes pos.y itself, so a caller looking for a further free slot has to step past
// the last one first. The x of pos is ignored in favour of type, and pos is unchanged on failure.
bool QdInventory::GetNextEmptyPos(uint8_t type, SItemPos& pos) const {
  const QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return false;
  for (int slot = pos.y; slot < container->GetMaxIDX(); ++slot) {
    const SItemPos at(type, static_cast<uint8_t>(slot));
    const auto found = container->find(at);
    // An entry that holds an empty item counts as free too.
    if (found != container->end() && !found->second.IsEmpty()) continue;
    pos = at;
    return true;
  }
  return false;
}

bool QdInventory::GetFirstEmptyPos(uint8_t type, SItemPos& out) const {
  SItemPos pos(type, 0);
  if (!GetNextEmptyPos(type, pos)) return false;
  out = pos;
  return true;
}

// Tells whether the item fits into its primary container, in a free slot or spread over stacks of
// the same number. Nothing is reserved, so the answer holds only until the container changes.
Kt::HRESULT QdInventory::CanInsert(const QdBase_Item& item) const {
  const CItemDef* def = LookupDefOf(item.ItemNo());
  const QdBaseItemContainer* container = nullptr;
  if (def == nullptr) return Kt::E_FAIL;
  const uint8_t type = static_cast<uint8_t>(def->GetPrimaryInvType());
  if (GetContainer(type, container) != 0) return Kt::E_FAIL;
  SItemPos free;
  if (GetFirstEmptyPos(type, free)) return 0;
  // With no slot free, only items that stack can still find room.
  if (!def->IsHugeMaxAmount()) return Kt::E_FAIL;
  int64_t need = item.Count();
  for (const auto& [pos, wrapper] : *container) {
    if (wrapper.ItemNo() != item.ItemNo()) continue;
    const int64_t room = int64_t{def->GetMaxAmount()} - wrapper.Count();
    if (room == 0) continue;
    // For a need of 30 and stacks with room for 10 and 25, the first leaves 20 and the second
    // covers it.
    if (room >= need) return 0;
    need -= room;
  }
  // The loop returns once a stack covers the need, so 0 is left here only for an item whose count
  // was 0 from the start.
  return need == 0 ? 0 : Kt::E_FAIL;
}

Kt::HRESULT QdInventory::GetItemList(uint8_t type, std::list<QdItemWrapper>& out, bool skipExpired) const {
  return VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) { out.push_back(wrapper); });
}

Kt::HRESULT QdInventory::GetItemMap(uint8_t type, std::map<int32_t, QdItemWrapper>& out, bool skipExpired) const {
  // Keeps the first item of each number; later ones with the same number are dropped by emplace.
  return VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) { out.emplace(wrapper.ItemNo(), wrapper); });
}

Kt::HRESULT QdInventory::GetItemVector(uint8_t type, std::vector<QdItemWrapper>& out, bool skipExpired) const {
  return VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) { out.push_back(wrapper); });
}

Kt::HRESULT QdInventory::GetItemNoSet(uint8_t type, std::set<int32_t>& out, bool skipExpired) const {
  return VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) { out.insert(wrapper.ItemNo()); });
}

Kt::HRESULT QdInventory::GetItemCountMap(uint8_t type, std::map<int32_t, int32_t>& out, bool skipExpired) const {
  // Adds up the raw stored counts, also for items that do not stack, so the sum can differ from
  // GetTotalCount.
  return VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) { out[wrapper.ItemNo()] += wrapper.Count(); });
}

Kt::HRESULT QdInventory::GetItemPosMap(uint8_t type, std::map<int32_t, CONT_ITEM_POS_ENTRY>& out,
                                       bool skipExpired) const {
  return VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) {
    // A new number starts with a total of 0 and no positions. Each visited item then adds its
    // count to the total and its position to the list.
    CONT_ITEM_POS_ENTRY& entry = out[wrapper.ItemNo()];
    entry.first += wrapper.Count();
    entry.second.push_back(wrapper.Pos());
  });
}

Kt::HRESULT QdInventory::GetItemsByCategory(int32_t category, std::map<int32_t, int32_t>& out,
                                            bool skipExpired) const {
  // The single results are ignored, because one container without a match is no failure; only an
  // empty total is.
  for (uint8_t type : kCategoryTypes) GetItemsByCategoryInType(type, category, out, skipExpired);
  return out.empty() ? Kt::E_FAIL : 0;
}

Kt::HRESULT QdInventory::GetItemsByCategoryInType(uint8_t type, int32_t category, std::map<int32_t, int32_t>& out,
                                                  bool skipExpired) const {
  const Kt::HRESULT walked = VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) {
    if (CategoryOf(wrapper.ItemNo()) == category) out[wrapper.ItemNo()] += wrapper.Count();
  });
  return FoundAny(walked, out);
}

Kt::HRESULT QdInventory::GetItemsByCategoryInType(uint8_t type, int32_t category,
                                                  std::map<int32_t, QdItemWrapper>& out, bool skipExpired) const {
  const Kt::HRESULT walked = VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) {
    // One item stands for each number, the first in container order, and its count is that of this
    // one entry, not a sum.
    if (CategoryOf(wrapper.ItemNo()) == category) out.emplace(wrapper.ItemNo(), wrapper);
  });
  return FoundAny(walked, out);
}

Kt::HRESULT QdInventory::GetItemsByCategoryInType(uint8_t type, int32_t category,
                                                  std::map<int32_t, CONT_ITEM_POS_ENTRY>& out,
                                                  bool skipExpired) const {
  const Kt::HRESULT walked = VisitType(type, skipExpired, [&](const QdItemWrapper& wrapper) {
    if (CategoryOf(wrapper.ItemNo()) != category) return;
    CONT_ITEM_POS_ENTRY& entry = out[wrapper.ItemNo()];
    entry.first += wrapper.Count();
    entry.second.push_back(wrapper.Pos());
  });
  return FoundAny(walked, out);
}
