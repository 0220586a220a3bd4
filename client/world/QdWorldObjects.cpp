// The world's units and objects: the two GUID containers, the object-group
// nodes, the deferred removal, freezing, and the queues the workers fill.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/text/TextConvert.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/world/QdTrigger.h"
#include "client/actor/ActorServices.h"
#include "client/world/QdWorld.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorUtil.h"
#include "client/world/QdWorldServices.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/system/NiLogger.h"
#include "rules/units/CUnit.h"
#include "rules/player/QdPlayer.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/units/QdNpc.h"

namespace {

std::string WorldGuidText(const Kt::GUID& kGuid) { return MB(kGuid.str()); }

int32_t WorldFrameNumber() {
  const auto& fnFrame = ActorServices::Get().frameNumber;
  return fnFrame ? fnFrame() : 0;
}

// An unfrozen actor looks along the path's normal.
constexpr uint8_t kUnfrozenLooking = 8;

// Null both for an object without a pilot and for a pilot without a unit, so callers have one case
// to test.
CUnit* UnitOfObject(const QdIWorldObject& kObject) {
  QdPilot* pkPilot = kObject.GetPilot();
  return pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
}

// OGT_NPC is missing here because AddObject decides it by the NPC's type.
bool IsFloorPlacedGroup(int32_t iGroup) {
  switch (iGroup) {
    case QdWorld::OGT_PLAYER:
    case QdWorld::OGT_MONSTER:
    case QdWorld::OGT_DROPBOX:
    case QdWorld::OGT_PET:
    case QdWorld::OGT_ENTITY:
    case QdWorld::OGT_OBJECT:
    case QdWorld::OGT_SUMMONED:
      return true;
    default:
      return false;
  }
}

// Geometry below the object keeps out of the world's fog.
void SwitchOffFogBelow(NiAVObject* pkObject) {
  if (pkObject == nullptr) return;
  if (NiNode* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) SwitchOffFogBelow(pkNode->GetAt(i));
    return;
  }
  // Any fog property the leaf already has is taken off first, so the disabled one is the only one
  // of its type. Nodes get none themselves; the walk goes down to their leaves.
  pkObject->DetachPropertyByType(NiProperty::FOG);
  NiFogProperty* pkFog = new NiFogProperty;
  pkFog->SetFog(false);
  pkObject->AttachProperty(pkFog);
}

}  // namespace

const std::vector<NiPointer<QdIWorldObject>>& QdWorld::ObjectsInOrder(size_t stMap) {
  // One flag covers both lists, so both are rebuilt together. The epoch moves on as well, which
  // lets GiveBackObjectsInOrder recognise a list that was lent before the rebuild. The returned
  // reference shows the new content only until the maps change again.
  if (m_bObjectOrderStale) {
    for (size_t i = 0; i < 2; ++i) {
      m_akObjectOrder[i].clear();
      for (const auto& kEntry : m_akContObject[i]) m_akObjectOrder[i].push_back(kEntry.second);
    }
    m_bObjectOrderStale = false;
    ++m_uiObjectOrderEpoch;
  }
  return m_akObjectOrder[stMap];
}

// Hands the list out by swapping, so the caller can walk it while objects come and go: its smart
// pointers keep the listed objects alive, and ObjectsChanged cannot clear it under the caller.
std::vector<NiPointer<QdIWorldObject>> QdWorld::LendObjectsInOrder(size_t stMap, uint32_t& uiEpoch) {
  ObjectsInOrder(stMap);
  std::vector<NiPointer<QdIWorldObject>> kLent;
  kLent.swap(m_akObjectOrder[stMap]);
  // The slot is empty now, so a reader that comes before the list is given back must trigger a
  // rebuild. That rebuild raises the epoch, and the lent list is then refused on return: lent at
  // epoch 5, it no longer matches epoch 6.
  m_bObjectOrderStale = true;
  uiEpoch = m_uiObjectOrderEpoch;
  return kLent;
}

void QdWorld::GiveBackObjectsInOrder(size_t stMap, std::vector<NiPointer<QdIWorldObject>>&& kObjects,
                                     uint32_t uiEpoch) {
  // Otherwise the maps changed or the lists were built afresh while it was
  // out: it goes, and its objects with it unless held elsewhere.
  if (m_uiObjectOrderEpoch != uiEpoch) return;
  m_akObjectOrder[stMap].swap(kObjects);
  // An equal epoch means that neither map changed and no rebuild took place, so the other list is
  // still good too and the shared flag can be cleared.
  m_bObjectOrderStale = false;
}

// Has to follow each insertion into or erasure from m_akContObject. Clearing the lists also drops
// their references, which would otherwise keep a removed object alive until the next rebuild.
void QdWorld::ObjectsChanged() {
  for (auto& kOrder : m_akObjectOrder) kOrder.clear();
  m_bObjectOrderStale = true;
  ++m_uiObjectOrderEpoch;
}

// Tells a miss by a null pkMap, not by the iterator: on a miss that is the end of the second map,
// which a caller cannot compare without knowing the map. On a hit pkMap is the map to erase from.
QdWorld::ObjectMap::iterator QdWorld::FindEntry(const Kt::GUID& kGuid, ObjectMap*& pkMap) {
  for (ObjectMap& kMap : m_akContObject) {
    auto kFound = kMap.find(kGuid);
    if (kFound != kMap.end()) {
      pkMap = &kMap;
      return kFound;
    }
  }
  pkMap = nullptr;
  return m_akContObject[1].end();
}

