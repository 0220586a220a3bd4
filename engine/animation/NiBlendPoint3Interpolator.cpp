/*
 * Evaluates a weighted mix of points and keeps the last result in m_kPoint3Value. UpdatePoint3
 * asks a lone source directly; with several it normalises the weights, then lets BlendEntries feed
 * each usable source into a sum. Saving, loading, cloning and comparing handle the base class
 * first and the stored point after it.
 */
#include "engine/animation/NiBlendPoint3Interpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendPoint3Interpolator, NiBlendInterpolator);

namespace {

const NiPoint3 INVALID_POINT(NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT,
                             NiInterpolator::INVALID_FLOAT);

}  // namespace

bool NiBlendPoint3Interpolator::UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  if (m_ucInterpCount == 1) {
    float fEntryTime = SingleEntryTime(fTime);
    // An unset time leaves kValue and the stored point as they were, whereas a failing source
    // below resets both to INVALID_POINT.
    if (fEntryTime == INVALID_TIME) return false;
    bool bDone = m_pkSingleInterpolator->UpdatePoint3(fEntryTime, pkTarget, m_kPoint3Value);
    if (!bDone) m_kPoint3Value = INVALID_POINT;
    kValue = m_kPoint3Value;
    return bDone;
  }
  NormalizeWeights();
  NiPoint3 kSum(0.0f, 0.0f, 0.0f);
  float fTotal = 1.0f;
  bool bAny = BlendEntries(fTime, fTotal, [&](NiInterpolator* pkSource, float fEntryTime, float fWeight) {
    NiPoint3 kSource;
    if (!pkSource->UpdatePoint3(fEntryTime, pkTarget, kSource)) return false;
    kSum += kSource * fWeight;
    return true;
  });
  // Sources that failed have left fTotal, so the rest are scaled up: with weights 0.5, 0.3 and 0.2
  // and the last failing, fTotal is 0.8 and the others count as 0.625 and 0.375.
  m_kPoint3Value = bAny && fTotal > 0.0f ? kSum * (1.0f / fTotal) : INVALID_POINT;
  kValue = m_kPoint3Value;
  return !IsInvalid(m_kPoint3Value);
}

NiObject* NiBlendPoint3Interpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendPoint3Interpolator;
  CopyMembers(pkClone, kContext);
  // IsEqual compares the stored point, so a clone without it could differ from its source.
  pkClone->m_kPoint3Value = m_kPoint3Value;
  pkClone->m_bValidValue = m_bValidValue;
  return pkClone;
}

void NiBlendPoint3Interpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  NiLoadPoint(kStream, m_kPoint3Value);
  m_bValidValue = m_kPoint3Value != INVALID_POINT;
}

void NiBlendPoint3Interpolator::SaveToStream(NiNIFStream& kStream) {
  NiBlendInterpolator::SaveToStream(kStream);
  NiSavePoint(kStream, m_kPoint3Value);
}

bool NiBlendPoint3Interpolator::IsEqual(const NiObject* pkOther) const {
  return NiBlendInterpolator::IsEqual(pkOther) &&
         static_cast<const NiBlendPoint3Interpolator*>(pkOther)->m_kPoint3Value == m_kPoint3Value;
}

void NiBlendPoint3Interpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBlendInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kPoint3Value.GetDebugString("m_kPoint3Value"));
}
