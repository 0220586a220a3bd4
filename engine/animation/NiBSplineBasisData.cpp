#include "engine/animation/NiBSplineBasisData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiBSplineBasisData, NiObject);

NiObject* NiBSplineBasisData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiBSplineBasisData(m_kBasis.GetQuantity());
  RegisterClone(pkClone, kContext);
  return pkClone;
}

void NiBSplineBasisData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t uiQuantity = 0;
  kStream.ReadValue(uiQuantity);
  m_kBasis.SetQuantity(uiQuantity);
  if (!m_kBasis.IsValid()) kStream.SetDamaged("B-spline basis of fewer than four control points.");
}

void NiBSplineBasisData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_kBasis.GetQuantity());
}

bool NiBSplineBasisData::IsEqual(const NiObject* pkOther) const {
  return NiObject::IsEqual(pkOther) &&
         static_cast<const NiBSplineBasisData*>(pkOther)->m_kBasis.GetQuantity() == m_kBasis.GetQuantity();
}

void NiBSplineBasisData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
