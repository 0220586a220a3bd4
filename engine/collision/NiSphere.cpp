/*
 * Loads and saves a sphere; both methods must keep the same field order for it to read back.
 */
#include "engine/collision/NiSphere.h"

#include "engine/scene/NiStreamMath.h"

void NiSphere::LoadFromStream(NiNIFStream& kStream) {
  NiLoadPoint(kStream, m_kCenter);
  kStream.ReadValue(m_fRadius);
}

void NiSphere::SaveToStream(NiNIFStream& kStream) const {
  NiSavePoint(kStream, m_kCenter);
  kStream.WriteValue(m_fRadius);
}
