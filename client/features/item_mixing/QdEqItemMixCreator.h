#pragma once
// The equipment mix creator: a recipe of kind bit 0x40 with its materials,
// and the optional insurance and rate-up items sent by their positions. A
// program-wide object (Kt::TSingleton).
#include "client/features/item_mixing/QdItemMixBase.h"

class QdEqItemMixCreator : public QdItemMixBase {
 public:
  static constexpr int32_t kInsuranceType = 113;
  static constexpr int32_t kRateUpType = 62;

  void SendMixRequest() override;
  void Clear() override;
  bool CheckMixKind(int32_t iKindBits) override { return (iKindBits & 0x40) != 0; }
  bool SetRecipePos(const SItemPos& kPos) override;

  // With toggle and an item registered, the item is dropped (false). Else
  // the bags' items of the kind: none clears (false), one is taken, several
  // open the custom-item selector (true both).
  bool SelectInsurance(bool bToggle) { return SelectExtra(m_kInsurance, kInsuranceType, bToggle); }
  bool SelectRateUp(bool bToggle) { return SelectExtra(m_kRateUp, kRateUpType, bToggle); }
  void SetRateUpPos(const SItemPos& kPos);
  // The recipe again from the first stack of that item; false (cleared)
  // when none is held.
  bool RefreshByItemNo(int32_t iItemNo);

  SMixMaterial& Insurance() { return m_kInsurance; }
  SMixMaterial& RateUp() { return m_kRateUp; }

 private:
  static bool SelectExtra(SMixMaterial& kExtra, int32_t iCustomType, bool bToggle);

  // Empty, each asking one when an item fills it.
  SMixMaterial m_kInsurance{0, SItemPos(), 0, 1};
  SMixMaterial m_kRateUp{0, SItemPos(), 0, 1};
};
