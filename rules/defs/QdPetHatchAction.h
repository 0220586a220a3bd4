#pragma once
// What one hatch row can give: its pets by weight, each with its bonus
// statuses, and the periods by weight a hatched pet item lasts.
#include <cstdint>
#include <vector>

#include "rules/defs/WeightedList.h"
#include "rules/defs/tagPetBonusStatus.h"
#include "rules/tables/TableNames.h"
#include "rules/units/tagTypeValue.h"

class QdBase_Item;
class QdClassPetDefMgr;
struct SPetHatchRow;

struct tagPetHatchChoice {
  tagTypeValue kKey;  // pet class, level
  std::vector<tagPetBonusStatus> kBonus;
};

class QdPetHatchAction {
 public:
  // False, logged, at a pet without a definition or a bonus status the
  // bonus-status table lacks.
  bool Init(const QdClassPetDefMgr& pets, const SPetHatchRow& row, const CONT_DEF_PET_BONUSSTATUS& bonusStatus);
  // Draws a pet into the item: its pet item, made anew for the drawn class
  // and level where needed, with its bonus statuses and a drawn period.
  bool PopPet(QdBase_Item& item) const;

  const TWeightedList<tagPetHatchChoice>& GetChoices() const { return m_kChoices; }
  const TWeightedList<uint16_t>& GetPeriods() const { return m_kPeriods; }

 private:
  TWeightedList<tagPetHatchChoice> m_kChoices;
  TWeightedList<uint16_t> m_kPeriods;
};
