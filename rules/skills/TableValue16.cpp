/*
 * Looks up one row of the singleton table manager's container by key.
 */
#include "rules/skills/TableValue16.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

constexpr int kValue16Table = 153;

}  // namespace

int32_t GetTableValue16(uint16_t key) {
  const CONT_DEF_TELEPORT_CARD& kRows = Kt::TSingleton<CTableDataManager>::Instance().Table<kValue16Table>();
  // The search uses a signed key, so 65535 looks for -1.
  const auto kFound = kRows.find(static_cast<int16_t>(key));
  return kFound == kRows.end() ? 0 : kFound->second;
}
