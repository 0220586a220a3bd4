#pragma once
// What the gathering spots ask of the loaded world: the trigger of a spot
// (its id, whether it refuses effects, where it stands, which way a
// gatherer faces) and the particles that mark it.
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"

class IJobSkillSpotWorld {
 public:
  struct SSpotTrigger {
    std::string kId;
    // The trigger's "NOT_EFFECT" is "TRUE".
    bool bNoEffect = false;
    // The origin for a trigger without a scene node.
    NiPoint3 kPosition = NiPoint3(0.0f, 0.0f, 0.0f);
    // The trigger's "LOOK_AT", empty without one.
    std::string kLookAt;
  };

  virtual ~IJobSkillSpotWorld() = default;
  virtual bool HasWorld() const = 0;
  // The trigger of the name, compared without case; false without one.
  virtual bool FindSpotTrigger(const std::string& kName, SSpotTrigger& kOut) const = 0;
  // The particle's world slot, or -1 when none is made.
  virtual int32_t AttachParticle(const char* pcId, const NiPoint3& kPosition) = 0;
  virtual void DetachParticle(int32_t iSlot) = 0;
};