bool QdWorld::AddObject(const SAddObjectInfo& kInfo) {
  QdIWorldObject* pkObject = kInfo.pkObject;
  if (pkObject == nullptr) {
    client::AssertLine("QdWorld::AddObject", __LINE__, "pkObject");
    return false;
  }
  const int32_t iGroup = kInfo.iGroup;
  // OGT_NONE is refused quietly, other values out of range with an assertion. The check also
  // guards the use of iGroup as an index into m_aspObjectGroup further down.
  if (iGroup <= OGT_NONE || iGroup >= OGT_MAX) {
    if (iGroup != OGT_NONE) client::AssertLine("QdWorld::AddObject", __LINE__, "kGroup>=0 && kGroup<OGT_MAX");
    return false;
  }
  // Without a position the object starts from the origin, and a floor-placed one is then put on
  // the floor found from there.
  NiPoint3 kPosition = kInfo.pkPosition != nullptr ? *kInfo.pkPosition : NiPoint3(0.0f, 0.0f, 0.0f);
  const std::string kGuidText = WorldGuidText(kInfo.kGuid);
  const char* pcLine = iGroup == OGT_PLAYER    ? "[QdWorld] AddPlayerObject %s(%d), (%f, %f, %f)\n"
                       : iGroup == OGT_MONSTER ? "[QdWorld] AddMonsterObject %s(%d), (%f, %f, %f)\n"
                                               : "[QdWorld] AddObject %s(%d), (%f, %f, %f)\n";
  NiLogger(12, pcLine, kGuidText.c_str(), iGroup, kPosition.x, kPosition.y, kPosition.z);

  // OGT_OBJECT entries live in map 0 and all other groups in map 1. FreezeObject and
  // GetObjectsByKind rely on this split, as they look in map 1 alone.
  ObjectMap& kMap = m_akContObject[iGroup == OGT_OBJECT ? 0 : 1];
  if (kMap.count(kInfo.kGuid) != 0) {
    client::Error("QdWorld::AddObject", "QdWorld::AddObject : Guid 중복 - %s", kGuidText.c_str());
    client::AssertLine("QdWorld::AddObject", __LINE__, "NULL");
    return false;
  }
  kMap.emplace(kInfo.kGuid, pkObject);
  // The entry is made before the object is set up, so the cached lists are dropped at once and
  // cannot miss it.
  ObjectsChanged();

  CUnit* pkUnit = UnitOfObject(*pkObject);
  bool bFloor = IsFloorPlacedGroup(iGroup);
  if (iGroup == OGT_NPC) {
    const QdNpc* pkNpc = dynamic_cast<const QdNpc*>(pkUnit);
    // An NPC object whose unit is missing or is no QdNpc goes to the floor as well; one of the
    // dead type stays at the height it was given.
    bFloor = pkNpc == nullptr || pkNpc->GetNpcType() != QdNpc::kDeadNpcType;
  }
  if (bFloor) {
    NiPoint3 kFloor;
    // When no floor is found the requested position stands, and the offsets below apply to that.
    // On a floor at z = 100 a drop box ends up at 75, and a monster whose ability 3053 is 1 and
    // 3054 is 40 ends up at 100 + 40 + 10 = 150.
    if (QdWorldServices::Get().FindFloor(kPosition, kFloor)) kPosition = kFloor;
    if (iGroup == OGT_DROPBOX) kPosition.z -= 25.0f;
    if ((iGroup == OGT_MONSTER || iGroup == OGT_SUMMONED) && pkUnit != nullptr && pkUnit->GetAbil(3053) == 1) {
      kPosition.z += static_cast<float>(pkUnit->GetAbil(3054) + 10);
    }
    NiLogger(12, "[QdWorld] AddObject %s, impactPoint(%f, %f, %f)\n", kGuidText.c_str(), kPosition.x, kPosition.y,
             kPosition.z);
    // The position is an in/out value: the caller gets back where the object was really put. For
    // groups that are not floor-placed it is left as it was.
    if (kInfo.pkPosition != nullptr) *kInfo.pkPosition = kPosition;
  }

  pkObject->SetGuid(kInfo.kGuid);
  pkObject->SetTranslate(kPosition);
  pkObject->SetWorldRoot(m_spPathRoot);
  pkObject->SetObjectGroup(iGroup);
  pkObject->InitPhysX(GetPhysXScene(), iGroup);
  if (auto* pkGroupActor = dynamic_cast<QdActor*>(pkObject)) pkGroupActor->SetPlayerGroup(iGroup == OGT_PLAYER);
  // The fog properties have to be in place before UpdateProperties below, which hands property
  // state down to the geometry.
  SwitchOffFogBelow(pkObject);
  if (m_aspObjectGroup[iGroup] != nullptr) m_aspObjectGroup[iGroup]->AttachChild(pkObject, true);
  pkObject->SetFlags(pkObject->GetFlags() | NiAVObject::SELECTIVE_UPDATE_MASK | NiAVObject::SELECTIVE_TRANSFORMS_MASK |
                     NiAVObject::SELECTIVE_PROPERTY_CONTROLLERS_MASK | NiAVObject::SELECTIVE_RIGID_MASK);
  if (iGroup == OGT_PLAYER || iGroup == OGT_SUMMONED) {
    if (auto* pkActor = dynamic_cast<QdActor*>(pkObject)) {
      // Without a pilot the class number is 0, outside 21 to 28, so the last argument is false.
      const int32_t iClassNo = pkActor->GetPilot() != nullptr ? pkActor->GetPilot()->GetAbil(2) : 0;
      QdActorUtil::UpdateColorShadow(pkActor, this, false, iClassNo >= 21 && iClassNo <= 28);
    }
  }
  // The scene-graph update, not the world object's frame update.
  NiAVObject* pkNode = pkObject;
  // These run after the object is attached, because inherited properties, effects and world
  // transforms come from the parents. Update also has to come before AttachLightsToObject, whose
  // reach test reads the object's world position.
  pkNode->UpdateProperties();
  pkNode->UpdateEffects();
  pkNode->Update(0.0f, true);
  PrepareGeometryDataInSubtree(pkObject, true);
  // Puppets and map objects stand in the map's lights where they are now;
  // actors join them themselves.
  if (iGroup == OGT_PUPPET || iGroup == OGT_OBJECT) {
    AttachLightsToObject(m_spLightRoot, pkObject, kAllLightKinds);
    // The first UpdateEffects ran before the lights were attached, so a second one is needed for
    // the geometry to receive them.
    pkNode->UpdateEffects();
  }
  // The script runs once the object is in its map and placed in the scene, so a lookup by GUID
  // from the script finds it.
  if (dynamic_cast<QdActor*>(pkObject) != nullptr && !pkObject->GetInitScript().empty()) {
    QdWorldServices::Get().CallActorScript(MB(pkObject->GetInitScript()), *pkObject);
  }
  UpdateGeometryFlagsRecursive(pkObject, false);
  return true;
}

