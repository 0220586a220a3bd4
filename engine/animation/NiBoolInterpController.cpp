/*
 * Connects a target's bool with the interpolator that drives it. The pose methods read the
 * target's current value into a NiBoolInterpolator, while UpdateBoolValue carries the
 * interpolator's result back to the caller. Channel indices are ignored throughout.
 */
#include "engine/animation/NiBoolInterpController.h"

#include "engine/animation/NiBlendBoolInterpolator.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBoolInterpController, NiSingleInterpController);

NiInterpolator* NiBoolInterpController::MakePoseInterpolator(uint16_t) {
  // Preset because GetTargetBoolValue may leave it unchanged; the pose is then false.
  bool bValue = false;
  GetTargetBoolValue(bValue);
  return new NiBoolInterpolator(bValue);
}

void NiBoolInterpController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  auto* pkBool = NiDynamicCast<NiBoolInterpolator>(pkInterpolator);
  if (!pkBool) return;
  bool bValue = false;
  GetTargetBoolValue(bValue);
  pkBool->SetPoseValue(bValue);
}

NiBlendInterpolator* NiBoolInterpController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                   float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendBoolInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiBoolInterpController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  // Wider than CopyPoseInto: whatever supports bools may drive the target, but a pose needs a
  // NiBoolInterpolator.
  return pkInterpolator && pkInterpolator->SupportsBool();
}

bool NiBoolInterpController::UpdateBoolValue(float fTime, bool& bValue) {
  // On this early exit bValue keeps what the caller put there.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return false;
  return m_spInterpolator->UpdateBool(m_fLastScaledTime, m_pkTarget, bValue);
}

void NiBoolInterpController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSingleInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
