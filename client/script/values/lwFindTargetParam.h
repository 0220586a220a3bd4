#pragma once
// The area of a target search, held by value: scripts fill it and hand it
// to an action's search.
#include <cstdint>

#include "engine/system/NiPoint3.h"

struct lwFindTargetParam {
  NiPoint3 kPos = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 kDir = NiPoint3(0.0f, 0.0f, 0.0f);
  float fLength = 0.0f;
  float fWidth = 0.0f;
  float fRadius = 0.0f;
  // 0: the skill's own maximum.
  int32_t iMaxTargets = 0;
  // Targets already in the result list are left out.
  bool bNoDuplication = false;
  int32_t iValue = 0;
};
