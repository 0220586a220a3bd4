// The world's frame: its clock and time scale, the named steps that scripts
// may switch off, the queues the workers fill, attached particles, the
// object groups and the fades of far objects.
#include <chrono>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdMultiThreadSceneGraphUpdater.h"
#include "client/script/ServerTimeSequence.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldHandOver.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/QdTrigger.h"
#include "client/world/home/QdHome.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiExtraData.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/system/NiLogger.h"
#include "rules/time/QdGameClock.h"

bool QdWorld::Update(float, float fFrameTime) {
  // Gets the unscaled frame time, so a slow motion lasts equally long in real time however slowly
  // the world runs. It comes first because it may change m_fUpdateSpeed, which the next line uses:
  // at speed 0.5 a frame of 0.02 adds 0.01 to m_fAccumTime.
  UpdateSlowMotion(fFrameTime);
  m_fFrameTime = fFrameTime * m_fUpdateSpeed;
  m_fAccumTime += m_fFrameTime;
  QdWorldServices& kServices = QdWorldServices::Get();
  kServices.RunFrameStep(QdWorldServices::EFrameStep::SampleServerTime, m_fAccumTime, m_fFrameTime);
  // With the flag off the world's steps are left out, but m_fAccumTime has already moved on, so
  // the world resumes at a later time and not where it stopped.
  if (m_bUpdateWorld) UpdateWorld(m_fAccumTime, m_fFrameTime);
  UpdateEffectTimeList();
  return true;
}

// Runs the frame around the camera: the content step still sees the camera as the last frame left
// it, then the camera moves, and the peers step picks its rooms from the new view. A closed
// "UpdateWorld" gate ends the frame early, camera and puppet queue included.
bool QdWorld::UpdateWorld(float fTime, float fFrameTime) {
  using EFrameStep = QdWorldServices::EFrameStep;
  QdWorldServices& kServices = QdWorldServices::Get();
  ServerTimeSequence::SetFrameTime(Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime());
  if (!kServices.CallGate("UpdateWorld")) return true;
  // Asked once a frame: the selective root and the far-object culls share it.
  m_bHighWorldQuality = kServices.GetGraphicOption("WORLD_QUALITY") == 1;
  // In other run modes the camera, the result screens and the fades below still run; just the two
  // world steps are left out.
  const bool bWorldSteps = m_iRunMode == 1 || m_iRunMode == 3;
  if (bWorldSteps) UpdateWorldContent(fTime, fFrameTime);
  if (kServices.CallGate("UpdateCamera")) m_kCameraMan.Update(fFrameTime);
  if (bWorldSteps) UpdateWorldPeers(fTime, fFrameTime);
  if (kServices.CallGate("UpdateTemporaryInput")) UpdateDebugInput();
  kServices.RunFrameStep(EFrameStep::ResultScreens, fTime, fFrameTime);
  kServices.RunFrameStep(EFrameStep::ContentMode, fTime, fFrameTime);
  kServices.RunFrameStep(EFrameStep::SkillTargets, fTime, fFrameTime);
  if (kServices.CallGate("UpdateAlphaProcess")) {
    UpdateAlphaProcess(fTime, fFrameTime);
    // The indices are those ParseDistances fills: the first group is cut at MID_END with high
    // world quality and at HIGH_END without it, the second at HIGH_END either way.
    CullByRange(m_kContCullGroup1, m_bHighWorldQuality ? m_afQualityDistance[1] : m_afQualityDistance[0]);
    CullByRange(m_kContCullGroup2, m_afQualityDistance[0]);
  }
  UpdatePuppetAniQueue();
  return true;
}

