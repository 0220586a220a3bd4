/*
 * Holds what colliders have in common: the response to a hit, the settings and the link to the
 * next collider. Calls travel down the chain by recursion, for resolving hits as well as for
 * cloning, saving and debug output. A hit is handled in two steps, Resolve first and then Respond
 * on the collider it returned, which uses the collision point and time stored in that collider.
 * The next collider is owned, while the spawn modifier and the manager are plain back pointers.
 */
#include "engine/particles/NiPSysCollider.h"

#include "engine/particles/NiPSysCloneOrSame.h"
#include "engine/particles/NiPSysColliderManager.h"
#include "engine/particles/NiPSysData.h"
#include "engine/particles/NiPSysSpawnModifier.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysCollider, NiObject);

NiPSysCollider::NiPSysCollider(float fBounce, bool bSpawnOnCollide, bool bDieOnCollide,
                               NiPSysSpawnModifier* pkSpawnModifier)
    : m_fBounce(fBounce),
      m_bSpawnOnCollide(bSpawnOnCollide),
      m_bDieOnCollide(bDieOnCollide),
      m_pkSpawnModifier(pkSpawnModifier) {}

NiPSysCollider::~NiPSysCollider() = default;

NiPSysCollider* NiPSysCollider::Resolve(float fStartTime, float& fEndTime, NiPSysData& kData, uint16_t usParticle) {
  // Tests no shape at this level. At the end of the chain the result is null and fEndTime keeps
  // its value.
  return m_spNext ? m_spNext->Resolve(fStartTime, fEndTime, kData, usParticle) : nullptr;
}

void NiPSysCollider::Respond(float fTime, NiPSysData& kData, uint16_t usParticle) {
  // The move comes first, so the particle is already at the collision point when the spawn call
  // receives its index.
  kData.GetVertices()[usParticle] = m_kCollisionPoint;
  if (m_bSpawnOnCollide && m_pkSpawnModifier) {
    m_pkSpawnModifier->SpawnParticles(fTime, m_fCollisionTime, usParticle,
                                      m_pkManager ? m_pkManager->GetSystem() : nullptr);
  }
  // Removal has to be last: it hands the index to another particle, and the spawn call above still
  // needs the old one.
  if (m_bDieOnCollide) kData.RemoveParticle(usParticle);
}

NiTransform NiPSysCollider::SystemWorldTransform() const {
  NiParticleSystem* pkSystem = m_pkManager ? m_pkManager->GetSystem() : nullptr;
  if (pkSystem) return pkSystem->GetWorldTransform();
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  return kIdentity;
}

void NiPSysCollider::CopyMembers(NiPSysCollider* pkDest, NiCloneContext& kContext) {
  // Enters the pair in the context, where ProcessClone later finds the copy.
  RegisterClone(pkDest, kContext);
  pkDest->m_fBounce = m_fBounce;
  pkDest->m_bSpawnOnCollide = m_bSpawnOnCollide;
  pkDest->m_bDieOnCollide = m_bDieOnCollide;
  // Clones the rest of the chain recursively. The spawn modifier and manager stay null in the copy
  // until ProcessClone sets them.
  if (m_spNext) pkDest->m_spNext = static_cast<NiPSysCollider*>(m_spNext->CreateClone(kContext));
}

void NiPSysCollider::ProcessClone(NiCloneContext& kContext) {
  NiObject::ProcessClone(kContext);
  if (auto* pkClone = static_cast<NiPSysCollider*>(kContext.GetClone(this))) {
    // A modifier that was not cloned in this operation is shared by source and copy.
    pkClone->m_pkSpawnModifier = NiPSysCloneOrSame(kContext, m_pkSpawnModifier);
    pkClone->m_pkManager = NiPSysCloneOrSame(kContext, m_pkManager);
  }
  if (m_spNext) m_spNext->ProcessClone(kContext);
}

void NiPSysCollider::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadValue(m_fBounce);
  kStream.ReadBool(m_bSpawnOnCollide);
  kStream.ReadBool(m_bDieOnCollide);
  // The IDs of the spawn modifier, the manager and the next collider, in the order LinkFromStream
  // resolves them.
  kStream.ReadLinkID();
  kStream.ReadLinkID();
  kStream.ReadLinkID();
}

void NiPSysCollider::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_pkSpawnModifier = kStream.ResolveLinkIDAs<NiPSysSpawnModifier>();
  m_pkManager = kStream.ResolveLinkIDAs<NiPSysColliderManager>();
  m_spNext = kStream.ResolveLinkIDAs<NiPSysCollider>();
  // The link that closes a loop is the one caught. If A links to B first, A's walk ends at B,
  // whose link is still null; when B then links to A, the walk comes back to B and B's link is
  // dropped. Without this the recursive calls down the chain would not end.
  for (const NiPSysCollider* pkWalk = m_spNext; pkWalk; pkWalk = pkWalk->m_spNext) {
    if (pkWalk != this) continue;
    kStream.SetDamaged("Collider chain makes a cycle.");
    m_spNext = nullptr;
    break;
  }
}

bool NiPSysCollider::RegisterForSave(NiNIFStream& kStream) {
  // If the base refuses, the rest of the chain is not visited from here.
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (m_spNext) m_spNext->RegisterForSave(kStream);
  return true;
}

void NiPSysCollider::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(m_fBounce);
  kStream.WriteBool(m_bSpawnOnCollide);
  kStream.WriteBool(m_bDieOnCollide);
  kStream.SaveLinkID(m_pkSpawnModifier);
  kStream.SaveLinkID(m_pkManager);
  kStream.SaveLinkID(m_spNext);
}

bool NiPSysCollider::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkCollider = static_cast<const NiPSysCollider*>(pkOther);
  // Managers are matched only on being present or absent, so chains under different managers can
  // be equal. Comparing the next collider carries the test on down the chain.
  return m_fBounce == pkCollider->m_fBounce && m_bSpawnOnCollide == pkCollider->m_bSpawnOnCollide &&
         m_bDieOnCollide == pkCollider->m_bDieOnCollide &&
         NiSameObjects(m_pkSpawnModifier, pkCollider->m_pkSpawnModifier) &&
         (m_pkManager != nullptr) == (pkCollider->m_pkManager != nullptr) &&
         NiSameObjects(m_spNext, pkCollider->m_spNext);
}

void NiPSysCollider::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("Bounce", m_fBounce));
  kLines.Add(NiMakeDebugString("Spawn on Collide", m_bSpawnOnCollide));
  kLines.Add(NiMakeDebugString("Die on Collide", m_bDieOnCollide));
  kLines.Add(NiMakeDebugString("Spawn Modifier",
                               m_pkSpawnModifier ? static_cast<const char*>(m_pkSpawnModifier->GetName()) : "None"));
  kLines.Add(NiMakeDebugString("Manager", static_cast<const void*>(m_pkManager)));
  // The next collider prints before this one's own lines: for A followed by B the order is A's
  // common part, B's common part, B's own lines, A's own lines.
  if (m_spNext) m_spNext->AddDebugStrings(kLines);
  AddOwnDebugStrings(kLines);
}
