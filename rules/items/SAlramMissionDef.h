#pragma once
// An alarm-mission definition row: its number, title (a definition-string
// number), time limit, rewards and objectives.
#include <cstdint>
#include <vector>

struct SAlramMissionTarget {
  int32_t iTotal = 0;
  uint8_t byFlag = 0;          // set: met while the count stays under the total
  int32_t iDescriptionNo = 0;  // definition-string number
};

struct SAlramMissionDef {
  int32_t iMissionNo = 0;
  int32_t iTitleNo = 0;
  int32_t iTimeLimit = 0;  // seconds
  int16_t sPointReward = 0;
  int32_t iExpReward = 0;
  std::vector<SAlramMissionTarget> kTargets;
};
