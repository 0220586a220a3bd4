/*
 * Owns the actors, joints and materials of one simulated world and answers ray, overlap and
 * blocking queries about its shapes. A step has two halves: simulate stores the elapsed time and
 * marks the scene busy, and fetchResults does the work, clears the mark and reports triggers.
 * Between the two, calls guarded by Idle fail and change nothing. Queries take nearby shapes from
 * the spatial index, filter them through Candidates and only then run the exact shape tests.
 */
#include "platform/physics/NxScene.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxJoint.h"
#include "platform/physics/NxMaterial.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/NxUserReports.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

// Puts the smaller number first, so (3, 1) and (1, 3) share one map entry and pair settings do not
// depend on the order of arguments.
std::pair<NxU16, NxU16> Pair(NxU16 a, NxU16 b) { return {std::min(a, b), std::max(a, b)}; }

// One common bit in any of the four words is enough. A null filter passes every shape, while a
// filter with no bits set passes none.
bool MaskPasses(const NxGroupsMask& shape, const NxGroupsMask* filter) {
  if (!filter) return true;
  return (shape.bits0 & filter->bits0) || (shape.bits1 & filter->bits1) || (shape.bits2 & filter->bits2) ||
         (shape.bits3 & filter->bits3);
}

// The three overloads give Overlap a rough bound for the index lookup, whichever volume it was
// called with.
ShapeBounds VolumeBounds(const NxSphere& sphere) { return ShapeBounds::Around({sphere.center}, sphere.radius); }

ShapeBounds VolumeBounds(const NxBox& box) {
  // The box spans -extents to +extents in its own frame; the pose carries that into the world.
  return ShapeBounds::Of(NxMat34{box.rot, box.center}, -box.extents, box.extents);
}

ShapeBounds VolumeBounds(const NxCapsule& capsule) {
  return ShapeBounds::Around({capsule.p0, capsule.p1}, capsule.radius);
}

}  // namespace

NxScene::NxScene(NxPhysicsSDK& sdk, const NxSceneDesc& desc) : userData(desc.userData), m_sdk(sdk), m_desc(desc) {
  NxMaterialDesc defaults;
  // Index 0 is always taken by a default material, which releaseMaterial refuses to remove.
  m_materials[0] = m_sdk.New<NxMaterial>(NxMaterialIndex(0));
  m_materials[0]->loadFromDesc(defaults);
}

NxScene::~NxScene() {
  // Joints go first, as they point at actors. All three kinds return to the SDK's allocator
  // through Delete.
  for (NxJoint* joint : m_joints) m_sdk.Delete(joint);
  for (NxActor* actor : m_actors) m_sdk.Delete(actor);
  for (auto& entry : m_materials) m_sdk.Delete(entry.second);
}

// The guard for calls that must not run between simulate and fetchResults. It reports the failure
// under the caller's name, so callers just return.
bool NxScene::Idle(const char* call) const {
  if (!m_simulating) return true;
  PhysicsStandIn::Fail(call, "the scene is stepping");
  return false;
}

void NxScene::setGravity(const NxVec3& gravity) {
  if (!Idle("NxScene::setGravity")) return;
  m_desc.gravity = gravity;
  PhysicsStandIn::Record({"NxScene::setGravity", this, {gravity.x, gravity.y, gravity.z}});
}

NxActor* NxScene::createActor(const NxActorDesc& desc) {
  // Recorded ahead of the checks, so refused attempts are recorded too.
  PhysicsStandIn::Record({"NxScene::createActor", this, {float(desc.shapes.size()), desc.body ? 1.0f : 0.0f}});
  if (!Idle("NxScene::createActor")) return nullptr;
  // The switch works once: exchange clears it as it is read. It is used up even if the description
  // would have been invalid, but not while the scene is stepping.
  if (std::exchange(PhysicsStandIn::Switches().refuseNextActor, false)) return nullptr;
  if (!desc.isValid()) {
    PhysicsStandIn::Fail("NxScene::createActor", "invalid actor description");
    return nullptr;
  }
  NxActor* actor = m_sdk.New<NxActor>(*this, desc);
  if (actor) m_actors.push_back(actor);
  return actor;
}

