/*
 * Runs the parts common to world objects: ownership of the definition record, the slot maps of
 * attached objects, and calls into scripts. Attaching empties the slot, hangs the object hidden
 * below the world and files it in one of the two maps; detaching, finished effects and clean-up
 * all let go through ReleaseAttached. Functions of other subsystems are reached through the seams,
 * which are tested before use because they may be unset. Most record queries answer with a neutral
 * value while there is no record. Attachments are let go in BeforeCleanUp, not in the destructor.
 */
#include "client/world/objects/QdIWorldObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/SceneWalk.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/audio/NiMilesSource.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiStringExtraData.h"

NiImplementTypeRecord(QdIWorldObject, NiNode);

namespace {

// Length of the fade when an attached object is let go without the default deletion.
constexpr float kFadeOutSeconds = 0.4f;
// How far behind the player, seen from the camera, a point attachment is
// drawn with the depth test.
constexpr float kBehindPlayerDistance = 30.0f;
// Name of the extra data that FindAttachedByTextKey reads from an attached object.
const char* const kTextKeyExtraData = "PARTICLE_TEXT_KEY_NAME";

// The distance of a point to the camera's view plane.
float ViewPlaneDistance(const NiCamera& kCamera, const NiPoint3& kPoint) {
  // The cross product of right and up lies along the view axis, and unit length makes the dot
  // product a distance in world units. A point 50 ahead and 3 to the side gives 50. The absolute
  // value makes a point 50 behind the camera give 50 as well.
  NiPoint3 kNormal = kCamera.GetWorldRightVector().Cross(kCamera.GetWorldUpVector());
  const float fLength = kNormal.Length();
  if (fLength > 0.0f) kNormal = kNormal * (1.0f / fLength);
  return std::fabs(kNormal.Dot(kPoint - kCamera.GetWorldTranslate()));
}

// Shared by every object: actors built on the workers play their first
// frame there while the main thread plays the others.
std::atomic<int32_t> g_iNextEffectSlot{QdIWorldObject::kFirstEffectSlot};

}  // namespace

QdIWorldObject::QdIWorldObject() = default;

// Returns the count as it was before the step: the first call gives 1000000 and leaves 1000001. A
// failed exchange reloads iSlot with the present count, so two threads that race here get
// different slots.
int32_t QdIWorldObject::TakeNextEffectSlot() {
  // Past the last key the count starts again.
  int32_t iSlot = g_iNextEffectSlot.load();
  while (!g_iNextEffectSlot.compare_exchange_weak(iSlot, iSlot == INT32_MAX ? kFirstEffectSlot : iSlot + 1)) {
  }
  return iSlot;
}

// Script handles that kept the object read as nil once it is gone.
QdIWorldObject::~QdIWorldObject() {
  ScriptBorrowRegistry::Leave(this);
  // The qualified name spells out that only this class's version runs: in a destructor an override
  // of a derived class is no longer reached.
  QdIWorldObject::Terminate();
}

void QdIWorldObject::DropFinishedEffects() {
  DropFinishedEffects(m_kAttachedObjects);
  DropFinishedEffects(m_kAttachedObjectsNoZTest);
}

// Lets go of effects that the seam reports as finished; other attached objects stay until they are
// detached. OnDetachingObject is not called on this path.
void QdIWorldObject::DropFinishedEffects(AttachedMap& kMap) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  for (auto it = kMap.begin(); it != kMap.end();) {
    NiAVObject* pkObject = it->second;
    if (worldobject::IsEffect(pkObject) && kSeams.isEffectFinished && kSeams.isEffectFinished(pkObject)) {
      // Released before the erase, since the map entry still holds the reference that pkObject
      // relies on; erase then gives the next entry to look at.
      ReleaseAttached(pkObject, false);
      it = kMap.erase(it);
    } else {
      ++it;
    }
  }
}

// Physics goes first through the virtual ReleasePhysX, so a derived kind can take down its own
// volumes here. Attachments then go by the deferred deletion, not by a fade.
bool QdIWorldObject::BeforeCleanUp() {
  ReleasePhysX();
  ReleaseAllParticles();
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (kSeams.detachSounds) kSeams.detachSounds(this);
  return true;
}

