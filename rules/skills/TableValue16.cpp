#include "rules/skills/TableValue16.h"

namespace {

const CONT_TABLE_VALUE16* g_tableValue16 = nullptr;

}  // namespace

void SetTableValue16(const CONT_TABLE_VALUE16* table) { g_tableValue16 = table; }

int32_t GetTableValue16(uint16_t key) {
  if (g_tableValue16 == nullptr) return 0;
  const auto row = g_tableValue16->find(key);
  return row == g_tableValue16->end() ? 0 : row->second;
}
