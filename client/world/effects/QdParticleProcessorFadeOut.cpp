/*
 * Lowers the tint's alpha to zero over the fade time, counted from its own first run instead of
 * the effect's start, then marks the effect finished.
 */
#include "client/world/effects/QdParticleProcessorFadeOut.h"

#include <algorithm>

#include "client/world/effects/QdParticle.h"

NiImplementTypeRecord(QdParticleProcessorFadeOut, QdParticleProcessor);

QdParticleProcessorFadeOut::QdParticleProcessorFadeOut(float fFadeTime) : m_fFadeTime(fFadeTime) {}

int32_t QdParticleProcessorFadeOut::GetProcessorType() const { return QdParticle::PROCESSOR_FADE_OUT; }

bool QdParticleProcessorFadeOut::Process(QdParticle* pkParticle, float fTime, float) {
  if (!pkParticle) return false;
  // -1 means not started yet.
  if (m_fStartTime == -1.0f) m_fStartTime = fTime;
  m_fElapsedTime = fTime - m_fStartTime;
  float fAlpha = 0.0f;
  // With a fade time of 4, one second in gives 0.75. A zero or negative fade time ends the effect
  // on the first call.
  if (m_fFadeTime > 0.0f) fAlpha = 1.0f - std::min(m_fElapsedTime / m_fFadeTime, 1.0f);
  NiColorA kTint = pkParticle->GetLocalTint();
  kTint.a *= fAlpha;
  pkParticle->SetTintColor(kTint);
  if (fAlpha == 0.0f) {
    SetDone();
    pkParticle->SetFinished(true);
  }
  return false;
}

NiObject* QdParticleProcessorFadeOut::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new QdParticleProcessorFadeOut(m_fFadeTime);
  CopyProcessorMembers(pkClone, kContext);
  // A copy made in mid-fade continues from the same start time.
  pkClone->m_fStartTime = m_fStartTime;
  pkClone->m_fElapsedTime = m_fElapsedTime;
  return pkClone;
}
