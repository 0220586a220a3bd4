#include "rules/player/GrowthTable.h"

#include <atomic>

namespace {

std::atomic<const CONT_DEF_GROWTH*>& InstalledGrowthTable() {
  static std::atomic<const CONT_DEF_GROWTH*> table{nullptr};
  return table;
}

}  // namespace

const CONT_DEF_GROWTH* GetGrowthTable() { return InstalledGrowthTable(); }

void SetGrowthTable(const CONT_DEF_GROWTH* table) { InstalledGrowthTable() = table; }