void QdIWorldObject::ReleaseAllParticles() {
  for (AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    for (auto& kEntry : *pkMap) ReleaseAttached(kEntry.second, true);
    pkMap->clear();
  }
}

// Callbacks go before the record, because they are registered with the actor managers that the
// record holds. The record pointer is cleared, so the destructor can call this again after an
// earlier call. The world root is only forgotten, not deleted.
void QdIWorldObject::Terminate() {
  DeleteEventCallbacks();
  m_pkWorldRoot = nullptr;
  delete m_pkWorldObjectBase;
  m_pkWorldObjectBase = nullptr;
}

void QdIWorldObject::ReleaseAttached(NiAVObject* pkObject, bool bDefaultDelete) {
  if (pkObject == nullptr) return;
  // Detaching drops the parent's reference, which may be the last one; this one keeps the object
  // valid to the end of the function.
  NiPointer<NiAVObject> spHold = pkObject;
  NiNode* pkParent = pkObject->GetParent();
  // Sounds leave before bDefaultDelete is looked at: they are neither faded nor given to the
  // worker.
  if (NiDynamicCast<NiMilesSource>(pkObject) != nullptr) {
    if (pkParent != nullptr) pkParent->DetachChild(pkObject);
    return;
  }
  if (bDefaultDelete) {
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).DoDeleteObject(pkObject, 0);
    return;
  }
  IWorld* pkWorld = IWorld::GetCurrent();
  // True means that the world has taken the object over and will finish the fade, so it must stay
  // attached here.
  if (pkWorld != nullptr && pkWorld->FadeOutObject(pkObject, kFadeOutSeconds)) return;
  // Without a fade there is no later owner: never leave it in the scene.
  if (pkParent != nullptr) pkParent->DetachChild(pkObject);
}

IWorld* QdIWorldObject::GetWorld() const {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) client::AssertLine("QdIWorldObject::GetWorld", __LINE__, "g_pkWorld");
  return pkWorld;
}

Kt::GUID QdIWorldObject::GetGuid() const {
  WorldObjectSeams& kSeams = worldobject::Seams();
  // When the seam is unset, an object with a pilot also answers with its own stored GUID.
  if (m_pkPilot != nullptr && kSeams.pilotGuid) return kSeams.pilotGuid(m_pkPilot);
  return m_kGuid;
}

bool QdIWorldObject::IsMyPilot() const {
  WorldObjectSeams& kSeams = worldobject::Seams();
  return kSeams.isMyPlayer && kSeams.isMyPlayer(GetGuid());
}

float QdIWorldObject::GetEffectScale() const {
  return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetEffectScale() : 1.0f;
}

float QdIWorldObject::GetScale() const { return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetScale() : 1.0f; }

void QdIWorldObject::SetWorldObjectBase(QdIWorldObjectBase* pkBase) {
  // Setting the present record again must do nothing: going on would delete it and then keep the
  // dead pointer. Otherwise the object owns the new record from here on.
  if (pkBase == m_pkWorldObjectBase) return;
  // The old record's managers go back to the pool: none keeps a callback
  // of this object.
  if (m_pkWorldObjectBase != nullptr) DeleteEventCallbacks();
  delete m_pkWorldObjectBase;
  m_pkWorldObjectBase = pkBase;
}

bool QdIWorldObject::SetSubWorldObjectBase(QdIWorldObjectBase* pkSub) {
  return m_pkWorldObjectBase != nullptr && m_pkWorldObjectBase->SetSubBase(pkSub);
}

void QdIWorldObject::ClearSubWorldObjectBase() {
  if (m_pkWorldObjectBase != nullptr) m_pkWorldObjectBase->ClearSubBase();
}

void QdIWorldObject::SetUseSubActorManager(bool bUse) {
  if (m_pkWorldObjectBase != nullptr) m_pkWorldObjectBase->SetUseSubActorManager(bUse);
}

