#pragma once
// The two schedule tables of the PvP selector: the opening slots of each
// PvP mode, and the league's weekly schedule. Reached through
// Kt::TSingleton<PvPScheduleTables>; the table load sets them from the
// definition tables, and a table that was never set is absent (null).
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// One opening slot of a mode (34 bytes): begin and end as times of day in
// 100-nanosecond units, the level limit at byte 16, four further values.
#pragma pack(push, 1)
struct SPvPModeSlot {
  int64_t i64Begin = 0;
  int64_t i64End = 0;
  int16_t sLevelLimit = 0;
  uint32_t adwValues[4] = {};
};
#pragma pack(pop)
static_assert(sizeof(SPvPModeSlot) == 34);

// One row of the league schedule: the day of week (0 Sunday), the kind (2
// and 4 are labelled), the league level and the times of day (100 ns).
struct SLeagueScheduleRow {
  int32_t iDayOfWeek = 0;
  int32_t iKind = 0;
  int32_t iLeagueLevel = 0;
  int64_t i64Begin = 0;
  int64_t i64End = 0;
};

// Mode number to its slots, in ascending begin.
using CONT_PVP_MODE_SCHEDULE = std::map<int32_t, std::vector<SPvPModeSlot>>;
using CONT_LEAGUE_SCHEDULE = std::vector<SLeagueScheduleRow>;

class CTableDataManager;

class PvPScheduleTables {
 public:
  // Both tables taken from the loaded definition tables, each mode's slots
  // in ascending begin.
  void LoadFrom(const CTableDataManager& tables);
  const CONT_PVP_MODE_SCHEDULE* GetPvPModeTable() const { return modes_ ? &*modes_ : nullptr; }
  const CONT_LEAGUE_SCHEDULE* GetLeagueScheduleTable() const { return league_ ? &*league_ : nullptr; }
  void SetPvPModeTable(CONT_PVP_MODE_SCHEDULE table) { modes_ = std::move(table); }
  void SetLeagueScheduleTable(CONT_LEAGUE_SCHEDULE table) { league_ = std::move(table); }
  void Clear() {
    modes_.reset();
    league_.reset();
  }

 private:
  std::optional<CONT_PVP_MODE_SCHEDULE> modes_;
  std::optional<CONT_LEAGUE_SCHEDULE> league_;
};
