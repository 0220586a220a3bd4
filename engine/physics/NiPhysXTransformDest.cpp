/*
 * Carries an actor's sampled pose to a scene-graph object, and keeps the link to that object
 * through cloning and streaming. The rigid-body base does its part first in each step, and this
 * class adds only the target.
 */
#include "engine/physics/NiPhysXTransformDest.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"

NiImplementTypeRecord(NiPhysXTransformDest, NiPhysXRigidBodyDest);

NiObject* NiPhysXTransformDest::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXTransformDest;
  RegisterClone(clone, kContext);
  CopyRigidBodyMembers(*clone);
  // Provisional: the clone shares the original's target until ProcessClone runs.
  clone->m_target = m_target;
  return clone;
}

// Second cloning pass, run once the clones exist. If the target was cloned too, the clone is moved
// over to that copy; otherwise it goes on driving the original target.
void NiPhysXTransformDest::ProcessClone(NiCloneContext& kContext) {
  NiPhysXRigidBodyDest::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXTransformDest*>(kContext.GetClone(this));
  NiObject* targetClone = m_target ? kContext.GetClone(m_target) : nullptr;
  if (clone && targetClone) clone->m_target = static_cast<NiAVObject*>(targetClone);
}

void NiPhysXTransformDest::LoadFromStream(NiNIFStream& kStream) {
  NiPhysXRigidBodyDest::LoadFromStream(kStream);
  kStream.ReadLinkID();
}

void NiPhysXTransformDest::LinkFromStream(NiNIFStream& kStream) {
  NiPhysXRigidBodyDest::LinkFromStream(kStream);
  m_target = kStream.ResolveLinkIDAs<NiAVObject>();
}

bool NiPhysXTransformDest::RegisterForSave(NiNIFStream& kStream) {
  if (!NiPhysXRigidBodyDest::RegisterForSave(kStream)) return false;
  if (m_target) m_target->RegisterForSave(kStream);
  return true;
}

void NiPhysXTransformDest::SaveToStream(NiNIFStream& kStream) {
  NiPhysXRigidBodyDest::SaveToStream(kStream);
  kStream.SaveLinkID(m_target);
}

bool NiPhysXTransformDest::IsEqual(const NiObject* pkOther) const {
  if (!NiPhysXRigidBodyDest::IsEqual(pkOther)) return false;
  const NiAVObject* other = static_cast<const NiPhysXTransformDest*>(pkOther)->m_target;
  // Targets are compared by content, not by address; two missing targets are equal.
  return m_target ? m_target->IsEqual(other) : !other;
}

// Does nothing while inactive or without a target. Only rotation and translation are written, so
// the target keeps its own scale.
void NiPhysXTransformDest::ApplyToSceneGraph(float time) {
  if (!GetActive() || !m_target) return;
  NiQuaternion rotation;
  NiPoint3 translation;
  PoseAt(time, rotation, translation);
  m_target->SetRotate(rotation);
  m_target->SetTranslate(translation);
}

NiNode* NiPhysXTransformDest::GetSceneGraphParent() const { return m_target ? m_target->GetParent() : nullptr; }
