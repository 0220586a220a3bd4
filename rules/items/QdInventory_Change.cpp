/*
 * Changes the stored items by finding the container that a position's x or an item's definition
 * points to and handing the work to it. Some methods act at once and report through change events
 * and logs; others, such as RemoveCountInType and CheckUnbindItems, touch no container and append
 * orders for the caller to carry out. Changes by item number are first planned with
 * CollectCountModify and then applied step by step through ModifyCount. The rest keeps the
 * unbinding dates and rental times, checks expiry and builds an item from a database row.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/text/TimeStamp.h"
#include "base/util/ClockService.h"
#include "base/util/TimeUnits.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/TableLog.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint64_t kInsertListCause = 0x1008;
constexpr uint64_t kSecondsUnit = 10000000;
constexpr int32_t kHouseOrderSubValue = 0x840000;
// The containers an amount is taken from, in this order.
const uint8_t kRemoveOrder[] = {1, 2, 3, 4, 5, 6, 7, 11, 25, 12, 13, 14};

const CItemDef* ChangeDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

// Type 15 lies between the two ranges and is not a rental safe. GetRentalSafe casts on the
// strength of this test, so a type may be added here only if its container really is a
// QdRentalSafeItemContainer.
bool IsRentalSafeType(uint8_t type) { return (type >= 12 && type <= 14) || (type >= 16 && type <= 19); }

// The game clock's date, when it has one.
bool ReadGameClockDate(Kt::PackedTime& out) {
  // On false the caller's date is left as it was, so the result has to be checked before the date
  // is used.
  win32::SYSTEMTIME now{};
  if (!Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now)) return false;
  out = Kt::PackedTime(now);
  return true;
}

}  // namespace

Kt::HRESULT QdInventory::SetItemDirect(const QdBase_Item& item, const SItemPos& pos) {
  QdBaseItemContainer* container = nullptr;
  // GetContainer returns 0 on success, and pos.x is the container type. The forwarding methods
  // here differ in what an unknown type gives: E_ITEM_NO_CONTAINER, E_ITEM_BAD_POSITION from
  // PopItem, E_FAIL from SwapItem and SortItems.
  return GetContainer(pos.x, container) == 0 ? container->SetItemDirect(item, pos) : E_ITEM_NO_CONTAINER;
}

Kt::HRESULT QdInventory::AddItemDirect(const QdBase_Item& item, const SItemPos& pos) {
  QdBaseItemContainer* container = nullptr;
  return GetContainer(pos.x, container) == 0 ? container->AddItemDirect(item, pos) : E_ITEM_NO_CONTAINER;
}

Kt::HRESULT QdInventory::SetItem(uint64_t cause, QdItemWrapper& item, CONT_ITEM_CHANGE_EVENT& events,
                                 CONT_LOG_CONT& logs) {
  QdBaseItemContainer* container = nullptr;
  return GetContainer(item.Pos().x, container) == 0 ? container->SetItem(cause, item, events, logs)
                                                     : E_ITEM_NO_CONTAINER;
}

// With merge set, the definition's primary container replaces the one named by the item's
// position. Without merge, or without a definition, the position's own x decides.
Kt::HRESULT QdInventory::InsertItem(uint64_t cause, QdItemWrapper& item, bool merge, CONT_ITEM_CHANGE_EVENT& events,
                                    CONT_LOG_CONT& logs) {
  uint8_t type = item.Pos().x;
  const CItemDef* def = ChangeDefOf(item.ItemNo());
  if (merge && def != nullptr) type = static_cast<uint8_t>(def->GetPrimaryInvType());
  QdBaseItemContainer* container = nullptr;
  if (GetContainer(type, container) != 0) return E_ITEM_NO_CONTAINER;
  return container->InsertItem(cause, item, merge, events, logs);
}

Kt::HRESULT QdInventory::ModifyCount(uint64_t cause, const SItemCountModify& modify, CONT_ITEM_CHANGE_EVENT& events,
                                     CONT_LOG_CONT& logs) {
  // An item number without a definition is refused before any container is looked up.
  if (ChangeDefOf(modify.kItem.ItemNo()) == nullptr) return E_ITEM_CANNOT_MERGE;
  QdBaseItemContainer* container = nullptr;
  return GetContainer(modify.kPos.x, container) == 0 ? container->ModifyCount(cause, modify, events, logs)
                                                      : E_ITEM_NO_CONTAINER;
}

Kt::HRESULT QdInventory::PopItem(uint64_t cause, const SItemPos& pos, QdItemWrapper& out, bool remove,
                                 CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  QdBaseItemContainer* container = nullptr;
  return GetContainer(pos.x, container) == 0 ? container->PopItem(cause, pos, out, remove, events, logs)
                                              : E_ITEM_BAD_POSITION;
}

Kt::HRESULT QdInventory::SwapItem(const SItemPos& pos, QdBase_Item& item, bool checkGuid) {
  QdBaseItemContainer* container = nullptr;
  return GetContainer(pos.x, container) == 0 ? container->SwapItem(pos, item, checkGuid) : Kt::E_FAIL;
}

// Sorting is const here: the moves come back as orders, and the container keeps its present layout
// until they are carried out.
Kt::HRESULT QdInventory::SortItems(uint8_t type, const CUnit& unit, const CONT_QUEST_ITEM& questItems,
                                   CONT_ITEM_MODIFY_ORDER& orders) const {
  const QdBaseItemContainer* container = nullptr;
  return GetContainer(type, container) == 0 ? container->SortItems(unit, questItems, orders) : Kt::E_FAIL;
}

// Makes the slot hold exactly what is given: a null or empty item clears it, and any other item
// overwrites or fills it. Clearing a slot that has no entry also counts as success, so false means
// that the container type is unknown.
bool QdInventory::ApplyItem(const SItemPos& pos, const QdBase_Item* item) {
  QdBaseItemContainer* container = nullptr;
  if (GetContainer(pos.x, container) != 0) return false;
  const bool empty = item == nullptr || item->IsEmpty();
  const auto found = container->find(pos);
  if (found != container->end()) {
    if (empty) {
      container->erase(found);
    } else {
      // The entry stays in the container and only its content is replaced.
      found->second.AssignMarked(item);
    }
    return true;
  }
  // The empty test comes first because it also covers a null item, which must not be dereferenced.
  // An item number of 0 is not stored as a new entry, yet still returns true.
  if (empty || item->ItemNo() == 0) return true;
  return container->emplace(pos, QdItemWrapper(*item, pos)).second;
}

// Inserts each item into the container its own position names, as merge is false. One failed
// insert is logged and the loop goes on with the next item. The events and logs gathered on the
// way are local and dropped at the end.
void QdInventory::InsertItemList(const std::list<QdItemWrapper>& items) {
  CONT_ITEM_CHANGE_EVENT events;
  CONT_LOG_CONT logs;
  for (const QdItemWrapper& element : items) {
    // InsertItem takes a reference it may write to, so it gets a copy; the log text and the
    // unbinding check below read the untouched element.
    QdItemWrapper item = element;
    const Kt::HRESULT result = InsertItem(kInsertListCause, item, false, events, logs);
    if (result != 0) {
      tablelog::Post(tablelog::kCautionLog, 0, "QdInventory::InsertItemList", 1939,
                     L" InsertItem Failed Ret[" + std::to_wstring(result) + L"] - Pos[" +
                         std::to_wstring(element.Pos().x) + L"," + std::to_wstring(element.Pos().y) +
                         L"] ItemGuid[" + element.Guid().str() + L"] OwnerID[" + m_kOwnerGuid.str() +
                         L"] ItemNo[" + std::to_wstring(element.ItemNo()) + L"]");
    }
    // The unbinding date is the machine's own local date, failed insert or not.
    if (element.EnchantInfo().IsUnbinding() && !HasUnbindItem(element.Guid())) {
      AddUnbindItem(element.Guid(), Kt::PackedTime(Kt::ClockService::Current().LocalTime()));
    }
  }
}

Kt::HRESULT QdInventory::ModifyCountByItemNo(uint64_t cause, int32_t itemNo, int32_t amount,
                                             CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  // An amount of 0 takes the removal path, which plans nothing and returns 0 as long as the item
  // has a definition.
  return amount > 0 ? AddItemByItemNo(cause, itemNo, amount, events, logs)
                    : RemoveItemByItemNo(cause, itemNo, amount, events, logs);
}

// Tops up existing stacks in the primary container first, then puts the rest into empty slots.
// Running out of slots is reported after the stacks have been changed, so an error does not mean
// that nothing happened.
Kt::HRESULT QdInventory::AddItemByItemNo(uint64_t cause, int32_t itemNo, int32_t amount,
                                         CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  const CItemDef* def = ChangeDefOf(itemNo);
  if (def == nullptr) return E_ITEM_CANNOT_MERGE;
  QdBaseItemContainer* container = nullptr;
  if (GetContainer(static_cast<uint8_t>(def->GetPrimaryInvType()), container) != 0) {
    return E_ITEM_NO_PRIMARY_CONTAINER;
  }
  CONT_ITEM_COUNT_MODIFY plan;
  int32_t covered = 0;
  // The plan may cover less than the amount; covered tells how much fits into stacks that exist
  // already.
  if (!container->CollectCountModify(itemNo, amount, plan, covered, 1)) return Kt::E_FAIL;
  // The stack changes go first; a later failure leaves them applied, and the
  // change events tell what was done.
  for (const SItemCountModify& modify : plan) container->ModifyCount(cause, modify, events, logs);
  if (covered == amount) return 0;
  int32_t rest = amount - covered;
  const bool amounts = def->IsHugeMaxAmount();
  // The limit is kept between 1 and 0xFFFF: the lower bound prevents a division by zero below, and
  // the upper one is the most a 16-bit count can hold.
  const int32_t max = std::max(1, std::min(def->GetMaxAmount(), 0xFFFF));
  // Stackable items need the rest divided by the stack size, rounded up: a rest of 250 with a
  // limit of 100 gives (250 + 99) / 100 = 3 slots, filled with 100, 100 and 50. Other items need
  // one slot per piece.
  const int needed = rest <= 0 ? 0 : amounts ? (rest + max - 1) / max : rest;
  std::list<SItemPos> free;
  // All the slots are reserved in the list before the first new item is made, so a shortage is
  // found before any insert.
  if (needed > 0 && !container->CollectEmptyPos(free, needed)) return E_ITEM_NO_EMPTY_SLOT;
  for (const SItemPos& pos : free) {
    if (rest <= 0) break;
    // For an item that does not stack, the count comes from its definition and is not the number
    // of items, which is why rest falls by 1 per slot.
    const int32_t pieces = amounts ? std::min(rest, max) : def->GetAbil(558);
    rest -= amounts ? pieces : 1;  // whether or not the build succeeds
    QdBase_Item item;
    if (CreateSItem(itemNo, pieces, 0, item, false) != 0) continue;
    QdItemWrapper wrapper(item, pos);
    if (container->InsertItem(cause, wrapper, true, events, logs) != 0) return E_ITEM_CANNOT_MERGE;
  }
  return 0;
}

// Takes a negative amount and works in two passes: the first plans over the containers in
// kRemoveOrder, the second applies. Nothing is changed unless the plan covers the whole amount.
Kt::HRESULT QdInventory::RemoveItemByItemNo(uint64_t cause, int32_t itemNo, int32_t amount,
                                            CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  if (ChangeDefOf(itemNo) == nullptr) return E_ITEM_CANNOT_MERGE;
  CONT_ITEM_COUNT_MODIFY plan;
  int32_t open = amount;
  for (uint8_t type : kRemoveOrder) {
    if (open == 0) break;
    QdBaseItemContainer* container = nullptr;
    if (GetContainer(type, container) != 0) continue;
    int32_t covered = 0;
    // Both numbers carry the sign of the amount, so open moves towards 0: for -5 with -3 covered
    // by the first container, -2 is left for the next ones.
    if (container->CollectCountModify(itemNo, open, plan, covered, 0)) open -= covered;
  }
  if (open != 0) return E_ITEM_NOT_ENOUGH;
  for (const SItemCountModify& modify : plan) {
    QdBaseItemContainer* container = nullptr;
    // The result needs no check, since the planned positions come from containers that were found
    // in the first pass.
    GetContainer(modify.kPos.x, container);
    container->ModifyCount(cause, modify, events, logs);
  }
  return 0;
}

// The cause is passed by reference, so the merge can hand back another one than it was given.
Kt::HRESULT QdInventory::MergeStack(QdItemWrapper& target, QdItemWrapper& source, uint64_t& cause) {
  return QdBaseItemContainer::MergeItem(target, source, cause);
}

// Plans the removal of count pieces from one container and changes no item itself. With null
// orders it only answers whether enough pieces are there. A count of 5 over stacks of 3 and 4
// gives orders of -3 and -2. A negative count skips the loop and fails.
Kt::HRESULT QdInventory::RemoveCountInType(uint8_t type, int32_t itemNo, int32_t count,
                                           CONT_ITEM_MODIFY_ORDER* orders) const {
  const QdBaseItemContainer* container = nullptr;
  if (itemNo == 0 || count == 0 || GetContainer(type, container) != 0) return Kt::E_FAIL;
  const size_t before = orders != nullptr ? orders->size() : 0;
  int64_t remaining = count;
  for (auto it = container->begin(); it != container->end() && remaining > 0; ++it) {
    const QdItemWrapper& stored = it->second;
    if (stored.ItemNo() != itemNo) continue;
    const int64_t taken = std::min<int64_t>(stored.Count(), remaining);
    remaining -= taken;
    if (orders != nullptr) {
      orders->emplace_back(2, 0, m_kOwnerGuid,
                           SItemCountModifyPayload{stored, it->first, static_cast<int32_t>(-taken), 0});
    }
  }
  if (remaining == 0) return 0;
  // Takes back only the orders added by this call; those the caller had queued before stay.
  if (orders != nullptr) orders->resize(before);
  return Kt::E_FAIL;
}

// Queues orders for each unbinding date that has come, a date equal to now included. The list of
// dates is not changed here, so an entry is reported again on the next call until something
// removes it.
void QdInventory::CheckUnbindItems(CONT_ITEM_MODIFY_ORDER& orders) {
  Kt::PackedTime now;
  if (!ReadGameClockDate(now)) return;
  for (const auto& [guid, date] : m_kUnbind) {
    if (now < date) continue;
    QdBase_Item item;
    SItemPos pos;
    // The search includes the safes. If the item is not found, its enchant order is left out but
    // the guid order below is still queued, so a date without an item does not stay for good.
    if (GetItemByGuid(guid, item, pos, false) == 0) {
      // The flags are changed on a copy of the enchant; the stored item changes only when the
      // order is carried out.
      SEnchantInfo enchant = item.EnchantInfo();
      enchant.SetBound(false);
      enchant.SetUnbinding(false);
      orders.emplace_back(1, 0, m_kOwnerGuid, SItemEnchantModify{item, pos, enchant});
    }
    orders.emplace_back(0, 0x500000, m_kOwnerGuid, SItemGuidPayload{guid});
  }
}

// Null for a type that is no rental safe. The type test must come before the cast, because
// static_cast does not check the object's real class.
QdRentalSafeItemContainer* QdInventory::GetRentalSafe(uint8_t type) {
  QdBaseItemContainer* container = nullptr;
  if (!IsRentalSafeType(type) || GetContainer(type, container) != 0) return nullptr;
  return static_cast<QdRentalSafeItemContainer*>(container);
}

Kt::HRESULT QdInventory::SetRentalExpire(uint8_t type, int64_t seconds) {
  QdRentalSafeItemContainer* safe = GetRentalSafe(type);
  if (safe == nullptr) return E_ITEM_NO_PRIMARY_CONTAINER;
  safe->SetRentalExpiry(seconds);
  return 0;
}

Kt::HRESULT QdInventory::SetRentalTime(uint8_t type, const Kt::TimeStamp& date) {
  uint64_t seconds = 0;
  // The date is converted with the same unit that GetRentalTimeLeft reads the clock in, so the two
  // values can be subtracted. A date that cannot be converted leaves the old expiry in place.
  if (!DBTimeToTimeUnits(date, seconds, kSecondsUnit)) return Kt::E_FAIL;
  return SetRentalExpire(type, static_cast<int64_t>(seconds));
}

Kt::HRESULT QdInventory::CheckRentalSafe(uint8_t type) {
  const QdRentalSafeItemContainer* safe = GetRentalSafe(type);
  if (safe == nullptr) return E_ITEM_NO_PRIMARY_CONTAINER;
  return safe->IsRentalValid() ? 0 : E_RENTAL_EXPIRED;
}

int64_t QdInventory::GetRentalTimeLeft(uint8_t type) {
  const QdRentalSafeItemContainer* safe = GetRentalSafe(type);
  if (safe == nullptr) return 0;
  // The result is signed and falls below 0 once the expiry has passed. A plain 0 is also the
  // answer for a type that is no rental safe, so CheckRentalSafe is the call that tells the two
  // apart.
  return safe->GetRentalExpiry() - Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kSecondsUnit);
}

// Marked worn items make the abilities be computed again, as their share in the totals has
// changed. Marked home items lead to an order with the house address, which needs a unit; without
// one the marking still happens and only that order is left out.
Kt::HRESULT QdInventory::CheckExpiredItems(CONT_ITEM_MODIFY_ORDER& orders, const CUnit* unit) {
  if (m_kFit.MarkExpiredItems(orders) || m_kFitCash.MarkExpiredItems(orders)) RefreshAbil(unit);
  if (!m_kHome.MarkExpiredItems(orders) || unit == nullptr) return 0;
  const SHomeAddr address = unit->GetHomeAddress();
  orders.emplace_back(0, kHouseOrderSubValue, m_kOwnerGuid,
                      SItemTenBytePayload{address.Town, static_cast<int32_t>(address.House), GetHomeItemKindCount()});
  return 0;
}

Kt::HRESULT QdInventory::CheckExpiredWornItems(CONT_ITEM_MODIFY_ORDER& orders, const CUnit* unit) {
  if (m_kFit.MarkExpiredCards(orders) || m_kFitCash.MarkExpiredCards(orders)) return RefreshAbil(unit);
  return 0;
}

// Counts distinct item numbers, not items: three items of which two share a number give 2. Items
// out of use time are left out, so the number sent after an expiry no longer includes them.
int32_t QdInventory::GetHomeItemKindCount() const {
  std::set<int32_t> kinds;
  GetItemNoSet(8, kinds, true);
  return static_cast<int32_t>(kinds.size());
}

// Reads a packed row: guid at 0, position at 32 and 33, item number at 34, count at 38, four
// enchant words at 40, state at 72 and creation date at 73. A null or short row returns false and
// leaves item and pos untouched.
bool MakeItemFromDBRow(const uint8_t* row, size_t size, QdBase_Item& item, SItemPos& pos) {
  constexpr size_t kRowSize = 73 + sizeof(Kt::TimeStamp);
  if (row == nullptr || size < kRowSize) return false;
  Kt::GUID guid;
  int32_t itemNo = 0;
  uint16_t count = 0;
  uint64_t words[4] = {};
  Kt::TimeStamp created;
  // Fields are copied with memcpy because offsets such as 34 and 73 are not aligned for their
  // types.
  std::memcpy(&guid, row, sizeof(guid));
  std::memcpy(&itemNo, row + 34, sizeof(itemNo));
  std::memcpy(&count, row + 38, sizeof(count));
  std::memcpy(words, row + 40, sizeof(words));
  std::memcpy(&created, row + 73, sizeof(created));
  SEnchantInfo enchant;
  // The enchant is filled as raw bytes, so a change to the size of SEnchantInfo must stop the
  // build here.
  static_assert(sizeof(enchant) == sizeof(words));
  std::memcpy(&enchant, words, sizeof(words));
  // Cleared first, so that fields the row does not carry keep nothing from the item's former
  // content.
  item.Clear();
  item.Guid(guid);
  item.SetItemNo(itemNo);
  item.SetCount(count);
  item.SetEnchantInfo(enchant);
  item.State(row[72]);
  item.SetCreateDate(Kt::PackedTime(created));
  pos = SItemPos(row[32], row[33]);
  return true;
}