void NxScene::releaseActor(NxActor& actor) {
  if (!Idle("NxScene::releaseActor")) return;
  auto it = std::find(m_actors.begin(), m_actors.end(), &actor);
  if (it == m_actors.end()) return PhysicsStandIn::Fail("NxScene::releaseActor", "unknown actor");
  // A joint keeps plain pointers to its actors, so the actor stays until the joints naming it are
  // released.
  for (NxJoint* joint : m_joints) {
    NxActor *a, *b;
    joint->getActors(&a, &b);
    if (a == &actor || b == &actor) return PhysicsStandIn::Fail("NxScene::releaseActor", "a joint still uses the actor");
  }
  PhysicsStandIn::Record({"NxScene::releaseActor", &actor, {}});
  // This has to come before the deletion, because the pairs are matched by asking their shapes for
  // their actor. No leave event is sent for the dropped pairs.
  ForgetTriggerPairs(actor);
  m_actors.erase(it);
  m_sdk.Delete(&actor);
}

NxJoint* NxScene::createJoint(const NxJointDesc& desc) {
  PhysicsStandIn::Record({"NxScene::createJoint", this, {float(desc.type)}});
  if (!Idle("NxScene::createJoint")) return nullptr;
  // The cast to NxD6JointDesc further down relies on this check.
  if (desc.type != NX_JOINT_D6) {
    PhysicsStandIn::Fail("NxScene::createJoint", "only six-degree-of-freedom joints are made");
    return nullptr;
  }
  // Each actor given must belong to this scene; a null one is skipped here and stands for the
  // world.
  for (NxActor* actor : desc.actor)
    if (actor && std::find(m_actors.begin(), m_actors.end(), actor) == m_actors.end()) {
      PhysicsStandIn::Fail("NxScene::createJoint", "the actor is not in this scene");
      return nullptr;
    }
  if (!desc.actor[0] && !desc.actor[1]) {
    PhysicsStandIn::Fail("NxScene::createJoint", "a joint needs an actor");
    return nullptr;
  }
  NxJoint* joint = m_sdk.New<NxJoint>(static_cast<const NxD6JointDesc&>(desc));
  if (joint) m_joints.push_back(joint);
  return joint;
}

void NxScene::releaseJoint(NxJoint& joint) {
  if (!Idle("NxScene::releaseJoint")) return;
  auto it = std::find(m_joints.begin(), m_joints.end(), &joint);
  if (it == m_joints.end()) return PhysicsStandIn::Fail("NxScene::releaseJoint", "unknown joint");
  PhysicsStandIn::Record({"NxScene::releaseJoint", &joint, {}});
  m_joints.erase(it);
  m_sdk.Delete(&joint);
}

NxMaterial* NxScene::createMaterial(const NxMaterialDesc& desc) {
  if (!Idle("NxScene::createMaterial")) return nullptr;
  // Looks for the lowest free index from 1 up: with 0, 1 and 3 in use the new material gets 2. A
  // released index is therefore used again, and an old copy of it may come to name another
  // material.
  NxMaterialIndex index = 1;
  while (m_materials.count(index)) {
    // Stops at the last 16-bit index, since one more increment would wrap to 0 and the search
    // would not end.
    if (index == 0xFFFF) {
      PhysicsStandIn::Fail("NxScene::createMaterial", "no free material index");
      return nullptr;
    }
    ++index;
  }
  NxMaterial* material = m_sdk.New<NxMaterial>(index);
  if (!material) return nullptr;
  m_materials[index] = material;
  PhysicsStandIn::Record({"NxScene::createMaterial", this, {float(index)}});
  material->loadFromDesc(desc);
  return material;
}

