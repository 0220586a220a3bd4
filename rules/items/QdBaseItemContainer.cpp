/*
 * Keeps items in a map by position and turns changes into events and game-log records. SetItem and
 * PopItem are where both are written; InsertItem, ModifyCount and ModifyCountByItemNo change the
 * map through them. The direct methods, SwapItem, Clear and the packet read change it silently.
 * Count changes by item number go in two steps: CollectCountModify plans them against snapshots of
 * the items, then ModifyCount carries out each entry if its snapshot still matches.
 */
#include "rules/items/QdBaseItemContainer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemGameLog.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/TableLog.h"

namespace {

const CItemDef* ItemDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

bool CountsInAmounts(const CItemDef* def) { return def != nullptr && def->IsHugeMaxAmount(); }

// Counts are stored in 16 bits, whatever the definition allows.
int32_t StackLimit(const CItemDef& def) { return std::min<int32_t>(def.GetMaxAmount(), 0xFFFF); }

constexpr uint8_t kPetState = 1;

}  // namespace

// The owner's GUID is not copied, so later changes are still logged under this container's own
// owner. Swap leaves it in place in the same way.
QdBaseItemContainer& QdBaseItemContainer::operator=(const QdBaseItemContainer& other) {
  std::map<T_PT2, QdItemWrapper>::operator=(other);
  m_byReduced = other.m_byReduced;
  m_byExtended = other.m_byExtended;
  return *this;
}

void QdBaseItemContainer::Swap(QdBaseItemContainer& other) {
  swap(other);
  std::swap(m_byReduced, other.m_byReduced);
  std::swap(m_byExtended, other.m_byExtended);
}

Kt::HRESULT QdBaseItemContainer::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(size()));
  for (const auto& [pos, wrapper] : *this) {
    stream.Push(pos);
    // The qualified call writes the base item's record; the position has already gone out ahead of
    // it.
    wrapper.QdBase_Item::WriteToPacket(stream);
  }
  stream.Push(m_byReduced);
  stream.Push(m_byExtended);
  return 0;
}

// Items are added to what the container holds (a position already present
// keeps its first item); the inner reads' results are not examined.
Kt::HRESULT QdBaseItemContainer::ReadFromPacket(Kt::Stream& stream) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kMinItemEntrySize)) count = 0;
  // Items are held back here because the reduced and extended counts, which the slot limit below
  // is worked out with, come after them in the stream.
  std::vector<QdItemWrapper> read;
  for (uint32_t i = 0; i < count; ++i) {
    SItemPos pos;
    QdBase_Item item;
    stream.Pop(pos);
    item.ReadFromPacket(stream);
    read.emplace_back(item, pos);
  }
  stream.Pop(m_byReduced);
  stream.Pop(m_byExtended);
  // A position of another kind or beyond every slot the container can have
  // (its absolute maximum, or its count with the record's reduced and
  // extended counts) is not taken: such an item could be neither reached
  // nor moved, and its slot index would run past the slot tables.
  const int slots = std::max(GetLimitIDX(), GetMaxIDX());
  for (const QdItemWrapper& wrapper : read) {
    if (wrapper.Pos().x != InvType() || wrapper.Pos().y >= slots) continue;
    emplace(wrapper.Pos(), wrapper);
  }
  return 0;
}

Kt::HRESULT QdBaseItemContainer::CanModify(const QdItemWrapper& wrapper) const {
  return wrapper.Pos().x == InvType() ? 0 : E_ITEM_BAD_POSITION;
}

// Takes the lowest free slot; out is untouched when the container is full.
Kt::HRESULT QdBaseItemContainer::FindEmptyPos(SItemPos& out) const {
  for (int slot = 0; slot < GetMaxIDX(); ++slot) {
    const SItemPos pos(InvType(), static_cast<uint8_t>(slot));
    if (count(pos) != 0) continue;
    out = pos;
    return 0;
  }
  return E_ITEM_BAD_POSITION;
}

// Entries already in out count toward wanted: with two in it and wanted at 5, up to three are
// added. When too few slots are free, the ones found stay in the list and the result is false.
bool QdBaseItemContainer::CollectEmptyPos(std::list<SItemPos>& out, int wanted) const {
  for (int slot = 0; slot < GetMaxIDX(); ++slot) {
    if (static_cast<int>(out.size()) >= wanted) return true;
    const SItemPos pos(InvType(), static_cast<uint8_t>(slot));
    if (count(pos) == 0) out.push_back(pos);
  }
  // The test in the loop runs before each slot, so a list completed by the last slot is recognised
  // here.
  return wanted < 1 || static_cast<int>(out.size()) >= wanted;
}

