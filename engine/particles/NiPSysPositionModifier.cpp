/*
 * Advances particle positions and stamps m_fLastUpdate with the system time. Modifiers that derive
 * their step from that stamp have to run earlier in the update, or they find a step of zero.
 */
#include "engine/particles/NiPSysPositionModifier.h"

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysPositionModifier, NiPSysModifier);

void NiPSysPositionModifier::Update(float fTime, NiPSysData* pkData) {
  // Must precede reading the active count, so that new particles are moved too.
  pkData->CommitAddedParticles();
  NiPoint3* pkPositions = pkData->GetVertices();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // Each particle has its own step: last update 1.0, time 1.5 and speed 2 move it by 1.
    pkPositions[i] += pkInfo[i].m_kVelocity * (fTime - pkInfo[i].m_fLastUpdate);
    pkInfo[i].m_fLastUpdate = fTime;
  }
}

NiObject* NiPSysPositionModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysPositionModifier;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiPSysPositionModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
