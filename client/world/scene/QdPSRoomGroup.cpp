/*
 * Builds a map's rooms and portals from entities, then updates and culls them as one group. While
 * the map is read, AddEntity makes rooms at once but queues portals with the name of their target,
 * because that room may not exist yet. FinishBuild resolves those names and shares out the
 * objects, so it must follow the last entity. After that UpdateRooms runs per frame. Rooms are
 * held both by the group's own list and by a name map, which portal targets are looked up in.
 */
#include "client/world/scene/QdPSRoomGroup.h"

#include <cmath>
#include <cstring>

#include "engine/entity/NiBoxComponent.h"
#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiPortalComponent.h"
#include "engine/entity/NiRoomComponent.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/portal/NiRoomWall.h"
#include "engine/scene/NiCamera.h"

namespace {

// The first component of that name decides: if it has another type the result is null, and later
// ones are not tried.
template <class Component>
Component* FindRoomComponent(NiEntityInterface& kEntity, const NiFixedString& kName) {
  for (uint32_t i = 0; i < kEntity.GetComponentCount(); ++i) {
    NiComponentInterface* pkComponent = kEntity.GetComponentAt(i);
    if (pkComponent && pkComponent->GetName() == kName) return dynamic_cast<Component*>(pkComponent);
  }
  return nullptr;
}

struct RoomTransform {
  NiPoint3 kTranslate;
  NiMatrix3 kRotate;
  float fScale = 1.0f;
};

// Scale starts at 1 and so keeps that value if the component writes none. A stored scale of -2 is
// read as 2.
RoomTransform ReadRoomTransform(NiTransformationComponent& kComponent) {
  RoomTransform kTransform;
  kComponent.GetPoint3(NiTransformationComponent::TRANSLATION, kTransform.kTranslate, 0);
  kComponent.GetMatrix3(NiTransformationComponent::ROTATION, kTransform.kRotate, 0);
  kComponent.GetFloat(NiTransformationComponent::SCALE, kTransform.fScale, 0);
  // A mirrored box would turn every wall outwards.
  kTransform.fScale = std::fabs(kTransform.fScale);
  return kTransform;
}

// The normal is the cross product of two edges, so the order of a, b and c sets which way the wall
// faces. For the first wall the edges run along -x and +z, giving +y on the box's -y side: it
// points into the room.
NiPlane RoomWallPlane(const NiPoint3& a, const NiPoint3& b, const NiPoint3& c, const NiPoint3& kThrough) {
  NiPoint3 kNormal = (a - b).Cross(b - c);
  kNormal.Unitize();
  return NiPlane(kNormal, kThrough);
}

// A null or nameless entity gives an empty string, which ConnectPortals reads as the outdoor room
// when it is a portal's target.
std::string EntityNameOf(NiEntityInterface* pkEntity) {
  if (!pkEntity) return std::string();
  const NiFixedString kName = pkEntity->GetName();
  return kName.Exists() ? std::string(static_cast<const char*>(kName)) : std::string();
}

}  // namespace

QdPSRoomGroup::QdPSRoomGroup() { Initialize(); }

QdPSRoomGroup::~QdPSRoomGroup() {
  m_kRoomsByName.clear();
  m_kPortalLinks.clear();
  m_spOutdoorRoom = nullptr;
}

// The constructor has already run this; a further call would attach another outdoor room beside
// the first.
void QdPSRoomGroup::Initialize() {
  SetName(GROUP_NAME);
  m_spOutdoorRoom = new QdPSRoom;
  m_spOutdoorRoom->SetName(OUTDOOR_NAME);
  AttachRoom(m_spOutdoorRoom);
  AddRoomName(m_spOutdoorRoom);
}

void QdPSRoomGroup::AddRoomName(QdPSRoom* pkRoom) {
  if (pkRoom && pkRoom->GetName().Exists()) m_kRoomsByName[static_cast<const char*>(pkRoom->GetName())] = pkRoom;
}

QdPSRoom* QdPSRoomGroup::FindRoomByName(const char* pcName) const {
  auto it = pcName ? m_kRoomsByName.find(pcName) : m_kRoomsByName.end();
  return it != m_kRoomsByName.end() ? static_cast<QdPSRoom*>(it->second) : nullptr;
}

