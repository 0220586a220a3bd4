/*
 * Looks up the enchant shift row by the source's equip category, its plus level and the target's
 * item level, and copies the values into the caller's struct.
 */
#include "client/features/enhance/enchantshift/EnchantShiftRow.h"

#include <algorithm>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "rules/items/ItemCreation.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// Skips the key at the head of the row: material 1 is read at index 3 and the weights at 9 to 14.
constexpr int kKeyFields = 3;

}  // namespace

bool GetEnchantShiftRow(int32_t iItemNo, int32_t iPlusLevel, int32_t iItemLevel, tagTblDefEnchantShift& kOut) {
  kOut = tagTblDefEnchantShift();
  tagTblDefTable040Key kKey;
  kKey.value[0] = GetEquipCategoryOf(iItemNo);
  kKey.value[1] = iPlusLevel;
  kKey.value[2] = iItemLevel;
  const auto& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<40>();
  const auto kFound = kRows.find(kKey);
  if (kFound == kRows.end()) return false;
  const int32_t* piValue = kFound->second.value + kKeyFields;
  kOut.material1 = piValue[0];
  kOut.material1Count = piValue[1];
  kOut.money = piValue[2];
  kOut.material2 = piValue[3];
  kOut.material2Count = piValue[4];
  kOut.specialRateUp = piValue[5];
  std::copy(piValue + 6, piValue + 12, std::begin(kOut.weights));
  return true;
}
