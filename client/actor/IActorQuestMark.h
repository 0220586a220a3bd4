#pragma once
// A quest mark floating over a map object: a help text on its background
// picture, placed each frame at the object's mark node. The quest-mark
// manager implements it; dropping the object removes the mark.
#include <string>

#include "engine/system/NiPoint3.h"

class IActorQuestMark {
 public:
  virtual ~IActorQuestMark() = default;

  virtual void SetHelpText(const std::wstring& kText, const std::string& kBackground) = 0;
  virtual void Place(const NiPoint3& kAt, bool bHidden) = 0;
};
