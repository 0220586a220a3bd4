#pragma once
// The defence mission's guardians as the minimap marks them. The mission
// library fills it as it installs (that library builds on this one);
// unfilled, there are none.
#include <functional>
#include <string>
#include <vector>

#include "client/features/mission/SGuardianPos.h"

struct MiniMapDefenceSource {
  std::function<std::vector<SGuardianPos>()> guardians;

  static MiniMapDefenceSource& Get();
  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  static std::vector<SGuardianPos> Guardians();
};