// Refuses an occupied position, since emplace does not replace. No event or log record is made.
Kt::HRESULT QdBaseItemContainer::AddItemDirect(const QdBase_Item& item, const SItemPos& pos) {
  return emplace(pos, QdItemWrapper(item, pos)).second ? 0 : Kt::E_FAIL;
}

// An empty item means removal, and fails where there is nothing to remove. Position, kind and
// cause are not checked here, unlike in SetItem.
Kt::HRESULT QdBaseItemContainer::SetItemDirect(const QdBase_Item& item, const SItemPos& pos) {
  const auto found = find(pos);
  if (found == end()) return item.IsEmpty() ? Kt::E_FAIL : AddItemDirect(item, pos);
  if (item.IsEmpty()) {
    erase(found);
  } else {
    found->second.AssignMarked(&item);
  }
  return 0;
}

Kt::HRESULT QdBaseItemContainer::GetItem(const SItemPos& pos, QdBase_Item& out) const {
  const auto found = find(pos);
  if (found == end()) return Kt::E_FAIL;
  out = found->second;
  return 0;
}

Kt::HRESULT QdBaseItemContainer::GetItemGuid(const SItemPos& pos, Kt::GUID& out) const {
  const auto found = find(pos);
  if (found == end()) return Kt::E_FAIL;
  out = found->second.Guid();
  return 0;
}

int QdBaseItemContainer::CountItemsInState(uint8_t state) const {
  return static_cast<int>(
      std::count_if(begin(), end(), [state](const auto& entry) { return entry.second.State() == state; }));
}

// A level of 0 can also mean that the position holds no item.
uint8_t QdBaseItemContainer::GetPlusLevelAt(const SItemPos& pos) const {
  const auto found = find(pos);
  return found == end() ? 0 : static_cast<uint8_t>(found->second.EnchantInfo().GetPlusLevel());
}

// The exchange goes both ways: the caller's item receives what was stored. With checkGuid the two
// must carry the same GUID, which limits the swap to two versions of one item.
Kt::HRESULT QdBaseItemContainer::SwapItem(const SItemPos& pos, QdBase_Item& item, bool checkGuid) {
  const auto found = find(pos);
  if (found == end() || (checkGuid && found->second.Guid() != item.Guid())) return Kt::E_FAIL;
  found->second.Swap(item);
  return 0;
}

Kt::HRESULT QdBaseItemContainer::Clear() {
  clear();
  return 0;
}

// Writes the wrapper to its own position as a removal, a change or an insertion, depending on
// whether the wrapper is empty and whether the place is taken. Each change that succeeds adds one
// event and asks for one log record.
Kt::HRESULT QdBaseItemContainer::SetItem(uint64_t cause, QdItemWrapper& wrapper, CONT_ITEM_CHANGE_EVENT& events,
                                         CONT_LOG_CONT& logs) {
  const SItemPos pos = wrapper.Pos();
  if (!IsUsablePos(pos)) return E_ITEM_BAD_POSITION;
  if (wrapper.IsEmpty()) {
    QdItemWrapper scratch;
    return PopItem(cause, pos, scratch, true, events, logs);
  }
  if (const Kt::HRESULT result = CanModify(wrapper); result != 0) return result;
  const auto found = find(pos);
  if (found != end()) {
    QdItemWrapper& stored = found->second;
    // Without an overwrite cause an occupied place accepts only the item with the same GUID, so
    // one item cannot displace another by accident.
    if ((cause & (kCauseOverwrite | kCauseOverwrite2)) == 0 && stored.Guid() != wrapper.Guid()) {
      return E_ITEM_BAD_POSITION;
    }
    // Copied because stored is overwritten below, while the log call after that still needs the
    // old item.
    const QdItemWrapper before = stored;
    events.push_back(MakeEvent(QdItemChangeEvent::kChanged, cause, before, wrapper));
    stored = wrapper;
    AddItemModifyLog(m_kOwnerGuid, logs, wrapper, before);
    return 0;
  }
  int32_t type = QdItemChangeEvent::kInserted;
  QdItem_PetInfo* pet = nullptr;
  if (wrapper.State() == kPetState && wrapper.GetExtInfo(pet) && (pet->GetMarkByte() & QdItem_PetInfo::kNewMark) != 0) {
    // The mark is cleared before the wrapper is stored, so that a pet is reported as new once and
    // as a plain insertion when it is put in again later.
    pet->SetMarkByte(pet->GetMarkByte() & ~QdItem_PetInfo::kNewMark);
    type = QdItemChangeEvent::kNewPetInserted;
  }
  emplace(pos, wrapper);
  // The event's before side is an empty item that still carries the position, so a reader can tell
  // which place changed.
  QdItemWrapper empty;
  empty.Pos(pos);
  events.push_back(MakeEvent(type, cause, empty, wrapper));
  AddItemInsertLog(m_kOwnerGuid, logs, wrapper);
  return 0;
}

