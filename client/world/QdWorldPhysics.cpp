// The world's physics scene: its set-up for a map, the one physics lock,
// the queries of the world thread, the trigger volumes bound to the map's
// triggers, and the trigger events dispatched after each step.
#include <cstdlib>
#include <string>

#include "client/actor/QdPilot.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/system/NiLogger.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "rules/units/CUnit.h"

namespace {

// Used at both ends: BindTriggerVolumes gives this group to volumes still in group 0, and
// DispatchTriggerEvents accepts trigger events by it. The two uses must keep the same value.
constexpr uint32_t kTriggerVolumeGroup = 15;
constexpr uint32_t kShineStoneGroup = 16;
constexpr uint32_t kStatisticsChannel = 15;
// Shapes of these groups are never made triggers.
constexpr uint32_t kNeverTriggerGroups[] = {8, 12};

}  // namespace

// Does nothing when a scene exists, so it may be called again. Failure is only asserted, not
// returned, which is why LoadPhysX tests the scene for itself.
void QdWorld::CreatePhysXScene() {
  if (GetPhysXScene() != nullptr) return;
  m_kPhysics.CreateScene(QdWorldServices::Get().CallGate("UsePhysXThread"));
  if (GetPhysXScene() == nullptr || GetPhysXScene()->GetPhysXScene() == nullptr) {
    client::AssertLine("QdWorld::CreatePhysXScene", __LINE__, "pkNxScene");
  }
}

// Prepares the scene for a map: builds it if needed, sets gravity and the reporters under the
// lock, then resets its time and timing. False is returned only when there is no scene wrapper at
// all; a wrapper still without its NxScene skips the locked settings and returns true.
bool QdWorld::LoadPhysX(bool bSceneExists) {
  NiPhysXScene* pkScene = GetPhysXScene();
  if (pkScene == nullptr) {
    client::AssertLine("QdWorld::LoadPhysX", __LINE__, "!\"NiPhysXScene not found\"");
    return false;
  }
  // Held while the scene is built and configured, so that no step runs meanwhile. A return added
  // before the matching LockPhysX(false) would leave the lock taken.
  LockPhysX(true);
  // Built only when the caller reports no existing scene and the wrapper holds none, so a scene
  // already there is kept.
  if (!bSceneExists && pkScene->GetPhysXScene() == nullptr) pkScene->BuildFromSnapshot(0);
  if (NxScene* pkNxScene = pkScene->GetPhysXScene()) {
    // Gravity pulls along negative z, the vertical axis of the world.
    pkNxScene->setGravity(NxVec3(0.0f, 0.0f, -490.0f));
    // The scene keeps these pointers to members of the world, so the world must outlive any step
    // that reports to them. DispatchTriggerEvents later takes the events the trigger reporter
    // gathered.
    pkNxScene->setUserTriggerReport(&m_kTriggerReporter);
    pkNxScene->setUserContactReport(&m_kContactReporter);
    pkNxScene->setActorGroupPairFlags(2, 3, 14);
  }
  LockPhysX(false);
  pkScene->SetTime(0.0f);
  pkScene->SetUpdateSources(true);
  pkScene->SetUpdateDestinations(true);
  ApplyPhysXTiming();
  pkScene->SetDebugDrawing(QdWorldServices::Get().IsPhysXDebug(), GetSceneRoot());
  return true;
}

