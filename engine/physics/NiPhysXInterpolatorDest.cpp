/*
 * Hands an actor's sampled pose to a transform interpolator, from where the animation system can
 * blend it. The pose comes from the rigid body base class; this class adds two plain pointers, the
 * interpolator and the scene parent. Both are carried through cloning and streaming in two passes,
 * first as the original pointer or a link ID, then as the final object.
 */
#include "engine/physics/NiPhysXInterpolatorDest.h"

#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"

NiImplementTypeRecord(NiPhysXInterpolatorDest, NiPhysXRigidBodyDest);

namespace {

// Both absent, or both present and equal by their own test.
bool SameLinkedObject(const NiObject* a, const NiObject* b) { return a ? a->IsEqual(b) : !b; }

}  // namespace

NiPhysXInterpolatorDest::~NiPhysXInterpolatorDest() {
  // Clearing plain pointers deletes nothing; the interpolator and the node belong to others.
  m_interpolator = nullptr;
  m_sceneParent = nullptr;
}

NiObject* NiPhysXInterpolatorDest::CreateClone(NiCloneContext& kContext) {
  auto* clone = new NiPhysXInterpolatorDest;
  RegisterClone(clone, kContext);
  CopyRigidBodyMembers(*clone);
  // These still point at the original's objects until ProcessClone runs.
  clone->m_interpolator = m_interpolator;
  clone->m_sceneParent = m_sceneParent;
  return clone;
}

void NiPhysXInterpolatorDest::ProcessClone(NiCloneContext& kContext) {
  NiPhysXRigidBodyDest::ProcessClone(kContext);
  auto* clone = static_cast<NiPhysXInterpolatorDest*>(kContext.GetClone(this));
  if (!clone) return;
  // Each link is redirected on its own, so a clone can have a new interpolator and still share the
  // original's parent node.
  if (NiObject* interpolator = m_interpolator ? kContext.GetClone(m_interpolator) : nullptr)
    clone->m_interpolator = static_cast<NiTransformInterpolator*>(interpolator);
  if (NiObject* parent = m_sceneParent ? kContext.GetClone(m_sceneParent) : nullptr)
    clone->m_sceneParent = static_cast<NiNode*>(parent);
}

void NiPhysXInterpolatorDest::LoadFromStream(NiNIFStream& kStream) {
  NiPhysXRigidBodyDest::LoadFromStream(kStream);
  // Two IDs are queued here, interpolator then scene parent. LinkFromStream must resolve them in
  // this order, after the base class has taken its own, or each pointer would get another's
  // object.
  kStream.ReadLinkID();
  kStream.ReadLinkID();
}

void NiPhysXInterpolatorDest::LinkFromStream(NiNIFStream& kStream) {
  NiPhysXRigidBodyDest::LinkFromStream(kStream);
  m_interpolator = kStream.ResolveLinkIDAs<NiTransformInterpolator>();
  m_sceneParent = kStream.ResolveLinkIDAs<NiNode>();
}

bool NiPhysXInterpolatorDest::RegisterForSave(NiNIFStream& kStream) {
  // A false from the base ends the registration before the linked objects are visited.
  if (!NiPhysXRigidBodyDest::RegisterForSave(kStream)) return false;
  if (m_interpolator) m_interpolator->RegisterForSave(kStream);
  if (m_sceneParent) m_sceneParent->RegisterForSave(kStream);
  return true;
}

void NiPhysXInterpolatorDest::SaveToStream(NiNIFStream& kStream) {
  NiPhysXRigidBodyDest::SaveToStream(kStream);
  kStream.SaveLinkID(m_interpolator);
  kStream.SaveLinkID(m_sceneParent);
}

bool NiPhysXInterpolatorDest::IsEqual(const NiObject* pkOther) const {
  if (!NiPhysXRigidBodyDest::IsEqual(pkOther)) return false;
  const auto* other = static_cast<const NiPhysXInterpolatorDest*>(pkOther);
  return SameLinkedObject(m_interpolator, other->m_interpolator) &&
         SameLinkedObject(m_sceneParent, other->m_sceneParent);
}

void NiPhysXInterpolatorDest::ApplyToSceneGraph(float time) {
  if (!GetActive() || !m_interpolator) return;
  NiQuaternion rotation;
  NiPoint3 translation;
  PoseAt(time, rotation, translation);
  // The pose is stored as the interpolator's static value, so it stays there until the next call
  // replaces it.
  m_interpolator->SetStaticRotation(rotation);
  m_interpolator->SetStaticTranslation(translation);
}
