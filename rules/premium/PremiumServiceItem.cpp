/*
 * Looks the item up through the shared QdControlDefMgr and answers false for an unknown item, a
 * service number of 0 or less, or an undefined service.
 */
#include "rules/premium/PremiumServiceItem.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"

bool IsPremiumServiceItem(int32_t itemNo) {
  const QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  const CItemDef* def = hub.GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) return false;
  const int32_t serviceNo = def->GetAbil(5020);
  return serviceNo > 0 && hub.GetPremiumServiceMgr().GetDef(serviceNo) != nullptr;
}
