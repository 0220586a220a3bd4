#include "rules/tables/PvPScheduleTables.h"

#include <algorithm>
#include <cstring>

#include "rules/tables/CTableDataManager.h"

namespace {

// A time of day stored as two 32-bit halves, the low one first.
int64_t TimeOf(int32_t low, int32_t high) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) |
                              static_cast<uint32_t>(low));
}

}  // namespace

void PvPScheduleTables::LoadFrom(const CTableDataManager& tables) {
  CONT_PVP_MODE_SCHEDULE modes;
  for (const auto& [mode, blocks] : tables.Table<tablepos::kDefPvPSchedule>()) {
    std::vector<SPvPModeSlot>& slots = modes[mode];
    slots.resize(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) std::memcpy(&slots[i], blocks[i].bytes, sizeof(SPvPModeSlot));
    std::stable_sort(slots.begin(), slots.end(),
                     [](const SPvPModeSlot& a, const SPvPModeSlot& b) { return a.i64Begin < b.i64Begin; });
  }
  CONT_LEAGUE_SCHEDULE league;
  for (const auto& row : tables.Table<tablepos::kDefPvPLeagueTime>()) {
    // The day of week is a 16-bit value; the two bytes after it are padding.
    int16_t sDay = 0;
    std::memcpy(&sDay, &row.value[0], sizeof(sDay));
    league.push_back({sDay, row.value[1], row.value[2], TimeOf(row.value[3], row.value[4]),
                      TimeOf(row.value[5], row.value[6])});
  }
  SetPvPModeTable(std::move(modes));
  SetLeagueScheduleTable(std::move(league));
}
