/*
 * Maps a rarity value to its grade and back to a range from which a new rarity is rolled. Seal
 * marks are tested before the table, so a sealed item's real grade stays hidden.
 */
#include "rules/items/ItemRarity.h"

#include <algorithm>

#include "base/util/Random.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr int16_t kRarityCap = 90;

}  // namespace

int GetItemRarityGrade(const CONT_DEF_ITEM_RARITY_GRADE& table, const QdBase_Item& item) {
  const SEnchantInfo& info = item.EnchantInfo();
  if (info.IsSealMarkB()) return -2;
  if (info.IsSealMarkA()) return -1;
  const int32_t rarity = static_cast<int32_t>(info.GetRarity());
  for (const auto& [key, row] : table) {
    if (row.nMinRarity <= rarity && row.nMaxRarity >= rarity) return row.iGrade;
  }
  return 0;
}

Kt::HRESULT GetRarityRange(const CONT_DEF_ITEM_RARITY_GRADE& table, int32_t grade, int16_t& min, int16_t& max) {
  const auto found = table.find(grade);
  if (found == table.end()) return Kt::E_FAIL;
  min = found->second.nMinRarity;
  max = found->second.nMaxRarity;
  return 0;
}

Kt::HRESULT RollRarity(const CONT_DEF_ITEM_RARITY_GRADE& table, int32_t grade, int16_t& rarity, bool cap) {
  int16_t min = 0;
  int16_t max = 0;
  if (GetRarityRange(table, grade, min, max) != 0) return Kt::E_FAIL;
  int32_t value = min;
  if (max > min) value += Kt::RandomBelow(max - min);
  // The cap is applied after the roll, so higher results pile up on 90: a range of 85 to 100 rolls
  // 85 to 99, and ten of those fifteen values end as 90.
  if (cap) value = std::min<int32_t>(value, kRarityCap);
  rarity = static_cast<int16_t>(value);
  return 0;
}
