#pragma once
// The plus-upgrade table's row for an item definition's next plus level:
// keyed by the kind flag (ability 5005 bits 0xC), the equip bits (ability
// 5002) and the level reached. The row's items are the main material, the
// success-rate item and the protection item, each with a count.
#include <cstdint>

class CItemDef;

struct SPlusUpgradeRow {
  int32_t iMaterialNo = 0;
  int32_t iRateUpNo = 0;
  int32_t iInsureNo = 0;
  int16_t sMaterialCount = 0;
  // The most success-rate items the slot takes.
  int16_t sRateUpLimit = 0;
  // The protection item's count, also the success-rate line's need.
  int16_t sInsureCount = 0;
};

// False when the table is not loaded or has no row for the key.
bool FindPlusUpgradeRow(const CItemDef& def, uint32_t nextLevel, SPlusUpgradeRow& row);
