#pragma once
// The growth table: a 16-bit grade to the grade that follows it and the
// growth points it needs, read from the definition tables' growth rows.
#include <cstdint>
#include <optional>

class CTableDataManager;

struct SGrowthRow {
  uint16_t wGrade = 0;
  int64_t i64Points = 0;
};

// The row kept under the grade, or none when the tables hold no such row
// (so also when the growth table is not loaded).
std::optional<SGrowthRow> FindGrowthRow(const CTableDataManager& tables, uint16_t grade);
