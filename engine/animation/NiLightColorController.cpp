/*
 * Carries an animated point value into the colours of a light, one component per colour channel.
 * The base class produces the value, and the ambient flag decides which colours receive it and
 * which go black. The same flag chooses the colour read back from the light.
 */
#include "engine/animation/NiLightColorController.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLightColorController, NiPoint3InterpController);

void NiLightColorController::Update(float fTime) {
  NiPoint3 kValue(0.0f, 0.0f, 0.0f);
  auto* pkLight = NiDynamicCast<NiLight>(m_pkTarget);
  // The value is evaluated before the light is tested, so the base class advances even without a
  // light. When it yields no value, the light keeps its colours and revision.
  if (!UpdatePoint3Value(fTime, kValue) || !pkLight) return;
  // A value of (1.5, 0.5, -0.2) becomes the colour (1, 0.5, 0).
  const NiColor kColor(std::clamp(kValue.x, 0.0f, 1.0f), std::clamp(kValue.y, 0.0f, 1.0f),
                       std::clamp(kValue.z, 0.0f, 1.0f));
  const NiColor kBlack(0.0f, 0.0f, 0.0f);
  pkLight->SetAmbientColor(GetAmbient() ? kColor : kBlack);
  pkLight->SetDiffuseColor(GetAmbient() ? kBlack : kColor);
  pkLight->SetSpecularColor(GetAmbient() ? kBlack : kColor);
  for (int i = 0; i < 3; ++i) pkLight->IncRevisionID();
}

bool NiLightColorController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiLight::ms_kTypeRecord, pkTarget);
}

void NiLightColorController::GetTargetPoint3Value(NiPoint3& kValue) const {
  auto* pkLight = NiDynamicCast<NiLight>(m_pkTarget);
  // Without a light kValue stays as the caller set it.
  if (!pkLight) return;
  const NiColor& kColor = GetAmbient() ? pkLight->GetAmbientColor() : pkLight->GetDiffuseColor();
  kValue = NiPoint3(kColor.r, kColor.g, kColor.b);
}

NiObject* NiLightColorController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiLightColorController;
  CopyMembers(pkClone, kContext);
  pkClone->m_usLightFlags = m_usLightFlags;
  return pkClone;
}

void NiLightColorController::LoadFromStream(NiNIFStream& kStream) {
  NiPoint3InterpController::LoadFromStream(kStream);
  m_usLightFlags = LoadColorFlags(kStream, 0x3F);
  // The link read here is taken up by LinkOldPositionData in LinkFromStream, after the base class
  // links in both methods, so the order of the two must match.
  LoadOldDataLink(kStream);
}

void NiLightColorController::LinkFromStream(NiNIFStream& kStream) {
  NiPoint3InterpController::LinkFromStream(kStream);
  LinkOldPositionData(kStream);
}

void NiLightColorController::SaveToStream(NiNIFStream& kStream) {
  NiPoint3InterpController::SaveToStream(kStream);
  kStream.WriteValue(m_usLightFlags);
}

bool NiLightColorController::IsEqual(const NiObject* pkOther) const {
  // The base comparison runs first, and the cast is reached only when it succeeds.
  return NiPoint3InterpController::IsEqual(pkOther) &&
         GetAmbient() == static_cast<const NiLightColorController*>(pkOther)->GetAmbient();
}

void NiLightColorController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPoint3InterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