// Copies the item out and, with remove set, takes it away. An empty place is a success that leaves
// out as it was, so a result of 0 does not prove that an item was found. With remove false it is a
// plain look, without event or log.
Kt::HRESULT QdBaseItemContainer::PopItem(uint64_t cause, const SItemPos& pos, QdItemWrapper& out, bool remove,
                                         CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  if (!IsUsablePos(pos)) return E_ITEM_BAD_POSITION;
  const auto found = find(pos);
  if (found == end()) return 0;
  out = found->second;
  if (!remove) return 0;
  QdItemWrapper empty;
  empty.Pos(pos);
  events.push_back(MakeEvent(QdItemChangeEvent::kRemoved, cause, out, empty));
  AddItemRemoveLog(m_kOwnerGuid, logs, out);
  erase(found);
  return 0;
}

// Moves as much of n onto t as fits; both wrappers change and the container does not. With a limit
// of 100, t at 80 and n at 50, 20 move, leaving 100 and 30. Item number and enchant block must
// match, or the merged stack would lose what set the two apart.
Kt::HRESULT QdBaseItemContainer::MergeItem(QdItemWrapper& t, QdItemWrapper& n, uint64_t& cause) {
  if (t.IsEmpty() && n.IsEmpty()) return E_ITEM_CANNOT_MERGE;
  const CItemDef* def = ItemDefOf(t.ItemNo());
  if (def == nullptr || n.ItemNo() != t.ItemNo() || !def->IsHugeMaxAmount() || !(t.EnchantInfo() == n.EnchantInfo())) {
    return E_ITEM_CANNOT_MERGE;
  }
  const int32_t room = StackLimit(*def) - t.Count();
  if (room <= 0) return E_ITEM_CANNOT_MERGE;
  QdBase_Item stack = t, rest = n;
  const int32_t moved = std::min<int32_t>(room, n.Count());
  stack.SetCount(static_cast<uint16_t>(t.Count() + moved));
  rest.SetCount(static_cast<uint16_t>(n.Count() - moved));
  t.AssignMarked(&stack);
  n.AssignMarked(&rest);
  cause |= kCauseMerged;
  return 0;
}

// With merge set, the wrapper's own position is ignored: the amount first fills matching stacks in
// slot order, and what is left takes the first empty slot. Without merge the item goes to the
// position it carries.
Kt::HRESULT QdBaseItemContainer::InsertItem(uint64_t cause, QdItemWrapper& wrapper, bool merge,
                                            CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  SItemPos target = wrapper.Pos();
  if (merge) {
    if (CountsInAmounts(ItemDefOf(wrapper.ItemNo()))) {
      for (int slot = 0; slot < GetMaxIDX(); ++slot) {
        const auto found = find(SItemPos(InvType(), static_cast<uint8_t>(slot)));
        if (found != end()) {
          // MergeItem works on a copy, so the stored stack still holds its old count when SetItem
          // records the before side of the event.
          QdItemWrapper stack = found->second;
          // A fresh cause for each slot keeps the merged bit out of the final SetItem, which
          // places the remainder as an ordinary insertion.
          uint64_t mergeCause = cause;
          if (MergeItem(stack, wrapper, mergeCause) == 0) {
            const Kt::HRESULT result = SetItem(mergeCause, stack, events, logs);
            if (result != 0) {
              char code[16];
              std::snprintf(code, sizeof(code), "0x%08x", static_cast<uint32_t>(result));
              tablelog::Post(tablelog::kCautionLog, 0, "QdBaseItemContainer::InsertItem", 189,
                             L" Can't Merge insert Failed ErrorCode[" + std::wstring(code, code + std::strlen(code)) +
                                 L"]");
            }
          }
        }
        if (wrapper.IsEmpty()) return 0;
      }
    }
    // Merges made above stay in force when no slot is free; the wrapper then holds the amount
    // still to be placed.
    if (FindEmptyPos(target) != 0) return E_ITEM_NO_EMPTY_SLOT;
  }
  wrapper.Pos(target);
  return SetItem(cause, wrapper, events, logs);
}

