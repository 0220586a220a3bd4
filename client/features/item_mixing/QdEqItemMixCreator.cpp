#include "client/features/item_mixing/QdEqItemMixCreator.h"

#include <map>

#include "client/features/item_mixing/MixPlayer.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"

void QdEqItemMixCreator::SendMixRequest() { SendRequest(m_kRecipe.iNeeded, m_kRateUp.kPos, m_kInsurance.kPos); }

void QdEqItemMixCreator::Clear() {
  m_kInsurance.Clear();
  m_kRateUp.Clear();
  QdItemMixBase::Clear();
}

bool QdEqItemMixCreator::SetRecipePos(const SItemPos& kPos) {
  m_bLackMaterial = false;
  if (!QdItemMixBase::SetRecipePos(kPos)) {
    m_kInsurance.Clear();
    m_kRateUp.Clear();
    return false;
  }
  RefreshAllMaterials();
  if (m_kInsurance.IsEmpty()) SelectInsurance(false);
  if (m_kRateUp.IsEmpty()) SelectRateUp(false);
  return true;
}

void QdEqItemMixCreator::SetRateUpPos(const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem;
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0 || kItem.ItemNo() == 0) return;
  m_kRateUp.iItemNo = kItem.ItemNo();
  m_kRateUp.iNeeded = 1;
  RefreshMaterial(m_kRateUp);
}

bool QdEqItemMixCreator::RefreshByItemNo(int32_t iItemNo) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  SItemPos kPos;
  if (iItemNo == 0 || pkInven == nullptr || pkInven->GetFirstItem(iItemNo, kPos, false, false) != 0) {
    Clear();
    return false;
  }
  return SetRecipePos(kPos);
}

bool QdEqItemMixCreator::SelectExtra(SMixMaterial& kExtra, int32_t iCustomType, bool bToggle) {
  if (bToggle && !kExtra.IsEmpty()) {
    kExtra.Clear();
    return false;
  }
  std::map<int32_t, int32_t> kItems;
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr || pkInven->GetItemsByCategory(iCustomType, kItems, false) != 0 || kItems.empty()) {
    kExtra.Clear();
    return false;
  }
  if (kItems.size() > 1) {
    UIScriptServices().CallUseCustomItemsSelector(kItems, 1, {});
    return true;
  }
  kExtra.iItemNo = kItems.begin()->first;
  kExtra.iNeeded = 1;
  RefreshMaterial(kExtra);
  return true;
}