QdIWorldObject* QdWorld::FindObject(const Kt::GUID& kGuid) const {
  for (const ObjectMap& kMap : m_akContObject) {
    auto kFound = kMap.find(kGuid);
    if (kFound != kMap.end()) return kFound->second;
  }
  return nullptr;
}

// Returns the world object that carries the name or has a node of that name below it, not the node
// itself. Map 0 is searched before map 1, and the first hit wins.
QdIWorldObject* QdWorld::FindObjectByName(const char* pcName) const {
  if (pcName == nullptr) return nullptr;
  const NiFixedString kName(pcName);
  for (const ObjectMap& kMap : m_akContObject) {
    for (const auto& kEntry : kMap) {
      if (kEntry.second->FindByName(kName) != nullptr) return kEntry.second;
    }
  }
  return nullptr;
}

// The pointer is compared by address and never dereferenced, so the question can be asked about an
// object that may already be gone.
bool QdWorld::ContainsObject(const QdIWorldObject* pkObject) const {
  for (const ObjectMap& kMap : m_akContObject) {
    for (const auto& kEntry : kMap) {
      if (kEntry.second == pkObject) return true;
    }
  }
  return false;
}

bool QdWorld::IsTrigger(const QdTrigger* pkTrigger) const {
  for (const auto& kEntry : m_kContTrigger) {
    if (kEntry.second == pkTrigger) return true;
  }
  return false;
}

// Kind 13 takes each entry of map 1 whatever its kind. Map 0 is not looked at, and the result is
// true even when kOut stays empty, so a caller has to test kOut itself.
bool QdWorld::GetObjectsByKind(int32_t iKind, ObjectMap& kOut) const {
  kOut.clear();
  for (const auto& kEntry : m_akContObject[1]) {
    if (iKind == 13 || kEntry.second->GetObjectKind() == iKind) kOut.insert(kEntry);
  }
  return true;
}

// With bUnlinkOnly the object leaves its map but keeps its pilot, its parent node and its party
// and guild ties, as removePilot is skipped. Without it the whole departure is carried out.
bool QdWorld::RemoveObject(const Kt::GUID& kGuid, bool bUnlinkOnly) {
  ObjectMap* pkMap = nullptr;
  auto kFound = FindEntry(kGuid, pkMap);
  if (pkMap == nullptr) return false;
  // Erasing the entry may drop the last reference, so this one keeps the object alive through
  // removePilot and the comparison after it.
  NiPointer<QdIWorldObject> spObject = kFound->second;
  if (!bUnlinkOnly) {
    CUnit* pkUnit = UnitOfObject(*spObject);
    // An NPC unit stays in the world, yet the answer is true: processRemoveObjectList then counts
    // the request as done and does not go on to the reserved pilots.
    if (pkUnit != nullptr && pkUnit->UnitType() == UT_NPC) return true;
  }
  // Out of its map first: its leaving may take others (a player's
  // sub-player) out of the maps too.
  pkMap->erase(kFound);
  ObjectsChanged();
  // The interface's minimaps show the world's objects: they take the map
  // data again, without being released first.
  QdWorldServices::Get().RefreshMiniMaps();
  if (!bUnlinkOnly) removePilot(kGuid, *spObject, true);
  if (m_pkOldMouseOverObject == spObject) m_pkOldMouseOverObject = nullptr;
  return true;
}

void QdWorld::RemoveObjectOnNextUpdate(const Kt::GUID& kGuid) {
  client::OutputDebug("RemoveObjectOnNextUpdate rkGuid:%s\n", WorldGuidText(kGuid).c_str());
  if (m_kContRemoveObjectOnNextUpdate.count(kGuid) != 0) {
    client::OutputDebug("RemoveObjectOnNextUpdate Already Exist In Container\n");
    return;
  }
  // A player's sub-player goes with it.
  Kt::GUID kSubPlayer;
  // The sub-player is queued under its own GUID, so the pair takes two places in the count that
  // processRemoveObjectList works through. The recursive call has the same test for a GUID that is
  // already waiting.
  if (Kt::TSingleton<QdPilotMan>::Instance().DetachSubPlayer(kGuid, kSubPlayer)) RemoveObjectOnNextUpdate(kSubPlayer);
  m_kContRemoveObjectOnNextUpdate.insert(kGuid);
}

void QdWorld::RemoveAllMonster() { QueueMonsterRemoval(0); }

void QdWorld::RemoveAllGradeMonster(int32_t iGrade) {
  // The range test also keeps 0 out, which QueueMonsterRemoval would read as "every grade" and so
  // queue all monsters.
  if (iGrade < 1 || iGrade > 4) return;
  QueueMonsterRemoval(iGrade);
}

void QdWorld::QueueMonsterRemoval(int32_t iGrade) {
  // Bosses have a kind of their own and stay.
  for (const ObjectMap& kMap : m_akContObject) {
    for (const auto& kEntry : kMap) {
      // Matches are only noted by GUID here. The maps stay unchanged during the walk, and the
      // removal itself happens in processRemoveObjectList.
      if (kEntry.second->GetObjectKind() != 4) continue;
      if (iGrade != 0) {
        CUnit* pkUnit = UnitOfObject(*kEntry.second);
        // When a grade is asked for, a monster without a unit has none to compare and stays; with
        // grade 0 it is queued like the rest.
        if (pkUnit == nullptr || pkUnit->GetAbil(4007) != iGrade) continue;
      }
      m_kContRemoveObjectOnNextUpdate.insert(kEntry.first);
    }
  }
}

