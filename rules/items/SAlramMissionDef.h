#pragma once
// What the mission progress reads of an alarm-mission definition row.
#include <cstdint>
#include <vector>

struct SAlramMissionTarget {
  int32_t iTotal = 0;
  uint8_t byFlag = 0;  // set: met while the count stays under the total
};

struct SAlramMissionDef {
  int32_t iMissionNo = 0;
  int32_t iTimeLimit = 0;  // seconds
  std::vector<SAlramMissionTarget> kTargets;
};
