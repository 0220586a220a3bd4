#pragma once
// The output when no sound device opens: every call is taken and nothing is
// heard. Voices keep the device's clock, so sounds end as they would aloud.
#include "platform/sound/SoundBackend.h"

class NullSoundBackend : public SoundBackend {
 public:
  void OnCall(const SoundCall&) override {}
  std::string Describe() const override { return "no output device, sounds play silent"; }
};