void QdWorld::RemoveFromContainers(bool bKeepMapObjects) {
  for (ObjectMap& kMap : m_akContObject) {
    // Listed first: an object's leaving may take others out of the map.
    std::vector<Kt::GUID> kLeaving;
    for (const auto& kEntry : kMap) {
      // Map objects: NPC actors, objects with way points and puppets.
      const int32_t iKind = kEntry.second->GetObjectKind();
      const bool bMapObject = iKind == 2 || iKind == 6 || kEntry.second->GetObjectGroup() == OGT_OBJECT;
      // With bKeepMapObjects false all entries are listed. With it true, kinds 2 and 6 and the
      // OGT_OBJECT group are left where they are.
      if (!bKeepMapObjects || !bMapObject) kLeaving.push_back(kEntry.first);
    }
    RemoveListed(kMap, kLeaving, false);
  }
}

// Works from GUIDs and looks each one up again, because removePilot can erase further entries and
// an iterator kept across it could be invalid.
void QdWorld::RemoveListed(ObjectMap& kMap, const std::vector<Kt::GUID>& kGuids, bool bDirectDelete) {
  for (const Kt::GUID& kGuid : kGuids) {
    // One that left with an earlier one is passed over.
    auto kFound = kMap.find(kGuid);
    if (kFound == kMap.end()) continue;
    // Taken before the erase, since removePilot works on a plain reference and the map may have
    // held the last owner.
    NiPointer<QdIWorldObject> spObject = kFound->second;
    kMap.erase(kFound);
    ObjectsChanged();
    removePilot(kGuid, *spObject, bDirectDelete);
  }
}

void QdWorld::RemoveAllObject(bool bKeepMapObjects) {
  for (const Kt::GUID& kGuid : m_kContRemoveObjectOnNextUpdate) {
    NiLogger(9, "[QdWorld] Object : %s didn't removed\n", WorldGuidText(kGuid).c_str());
  }
  // A count of 0 handles the whole waiting list. This goes first, so that requested removals,
  // including those of units still being built, are settled before the containers are emptied.
  processRemoveObjectList(0);
  m_kContPvPHill.clear();
  m_kContBuilding.clear();
  m_kContEmporiaGateInfo.clear();
  RemoveFromContainers(bKeepMapObjects);
  // Frozen objects were taken out of the maps by FreezeObject, so RemoveFromContainers does not
  // meet them and they are let go separately.
  for (auto& kEntry : m_kContFreezeObject) {
    LetGoOfHouseUnit(*kEntry.second);
    QdWorldServices::Get().RemovePilot(*kEntry.second, true);
  }
  m_kContFreezeObject.clear();
  ClearAlphaFades();
  // Both GUID queues are emptied after the objects have left, so that no request from before the
  // clearing is carried into the next update.
  m_kContRemoveObjectOnNextUpdate.clear();
  m_kContUnfreezeObject.clear();
  QdBreakableObjectGroupMan::Instance().Clear();
  m_pkOldMouseOverObject = nullptr;
}

void QdWorld::RemoveAllObjectExceptMe() {
  for (ObjectMap& kMap : m_akContObject) {
    std::vector<Kt::GUID> kLeaving;
    for (const auto& kEntry : kMap) {
      // Only the two object maps are gone through. Frozen objects and waiting requests stay, in
      // contrast to RemoveAllObject.
      if (!QdWorldServices::Get().IsMyPlayer(kEntry.first)) kLeaving.push_back(kEntry.first);
    }
    RemoveListed(kMap, kLeaving, true);
  }
  m_pkOldMouseOverObject = nullptr;
}

// Works on map 1 alone, so an OGT_OBJECT entry cannot be frozen. An unknown GUID, or one without a
// pilot, is passed over before anything has been changed.
void QdWorld::FreezeObject(const Kt::GUID& kGuid) {
  auto kFound = m_akContObject[1].find(kGuid);
  if (kFound == m_akContObject[1].end()) return;
  QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid);
  if (pkPilot == nullptr) return;
  NiLogger(12, "[QdWorld] FreezeObject %s \n", WorldGuidText(kGuid).c_str());
  // A frozen pilot takes no input and no action notice.
  pkPilot->SetFrozen(true);
  // Detaching from the parent and erasing the entry each give up a reference; this one carries the
  // object over into the frozen container.
  NiPointer<QdIWorldObject> spObject = kFound->second;
  spObject->ReleaseAllParticles();
  if (spObject->GetParent() != nullptr) spObject->GetParent()->DetachChild(spObject);
  m_akContObject[1].erase(kFound);
  ObjectsChanged();
  // The object keeps its group number while frozen, and processUnfreezeObject reads it to find the
  // node to hang the object under again.
  m_kContFreezeObject[kGuid] = spObject;
}

// Merely queues the GUID, without asking whether it is frozen; processUnfreezeObject skips one it
// does not find in the frozen container.
void QdWorld::UnfreezeObject(const Kt::GUID& kGuid) {
  client::OutputDebug("UnfreezeObject\n");
  m_kContUnfreezeObject.push_back(kGuid);
}

