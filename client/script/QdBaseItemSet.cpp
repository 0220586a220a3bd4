/*
 * Keeps a list of choices and shows a few of them through a rotating window: the rotation shifts
 * which entry each slot shows, and the entries themselves never move.
 */
#include "client/script/QdBaseItemSet.h"

#include "client/script/ScriptBorrowRegistry.h"

QdBaseItemSet::~QdBaseItemSet() { ScriptBorrowRegistry::Leave(this); }

int32_t QdBaseItem::GetInfo(int32_t position) const {
  return position >= 0 && position < static_cast<int32_t>(items.size()) ? items[static_cast<size_t>(position)] : 0;
}

QdBaseItem* QdBaseItemSet::GetItem(int32_t index) const {
  return index >= 0 && index < GetItemCount() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

QdBaseItem* QdBaseItemSet::FindEntry(int32_t setNumber, int32_t groupKey) const {
  for (const std::unique_ptr<QdBaseItem>& entry : items_)
    if (entry && entry->first == setNumber && entry->second == groupKey) return entry.get();
  return nullptr;
}

QdBaseItem* QdBaseItemSet::GetExposedItem(int32_t slot) const {
  int32_t count = GetItemCount();
  if (slot < 0 || slot >= exposedSlots_ || count == 0) return nullptr;
  // The second modulo keeps negative rotations in range. With 5 choices, rotation 4 and slot 2
  // give 1, rotation -1 and slot 0 give 4. With fewer choices than slots, entries repeat.
  int32_t position = ((slot + rotation_) % count + count) % count;
  return items_[static_cast<size_t>(position)].get();
}

void QdBaseItemSet::NextSlot() {
  int32_t count = GetItemCount();
  if (count > 0) rotation_ = (rotation_ + 1) % count;
}

void QdBaseItemSet::PrevSlot() {
  int32_t count = GetItemCount();
  // Stepping back from 0 wraps to the last entry.
  if (count > 0) rotation_ = rotation_ <= 0 ? count - 1 : rotation_ - 1;
}
