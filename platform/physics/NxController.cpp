#include "platform/physics/NxController.h"

#include <cmath>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxGeometry.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

NxVec3 ToVec(const NxExtendedVec3& p) { return NxVec3(float(p.x), float(p.y), float(p.z)); }

NxExtendedVec3 Moved(const NxExtendedVec3& p, const NxVec3& d) { return {p.x + d.x, p.y + d.y, p.z + d.z}; }

}  // namespace

NxController::NxController(NxScene& scene, const NxCapsuleControllerDesc& desc, NxActor* actor)
    : userData(desc.userData), m_scene(scene), m_desc(desc), m_actor(actor), m_position(desc.position) {}

bool NxController::setPosition(const NxExtendedVec3& position) {
  m_position = position;
  NxMat34 pose = m_actor->getGlobalPose();
  pose.t = ToVec(position);
  m_actor->setGlobalPose(pose);
  return true;
}

NxShape* NxController::Blocker(const NxExtendedVec3& position, NxU32 activeGroups,
                               const NxGroupsMask* groupsMask) const {
  NxCapsule capsule;
  NxVec3 centre = ToVec(position);
  capsule.p0 = centre - NxVec3(0, 0, m_desc.height / 2);
  capsule.p1 = centre + NxVec3(0, 0, m_desc.height / 2);
  capsule.radius = m_desc.radius;
  NxShape* found[16];
  NxU32 count = m_scene.overlapCapsuleShapes(capsule, NX_ALL_SHAPES, 16, found, nullptr, activeGroups, groupsMask);
  for (NxU32 i = 0; i < count && i < 16; ++i)
    if (&found[i]->getActor() != m_actor && !found[i]->getFlag(NX_SF_DISABLE_COLLISION)) return found[i];
  return nullptr;
}

void NxController::Report(NxShape& shape, const NxVec3& direction, NxF32 length) {
  if (!m_desc.callback) return;
  NxControllerShapeHit hit;
  hit.controller = this;
  hit.shape = &shape;
  hit.worldPos = m_position;
  hit.dir = direction;
  hit.length = length;
  m_desc.callback->onShapeHit(hit);
}

void NxController::move(const NxVec3& displacement, NxU32 activeGroups, NxF32 minDistance, NxU32& collisionFlags,
                        NxF32, const NxGroupsMask* groupsMask) {
  PhysicsStandIn::Record({"NxController::move", this, {displacement.x, displacement.y, displacement.z}});
  collisionFlags = 0;
  NxReal length = displacement.magnitude();
  if (length < minDistance) return;
  int steps = std::min(64, std::max(1, int(std::ceil(length / (m_desc.radius * 0.5f)))));
  NxVec3 step = displacement * (1.0f / steps);
  NxVec3 direction = displacement * (1.0f / length);
  NxVec3 sideways(step.x, step.y, 0), upright(0, 0, step.z);
  for (int i = 0; i < steps; ++i) {
    NxShape* blocker = Blocker(Moved(m_position, step), activeGroups, groupsMask);
    if (!blocker) {
      m_position = Moved(m_position, step);
      continue;
    }
    Report(*blocker, direction, length);
    // Slide: keep the part of the step that is free.
    bool sideFree = sideways.magnitudeSquared() > 0 && !Blocker(Moved(m_position, sideways), activeGroups, groupsMask);
    bool upFree = step.z != 0 && !Blocker(Moved(m_position, upright), activeGroups, groupsMask);
    if (sideFree) m_position = Moved(m_position, sideways);
    else if (sideways.magnitudeSquared() > 0) collisionFlags |= NXCC_COLLISION_SIDES;
    if (upFree) m_position = Moved(m_position, upright);
    else if (step.z != 0) collisionFlags |= step.z < 0 ? NXCC_COLLISION_DOWN : NXCC_COLLISION_UP;
  }
  setPosition(m_position);
}