NiAVObject* QdIWorldObject::GetNIFRoot() const {
  return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetNIFRoot() : nullptr;
}

NiAVObject* QdIWorldObject::GetMainNIFRoot() const {
  return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetMainNIFRoot() : nullptr;
}

QdActionSlot* QdIWorldObject::GetActionSlot() const {
  return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetActionSlot() : nullptr;
}

const QdIWorldObjectBase::stABVShape* QdIWorldObject::GetABVShape(int32_t iIndex) const {
  return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetABVShape(iIndex) : nullptr;
}

// The base only stores the state and its time; the last argument is ignored here. It returns the
// object itself.
QdIWorldObject* QdIWorldObject::SetWorldEventStateID(int32_t iState, int64_t i64Time, bool) {
  m_iWorldEventStateID = iState;
  m_i64WorldEventStateTime = i64Time;
  return this;
}

void QdIWorldObject::ProcessClone(NiCloneContext& kContext) {
  // The engine's part runs first, so that the clone can be looked up in the context below.
  NiNode::ProcessClone(kContext);
  // A kind without a clone of its own copies as a plain node: no world
  // object to give the base to.
  auto* pkClone = dynamic_cast<QdIWorldObject*>(kContext.GetClone(this));
  if (pkClone != nullptr && m_pkWorldObjectBase != nullptr) {
    // The clone gets a record of its own, because each object deletes its record; a shared one
    // would be deleted twice.
    pkClone->SetWorldObjectBase(m_pkWorldObjectBase->CreateInstanceCopy());
  }
  (pkClone != nullptr ? pkClone : this)->SetID(GetID());
}

void QdIWorldObject::CollectVisible(NiCullingProcess& kProcess) {
  // Set when the culling pass reaches the object and cleared by Update, so it tells whether the
  // object was gathered since the last update.
  m_bVisibleSinceUpdate = true;
  NiNode::CollectVisible(kProcess);
}

void QdIWorldObject::PlaceBelowWorld(NiAVObject* pkObject) const {
  // The cull flag keeps the scene's own pass from drawing the object, which its owner draws
  // instead. Without a world the object is only hidden.
  pkObject->SetAppCulled(true);
  if (IWorld* pkWorld = IWorld::GetCurrent()) pkWorld->AttachToObjectGroup(pkObject, kAttachGroup);
}

bool QdIWorldObject::AttachTo(int32_t iSlot, const char* pcTargetName, NiAVObject* pkObject) {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) client::AssertLine("QdIWorldObject::AttachTo", __LINE__, "g_pkWorld");
  if (pcTargetName == nullptr) client::AssertLine("QdIWorldObject::AttachTo", __LINE__, "pcTargetName");
  if (pkObject == nullptr) client::AssertLine("QdIWorldObject::AttachTo", __LINE__, "pkObject");
  // Tested again so that the call fails with false after the assert lines.
  if (pkWorld == nullptr || pcTargetName == nullptr || pkObject == nullptr) return false;
  NiAVObject* pkRoot = GetNIFRoot();
  NiAVObject* pkNode = pkRoot != nullptr ? pkRoot->FindByName(pcTargetName) : nullptr;
  // Fails before anything has changed: a wrong node name leaves the slot's present object in
  // place.
  if (pkNode == nullptr) return false;
  // The object may already sit in this slot, and DetachFrom could then drop its last reference.
  NiPointer<NiAVObject> spObject = pkObject;
  DetachFrom(iSlot, false);
  PlaceBelowWorld(pkObject);
  WorldObjectSeams& kSeams = worldobject::Seams();
  // The object hangs below the world group, not below the node, so an effect has to be told which
  // node to follow.
  if (worldobject::IsEffect(pkObject) && kSeams.followNode) kSeams.followNode(pkObject, pkNode);
  // An object attached to a node is filed for drawing with the depth test in every case; only
  // AttachToPoint chooses between the maps.
  m_kAttachedObjects[iSlot] = spObject;
  return true;
}

