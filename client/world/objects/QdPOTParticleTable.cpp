/*
 * Keeps one particle description per point of time and attaches the matching particle to an actor
 * or a projectile. Register splits a mask into single bits, the attach methods look up one bit,
 * and DetachPOTParticles clears the shared actor slot when an action ends.
 */
#include "client/world/objects/QdPOTParticleTable.h"

#include "engine/scene/NiNode.h"

namespace {

constexpr int32_t kPOTBits[] = {QdPOTParticleTable::ACTION_START, QdPOTParticleTable::PROJECTILE_START,
                                QdPOTParticleTable::ACTION_EVENT};

}  // namespace

void QdPOTParticleTable::Register(const SItemPOTParticleInfo& kInfo) {
  // A mask of 5 stores two copies, under 1 and 4. If 1 is already taken, emplace keeps the old
  // entry there and only 4 gets the new one; call Unregister first to replace an entry.
  for (int32_t iBit : kPOTBits)
    if (kInfo.iPOT & iBit) m_kInfos.emplace(iBit, kInfo);
}

void QdPOTParticleTable::Unregister(int32_t iMask) {
  for (int32_t iBit : kPOTBits)
    if (iMask & iBit) m_kInfos.erase(iBit);
}

bool QdPOTParticleTable::Find(int32_t iPOT, SItemPOTParticleInfo& kInfo) const {
  // The lookup is by exact key, so a combined mask such as 3 finds nothing. On a miss kInfo keeps
  // its old content.
  auto it = m_kInfos.find(iPOT);
  if (it == m_kInfos.end()) return false;
  kInfo = it->second;
  return true;
}

const std::string& QdPOTParticleTable::ParticleIDFor(int32_t iPOT, const SItemPOTParticleInfo& kInfo) {
  // The result refers into kInfo, so kInfo must outlive its use.
  return (iPOT & PROJECTILE_START) ? kInfo.kSecondParticleID : kInfo.kParticleID;
}

bool QdPOTParticleTable::AttachPOTParticleToActor(int32_t iPOT, QdPOTParticleActor& kActor, const std::string& kEventKey) const {
  SItemPOTParticleInfo kInfo;
  if (!Find(iPOT, kInfo)) return false;
  if (!kEventKey.empty() && kEventKey != kInfo.kEventKey) return false;
  const std::string& kID = ParticleIDFor(iPOT, kInfo);
  // A node name wins. Without one, the particle is placed at the second node's world position with
  // the actor's own rotation.
  if (!kInfo.kNodeName.empty()) {
    kActor.AttachParticleS(PARTICLE_SLOT, kInfo.kNodeName, kID, kInfo.fScale);
  } else {
    kActor.AttachParticleToPointWithRotate(PARTICLE_SLOT, kActor.GetNodeWorldPosition(kInfo.kSecondNodeName),
                                           kActor.GetRotation(), kID, kInfo.fScale);
  }
  return true;
}

bool QdPOTParticleTable::AttachPOTParticleToProjectile(int32_t iPOT, NiNode& kProjectile, const ParticleMaker& kMaker) const {
  SItemPOTParticleInfo kInfo;
  if (!Find(iPOT, kInfo) || !kMaker) return false;
  NiPointer<NiAVObject> spParticle = kMaker(ParticleIDFor(iPOT, kInfo), kInfo.fScale);
  if (!spParticle) return false;
  kProjectile.AttachChild(spParticle);
  return true;
}

void QdPOTParticleTable::DetachPOTParticles(QdPOTParticleActor& kActor) const {
  for (int32_t iBit : kPOTBits) {
    auto it = m_kInfos.find(iBit);
    // All points of time share one slot, so with two entries asking for it DetachFrom is called
    // twice and must accept an empty slot.
    if (it != m_kInfos.end() && it->second.bDetachWhenActionEnd) kActor.DetachFrom(PARTICLE_SLOT);
  }
}