void QdWorld::UpdateWorldContent(float fTime, float fFrameTime) {
  QdWorldServices& kServices = QdWorldServices::Get();
  processRemoveObjectList(1);
  processUnfreezeObject(1);
  processAddUnitQueue(1);
  // Comes after the unit queue because it looks its actors up by GUID and hands a model back when
  // the actor is not found.
  UpdateEquipQueue();
  const std::string& kUpdate = m_kSettings.GetScriptNames().kUpdate;
  if (kServices.CallGate("UpdateWorldUpdateScript") && !kUpdate.empty()) {
    kServices.CallWorldUpdate(kUpdate, *this, fTime);
  }
  kServices.RunFrameStep(QdWorldServices::EFrameStep::EventScripts, fTime, fFrameTime);
  kServices.UpdateEnvironment(m_iEnvironmentSetID, m_kCameraMan.GetCamera(), fTime, fFrameTime);
  const auto kStart = std::chrono::steady_clock::now();
  if (kServices.CallGate("UpdateWorldObject")) {
    // A list taken first: an object's update may remove objects. The map's
    // order is lent, not copied: it holds every object until the walk ends,
    // and a look at the order meanwhile builds one of its own.
    for (size_t stMap = 0; stMap < 2; ++stMap) {
      uint32_t uiEpoch = 0;
      std::vector<NiPointer<QdIWorldObject>> kObjects = LendObjectsInOrder(stMap, uiEpoch);
      for (const auto& spObject : kObjects) spObject->Update(fTime, fFrameTime);
      GiveBackObjectsInOrder(stMap, std::move(kObjects), uiEpoch);
    }
  }
  // Triggers are not behind the objects' switch.
  const TriggerMap kTriggers = m_kContTrigger;
  // The walk goes over a copy of the map, so a trigger whose update adds or removes triggers does
  // not upset the iteration.
  for (const auto& kEntry : kTriggers) kEntry.second->Update(fTime, fFrameTime);
  // Wall-clock seconds for the objects and the triggers together. The physics step comes after the
  // measurement and is not part of it.
  m_fObjectUpdateTime = std::chrono::duration<float>(std::chrono::steady_clock::now() - kStart).count();
  if (kServices.CallGate("UpdatePhysX")) StepPhysX(fTime);
  UpdateAttachedParticle();
  if (kServices.CallGate("UpdateSelectiveRoot") && m_pkSelectiveNodeRoot != nullptr) {
    UpdateSelectiveRoot(fTime, m_kCameraMan.GetCamera(), m_pkSelectiveNodeRoot);
  }
  if (kServices.CallGate("UpdateDynamicRoot")) UpdateObjectGroups(fTime, fFrameTime);
}

void QdWorld::UpdateWorldPeers(float fTime, float fFrameTime) {
  using EFrameStep = QdWorldServices::EFrameStep;
  QdWorldServices& kServices = QdWorldServices::Get();
  auto* pkRooms = NiDynamicCast<QdPSRoomGroup>(m_pkRoomGroup);
  if (NiCamera* pkCamera = m_kCameraMan.GetCamera(); pkRooms != nullptr && pkCamera != nullptr) {
    pkRooms->UpdateRooms(*pkCamera, fTime, true);
  }
  if (kServices.CallGate("UpdateParticlePos")) {
    for (size_t stMap = 0; stMap < 2; ++stMap) {
      // This is a reference, not a lent list as in the object update. Going by index and reading
      // the size anew each turn keeps no iterator alive across the calls.
      const std::vector<NiPointer<QdIWorldObject>>& kOrder = ObjectsInOrder(stMap);
      for (size_t i = 0; i < kOrder.size(); ++i) kOrder[i]->UpdateAttachedParticles(fTime, fFrameTime);
    }
  }
  kServices.RunFrameStep(EFrameStep::DamageNumbers, fTime, fFrameTime);
  kServices.RunFrameStep(EFrameStep::PlanesIconsEffects, fTime, fFrameTime);
  kServices.RunFrameStep(EFrameStep::PlayerPosition, fTime, fFrameTime);
  if (m_pkWorldActionMan != nullptr) m_pkWorldActionMan->Update(fTime, fFrameTime);
  if (kServices.CallGate("UpdateProjectile")) kServices.RunFrameStep(EFrameStep::Projectiles, fTime, fFrameTime);
  UpdateHouses(fTime, fFrameTime);
  UpdateFocusFilter();
}