void NxScene::releaseMaterial(NxMaterial& material) {
  NxMaterialIndex index = material.getMaterialIndex();
  if (index == 0) return PhysicsStandIn::Fail("NxScene::releaseMaterial", "the default material stays");
  auto it = m_materials.find(index);
  // Comparing the pointer as well catches a material of another scene that has the same index
  // here.
  if (it == m_materials.end() || it->second != &material)
    return PhysicsStandIn::Fail("NxScene::releaseMaterial", "unknown material");
  PhysicsStandIn::Record({"NxScene::releaseMaterial", &material, {float(index)}});
  m_materials.erase(it);
  m_sdk.Delete(&material);
}

NxMaterial* NxScene::getMaterialFromIndex(NxMaterialIndex index) const {
  auto it = m_materials.find(index);
  return it == m_materials.end() ? nullptr : it->second;
}

// The map is ordered by index and holds at least material 0, so there is a last entry to read.
NxMaterialIndex NxScene::getHighestMaterialIndex() const { return m_materials.rbegin()->first; }

void NxScene::setGroupCollisionFlag(NxCollisionGroup group1, NxCollisionGroup group2, bool enable) {
  m_groupCollision[Pair(group1, group2)] = enable;
  PhysicsStandIn::Record({"NxScene::setGroupCollisionFlag", this, {float(group1), float(group2), enable ? 1.0f : 0.0f}});
}

bool NxScene::getGroupCollisionFlag(NxCollisionGroup group1, NxCollisionGroup group2) const {
  auto it = m_groupCollision.find(Pair(group1, group2));
  // Groups collide unless the pair was switched off, so a pair with no entry gives true.
  return it == m_groupCollision.end() || it->second;
}

void NxScene::setFilterOps(NxU32 op0, NxU32 op1, NxU32 op2) {
  m_filterOps[0] = op0;
  m_filterOps[1] = op1;
  m_filterOps[2] = op2;
  PhysicsStandIn::Record({"NxScene::setFilterOps", this, {float(op0), float(op1), float(op2)}});
}

void NxScene::getFilterOps(NxU32& op0, NxU32& op1, NxU32& op2) const {
  op0 = m_filterOps[0];
  op1 = m_filterOps[1];
  op2 = m_filterOps[2];
}

void NxScene::setFilterBool(bool flag) {
  m_filterBool = flag;
  PhysicsStandIn::Record({"NxScene::setFilterBool", this, {flag ? 1.0f : 0.0f}});
}

void NxScene::setFilterConstant0(const NxGroupsMask& mask) {
  m_filterConstants[0] = mask;
  // The whole mask is stored, but only its first two words are recorded.
  PhysicsStandIn::Record({"NxScene::setFilterConstant0", this, {float(mask.bits0), float(mask.bits1)}});
}

void NxScene::setFilterConstant1(const NxGroupsMask& mask) {
  m_filterConstants[1] = mask;
  PhysicsStandIn::Record({"NxScene::setFilterConstant1", this, {float(mask.bits0), float(mask.bits1)}});
}

void NxScene::setActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2, NxU32 flags) {
  m_actorPairFlags[Pair(group1, group2)] = flags;
  PhysicsStandIn::Record({"NxScene::setActorGroupPairFlags", this, {float(group1), float(group2), float(flags)}});
}

NxU32 NxScene::getActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2) const {
  auto it = m_actorPairFlags.find(Pair(group1, group2));
  // Unlike the collision flags, a pair that was not set has no flags at all.
  return it == m_actorPairFlags.end() ? 0 : it->second;
}

// Turns down zero, negative, infinite and NaN sizes. createScene and setTiming both use it, which
// keeps the division in TakeWholeSteps meaningful.
bool NxScene::IsStepSize(NxReal step) { return std::isfinite(step) && step > 0; }

void NxScene::setTiming(NxReal maxTimestep, NxU32 maxIter, NxTimeStepMethod method) {
  if (!Idle("NxScene::setTiming")) return;
  // Fixed steps divide the time by the step size.
  if (!IsStepSize(maxTimestep)) return PhysicsStandIn::Fail("NxScene::setTiming", "step size not a positive number");
  m_desc.maxTimestep = maxTimestep;
  m_desc.maxIter = maxIter;
  m_desc.timeStepMethod = method;
  PhysicsStandIn::Record({"NxScene::setTiming", this, {maxTimestep, float(maxIter), float(method)}});
}

