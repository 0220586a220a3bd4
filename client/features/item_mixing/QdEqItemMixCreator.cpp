/*
 * Mixes a recipe with its materials and up to two optional extras, whose bag positions go out with
 * the request. Taking a source runs the base's recipe loading first, then refreshes the materials
 * and searches the bags for each extra still empty. An extra chosen earlier therefore survives a
 * change of source, while a refused source empties both.
 */
#include "client/features/item_mixing/QdEqItemMixCreator.h"

#include <map>

#include "client/features/item_mixing/MixPlayer.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"

// SendRequest takes the rate-up before the insurance, so extra B comes first.
void QdEqItemMixCreator::SendMixRequest() { SendRequest(m_kRecipe.iNeeded, m_kExtraB.kPos, m_kExtraA.kPos); }

void QdEqItemMixCreator::Reset() {
  m_kExtraA.Clear();
  m_kExtraB.Clear();
  QdItemMixBase::Clear();
}

bool QdEqItemMixCreator::SetSourceByPos(const SItemPos& kPos) {
  m_bLackMaterial = false;
  if (!QdItemMixBase::SetRecipePos(kPos)) {
    m_kExtraA.Clear();
    m_kExtraB.Clear();
    return false;
  }
  RefreshAllMaterials();
  if (m_kExtraA.IsEmpty()) FindExtraA(false);
  if (m_kExtraB.IsEmpty()) FindExtraB(false);
  return true;
}

void QdEqItemMixCreator::SetExtraBByPos(const SItemPos& kPos) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem;
  if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0 || kItem.ItemNo() == 0) return;
  m_kExtraB.iItemNo = kItem.ItemNo();
  m_kExtraB.iNeeded = 1;
  RefreshMaterial(m_kExtraB);
}

bool QdEqItemMixCreator::SetSourceByItemNo(int32_t iItemNo) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  SItemPos kPos;
  if (iItemNo == 0 || pkInven == nullptr || pkInven->GetFirstItem(iItemNo, kPos, false, false) != 0) {
    Reset();
    return false;
  }
  return SetSourceByPos(kPos);
}

bool QdEqItemMixCreator::FindExtra(SMixMaterial& kExtra, int32_t iItemKind, bool bToggle) {
  if (bToggle && !kExtra.IsEmpty()) {
    kExtra.Clear();
    return false;
  }
  // Keyed by item number: two stacks of one item make one entry and are taken without asking,
  // while two different items open the selector.
  std::map<int32_t, int32_t> kItems;
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr || pkInven->GetItemsByCategory(iItemKind, kItems, false) != 0 || kItems.empty()) {
    kExtra.Clear();
    return false;
  }
  if (kItems.size() > 1) {
    // True here means only that candidates exist; kExtra stays as it was.
    UIScriptServices().CallUseCustomItemsSelector(kItems, 1, {});
    return true;
  }
  kExtra.iItemNo = kItems.begin()->first;
  kExtra.iNeeded = 1;
  RefreshMaterial(kExtra);
  return true;
}
