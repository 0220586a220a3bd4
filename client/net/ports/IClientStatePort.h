#pragma once
// Small client states the cases set: the skill-set save button, the
// job-skill result box, the play-time timer and the selection stage's extra
// character slot.
#include <cstdint>

class IClientStatePort {
 public:
  virtual ~IClientStatePort() = default;

  virtual void SetSkillSetSaveEnable(bool enable) = 0;
  virtual void ShowJobSkillResult(uint32_t code) = 0;
  virtual void ResetPlayTimeTimer(int32_t value) = 0;
  virtual void SetEnableExtendSlot(int32_t value) = 0;
};
