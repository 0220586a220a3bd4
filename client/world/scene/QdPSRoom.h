#pragma once
// A room of the game's portal system: a room with two fixture nodes, one
// for what is updated every frame and one for what never moves, the names
// of its portals and map objects, and an update that skips far or unseen
// children (the update level of detail).
#include <map>
#include <string>
#include <vector>

#include "engine/portal/NiRoom.h"
#include "engine/scene/NiExtraData.h"
#include "engine/system/NiPointer.h"

class NiCamera;

// A map object as the rooms receive it from the world.
struct QdRoomObject {
  NiPointer<NiAVObject> spObject;
  // Placed in no room, not even the outdoor one.
  bool bExcludedFromRooms = false;
};
using QdRoomObjectMap = std::map<std::string, QdRoomObject>;

class QdPSRoom : public NiRoom {
  NiDeclareTypeRecord

 public:
  // A child beyond this (past its bound) is tested against the view.
  static constexpr float LOD_VIEW_TEST_DISTANCE = 1000.0f;
  // A child beyond this is updated only at world quality 1.
  static constexpr float LOD_UPDATE_DISTANCE = 1500.0f;

  QdPSRoom();

  NiNode* GetDynamicNode() const { return m_spDynamicNode; }
  NiNode* GetStaticNode() const { return m_spStaticNode; }

  void AddObjectName(const std::string& kName) { m_kObjectNames.push_back(kName); }
  void AddPortalName(const std::string& kName) { m_kPortalNames.push_back(kName); }
  bool HasPortalName(const std::string& kName) const;
  // Moves the room's objects out of the map; the outdoor room takes every
  // one that is left. Excluded objects stay where they are.
  void AddObjects(QdRoomObjectMap& kObjects, bool bOutdoor);
  const QdRoomObjectMap& GetObjects() const { return m_kObjects; }

  // The per-frame update: the static node's bound as it is, the dynamic
  // node's children by the update level of detail.
  void UpdateRoom(const NiCamera& kCamera, float fTime, bool bUpdateControllers);

 private:
  void UpdateLevelOfDetail(const NiCamera& kCamera, float fTime, NiNode& kNode);
  // The update decision for one child of the dynamic node.
  static bool ShouldUpdate(const NiCamera& kCamera, const NiAVObject& kChild, bool bAnyDistance);

  NiPointer<NiNode> m_spDynamicNode;
  NiPointer<NiNode> m_spStaticNode;
  QdRoomObjectMap m_kObjects;
  std::vector<std::string> m_kPortalNames;
  std::vector<std::string> m_kObjectNames;
  NiPointer<NiExtraData> m_spUpdatedMarker;
};
