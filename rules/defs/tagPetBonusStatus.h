#pragma once
// One bonus status a hatched or re-rolled pet may get: the chance in percent,
// then a type and a level drawn by weight into the pet's first free bonus
// slot.
#include <cstdint>

#include "rules/defs/WeightedList.h"

class QdBase_Item;
struct SPetBonusStatusRow;

struct tagPetBonusStatus {
  int32_t iRate = 0;  // percent, at most 100
  TWeightedList<int32_t> kTypes;
  TWeightedList<int32_t> kLevels;  // levels 1 to 31; a bonus slot keeps the low 4 bits

  static tagPetBonusStatus FromRow(const SPetBonusStatusRow& row);
  // False when the chance fails, a list is empty or no slot is free (the
  // item then unchanged). A level above 15 is stored as 15.
  bool Apply(QdBase_Item& item) const;
};
