/*
 * Moves an upright capsule by sweeping it up, sideways and down in short steps, each tested for
 * overlap at its end. A step is first looked up in m_memos by its exact inputs and the scene's
 * version; otherwise the shapes near it are fetched once and tested, and a blocked step is
 * reported before its end is worked out. m_position advances during the sweeps, and the actor
 * follows once, at the end of move. The whole displacement then goes to the actor, which makes a
 * velocity of it at the scene's step.
 */
#include "platform/physics/NxController.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxGeometry.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/PhysicsStandIn.h"

// Sends (0, 1, 0) to (0, 0, 1). Only the y and z entries are written; those of x stay as the
// matrix was constructed.
NxMat33 NxUprightCapsuleRotation() {
  NxMat33 kRotation;
  kRotation.m[1][1] = 0, kRotation.m[1][2] = -1;
  kRotation.m[2][1] = 1, kRotation.m[2][2] = 0;
  return kRotation;
}

namespace {

NxVec3 ToVec(const NxExtendedVec3& p) { return NxVec3(float(p.x), float(p.y), float(p.z)); }

// Adds in doubles, so that many small steps far from the origin are not rounded to floats one by
// one.
NxExtendedVec3 Moved(const NxExtendedVec3& p, const NxVec3& d) { return {p.x + d.x, p.y + d.y, p.z + d.z}; }

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

NxController::NxController(NxScene& scene, const NxCapsuleControllerDesc& desc, NxActor* actor)
    : userData(desc.userData),
      m_scene(scene),
      m_desc(desc),
      m_actor(actor),
      m_position(desc.position),
      m_debugPosition(desc.position) {}

bool NxController::setPosition(const NxExtendedVec3& position) {
  m_position = position;
  m_debugPosition = position;
  NxMat34 pose = m_actor->getGlobalPose();
  pose.t = ToVec(position);
  m_actor->setGlobalPose(pose);
  return true;
}

NxCapsule NxController::CapsuleAt(const NxExtendedVec3& position) const {
  NxCapsule capsule;
  NxVec3 centre = ToVec(position);
  // The height leaves out the caps: with height 40 and radius 5, a centre at z 100 puts the ends
  // of the axis at 80 and 120 and the tips at 75 and 125.
  capsule.p0 = centre - NxVec3(0, 0, m_desc.height / 2);
  capsule.p1 = centre + NxVec3(0, 0, m_desc.height / 2);
  capsule.radius = m_desc.radius;
  return capsule;
}

std::vector<NxShape*> NxController::Near(const NxVec3& step, NxU32 activeGroups,
                                         const NxGroupsMask* groupsMask) const {
  return m_scene.Blockers(CapsuleAt(m_position), CapsuleAt(Moved(m_position, step)), activeGroups, groupsMask,
                          m_actor);
}

NxShape* NxController::Blocker(const NxExtendedVec3& position, const std::vector<NxShape*>& near) const {
  const NxCapsule capsule = CapsuleAt(position);
  // The list's order decides which shape is named when several overlap.
  for (NxShape* shape : near)
    if (shape->Overlaps(capsule)) return shape;
  return nullptr;
}

void NxController::Report(NxShape& shape, const NxVec3& direction, NxF32 length, const NxVec3& normal) {
  if (!m_desc.callback) return;
  NxControllerShapeHit hit;
  hit.controller = this;
  hit.shape = &shape;
  hit.worldPos = m_position;
  hit.worldNormal = normal;
  hit.dir = direction;
  hit.length = length;
  m_desc.callback->onShapeHit(hit);
}

NxVec3 NxController::HitNormal(NxShape& shape, const NxVec3& direction) const {
  // Only a report reads the normal, so without a callback the ray is spared.
  if (!m_desc.callback) return NxVec3();
  // The exact zeros hold for the downward pass, whose displacement is built with x and y of 0.
  // Other passes report the reverse of their direction.
  return direction.z < 0 && direction.x == 0 && direction.y == 0 ? NormalBelow(shape) : -direction;
}

NxVec3 NxController::NormalBelow(NxShape& shape) const {
  NxRay ray;
  ray.orig = ToVec(m_position);
  ray.dir = NxVec3(0, 0, -1);
  NxRaycastHit hit;
  // Measured from the centre: with height 40 and radius 5 the ray reaches 40 down, 15 past the
  // lower tip. A miss, as when only the rim of the cap touches, counts as level ground.
  const NxReal reach = m_desc.height / 2 + m_desc.radius * 4;
  if (shape.Raycast(ray, reach, hit)) return hit.worldNormal;
  return NxVec3(0, 0, 1);
}

NxExtendedVec3 NxController::CloseIn(const NxVec3& step, const std::vector<NxShape*>& near) const {
  // Fractions of the step: blocked is one known to overlap, free the furthest found clear. For a
  // contact at 0.3 the tries are 0.5 (blocked), 0.25 (free), 0.375 (blocked) and so on. Twelve
  // halvings leave a gap of 1/4096 of the step, and the free side is returned, so the capsule
  // stops just short. If no try is clear it stays where it is.
  NxReal free = 0, blocked = 1;
  for (int i = 0; i < 12; ++i) {
    const NxReal mid = (free + blocked) / 2;
    if (Blocker(Moved(m_position, step * mid), near)) {
      blocked = mid;
    } else {
      free = mid;
    }
  }
  return Moved(m_position, step * free);
}

bool NxController::StepKey::operator==(const StepKey& other) const {
  // Field by field, since padding after the two bools may differ between equal keys.
  return SameBits(from, other.from) && SameBits(step, other.step) && SameBits(direction, other.direction) &&
         activeGroups == other.activeGroups && masked == other.masked && slide == other.slide &&
         SameBits(mask, other.mask) && version == other.version;
}

NxController::StepKey NxController::KeyOf(const NxVec3& step, const NxVec3& direction, NxU32 activeGroups,
                                          const NxGroupsMask* groupsMask, bool slide) const {
  StepKey key;
  key.from = m_position;
  key.step = step;
  key.direction = direction;
  key.activeGroups = activeGroups;
  // Tells a call without a mask from one whose mask has the same bits as the default.
  key.masked = groupsMask != nullptr;
  if (groupsMask) key.mask = *groupsMask;
  key.slide = slide;
  key.version = m_scene.Index().Version();
  return key;
}

const NxController::StepMemo* NxController::Recall(const StepKey& key) const {
  for (const StepMemo& memo : m_memos)
    if (memo.known && memo.key == key) return &memo;
  return nullptr;
}

NxExtendedVec3 NxController::Blocked(const NxVec3& step, NxU32 activeGroups, const NxGroupsMask* groupsMask,
                                     bool slide, bool& closedIn) const {
  closedIn = false;
  const std::vector<NxShape*> near = Near(step, activeGroups, groupsMask);
  const NxVec3 alongX(step.x, 0, 0), alongY(0, step.y, 0);
  // Tried only when both axes move, as a step along one axis would repeat the blocked one. A step
  // of (1, 1) against a wall across x finds x blocked and ends at (0, 1); where either axis alone
  // is free, x wins.
  if (slide && step.x != 0 && step.y != 0 && !Blocker(Moved(m_position, alongX), near))
    return Moved(m_position, alongX);
  if (slide && step.x != 0 && step.y != 0 && !Blocker(Moved(m_position, alongY), near))
    return Moved(m_position, alongY);
  closedIn = true;
  return CloseIn(step, near);
}

bool NxController::Sweep(const NxVec3& displacement, NxU32 activeGroups, const NxGroupsMask* groupsMask, bool slide) {
  const NxReal length = displacement.magnitude();
  if (length <= 0) return true;
  // Counted in floats and capped before it becomes a count: a long move
  // past a thin capsule is more steps than any int holds.
  const NxReal pieces = std::ceil(length / (m_desc.radius * 0.5f));
  // With radius 5 a length of 11 gives 5 steps of 2.2, and a length of 1000 would need 400, so it
  // goes in 256 of about 3.9. An infinite count, as from a zero radius, fails the comparison and
  // takes the cap as well.
  const int steps = pieces < NxReal(MAX_SWEEP_STEPS) ? std::max(1, int(pieces)) : MAX_SWEEP_STEPS;
  const NxVec3 step = displacement * (1.0f / steps);
  const NxVec3 direction = displacement * (1.0f / length);
  bool free = true;
  for (int i = 0; i < steps; ++i) {
    // Made anew for each step, because the place has moved and a report may have changed the
    // scene's version.
    const StepKey key = KeyOf(step, direction, activeGroups, groupsMask, slide);
    const StepMemo* recalled = Recall(key);
    StepMemo memo;
    memo.key = key;
    if (recalled) {
      // Copied, because a later Keep may overwrite the slot recalled points to.
      memo = *recalled;
    } else {
      // Every place tried within the step lies between its two ends: one
      // look at the scene serves them.
      memo.blocker = Blocker(Moved(m_position, step), Near(step, activeGroups, groupsMask));
      if (memo.blocker) memo.normal = HitNormal(*memo.blocker, direction);
    }
    if (!memo.blocker) {
      m_position = Moved(m_position, step);
      if (!recalled) Keep(memo);
      continue;
    }
    // Sent for recalled steps too, so the receiver hears of a lasting contact on each move.
    // m_position is still the place before the step, and the length is that of the whole pass.
    Report(*memo.blocker, direction, length, memo.normal);
    free = false;
    // The report's receiver may have changed the scene: the rest of the
    // step is looked at again then.
    if (!memo.known || m_scene.Index().Version() != key.version) {
      memo.to = Blocked(step, activeGroups, groupsMask, slide, memo.closedIn);
      // Kept only if the version still matches the key; otherwise the blocker would come from one
      // scene and the end from another.
      if (m_scene.Index().Version() == key.version) Keep(memo);
    }
    m_position = memo.to;
    // A straight pass ends at its contact. A sliding one goes on, since a later step may find one
    // axis free.
    if (memo.closedIn && !slide) break;
  }
  return free;
}

// The only place that sets known, which Sweep reads to tell a recalled step from a fresh one. The
// slots form a ring, so a fifth step replaces the oldest of four.
void NxController::Keep(StepMemo memo) {
  memo.known = true;
  m_memos[m_nextMemo] = memo;
  m_nextMemo = (m_nextMemo + 1) % m_memos.size();
}

void NxController::move(const NxVec3& displacement, NxU32 activeGroups, NxF32 minDistance, NxU32& collisionFlags,
                        NxF32, const NxGroupsMask* groupsMask) {
  PhysicsStandIn::Record({"NxController::move", this, {displacement.x, displacement.y, displacement.z}});
  // Cleared ahead of the early returns, so that a refused or too short move reports no contact.
  collisionFlags = 0;
  // A length beyond the float range (or no number) leads nowhere: the
  // controller stays where it is.
  if (!std::isfinite(displacement.magnitude()))
    return PhysicsStandIn::Fail("NxController::move", "displacement not a finite length");
  // A move too short to take still counts as the body's move: it stands.
  if (displacement.magnitude() < minDistance) return m_actor->KinematicMoved(NxVec3());
  const NxVec3 sideways(displacement.x, displacement.y, 0);
  const bool moving = sideways.magnitudeSquared() > 0;
  const NxReal rise = displacement.z > 0 ? displacement.z : 0;
  const NxReal stepUp = moving ? m_desc.stepOffset : 0;
  // Up: the step offset first, so that a blocked step never counts as a
  // ceiling; then the requested rise.
  const NxExtendedVec3 start = m_position;
  const NxReal startZ = NxReal(m_position.z);
  if (stepUp > 0) Sweep(NxVec3(0, 0, stepUp), activeGroups, groupsMask, false);
  // The height really gained: under a ceiling 4 above the capsule, an offset of 10 yields 4, and
  // only 4 is taken back below.
  const NxReal stepped = NxReal(m_position.z) - startZ;
  if (rise > 0 && !Sweep(NxVec3(0, 0, rise), activeGroups, groupsMask, false)) collisionFlags |= NXCC_COLLISION_UP;
  if (moving && !Sweep(sideways, activeGroups, groupsMask, true)) collisionFlags |= NXCC_COLLISION_SIDES;
  // On a stair 6 high, the capsule rises 10, moves over it and falls 4 of the 10, ending 6 higher.
  // That contact raises the down flag only if the caller asked to go down.
  const NxReal fall = stepped + (displacement.z < 0 ? -displacement.z : 0);
  if (fall > 0 && !Sweep(NxVec3(0, 0, -fall), activeGroups, groupsMask, false)) {
    if (displacement.z < 0) collisionFlags |= NXCC_COLLISION_DOWN;
  }
  setPosition(m_position);
  // Measured from the place before the step up, so a rise that was taken back cancels out.
  // Subtracting in doubles before narrowing keeps small moves exact far from the origin.
  m_actor->KinematicMoved(NxVec3(float(m_position.x - start.x), float(m_position.y - start.y),
                                 float(m_position.z - start.z)));
}
