#pragma once
// The level record of one job skill (64 bytes): the job skill it belongs to,
// which a clear keeps, the level reached and the level's further data.
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct SJobSkillLevelInfo {
  // Every byte after the job-skill number to 0.
  void Clear() {
    iLevel = 0;
    std::memset(abyData, 0, sizeof(abyData));
  }

  int32_t iJobSkillNo = 0;
  int32_t iLevel = 0;
  uint8_t abyData[56] = {};
};
#pragma pack(pop)
static_assert(sizeof(SJobSkillLevelInfo) == 64);
