/*
 * Adds pending articles to the registered ones of the base class; Remove and Clear act on both
 * sets.
 */
#include "client/features/trade/tagMyShopInfo.h"

#include "client/features/trade/LocalPlayer.h"
#include "rules/units/CUnit.h"

tagMyShopInfo::tagMyShopInfo() {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer != nullptr) m_kHeader.kShopName = pkPlayer->GetName();
  // Clear leaves the header alone, so the name set above stays.
  tagMyShopInfo::Clear();
}

bool tagMyShopInfo::Remove(const Kt::GUID& kItemGuid) {
  m_kPending.erase(kItemGuid);
  // The result is the base's alone; erasing a pending article does not show in it.
  return tagShopItemInfo::Remove(kItemGuid);
}

void tagMyShopInfo::Clear() {
  m_kPending.clear();
  tagShopItemInfo::Clear();
}

bool tagMyShopInfo::AddPending(const Kt::GUID& kItemGuid, const tagShopRegItem& kItem) {
  return m_kPending.emplace(kItemGuid, kItem).second;
}
