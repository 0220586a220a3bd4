/*
 * Matches a recipe item and its definition's materials against the player's bags. SetRecipePos
 * finds the item, SetRecipe loads what the mix asks for, and RefreshMaterial fills in where each
 * item lies and how many are held. Materials are not refreshed by SetRecipePos; the derived mixers
 * call RefreshAllMaterials after it.
 */
#include "client/features/item_mixing/QdItemMixBase.h"

#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/SMixMakingDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"

void QdItemMixBase::Clear() {
  QdIMixBase::Clear();
  m_kMaterials.clear();
  m_kRecipe.Clear();
}

bool QdItemMixBase::SetRecipe(int32_t iRecipeNo) {
  int32_t iMakingNo = 0;
  SMixMakingDef kDef;
  if (!ReadRecipeDef(iRecipeNo, iMakingNo, kDef)) return false;
  m_kMaterials.clear();
  m_kRecipe.iNeeded = 1;
  for (const SMixMakingEntry& kEntry : kDef.akMaterials) {
    if (kEntry.iItemNo == 0) continue;
    // A definition may list the recipe among its own materials. Its count then becomes the
    // recipe's need instead of a map entry: listed with 2, iNeeded is 2; not listed, it stays 1.
    if (kEntry.iItemNo == iRecipeNo) {
      m_kRecipe.iNeeded = kEntry.nCount;
      continue;
    }
    SMixMaterial kMaterial;
    kMaterial.iItemNo = kEntry.iItemNo;
    kMaterial.iNeeded = kEntry.nCount;
    // A material listed twice refuses the recipe before its cost and making number are taken.
    if (!m_kMaterials.emplace(kEntry.iItemNo, kMaterial).second) return false;
  }
  TakeRecipeDef(iMakingNo, kDef);
  return true;
}

bool QdItemMixBase::SetRecipePos(const SItemPos& kPos) {
  QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  QdBase_Item kItem;
  if (pkInven->GetItem(kPos, kItem) != 0 || kItem.ItemNo() == 0) {
    m_kRecipe.Clear();
    m_kMaterials.clear();
    return false;
  }
  // Another stack of the item already loaded skips the definition and only refreshes position and
  // count.
  if (kItem.ItemNo() != m_kRecipe.iItemNo) {
    m_kRecipe.iItemNo = kItem.ItemNo();
    if (!SetRecipe(kItem.ItemNo())) {
      m_kRecipe.Clear();
      return false;
    }
  }
  RefreshMaterial(m_kRecipe);
  return true;
}

bool QdItemMixBase::RefreshAllMaterials() {
  if (m_kRecipe.IsEmpty() || m_kMaterials.empty()) return false;
  for (auto& [iItemNo, kMaterial] : m_kMaterials) RefreshMaterial(kMaterial);
  return true;
}

bool RefreshMaterial(SMixMaterial& kMaterial) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven != nullptr && pkInven->GetFirstItem(kMaterial.iItemNo, kMaterial.kPos, true, false) == 0) {
    kMaterial.iHeld = pkInven->GetTotalCount(kMaterial.iItemNo, true);
    return true;
  }
  // The item number and need are kept, so the record still tells what is missing.
  kMaterial.kPos = SItemPos();
  kMaterial.iHeld = 0;
  return false;
}
