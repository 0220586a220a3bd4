/*
 * Ties one loaded map together: its scene roots, triggers, script hooks and the queues that worker
 * threads fill. The constructor makes the new world current for the other parts of the client, and
 * the destructor withdraws it, returns what is still queued and then releases the scene. A new
 * world may be made before the old one is destroyed, so the destructor clears shared state only
 * where it still belongs to this world. WorldLock guards the current-world pointer and decides
 * whether a worker's finished unit or model is queued or disposed of.
 */
#include "client/world/QdWorld.h"

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/IActorItemModels.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdIXmlObject.h"
#include "client/app/QdMultiThreadSceneGraphUpdater.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdEventCameraMan.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorldEventClientMgr.h"
#include "client/world/QdWorldHandOver.h"
#include "client/world/QdWorldServices.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "client/world/effects/QdAVObjectAlphaProcessManager.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/objects/XmlValues.h"
#include "client/world/render/QdScreenBreak.h"
#include "client/world/render/QdScreenEffect.h"
#include "client/world/render/QdSpotLight.h"
#include "client/world/scene/stTreeNode.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

// Read under a shared WorldLock and written under an exclusive one, by the constructor and
// destructor.
QdWorld* g_pkWorld = nullptr;

// The floor under a breakable stack's first piece in the current world.
NiPoint3 BreakableStackFloor(const NiPoint3& kOrigin, float fDistance) {
  // Casts a ray straight down from the origin. Without a current world the answer is (-1, -1, -1).
  QdWorld* pkWorld = QdWorld::GetWorld();
  const NiPoint3 kMiss(-1.0f, -1.0f, -1.0f);
  return pkWorld != nullptr ? pkWorld->ThrowRay(kOrigin, NiPoint3(0.0f, 0.0f, -1.0f), fDistance, 1, -1) : kMiss;
}

}  // namespace

std::shared_mutex& QdWorld::WorldLock() {
  // A function-local static is built on first use, in a thread-safe way, so the lock exists before
  // the first world does.
  static std::shared_mutex s_kLock;
  return s_kLock;
}

QdWorld* QdWorld::GetWorld() {
  // The lock covers the reading of the pointer, not the caller's later use of it. Work that needs
  // the world to stay current must hold WorldLock throughout, as the hand-over functions do.
  std::shared_lock<std::shared_mutex> kRead(WorldLock());
  return g_pkWorld;
}

bool HandOverBuiltUnit(QdWorld* pkWorld, CUnit* pkUnit, QdPilot* pkPilot, float fPostTime) {
  std::shared_lock<std::shared_mutex> kRead(QdWorld::WorldLock());
  // The unit was built for one particular world, so it is queued only if that world is still
  // current. The pointer is compared before it is used, because the world may have been destroyed
  // meanwhile. Holding the shared lock through the enqueue makes the destructor wait, so it finds
  // every unit that was queued.
  if (pkWorld != nullptr && g_pkWorld == pkWorld) {
    pkWorld->EnqueueAddUnit(pkUnit, pkPilot, fPostTime);
    return true;
  }
  QdWorld::DestroyPilotAndUnit(pkUnit, pkPilot);
  return false;
}

bool HandOverEquipModel(const Kt::GUID& kActor, int32_t iItemNo, bool bSetToDefault, IActorItemModel* pkModel) {
  {
    std::shared_lock<std::shared_mutex> kRead(QdWorld::WorldLock());
    // Unlike a built unit, a model names no world: it goes to whichever world is current, even if
    // the map has changed since it was requested.
    if (g_pkWorld != nullptr) {
      g_pkWorld->EnqueueEquipItem(kActor, iItemNo, bSetToDefault, pkModel);
      return true;
    }
  }
  // The inner scope has ended, so the model is returned without holding WorldLock.
  ReturnEquipModel(pkModel);
  return false;
}

void ReturnEquipModel(IActorItemModel* pkModel) {
  if (pkModel == nullptr) return;
  const ActorServices& kServices = ActorServices::Get();
  if (IActorItemModels* pkModels = kServices.itemModels ? kServices.itemModels() : nullptr) pkModels->Cache(pkModel);
}

