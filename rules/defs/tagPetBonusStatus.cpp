#include "rules/defs/tagPetBonusStatus.h"

#include <algorithm>

#include "base/util/Random.h"
#include "rules/defs/PetHatchRows.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"

tagPetBonusStatus tagPetBonusStatus::FromRow(const SPetBonusStatusRow& row) {
  tagPetBonusStatus status;
  status.iRate = std::min<int32_t>(row.byRate, 100);
  for (int i = 0; i < 5; ++i) status.kTypes.Add(row.iType[i], row.iTypeWeight[i]);
  for (int level = 1; level <= 31; ++level) status.kLevels.Add(level, row.iLevelWeight[level - 1]);
  return status;
}

bool tagPetBonusStatus::Apply(QdBase_Item& item) const {
  if (kTypes.Empty() || kLevels.Empty()) return false;
  if (Kt::RandomBelow(100) >= iRate) return false;
  const int32_t* type = kTypes.Draw();
  const int32_t* level = kLevels.Draw();
  if (type == nullptr || level == nullptr) return false;
  SEnchantInfo info = item.EnchantInfo();
  for (int slot = 1; slot <= 4; ++slot) {
    if (info.GetExtraOptionType(slot) != 0) continue;
    info.SetExtraOption(slot, static_cast<uint32_t>(*type), static_cast<uint32_t>(*level));
    item.SetEnchantInfo(info);
    return true;
  }
  return false;
}
