/*
 * Evaluates translation, rotation and scale curves into one stored transform and hands out a copy
 * of it. m_kTransformValue is both the pose and the result of the last evaluation: UpdateTransform
 * overwrites the parts that have a curve, and the pose setters write a part and detach its curve
 * so that later updates leave it alone. The channel numbers 0, 1 and 2 index the handles and the
 * dimensions alike.
 */
#include "engine/animation/NiBSplineTransformInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineTransformInterpolator, NiBSplineInterpolator);

namespace {

// Indexed by Channel. The numbers must match how many floats UpdateTransform gives room for: a
// point, a quaternion and a single float.
const uint32_t DIMENSIONS[3] = {3, 4, 1};

}  // namespace

NiBSplineTransformInterpolator::NiBSplineTransformInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData,
                                                               uint32_t uiTransHandle, uint32_t uiRotHandle,
                                                               uint32_t uiScaleHandle)
    : NiBSplineInterpolator(pkData, pkBasisData), m_auiHandles{uiTransHandle, uiRotHandle, uiScaleHandle} {}

void NiBSplineTransformInterpolator::SetPoseTranslate(const NiPoint3& kTranslate) {
  m_kTransformValue.SetTranslate(kTranslate);
  // Without data EvaluateChannel fails before it reads a curve, so the handle is left as it is.
  if (m_spData) m_auiHandles[POSITION] = INVALID_HANDLE;
}

void NiBSplineTransformInterpolator::SetPoseRotate(const NiQuaternion& kRotate) {
  m_kTransformValue.SetRotate(kRotate);
  if (m_spData) m_auiHandles[ROTATION] = INVALID_HANDLE;
}

void NiBSplineTransformInterpolator::SetPoseScale(float fScale) {
  m_kTransformValue.SetScale(fScale);
  if (m_spData) m_auiHandles[SCALE] = INVALID_HANDLE;
}

void NiBSplineTransformInterpolator::SetPoseValue(const NiQuatTransform& kValue) {
  m_kTransformValue = kValue;
  for (uint32_t& uiHandle : m_auiHandles) uiHandle = INVALID_HANDLE;
  // With the data gone and the handles invalid, updates return the stored transform until both are
  // set again.
  m_spData = nullptr;
}

bool NiBSplineTransformInterpolator::UpdateTransform(float fTime, NiObjectNET*, NiQuatTransform& kValue) {
  // A repeated call for the same time returns the stored transform without evaluating the curves
  // again.
  if (fTime != m_fLastTime) {
    NiPoint3 kTranslate;
    // EvaluateChannel writes three floats from x onwards, so x, y and z must be neighbours in that
    // order. The rotation below likewise needs w, x, y, z.
    if (EvaluateChannel(fTime, POSITION, &kTranslate.x)) m_kTransformValue.SetTranslate(kTranslate);
    NiQuaternion kRotate;
    if (EvaluateChannel(fTime, ROTATION, &kRotate.w)) {
      // A weighted sum of unit quaternions is in general not of unit length, so it is normalised
      // before it is stored as a rotation.
      kRotate.FastNormalize();
      m_kTransformValue.SetRotate(kRotate);
    }
    float fScale = 0.0f;
    if (EvaluateChannel(fTime, SCALE, &fScale)) m_kTransformValue.SetScale(fScale);
  }
  kValue = m_kTransformValue;
  // The time is remembered after this test, so a time that gave an invalid transform is evaluated
  // again on the next call. kValue has been written even when the result is false.
  if (m_kTransformValue.IsTransformInvalid()) return false;
  m_fLastTime = fTime;
  return true;
}

uint32_t NiBSplineTransformInterpolator::GetDimension(uint16_t usChannel) const {
  return usChannel < 3 ? DIMENSIONS[usChannel] : 0;
}

// A curve takes precedence: a channel with control points does not count as posed, even if the
// stored part is valid.
bool NiBSplineTransformInterpolator::IsChannelPosed(uint16_t usChannel) const {
  if (GetControlPointCount(usChannel) > 0) return false;
  return m_kTransformValue.IsPartValid(usChannel);
}

uint32_t NiBSplineTransformInterpolator::GetControlHandle(uint16_t usChannel) const {
  return usChannel < 3 ? m_auiHandles[usChannel] : INVALID_HANDLE;
}

void NiBSplineTransformInterpolator::SetControlHandle(uint32_t uiHandle, uint16_t usChannel) {
  if (usChannel < 3) m_auiHandles[usChannel] = uiHandle;
}

void NiBSplineTransformInterpolator::CopyMembers(NiBSplineTransformInterpolator* pkDest, NiCloneContext& kContext) {
  NiBSplineInterpolator::CopyMembers(pkDest, kContext);
  pkDest->m_kTransformValue = m_kTransformValue;
  for (uint32_t i = 0; i < 3; ++i) pkDest->m_auiHandles[i] = m_auiHandles[i];
}

NiObject* NiBSplineTransformInterpolator::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineTransformInterpolator;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiBSplineTransformInterpolator::LoadFromStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::LoadFromStream(kStream);
  m_kTransformValue.LoadBinary(kStream);
  // The handles come after the stored transform, as in SaveToStream.
  kStream.ReadValues(m_auiHandles, 3);
}

void NiBSplineTransformInterpolator::SaveToStream(NiNIFStream& kStream) {
  NiBSplineInterpolator::SaveToStream(kStream);
  m_kTransformValue.SaveBinary(kStream);
  kStream.WriteValues(m_auiHandles, 3);
}

bool NiBSplineTransformInterpolator::IsEqual(const NiObject* pkOther) const {
  if (!NiBSplineInterpolator::IsEqual(pkOther)) return false;
  const auto* pkSpline = static_cast<const NiBSplineTransformInterpolator*>(pkOther);
  return pkSpline->m_kTransformValue == m_kTransformValue && pkSpline->m_auiHandles[0] == m_auiHandles[0] &&
         pkSpline->m_auiHandles[1] == m_auiHandles[1] && pkSpline->m_auiHandles[2] == m_auiHandles[2];
}

void NiBSplineTransformInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBSplineInterpolator::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  m_kTransformValue.AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugString("m_kTransCPHandle", m_auiHandles[POSITION]));
  kLines.Add(NiMakeDebugString("m_kRotCPHandle", m_auiHandles[ROTATION]));
  kLines.Add(NiMakeDebugString("m_kScaleCPHandle", m_auiHandles[SCALE]));
}
