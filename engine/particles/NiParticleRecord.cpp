/*
 * Reads, writes, compares and sizes one particle record; Load, Save and StreamSize describe the
 * same layout, so a field added to one must go into the others.
 */
#include "engine/particles/NiParticleRecord.h"

#include "engine/particles/NiPSysVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"

bool NiParticleRecord::operator==(const NiParticleRecord& kOther) const {
  return m_kVelocity == kOther.m_kVelocity && m_fAge == kOther.m_fAge && m_fLifeSpan == kOther.m_fLifeSpan &&
         m_fLastUpdate == kOther.m_fLastUpdate && m_usGeneration == kOther.m_usGeneration &&
         m_usCode == kOther.m_usCode;
}

void NiParticleRecord::Load(NiNIFStream& kStream) {
  NiLoadPoint(kStream, m_kVelocity);
  // Even a dropped axis has to be consumed, or the age would be read from its bytes.
  if (kStream.GetFileVersion() < NiPSysVersions::V10_3_0_5) {
    NiPoint3 kDroppedAxis;
    NiLoadPoint(kStream, kDroppedAxis);
  }
  kStream.ReadValue(m_fAge);
  kStream.ReadValue(m_fLifeSpan);
  kStream.ReadValue(m_fLastUpdate);
  kStream.ReadValue(m_usGeneration);
  kStream.ReadValue(m_usCode);
}

void NiParticleRecord::Save(NiNIFStream& kStream) const {
  NiSavePoint(kStream, m_kVelocity);
  kStream.WriteValue(m_fAge);
  kStream.WriteValue(m_fLifeSpan);
  kStream.WriteValue(m_fLastUpdate);
  kStream.WriteValue(m_usGeneration);
  kStream.WriteValue(m_usCode);
}

// Velocity 12, three floats 12 and two 16-bit values 4 make 28; the older axis adds 12, giving 40.
uint32_t NiParticleRecord::StreamSize(uint32_t uiVersion) { return uiVersion < NiPSysVersions::V10_3_0_5 ? 40 : 28; }
