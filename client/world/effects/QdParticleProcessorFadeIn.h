#pragma once
// Fades the effect in over its first seconds (the tint's alpha rises with
// the elapsed time); done at full alpha.
#include "client/world/effects/QdParticleProcessor.h"

class QdParticleProcessorFadeIn : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : explicit QdParticleProcessorFadeIn(float fFadeTime);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  float m_fFadeTime;
};
