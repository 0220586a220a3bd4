/*
 * Looks up the local player's inventory and the item definitions afresh on every call and keeps no
 * state of its own.
 */
#include "client/features/enhance/common/EnhancePlayer.h"

#include "base/memory/TSingleton.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace EnhancePlayer {

QdInventory* Inventory() {
  CUnit* pkUnit = IPilotRegistry::CurrentPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
}

const CItemDef* ItemDef(int32_t iItemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
}

bool ItemAt(const QdInventory& kInventory, const SItemPos& kPosition, QdBase_Item& kItem) {
  // GetItem reports success with 0. A successful read can still give an empty item, so both checks
  // are needed, and kItem should be used only after true.
  return kInventory.GetItem(kPosition, kItem) == 0 && !kItem.IsEmpty();
}

std::wstring ItemName(int32_t iItemNo) {
  const CItemDef* pkDef = ItemDef(iItemNo);
  const wchar_t* pcName = nullptr;
  // A std::wstring must not be built from a null pointer, hence the last check.
  if (pkDef == nullptr || !GetDefString(pkDef->GetNameNo(), pcName) || pcName == nullptr) return std::wstring();
  return pcName;
}

}  // namespace EnhancePlayer
