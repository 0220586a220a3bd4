#pragma once
// The listener over the sound system. Engine z is mirrored for the device
// and velocities go in metres per millisecond.
#include "engine/audio/NiAudioListener.h"

class NiMilesListener : public NiAudioListener {
  NiDeclareTypeRecord
 public:
  void Update() override;
  NiPoint3 GetPosition() override;
  NiPoint3 GetVelocity() override;
  void GetOrientation(NiPoint3& direction, NiPoint3& up) override;

  // Engine units per millisecond for one metre per second.
  static float VelocityScale();
};
