/*
 * Turns the bools of several weighted sources into one by a vote on weight. UpdateBool takes a
 * lone source's answer directly; with more sources it normalizes the weights, collects the answers
 * through BlendEntries and compares the true share with one half. The result is also kept as a
 * byte, which cloning, streaming and comparison carry along with the base state.
 */
#include "engine/animation/NiBlendBoolInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendBoolInterpolator, NiBlendInterpolator);

bool NiBlendBoolInterpolator::UpdateBool(float fTime, NiObjectNET* pkTarget, bool& bValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  bool bSource = false;
  if (m_ucInterpCount == 1) {
    float fEntryTime = SingleEntryTime(fTime);
    if (fEntryTime == INVALID_TIME) return false;
    bool bDone = m_pkSingleInterpolator->UpdateBool(fEntryTime, pkTarget, bSource);
    // A failed source stores the unset byte, so a kept false (0) stays distinct from no value (2).
    m_ucBoolValue = bDone ? (bSource ? 1 : 0) : INVALID_BOOL;
    bValue = bDone && bSource;
    return bDone;
  }
  NormalizeWeights();
  float fSum = 0.0f, fTotal = 1.0f;
  bool bAny = BlendEntries(fTime, fTotal, [&](NiInterpolator* pkSource, float fEntryTime, float fWeight) {
    if (!pkSource->UpdateBool(fEntryTime, pkTarget, bSource)) return false;
    fSum += bSource ? fWeight : 0.0f;
    return true;
  });
  if (!bAny || fTotal <= 0.0f) {
    m_ucBoolValue = INVALID_BOOL;
    bValue = false;
    return false;
  }
  // The share is taken of fTotal, not of 1: a sum of 0.4 out of 0.8 is exactly one half and gives
  // true.
  m_ucBoolValue = fSum / fTotal >= 0.5f ? 1 : 0;
  bValue = m_ucBoolValue == 1;
  return true;
}

NiObject* NiBlendBoolInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendBoolInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->m_ucBoolValue = m_ucBoolValue;
  return pkClone;
}

void NiBlendBoolInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  // The byte follows the base fields, in the order SaveToStream writes them.
  kStream.ReadValue(m_ucBoolValue);
}

void NiBlendBoolInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBlendInterpolator::SaveToStream(kStream);
  kStream.WriteValue(m_ucBoolValue);
}

bool NiBlendBoolInterpolator::IsEqual(const NiObject* pkOther) const {
  return NiBlendInterpolator::IsEqual(pkOther) &&
         static_cast<const NiBlendBoolInterpolator*>(pkOther)->m_ucBoolValue == m_ucBoolValue;
}

void NiBlendBoolInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBlendInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_bBoolValue", m_ucBoolValue));
}
