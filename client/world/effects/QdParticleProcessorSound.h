#pragma once
// Plays the effect's sound once, at the effect, when its elapsed time has
// passed the play time.
#include <string>

#include "client/world/effects/QdParticleProcessor.h"

class QdParticleProcessorSound : public QdParticleProcessor {
  NiDeclareTypeRecord

      public : QdParticleProcessorSound(float fPlayTime, const std::string& kSoundID);

  bool Process(QdParticle* pkParticle, float fTime, float fFrameTime) override;
  int32_t GetProcessorType() const override;
  // -1 once played.
  float GetPlayTime() const { return m_fPlayTime; }

  NiObject* CreateClone(NiCloneContext& kContext) override;

 private:
  float m_fPlayTime;
  std::string m_kSoundID;
};
