/*
 * Carries the interpolated float of the base controller into the alpha of a material property. The
 * stream methods call the base class first and then deal with old float data in two steps, reading
 * its link while loading and using it while linking.
 */
#include "engine/animation/NiAlphaController.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiAlphaController, NiFloatInterpController);

void NiAlphaController::Update(float fTime) {
  float fValue = 0.0f;
  auto* pkMaterial = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
  // The value is computed before the material is tested, so the base update runs whatever the
  // target is. When it yields no value the alpha stays as it was.
  if (UpdateFloatValue(fTime, fValue) && pkMaterial) pkMaterial->SetAlpha(fValue);
}

bool NiAlphaController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiMaterialProperty::ms_kTypeRecord, pkTarget);
}

void NiAlphaController::GetTargetFloatValue(float& fValue) const {
  // Without a material target fValue keeps what the caller put in it.
  if (auto* pkMaterial = NiDynamicCast<NiMaterialProperty>(m_pkTarget)) fValue = pkMaterial->GetAlpha();
}

NiObject* NiAlphaController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiAlphaController;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiAlphaController::LoadFromStream(NiNIFStream& kStream) {
  NiFloatInterpController::LoadFromStream(kStream);
  LoadOldDataLink(kStream);
}

void NiAlphaController::LinkFromStream(NiNIFStream& kStream) {
  NiFloatInterpController::LinkFromStream(kStream);
  LinkOldFloatData(kStream);
}

void NiAlphaController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiFloatInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
