/*
 * Runs the particles of a system against a chain of colliders, of which it owns the head. Update
 * first brings the shapes up to date, then lets the chain find the earliest hit for a particle and
 * has the collider hit respond. It also rewrites the particle's last update time, which tells
 * later steps how much of the interval is still to be applied.
 */
#include "engine/particles/NiPSysColliderManager.h"

#include "engine/particles/NiPSysCollider.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysColliderManager, NiPSysModifier);

NiPSysColliderManager::NiPSysColliderManager() : NiPSysModifier(nullptr, ORDER_COLLIDER) {}

NiPSysColliderManager::NiPSysColliderManager(const char* pcName, NiPSysCollider* pkColliders)
    : NiPSysModifier(pcName, ORDER_COLLIDER), m_spColliders(pkColliders) {}

NiPSysColliderManager::~NiPSysColliderManager() = default;

// Only the head is stored; the colliders' own manager pointers are not touched here.
void NiPSysColliderManager::SetColliders(NiPSysCollider* pkColliders) { m_spColliders = pkColliders; }

void NiPSysColliderManager::Update(float fTime, NiPSysData* pkData) {
  // Without a system the interval starts and ends at fTime, so it has no length.
  const float fLast = GetSystem() ? GetSystem()->GetLastTime() : fTime;
  // Done once before the loop, because Resolve works with shapes in particle space.
  if (m_spColliders && pkData->GetActiveVertexCount() > 0) m_spColliders->UpdateWorldTransform();
  NiParticleRecord* pkInfo = pkData->GetParticleInfo();
  // A particle that dies on its collision leaves its slot to the last live
  // one, which takes the collision time and is not examined this update.
  for (uint16_t i = 0; i < pkData->GetActiveVertexCount(); ++i) {
    // A fresh copy for each particle, since a hit lowers it to the collision time.
    float fEnd = fTime;
    NiPSysCollider* pkHit = m_spColliders ? m_spColliders->Resolve(fLast, fEnd, *pkData, i) : nullptr;
    if (!pkHit) {
      // For an interval from 1.0 to 1.5, a miss leaves the full 0.5 to be applied, while a hit at
      // 1.2 leaves only the 0.3 after the collision.
      pkInfo[i].m_fLastUpdate = fLast;
      continue;
    }
    pkHit->Respond(fTime, *pkData, i);
    pkInfo[i].m_fLastUpdate = fEnd;
  }
}

NiPointer<NiPSysCollider> NiPSysColliderManager::RemoveCollider(NiPSysCollider* pkCollider) {
  if (!pkCollider) return nullptr;
  NiPSysCollider* pkPrevious = nullptr;
  for (NiPSysCollider* pkWalk = m_spColliders; pkWalk; pkPrevious = pkWalk, pkWalk = pkWalk->GetNext()) {
    if (pkWalk != pkCollider) continue;
    // Taken before relinking, which drops the chain's reference and could otherwise destroy the
    // collider. A collider that is not in the chain gives null and changes nothing.
    NiPointer<NiPSysCollider> spRemoved(pkCollider);
    pkCollider->SetManager(nullptr);
    if (pkPrevious)
      pkPrevious->SetNext(pkCollider->GetNext());
    else
      m_spColliders = pkCollider->GetNext();
    return spRemoved;
  }
  return nullptr;
}

NiObject* NiPSysColliderManager::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysColliderManager;
  CopyMembers(pkClone, kContext);
  // Cloning the head is enough, as each collider clones its successor.
  if (m_spColliders) pkClone->m_spColliders = static_cast<NiPSysCollider*>(m_spColliders->CreateClone(kContext));
  return pkClone;
}

void NiPSysColliderManager::ProcessClone(NiCloneContext& kContext) {
  NiPSysModifier::ProcessClone(kContext);
  // Called on the source chain, where each collider fixes its own clone and passes the call on.
  if (m_spColliders) m_spColliders->ProcessClone(kContext);
}

void NiPSysColliderManager::LoadFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LoadFromStream(kStream);
  kStream.ReadLinkID();
}

void NiPSysColliderManager::LinkFromStream(NiNIFStream& kStream) {
  NiPSysModifier::LinkFromStream(kStream);
  // Resolves only the head; the colliders resolve their own next links.
  m_spColliders = kStream.ResolveLinkIDAs<NiPSysCollider>();
}

bool NiPSysColliderManager::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPSysModifier::RegisterForSave(kStream)) return false;
  if (m_spColliders) m_spColliders->RegisterForSave(kStream);
  return true;
}

void NiPSysColliderManager::SaveToStream(NiNIFStream& kStream) {
  NiPSysModifier::SaveToStream(kStream);
  kStream.SaveLinkID(m_spColliders);
}

bool NiPSysColliderManager::IsEqual(const NiObject* pkOther) const {
  // Comparing the heads extends to the later colliders through their own comparison.
  return NiPSysModifier::IsEqual(pkOther) &&
         NiSameObjects(m_spColliders, static_cast<const NiPSysColliderManager*>(pkOther)->m_spColliders);
}

void NiPSysColliderManager::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifier::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  if (m_spColliders) m_spColliders->AddDebugStrings(kLines);
}
