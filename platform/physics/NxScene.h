#pragma once
// A physics scene: actors, joints and materials, stepped by simulate then
// fetchResults, with ray and overlap queries. Creation, release and writes
// are refused while a step runs.
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/ClosestRayMemo.h"
#include "platform/physics/NxGeometry.h"
#include "platform/physics/NxSceneDesc.h"
#include "platform/physics/NxSceneStats.h"
#include "platform/physics/ShapeIndex.h"

class NxActor;
class NxJoint;
class NxMaterial;
class NxPhysicsSDK;
class NxShape;
struct NxActorDesc;
struct NxDebugRenderable;
struct NxJointDesc;
struct NxMaterialDesc;
class NxUserContactReport;
class NxUserTriggerReport;

enum NxSimulationStatus : NxU32 { NX_RIGID_BODY_FINISHED = 1, NX_ALL_FINISHED = 1 };

class NxScene {
 public:
  NxScene(NxPhysicsSDK& sdk, const NxSceneDesc& desc);
  ~NxScene();
  NxScene(const NxScene&) = delete;
  NxScene& operator=(const NxScene&) = delete;

  NxPhysicsSDK& getPhysicsSDK() const { return m_sdk; }
  NxVec3 getGravity() const { return m_desc.gravity; }
  void setGravity(const NxVec3& gravity);

  NxActor* createActor(const NxActorDesc& desc);
  void releaseActor(NxActor& actor);
  NxU32 getNbActors() const { return static_cast<NxU32>(m_actors.size()); }
  NxActor** getActors() { return m_actors.data(); }
  const std::vector<NxActor*>& Actors() const { return m_actors; }

  NxJoint* createJoint(const NxJointDesc& desc);
  void releaseJoint(NxJoint& joint);
  NxU32 getNbJoints() const { return static_cast<NxU32>(m_joints.size()); }

  // Materials take the next free index; index 0 is the default material.
  NxMaterial* createMaterial(const NxMaterialDesc& desc);
  void releaseMaterial(NxMaterial& material);
  NxMaterial* getMaterialFromIndex(NxMaterialIndex index) const;
  NxMaterialIndex getHighestMaterialIndex() const;

