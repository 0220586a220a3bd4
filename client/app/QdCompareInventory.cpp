/*
 * Keeps a snapshot of an inventory and finds live slots that differ from it. InitFromInventory
 * fills an empty snapshot and CopyContainer refreshes a single container, both by writing the
 * source to a Kt::Stream and reading that back into m_kInventory. HasChangedItem runs CompareItem
 * over the live slots and stops at the first difference.
 */
#include "client/app/QdCompareInventory.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientHooks.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/SItemPos.h"

namespace {

constexpr int32_t kEquipmentTypeMask = 2;
constexpr uint16_t kWholeInventoryFlags = 1;

}  // namespace

QdCompareInventory::QdCompareInventory() { m_kInventory.Clear(); }

QdCompareInventory::~QdCompareInventory() { m_kInventory.Clear(); }

QdCompareInventory& QdCompareInventory::Instance() { return Kt::TSingleton<QdCompareInventory>::Instance(); }

int32_t QdCompareInventory::UsedSlotCount(const QdInventory& kInventory, int32_t iKind) {
  const QdBaseItemContainer* pkContainer = nullptr;
  if (kInventory.GetContainer(static_cast<uint8_t>(iKind), pkContainer) != 0 || !pkContainer) return 0;
  return static_cast<int32_t>(pkContainer->size());
}

// The order of the tests matters: identity (number and creation date) comes before the count, so a
// count is only compared between copies of the same item. A live count of 5 against a saved 3
// gives MORE.
int32_t QdCompareInventory::CompareItem(const SItemPos& kPosition, const QdBase_Item& kLive) const {
  if (kLive.IsEmpty()) return LIVE_EMPTY;
  QdBase_Item kSaved;
  if (m_kInventory.GetItem(kPosition, kSaved) != 0) return NOT_IN_SNAPSHOT;
  if (kLive.ItemNo() != kSaved.ItemNo() || kLive.CreateDate() != kSaved.CreateDate()) return OTHER_ITEM;
  const CItemDef* pkDef =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kLive.ItemNo());
  if (!pkDef) return NO_DEFINITION;
  // Items of this type skip the count test; the same number and creation date are enough for SAME.
  if (pkDef->IsType(kEquipmentTypeMask)) return SAME;
  if (kLive.Count() > kSaved.Count()) return MORE;
  if (kLive.Count() < kSaved.Count()) return FEWER;
  return SAME;
}

bool QdCompareInventory::HasChangedItem(int32_t iKind) const {
  const QdInventory* pkLive = ClientHooks().playerInventory ? ClientHooks().playerInventory() : nullptr;
  return HasChangedItem(iKind, pkLive);
}

bool QdCompareInventory::HasChangedItem(int32_t iKind, const QdInventory* pkLive) const {
  // Only live items are looked at, so a container that has been emptied reports no change.
  if (!pkLive || UsedSlotCount(*pkLive, iKind) == 0) return false;
  const int32_t iSlots = pkLive->GetMaxIDX(static_cast<uint8_t>(iKind));
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    const SItemPos kPosition(static_cast<uint8_t>(iKind), static_cast<uint8_t>(iSlot));
    QdBase_Item kItem;
    if (pkLive->GetItem(kPosition, kItem) != 0) continue;
    const int32_t iCode = CompareItem(kPosition, kItem);
    if (iCode != SAME && iCode != NO_DEFINITION) return true;
  }
  return false;
}

void QdCompareInventory::Clear() { m_kInventory.Clear(); }

void QdCompareInventory::InitFromInventory(const QdInventory* pkInventory) {
  if (!pkInventory || pkInventory->IsEmptyAbil()) return;
  int32_t iHeld = 0;
  for (int32_t iKind = 1; iKind <= 4; ++iKind) iHeld += UsedSlotCount(m_kInventory, iKind);
  // One item in kinds 1 to 4 is enough to keep the old copy; call Clear first to force a new one.
  if (iHeld != 0) return;
  Kt::Stream kStream;
  pkInventory->WriteToPacket(kStream, kWholeInventoryFlags);
  m_kInventory.ReadFromPacket(kStream, kWholeInventoryFlags);
}

void QdCompareInventory::CopyContainer(int32_t iKind, const QdInventory* pkInventory) {
  if (!pkInventory) return;
  Kt::Stream kStream;
  // The source is written out before the container is cleared, so passing the snapshot itself as
  // the source would still work.
  pkInventory->WriteContainerToPacket(static_cast<uint8_t>(iKind), kStream);
  m_kInventory.ClearContainer(static_cast<uint8_t>(iKind));
  m_kInventory.ReadContainerFromPacket(static_cast<uint8_t>(iKind), kStream);
}