// Passes the step settings to the physics along with the current update speed. The configured
// values are cached in m_kPhysXTiming, while m_fUpdateSpeed is read on each call, so call this
// again after the speed changes. Without configuration it uses 60 steps per second, one iteration
// and no fixed step.
void QdWorld::ApplyPhysXTiming() {
  // Read once: slow motion changes the speed every frame.
  if (!m_kPhysXTiming.bRead) {
    QdWorldServices& kServices = QdWorldServices::Get();
    m_kPhysXTiming.iStepsPerSecond = kServices.GetConfigInt("Debug", "PhysX.TimeStep", 60);
    m_kPhysXTiming.iMaxIter = kServices.GetConfigInt("Debug", "PhysX.MaxIter", 1);
    m_kPhysXTiming.bFixed = kServices.GetConfigInt("Debug", "PhysX.FixedStep", 0) != 0;
    m_kPhysXTiming.bRead = true;
  }
  m_kPhysics.SetTiming(m_fUpdateSpeed, static_cast<float>(m_kPhysXTiming.iStepsPerSecond),
                       static_cast<uint32_t>(m_kPhysXTiming.iMaxIter), m_kPhysXTiming.bFixed);
}

// True waits for the physics lock and takes it; false releases it. Callers must pair the two.
// Without a scene neither does anything, so the scene must not appear or vanish between the two
// calls of a pair.
void QdWorld::LockPhysX(bool bEnter) {
  if (GetPhysXScene() == nullptr) return;
  if (bEnter) {
    m_kPhysics.LockAndWait();
  } else {
    m_kPhysics.Unlock();
  }
}

// Runs one step, then hands out the trigger events it left. Without a scene neither happens, and
// the controllers are not updated from here either.
void QdWorld::StepPhysX(float fTime) {
  if (GetPhysXScene() == nullptr) return;
  m_kPhysics.Simulate(fTime, [] { QdWorldServices::Get().UpdateControllers(); });
  // The step is over and the lock is free: what the triggers run may take it.
  DispatchTriggerEvents();
}

// Returns the closest shape hit, or null. A missing query scene also gives null, and kHit is then
// not written, so read it only after a non-null result.
NxShape* QdWorld::Raycast(const NxRay& kRay, NxShapesType eKinds, NxRaycastHit& kHit, uint32_t uiGroups,
                          float fMaxDistance, uint32_t uiHints, const NxGroupsMask* pkMask, NxShape** ppkCache) const {
  NxScene* pkScene = m_kPhysics.GetQueryScene();
  if (pkScene == nullptr) return nullptr;
  return pkScene->raycastClosestShape(kRay, eKinds, kHit, uiGroups, fMaxDistance, uiHints, pkMask, ppkCache);
}

// Returns 0 without a query scene, leaving ppkShapes unwritten and pkReport uncalled. The box and
// capsule queries below behave the same way.
uint32_t QdWorld::OverlapSphereShapes(const NxSphere& kSphere, NxShapesType eKinds, uint32_t uiCapacity,
                                 NxShape** ppkShapes, NxUserEntityReport<NxShape*>* pkReport,
                                 uint32_t uiGroups, const NxGroupsMask* pkMask, bool bAccurate) const {
  NxScene* pkScene = m_kPhysics.GetQueryScene();
  if (pkScene == nullptr) return 0;
  return pkScene->overlapSphereShapes(kSphere, eKinds, uiCapacity, ppkShapes, pkReport, uiGroups, pkMask, bAccurate);
}

// Hits go to kReport, which is not called when there is no query scene; the result is then 0, as
// for a ray that meets nothing.
uint32_t QdWorld::RaycastAllShapes(const NxRay& kRay, NxUserRaycastReport& kReport, NxShapesType eKinds,
                                   uint32_t uiGroups, float fMaxDistance, uint32_t uiHints,
                                   const NxGroupsMask* pkMask) const {
  NxScene* pkScene = m_kPhysics.GetQueryScene();
  if (pkScene == nullptr) return 0;
  return pkScene->raycastAllShapes(kRay, kReport, eKinds, uiGroups, fMaxDistance, uiHints, pkMask);
}

uint32_t QdWorld::OverlapOBBShapes(const NxBox& kBox, NxShapesType eKinds, uint32_t uiCapacity,
                                 NxShape** ppkShapes, NxUserEntityReport<NxShape*>* pkReport,
                                 uint32_t uiGroups, const NxGroupsMask* pkMask, bool bAccurate) const {
  NxScene* pkScene = m_kPhysics.GetQueryScene();
  if (pkScene == nullptr) return 0;
  return pkScene->overlapOBBShapes(kBox, eKinds, uiCapacity, ppkShapes, pkReport, uiGroups, pkMask, bAccurate);
}

