/*
 * Builds a three-part key from the definition and the level to be reached, then copies the
 * matching row's items and counts into a plain struct. The caller's row changes only when a match
 * is found.
 */
#include "rules/items/PlusUpgradeRow.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

bool FindPlusUpgradeRow(const CItemDef& def, uint32_t nextLevel, SPlusUpgradeRow& row) {
  const CONT_DEF_ITEM_PLUS_UPGRADE* table = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(table);
  if (table == nullptr) return false;
  tagTblDefTable036Key key;
  key.m0 = def.HasLimitBits4Or8() ? 1 : 0;
  key.m4 = def.GetAbil(5002);
  key.m8 = static_cast<int32_t>(nextLevel);
  const auto found = table->find(key);
  if (found == table->end()) return false;
  // The three item numbers lead the row; their counts open its packed tail.
  const tagTblDefTable036& raw = found->second;
  row.iMaterialNo = raw.m0[0];
  row.iRateUpNo = raw.m0[1];
  row.iInsureNo = raw.m0[2];
  int16_t counts[3] = {};
  // Copied as bytes, so no int16_t is read through a pointer into packed data that may be
  // misaligned.
  std::memcpy(counts, raw.m20, sizeof counts);
  row.sMaterialCount = counts[0];
  row.sRateUpLimit = counts[1];
  row.sInsureCount = counts[2];
  return true;
}