bool QdIWorldObject::AttachToPoint(int32_t iSlot, NiPoint3 kLoc, NiAVObject* pkObject) {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (pkWorld == nullptr) client::AssertLine("QdIWorldObject::AttachToPoint", __LINE__, "g_pkWorld");
  if (pkObject == nullptr) client::AssertLine("QdIWorldObject::AttachToPoint", __LINE__, "pkObject");
  WorldObjectSeams& kSeams = worldobject::Seams();
  NiPoint3 kPlayerPos;
  // The player's position is needed to choose the map below, so without it nothing is attached and
  // the slot stays as it was.
  if (pkObject == nullptr || pkWorld == nullptr || !kSeams.playerPosition || !kSeams.playerPosition(kPlayerPos)) {
    return false;
  }
  NiPointer<NiAVObject> spObject = pkObject;
  pkObject->SetTranslate(kLoc);
  // Brings the world translation in line with kLoc; the camera distance below is measured from it.
  pkObject->Update(pkWorld->GetAccumTime(), false);
  client::OutputDebug("AttachToPoint kLoc:(%f,%f,%f) ParticleID : %s\n", kLoc.x, kLoc.y, kLoc.z,
                      static_cast<const char*>(pkObject->GetName()) ? static_cast<const char*>(pkObject->GetName()) : "");
  DetachFrom(iSlot, false);
  PlaceBelowWorld(pkObject);

  // These values stand when there is no camera: 1 is not above 0 + 30, so the effect's own depth
  // setting decides.
  float fObjectDistance = 1.0f;
  float fPlayerDistance = 0.0f;
  if (const NiCamera* pkCamera = pkWorld->GetCamera()) {
    fPlayerDistance = ViewPlaneDistance(*pkCamera, kPlayerPos);
    fObjectDistance = ViewPlaneDistance(*pkCamera, pkObject->GetWorldTranslate());
  }
  const bool bEffect = worldobject::IsEffect(pkObject);
  const bool bZTest = bEffect && kSeams.isEffectZTest && kSeams.isEffectZTest(pkObject);
  // With the player at 200 the limit is 230. An object at 240 is drawn with the depth test unless
  // it is an effect that turns the test off. At 220 only an effect that asks for the test gets it,
  // and a plain object is drawn without.
  const bool bFirst = fObjectDistance > fPlayerDistance + kBehindPlayerDistance ? (!bEffect || bZTest) : bZTest;
  (bFirst ? m_kAttachedObjects : m_kAttachedObjectsNoZTest)[iSlot] = spObject;
  return true;
}

// Looks in both maps, since a slot may be filled in each. The result is true even when the slot
// was empty.
bool QdIWorldObject::DetachFrom(int32_t iSlot, bool bDefaultDelete) {
  for (AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    auto it = pkMap->find(iSlot);
    if (it == pkMap->end()) continue;
    // Keeps the object alive past the erase. The slot is already empty when the hook runs, so the
    // hook can't find the object there.
    NiPointer<NiAVObject> spObject = it->second;
    pkMap->erase(it);
    if (spObject != nullptr) OnDetachingObject(spObject);
    ReleaseAttached(spObject, bDefaultDelete);
  }
  return true;
}

void QdIWorldObject::UpdateAttachedEffects(float fAccumTime, float fFrameTime) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  if (!kSeams.updateEffect) return;
  for (const AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    for (const auto& kEntry : *pkMap) {
      if (worldobject::IsEffect(kEntry.second)) kSeams.updateEffect(kEntry.second, fAccumTime, fFrameTime);
    }
  }
}

// When both maps hold the slot, the one drawn with the depth test wins; callers that use this
// reach only that object.
NiAVObject* QdIWorldObject::FindInMaps(int32_t iSlot) const {
  for (const AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    auto it = pkMap->find(iSlot);
    if (it != pkMap->end()) return it->second;
  }
  return nullptr;
}

