#pragma once
// The loaded world as the gathering spots see it.
#include "client/features/jobskillspot/IJobSkillSpotWorld.h"

class ProgramJobSkillSpotWorld : public IJobSkillSpotWorld {
 public:
  bool HasWorld() const override;
  bool FindSpotTrigger(const std::string& kName, SSpotTrigger& kOut) const override;
  int32_t AttachParticle(const char* pcId, const NiPoint3& kPosition) override;
  void DetachParticle(int32_t iSlot) override;
};
