/*
 * Pushes a sampled pose and its estimated velocities into an actor, provided the sequence's blend
 * gives some other entry a share of the node. The sequence link is read as an ID on load and
 * becomes a pointer only in the link pass. Cloning likewise takes two passes: the first copies the
 * original's pointer, the second redirects it if the sequence was cloned too.
 */
#include "engine/physics/NiPhysXDynamicSrc.h"

#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "platform/physics/NxActor.h"

NiImplementTypeRecord(NiPhysXDynamicSrc, NiPhysXRigidBodySrc);

NiPhysXDynamicSrc::~NiPhysXDynamicSrc() { m_sequence = nullptr; }

NiObject* NiPhysXDynamicSrc::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXDynamicSrc;
  RegisterClone(clone, kContext);
  CopyRigidBodyMembers(*clone);
  clone->m_sequence = m_sequence;
  clone->m_itemIndex = m_itemIndex;
  return clone;
}

void NiPhysXDynamicSrc::ProcessClone(NiCloneContext& kContext) {
  NiPhysXRigidBodySrc::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXDynamicSrc*>(kContext.GetClone(this));
  // A sequence outside the cloned set has no clone, so the new source goes on using the original's
  // sequence.
  NiObject* sequenceClone = m_sequence ? kContext.GetClone(m_sequence) : nullptr;
  if (clone && sequenceClone) clone->m_sequence = static_cast<NiControllerSequence*>(sequenceClone);
}

void NiPhysXDynamicSrc::LoadFromStream(NiNIFStream& kStream) {
  NiPhysXRigidBodySrc::LoadFromStream(kStream);
  // The ID is resolved later by LinkFromStream; its place before the item index must match
  // SaveToStream.
  kStream.ReadLinkID();
  kStream.ReadValue(m_itemIndex);
}

void NiPhysXDynamicSrc::LinkFromStream(NiNIFStream& kStream) {
  NiPhysXRigidBodySrc::LinkFromStream(kStream);
  m_sequence = kStream.ResolveLinkIDAs<NiControllerSequence>();
}

bool NiPhysXDynamicSrc::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPhysXRigidBodySrc::RegisterForSave(kStream)) return false;
  if (m_sequence) m_sequence->RegisterForSave(kStream);
  return true;
}

void NiPhysXDynamicSrc::SaveToStream(NiNIFStream& kStream) {
  NiPhysXRigidBodySrc::SaveToStream(kStream);
  kStream.SaveLinkID(m_sequence);
  kStream.WriteValue(m_itemIndex);
}

bool NiPhysXDynamicSrc::IsEqual(const NiObject* pkOther) const {
  if (!NiPhysXRigidBodySrc::IsEqual(pkOther)) return false;
  const auto* other = static_cast<const NiPhysXDynamicSrc*>(pkOther);
  if (m_itemIndex != other->m_itemIndex) return false;
  return m_sequence ? m_sequence->IsEqual(other->m_sequence) : !other->m_sequence;
}

bool NiPhysXDynamicSrc::IsBlended() const {
  // Without a sequence there is no blend to consult, so the source drives its actor whenever it is
  // active.
  if (!m_sequence) return true;
  if (m_itemIndex >= m_sequence->GetCapacity()) return false;
  const NiControllerSequence::InterpItem& item = m_sequence->GetItem(m_itemIndex);
  const NiBlendInterpolator* blend = item.m_pkBlendInterp;
  if (!blend) return false;
  for (uint8_t entry = 0; entry < blend->GetArraySize(); ++entry) {
    // A lone interpolator counts as full weight, whatever weight is stored for it.
    const bool single = blend->GetInterpCount() == 1 && blend->GetSingleIdx() == entry;
    const float weight = single ? 1.0f : blend->GetWeight(entry);
    // With this sequence at entry 0 weighing 0.6 and entry 1 weighing 0.4, entry 0 passes and
    // entry 1 gives true. With 1.0 and 0 the loop runs out and gives false.
    if (entry == item.m_ucBlendIndex) {
      if (weight == 0.0f) return false;
    } else if (weight != 0.0f) {
      return true;
    }
  }
  return false;
}

void NiPhysXDynamicSrc::ApplyToActors(float beginTime, float) {
  NxActor* actor = GetTarget();
  if (!GetActive() || !actor || !IsBlended()) return;
  actor->setGlobalPose(PoseAt(beginTime));
  // A kinematic actor takes the pose but no velocities, as it is moved by poses and not by its own
  // motion.
  if (actor->readBodyFlag(NX_BF_KINEMATIC)) return;
  NxVec3 linear, angular;
  EstimateVelocities(linear, angular);
  actor->setLinearVelocity(linear);
  actor->setAngularVelocity(angular);
}
