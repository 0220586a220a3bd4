#pragma once
// Sits the effect on the ground below it and tilts it with the slope, from
// a ray cast down through the current world's physics.
#include "client/world/effects/QdParticleProcessor.h"

class QdParticleProcessorAutoGround : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : QdParticleProcessorAutoGround() = default;

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
};
