#pragma once
// The room group of a map: the engine's room group with the outdoor room
// that receives everything in no other room, the portals waiting to be
// linked to their rooms, and the rooms by name. It answers with the room
// group's type record, so type tests and streams see a plain room group.
// Building rooms and portals from their entities' components, the room
// update and the culling come with the frame drawing.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/world/scene/QdPSRoom.h"
#include "engine/portal/NiPortal.h"
#include "engine/portal/NiRoomGroup.h"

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
  // Claims the entities of rooms ("PS_ROOM") and portals ("PS_PORTAL");
  // false for every other entity, which the caller then handles.
  bool AddEntity(NiEntityInterface* pkEntity);
  // Rooms by name: a later room of a name takes the name over.
  void AddRoomName(QdPSRoom* pkRoom);
  QdPSRoom* FindRoomByName(const char* pcName) const;

 private:
  NiPointer<QdPSRoom> m_spOutdoorRoom;
  std::vector<std::pair<NiPointer<NiPortal>, std::string>> m_kPortalLinks;
  std::map<std::string, NiPointer<QdPSRoom>> m_kRoomsByName;
};
