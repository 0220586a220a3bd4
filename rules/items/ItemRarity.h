#pragma once
// Rarity grades: each grade of the rarity-grade table covers a range of
// rarity values.
#include <cstdint>
#include <map>

#include "base/util/HResult.h"

class QdBase_Item;

struct tagItemRarityGrade {
  int32_t iGrade = 0;
  int16_t nMinRarity = 0;
  int16_t nMaxRarity = 0;
  int32_t iBasicOptionCount = 0;
};
using CONT_DEF_ITEM_RARITY_GRADE = std::map<int32_t, tagItemRarityGrade>;

// -2 under seal mark B, -1 under seal mark A, else the first grade in key
// order whose range holds the rarity, else 0.
int GetItemRarityGrade(const CONT_DEF_ITEM_RARITY_GRADE& table, const QdBase_Item& item);
Kt::HRESULT GetRarityRange(const CONT_DEF_ITEM_RARITY_GRADE& table, int32_t grade, int16_t& min, int16_t& max);
// Uniform in [min, max) (min when the range is empty); the cap limits it to 90.
Kt::HRESULT RollRarity(const CONT_DEF_ITEM_RARITY_GRADE& table, int32_t grade, int16_t& rarity, bool cap);
