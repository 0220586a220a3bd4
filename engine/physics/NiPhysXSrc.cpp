/*
 * Streams, compares and copies the two switches that the sources share, active and interpolate.
 * Both are read in the order they are written.
 */
#include "engine/physics/NiPhysXSrc.h"

#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiPhysXSrc, NiObject);

void NiPhysXSrc::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadBool(m_active);
  kStream.ReadBool(m_interpolate);
}

void NiPhysXSrc::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteBool(m_active);
  kStream.WriteBool(m_interpolate);
}

bool NiPhysXSrc::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* other = static_cast<const NiPhysXSrc*>(pkOther);
  return m_active == other->m_active && m_interpolate == other->m_interpolate;
}

// Helper for derived classes, which create the clone themselves; a new field of this class must be
// added here or clones would lose it.
void NiPhysXSrc::CopySrcMembers(NiPhysXSrc& clone) const {
  clone.m_active = m_active;
  clone.m_interpolate = m_interpolate;
}
