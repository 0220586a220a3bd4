/*
 * Loads a recipe item's definition and sends the request for it, for every kind of mixer. Loading
 * has two halves, so a mixer can still refuse the recipe after ReadRecipeDef; TakeRecipeDef then
 * stores the making number that SendRequest puts in the packet.
 */
#include "client/features/item_mixing/QdIMixBase.h"

#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/MixRequest.h"
#include "client/features/item_mixing/SMixMakingDef.h"

void QdIMixBase::Clear() {
  m_bLackMaterial = false;
  m_bMixing = false;
  m_iCost = 0;
  m_iResultItemNo = 0;
}

bool QdIMixBase::ReadRecipeDef(int32_t iRecipeNo, int32_t& iMakingNo, SMixMakingDef& kDef) {
  if (MixPlayer::Inventory() == nullptr) return false;
  iMakingNo = MixPlayer::ItemAbil(iRecipeNo, kMakingNoAbil);
  if (iMakingNo == 0) return false;
  if (!CheckMixKind(MixPlayer::ItemAbil(iRecipeNo, kMixKindAbil))) return false;
  if (!ReadMixMakingDef(iMakingNo, kDef)) return false;
  for (const auto& akGroup : kDef.aakResults) {
    for (const SMixMakingEntry& kEntry : akGroup) {
      // There is no break, so later groups win: 6001 in group 0 and 6003 in group 1 give 6003.
      if (kEntry.iItemNo != 0 && kEntry.nCount != 0) m_iResultItemNo = kEntry.iItemNo;
    }
  }
  return true;
}

void QdIMixBase::TakeRecipeDef(int32_t iMakingNo, const SMixMakingDef& kDef) {
  m_iCost = kDef.iCost;
  m_iMakingNo = iMakingNo;
}

void QdIMixBase::SendRequest(int32_t iCount, const SItemPos& kRateUp, const SItemPos& kInsurance) const {
  // The recipe type and the option byte keep their defaults of 0.
  SItemMakingRequest kRequest;
  kRequest.iMakingNo = m_iMakingNo;
  kRequest.iCount = iCount;
  kRequest.kRateUp = kRateUp;
  kRequest.kInsurance = kInsurance;
  SendItemMakingRequest(kRequest);
}