QdWorld::QdWorld() : QdIScene(10, 10), m_kDescription(*this) {
  {
    // Only the pointer change needs the exclusive lock. From here on an older world is no longer
    // current, and its destructor will find that out by the same comparison.
    std::unique_lock<std::shared_mutex> kWrite(WorldLock());
    g_pkWorld = this;
  }
  IWorld::SetCurrent(this);
  QdSceneWorld::SetCurrent(&m_kSceneLink);
  QdHelperWorld::SetCurrent(&m_kHelperLink);
  QdEffectWorld::SetCurrent(&m_kEffectLink);
  QdBreakableObjectGroupMan::SetGroundProbe(&BreakableStackFloor);
  QdDrawWorld::SetInstance(this);
  QdRenderWorld::SetInstance(this);
  QdWorldServices::Get().EnterWorldParts();
  // The timed effects of an earlier map are no longer listed.
  QdWorldServices::Get().CloseEffectTimeList();
  // The ID is kept because the destructor must drop exactly this set.
  m_iEnvironmentSetID = QdWorldServices::Get().CreateEnvironmentSet();
  CreateAlphaProcessManager();
  m_spSceneGraphUpdater = QdWorldServices::Get().CreateSceneGraphUpdater();
}

QdMultiThreadSceneGraphUpdater* QdWorld::GetSceneGraphUpdater() const { return m_spSceneGraphUpdater; }

QdWorld::~QdWorld() {
  // Script values of this world (and handles of its scene) read as empty.
  ScriptBorrowRegistry::Leave(this);
  ScriptBorrowRegistry::Leave(static_cast<QdIScene*>(this));
  QdEventCameraMan::Instance().Forget(this);
  // A newer world may have installed its own trail manager; only this world's is withdrawn.
  if (m_spTrailNodeMan != nullptr && QdTrailNodeMan::GetInstance() == m_spTrailNodeMan) {
    QdTrailNodeMan::SetInstance(nullptr);
  }
  LogPhysXStatistics();
  bool bCurrent = false;
  {
    std::unique_lock<std::shared_mutex> kWrite(WorldLock());
    // The exclusive lock waits for hand-overs in progress and turns later ones away from this
    // world. bCurrent remembers the outcome, since g_pkWorld may no longer be asked once the lock
    // is released.
    if (g_pkWorld == this) {
      g_pkWorld = nullptr;
      bCurrent = true;
    }
  }
  // Each link is compared before it is cleared, so one that already leads to another world is left
  // alone.
  if (bCurrent) {
    if (IWorld::GetCurrent() == this) IWorld::SetCurrent(nullptr);
    if (QdSceneWorld::GetCurrent() == &m_kSceneLink) QdSceneWorld::SetCurrent(nullptr);
    if (QdHelperWorld::GetCurrent() == &m_kHelperLink) QdHelperWorld::SetCurrent(nullptr);
    if (QdEffectWorld::GetCurrent() == &m_kEffectLink) QdEffectWorld::SetCurrent(nullptr);
    if (QdDrawWorld::GetInstance() == this) QdDrawWorld::SetInstance(nullptr);
    if (QdRenderWorld::GetInstance() == this) QdRenderWorld::SetInstance(nullptr);
  }
  m_spUpdatedMark = nullptr;
  // No worker can queue a model any more: this world is no longer current.
  std::list<SEquipEntry> kModels;
  {
    std::lock_guard<std::mutex> kEquip(m_kEquipQueueLock);
    // Swapping empties the queue in one short step, and the models are then returned without
    // holding the queue lock.
    kModels.swap(m_kContEquipQueue);
  }
  for (const SEquipEntry& kEntry : kModels) ReturnEquipModel(kEntry.pkModel);
  // Queued units were never placed; with the workers off the queue is left
  // as it stands.
  if (QdWorldServices::Get().UseAddUnitThread()) {
    std::list<SAddUnitEntry> kQueued;
    {
      std::lock_guard<std::mutex> kQueue(m_kAddUnitQueueLock);
      kQueued.swap(m_kContAddUnitQueue);
    }
    for (SAddUnitEntry& kEntry : kQueued) QdWorldServices::Get().DestroyPilotAndUnit(kEntry.pkUnit, kEntry.pkPilot);
  }
  // Only the current world lets the parts beside it go: an old map goes at
  // the update after the next one was made, whose events and projectiles
  // stay.
  if (bCurrent) QdWorldServices::Get().ReleaseWorldParts();
  m_spWater.reset();
  m_pkWorldActionMan.reset();
  ReleaseHome();
  DetachAllParticle();
  QdWorldServices::Get().DropEnvironmentSet(m_iEnvironmentSetID);
  if (bCurrent) g_kLinkedPlaneGroupMan.ReleaseAll();
  m_kContWorldText.clear();
  ResetWorldFocusFilter();
  if (bCurrent) {
    g_kScreenBreak.Clear();
    ScreenEffect::QdScreenEffect::GetInstance().Clear();
  }
  RemoveAllObject(false);
  // The stacks went with the objects; only the floor they fall on stays.
  if (bCurrent) QdBreakableObjectGroupMan::SetGroundProbe(nullptr);
  // The map holds raw pointers that this world owns. Triggers without a registration are in the
  // separate list below; a trigger must never be in both, or it would be deleted twice.
  for (auto& kEntry : m_kContTrigger) delete kEntry.second;
  m_kContTrigger.clear();
  for (QdTrigger* pkTrigger : m_kContUnregisteredTrigger) delete pkTrigger;
  m_kContUnregisteredTrigger.clear();
  m_kContShineStone.clear();
  m_spSpotLight.reset();
  m_kContPuppet.clear();
  DetachMapLights();
  m_kContLODNode.clear();
  m_kContCullGroup1.clear();
  m_kContCullGroup2.clear();
  ReleaseNamedRoots();
  m_kPhysics.ReleaseScene();
  ReleaseAlphaProcessManager();
  m_kContAlphaState.clear();
  // These members are only set to null here, after the objects and named roots were released, so
  // that nothing follows them into the old scene.
  m_pkDynamicNodeRoot = nullptr;
  m_pkStaticNodeRoot = nullptr;
  m_pkSelectiveNodeRoot = nullptr;
  m_pkRoomGroup = nullptr;
  if (bCurrent) QdWorldServices::Get().ClearWorldCaches();
  QdWorldServices::Get().ReleaseMapImageCaches();
  m_pkOldMouseOverObject = nullptr;
}