// Goes from the local player's pilot to the home pilot found under the player's GUID, and from
// there to the world object with that pilot's GUID. A missing link, or ground of another kind,
// gives null.
QdIWorldObject* QdWorld::FindMyHouseObject() const {
  if (!IsGroundAttr(kTownHouseGround)) return nullptr;
  const QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  const QdPilot* pkPlayer = kPilots.GetPlayerPilot();
  const QdPilot* pkHouse = pkPlayer != nullptr ? kPilots.FindHomePilot(pkPlayer->GetGuid()) : nullptr;
  return pkHouse != nullptr ? FindObject(pkHouse->GetGuid()) : nullptr;
}

void QdWorld::UpdateHouses(float fTime, float fFrameTime) {
  if (m_pkHome) m_pkHome->Update(fTime, fFrameTime);
  if (QdIWorldObject* pkHouse = FindMyHouseObject()) QdWorldServices::Get().UpdateHouse(*pkHouse, fTime, fFrameTime);
}

// Steps the root itself, then decides child by child whether it is updated this frame. An
// "UPDATED" mark on the child remembers the last decision, so the recursive flag change runs just
// when a child enters or leaves the updated set, not in each frame.
void QdWorld::UpdateSelectiveRoot(float fTime, NiCamera* pkCamera, NiNode* pkRoot) {
  if (pkRoot == nullptr) return;
  NiFrustumPlanes kPlanes;
  NiPoint3 kEye = NiPoint3::ZERO;
  if (pkCamera != nullptr) {
    kPlanes.SetFromCamera(*pkCamera);
    kEye = pkCamera->GetWorldTranslate();
  }
  // The root's own step: its controllers (its properties' too when its
  // selective flags ask) and its world data when they ask for it.
  if ((pkRoot->GetFlags() & NiAVObject::SELECTIVE_PROPERTY_CONTROLLERS_MASK) != 0) {
    pkRoot->NiAVObject::RunControllers(fTime);
  } else {
    for (NiTimeController* pkController = pkRoot->GetControllers(); pkController != nullptr;
         pkController = pkController->GetNext()) {
      pkController->Update(fTime);
    }
  }
  if ((pkRoot->GetFlags() & NiAVObject::SELECTIVE_TRANSFORMS_MASK) != 0) pkRoot->NiAVObject::ComputeWorldTransform();
  const bool bLowQuality = !m_bHighWorldQuality;
  // Made once per walk, not per child: each makes a string-table lookup.
  const NiFixedString kLodExempt("USE_UPDATE_LOD");
  const NiFixedString kUpdatedMark("UPDATED");
  NiBound kRunning;
  bool bEmpty = true;
  for (uint32_t i = 0; i < pkRoot->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkRoot->GetAt(i);
    if (pkChild == nullptr) continue;
    const bool bUnmarked = pkChild->GetExtraData(kLodExempt) == nullptr;
    const NiBound& kBound = pkChild->GetWorldBound();
    // Measured to the surface of the bounding sphere, so it is negative when the eye is inside. A
    // centre 1800 away with radius 400 gives 1400: far enough for the frustum test below, yet near
    // enough to be updated at low quality.
    const float fDistance = (kBound.m_kCenter - kEye).Length() - kBound.m_fRadius;
    bool bInside = true;
    if (pkCamera != nullptr && bUnmarked && fDistance > 1000.0f) {
      for (uint32_t p = 0; p < NiFrustumPlanes::MAX_PLANES; ++p) {
        // A sphere lying wholly behind one plane is out of view; one that merely touches the plane
        // still counts as inside.
        if (kPlanes.GetPlane(p).Distance(kBound.m_kCenter) < -kBound.m_fRadius) bInside = false;
      }
    }
    // The exempting mark spares a child both the frustum test and the low-quality distance limit.
    // High quality lifts the distance limit alone.
    const bool bUpdate = bInside && (!bLowQuality || !bUnmarked || fDistance < 1500.0f);
    const bool bUpdated = pkChild->GetExtraData(kUpdatedMark) != nullptr;
    // A child with a zero radius has no usable bound to judge by, so it is updated regardless;
    // that gives it the chance to get one.
    if (bUpdate || kBound.m_fRadius == 0.0f) {
      if (!bUpdated) {
        UpdateGeometryFlagsRecursive(pkChild, false);
        // One mark object is made on first need and shared by the children, since just its
        // presence under the key matters.
        if (m_spUpdatedMark == nullptr) m_spUpdatedMark = new NiExtraData;
        pkChild->AddExtraData(kUpdatedMark, m_spUpdatedMark);
      }
      pkChild->Update(fTime, true);
      if (pkChild->GetWorldBound().m_fRadius > 0.0f) {
        if (bEmpty) {
          kRunning = pkChild->GetWorldBound();
          bEmpty = false;
        } else {
          kRunning.Merge(pkChild->GetWorldBound());
        }
      }
    } else if (bUpdated) {
      pkChild->RemoveExtraData(kUpdatedMark);
      UpdateGeometryFlagsRecursive(pkChild, true);
    }
  }
  // Made from the children updated in this frame that have a radius above 0. Skipped children do
  // not widen it, and with none the root gets a default-built bound.
  pkRoot->SetWorldBound(kRunning);
}

