#pragma once
// The row of status-effect icons over an actor's head as the UI layer keeps
// it. The actor takes one from the UI layer's manager when it comes into
// use, hands it effect starts and ends, places it before each drawing and
// gives it back at clean-up.
#include <cstdint>

#include "engine/system/NiPoint3.h"

class NiCamera;
class NiRenderer;

class IHeadBuffIconList {
 public:
  virtual ~IHeadBuffIconList() = default;

  virtual void AddIcon(int32_t iEffectNo) = 0;
  virtual void RemoveIcon(int32_t iEffectNo) = 0;
  virtual void RemoveAllIcon() = 0;
  virtual void SetPosition(const NiPoint3& kPosition) = 0;
  virtual void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera) = 0;
};