// The roots with a member of their own are also in m_kNamedRoots, so both references must go
// before the nodes can be freed.
void QdWorld::ReleaseNamedRoots() {
  m_kNamedRoots.clear();
  m_spPathRoot = nullptr;
  m_spLadderRoot = nullptr;
  m_spSkyBoxRoot = nullptr;
  m_spLightRoot = nullptr;
  for (NiPointer<NiNode>& spGroup : m_aspObjectGroup) spGroup = nullptr;
  m_kContCamera.clear();
  m_spMiniMapCamera = nullptr;
}

bool QdWorld::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  // Cleared before the description is read, because an ID left over from the previous content
  // would make the new object with that ID count as a duplicate and be refused.
  m_kWEClientObjects.Clear();
  QdWorldEventClientMgr::Get().Clear();
  QdWorldServices::Get().ResetProgressMap();
  // A setting of the configuration file: read per world, not per frame.
  m_bProjectionShadow = QdWorldServices::Get().GetConfigInt("GAME", "UseProjectionShadow", 0) != 0;
  if (pkNode != nullptr) m_kDescription.ParseWorldXml(pkNode);
  // Has to follow the reading of the description, since it regroups the static and selective
  // roots. Those still null are skipped.
  GroupStaticRootsBySphere();
  return true;
}

// Without a minimum to stop at, the grouping would never end: a missing
// function groups nothing.
void QdWorld::GroupStaticRootsBySphere() {
  // The presence test comes first, so a map script without UseSphereTree is never called for it.
  const bool bAsked = HasScriptFunction("UseSphereTree") && CallScriptBool("UseSphereTree");
  if (!bAsked || !HasScriptFunction("GetMinSphereRadius")) return;
  stTreeNode kTree([] { return CallScriptFloat("GetMinSphereRadius"); });
  for (NiNode* pkRoot : {m_pkStaticNodeRoot, m_pkSelectiveNodeRoot}) {
    if (pkRoot == nullptr) continue;
    // Updates the whole tree under the root first, so the grouping by spheres works on current
    // positions and bounds.
    pkRoot->Update(0.0f, true);
    kTree.GroupBySphere(pkRoot, 0);
  }
}

void QdWorld::EnterWorld(const std::string& kID) {
  SetID(kID);
  m_kSettings.GetTimeCondition().ClearId();
}

void QdWorld::OnAddScene() { CallAddSceneHook(); }

