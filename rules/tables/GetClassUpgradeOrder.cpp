/*
 * Follows upgrade rows from class to class until a row of step 0, a class without a row, or the
 * pass limit.
 */
#include "rules/tables/GetClassUpgradeOrder.h"

#include <cstdint>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr int kMaxPasses = 10;

}  // namespace

int GetClassUpgradeOrder(int classNo, int* steps, size_t stepCount) {
  const auto& upgrades = Kt::TSingleton<CTableDataManager>::Instance().Table<tablepos::kDefUpgradeClass>();
  int count = 0;
  int current = classNo;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    for (const auto& [key, upgrade] : upgrades) {
      if (upgrade.m0[0] != current) continue;
      const uint8_t step = upgrade.m8;
      // A row with m0 = {7, 3} and m8 = 1 puts class 7 in steps[1] and continues from class 3.
      if (steps != nullptr && step < stepCount) steps[step] = current;
      if (step == 0) return count;
      current = upgrade.m0[1];
      ++count;
      break;
    }
  }
  return count;
}
