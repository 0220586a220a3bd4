#pragma once
// The boss result of the demo map, from result.xml: when the player's
// request for it has come, the result goes out after AT milliseconds with
// the player as its one member: the blows of the fight (NORMAL, STRENGTH,
// CRACK), the experience of the whole fight and of its clear, the one bonus
// item and the bonus share in percent. The picked cube opens OPEN_MS after
// the pick. A COMPANION (a name) of COMPANION_LEVEL fights along: the
// result names it as the second member, and it picks the cube after the
// player's. Its RANK children are the mission's ranking, best first: each
// a character's NAME, CLASS (1-4), LEVEL, clear time TIME_MS, POINTS and
// an optional MEMO.
#include <cstdint>
#include <string>
#include <vector>

namespace testserver {

struct DemoRankEntry {
  std::string name;
  int32_t classNo = 0;
  int32_t level = 0;
  int32_t timeMs = 0;
  int32_t points = 0;
  std::string memo;
};

struct DemoResultFile {
  uint32_t atMs = 0;
  int32_t normal = 0;
  int32_t strength = 0;
  int32_t crack = 0;
  int32_t experience = 0;
  int32_t clearExperience = 0;
  int32_t bonusItem = 0;
  int32_t bonusPercent = 0;
  uint32_t openMs = 0;
  std::vector<DemoRankEntry> ranks;
  std::string companion;  // empty for none
  int32_t companionLevel = 0;
};

// False with the error (file and line) when the file is broken.
bool LoadDemoResult(const std::string& path, DemoResultFile& result, std::string& error);

}  // namespace testserver
