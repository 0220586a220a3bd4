#pragma once
// Pet hatching: one action per hatch row, and the bonus statuses of each pet
// class and level the hatch rows offer, for re-rolling a pet's bonuses.
#include <cstdint>
#include <map>
#include <vector>

#include "rules/defs/QdPetHatchAction.h"
#include "rules/tables/TableNames.h"

class QdBase_Item;
class SEnchantInfo;

class QdPetHatchMgr {
 public:
  using CONT_ACTION = std::map<int32_t, QdPetHatchAction>;
  using CONT_BONUS = std::map<tagTypeValue, std::vector<tagPetBonusStatus>>;

  // Rebuilds from scratch. A row whose action cannot be made is logged,
  // left out and makes the result false; a pet offered by two rows keeps
  // the bonus statuses of the lower hatch number.
  bool Build(const QdClassPetDefMgr& pets, const CONT_DEF_PET_HATCH& hatches,
             const CONT_DEF_PET_BONUSSTATUS& bonusStatus);
  void Clear();
  // False when no action has the number.
  bool PopPet(int32_t hatchNo, QdBase_Item& item) const;
  // The item's bonus slots cleared and rolled again into out; the item
  // itself is not changed. False without a pet, a definition or statuses.
  bool RedicePetOption(const QdBase_Item& item, SEnchantInfo& out) const;

  const CONT_ACTION& GetActions() const { return m_kActions; }
  const CONT_BONUS& GetBonus() const { return m_kBonus; }

 private:
  CONT_ACTION m_kActions;
  CONT_BONUS m_kBonus;
};