NiAVObject* QdIWorldObject::FindAttachedObject(int32_t iSlot, const char* pcName) const {
  // A slot may hold one object in each map: one of the name is passed over
  // for the other.
  for (const AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    auto it = pkMap->find(iSlot);
    if (it == pkMap->end() || it->second == nullptr) continue;
    const char* pcOwn = it->second->GetName();
    // A null name on either side counts as different, so a null pcName simply finds the first
    // object of the slot.
    const bool bSame = pcName != nullptr && pcOwn != nullptr && std::string(pcOwn) == pcName;
    if (!bSame) return it->second;
  }
  return nullptr;
}

NiPoint3 QdIWorldObject::GetParticleNodeWorldPos(int32_t iSlot, const char* pcNodeName) const {
  NiAVObject* pkObject = FindInMaps(iSlot);
  NiAVObject* pkNode = pkObject != nullptr && pcNodeName != nullptr ? pkObject->FindByName(pcNodeName) : nullptr;
  // Zero also stands for a missing slot, object or node; callers can't tell that from a node at
  // the world's origin.
  return pkNode != nullptr ? pkNode->GetWorldTranslate() : NiPoint3::ZERO;
}

// Unlike SetParticleAlphaGroup, this reaches the slot's object in both maps. True says nothing
// about whether one was found.
bool QdIWorldObject::ChangeParticleGeneration(int32_t iSlot, bool bGenerate) {
  WorldObjectSeams& kSeams = worldobject::Seams();
  for (AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    auto it = pkMap->find(iSlot);
    if (it != pkMap->end() && kSeams.setEffectGeneration) kSeams.setEffectGeneration(it->second, bGenerate);
  }
  return true;
}

void QdIWorldObject::SetParticleAlphaGroup(int32_t iSlot, int32_t iGroup) { SetAlphaGroup(FindInMaps(iSlot), iGroup); }

void QdIWorldObject::SetAlphaGroup(NiAVObject* pkRoot, int32_t iGroup) {
  if (pkRoot == nullptr) return;
  ForEachGeometry(pkRoot, [iGroup](NiGeometry& kGeometry) {
    // The lookup by property type is what makes the static cast valid. Geometry without an alpha
    // property is left as it is.
    if (auto* pkAlpha = static_cast<NiAlphaProperty*>(kGeometry.FindProperty(NiProperty::ALPHA))) {
      pkAlpha->SetExtraValue(iGroup);
    }
  });
}

// The text must match exactly, case included. Among several matches the lowest slot of the
// depth-tested map comes first.
NiAVObject* QdIWorldObject::FindAttachedByTextKey(const std::string& kText) const {
  for (const AttachedMap* pkMap : {&m_kAttachedObjects, &m_kAttachedObjectsNoZTest}) {
    for (const auto& kEntry : *pkMap) {
      auto* pkData = NiDynamicCast<NiStringExtraData>(kEntry.second->GetExtraData(kTextKeyExtraData));
      const char* pcValue = pkData != nullptr ? static_cast<const char*>(pkData->GetValue()) : nullptr;
      if (pcValue != nullptr && kText == pcValue) return kEntry.second;
    }
  }
  return nullptr;
}

void QdIWorldObject::SetReservedKFMPath(const char* pcPath, bool bApply) {
  // Storing and applying are separate steps: a call with null and true applies a path that an
  // earlier call stored.
  if (pcPath != nullptr) m_kReservedKFMPath = pcPath;
  if (bApply) ApplyReservedKFM();
}

void QdIWorldObject::ApplyReservedKFM() {
  // Without a record the path stays stored, so a later call can still apply it.
  if (m_kReservedKFMPath.empty() || m_pkWorldObjectBase == nullptr) return;
  m_pkWorldObjectBase->ChangeKFM(m_kReservedKFMPath, this);
  // Cleared after use, so one reserved path changes the model once.
  m_kReservedKFMPath.clear();
}

bool QdIWorldObject::HasMouseOverScript() const {
  return m_pkWorldObjectBase != nullptr && !m_pkWorldObjectBase->GetMouseOverScript().empty();
}

bool QdIWorldObject::HasMouseOutScript() const {
  return m_pkWorldObjectBase != nullptr && !m_pkWorldObjectBase->GetMouseOutScript().empty();
}

