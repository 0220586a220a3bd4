#pragma once
// The monster card mixer: two cards of one making definition and an
// optional insurance item; made on demand in the mixer table.
#include "client/features/item_mixing/QdIMixBase.h"
#include "client/features/item_mixing/SMixMaterial.h"

class QdMonsterCardMixer : public QdIMixBase {
 public:
  static constexpr int32_t kMixType = 1;

  int32_t GetMixType() const override { return kMixType; }
  void SendMixRequest() override;
  void Clear() override;
  bool SetRecipe(int32_t iCardNo) override;
  bool CheckMixKind(int32_t iKindBits) override { return (iKindBits & 0x200) != 0; }

  // The base's clear and both cards; the insurance choice stays.
  void ResetCardMixer();
  // Refreshes a card from the bags and marks the mixer short of it; false
  // for an empty record or a card not held.
  bool RefreshCardMaterial(SMixMaterial& kCard);
  // A card put in: its definition loaded and both cards matched; one card
  // held for both is short.
  bool SetCardRecipe(int32_t iCardNo);

  int32_t GetDefaultInsItemNo() const { return m_iDefaultInsItemNo; }
  void SetDefaultInsItemNo(int32_t iItemNo) { m_iDefaultInsItemNo = iItemNo; }
  bool IsUseInsurance() const { return m_bUseInsurance; }
  void SetUseInsurance(bool bUse) { m_bUseInsurance = bUse; }
  const SMixMaterial& GetCard1() const { return m_kCard1; }
  const SMixMaterial& GetCard2() const { return m_kCard2; }
  const SMixMaterial& GetInsurance() const { return m_kInsurance; }
  SMixMaterial& Insurance() { return m_kInsurance; }

 private:
  int32_t m_iDefaultInsItemNo = 0;
  bool m_bUseInsurance = false;
  SMixMaterial m_kCard1;
  SMixMaterial m_kCard2;
  SMixMaterial m_kInsurance;
};
