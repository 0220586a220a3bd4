/*
 * Holds an earlier copy of an inventory and tells, position by position, how current items differ
 * from it. The copy is taken through the packet form; Compare then judges one position, and
 * HasNewItem runs it over a kind until the first difference. Where the copy holds nothing, a
 * current item counts as new.
 */
#include "rules/items/QdCompInventory.h"

#include <list>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemWrapper.h"

namespace {

// Items of a type that counts no stack are the same whatever their count.
constexpr int32_t kUncountedType = 2;
constexpr uint8_t kTabKinds[] = {1, 2, 3, 4};

bool HoldsItemsOf(const QdInventory& kInventory, uint8_t byKind) {
  std::list<QdItemWrapper> kItems;
  return kInventory.GetItemList(byKind, kItems, false) == 0 && !kItems.empty();
}

}  // namespace

QdCompInventory& QdCompInventory::Instance() { return Kt::TSingleton<QdCompInventory>::Instance(); }

int32_t QdCompInventory::Compare(const SItemPos& kPos, const QdBase_Item& kCurrent) const {
  if (kCurrent.ItemNo() == 0 || kCurrent.Count() == 0) return NOTHING_NOW;
  QdBase_Item kBefore;
  if (GetItem(kPos, kBefore) != 0 || kBefore.IsEmpty()) return NOTHING_BEFORE;
  // The GUID plays no part: the same item number and creation date at this position make it the
  // same item.
  if (kBefore.ItemNo() != kCurrent.ItemNo() || !(kBefore.CreateDate() == kCurrent.CreateDate())) return OTHER_ITEM;
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kCurrent.ItemNo());
  if (!pkDef) return NO_DEFINITION;
  if (pkDef->IsType(kUncountedType)) return SAME;
  if (kCurrent.Count() > kBefore.Count()) return MORE;
  return kCurrent.Count() < kBefore.Count() ? FEWER : SAME;
}

bool QdCompInventory::HasNewItem(uint8_t byKind, const QdInventory* pkPlayer) const {
  if (!pkPlayer || !HoldsItemsOf(*pkPlayer, byKind)) return false;
  const int32_t iSlots = pkPlayer->GetMaxIDX(byKind);
  for (int32_t i = 0; i < iSlots; ++i) {
    const SItemPos kPos(byKind, static_cast<uint8_t>(i));
    QdBase_Item kItem;
    if (pkPlayer->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) continue;
    const int32_t iResult = Compare(kPos, kItem);
    // Fewer pieces count as new just as more do, while an item without a definition does not.
    if (iResult != SAME && iResult != NO_DEFINITION) return true;
  }
  return false;
}

void QdCompInventory::CopyAllIfEmpty(const QdInventory* pkInventory) {
  if (!pkInventory) return;
  // Only these four kinds decide; when they are all empty, the other kinds in RecordOrder are
  // copied as well, even if they hold items.
  for (const uint8_t byKind : kTabKinds) {
    if (HoldsItemsOf(*this, byKind)) return;
  }
  for (const uint8_t byKind : RecordOrder()) CopyType(byKind, pkInventory);
}

void QdCompInventory::CopyType(uint8_t byKind, const QdInventory* pkInventory) {
  if (!pkInventory) return;
  Kt::Stream kStream;
  if (!pkInventory->WriteContainerToPacket(byKind, kStream)) return;
  // Clearing waits until the write has worked, so a failed write keeps the old copy, and it
  // precedes the read because a container's ReadFromPacket keeps the item already at a position.
  ClearContainer(byKind);
  ReadContainerFromPacket(byKind, kStream);
}