void NxScene::getTiming(NxReal& maxTimestep, NxU32& maxIter, NxTimeStepMethod& method) const {
  maxTimestep = m_desc.maxTimestep;
  maxIter = m_desc.maxIter;
  method = m_desc.timeStepMethod;
}

// Only notes the time and marks the scene busy; nothing moves until fetchResults. A refused time
// leaves the scene idle, so the next fetchResults returns false. Zero is accepted.
void NxScene::simulate(NxReal elapsedTime) {
  if (!Idle("NxScene::simulate")) return;
  // This test is needed beside the next one because NaN is not less than 0 and would pass it.
  if (!std::isfinite(elapsedTime)) return PhysicsStandIn::Fail("NxScene::simulate", "elapsed time not a finite number");
  if (elapsedTime < 0) return PhysicsStandIn::Fail("NxScene::simulate", "negative elapsed time");
  PhysicsStandIn::Record({"NxScene::simulate", this, {elapsedTime}});
  m_elapsed = elapsedTime;
  m_simulating = true;
}

bool NxScene::flushStream() {
  PhysicsStandIn::Record({"NxScene::flushStream", this, {}});
  return true;
}

// Returns false when no step is pending, or when the caller does not block and the stepNotReady
// switch is on; the step then stays pending for a later call. The status is only recorded.
bool NxScene::fetchResults(NxSimulationStatus status, bool block, NxU32* errorState) {
  if (errorState) *errorState = 0;
  if (!m_simulating) return false;
  if (!block && PhysicsStandIn::Switches().stepNotReady) return false;
  PhysicsStandIn::Record({"NxScene::fetchResults", this, {float(status), block ? 1.0f : 0.0f}});
  // The step runs here, all at once: kinematic targets, then dynamics in
  // fixed sub-steps or one variable step.
  for (NxActor* actor : m_actors) {
    // Both calls run once per fetch, before any sub-step, and also when the elapsed time is too
    // short to make one.
    actor->ApplyKinematicTarget();
    actor->TakeKinematicVelocity(m_elapsed);
  }
  if (m_desc.timeStepMethod == NX_TIMESTEP_VARIABLE) {
    // A variable step of zero length is skipped, but the trigger report below still runs.
    if (m_elapsed > 0) Step(m_elapsed);
  } else {
    const NxU32 steps = TakeWholeSteps();
    for (NxU32 i = 0; i < steps; ++i) Step(m_desc.maxTimestep);
  }
  // Cleared before the report, so a trigger callback already sees an idle scene.
  m_simulating = false;
  ReportTriggers();
  return true;
}

// Adds the elapsed time to what was left over and returns how many fixed steps to run. With a step
// of 0.25 and 0.625 elapsed it returns 2 and keeps 0.125; another 0.625 makes 0.75, which is 3
// steps with nothing left. With a limit of 1 the first call returns 1 and still keeps only 0.125.
NxU32 NxScene::TakeWholeSteps() {
  const NxReal step = m_desc.maxTimestep;
  m_accumulated += m_elapsed;
  // A rounding below 0 makes no step to take back.
  const NxReal whole = std::max(NxReal(0), std::floor(m_accumulated / step));
  // Time past the iteration limit is dropped; beyond 2^24 steps their
  // product no longer leaves the remainder, and a sum past the float range
  // none at all.
  if (whole < EXACT_STEP_COUNT) {
    m_accumulated -= whole * step;
  } else {
    m_accumulated = std::isfinite(m_accumulated) ? std::fmod(m_accumulated, step) : 0;
  }
  // Capped before it becomes a count.
  return whole < NxReal(m_desc.maxIter) ? NxU32(whole) : m_desc.maxIter;
}

// Drops the pairs in which the actor owns either the trigger or the other shape. Using the
// iterator that erase returns keeps the loop valid.
void NxScene::ForgetTriggerPairs(const NxActor& actor) {
  for (auto it = m_triggerPairs.begin(); it != m_triggerPairs.end();)
    it = &it->first->getActor() == &actor || &it->second->getActor() == &actor ? m_triggerPairs.erase(it) : ++it;
}