void QdWorld::processRemoveObjectList(uint32_t uiCount) {
  const size_t uiSize = m_kContRemoveObjectOnNextUpdate.size();
  // A count of 0 means everything. With 5 waiting, a count of 2 takes 2 and leaves 3, and a count
  // of 8 takes all 5. The number is fixed before the loop, so requests added during it do not
  // lengthen the run.
  const size_t uiTake = uiCount == 0 ? uiSize : std::min<size_t>(uiCount, uiSize);
  if (uiSize != 0) {
    client::OutputDebug("QdWorld::processRemoveObjectList iProcessCount:%u iCount:%zu Size : %zu\n", uiCount, uiTake,
                        uiSize);
  }
  for (size_t i = 0; i < uiTake && !m_kContRemoveObjectOnNextUpdate.empty(); ++i) {
    // Copied and erased before the removal starts: a reference into the set would dangle after the
    // erase, and RemoveObject may lead to new requests that change the set.
    const Kt::GUID kGuid = *m_kContRemoveObjectOnNextUpdate.begin();
    m_kContRemoveObjectOnNextUpdate.erase(m_kContRemoveObjectOnNextUpdate.begin());
    const std::string kGuidText = WorldGuidText(kGuid);
    if (RemoveObject(kGuid, false)) {
      client::OutputDebug("processRemoveObjectList %s success\n", kGuidText.c_str());
    } else if (QdWorldServices::Get().RemoveReservedPilot(kGuid)) {
      // Still being built: the add-unit drain frees it later.
      client::OutputDebug("processRemoveObjectList %s from reserved list\n", kGuidText.c_str());
    } else {
      client::OutputDebug("processRemoveObjectList %s failed\n", kGuidText.c_str());
    }
  }
}

void QdWorld::processUnfreezeObject(uint32_t uiCount) {
  // Same counting as in processRemoveObjectList: 0 takes all, otherwise at most uiCount. A GUID
  // that turns out not to be frozen still uses up one of them.
  const size_t uiTake = uiCount == 0 ? m_kContUnfreezeObject.size()
                                     : std::min<size_t>(uiCount, m_kContUnfreezeObject.size());
  for (size_t i = 0; i < uiTake && !m_kContUnfreezeObject.empty(); ++i) {
    const Kt::GUID kGuid = m_kContUnfreezeObject.front();
    m_kContUnfreezeObject.pop_front();
    auto kFound = m_kContFreezeObject.find(kGuid);
    if (kFound == m_kContFreezeObject.end()) continue;
    NiLogger(12, "[QdWorld] UnfreezeObject %s \n", WorldGuidText(kGuid).c_str());
    // Whatever is not put back goes with this last reference.
    NiPointer<QdIWorldObject> spObject = kFound->second;
    m_kContFreezeObject.erase(kFound);
    auto* pkActor = dynamic_cast<QdActor*>(static_cast<QdIWorldObject*>(spObject));
    QdPilot* pkPilot = pkActor != nullptr ? Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kGuid) : nullptr;
    const int32_t iGroup = spObject->GetObjectGroup();
    // An object that is no actor, has lost its pilot or has no valid group is not put back; it is
    // already out of the frozen container.
    if (pkPilot == nullptr || iGroup <= OGT_NONE || iGroup >= OGT_MAX) continue;
    // An object added under the same GUID in the meantime keeps its place, and the frozen one is
    // let go.
    if (!m_akContObject[1].emplace(kGuid, spObject).second) continue;
    ObjectsChanged();
    pkPilot->SetFrozen(false);
    if (m_aspObjectGroup[iGroup] != nullptr) m_aspObjectGroup[iGroup]->AttachChild(spObject, true);
    // The path search runs after the actor is attached under its group node again and its pilot is
    // no longer frozen.
    RestoreMovement(*pkActor, pkPilot->GetUnit());
  }
  if (uiTake != 0) client::OutputDebug("processUnfreezeObject\n");
}

// From here on the queue answers for the unit and the pilot: whoever takes the entry out must
// either place both through AddUnit or destroy both.
void QdWorld::EnqueueAddUnit(CUnit* pkUnit, QdPilot* pkPilot, float fReceiveTime) {
  if (pkUnit == nullptr || pkPilot == nullptr) return;
  const std::string kGuidText = WorldGuidText(pkUnit->GetID());
  client::OutputDebug("[QdWorld] %d frame, EnqueueAddUnit(%s)\n", WorldFrameNumber(), kGuidText.c_str());
  {
    std::lock_guard<std::mutex> kLock(m_kAddUnitQueueLock);
    for (const SAddUnitEntry& kEntry : m_kContAddUnitQueue) {
      if (kEntry.pkUnit->GetID() == pkUnit->GetID()) {
        // A repeated GUID is logged but does not stop the new entry from being queued as well.
        NiLogger(8, "[QdWorld] EnqueueAddUnitInfo %s guid already in AddUnitQueue\n", kGuidText.c_str());
      }
    }
    m_kContAddUnitQueue.push_back(SAddUnitEntry{pkUnit, pkPilot, fReceiveTime});
  }
  client::OutputDebug("EnqueuedAddUnit(%s)\n", kGuidText.c_str());
}

// Takes out and destroys the first entry of that GUID and tells whether there was one. An entry
// that processAddUnitQueue has already moved to its own list is no longer found here.
bool QdWorld::RemoveUnitFromAddUnitQueue(const Kt::GUID& kGuid) {
  const std::string kGuidText = WorldGuidText(kGuid);
  client::OutputDebug("QdWorld::RemoveUnitFromAddUnitQueue() GUID:%s\n", kGuidText.c_str());
  SAddUnitEntry kTaken;
  bool bFound = false;
  {
    std::lock_guard<std::mutex> kLock(m_kAddUnitQueueLock);
    for (auto kIt = m_kContAddUnitQueue.begin(); kIt != m_kContAddUnitQueue.end(); ++kIt) {
      if (kIt->pkUnit->GetID() != kGuid) continue;
      kTaken = *kIt;
      m_kContAddUnitQueue.erase(kIt);
      bFound = true;
      break;
    }
  }
  // Freed outside the lock: destroying a pilot may reach back into the queue.
  if (bFound) {
    client::OutputDebug("QdWorld::RemoveUnitFromAddUnitQueue() GUID:%s Found!\n", kGuidText.c_str());
    QdWorldServices::Get().DestroyPilotAndUnit(kTaken.pkUnit, kTaken.pkPilot);
  }
  client::OutputDebug("QdWorld::RemoveUnitFromAddUnitQueue() GUID:%s Finished\n", kGuidText.c_str());
  return bFound;
}