bool QdWorld::CallAddSceneHook() {
  const std::string& kHook = m_kSettings.GetScriptNames().kAddScene;
  // An empty hook name means the map asks for no call, which counts as success. OnTerminate treats
  // its hook the same way.
  if (kHook.empty()) return true;
  return QdWorldServices::Get().CallWorldHook(kHook, *this);
}

// At the request itself: the next map is usually read in the same frame and
// starts its own music, which the old map must not stop afterwards.
void QdWorld::OnReserveRemoveScene() {
  const std::string& kHook = m_kSettings.GetScriptNames().kRemoveScene;
  // The script runs before the sound is stopped and unloaded, so it still finds the old map's
  // music in place.
  if (!kHook.empty()) QdWorldServices::Get().CallWorldHook(kHook, *this);
  QdWorldServices::Get().StopBgSound(false);
  QdWorldServices::Get().UnloadBgSound();
}

// The result of the terminate hook is dropped here: a script that answers false does not hold up
// the removal.
void QdWorld::OnRemoveScene() { OnTerminate(); }

bool QdWorld::OnTerminate() {
  const std::string& kHook = m_kSettings.GetScriptNames().kTerminate;
  if (kHook.empty()) return true;
  return QdWorldServices::Get().CallWorldHook(kHook, *this);
}

// A mask of 0 is a question of its own: is bit 0 clear? Otherwise one shared bit is enough. With
// attributes 6, mask 0 gives true (6 & 1 is 0), mask 2 gives true and mask 8 gives false.
bool QdWorld::IsGroundAttr(int32_t iMask) const {
  if (iMask == 0) return (m_iAttr & 1) == 0;
  return (m_iAttr & iMask) != 0;
}

// Looks for the exact key, so upper and lower case matter; GetTriggerByID is the lookup that
// ignores case.
QdTrigger* QdWorld::GetTrigger(const std::string& kID) const {
  auto kFound = m_kContTrigger.find(kID);
  return kFound == m_kContTrigger.end() ? nullptr : kFound->second;
}

QdTrigger* QdWorld::GetTriggerByID(const char* pcID) const {
  if (pcID == nullptr) return nullptr;
  for (const auto& kEntry : m_kContTrigger) {
    // Compares the trigger's own ID rather than the map key and walks the whole map in the worst
    // case. If two IDs differ only in case, the first in map order is returned.
    if (xmlvalue::SameNoCase(kEntry.second->GetID().c_str(), pcID)) return kEntry.second;
  }
  return nullptr;
}

QdTrigger* QdWorld::GetTriggerByIndex(int32_t iIndex) const {
  for (const auto& kEntry : m_kContTrigger) {
    if (kEntry.second->GetIndex() == iIndex) return kEntry.second;
  }
  return nullptr;
}

// Appends to kOut without clearing it, so a caller that reuses the vector must empty it first.
void QdWorld::GetMissionTrigIDOnThisMap(int32_t iMission, std::vector<QdTrigger*>& kOut) const {
  // A trigger's mission number is its PARAM.
  for (const auto& kEntry : m_kContTrigger) {
    if (kEntry.second->GetParamInt() == iMission) kOut.push_back(kEntry.second);
  }
}

bool QdWorld::SetTriggerEnable(QdWorld* pkWorld, const std::string& kID, bool bEnable) {
  if (pkWorld == nullptr) return false;
  // An unknown ID is passed over and still gives true; false means only that there was no world.
  if (QdTrigger* pkTrigger = pkWorld->GetTrigger(kID)) pkTrigger->SetEnable(bEnable);
  return true;
}

bool QdWorld::GetCompletePath(std::map<int32_t, std::string>& kOut) const {
  // With no paths kOut keeps its old content, so the result must be checked before it is read.
  if (m_kContCompletePath.empty()) return false;
  kOut = m_kContCompletePath;
  return true;
}

const tagTblDefMap* QdWorld::GetMapDef(int32_t iMapNo) {
  const CONT_DEFMAP& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  const auto kFound = kMaps.find(tagTBL_KEY<int>(iMapNo));
  // Points at the entry inside the table, not at a copy, so it is valid only as long as the table
  // keeps that entry. An unknown map number gives null.
  return kFound == kMaps.end() ? nullptr : &kFound->second;
}

