/*
 * Loads the two cards of a making definition, matches them against the bags and sends the mix with
 * the insurance item's position. SetCardRecipe drives this: it resets the cards, loads the
 * definition, then marks the mixer short where the counts fall below the need.
 */
#include "client/features/item_mixing/QdMonsterCardMixer.h"

#include "client/features/item_mixing/QdItemMixBase.h"
#include "client/features/item_mixing/SMixMakingDef.h"

namespace {

SMixMaterial CardOf(const SMixMakingEntry& kEntry) {
  SMixMaterial kCard;
  kCard.iItemNo = kEntry.iItemNo;
  kCard.iNeeded = kEntry.nCount;
  return kCard;
}

}  // namespace

void QdMonsterCardMixer::SendMixRequest() { SendRequest(m_kCard1.iNeeded, SItemPos(), m_kInsurance.kPos); }

void QdMonsterCardMixer::Clear() {
  QdIMixBase::Clear();
  m_iDefaultInsItemNo = 0;
  m_bUseInsurance = false;
  m_kCard1.Clear();
  m_kCard2.Clear();
  m_kInsurance.Clear();
}

bool QdMonsterCardMixer::SetRecipe(int32_t iCardNo) {
  int32_t iMakingNo = 0;
  SMixMakingDef kDef;
  if (!ReadRecipeDef(iCardNo, iMakingNo, kDef)) return false;
  m_kCard1 = CardOf(kDef.akMaterials[0]);
  m_kCard2 = CardOf(kDef.akMaterials[1]);
  TakeRecipeDef(iMakingNo, kDef);
  return true;
}

void QdMonsterCardMixer::ResetCardMixer() {
  // The qualified call avoids this class's own Clear, which would also drop the insurance.
  QdIMixBase::Clear();
  m_kCard1.Clear();
  m_kCard2.Clear();
}

bool QdMonsterCardMixer::RefreshCardMaterial(SMixMaterial& kCard) {
  if (kCard.IsEmpty() || !RefreshMaterial(kCard)) return false;
  if (kCard.iHeld < kCard.iNeeded) m_bLackMaterial = true;
  return true;
}

bool QdMonsterCardMixer::SetCardRecipe(int32_t iCardNo) {
  ResetCardMixer();
  if (!SetRecipe(iCardNo)) return false;
  const bool bBothHeld = RefreshCardMaterial(m_kCard1) && RefreshCardMaterial(m_kCard2);
  // iHeld counts the whole stock, so two equal cards share it: with 1 held and 1 needed each, both
  // pass alone, but 1 < 1 + 1 is short.
  if (bBothHeld && m_kCard1.iItemNo == m_kCard2.iItemNo && m_kCard1.iHeld < m_kCard1.iNeeded + m_kCard2.iNeeded) {
    m_bLackMaterial = true;
  }
  return true;
}
