#pragma once
// What the box answers ask of the skill windows.
#include <cstdint>

class IUISkillWindowPort {
 public:
  virtual ~IUISkillWindowPort() = default;

  virtual void OnClickStrategySkill(int32_t which) = 0;
};
