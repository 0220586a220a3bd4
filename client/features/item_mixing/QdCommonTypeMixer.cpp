/*
 * Takes a recipe from a bag position, settles from its kind bits which of two mix types it is, and
 * sends the mix with both extra positions empty.
 */
#include "client/features/item_mixing/QdCommonTypeMixer.h"

void QdCommonTypeMixer::SendMixRequest() { SendRequest(m_kRecipe.iNeeded, SItemPos(), SItemPos()); }

bool QdCommonTypeMixer::CheckMixKind(int32_t iKindBits) {
  if ((iKindBits & 0x80) != 0) {
    m_iMixType = 1;
  } else if ((iKindBits & 0x100) != 0) {
    m_iMixType = 2;
  } else {
    m_iMixType = 0;
  }
  return m_iMixType != 0;
}

bool QdCommonTypeMixer::SetSourceByPos(const SItemPos& kPos) {
  m_bLackMaterial = false;
  if (!QdItemMixBase::SetRecipePos(kPos)) return false;
  RefreshAllMaterials();
  return true;
}
