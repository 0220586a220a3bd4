/*
 * Writes an animated point value into one colour of a material property, and reads that colour
 * back in the same form. The low three bits of the flags pick the colour, and the update, the
 * read-back and the ID all depend on that field. Cloning and saving carry the whole flag word.
 * Loading takes two steps: a link to old key data is read with the object and resolved in the link
 * pass.
 */
#include "engine/animation/NiMaterialColorController.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiMaterialColorController, NiPoint3InterpController);

void NiMaterialColorController::Update(float fTime) {
  NiPoint3 kValue(0.0f, 0.0f, 0.0f);
  auto* pkMaterial = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
  // The value is computed before the material is tested, so both failures end here and leave the
  // colours as they were.
  if (!UpdatePoint3Value(fTime, kValue) || !pkMaterial) return;
  // An interpolated (1.4, -0.2, 0.5) is stored as (1, 0, 0.5).
  const NiColor kColor(std::clamp(kValue.x, 0.0f, 1.0f), std::clamp(kValue.y, 0.0f, 1.0f),
                       std::clamp(kValue.z, 0.0f, 1.0f));
  switch (GetField()) {
    case AMB:
      pkMaterial->SetAmbientColor(kColor);
      break;
    case DIFF:
      pkMaterial->SetDiffuseColor(kColor);
      break;
    case SPEC:
      pkMaterial->SetSpecularColor(kColor);
      break;
    case SELF_ILLUM:
      pkMaterial->SetEmittance(kColor);
      break;
    default:
      break;
  }
}

bool NiMaterialColorController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiMaterialProperty::ms_kTypeRecord, pkTarget);
}

const char* NiMaterialColorController::GetControllerID() const {
  static const char* const apcIDs[] = {"AMB", "DIFF", "SPEC", "SELF_ILLUM"};
  // The mask lets the field reach 7 while the table has four entries; the comparison keeps 4 to 7
  // from indexing past its end.
  return GetField() <= SELF_ILLUM ? apcIDs[GetField()] : nullptr;
}

void NiMaterialColorController::GetTargetPoint3Value(NiPoint3& kValue) const {
  auto* pkMaterial = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
  // Without a material kValue keeps what the caller put there; with one, fields 4 to 7 give black.
  if (!pkMaterial) return;
  NiColor kColor(0.0f, 0.0f, 0.0f);
  switch (GetField()) {
    case AMB:
      kColor = pkMaterial->GetAmbientColor();
      break;
    case DIFF:
      kColor = pkMaterial->GetDiffuseColor();
      break;
    case SPEC:
      kColor = pkMaterial->GetSpecularColor();
      break;
    case SELF_ILLUM:
      kColor = pkMaterial->GetEmittance();
      break;
    default:
      break;
  }
  kValue = NiPoint3(kColor.r, kColor.g, kColor.b);
}

NiObject* NiMaterialColorController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiMaterialColorController;
  CopyMembers(pkClone, kContext);
  pkClone->m_usMaterialFlags = m_usMaterialFlags;
  return pkClone;
}

void NiMaterialColorController::LoadFromStream(NiNIFStream& kStream) {
  NiPoint3InterpController::LoadFromStream(kStream);
  m_usMaterialFlags = LoadColorFlags(kStream, 0xFF);
  LoadOldDataLink(kStream);
}

void NiMaterialColorController::LinkFromStream(NiNIFStream& kStream) {
  NiPoint3InterpController::LinkFromStream(kStream);
  LinkOldPositionData(kStream);
}

void NiMaterialColorController::SaveToStream(NiNIFStream& kStream) {
  NiPoint3InterpController::SaveToStream(kStream);
  kStream.WriteValue(m_usMaterialFlags);
}

bool NiMaterialColorController::IsEqual(const NiObject* pkOther) const {
  // Flag bits above the field do not count: 0x0009 and 0x0001 both select field 1 and compare
  // equal.
  return NiPoint3InterpController::IsEqual(pkOther) &&
         GetField() == static_cast<const NiMaterialColorController*>(pkOther)->GetField();
}

void NiMaterialColorController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPoint3InterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
