#pragma once
// Why a skill check refused a skill, and the number it names.
#include <cstdint>

struct SSkillCheckResult {
  int32_t iReason = 0;  // 1: a required effect is missing; 2: a filter refused
  int32_t iNo = 0;
};
