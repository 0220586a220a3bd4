/*
 * Carries the state the destinations share through streaming, comparison and cloning. Each method
 * handles the base class first, and load and save must keep one order, active before interpolate,
 * or the flags would swap.
 */
#include "engine/physics/NiPhysXDest.h"

#include "engine/scene/NiNIFStream.h"

NiImplementTypeRecord(NiPhysXDest, NiObject);

void NiPhysXDest::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadBool(m_active);
  kStream.ReadBool(m_interpolate);
}

void NiPhysXDest::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteBool(m_active);
  kStream.WriteBool(m_interpolate);
}

bool NiPhysXDest::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  // The cast relies on the base test having turned away other types.
  const auto* other = static_cast<const NiPhysXDest*>(pkOther);
  return m_active == other->m_active && m_interpolate == other->m_interpolate;
}

void NiPhysXDest::CopyDestMembers(NiPhysXDest& clone) const {
  clone.m_active = m_active;
  clone.m_interpolate = m_interpolate;
}
