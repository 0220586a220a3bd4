#pragma once
// The defence mission's guardians as the minimap marks them. The mission
// library fills it as it installs (that library builds on this one);
// unfilled, there are none.
#include <functional>
#include <vector>

#include "client/features/mission/SGuardianPos.h"

struct MiniMapDefenceSource {
  std::function<std::vector<SGuardianPos>()> guardians;

  static MiniMapDefenceSource& Get();
  static std::vector<SGuardianPos> Guardians();
};
