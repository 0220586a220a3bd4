/*
 * Computes a weighted average of float sources. UpdateFloat passes a lone source through; with
 * more it normalizes the weights, sums the scaled values through BlendEntries and divides by the
 * total weight. The last result is kept, INVALID_FLOAT meaning none, and travels with the base
 * state when the object is cloned, streamed or compared.
 */
#include "engine/animation/NiBlendFloatInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendFloatInterpolator, NiBlendInterpolator);

bool NiBlendFloatInterpolator::UpdateFloat(float fTime, NiObjectNET* pkTarget, float& fValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  if (m_ucInterpCount == 1) {
    float fEntryTime = SingleEntryTime(fTime);
    if (fEntryTime == INVALID_TIME) return false;
    // Success is judged from the stored value below, so a source that succeeds with INVALID_FLOAT
    // itself also counts as having no value.
    if (!m_pkSingleInterpolator->UpdateFloat(fEntryTime, pkTarget, m_fFloatValue)) m_fFloatValue = INVALID_FLOAT;
    fValue = m_fFloatValue;
    return m_fFloatValue != INVALID_FLOAT;
  }
  NormalizeWeights();
  float fSum = 0.0f, fTotal = 1.0f;
  bool bAny = BlendEntries(fTime, fTotal, [&](NiInterpolator* pkSource, float fEntryTime, float fWeight) {
    float fSource = 0.0f;
    if (!pkSource->UpdateFloat(fEntryTime, pkTarget, fSource)) return false;
    fSum += fSource * fWeight;
    return true;
  });
  // The test on fTotal keeps the division away from zero. Sources of 2.0 at weight 0.25 and 6.0 at
  // 0.75 sum to 5.0, and a total of 1 gives 5.0.
  m_fFloatValue = bAny && fTotal > 0.0f ? fSum / fTotal : INVALID_FLOAT;
  fValue = m_fFloatValue;
  return m_fFloatValue != INVALID_FLOAT;
}

NiObject* NiBlendFloatInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendFloatInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->m_fFloatValue = m_fFloatValue;
  return pkClone;
}

void NiBlendFloatInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  kStream.ReadValue(m_fFloatValue);
}

void NiBlendFloatInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBlendInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_fFloatValue);
}

bool NiBlendFloatInterpolator::IsEqual(const NiObject* pkOther) const {
  return NiBlendInterpolator::IsEqual(pkOther) &&
         static_cast<const NiBlendFloatInterpolator*>(pkOther)->m_fFloatValue == m_fFloatValue;
}

void NiBlendFloatInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBlendInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_fFloatValue", m_fFloatValue));
}