bool QdWorld::IsInstancedGround(const tagTblDefMap& kMap) {
  // The bits combine to 0xB0001, and any one of them is enough: 0x20004 counts as instanced
  // ground, 0x40000 does not.
  constexpr int32_t kInstancedGroundAttr = 0x10001 | 0x20000 | 0x80000;
  return (kMap.f2[1] & kInstancedGroundAttr) != 0;
}

NiNode* QdWorld::GetObjectGroup(int32_t iGroup) const {
  // Negative numbers and OBJECT_GROUP_COUNT itself are refused, as they would index outside the
  // array. A valid group may still be null.
  if (iGroup < 0 || iGroup >= OBJECT_GROUP_COUNT) return nullptr;
  return m_aspObjectGroup[iGroup];
}

IWorld::EStateTarget QdWorld::SetPuppetWorldEventState(const std::string& kName, int32_t iState,
                                                       int64_t iStartTime) {
  // Searches the puppet group only, so a node of the same name elsewhere in the scene is reported
  // as NotFound. WrongKind means the name exists there but belongs to a node that is no world
  // object.
  NiAVObject* pkFound = FindInPuppetGroup(kName.c_str());
  if (pkFound == nullptr) return EStateTarget::NotFound;
  QdIWorldObject* pkObject = NiDynamicCast<QdIWorldObject>(pkFound);
  if (pkObject == nullptr) return EStateTarget::WrongKind;
  pkObject->SetWorldEventStateID(iState, iStartTime, false);
  return EStateTarget::Applied;
}

IWorld::EStateTarget QdWorld::SetRidableWorldEventState(const Kt::GUID& kGuid, int32_t iState, int64_t iStartTime) {
  QdIWorldObject* pkObject = FindObject(kGuid);
  if (pkObject == nullptr) return EStateTarget::NotFound;
  // The GUID lookup is not limited to one group, so an object found in another group is turned
  // down here before its state is touched.
  if (pkObject->GetObjectGroup() != OGT_OBJECT) return EStateTarget::WrongKind;
  pkObject->SetWorldEventStateID(iState, iStartTime, false);
  return EStateTarget::Applied;
}

// The pilot's actor, with its hidden flag and its name and gauge nodes.
bool QdWorld::SetActorHidden(const Kt::GUID& kGuid, bool bHidden) {
  QdIWorldObject *pkObject =
      Kt::TSingleton<QdPilotMan>::Instance().FindActor(kGuid);
  if (pkObject == nullptr) return false;
  // An actor is hidden through QdActor's own SetHide, anything else through that of
  // QdIWorldObject. Both count as found, so false means only that no actor has this GUID.
  if (auto *pkActor = dynamic_cast<QdActor *>(pkObject)) {
    pkActor->SetHide(bHidden);
  } else {
    pkObject->SetHide(bHidden);
  }
  return true;
}

void QdWorld::AttachToObjectGroup(NiAVObject* pkObject, int32_t iGroup) { AttachToObjectGroup(iGroup, pkObject, true); }

void QdWorld::SetSceneRoots(NiNode* pkSceneRoot, NiNode* pkStatic, NiNode* pkSelective, NiNode* pkDynamic) {
  m_spSceneRoot = pkSceneRoot;
  m_pkStaticNodeRoot = pkStatic;
  m_pkSelectiveNodeRoot = pkSelective;
  m_pkDynamicNodeRoot = pkDynamic;
  // Runs last, once all four roots are in place.
  InitNodeGroups(pkSceneRoot);
}

void QdWorld::SetNamedRoot(const std::string& kName, NiNode* pkNode) {
  // Any name is stored, and a repeated one replaces the earlier node. The four names below,
  // matched exactly, also get a member of their own, which ReleaseNamedRoots clears along with the
  // map.
  m_kNamedRoots[kName] = pkNode;
  if (kName == "paths") m_spPathRoot = pkNode;
  if (kName == "ladders") m_spLadderRoot = pkNode;
  if (kName == "sky_boxes") m_spSkyBoxRoot = pkNode;
  if (kName == "lights") m_spLightRoot = pkNode;
}

NiAVObject* QdWorld::FindSceneObject(const char* pcName) const {
  // Gives null before a scene root is set, the same answer as for a name that is not in the scene,
  // so callers cannot tell the two apart.
  if (m_spSceneRoot == nullptr || pcName == nullptr) return nullptr;
  return m_spSceneRoot->FindByName(NiFixedString(pcName));
}
