/*
 * Moves a scene object by applying an interpolated transform to it. Update asks the interpolator
 * for a value at the scaled time and passes it to ApplyTransform, which writes only the valid
 * parts. In the other direction, TransformOf reads the object's present transform, from which
 * MakePoseInterpolator and CopyPoseInto build poses. The remaining methods choose the blend
 * interpolator and turn the data link of old files into an interpolator.
 */
#include "engine/animation/NiTransformController.h"

#include "engine/animation/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/NiBlendTransformInterpolator.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTransformController, NiSingleInterpController);

void NiTransformController::ApplyTransform(const NiQuatTransform& kValue, NiAVObject* pkTarget) {
  // Each part is tested by itself, so an interpolator that sets only rotation leaves the object's
  // translation and scale alone. The target must not be null.
  if (kValue.IsTranslateValid()) pkTarget->SetTranslate(kValue.GetTranslate());
  if (kValue.IsRotateValid()) pkTarget->SetRotate(kValue.GetRotate());
  if (kValue.IsScaleValid()) pkTarget->SetScale(kValue.GetScale());
}

NiQuatTransform NiTransformController::TransformOf(const NiAVObject* pkObject) {
  NiQuaternion kRotate;
  // The object's rotation is converted to a quaternion, the form NiQuatTransform holds.
  kRotate.FromRotation(pkObject->GetRotate());
  return NiQuatTransform(pkObject->GetTranslate(), kRotate, pkObject->GetScale());
}

void NiTransformController::Update(float fTime) {
  // The time is taken before the interpolator is tested, so it is taken even when there is none.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return;
  NiQuatTransform kValue;
  auto* pkTarget = NiDynamicCast<NiAVObject>(m_pkTarget);
  if (pkTarget && m_spInterpolator->UpdateTransform(m_fLastScaledTime, m_pkTarget, kValue)) {
    ApplyTransform(kValue, pkTarget);
  }
}

bool NiTransformController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiAVObject::ms_kTypeRecord, pkTarget);
}

bool NiTransformController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsTransform();
}

NiInterpolator* NiTransformController::MakePoseInterpolator(uint16_t) {
  auto* pkTarget = NiDynamicCast<NiAVObject>(m_pkTarget);
  // Without a scene object as target there is no pose to read, and a default interpolator is
  // returned instead of null.
  return pkTarget ? new NiTransformInterpolator(TransformOf(pkTarget)) : new NiTransformInterpolator;
}

void NiTransformController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  auto* pkTransform = NiDynamicCast<NiTransformInterpolator>(pkInterpolator);
  auto* pkTarget = NiDynamicCast<NiAVObject>(m_pkTarget);
  // An interpolator of another kind, or a missing target, leaves everything as it was.
  if (!pkTransform || !pkTarget) return;
  NiQuatTransform kPose = pkTransform->GetPoseValue();
  NiQuatTransform kCurrent = TransformOf(pkTarget);
  NiTransformData* pkData = pkTransform->GetTransformData();
  kPose.SetRotate(kCurrent.GetRotate());
  kPose.SetScale(kCurrent.GetScale());
  kPose.SetTranslate(kCurrent.GetTranslate());
  // The keys of all three parts are emptied so that the pose set below is not overridden by them.
  // This changes the data object itself, not a copy of it.
  if (pkData) {
    pkData->ReplaceRotKeys(nullptr, 0, NiAnimationKey::BASEKEY);
    pkData->ReplaceScaleKeys(nullptr, 0, NiAnimationKey::BASEKEY);
    pkData->ReplacePosKeys(nullptr, 0, NiAnimationKey::BASEKEY);
  }
  pkTransform->SetPoseValue(kPose);
}

NiBlendInterpolator* NiTransformController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool bAccumulate,
                                                                  float fWeightThreshold, uint8_t ucArraySize) {
  // Both kinds take the same arguments; only the accumulate flag decides between them.
  if (bAccumulate) return new NiBlendAccumTransformInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
  return new NiBlendTransformInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

NiObject* NiTransformController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTransformController;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiTransformController::LoadFromStream(NiNIFStream& kStream) {
  NiSingleInterpController::LoadFromStream(kStream);
  // The link's result is not needed here, but it must be read to keep the stream in step and to be
  // resolved in LinkFromStream.
  if (HasOldDataLink(kStream)) kStream.ReadLinkID();
}

void NiTransformController::LinkFromStream(NiNIFStream& kStream) {
  NiSingleInterpController::LinkFromStream(kStream);
  // This must be the same test as in LoadFromStream, since a link is resolved here only if one was
  // read there.
  if (!HasOldDataLink(kStream)) return;
  // An old file's link that resolves to no transform data leaves the present interpolator in
  // place.
  if (auto* pkData = kStream.ResolveLinkIDAs<NiTransformData>()) m_spInterpolator = new NiTransformInterpolator(pkData);
}

void NiTransformController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSingleInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