void QdWorld::processAddUnitQueue(uint32_t uiCount) {
  QdWorldServices& kServices = QdWorldServices::Get();
  // Without the add-unit thread the queue is left untouched.
  if (!kServices.UseAddUnitThread()) return;
  // The entries are taken out under the lock and placed without it, so a
  // placement that reaches the queue again (a flushed packet removing a unit)
  // finds it consistent and a worker finishing a unit does not wait.
  std::list<SAddUnitEntry> kTaken;
  size_t uiLeft = 0;
  {
    std::lock_guard<std::mutex> kLock(m_kAddUnitQueueLock);
    auto kEnd = m_kContAddUnitQueue.begin();
    // With 10 entries and a count of 3, kEnd moves three steps, the splice takes those 3 and 7
    // remain, so the log line reads Start(3,10). A count of 0 runs to the end. Splicing moves the
    // list nodes without copying, which keeps the lock short.
    for (uint32_t i = 0; kEnd != m_kContAddUnitQueue.end() && (uiCount == 0 || i < uiCount); ++i) ++kEnd;
    kTaken.splice(kTaken.end(), m_kContAddUnitQueue, m_kContAddUnitQueue.begin(), kEnd);
    uiLeft = m_kContAddUnitQueue.size();
  }
  if (kTaken.empty()) return;
  client::OutputDebug("[QdWorld] %d frame, processAddUnitQueue Start(%zu,%zu)\n", WorldFrameNumber(), kTaken.size(),
                      kTaken.size() + uiLeft);
  for (SAddUnitEntry& kEntry : kTaken) {
    const Kt::GUID kGuid = kEntry.pkUnit->GetID();
    // The reservation is missing when processRemoveObjectList dropped it while the unit was being
    // built. The finished unit and pilot are then unwanted and are freed here.
    if (!kServices.IsReservedPilot(kGuid)) {
      kServices.DestroyPilotAndUnit(kEntry.pkUnit, kEntry.pkPilot);
      continue;
    }
    const uint32_t uiType = kEntry.pkUnit->UnitType();
    if (kServices.AddUnit(kEntry.pkUnit, kEntry.pkPilot, kEntry.fReceiveTime)) {
      // The held packets are played after AddUnit has succeeded, while the GUID is still reserved,
      // and the reservation is dropped after that.
      kServices.FlushReservedPilotPacket(kGuid);
      kServices.RemoveReservedPilot(kGuid);
      if (kServices.IsMyPlayer(kGuid)) kServices.RunScriptText("UI_MapMoveComplete()");
      continue;
    }
    NiLogger(8, "[QdWorld] AddUnit(%s,%u) while update Failed\n", WorldGuidText(kGuid).c_str(), uiType);
    // The GUID stays reserved until a removal request drops it.
    kServices.DestroyPilotAndUnit(kEntry.pkUnit, kEntry.pkPilot);
  }
  client::OutputDebug("processAddUnitQueue End(%zu)\n", uiLeft);
}

// The lock makes the reading consistent, but a worker may add an entry right after it, so the
// number is a snapshot.
size_t QdWorld::GetAddUnitQueueSize() {
  std::lock_guard<std::mutex> kLock(m_kAddUnitQueueLock);
  return m_kContAddUnitQueue.size();
}

// Records the change without applying it. The queue has a lock of its own, so adding here does not
// wait for users of the add-unit queue.
void QdWorld::EnqueueEquipItem(const Kt::GUID& kGuid, int32_t iItemNo, bool bSetToDefault, IActorItemModel* pkModel) {
  std::lock_guard<std::mutex> kLock(m_kEquipQueueLock);
  m_kContEquipQueue.push_back(SEquipEntry{kGuid, iItemNo, bSetToDefault, pkModel});
}

size_t QdWorld::GetEquipQueueSize() {
  std::lock_guard<std::mutex> kLock(m_kEquipQueueLock);
  return m_kContEquipQueue.size();
}

bool QdWorld::AttachToObjectGroup(int32_t iGroup, NiAVObject* pkObject, bool bFirstFreeSlot) {
  // The lock is recursive because AttachSound already holds it when it calls this method; a plain
  // mutex would block the thread on itself.
  std::lock_guard<std::recursive_mutex> kLock(m_kObjectGroupLock);
  if (iGroup < 0 || iGroup >= OGT_MAX || pkObject == nullptr || m_aspObjectGroup[iGroup] == nullptr) return false;
  m_aspObjectGroup[iGroup]->AttachChild(pkObject, bFirstFreeSlot);
  return true;
}

bool QdWorld::DetachFromObjectGroup(int32_t iGroup, NiAVObject* pkObject) {
  std::lock_guard<std::recursive_mutex> kLock(m_kObjectGroupLock);
  if (iGroup < 0 || iGroup >= OGT_MAX || pkObject == nullptr || m_aspObjectGroup[iGroup] == nullptr) return false;
  m_aspObjectGroup[iGroup]->DetachChild(pkObject);
  // True says that the group and the object were valid, not that the object was a child of the
  // group.
  return true;
}

// Looks at the group's direct children and does not descend. rpkFound is null after any failure.
// The lock covers the search alone and the pointer holds no reference, so a caller that keeps it
// must see to the node's lifetime.
bool QdWorld::FindRootChild(int32_t iGroup, const char* pcName, NiAVObject*& rpkFound) {
  rpkFound = nullptr;
  std::lock_guard<std::recursive_mutex> kLock(m_kObjectGroupLock);
  if (iGroup < 0 || iGroup >= OGT_MAX || pcName == nullptr) return false;
  NiNode* pkGroup = m_aspObjectGroup[iGroup];
  if (pkGroup == nullptr) return false;
  const NiFixedString kName(pcName);
  for (uint32_t i = 0; i < pkGroup->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkGroup->GetAt(i);
    if (pkChild != nullptr && pkChild->GetName() == kName) {
      rpkFound = pkChild;
      return true;
    }
  }
  return false;
}

