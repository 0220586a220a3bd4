/*
 * Passes an animated float to a light as its dimmer and counts one revision for each value set.
 * The base class evaluates the value, and nothing happens to the light when it gives none.
 */
#include "engine/animation/NiLightDimmerController.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiLight.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLightDimmerController, NiFloatInterpController);

void NiLightDimmerController::Update(float fTime) {
  float fValue = 0.0f;
  auto* pkLight = NiDynamicCast<NiLight>(m_pkTarget);
  if (!UpdateFloatValue(fTime, fValue) || !pkLight) return;
  pkLight->SetDimmer(fValue);
  pkLight->IncRevisionID();
}

bool NiLightDimmerController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiLight::ms_kTypeRecord, pkTarget);
}

void NiLightDimmerController::GetTargetFloatValue(float& fValue) const {
  // Leaves fValue untouched when the target is not a light.
  if (auto* pkLight = NiDynamicCast<NiLight>(m_pkTarget)) fValue = pkLight->GetDimmer();
}

NiObject* NiLightDimmerController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiLightDimmerController;
  // CopyMembers is enough here, as this class adds no data of its own.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiLightDimmerController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiFloatInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
