/*
 * Ends the life of particles: an update adds the elapsed time to each live particle's age and
 * removes those past their life span, optionally letting a spawn modifier create successors first.
 * The spawn modifier is a plain pointer to another modifier, so cloning and loading both set it in
 * two steps. First the object itself is made or read, then the pointer is redirected once its
 * counterpart can be looked up.
 */
#include "engine/particles/NiPSysAgeDeathModifier.h"

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysSpawnModifier.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysAgeDeathModifier, NiPSysModifier);

NiPSysAgeDeathModifier::NiPSysAgeDeathModifier() : NiPSysModifier(nullptr, ORDER_KILLOLDPARTICLES) {}

NiPSysAgeDeathModifier::NiPSysAgeDeathModifier(const char* pcName, bool bSpawnOnDeath,
                                               NiPSysSpawnModifier* pkSpawnModifier)
    : NiPSysModifier(pcName, ORDER_KILLOLDPARTICLES),
      m_bSpawnOnDeath(bSpawnOnDeath),
      m_pkSpawnModifier(pkSpawnModifier) {}

// The last update time stays: the position modifier sets it later in the
// same update.
void NiPSysAgeDeathModifier::Update(float fTime, NiPSysData* pkData) {
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  // The index is a signed int so that the walk can end at -1; with no live particles it starts
  // there and does nothing.
  for (int i = static_cast<int>(pkData->GetActiveVertexCount()) - 1; i >= 0; --i) {
    NiParticleRecord& kParticle = pkInfo[i];
    kParticle.m_fAge += fTime - kParticle.m_fLastUpdate;
    // A particle exactly as old as its life span survives this update.
    if (kParticle.m_fAge <= kParticle.m_fLifeSpan) continue;
    const auto usIndex = static_cast<uint16_t>(i);
    if (m_bSpawnOnDeath && m_pkSpawnModifier) {
      // The time passed is the moment the life span ran out, not the current time. With a life
      // span of 2, an age of 2.25 and fTime 10, the spawn time is 9.75. This must come before the
      // removal, after which the index no longer stands for the dead particle.
      m_pkSpawnModifier->SpawnParticles(fTime, kParticle.m_fLifeSpan + fTime - kParticle.m_fAge, usIndex, GetSystem());
    }
    pkData->RemoveParticle(usIndex);
  }
}

NiObject* NiPSysAgeDeathModifier::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysAgeDeathModifier;
  CopyMembers(pkClone, kContext);
  pkClone->m_bSpawnOnDeath = m_bSpawnOnDeath;
  // Still the original's modifier; ProcessClone swaps it for the clone's counterpart.
  pkClone->m_pkSpawnModifier = m_pkSpawnModifier;
  return pkClone;
}

void NiPSysAgeDeathModifier::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysAgeDeathModifier*>(kContext.GetClone(this))) {
    pkClone->m_pkSpawnModifier = NiPSysCloneOrSame(kContext, m_pkSpawnModifier);
  }
}

void NiPSysAgeDeathModifier::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadBool(m_bSpawnOnDeath);
  // Reads just the ID. LinkFromStream resolves it, and the read order here must match
  // SaveToStream.
  kStream.ReadLinkID();
}

void NiPSysAgeDeathModifier::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  m_pkSpawnModifier = kStream.ResolveLinkIDAs<NiPSysSpawnModifier>();
}

void NiPSysAgeDeathModifier::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.WriteBool(m_bSpawnOnDeath);
  kStream.SaveLinkID(m_pkSpawnModifier);
}

bool NiPSysAgeDeathModifier::IsEqual(const NiObject* pkOther) const {
  if (!NiPSysModifier::IsEqual(pkOther)) return false;
  const auto* pkAgeDeath = static_cast<const NiPSysAgeDeathModifier*>(pkOther);
  return m_bSpawnOnDeath == pkAgeDeath->m_bSpawnOnDeath &&
         NiSameObjects(m_pkSpawnModifier, pkAgeDeath->m_pkSpawnModifier);
}

void NiPSysAgeDeathModifier::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Spawn on Death", m_bSpawnOnDeath));
  kLines.Add(NiMakeDebugString("Spawn Modifier",
                               m_pkSpawnModifier ? static_cast<const char*>(m_pkSpawnModifier->GetName()) : "None"));
}
