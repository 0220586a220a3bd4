#pragma once
// Answers every sound request of the effects runtime with no sound.
#include "platform/fxruntime/FxSoundManager.h"

class QdFxSoundManager : public FxSoundManager {
 public:
  uint32_t PlaySound(const char*, float, float, float, bool) override { return 0; }
  void StopSound(uint32_t) override {}
  void SetSoundValue(uint32_t, float) override {}
};
