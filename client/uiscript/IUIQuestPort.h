#pragma once
// What the box answers ask of the client's quests.
#include <cstdint>

#include "base/text/GUID.h"

class IUIQuestPort {
 public:
  virtual ~IUIQuestPort() = default;

  virtual void AnswerQuestShare(const Kt::GUID& owner, int32_t questNo, int32_t accept) = 0;
};
