#pragma once
// The growth table: a 16-bit grade to the grade that follows it and the
// growth points it needs. The table dump holds no such table; the process
// that has one installs it, and without one growth changes nothing.
#include <cstdint>
#include <map>

struct SGrowthRow {
  uint16_t wGrade = 0;
  int64_t i64Points = 0;
};
using CONT_DEF_GROWTH = std::map<uint16_t, SGrowthRow>;

// The installed table, or null. The caller keeps it alive while installed.
const CONT_DEF_GROWTH* GetGrowthTable();
void SetGrowthTable(const CONT_DEF_GROWTH* table);
