#pragma once
// What the effects runtime asks of the application for sound. A handle of
// 0 is no sound: the runtime neither stops nor adjusts it.
#include <cstdint>

#include "engine/scene/NiRefObject.h"

class FxSoundManager : public NiRefObject {
 public:
  virtual uint32_t PlaySound(const char* pcName, float fVolume, float fPitch, float fPan, bool bLoop) = 0;
  virtual void StopSound(uint32_t uiHandle) = 0;
  virtual void SetSoundValue(uint32_t uiHandle, float fValue) = 0;
};
