/*
 * Reads the pet record from the item in the player's pet slot, and looks up a record's pet type by
 * its class and level.
 */
#include "client/features/quest/MyPetInfo.h"

#include "base/memory/TSingleton.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/units/CUnit.h"

namespace MyPetInfo {

bool CopyMyPetItemInfo(QdItem_PetInfo& kOut) {
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  QdBase_Item kItem;
  QdItem_PetInfo* pkInfo = nullptr;
  // A nonzero result from GetPetSlotItem counts as failure. The record is taken from the item only
  // after the item is known to be there.
  if (pkPlayer == nullptr || pkPlayer->GetInven()->GetPetSlotItem(kItem) != 0 || kItem.IsEmpty() ||
      !kItem.GetExtInfo(pkInfo) || pkInfo == nullptr) {
    return false;
  }
  return pkInfo->CopyTo(kOut);
}

uint8_t GetPetTypeOfPetInfo(const QdItem_PetInfo& kInfo) {
  const SClassKey& kKey = kInfo.GetClassKey();
  QdClassPetDef kDef;
  // The 0 returned here is also a valid pet type, so callers cannot tell the two apart.
  if (!Kt::TSingleton<QdControlDefMgr>::Instance().GetClassPetDefMgr().GetDef(kKey.iClass, kKey.nLv, kDef)) return 0;
  return kDef.GetPetType();
}

}  // namespace MyPetInfo
