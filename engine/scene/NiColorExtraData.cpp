/*
 * Clones, streams, compares and dumps a colour kept as extra data. Loading and saving both run the
 * base part first and then red, green, blue and alpha, and the two orders must stay matched.
 */
#include "engine/scene/NiColorExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiColorExtraData, NiExtraData);

namespace {

// Files up to 5.0.0.13 store the colour without alpha.
constexpr uint32_t VERSION_COLOR_ALPHA = 0x0500000E;

}  // namespace

NiObject* NiColorExtraData::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiColorExtraData(m_kColor.r, m_kColor.g, m_kColor.b, m_kColor.a);
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiColorExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiExtraData::LoadFromStream(kStream);
  kStream.ReadValue(m_kColor.r);
  kStream.ReadValue(m_kColor.g);
  kStream.ReadValue(m_kColor.b);
  if (kStream.GetFileVersion() >= VERSION_COLOR_ALPHA) kStream.ReadValue(m_kColor.a);
  else m_kColor.a = 1.0f;
}

void NiColorExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteValue(m_kColor.r);
  kStream.WriteValue(m_kColor.g);
  kStream.WriteValue(m_kColor.b);
  kStream.WriteValue(m_kColor.a);
}

bool NiColorExtraData::IsEqual(const NiObject* pkOther) const {
  // An object of another type fails the cast and compares unequal.
  const auto* pkColor = NiDynamicCast<const NiColorExtraData>(pkOther);
  return pkColor && pkColor->m_kColor == m_kColor;
}

void NiColorExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kColor.GetDebugString("Color"));
}