// Finds the present overlaps of trigger shapes and compares them with those of the last fetch. A
// pair only in the old set has left, one only in the new set has entered, and one in both has
// stayed. Pairs have a direction, trigger first, so two triggers that overlap can give two pairs.
void NxScene::ReportTriggers() {
  std::set<std::pair<NxShape*, NxShape*>> current;
  for (NxActor* actor : m_actors) {
    NxShape* const* shapes = actor->getShapes();
    for (NxU32 i = 0; i < actor->getNbShapes(); ++i) {
      NxShape* trigger = shapes[i];
      // Any of the three flags is enough to track the shape. A trigger that wants only enter
      // events must still be followed, or each fetch would look like a new entry.
      if (!(trigger->getFlag(NX_TRIGGER_ON_ENTER) || trigger->getFlag(NX_TRIGGER_ON_LEAVE) ||
            trigger->getFlag(NX_TRIGGER_ON_STAY)))
        continue;
      // All groups are let in, though Candidates still drops shapes whose group is 32 or higher.
      // Shapes of the trigger's own actor do not set it off.
      for (NxShape* other : Candidates(m_index.Near(trigger->Bounds()), NX_ALL_SHAPES, 0xFFFFFFFF, nullptr))
        if (&other->getActor() != actor && trigger->OverlapsShape(*other)) current.insert({trigger, other});
    }
  }
  if (m_triggerReport) {
    // Leaves first: a shape moving from one trigger into another leaves the
    // first before it enters the second.
    for (const auto& pair : m_triggerPairs)
      if (!current.count(pair) && pair.first->getFlag(NX_TRIGGER_ON_LEAVE))
        m_triggerReport->onTrigger(*pair.first, *pair.second, NX_TRIGGER_ON_LEAVE_EVENT);
    for (const auto& pair : current) {
      // Asks the old set, which is why m_triggerPairs is replaced only after the events are sent.
      bool stayed = m_triggerPairs.count(pair) != 0;
      NxShapeFlag wanted = stayed ? NX_TRIGGER_ON_STAY : NX_TRIGGER_ON_ENTER;
      if (pair.first->getFlag(wanted))
        m_triggerReport->onTrigger(*pair.first, *pair.second,
                                   stayed ? NX_TRIGGER_ON_STAY_EVENT : NX_TRIGGER_ON_ENTER_EVENT);
    }
  }
  // Updated even without a report object, so one installed later gets no enter events for overlaps
  // that were already there.
  m_triggerPairs = std::move(current);
}

void NxScene::Step(NxReal step) { PhysicsStandIn::Backend().Step(*this, step); }

// The data comes from the switches and not from the scene's own shapes, so every scene returns the
// same pointer.
const NxDebugRenderable* NxScene::getDebugRenderable() const { return PhysicsStandIn::Switches().debugRenderable; }

// Counts afresh from the actor and joint lists at each call. The max fields repeat the present
// counts and are not peaks over time.
void NxScene::getStats(NxSceneStats& stats) const {
  // The per-actor counters below add to the values copied here, so m_stats must hold zero in those
  // fields.
  stats = m_stats;
  stats.numActors = stats.maxActors = getNbActors();
  stats.numJoints = stats.maxJoints = getNbJoints();
  for (NxActor* actor : m_actors) {
    NxU32& shapes = actor->isDynamic() ? stats.numDynamicShapes : stats.numStaticShapes;
    shapes += actor->getNbShapes();
    if (actor->isDynamic()) ++stats.numDynamicActors;
    if (actor->isDynamic() && !actor->isSleeping()) ++stats.numDynamicActorsInAwakeGroups;
  }
  stats.maxDynamicActors = stats.numDynamicActors;
  stats.maxDynamicActorsInAwakeGroups = stats.numDynamicActorsInAwakeGroups;
  stats.maxStaticShapes = stats.numStaticShapes;
  stats.maxDynamicShapes = stats.numDynamicShapes;
}