namespace {

// The script of the name with the object; false for an empty name or
// without a script layer.
bool CallWorldObjectScript(const std::wstring& kName, QdIWorldObject* pkObject) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  if (kName.empty() || !kSeams.callObjectScript) return false;
  return kSeams.callObjectScript(MB(kName), pkObject);
}

}  // namespace

bool QdIWorldObject::CallMouseOverScript(bool& bCalled) {
  if (m_pkWorldObjectBase == nullptr || m_pkWorldObjectBase->GetMouseOverScript().empty()) return false;
  // Set before the call, so it tells that a script was named, not that it succeeded. It is left
  // untouched when there is none, so the caller must set it to false first.
  bCalled = true;
  return CallWorldObjectScript(m_pkWorldObjectBase->GetMouseOverScript(), this);
}

bool QdIWorldObject::CallMouseOutScript() {
  if (m_pkWorldObjectBase == nullptr) return false;
  // An empty name needs no test here: CallWorldObjectScript answers it with false.
  return CallWorldObjectScript(m_pkWorldObjectBase->GetMouseOutScript(), this);
}

bool QdIWorldObject::CallPickupScript() {
  if (m_pkWorldObjectBase == nullptr) return false;
  const WorldObjectSeams& kSeams = worldobject::Seams();
  QdIWorldObject* pkCaller = kSeams.petCaller ? kSeams.petCaller(this) : nullptr;
  // The script receives the pet's caller when the seam names one, else this object.
  return CallWorldObjectScript(m_pkWorldObjectBase->GetPickupScript(), pkCaller != nullptr ? pkCaller : this);
}

const std::wstring& QdIWorldObject::GetInitScript() const {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const std::wstring kEmpty;
  return m_pkWorldObjectBase != nullptr ? m_pkWorldObjectBase->GetInitScript() : kEmpty;
}

// Here and in the three setters below, a name given while there is no record is dropped, not kept
// for a later one.
void QdIWorldObject::SetPickupScript(const char* pcName) {
  if (m_pkWorldObjectBase != nullptr && pcName != nullptr) m_pkWorldObjectBase->SetPickupScript(UNI(pcName));
}

void QdIWorldObject::SetMouseOverScript(const char* pcName) {
  if (m_pkWorldObjectBase != nullptr && pcName != nullptr) {
    m_pkWorldObjectBase->SetMouseOverScript(UNI(pcName));
  }
}

void QdIWorldObject::SetMouseOutScript(const char* pcName) {
  if (m_pkWorldObjectBase != nullptr && pcName != nullptr) m_pkWorldObjectBase->SetMouseOutScript(UNI(pcName));
}

void QdIWorldObject::SetUpdateScript(const char* pcName) {
  if (m_pkWorldObjectBase != nullptr && pcName != nullptr) m_pkWorldObjectBase->SetUpdateScript(UNI(pcName));
}

void QdIWorldObject::OutputAVObjectInfo(const NiAVObject* pkObject, int32_t iDepth) {
  if (pkObject == nullptr) return;
  // Depth 2 indents by two tabs; a negative depth counts as 0, since it would otherwise turn into
  // a huge size.
  const std::string kTabs(static_cast<size_t>(std::max(iDepth, 0)), '\t');
  const char* pcName = pkObject->GetName();
  const NiPoint3& kLocal = pkObject->GetTranslate();
  const NiPoint3& kWorld = pkObject->GetWorldTranslate();
  client::OutputDebug("%sOutputAVObjectInfo ObjectName : %s Local : (%f,%f,%f) World : (%f,%f,%f)\n", kTabs.c_str(),
                      pcName != nullptr ? pcName : "", kLocal.x, kLocal.y, kLocal.z, kWorld.x, kWorld.y, kWorld.z);
  // The cast away from const only serves NiDynamicCast; the object is just read.
  if (const NiNode* pkNode = NiDynamicCast<NiNode>(const_cast<NiAVObject*>(pkObject))) {
    // A node's child array may have empty places; the null test at the top ends those calls.
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) OutputAVObjectInfo(pkNode->GetAt(i), iDepth + 1);
  }
}
