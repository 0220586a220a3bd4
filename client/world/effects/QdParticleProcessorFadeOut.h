#pragma once
// Fades the effect out from its first call over the fade time, then ends
// the effect.
#include "client/world/effects/QdParticleProcessor.h"

class QdParticleProcessorFadeOut : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : explicit QdParticleProcessorFadeOut(float fFadeTime);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  float m_fFadeTime;
  float m_fStartTime = -1.0f;
  float m_fElapsedTime = 0.0f;
};