  // Pairs of collision groups that do not collide.
  void setGroupCollisionFlag(NxCollisionGroup group1, NxCollisionGroup group2, bool enable);
  bool getGroupCollisionFlag(NxCollisionGroup group1, NxCollisionGroup group2) const;
  // Group-mask filtering of shape pairs: three operations, a result and two
  // constants.
  void setFilterOps(NxU32 op0, NxU32 op1, NxU32 op2);
  void setFilterBool(bool flag);
  void setFilterConstant0(const NxGroupsMask& mask);
  void setFilterConstant1(const NxGroupsMask& mask);
  void getFilterOps(NxU32& op0, NxU32& op1, NxU32& op2) const;
  bool getFilterBool() const { return m_filterBool; }
  NxGroupsMask getFilterConstant0() const { return m_filterConstants[0]; }
  NxGroupsMask getFilterConstant1() const { return m_filterConstants[1]; }
  void setActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2, NxU32 flags);
  NxU32 getActorGroupPairFlags(NxActorGroup group1, NxActorGroup group2) const;

  // Trigger shapes (sphere, box, capsule) report the shapes of other actors
  // that enter, stay in and leave them after each step, as their flags ask.
  void setUserTriggerReport(NxUserTriggerReport* report) { m_triggerReport = report; }
  NxUserTriggerReport* getUserTriggerReport() const { return m_triggerReport; }
  // Kept for the caller; the stand-in has no contacts to report.
  void setUserContactReport(NxUserContactReport* report) { m_contactReport = report; }
  NxUserContactReport* getUserContactReport() const { return m_contactReport; }

  // A step size that is no positive finite number is refused (reported;
  // the timing stays).
  void setTiming(NxReal maxTimestep = 1.0f / 60.0f, NxU32 maxIter = 8, NxTimeStepMethod method = NX_TIMESTEP_FIXED);
  void getTiming(NxReal& maxTimestep, NxU32& maxIter, NxTimeStepMethod& method) const;
  static bool IsStepSize(NxReal step);
  // An elapsed time that is negative or no finite number is refused.
  void simulate(NxReal elapsedTime);
  bool flushStream();
  // True once the step's results are in; a blocking fetch always completes.
  bool fetchResults(NxSimulationStatus status, bool block = false, NxU32* errorState = nullptr);
  bool isSimulating() const { return m_simulating; }

  const NxDebugRenderable* getDebugRenderable() const;
  void getStats(NxSceneStats& stats) const;
  const NxSceneStats2* getStats2() const;

  // Queries over shapes of the kinds, in the groups (bit per group), passing
  // the groups mask when one is given.
  NxShape* raycastClosestShape(const NxRay& ray, NxShapesType shapeType, NxRaycastHit& hit, NxU32 groups = 0xFFFFFFFF,
                               NxReal maxDist = NX_MAX_REAL, NxU32 hintFlags = 0xFFFFFFFF,
                               const NxGroupsMask* groupsMask = nullptr, NxShape** cache = nullptr) const;
  NxU32 raycastAllShapes(const NxRay& ray, NxUserRaycastReport& report, NxShapesType shapeType,
                         NxU32 groups = 0xFFFFFFFF, NxReal maxDist = NX_MAX_REAL, NxU32 hintFlags = 0xFFFFFFFF,
                         const NxGroupsMask* groupsMask = nullptr) const;
  // Overlaps answer the number of shapes found; at most nbShapes are written.
  NxU32 overlapSphereShapes(const NxSphere& sphere, NxShapesType shapeType, NxU32 nbShapes, NxShape** shapes,
                            NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups = 0xFFFFFFFF,
                            const NxGroupsMask* groupsMask = nullptr, bool accurateCollision = false) const;
  NxU32 overlapOBBShapes(const NxBox& box, NxShapesType shapeType, NxU32 nbShapes, NxShape** shapes,
                         NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups = 0xFFFFFFFF,
                         const NxGroupsMask* groupsMask = nullptr, bool accurateCollision = false) const;
  NxU32 overlapCapsuleShapes(const NxCapsule& capsule, NxShapesType shapeType, NxU32 nbShapes, NxShape** shapes,
                             NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups = 0xFFFFFFFF,
                             const NxGroupsMask* groupsMask = nullptr, bool accurateCollision = false) const;

  // The shapes, in the order they were made, of other actors than the one
  // given that collide and whose bounds meet those of a capsule moved
  // anywhere from the first place to the second (both of one radius): what
  // may stop a character controller along a step. Not a call of the
  // interface: not recorded.
  std::vector<NxShape*> Blockers(const NxCapsule& from, const NxCapsule& to, NxU32 activeGroups,
                                 const NxGroupsMask* groupsMask, const NxActor* own) const;
  // The broad phase the scene's shapes keep themselves in.
  ShapeIndex& Index() { return m_index; }

  void* userData = nullptr;

 private:
  // Whole fixed steps of the accumulated time, at most 2^24 taken exactly.
  static constexpr NxReal EXACT_STEP_COUNT = 16777216.0f;

  bool Idle(const char* call) const;
  void Step(NxReal step);
  // Takes the whole fixed steps out of the accumulated time; those to run,
  // at most the iteration limit.
  NxU32 TakeWholeSteps();
  void ReportTriggers();
  // Forgets the trigger pairs of the actor's shapes.
  void ForgetTriggerPairs(const NxActor& actor);
  // Shapes of the kinds, groups and mask among those found near a volume or
  // along a ray, in the order they were made.
  std::vector<NxShape*> Candidates(std::vector<NxShape*> shapes, NxShapesType shapeType, NxU32 groups,
                                   const NxGroupsMask* mask) const;
  template <typename Volume>
  NxU32 Overlap(const char* call, const Volume& volume, NxShapesType shapeType, NxU32 nbShapes, NxShape** shapes,
                NxUserEntityReport<NxShape*>* callback, NxU32 activeGroups, const NxGroupsMask* mask) const;

  NxPhysicsSDK& m_sdk;
  NxSceneDesc m_desc;
  // Objects made through the SDK's allocator and owned here.
  std::vector<NxActor*> m_actors;
  std::vector<NxJoint*> m_joints;
  std::map<NxMaterialIndex, NxMaterial*> m_materials;
  std::map<std::pair<NxU16, NxU16>, bool> m_groupCollision;
  std::map<std::pair<NxU16, NxU16>, NxU32> m_actorPairFlags;
  NxU32 m_filterOps[3] = {0, 0, 0};
  bool m_filterBool = false;
  NxGroupsMask m_filterConstants[2];
  NxUserTriggerReport* m_triggerReport = nullptr;
  NxUserContactReport* m_contactReport = nullptr;
  std::set<std::pair<NxShape*, NxShape*>> m_triggerPairs;
  bool m_simulating = false;
  NxReal m_elapsed = 0;
  NxReal m_accumulated = 0;
  NxSceneStats m_stats;
  ShapeIndex m_index;
  mutable ClosestRayMemo m_closestRays;
};
