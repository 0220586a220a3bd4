#pragma once
// The minimap the UI scene makes for windows that ask for one by name: the
// small map in the corner and the big map. Once per drawn frame it decides
// which objects of the current world get which icon and hands them to the
// drawing core, and it follows the player.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/features/maps/QdMiniMapCore.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiPoint3.h"

class QdActor;

class QdAlwaysMiniMap : public QdMiniMapCore {
 public:
  // Indices of the category flags, what the map shows.
  enum ECategory : int32_t {
    SHOW_PLAYER = 1,
    SHOW_MONSTER = 2,
    SHOW_NPC = 3,
    CATEGORY_COUNT = 13,
  };
  // Icon types this kind places.
  static constexpr int32_t kPlayerIcon = 1, kNpcIcon = 6, kMonsterIcon = 7;
  // A unit's team number, 0 without a team.
  static constexpr uint16_t kTeamAbility = 505;

  // An object the object list names; the search target has its shape.
  struct SObjectListEntry {
    int32_t iKind = 0;
    std::wstring kID;
    std::wstring kName;
  };
  // Kinds of object-list entries; 0 is none.
  static constexpr int32_t kUnitEntry = 3, kTriggerEntry = 7;
  static constexpr int32_t kSearchMarkerIcon = 49;

  QdAlwaysMiniMap();
  ~QdAlwaysMiniMap() override;

  bool IsAlwaysOn() const override { return true; }
  void SetMapData(const QdMiniMapData& kData) override { Init(kData); }
  // The map picture, the icon file, the size and the camera; false, the
  // minimap left as it was, when the picture or the icon file is missing.
  bool Init(const QdMiniMapData& kData);
  void RefreshIcons() override { RebuildQuestMarks(); }
  void SetTriggerIcon(XUI::CXUI_Wnd*, const POINT2&) override {}
  void DrawUI(XUI::CXUI_Wnd*) override {}
  bool RebuildQuestMarks();
  void UpdateCentre() override;
  void Refresh(int32_t, int32_t) override {
    if (IsInitialised()) UpdateCentre();
  }
  void Update(QdRenderer* pkRenderer, float fScreenW, float fScreenH, const POINT2& kOrigin) override;
  // The one way into the icon table: true when placed or unchanged.
  bool SetIcon(const Kt::GUID& kGuid, const NiPoint3& kWorld, int32_t iType, const POINT2& kOrigin, float fRotation);

  // An empty id clears the target; an id naming no unit or trigger of the
  // map leaves it as it was.
  void SetSearchTarget(const std::wstring& kID);
  const SObjectListEntry& GetSearchTarget() const { return m_kSearchTarget; }
  // The map's NPCs the camera can project, in the unit table's order, even
  // those off the visible square; true when there is one.
  bool BuildObjectList(std::vector<SObjectListEntry>& kList) const;

  bool IsCategoryShown(int32_t iCategory) const;
  void SetCategoryShown(int32_t iCategory, bool bShown);

 private:
  void UpdateUnits(const QdWorld::ObjectMap& kUnits, const POINT2& kOrigin);
  void UpdateMapQuad(float fScreenW, float fScreenH, const POINT2& kOrigin);
  // 0 when the actor gets no icon.
  int32_t UnitIcon(const QdActor& kActor) const;
  // A record of an animated type takes the type's current cell; true when
  // its picture changed.
  bool Animate(SIcon& kIcon, float fTime);
  bool HidesFromMiniMap(const Kt::GUID& kGuid) const;
  void PlaceSearchMarker(const QdActor* pkSearched, const POINT2& kOrigin);

  std::array<bool, CATEGORY_COUNT> m_abShown;
  NiPoint3 m_kLastPlayer{0.0f, 0.0f, 0.0f};
  SObjectListEntry m_kSearchTarget;
};