uint32_t QdWorld::OverlapCapsuleShapes(const NxCapsule& kCapsule, NxShapesType eKinds, uint32_t uiCapacity,
                                 NxShape** ppkShapes, NxUserEntityReport<NxShape*>* pkReport,
                                 uint32_t uiGroups, const NxGroupsMask* pkMask, bool bAccurate) const {
  NxScene* pkScene = m_kPhysics.GetQueryScene();
  if (pkScene == nullptr) return 0;
  return pkScene->overlapCapsuleShapes(kCapsule, eKinds, uiCapacity, ppkShapes, pkReport, uiGroups, pkMask, bAccurate);
}

// Reads the node and actor out of a transform destination and makes the actor a trigger volume.
// Both outputs stay unwritten when the object is of another kind, so callers should initialise
// them. True does not promise an actor: MakeTriggerVolume also accepts null, and
// BindTriggerVolumes therefore tests both pointers again.
bool QdWorld::GetPhysXActor(NiObject* pkObject, NiAVObject*& pkNode, NxActor*& pkActor, int32_t iGroup) {
  NiPhysXTransformDest* pkDest = NiDynamicCast<NiPhysXTransformDest>(pkObject);
  if (pkDest == nullptr) return false;
  pkNode = pkDest->GetTarget();
  pkActor = pkDest->GetActor();
  return MakeTriggerVolume(pkActor, iGroup);
}

// Turns the actor's first shape into a trigger; further shapes are left alone. False means the
// shape is in an excluded group. A null actor or one without shapes returns true although nothing
// was changed.
bool QdWorld::MakeTriggerVolume(NxActor* pkActor, int32_t iGroup) {
  if (pkActor == nullptr || pkActor->getNbShapes() == 0) return true;
  NxShape* pkShape = pkActor->getShapes()[0];
  // Only a shape still in group 0 takes the new group, and -1 asks for no change. With iGroup 15,
  // a shape in group 0 moves to 15, one in group 5 stays there and still becomes a trigger, and
  // one in group 8 is refused by the loop below.
  if (iGroup != -1 && pkShape->getGroup() == 0) pkShape->setGroup(static_cast<NxCollisionGroup>(iGroup));
  // Tested after the group was assigned, so passing 8 or 12 as iGroup also keeps a group 0 shape
  // from becoming a trigger.
  for (uint32_t uiGroup : kNeverTriggerGroups) {
    if (pkShape->getGroup() == uiGroup) return false;
  }
  pkShape->setFlag(NX_TRIGGER_ENABLE, true);
  return true;
}

// Binds the volumes of the map's scene and of its direct children; children of children are not
// visited. It returns true on every path, also without a scene.
bool QdWorld::LoadPhysXTrigger() {
  NiPhysXScene* pkScene = GetPhysXScene();
  if (pkScene == nullptr) return true;
  BindTriggerVolumes(*pkScene);
  // The volumes of an entity map's trigger models live in the scenes
  // slaved to the map's: bound the same way, or no such trigger would fire.
  for (uint32_t i = 0; i < pkScene->GetChildCount(); ++i) {
    if (NiPhysXScene* pkChild = pkScene->GetChildAt(i)) BindTriggerVolumes(*pkChild);
  }
  return true;
}

