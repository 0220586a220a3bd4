/*
 * Gives interpolators their default answers: no value of any kind, a key range of 0 to 0, and a
 * plain clone as sequence copy. A derived class overrides the Update methods for the kinds of
 * value it can deliver.
 */
#include "engine/animation/NiInterpolator.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiQuaternion.h"

NiImplementTypeRecord(NiInterpolator, NiObject);

bool NiInterpolator::UpdateTransform(float, NiObjectNET*, NiQuatTransform&) { return false; }

bool NiInterpolator::UpdateColor(float, NiObjectNET*, NiColorA&) { return false; }

bool NiInterpolator::UpdatePoint3(float, NiObjectNET*, NiPoint3&) { return false; }

bool NiInterpolator::UpdateQuaternion(float, NiObjectNET*, NiQuaternion&) { return false; }

// False tells the caller that the output was not written; the morph controller then keeps the
// slot's previous weight.
bool NiInterpolator::UpdateFloat(float, NiObjectNET*, float&) { return false; }

bool NiInterpolator::UpdateBool(float, NiObjectNET*, bool&) { return false; }

void NiInterpolator::GetKeyTimeRange(float& fBegin, float& fEnd) const { fBegin = fEnd = 0.0f; }

NiInterpolator* NiInterpolator::MakeSequenceCopy(float, float) {
  auto* pkCopy = static_cast<NiInterpolator*>(Clone());
  // The copy must not keep the original's bindings. Both times are ignored here, so the copy is
  // not cut to a range.
  pkCopy->UnbindDependencies();
  return pkCopy;
}

void NiInterpolator::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

bool NiInterpolator::IsInvalid(const NiPoint3& kValue) {
  // A point is invalid only when all three components are; with just x invalid, it still counts as
  // a value.
  return IsInvalid(kValue.x) && IsInvalid(kValue.y) && IsInvalid(kValue.z);
}

bool NiInterpolator::IsInvalid(const NiQuaternion& kValue) {
  return IsInvalid(kValue.w) && IsInvalid(kValue.x) && IsInvalid(kValue.y) && IsInvalid(kValue.z);
}

bool NiInterpolator::IsInvalid(const NiColorA& kValue) {
  return IsInvalid(kValue.r) && IsInvalid(kValue.g) && IsInvalid(kValue.b) && IsInvalid(kValue.a);
}

// Copies no values, only records the clone in the context.
void NiInterpolator::CopyMembers(NiInterpolator* pkDest, NiCloneContext& kContext) { RegisterClone(pkDest, kContext); }
