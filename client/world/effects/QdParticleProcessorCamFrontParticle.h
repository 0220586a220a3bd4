#pragma once
// Keeps the effect in front of the current camera at an offset along the
// camera's right (x), view (y) and up (z) vectors, facing the camera.
#include "client/world/effects/QdParticleProcessor.h"
#include "engine/system/NiPoint3.h"

class QdParticleProcessorCamFrontParticle : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : explicit QdParticleProcessorCamFrontParticle(const NiPoint3& kOffset);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  NiPoint3 m_kOffset;
};