NiAVObject* QdWorld::FindInPuppetGroup(const char* pcName) {
  NiAVObject* pkFound = nullptr;
  FindRootChild(OGT_PUPPET, pcName, pkFound);
  return pkFound;
}

// The numbers are kept as a set and not counted: adding one twice takes a single removal to undo,
// and removing an absent one does nothing.
void QdWorld::SaveHideActorClassNo(int32_t iClassNo, bool bAdd) {
  if (bAdd) {
    m_kContHideActorClassNo.insert(iClassNo);
  } else {
    m_kContHideActorClassNo.erase(iClassNo);
  }
}

void QdWorld::SaveHideActorType(int32_t iType, bool bAdd) {
  if (bAdd) {
    m_kContHideActorType.insert(iType);
  } else {
    m_kContHideActorType.erase(iType);
  }
}

int32_t QdWorld::AttachParticle(NiAVObject* pkObject, const NiPoint3& kPosition, float fScale) {
  int32_t iSlot;
  // Freed numbers are used again before new ones are made: with 1, 2 and 3 handed out,
  // DetachParticle(2) makes the next particle slot 2, not 4.
  if (!m_kContFreeParticleSlot.empty()) {
    iSlot = *m_kContFreeParticleSlot.begin();
    m_kContFreeParticleSlot.erase(m_kContFreeParticleSlot.begin());
  } else {
    iSlot = ++m_iNextParticleSlot;
  }
  // A null object still takes its slot: the caller gets a number to free.
  m_kContParticle[iSlot] = pkObject;
  // A scale of 0 or less leaves the particle at the scale it came with.
  if (fScale > 0.0f) QdWorldServices::Get().SetParticleScale(pkObject, fScale);
  if (pkObject != nullptr) {
    pkObject->SetTranslate(kPosition);
    AttachToObjectGroup(OGT_PARTICLE, pkObject, true);
  }
  return iSlot;
}

bool QdWorld::DetachParticle(int32_t iSlot) {
  auto kFound = m_kContParticle.find(iSlot);
  if (kFound == m_kContParticle.end()) return false;
  if (kFound->second != nullptr) DetachFromObjectGroup(OGT_PARTICLE, kFound->second);
  m_kContParticle.erase(kFound);
  // The number can go to another particle at once, so the caller must forget it after this call.
  m_kContFreeParticleSlot.insert(iSlot);
  return true;
}

void QdWorld::DetachAllParticle() {
  for (auto& kEntry : m_kContParticle) {
    if (kEntry.second != nullptr) DetachFromObjectGroup(OGT_PARTICLE, kEntry.second);
  }
  m_kContParticle.clear();
  m_kContFreeParticleSlot.clear();
  // Numbering starts again at 1, so a slot number kept from before would now name a different
  // particle.
  m_iNextParticleSlot = 0;
}

// Playing may stop older instances of the sound, which leave the particle
// group they hang under: the group lock is taken first, as the add-unit
// workers change that group too.
bool QdWorld::AttachSound(const std::string& kSoundID, const NiPoint3& kPosition, float fVolume, float fMinDistance,
                          float fMaxDistance) {
  std::lock_guard<std::recursive_mutex> kLock(m_kObjectGroupLock);
  QdWorldServices& kServices = QdWorldServices::Get();
  // The smart pointer keeps the sound's node alive until the group has taken its own reference.
  const NiPointer<NiAVObject> spSound = kServices.PlayWorldSound(kSoundID, kPosition, fVolume, fMinDistance, fMaxDistance);
  if (spSound == nullptr) return false;
  if (AttachToObjectGroup(OGT_PARTICLE, spSound, true)) return true;
  // Without a group node the sound has nothing to hang under, so it is stopped by its id instead
  // of playing on detached.
  kServices.StopWorldSound(kSoundID);
  return false;
}

// The nodes carry the sound's id as their name. Stopping the sound detaches
// its nodes from the particle group, which the add-unit workers change too:
// the group lock comes first.
void QdWorld::DetachSound(const std::string& kSoundID) {
  std::lock_guard<std::recursive_mutex> kLock(m_kObjectGroupLock);
  QdWorldServices::Get().StopWorldSound(kSoundID);
  NiNode* pkGroup = m_aspObjectGroup[OGT_PARTICLE];
  if (pkGroup == nullptr) return;
  const NiFixedString kName(kSoundID.c_str());
  // Counting down keeps the remaining indices right while children are detached, and the test
  // before the decrement suits an unsigned index: 3 slots give 2, 1, 0 and an empty group gives
  // none. Slots can be empty, hence the null test.
  for (uint32_t i = pkGroup->GetArrayCount(); i-- > 0;) {
    NiAVObject* pkChild = pkGroup->GetAt(i);
    if (pkChild != nullptr && pkChild->GetName() == kName) pkGroup->DetachChild(pkChild);
  }
}

void QdWorld::PlaySoundAt(const std::string& kSoundID, const NiPoint3& kPosition, float fVolume, float fMinDistance,
                          float fMaxDistance) {
  AttachSound(kSoundID, kPosition, fVolume, fMinDistance, fMaxDistance);
}

