/*
 * Evaluates a weighted mix of rotations and keeps the last result in m_kQuaternionValue. A lone
 * source is passed on as it is; several are folded one by one into a running unit quaternion after
 * NormalizeWeights has refreshed the weights BlendEntries reads.
 */
#include "engine/animation/NiBlendQuaternionInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBlendQuaternionInterpolator, NiBlendInterpolator);

namespace {

const NiQuaternion INVALID_QUATERNION(NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT,
                                      NiInterpolator::INVALID_FLOAT, NiInterpolator::INVALID_FLOAT);

}  // namespace

bool NiBlendQuaternionInterpolator::UpdateQuaternion(float fTime, NiObjectNET* pkTarget, NiQuaternion& kValue) {
  m_fLastTime = fTime;
  if (m_ucInterpCount == 0) return false;
  if (m_ucInterpCount == 1) {
    float fEntryTime = SingleEntryTime(fTime);
    // An unset time counts as a failed source: both reset the stored rotation and kValue to
    // INVALID_QUATERNION.
    bool bDone = fEntryTime != INVALID_TIME &&
                 m_pkSingleInterpolator->UpdateQuaternion(fEntryTime, pkTarget, m_kQuaternionValue);
    if (!bDone) m_kQuaternionValue = INVALID_QUATERNION;
    kValue = m_kQuaternionValue;
    return bDone;
  }
  NormalizeWeights();
  NiQuaternion kBlend(0.0f, 0.0f, 0.0f, 0.0f);
  float fAccumulated = 0.0f, fTotal = 1.0f;
  bool bAny = BlendEntries(fTime, fTotal, [&](NiInterpolator* pkSource, float fEntryTime, float fWeight) {
    NiQuaternion kSource;
    if (!pkSource->UpdateQuaternion(fEntryTime, pkTarget, kSource)) return false;
    // q and -q are the same rotation, but adding opposite signs would cancel them out, so the
    // source is flipped to the blend's side. The first source has nothing to compare with.
    if (fAccumulated > 0.0f && NiQuaternion::Dot(kBlend, kSource) < 0.0f) kSource = -kSource;
    // With weights 0.5 and 0.3 the second step mixes blend * 0.5 + source * 0.3. Normalising at
    // each step makes a division by fTotal needless; a failed source returned before it could
    // raise fAccumulated.
    kBlend = kBlend * fAccumulated + kSource * fWeight;
    kBlend.Normalize();
    fAccumulated += fWeight;
    return true;
  });
  m_kQuaternionValue = bAny ? kBlend : INVALID_QUATERNION;
  kValue = m_kQuaternionValue;
  return bAny;
}

NiObject* NiBlendQuaternionInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBlendQuaternionInterpolator;
  CopyMembers(pkClone, kContext);
  pkClone->m_kQuaternionValue = m_kQuaternionValue;
  return pkClone;
}

void NiBlendQuaternionInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBlendInterpolator::LoadFromStream(kStream);
  // Reads four floats in one go from w on, so the components must lie next to each other with w
  // first, as in SaveToStream.
  kStream.ReadValues(&m_kQuaternionValue.w, 4);
}

void NiBlendQuaternionInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBlendInterpolator::SaveToStream(kStream);
  kStream.WriteValues(&m_kQuaternionValue.w, 4);
}

bool NiBlendQuaternionInterpolator::IsEqual(const NiObject* pkOther) const {
  return NiBlendInterpolator::IsEqual(pkOther) &&
         static_cast<const NiBlendQuaternionInterpolator*>(pkOther)->m_kQuaternionValue == m_kQuaternionValue;
}

void NiBlendQuaternionInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBlendInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kQuaternionValue.GetDebugString("m_kQuaternionValue"));
}
