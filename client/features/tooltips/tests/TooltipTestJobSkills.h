#pragma once
// Script services whose job-skill kinds are what a test sets, as the
// program's services give them from the job-skill table.
#include <cstdint>
#include <map>

#include "client/features/tooltips/tests/TooltipTestPlayer.h"

class TooltipTestJobSkills : public TooltipTestPlayer {
 public:
  bool JobSkillType(int32_t skillNo, int32_t& type) override {
    const auto found = kinds.find(skillNo);
    if (found == kinds.end()) return false;
    type = found->second;
    return true;
  }
  std::map<int32_t, int32_t> kinds;
};