const NxSceneStats2* NxScene::getStats2() const {
  // One shared object with default values, so callers get a pointer that is not null.
  static const NxSceneStats2 none;
  return &none;
}

// Keeps the shapes that match the static or dynamic choice, the group bits and the mask, in the
// order they came. Groups value 5 (binary 101) lets in groups 0 and 2.
std::vector<NxShape*> NxScene::Candidates(std::vector<NxShape*> shapes, NxShapesType shapeType, NxU32 groups,
                                          const NxGroupsMask* mask) const {
  auto refused = [&](const NxShape* shape) {
    const NxU32 kind = shape->getActor().isDynamic() ? NX_DYNAMIC_SHAPES : NX_STATIC_SHAPES;
    // Groups of 32 and up are refused before the shift, because shifting a 32-bit value that far
    // is undefined.
    return !(shapeType & kind) || shape->getGroup() >= 32 || !((groups >> shape->getGroup()) & 1) ||
           !MaskPasses(shape->getGroupsMask(), mask);
  };
  shapes.erase(std::remove_if(shapes.begin(), shapes.end(), refused), shapes.end());
  return shapes;
}

// Gathers what might stop a capsule moving from one place to another. It tests bounds and filters
// only, so the caller still has to find the real contacts.
std::vector<NxShape*> NxScene::Blockers(const NxCapsule& from, const NxCapsule& to, NxU32 activeGroups,
                                        const NxGroupsMask* groupsMask, const NxActor* own) const {
  // The bounds go round the ends of both capsules, so shapes between them are found too. Only the
  // first radius is used; the two are taken to be equal.
  const ShapeBounds volume = ShapeBounds::Around({from.p0, from.p1, to.p0, to.p1}, from.radius);
  std::vector<NxShape*> shapes = Candidates(m_index.Near(volume), NX_ALL_SHAPES, activeGroups, groupsMask);
  shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                              [&](const NxShape* shape) {
                                // The mover's own shapes would block it at once. With a null own
                                // no actor is left out.
                                return &shape->getActor() == own || shape->getFlag(NX_SF_DISABLE_COLLISION);
                              }),
               shapes.end());
  return shapes;
}

NxShape* NxScene::raycastClosestShape(const NxRay& ray, NxShapesType shapeType, NxRaycastHit& hit, NxU32 groups,
                                      NxReal maxDist, NxU32 hintFlags, const NxGroupsMask* groupsMask,
                                      NxShape** cache) const {
  PhysicsStandIn::Record({"NxScene::raycastClosestShape", this,
                          {ray.orig.x, ray.orig.y, ray.orig.z, ray.dir.x, ray.dir.y, ray.dir.z, maxDist}});
  if (!Idle("NxScene::raycastClosestShape")) return nullptr;
  // The query holds each input that can change the answer; a new filter argument must be added to
  // it, or a remembered answer could be given for a different question.
  ClosestRayMemo::Query query;
  query.ray = ray;
  query.shapeType = NxU32(shapeType);
  query.groups = groups;
  query.maxDist = maxDist;
  query.hintFlags = hintFlags;
  // Kept apart from the mask itself, so that no mask and a mask with default contents are
  // different questions.
  query.masked = groupsMask != nullptr;
  if (groupsMask) query.mask = *groupsMask;
  // The index version goes into the lookup because an answer from before a change to the index may
  // no longer hold.
  const ClosestRayMemo::Answer* known = m_closestRays.Find(query, m_index.Version());
  ClosestRayMemo::Answer answer;
  if (known) {
    answer = *known;
  } else {
    for (NxShape* shape : Candidates(m_index.Along(ray, maxDist), shapeType, groups, groupsMask)) {
      NxRaycastHit candidate;
      // The strict comparison keeps the first of two shapes at equal distance.
      if (shape->Raycast(ray, maxDist, candidate) && (!answer.shape || candidate.distance < answer.hit.distance)) {
        answer.hit = candidate;
        answer.shape = shape;
      }
    }
    // Trimmed before the answer is kept, which is why hintFlags is part of the query. Only the
    // flag bits change; the other fields stay filled in.
    if (answer.shape) answer.hit.flags &= hintFlags;
    // Misses are kept as well, as an answer with a null shape.
    m_closestRays.Keep(query, answer);
  }
  // A miss leaves the caller's hit as it was.
  if (answer.shape) hit = answer.hit;
  // The cache is only written, not read as a hint.
  if (answer.shape && cache) *cache = answer.shape;
  return answer.shape;
}

