#pragma once
// The levels a demo character reaches, read from levels.xml: for a class,
// the experience at which a level is reached and the hit points it has
// there, the thresholds of the demo's class table. Level 1, where a
// character starts, needs none.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct DemoLevel {
  int32_t classNo = 0;
  int16_t level = 0;
  int64_t experience = 0;  // in all, from level 1
  int32_t hp = 0;          // the base maximum at the level (FullHitPoints)
};

// False with "path:line: reason" when the file is broken, a value is out of
// range, a level is given twice or a class's levels do not need more
// experience as they rise (level 1 none, the others some).
bool LoadDemoLevels(const std::string& path, std::vector<DemoLevel>& levels, std::string& error);

// The class's row of the level; null when the file gives none.
const DemoLevel* LevelOf(const std::vector<DemoLevel>& levels, int32_t classNo, int16_t level);

// The highest level above the current one that the experience reaches for
// the class; null when it reaches none.
const DemoLevel* LevelReached(const std::vector<DemoLevel>& levels, int32_t classNo, int16_t current,
                              int64_t experience);

}  // namespace testserver