// Links volumes to triggers by name: a destination whose node is named like a key of
// m_kContTrigger gets that trigger as its actor's userData. The map's triggers must therefore be
// in the container first. A volume with no match is already flagged as a trigger shape by then,
// but its userData is left untouched.
void QdWorld::BindTriggerVolumes(NiPhysXScene& kScene) {
  for (uint32_t i = 0; i < kScene.GetDestinationCount(); ++i) {
    NiAVObject* pkNode = nullptr;
    NxActor* pkActor = nullptr;
    if (!GetPhysXActor(kScene.GetDestinationAt(i), pkNode, pkActor, kTriggerVolumeGroup)) continue;
    if (pkNode == nullptr || pkActor == nullptr) continue;
    const char* pcName = pkNode->GetName();
    if (pcName == nullptr) continue;
    auto kFound = m_kContTrigger.find(pcName);
    if (kFound != m_kContTrigger.end()) pkActor->userData = kFound->second;
  }
}

// Moves every actor of the scene and all its shapes to one group. PhysX keeps the collision group
// of a shape apart from the group of its actor, so both are set.
void QdWorld::SetPhysXSceneGroup(NiPhysXScene* pkScene, uint32_t uiGroup) {
  NxScene* pkNxScene = pkScene != nullptr ? pkScene->GetPhysXScene() : nullptr;
  if (pkNxScene == nullptr) return;
  for (NxActor* pkActor : pkNxScene->Actors()) {
    for (NxU32 i = 0; i < pkActor->getNbShapes(); ++i) pkActor->getShapes()[i]->setGroup(static_cast<NxCollisionGroup>(uiGroup));
    pkActor->setGroup(static_cast<NxActorGroup>(uiGroup));
  }
}

// Takes the events gathered during the step and routes them by group: shine stones to their own
// handler, trigger volumes to DispatchTriggerEvent, and other groups are dropped. The pointers in
// an event date from the step, so nothing may be read through them before the world has confirmed
// them.
void QdWorld::DispatchTriggerEvents() {
  for (const QdPhysXTriggerReporter::SEvent& kEvent : m_kTriggerReporter.TakeEvents()) {
    QdIWorldObject* pkObject = static_cast<QdIWorldObject*>(kEvent.pvOther);
    if (kEvent.uiGroup == kShineStoneGroup) {
      // Tested for each event in turn, because a handler run for an earlier event may have removed
      // the object.
      if (ContainsObject(pkObject)) DispatchShineStoneEvent(kEvent.pvTrigger, kEvent.pkTriggerActor, *pkObject, kEvent.eStatus);
      continue;
    }
    if (kEvent.uiGroup != kTriggerVolumeGroup) continue;
    QdTrigger* pkTrigger = static_cast<QdTrigger*>(kEvent.pvTrigger);
    // Checked against the world now: either may have gone since the step.
    if (!ContainsObject(pkObject) || !IsTrigger(pkTrigger)) continue;
    DispatchTriggerEvent(*pkTrigger, *pkObject, kEvent.eStatus);
  }
}

// Decides who acts when an object touches a trigger. The local player acts through the object it
// is linked to while riding, or itself when there is no link. A pet gives its linked object, which
// is null when nobody rides it. An object without a pilot gives null.
QdIWorldObject* QdWorld::TriggerActorOf(QdIWorldObject& kObject) const {
  QdPilot* pkPilot = kObject.GetPilot();
  if (pkPilot == nullptr) return nullptr;
  QdWorldServices& kServices = QdWorldServices::Get();
  QdIWorldObject* pkLink = kServices.GetRidingLink(kObject);
  if (kServices.IsMyPlayer(kObject.GetGuid())) return pkLink != nullptr ? pkLink : &kObject;
  // Otherwise only a ridden pet acts, through its rider; any other pet,
  // player, monster or NPC triggers nothing.
  CUnit* pkUnit = pkPilot->GetUnit();
  if (pkUnit == nullptr || pkUnit->UnitType() != UT_PET) return nullptr;
  return pkLink;
}

