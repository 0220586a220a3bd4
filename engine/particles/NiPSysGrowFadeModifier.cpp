/*
 * Computes a size factor for each live particle from its age, life span and generation, and
 * clones, streams, compares and prints the four settings behind it. Update keeps no state between
 * calls, so a changed setting shows in full on the next update.
 */
#include "engine/particles/NiPSysGrowFadeModifier.h"

#include <algorithm>

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysGrowFadeModifier, NiPSysModifier);

NiPSysGrowFadeModifier::NiPSysGrowFadeModifier(const char* pcName, float fGrowTime, uint16_t usGrowGeneration,
                                               float fFadeTime, uint16_t usFadeGeneration)
    : NiPSysModifier(pcName, ORDER_GENERAL),
      m_fGrowTime(fGrowTime),
      m_usGrowGeneration(usGrowGeneration),
      m_fFadeTime(fFadeTime),
      m_usFadeGeneration(usFadeGeneration) {}

void NiPSysGrowFadeModifier::Update(float, NiPSysData* pkData) {
  float* pfSizes = pkData->GetSizes();
  // Particle data may come without a size array, and then there is nothing to write.
  if (!pfSizes) return;
  const NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    const NiParticleRecord& kParticle = pkInfo[i];
    float fGrow = 1.0f;
    // A grow time of zero switches growing off and also keeps the division below from dividing by
    // zero. At age 0.5 with grow time 2 the factor is 0.25.
    if (kParticle.m_usGeneration == m_usGrowGeneration && m_fGrowTime > kParticle.m_fAge && m_fGrowTime != 0.0f) {
      fGrow = kParticle.m_fAge / m_fGrowTime;
    }
    float fFade = 1.0f;
    const float fLeft = kParticle.m_fLifeSpan - kParticle.m_fAge;
    // With life span 5, age 4.5 and fade time 1, 0.5 is left and the factor is 0.5. Together with
    // a grow factor of 0.25 the size becomes 0.25.
    if (kParticle.m_usGeneration == m_usFadeGeneration && m_fFadeTime > fLeft && m_fFadeTime != 0.0f) {
      fFade = fLeft / m_fFadeTime;
    }
    // The size is overwritten, not scaled, so an earlier value in the array is lost. The lower
    // bound also catches a particle past its life span, whose remaining time is negative.
    pfSizes[i] = std::max(1e-4f, std::min(fGrow, fFade));
  }
}

NiObject* NiPSysGrowFadeModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysGrowFadeModifier;
  CopyMembers(pkClone, kContext);
  pkClone->m_fGrowTime = m_fGrowTime;
  pkClone->m_usGrowGeneration = m_usGrowGeneration;
  pkClone->m_fFadeTime = m_fFadeTime;
  pkClone->m_usFadeGeneration = m_usFadeGeneration;
  return pkClone;
}

void NiPSysGrowFadeModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  // SaveToStream writes the same four values in this order; a change to one needs the same change
  // in the other.
  kStream.ReadValue(m_fGrowTime);
  kStream.ReadValue(m_usGrowGeneration);
  kStream.ReadValue(m_fFadeTime);
  kStream.ReadValue(m_usFadeGeneration);
}

void NiPSysGrowFadeModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.WriteValue(m_fGrowTime);
  kStream.WriteValue(m_usGrowGeneration);
  kStream.WriteValue(m_fFadeTime);
  kStream.WriteValue(m_usFadeGeneration);
}

bool NiPSysGrowFadeModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkGrowFade = static_cast<const NiPSysGrowFadeModifier*>(pkOther);
  return m_fGrowTime == pkGrowFade->m_fGrowTime && m_usGrowGeneration == pkGrowFade->m_usGrowGeneration &&
         m_fFadeTime == pkGrowFade->m_fFadeTime && m_usFadeGeneration == pkGrowFade->m_usFadeGeneration;
}

void NiPSysGrowFadeModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Grow Time", m_fGrowTime));
  kLines.Add(NiMakeDebugString("Grow Generation", m_usGrowGeneration));
  kLines.Add(NiMakeDebugString("Fade Time", m_fFadeTime));
  kLines.Add(NiMakeDebugString("Fade Generation", m_usFadeGeneration));
}
