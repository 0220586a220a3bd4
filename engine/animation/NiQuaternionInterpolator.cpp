/*
 * Samples a rotation through the inherited key evaluation and adds what Euler keys need, whose
 * times lie in separate per-axis curves and not in the outer key array.
 */
#include "engine/animation/NiQuaternionInterpolator.h"

#include "engine/animation/NiEulerRotKey.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiQuaternionInterpolator, NiKeyBasedInterpolator);

bool NiQuaternionInterpolator::UpdateQuaternion(float fTime, NiObjectNET*, NiQuaternion& kValue) { return UpdateValue(fTime, kValue); }

void NiQuaternionInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const {
  // Missing data and the other key kinds use the general range; this test also guards the cast
  // below.
  if (!m_spData || m_spData->GetKeyType() != NiAnimationKey::EULERANGLEKEY) {
    NiKeyBasedInterpolator::GetKeyTimeRange(fBegin, fEnd);
    return;
  }
  // The first key is asked for the range, as it holds the axis curves.
  static_cast<const NiEulerRotKey*>(m_spData->GetKeys())->GetAxisTimeRange(fBegin, fEnd);
}

NiObject* NiQuaternionInterpolator::CreateClone(NiCloneContext& kContext) {
  // Starts with invalid components; CopyMembers supplies the real state.
  auto* pkClone = new NiQuaternionInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiQuaternionInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiKeyBasedInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kValue.GetDebugString("m_kQuaternionValue"));
  kLines.Add(NiMakeDebugString("m_spQuaternionData", static_cast<const void*>(m_spData)));
}
