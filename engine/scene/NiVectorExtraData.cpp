/*
 * Keeps a four-float vector as extra data and copies, streams, compares and prints it. Files from
 * before the fourth component load with w set to 0, while saving writes all four floats.
 */
#include "engine/scene/NiVectorExtraData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiVectorExtraData, NiExtraData);

namespace {

// Older files store x, y and z only.
constexpr uint32_t VERSION_VECTOR_W = 0x0500000E;

}  // namespace

void NiVectorExtraData::SetValue(float fX, float fY, float fZ, float fW) {
  // Leaves x, y and z to the three-value overload, which does not touch w.
  SetValue(fX, fY, fZ);
  m_afVector[3] = fW;
}

void NiVectorExtraData::SetValue(float fX, float fY, float fZ) {
  m_afVector[0] = fX;
  m_afVector[1] = fY;
  m_afVector[2] = fZ;
}

NiObject* NiVectorExtraData::CreateClone(NiCloneContext& kContext) {
  // The vector goes in through the constructor, since the inherited CopyMembers does not know this
  // class's field.
  auto* pkClone = new NiVectorExtraData(m_afVector[0], m_afVector[1], m_afVector[2], m_afVector[3]);
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiVectorExtraData::LoadFromStream(NiNIFStream& kStream) {
  NiExtraData::LoadFromStream(kStream);
  // Cleared before the read, or an object loaded from an older file would keep its previous w.
  m_afVector[3] = 0.0f;
  kStream.ReadValues(m_afVector, kStream.GetFileVersion() >= VERSION_VECTOR_W ? 4 : 3);
}

void NiVectorExtraData::SaveToStream(NiNIFStream& kStream) {
  NiExtraData::SaveToStream(kStream);
  kStream.WriteValues(m_afVector, 4);
}

bool NiVectorExtraData::IsEqual(const NiObject* pkOther) const {
  const auto* pkVector = NiDynamicCast<const NiVectorExtraData>(pkOther);
  if (!pkVector) return false;
  for (int i = 0; i < 4; ++i) {
    // Exact float comparison: 0.0 equals -0.0, and a vector holding a NaN is not even equal to
    // itself.
    if (pkVector->m_afVector[i] != m_afVector[i]) return false;
  }
  return true;
}

void NiVectorExtraData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiExtraData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugText(55, "Vector = (%5.3f,%5.3f,%5.3f,%5.3f)", static_cast<double>(m_afVector[0]),
                             static_cast<double>(m_afVector[1]), static_cast<double>(m_afVector[2]),
                             static_cast<double>(m_afVector[3])));
}
