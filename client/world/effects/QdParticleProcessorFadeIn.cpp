/*
 * Multiplies the alpha of the effect's tint by the elapsed share of the fade time.
 */
#include "client/world/effects/QdParticleProcessorFadeIn.h"

#include <algorithm>

#include "client/world/effects/QdParticle.h"

NiImplementTypeRecord(QdParticleProcessorFadeIn, QdParticleProcessor);

QdParticleProcessorFadeIn::QdParticleProcessorFadeIn(float fFadeTime) : m_fFadeTime(fFadeTime) {}

int32_t QdParticleProcessorFadeIn::GetProcessorType() const { return QdParticle::PROCESSOR_FADE_IN; }

bool QdParticleProcessorFadeIn::Process(QdParticle* pkParticle, float, float) {
  if (!pkParticle) return false;
  float fAlpha = 1.0f;
  // With a fade time of 2, an elapsed time of 0.5 gives 0.25. A zero or negative fade time skips
  // the division and gives full alpha at once.
  if (m_fFadeTime > 0.0f) fAlpha = std::min(pkParticle->GetElapsedTime() / m_fFadeTime, 1.0f);
  NiColorA kTint = pkParticle->GetLocalTint();
  kTint.a *= fAlpha;
  pkParticle->SetTintColor(kTint);
  // The exact comparison works because min returns the 1.0f itself.
  if (fAlpha == 1.0f) SetDone();
  return false;
}

NiObject* QdParticleProcessorFadeIn::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorFadeIn(m_fFadeTime);
  CopyProcessorMembers(pkClone, kContext);
  return pkClone;
}