Kt::HRESULT QdBaseItemContainer::ModifyCount(uint64_t cause, const SItemCountModify& modify,
                                             CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  QdItemWrapper stored;
  if (const Kt::HRESULT result = PopItem(cause, modify.kPos, stored, false, events, logs); result != 0) return result;
  // The entry carries the item as it was when the change was planned. If the place now holds
  // something different, or the same item with other contents, the plan is stale and is refused.
  if (!(static_cast<const QdBase_Item&>(stored) == modify.kItem)) return E_ITEM_CANNOT_MERGE;
  const int32_t count = stored.Count();
  const int32_t delta = modify.iDelta;
  QdBase_Item changed = stored;
  // With byZero set the item goes as a whole, and the size of the delta is just the least count it
  // must have: a delta of -1 on an item with count 5 removes it.
  if (modify.byZero != 0 || delta < 0) {
    // Widened before the sign change, because negating the lowest 32-bit value would overflow.
    const int64_t size = delta < 0 ? -int64_t{delta} : delta;
    if (count < size) return E_ITEM_BAD_COUNT;
    const int32_t newCount = modify.byZero != 0 ? 0 : count + delta;
    if (newCount > 0) {
      changed.SetCount(static_cast<uint16_t>(newCount));
      stored.AssignMarked(&changed);
      return SetItem(cause, stored, events, logs);
    }
    // A count that comes to 0 leaves through PopItem, so it is reported as a removal and no item
    // of count 0 stays behind.
    return PopItem(cause, modify.kPos, stored, true, events, logs);
  }
  if (delta == 0) return 0;
  const CItemDef* def = ItemDefOf(stored.ItemNo());
  if (def == nullptr) return 0;
  if (int64_t{count} + delta > StackLimit(*def)) return E_ITEM_BAD_COUNT;
  // A repair cause clears the broken mark together with the added count, so both arrive in one
  // change event.
  if ((cause & kCauseRepair) != 0 && changed.EnchantInfo().IsBroken()) changed.EnchantInfo().SetBroken(false);
  changed.SetCount(static_cast<uint16_t>(count + delta));
  stored.AssignMarked(&changed);
  return SetItem(cause, stored, events, logs);
}

// Plans a change over the items of one number in position order, changing nothing itself. Stacks
// of 3 and 4 with a delta of -5 give entries of -3 and -2. With -10 they give -3 and -4, and
// achieved is -7: the result is still true, so the caller must compare achieved with what it asked
// for.
bool QdBaseItemContainer::CollectCountModify(int32_t itemNo, int32_t delta, CONT_ITEM_COUNT_MODIFY& out,
                                             int32_t& achieved, uint8_t flag) const {
  const CItemDef* def = ItemDefOf(itemNo);
  if (def == nullptr) return false;
  const bool amounts = def->IsHugeMaxAmount();
  int64_t left = delta;
  for (auto it = begin(); it != end() && left != 0; ++it) {
    const QdItemWrapper& stored = it->second;
    if (stored.ItemNo() != itemNo) continue;
    SItemCountModify modify;
    modify.kItem = stored;
    modify.kPos = it->first;
    int64_t take = 0;
    if (delta < 0) {
      // Both values are negative or zero, so the larger one is the smaller removal.
      take = std::max<int64_t>(left, -int64_t{stored.Count()});
      // Removing whole items, each counts one piece, whatever its count
      // (durability) holds: counted by that count, a wanted 3 would be
      // covered by a single item of durability 3 or more.
      if (!amounts && flag == 0) {
        take = -1;
        modify.byZero = 1;
      }
    } else if (amounts) {
      // Additions only fill the room in existing stacks; no new item is planned. Items not counted
      // in amounts keep a take of 0 and are passed over.
      take = std::min<int64_t>(left, std::max<int64_t>(0, StackLimit(*def) - stored.Count()));
    }
    if (take == 0) continue;
    left -= take;
    modify.iDelta = static_cast<int32_t>(take);
    out.push_back(modify);
  }
  achieved = static_cast<int32_t>(delta - left);
  return true;
}

// The plan must cover the whole delta before the first entry is carried out, so a shortage changes
// nothing.
Kt::HRESULT QdBaseItemContainer::ModifyCountByItemNo(uint64_t cause, int32_t itemNo, int32_t delta,
                                                     CONT_ITEM_CHANGE_EVENT& events, CONT_LOG_CONT& logs) {
  if (delta == 0) return 0;
  CONT_ITEM_COUNT_MODIFY plan;
  int32_t achieved = 0;
  // Flag 1 makes items not counted in amounts give up their count instead of going as whole
  // pieces.
  if (!CollectCountModify(itemNo, delta, plan, achieved, 1) || achieved != delta) return Kt::E_FAIL;
  // Each entry names a different position, so carrying out one does not make the snapshot of the
  // next stale.
  for (const SItemCountModify& modify : plan) ModifyCount(cause, modify, events, logs);
  return 0;
}