// Chooses what a trigger event does. The puppets start before the actor is looked up, so they also
// react to objects for which TriggerActorOf returns null; everything after that needs an actor.
void QdWorld::DispatchTriggerEvent(QdTrigger& kTrigger, QdIWorldObject& kObject, NxTriggerFlag eStatus) {
  // Whatever enters sets the trigger's puppets going.
  if (eStatus == NX_TRIGGER_ON_ENTER_EVENT) kTrigger.StartRemoteObjects();
  QdIWorldObject* pkActor = TriggerActorOf(kObject);
  if (pkActor == nullptr) return;
  // A camera trigger runs on enter, stay and leave alike and never reaches OnEnter, OnLeave or
  // OnUpdate. ExecuteCameraTrigger must therefore bear being called repeatedly for the same zone.
  if (kTrigger.GetParam("CAMERA_TYPE") != nullptr) {
    ExecuteCameraTrigger(&kTrigger, pkActor);
    return;
  }
  switch (eStatus) {
    case NX_TRIGGER_ON_ENTER_EVENT: {
      QdTrigger* pkCurrent = QdWorldServices::Get().GetCurrentTrigger(*pkActor);
      // Entering a zone while still in another leaves the old one first and tells it which trigger
      // follows. A plain leave passes null instead. Entering the current trigger again calls
      // OnEnter without a leave.
      if (pkCurrent != nullptr && pkCurrent->GetID() != kTrigger.GetID()) pkCurrent->OnLeave(pkActor, &kTrigger);
      kTrigger.OnEnter(pkActor);
      break;
    }
    case NX_TRIGGER_ON_LEAVE_EVENT:
      kTrigger.OnLeave(pkActor, nullptr);
      break;
    case NX_TRIGGER_ON_STAY_EVENT:
      kTrigger.OnUpdate(pkActor);
      break;
  }
}

// Applies or ends a follow camera adjustment. What is in force is kept on the actor in three
// parameters, the trigger ID, its type and its group, and a recorded ID means an adjustment is
// active. While one is active, another zone cannot replace it; it has to be ended first.
bool QdWorld::ExecuteCameraTrigger(QdTrigger* pkTrigger, QdIWorldObject* pkActor) {
  if (pkTrigger == nullptr || pkActor == nullptr) return false;
  const char* pcType = pkTrigger->GetParam("CAMERA_TYPE");
  if (pcType == nullptr) return false;
  const std::string kType = pcType;
  // The zone's values are those its description's camera adjustment gave.
  const int32_t iGroup = pkTrigger->GetCameraGroup();
  QdWorldServices& kServices = QdWorldServices::Get();
  // The three camera distances travel in one point: width as x, zoom as y and up as z.
  const NiPoint3 kWidthZoomUp(pkTrigger->GetCameraWidth(), pkTrigger->GetCameraZoom(), pkTrigger->GetCameraUp());
  const NiPoint3 kTarget(pkTrigger->GetCameraTargetX(), pkTrigger->GetCameraTargetY(), pkTrigger->GetCameraTargetZ());
  if (!kServices.GetActorParam(*pkActor, "LastCameraTriggerID").empty()) {
    // Only an "OUT" trigger of the recorded group ends an adjustment.
    const std::string kRecordedType = kServices.GetActorParam(*pkActor, "LastCameraTriggerType");
    if (kRecordedType.empty()) return true;
    const int32_t iRecordedGroup = std::atoi(kServices.GetActorParam(*pkActor, "LAST_CAMTRG_GROUP").c_str());
    // With a record of type "IN" and group 3, only an "OUT" trigger of group 3 gets past this
    // line. An "OUT" of group 4, or a second "IN" of group 3 on a stay event, returns false and
    // leaves the camera alone.
    if (kRecordedType == kType || iRecordedGroup != iGroup || kType != "OUT") return false;
    // The record is changed only after the camera took the new values, so a refusal leaves the
    // adjustment recorded and a later event can try again.
    if (!kServices.SetFollowCameraAdjust(kWidthZoomUp, kTarget)) return false;
    kServices.SetActorParam(*pkActor, "LastCameraTriggerID", "");
    kServices.SetActorParam(*pkActor, "LastCameraTriggerType", "");
    return true;
  }
  // With nothing recorded there is nothing to end. Returning here also keeps "OUT" from ever being
  // recorded as the type of an active adjustment.
  if (kType == "OUT") return true;
  // The test above reads an empty recorded ID as no adjustment, so a trigger without an ID could
  // be applied but never found again to be ended.
  if (pkTrigger->GetID().empty()) {
    client::MessageBox("CameraTrigger Execute Error", "Something is wrong. check camera trigger ID");
    return false;
  }
  // Recorded only on success; otherwise later zones would be refused on account of an adjustment
  // that never took effect.
  if (!kServices.SetFollowCameraAdjust(kWidthZoomUp, kTarget)) return false;
  kServices.SetActorParam(*pkActor, "LastCameraTriggerID", pkTrigger->GetID());
  kServices.SetActorParam(*pkActor, "LastCameraTriggerType", kType);
  kServices.SetActorParam(*pkActor, "LAST_CAMTRG_GROUP", std::to_string(iGroup));
  return true;
}

