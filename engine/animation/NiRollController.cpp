/*
 * Turns the animated angle into a Z rotation matrix and multiplies it onto the target's local
 * rotation; a skipped update or a failed key evaluation leaves the target untouched.
 */
#include "engine/animation/NiRollController.h"

#include <cmath>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiRollController, NiFloatController);

// Without keys there is no angle: the target stays as it is.
void NiRollController::Update(float fTime) {
  auto* pkObject = NiDynamicCast<NiAVObject>(m_pkTarget);
  if (!pkObject || SkipUpdate(fTime)) return;
  float fAngle = 0.0f;
  if (!EvaluateKeys(fAngle)) return;
  const float fCos = std::cos(fAngle);
  const float fSin = std::sin(fAngle);
  NiMatrix3 kRoll;
  const float aafRows[3][3] = {{fCos, -fSin, 0.0f}, {fSin, fCos, 0.0f}, {0.0f, 0.0f, 1.0f}};
  for (uint32_t r = 0; r < 3; ++r) {
    for (uint32_t c = 0; c < 3; ++c) kRoll.SetEntry(r, c, aafRows[r][c]);
  }
  // The roll stands on the right, so it is applied before the existing rotation and turns about
  // the target's own axis; with the factors swapped it would turn about the parent's Z axis.
  pkObject->SetRotate(pkObject->GetRotate() * kRoll);
}

bool NiRollController::TargetIsRequiredType() const { return NiIsKindOf(&NiAVObject::ms_kTypeRecord, m_pkTarget); }

NiObject* NiRollController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiRollController;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiRollController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTimeController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