bool QdWorld::DetachObjectByName(const std::string& kName) {
  // The name leaves the list even when no such node exists, so a false result does not mean that
  // nothing was changed.
  auto kListed = std::find(m_kContDisableRandomAni.begin(), m_kContDisableRandomAni.end(), kName);
  if (kListed != m_kContDisableRandomAni.end()) m_kContDisableRandomAni.erase(kListed);
  NiAVObject* pkNode = m_spSceneRoot != nullptr ? m_spSceneRoot->FindByName(NiFixedString(kName.c_str())) : nullptr;
  // A node without a parent, as the scene root normally is, cannot be detached and gives false.
  if (pkNode == nullptr || pkNode->GetParent() == nullptr) return false;
  pkNode->GetParent()->DetachChild(pkNode);
  return true;
}

IActionActor* QdWorld::FindActor(const Kt::GUID& kGuid) const { return dynamic_cast<QdActor*>(FindObject(kGuid)); }

// Expects the object to be out of its map already and the caller to hold a reference to it. It
// cuts the ties to other units first, then removes the pilot and the scene node, then hands the
// object over for deletion, and informs partner, party and guild last.
void QdWorld::removePilot(const Kt::GUID& kGuid, QdIWorldObject& kObject, bool bDirectDelete) {
  if (kGuid.IsNull()) {
    NiLogger(9, "[QdWorld] removePilot which has NULL GUID (%s)(%#X)\n", WorldGuidText(kObject.GetGuid()).c_str(),
             static_cast<unsigned int>(reinterpret_cast<uintptr_t>(&kObject)));
  }
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  QdWorldServices& kServices = QdWorldServices::Get();
  // Copied out of the player up front, because the unit may no longer exist after RemovePilot,
  // while the notices at the end still need these GUIDs.
  Kt::GUID kCouple;
  Kt::GUID kParty;
  Kt::GUID kGuild;
  const QdPilot* pkPilot = kPilots.FindPilot(kGuid);
  CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkUnit != nullptr && kObject.GetObjectGroup() == OGT_PLAYER) {
    if (auto* pkPlayer = dynamic_cast<QdPlayer*>(pkUnit)) {
      kCouple = pkPlayer->GetCoupleGuid();
      kParty = pkPlayer->GetPartyGuid();
      kGuild = pkPlayer->GetGuildGuid();
      Kt::GUID kSubPlayer;
      // This nested removal changes the maps while the player is leaving, which is why the callers
      // that remove many objects work from a list of GUIDs.
      if (kPilots.DetachSubPlayer(kGuid, kSubPlayer)) RemoveObject(kSubPlayer, false);
      // Its pet no longer points at a unit that goes.
      LinkPlayerPet(*pkPlayer, nullptr);
    }
  } else if (pkUnit != nullptr && kObject.GetObjectGroup() == OGT_SUMMONED) {
    if (pkUnit->IsUnitType(UT_SUMMONED)) {
      if (CUnit* pkMine = kPilots.GetPlayerUnit()) pkMine->DeleteSummonUnit(kGuid);
    }
    // Both links are cleared, so the sub-player does not refer to its owner while it is being
    // taken down.
    if (auto* pkSub = dynamic_cast<QdSubPlayer*>(pkUnit)) {
      pkSub->SetCaller(Kt::GUID());
      pkSub->SetOwner(nullptr);
    }
  }
  LetGoOfHouseUnit(kObject);
  // These three are read before RemovePilot, which may change the answers.
  const bool bMine = kServices.IsMyPlayer(kGuid);
  const bool bNotCurrent = GetWorld() != this;
  const bool bNoParent = kObject.GetParent() == nullptr;
  kServices.RemovePilot(kObject, bDirectDelete);
  // The parent is asked for anew, since RemovePilot may already have detached the object.
  if (NiNode* pkParent = kObject.GetParent()) pkParent->DetachChild(&kObject);
  if (bMine) {
    // The local player's actor goes on this thread, with its last reference.
    NiLogger(9, "[QdWorld] removePilot(my actor,%s,%#X)(%d,%d,%d)\n", WorldGuidText(kGuid).c_str(),
             static_cast<unsigned int>(reinterpret_cast<uintptr_t>(&kObject)), bDirectDelete ? 1 : 0,
             bNotCurrent ? 1 : 0, bNoParent ? 1 : 0);
    kServices.ResetSummonerState(nullptr);
  } else {
    // Everything else is freed by the workers, away from the frame.
    kServices.DeleteObjectLater(&kObject);
  }
  // The local player's partner leaving changes its name plate.
  if (kCouple.IsNotNull() && kServices.IsMyPlayer(kCouple)) {
    if (auto* pkMine = dynamic_cast<QdActor*>(kServices.GetMyActor())) pkMine->UpdateName(L"");
  }
  if (kParty.IsNotNull()) kServices.PartyMemberLeftMap(kParty, kGuid);
  if (kGuild.IsNotNull()) kServices.GuildMemberLeftMap(kGuild, kGuid);
}

// Gives an unfrozen actor a direction again from the path it stands on, so FindPathNormal has to
// come first. The cross product with (0, 0, -1) turns a normal (x, y, z) into (-y, x, 0), a
// horizontal direction along the path: (0, 2, 5) becomes (-2, 0, 0) and, at unit length, (-1, 0,
// 0).
void QdWorld::RestoreMovement(QdActor& kActor, const CUnit* pkUnit) {
  kActor.FindPathNormal(false);
  NiPoint3 kMoving = kActor.GetPathNormal().Cross(NiPoint3(0.0f, 0.0f, -1.0f));
  const float fLength = kMoving.Length();
  // A zero or purely vertical normal gives a zero vector, which is passed on as it is instead of
  // being divided by its length.
  if (fLength > 0.0f) kMoving = kMoving * (1.0f / fLength);
  kActor.SetMovingDir(kMoving);
  kActor.SetLookingDirection(kUnfrozenLooking, true);
  if (pkUnit == nullptr) return;
  // The lock is released only for unit types that the settings allow to move freely. For other
  // types, or without a unit, it stays as it was.
  if (m_kSettings.IsFreeDirection(pkUnit->UnitType())) kActor.SetLockBidirection(false);
}