bool QdPSRoomGroup::AddEntity(NiEntityInterface* pkEntity) {
  // A null entity gets an empty type and so falls out as not handled.
  const NiFixedString kType = pkEntity ? pkEntity->GetObjectType() : NiFixedString();
  const char* pcType = kType.Exists() ? static_cast<const char*>(kType) : nullptr;
  if (!pcType) return false;
  if (!std::strcmp(pcType, "PS_ROOM")) {
    CreateRoom(*pkEntity);
    return true;
  }
  if (!std::strcmp(pcType, "PS_PORTAL")) {
    CreatePortal(*pkEntity);
    return true;
  }
  return false;
}

// Needs all three components and otherwise builds nothing. The room stores just the names of its
// objects and portals, which are matched later.
void QdPSRoomGroup::CreateRoom(NiEntityInterface& kEntity) {
  auto* pkBox = FindRoomComponent<NiBoxComponent>(kEntity, NiFixedString("Box"));
  auto* pkPlace = FindRoomComponent<NiTransformationComponent>(kEntity, NiFixedString("Transformation"));
  auto* pkLists = FindRoomComponent<NiRoomComponent>(kEntity, NiFixedString("PS_Room"));
  if (!pkBox || !pkPlace || !pkLists) return;
  NiPointer<QdPSRoom> spRoom = new QdPSRoom;
  spRoom->SetName(kEntity.GetName());
  const RoomTransform kTransform = ReadRoomTransform(*pkPlace);
  const NiPoint3 kHalf = pkBox->GetSize() * 0.5f;
  // Corners 0 to 3 lie on the -y side and 4 to 7 opposite them in the same order. The wall list
  // below depends on this numbering to make all six normals point inwards.
  const float afSigns[8][3] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1},
                               {-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1}};
  NiPoint3 c[8];
  for (int i = 0; i < 8; ++i) {
    const NiPoint3 kCorner(afSigns[i][0] * kHalf.x, afSigns[i][1] * kHalf.y, afSigns[i][2] * kHalf.z);
    // Scale, then rotation, then translation. Size (4, 6, 2) at scale 2, unrotated, at (10, 0, 0):
    // corner 0 is (-2, -3, 1), doubled to (-4, -6, 2), then moved to (6, -6, 2).
    c[i] = kTransform.kRotate * (kCorner * kTransform.fScale) + kTransform.kTranslate;
  }
  const NiPlane akPlanes[6] = {RoomWallPlane(c[0], c[1], c[2], c[0]), RoomWallPlane(c[5], c[4], c[7], c[7]),
                               RoomWallPlane(c[0], c[4], c[5], c[0]), RoomWallPlane(c[2], c[6], c[7], c[2]),
                               RoomWallPlane(c[1], c[5], c[6], c[1]), RoomWallPlane(c[4], c[0], c[3], c[0])};
  for (const NiPlane& kPlane : akPlanes) {
    auto* pkWall = new NiRoomWall;
    // The corners are already in world space and the room gets no transform of its own, so model
    // and world plane are the same.
    pkWall->m_kModelPlane = kPlane;
    pkWall->m_kWorldPlane = kPlane;
    spRoom->GetWalls().SetAtGrow(spRoom->GetWalls().GetSize(), pkWall);
  }
  for (NiEntityInterface* pkObject : pkLists->GetObjects()) spRoom->AddObjectName(EntityNameOf(pkObject));
  for (NiEntityInterface* pkPortal : pkLists->GetPortals()) spRoom->AddPortalName(EntityNameOf(pkPortal));
  AttachRoom(spRoom);
  AddRoomName(spRoom);
}