// Logs the step times and the scene's counters, and does nothing without an NxScene. The bracketed
// pairs give the current value and then the maximum.
void QdWorld::LogPhysXStatistics() const {
  NxScene* pkScene = GetPhysXScene() != nullptr ? GetPhysXScene()->GetPhysXScene() : nullptr;
  if (pkScene == nullptr) return;
  NxSceneStats kStats{};
  pkScene->getStats(kStats);
  NiLogger(kStatisticsChannel, "\n\n--------------- %s world physx statistics ---------------\n", GetID().c_str());
  const QdStepTimer& kTimer = m_kPhysics.GetStepTimer();
  // Dividing by 1 while no step has been counted avoids a division by zero; the average then
  // equals the total.
  NiLogger(kStatisticsChannel, "\t time %f, count %d, avg %f\n", kTimer.m_fTotalSeconds,
           static_cast<int>(kTimer.m_uiSteps),
           kTimer.m_fTotalSeconds / static_cast<float>(kTimer.m_uiSteps != 0 ? kTimer.m_uiSteps : 1));
  NiLogger(kStatisticsChannel,
           "\t Contacts(%d,%d), Pairs(%d,%d), DynamicACtorsInAwakeGroups(%d,%d) AxisConstraints(%d,%d)\n",
           kStats.numContacts, kStats.maxContacts, kStats.numPairs, kStats.maxPairs,
           kStats.numDynamicActorsInAwakeGroups, kStats.maxDynamicActorsInAwakeGroups, kStats.numAxisConstraints,
           kStats.maxAxisConstraints);
  NiLogger(kStatisticsChannel,
           "\t SolverBodies(%d,%d), Actors(%d,%d), DynamicActors(%d,%d) StaticShpaes(%d,%d) DynamicShapes(%d,%d), "
           "Joints(%d,%d)\n",
           kStats.numSolverBodies, kStats.maxSolverBodies, kStats.numActors, kStats.maxActors, kStats.numDynamicActors,
           kStats.maxDynamicActors, kStats.numStaticShapes, kStats.maxStaticShapes, kStats.numDynamicShapes,
           kStats.maxDynamicShapes, kStats.numJoints, kStats.maxJoints);
  // The second set of statistics is optional. Entries whose current or maximum value is zero are
  // left out to keep the log short.
  if (const NxSceneStats2* pkMore = pkScene->getStats2()) {
    for (NxU32 i = 0; i < pkMore->numStats; ++i) {
      const NxSceneStatistic& kStat = pkMore->stats[i];
      if (kStat.curValue != 0 && kStat.maxValue != 0) {
        NiLogger(kStatisticsChannel, "\t %s(%d,%d)\n", kStat.name ? kStat.name : "", kStat.curValue, kStat.maxValue);
      }
    }
  }
  NxControllerManager::Shared().printStats();
  NiLogger(kStatisticsChannel, "--------------- physx statistics end ---------------\n\n");
}
