#pragma once
// The room group of a map: the engine's room group with the outdoor room
// that receives everything in no other room. Rooms and portals are built
// from their entities' components, portals linked to their rooms once the
// map is read, the map's objects handed to the rooms, the rooms updated
// every frame, and culling starts from the camera's room. It answers with
// the room group's type record, so type tests and streams see a plain room
// group.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/world/scene/QdPSRoom.h"
#include "engine/portal/NiPortal.h"
#include "engine/portal/NiRoomGroup.h"

class NiCamera;
class NiEntityInterface;

class QdPSRoomGroup : public NiRoomGroup {
 public:
  static constexpr const char* GROUP_NAME = "ROOM_GROUP_ROOT";
  static constexpr const char* OUTDOOR_NAME = "__OutDoor_Reserved__";

  // Initialized: named, with its outdoor room.
  QdPSRoomGroup();
  ~QdPSRoomGroup() override;

  // Names the group and creates and attaches the outdoor room.
  void Initialize();
  QdPSRoom* GetOutdoorRoom() const { return m_spOutdoorRoom; }
  // Builds rooms ("PS_ROOM") and portals ("PS_PORTAL"), true for either
  // (also when a component is missing and nothing is built); false for
  // every other entity, which the caller then handles.
  bool AddEntity(NiEntityInterface* pkEntity);
  void CreateRoom(NiEntityInterface& kEntity);
  void CreatePortal(NiEntityInterface& kEntity);
  // Rooms by name: a later room of a name takes the name over.
  void AddRoomName(QdPSRoom* pkRoom);
  QdPSRoom* FindRoomByName(const char* pcName) const;

  // Once the map is read (once only): portals linked, then the objects
  // placed; the rooms take the objects out of the map, which is left empty.
  void FinishBuild(QdRoomObjectMap& kObjects);
  // Links every queued portal; the queue stays filled.
  void ConnectPortals();
  void DistributeObjects(QdRoomObjectMap& kObjects);
  size_t GetPendingPortalCount() const { return m_kPortalLinks.size(); }

  // The per-frame update of the group and its rooms.
  void UpdateRooms(const NiCamera& kCamera, float fTime, bool bUpdateControllers);
  // While the camera is outdoors the indoor rooms are searched again every
  // frame, so entering one is noticed at once.
  void CollectVisible(NiCullingProcess& kProcess) override;

 private:
  NiPointer<QdPSRoom> m_spOutdoorRoom;
  std::vector<std::pair<NiPointer<NiPortal>, std::string>> m_kPortalLinks;
  std::map<std::string, NiPointer<QdPSRoom>> m_kRoomsByName;
};