// Answers true when no slow motion was running and false otherwise, the final frame included. That
// last frame sets the speed to 1, whatever end value was asked for.
bool QdWorld::UpdateSlowMotion(float fFrameTime) {
  if (m_kSlowMotion.fRemaining <= 0.0f) return true;
  m_kSlowMotion.fRemaining -= fFrameTime;
  m_kSlowMotion.fScale += m_kSlowMotion.fRate * fFrameTime;
  SetUpdateSpeed(m_kSlowMotion.fRemaining > 0.0f ? m_kSlowMotion.fScale : 1.0f);
  return false;
}

// The scale runs in a straight line: from 0.2 to 1.0 over 2 seconds the rate is 0.4, so the speed
// is 0.6 after one second. A negative duration sets the speed but leaves a running slow motion's
// values alone. With 0 the speed stays at fStart until something else sets it.
void QdWorld::SetSlowMotion(int32_t, float fStart, float fEnd, float fDuration) {
  if (fDuration >= 0.0f) {
    m_kSlowMotion.fScale = fStart;
    // A duration of 0 leaves the slow motion off.
    m_kSlowMotion.fRate = fDuration > 0.0f ? (fEnd - fStart) / fDuration : 0.0f;
    m_kSlowMotion.fRemaining = fDuration;
  }
  SetUpdateSpeed(fStart);
}

void QdWorld::SetUpdateSpeed(float fScale) {
  // A stopped, backward or NaN clock would divide the physics step by zero
  // or run it backwards.
  m_fUpdateSpeed = fScale > 0.0f ? fScale : 0.0001f;
  // The physics timing has to follow the speed, so a change of speed should go through this method
  // and not straight to the member.
  ApplyPhysXTiming();
}

void QdWorld::UpdateEquipQueue() {
  std::list<SEquipEntry> kTaken;
  {
    std::lock_guard<std::mutex> kLock(m_kEquipQueueLock);
    // Swapping holds the lock for a moment only, so threads filling the queue do not wait while
    // items are equipped. Entries added meanwhile stay for the next call.
    kTaken.swap(m_kContEquipQueue);
  }
  for (const SEquipEntry& kEntry : kTaken) {
    auto* pkActor = dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(kEntry.kGuid));
    if (pkActor != nullptr &&
        pkActor->EquipItemProc(kEntry.iItemNo, kEntry.bSetToDefault, kEntry.pkModel, QdActor::LOAD_SCRIPT)) {
      continue;
    }
    // Reached when the actor is missing or did not accept the item; the model is then still this
    // method's to hand back.
    ReturnEquipModel(kEntry.pkModel);
  }
}

