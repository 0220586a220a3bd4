/*
 * Connects one float of a target with float interpolators but does not apply it: UpdateFloatValue
 * hands the sampled value to its caller, while GetTargetFloatValue supplies the current one for a
 * new or an existing pose interpolator.
 */
#include "engine/animation/NiFloatInterpController.h"

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiFloatInterpController, NiSingleInterpController);

NiInterpolator* NiFloatInterpController::MakePoseInterpolator(uint16_t) {
  // Zero remains the pose if GetTargetFloatValue does not write to fValue.
  float fValue = 0.0f;
  GetTargetFloatValue(fValue);
  return new NiFloatInterpolator(fValue);
}

void NiFloatInterpController::CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t) {
  auto* pkFloat = NiDynamicCast<NiFloatInterpolator>(pkInterpolator);
  // Checked before the target is read; an interpolator of another type stays unchanged.
  if (!pkFloat) return;
  float fValue = 0.0f;
  GetTargetFloatValue(fValue);
  pkFloat->SetPoseValue(fValue);
}

NiBlendInterpolator* NiFloatInterpController::MakeBlendInterpolator(uint16_t, bool bManagerControlled, bool,
                                                                    float fWeightThreshold, uint8_t ucArraySize) {
  return new NiBlendFloatInterpolator(bManagerControlled, fWeightThreshold, ucArraySize);
}

bool NiFloatInterpController::AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t) const {
  return pkInterpolator && pkInterpolator->SupportsFloat();
}

bool NiFloatInterpController::UpdateFloatValue(float fTime, float& fValue) {
  // A false result tells the caller to apply nothing: no update was due, no interpolator is set,
  // or the sampling below failed.
  if (!TakeUpdateTime(fTime) || !m_spInterpolator) return false;
  return m_spInterpolator->UpdateFloat(m_fLastScaledTime, m_pkTarget, fValue);
}

void NiFloatInterpController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiSingleInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