NxU32 NxScene::raycastAllShapes(const NxRay& ray, NxUserRaycastReport& report, NxShapesType shapeType, NxU32 groups,
                                NxReal maxDist, NxU32 hintFlags, const NxGroupsMask* groupsMask) const {
  PhysicsStandIn::Record({"NxScene::raycastAllShapes", this,
                          {ray.orig.x, ray.orig.y, ray.orig.z, ray.dir.x, ray.dir.y, ray.dir.z, maxDist}});
  if (!Idle("NxScene::raycastAllShapes")) return 0;
  NxU32 count = 0;
  // Hits are reported in the order the index gives them, not sorted by distance.
  for (NxShape* shape : Candidates(m_index.Along(ray, maxDist), shapeType, groups, groupsMask)) {
    NxRaycastHit hit;
    if (!shape->Raycast(ray, maxDist, hit)) continue;
    // Counted before the report is asked, so the hit on which it stops the cast is included.
    ++count;
    hit.flags &= hintFlags;
    if (!report.onHit(hit)) break;
  }
  return count;
}

// Shared body of the three overlap queries. It returns the full number of hits even when the
// caller's array is smaller: 5 hits with nbShapes 3 fill three entries and return 5.
template <typename Volume>
NxU32 NxScene::Overlap(const char* call, const Volume& volume, NxShapesType shapeType, NxU32 nbShapes,
                       NxShape** shapes, NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups,
                       const NxGroupsMask* mask) const {
  PhysicsStandIn::Record({call, this, {float(shapeType), float(nbShapes), float(activeGroups)}});
  if (!Idle(call)) return 0;
  std::vector<NxShape*> hits;
  for (NxShape* shape : Candidates(m_index.Near(VolumeBounds(volume)), shapeType, activeGroups, mask))
    if (shape->Overlaps(volume)) hits.push_back(shape);
  // A null array is allowed and skips the copy, for callers that want only the count or the
  // callback.
  for (NxU32 i = 0; shapes && i < std::min<NxU32>(nbShapes, hits.size()); ++i) shapes[i] = hits[i];
  // The callback gets all hits in one batch, whatever nbShapes is, so its result has nothing left
  // to stop. It is not called when there are no hits.
  if (callback && !hits.empty()) callback->onEvent(static_cast<NxU32>(hits.size()), hits.data());
  return static_cast<NxU32>(hits.size());
}

// The unnamed last argument has no effect, here and in the two queries below.
NxU32 NxScene::overlapSphereShapes(const NxSphere& sphere, NxShapesType shapeType, NxU32 nbShapes, NxShape** shapes,
                                   NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups,
                                   const NxGroupsMask* groupsMask, bool) const {
  return Overlap("NxScene::overlapSphereShapes", sphere, shapeType, nbShapes, shapes, callback, activeGroups,
                 groupsMask);
}

NxU32 NxScene::overlapOBBShapes(const NxBox& box, NxShapesType shapeType, NxU32 nbShapes, NxShape** shapes,
                                NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups,
                                const NxGroupsMask* groupsMask, bool) const {
  return Overlap("NxScene::overlapOBBShapes", box, shapeType, nbShapes, shapes, callback, activeGroups, groupsMask);
}

NxU32 NxScene::overlapCapsuleShapes(const NxCapsule& capsule, NxShapesType shapeType, NxU32 nbShapes,
                                    NxShape** shapes, NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups,
                                    const NxGroupsMask* groupsMask, bool) const {
  return Overlap("NxScene::overlapCapsuleShapes", capsule, shapeType, nbShapes, shapes, callback, activeGroups,
                 groupsMask);
}