void QdPSRoomGroup::CreatePortal(NiEntityInterface& kEntity) {
  auto* pkPlane = FindRoomComponent<NiPlaneComponent>(kEntity, NiFixedString("Plane"));
  auto* pkPlace = FindRoomComponent<NiTransformationComponent>(kEntity, NiFixedString("Transformation"));
  auto* pkLink = FindRoomComponent<NiPortalComponent>(kEntity, NiFixedString("PS_Portal"));
  if (!pkPlane || !pkPlace || !pkLink) return;
  const float w = pkPlane->GetWidth() * 0.5f;
  const float h = pkPlane->GetHeight() * 0.5f;
  // The opening lies in the local xz plane, centred on the origin. Width 4 and height 6 give x of
  // -2 and 2, z of 3 and -3. Unlike a room's corners these stay local, and the portal carries the
  // transform.
  const NiPoint3 akCorners[4] = {NiPoint3(-w, 0, h), NiPoint3(w, 0, h), NiPoint3(-w, 0, -h), NiPoint3(w, 0, -h)};
  NiPointer<NiPortal> spPortal = new NiPortal(4, akCorners, nullptr, true);
  spPortal->SetName(kEntity.GetName());
  const RoomTransform kTransform = ReadRoomTransform(*pkPlace);
  spPortal->SetRotate(kTransform.kRotate);
  spPortal->SetTranslate(kTransform.kTranslate);
  spPortal->SetScale(kTransform.fScale);
  // Until ConnectPortals runs, this queue holds the portal; no room knows it yet.
  m_kPortalLinks.emplace_back(spPortal, EntityNameOf(pkLink->GetTargetRoom()));
}

void QdPSRoomGroup::FinishBuild(QdRoomObjectMap& kObjects) {
  ConnectPortals();
  DistributeObjects(kObjects);
}

void QdPSRoomGroup::ConnectPortals() {
  for (const auto& [spPortal, kTarget] : m_kPortalLinks) {
    // An empty target means outdoors. A name that matches no room leaves the portal without
    // adjoiner and attached nowhere.
    QdPSRoom* pkTarget = kTarget.empty() ? static_cast<QdPSRoom*>(m_spOutdoorRoom) : FindRoomByName(kTarget.c_str());
    if (!pkTarget) continue;
    spPortal->SetAdjoiner(pkTarget);
    const std::string kPortalName = spPortal->GetName().Exists() ? static_cast<const char*>(spPortal->GetName()) : "";
    for (NiTListIterator kPos = m_kRooms.GetHeadPos(); kPos; kPos = m_kRooms.GetNextPos(kPos)) {
      auto* pkRoom = NiDynamicCast<QdPSRoom>(static_cast<NiRoom*>(m_kRooms.Get(kPos)));
      // The target is where the portal leads; the room that lists the portal's name is where it
      // starts. The first such room gets it, and the search ends there.
      if (pkRoom && pkRoom->HasPortalName(kPortalName)) {
        pkRoom->AttachOutPortal(spPortal);
        break;
      }
    }
  }
}

void QdPSRoomGroup::DistributeObjects(QdRoomObjectMap& kObjects) {
  for (NiTListIterator kPos = m_kRooms.GetHeadPos(); kPos; kPos = m_kRooms.GetNextPos(kPos)) {
    auto* pkRoom = NiDynamicCast<QdPSRoom>(static_cast<NiRoom*>(m_kRooms.Get(kPos)));
    // Indoor rooms choose first, in list order, so an object named by two rooms goes to the
    // earlier one. The outdoor room then takes what remains.
    if (pkRoom && pkRoom != m_spOutdoorRoom) pkRoom->AddObjects(kObjects, false);
  }
  m_spOutdoorRoom->AddObjects(kObjects, true);
}

void QdPSRoomGroup::UpdateRooms(const NiCamera& kCamera, float fTime, bool bUpdateControllers) {
  if (bUpdateControllers) RunSelectiveControllers(fTime, true);
  ComputeWorldTransform();
  ComputeWorldTint();
  // Emptied first, because the bound is grown child by child and would otherwise never shrink.
  m_kWorldBound.m_fRadius = 0.0f;
  for (uint32_t i = 0; i < GetArrayCount(); ++i) {
    NiAVObject* pkChild = GetAt(i);
    if (!pkChild) continue;
    if (auto* pkRoom = NiDynamicCast<QdPSRoom>(pkChild)) pkRoom->UpdateRoom(kCamera, fTime, bUpdateControllers);
    else pkChild->UpdateDown(fTime, bUpdateControllers);
    GrowWorldBound(*pkChild);
  }
  if (NiNode* pkParent = GetParent()) pkParent->UpdateUpward();
}

void QdPSRoomGroup::CollectVisible(NiCullingProcess& kProcess) {
  // Just the outdoor room is forgotten; a remembered indoor room stays for the base class to use.
  if (m_spLastRoom == m_spOutdoorRoom) m_spLastRoom = nullptr;
  NiRoomGroup::CollectVisible(kProcess);
}
