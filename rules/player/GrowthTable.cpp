#include "rules/player/GrowthTable.h"

#include <cstring>

#include "rules/tables/CTableDataManager.h"

std::optional<SGrowthRow> FindGrowthRow(const CTableDataManager& tables, uint16_t grade) {
  const CONT_DEF_GROWTH& growth = tables.GetGrowthTable();
  tagTblShortKey key;
  key.key = static_cast<int16_t>(grade);
  const auto found = growth.find(key);
  if (found == growth.end()) return std::nullopt;
  // The row is 14 raw bytes: the next grade, then the points as one 64-bit
  // value over the first two of its three 32-bit words.
  const tagTblDefTable093& row = found->second;
  SGrowthRow out;
  out.wGrade = static_cast<uint16_t>(row.m0);
  static_assert(sizeof(row.m2) >= sizeof(out.i64Points));
  std::memcpy(&out.i64Points, row.m2, sizeof(out.i64Points));
  return out;
}