// Particles stay while UpdateParticle answers false. On true the particle leaves its group and its
// slot number becomes free for reuse.
void QdWorld::UpdateAttachedParticle() {
  for (auto kIt = m_kContParticle.begin(); kIt != m_kContParticle.end();) {
    NiAVObject* pkObject = kIt->second;
    if (!QdWorldServices::Get().UpdateParticle(pkObject, m_fAccumTime, m_fFrameTime)) {
      ++kIt;
      continue;
    }
    DetachFromObjectGroup(OGT_PARTICLE, pkObject);
    m_kContFreeParticleSlot.insert(kIt->first);
    // Comes last: the object and the slot number above are both read from this entry, and erasing
    // yields the next valid iterator.
    kIt = m_kContParticle.erase(kIt);
  }
}

// Works in one of two ways: with a scene graph updater the children are queued and run together
// after the walk; without one they are updated on the spot and each changed group merges its bound
// once.
void QdWorld::UpdateObjectGroups(float fTime, float fFrameTime) {
  if (m_spSceneGraphUpdater != nullptr) m_spSceneGraphUpdater->SetTime(fTime, fFrameTime);
  for (NiPointer<NiNode>& spGroup : m_aspObjectGroup) {
    if (spGroup == nullptr) continue;
    bool bUpdated = false;
    for (uint32_t i = 0; i < spGroup->GetArrayCount(); ++i) {
      NiAVObject* pkChild = spGroup->GetAt(i);
      if (pkChild == nullptr) continue;
      if (m_spSceneGraphUpdater != nullptr) {
        m_spSceneGraphUpdater->AddNode(pkChild);
      } else {
        // The group's bound is merged once below, not after every child:
        // that was a merge over all its children per child.
        pkChild->UpdateSubtree(fTime, true);
        bUpdated = true;
      }
    }
    if (bUpdated) spGroup->UpdateUpward();
  }
  if (m_spSceneGraphUpdater != nullptr) m_spSceneGraphUpdater->RunAndWait();
}

// With a level view and a distance of 500 the plane lies 500 ahead. Looking 60 degrees down, the
// flattened direction has length 0.5, fPlane becomes 125 and the plane lies 250 ahead. Nodes
// behind the camera give a negative fAhead and stay.
void QdWorld::CullByRange(std::vector<NiPointer<NiAVObject>>& kList, float fDistance) {
  NiCamera* pkCamera = m_kCameraMan.GetCamera();
  if (pkCamera == nullptr || kList.empty()) return;
  if (!(fDistance > 0.0f)) client::AssertLine("QdWorld::cullObjectByRange", __LINE__, "fRange > 0.0f");
  // The viewing direction flattened, not made whole again: the plane comes
  // nearer as the camera looks up or down.
  NiPoint3 kDirection = pkCamera->GetWorldDirection();
  const float fLength = kDirection.Length();
  if (fLength > 0.0f) kDirection = kDirection * (1.0f / fLength);
  kDirection.z = 0.0f;
  // The plane faces the camera through the point fDistance along the
  // direction; a node strictly on the camera's side of it stays.
  const float fPlane = (kDirection.x * kDirection.x + kDirection.y * kDirection.y) * fDistance;
  const NiPoint3 kOrigin = pkCamera->GetWorldTranslate();
  for (NiPointer<NiAVObject>& spObject : kList) {
    if (spObject == nullptr) continue;
    const NiPoint3 kOffset = spObject->GetWorldTranslate() - kOrigin;
    const float fAhead = kOffset.x * kDirection.x + kOffset.y * kDirection.y;
    // The negated less-than also counts a NaN position as beyond the plane.
    SetObjectFade(spObject, 1.0f, !(fAhead < fPlane));
  }
}

// List 1 means the first group, another number the second. Duplicates are not filtered, and the
// counted pointers keep the objects alive while they are listed.
void QdWorld::AddCullObject(int32_t iList, NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  (iList == 1 ? m_kContCullGroup1 : m_kContCullGroup2).push_back(pkObject);
}
