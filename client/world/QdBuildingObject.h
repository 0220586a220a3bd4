#pragma once
// One emporium building of a map: its scene object (hidden or faded while
// closed), objects switched with it, its NPC, its trigger and the sign
// balloon that counts down the building's time. The world makes one per
// "BUILDING" of its description and opens or closes it by the emporium
// state the server sends. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/BuildingSeams.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;
class QdTrigger;

class QdBuildingObject {
 public:
  // The sign of the description: its balloon and its offset from the
  // building.
  struct SignInfo {
    Kt::GUID kBalloonGuid;
    NiPoint3 kAdjust = NiPoint3(0.0f, 0.0f, 0.0f);
  };
  // The building's state in the emporium: when its service ends, in
  // 100-nanosecond units of the game clock.
  struct BuildingState {
    int64_t i64EndTime = 0;
  };
  // The interface text of the days and hours left.
  static constexpr int32_t TIME_LEFT_TEXT = 122;

  explicit QdBuildingObject(const Kt::GUID& npc = Kt::GUID()) : m_kNpcGuid(npc) {}
  // The building holds its sign's balloon: it goes with the building.
  QdBuildingObject(const QdBuildingObject&) = delete;
  QdBuildingObject& operator=(const QdBuildingObject&) = delete;
  ~QdBuildingObject();

  void AddToggleObject(IBuildingWorldObject* object, bool onShow) { m_kToggleList.emplace_back(object, onShow); }
  // The trigger works only while the building is open.
  void SetTrigger(QdTrigger* trigger);
  // Leaves the building closed and places the sign at the object's (or
  // else the NPC's) position plus the sign's offset.
  void Setup(IBuildingWorldObject* object, float alpha, const SignInfo* sign);
  // False when already open.
  bool Open(const BuildingState& state);
  // False when already closed.
  bool Close();
  bool IsOpen() const { return m_bOpen; }
  // No building has a name of its own.
  static const wchar_t* GetBuildingName(int32_t number);
  // Fades every geometry with a material to the alpha.
  static void SetObjectAlpha(NiAVObject* root, float alpha);

 private:
  void SetToggles(bool open);
  void ShowNpc(bool open);
  void ShowTimeLeft(const BuildingState& state);

  Kt::GUID m_kNpcGuid;
  std::vector<std::pair<IBuildingWorldObject*, bool>> m_kToggleList;
  QdTrigger* m_pkTrigger = nullptr;
  float m_fAlpha = 0.0f;
  IBuildingWorldObject* m_pkObject = nullptr;
  Kt::GUID m_kBalloonGuid;
  // Open until the first Close, so that Setup closes a new building.
  bool m_bOpen = true;
};
