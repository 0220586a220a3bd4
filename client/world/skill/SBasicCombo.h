#pragma once
// One basic combo of a weapon type: the key sequence that chains basic
// attacks and skills, with the level, classes and start it needs.
#include <cstdint>
#include <vector>

struct SBasicComboStep {
  int32_t iStep = 0;
  int32_t iSkillNo = 0;
  int32_t iInputKey = 0;
  bool bIsCharge = false;
  // 1 left, 2 right, 3 up, 4 down; 0 none.
  int32_t iAddDirect = 0;
};

struct SBasicCombo {
  int32_t iComboID = 0;
  int32_t iComboLevel = 0;
  int32_t iStarCount = 0;
  // Bit c allows class c.
  int64_t i64ClassLimit = 0;
  // 1 normal, 2 dash.
  int32_t iStartType = 0;
  std::vector<SBasicComboStep> kSteps;
};
