#pragma once
// The skill window as the message-box answers reach it.
#include "client/uiscript/IUISkillWindowPort.h"

class SkillWindowPort : public IUISkillWindowPort {
 public:
  void OnClickStrategySkill(int32_t which) override;
};
