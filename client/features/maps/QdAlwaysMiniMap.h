#pragma once
// The minimap the UI scene makes for windows that ask for one by name: the
// small map in the corner and the big map. Once per drawn frame it decides
// which objects of the current world get which icon and hands them to the
// drawing core, and it follows the player.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/actor/NpcServices.h"
#include "client/features/maps/QdMiniMapCore.h"
#include "client/features/maps/tagMiniMapRenderText.h"
#include "client/features/pvp/SPvPStrongholdLink.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiPoint3.h"

class QdActor;
class QdTrigger;

class QdAlwaysMiniMap : public QdMiniMapCore {
 public:
  // Indices of the category flags, what the map shows.
  enum ECategory : int32_t {
    SHOW_PLAYER = 1,
    SHOW_MONSTER = 2,
    SHOW_NPC = 3,
    SHOW_PARTY = 4,
    SHOW_COUPLE = 5,
    SHOW_TRIGGER = 7,
    SHOW_PVP_ROLE = 8,
    SHOW_QUEST_MARK = 9,
    SHOW_BATTLE_SQUARE = 10,
    SHOW_MISSION_DEFENCE = 11,
    CATEGORY_COUNT = 13,
  };
  // Icon types this kind places.
  static constexpr int32_t kPlayerIcon = 1, kPartyIcon = 3, kCoupleIcon = 4, kNpcIcon = 6, kMonsterIcon = 7,
                           kQuestTargetIcon = 85;
  // Team members by team; team two's also on grounds where everyone else
  // is an opponent.
  static constexpr int32_t kTeamOneIcon = 52, kTeamTwoIcon = 53;
  // Grounds where every other player is an opponent; their map is redrawn
  // every frame.
  static constexpr int32_t kAllOpponentsGround = 0x100000;
  // Team grounds show other players by team, unless the emporia battle's.
  static constexpr int32_t kTeamGround = 2, kEmporiaGround = 32;
  // The object kind of player actors.
  static constexpr int32_t kPlayerKind = 1;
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
  // The mark state each unit's quests give the player, kept by GUID until
  // the next rebuild.
  bool RebuildQuestMarks();
  void UpdateCentre() override;
  void Refresh(int32_t, int32_t) override {
    if (IsInitialised()) UpdateCentre();
  }
  void Update(QdRenderer* pkRenderer, float fScreenW, float fScreenH, const POINT2& kOrigin) override;
  // A dungeon entrance's number beside its icon, by key; a battle-square
  // member's count over its icon.
  // A portal's title beside its icon, keyed by its text number, drawn only
  // while the scene shows every label.
  static constexpr int32_t kEntranceLabel = 48, kCountLabel = 46, kTitleLabel = 14;
  // A label of the kind at the point, keyed; off the visible square the
  // key's label hides. Portal titles and entrance numbers are labelled.
  void AddIconLabel(const NiPoint3& kWorld, int32_t iKey, const POINT2& kOrigin, int32_t iKind);
  // The count centred on the point under its own key.
  void AddCountLabel(const NiPoint3& kWorld, int32_t iKey, int32_t iCount, const POINT2& kOrigin);
  const std::map<int32_t, tagMiniMapRenderText>& GetLabels() const { return m_kLabels; }
  // The icons, then the visible labels.
  void Draw(QdRenderer* pkRenderer) override;
  // The one way into the icon table: true when placed or unchanged.
  bool SetIcon(const Kt::GUID& kGuid, const NiPoint3& kWorld, int32_t iType, const POINT2& kOrigin, float fRotation);

  // The map's objects by XML ID: the first unit (NPCs hidden from the
  // minimap skipped) and the first trigger with a scene node; null for none.
  static QdIWorldObject* FindUnit(const QdWorld& kWorld, const std::wstring& kID);
  static QdTrigger* FindTrigger(const QdWorld& kWorld, const std::wstring& kID);
  static QdActor* ActorOf(const QdWorld::ObjectMap::value_type& kEntry);
  static bool IsHiddenNpc(const QdActor& kActor);

  // An empty id clears the target; an id naming no unit or trigger of the
  // map leaves it as it was.
  void SetSearchTarget(const std::wstring& kID);
  const SObjectListEntry& GetSearchTarget() const { return m_kSearchTarget; }
  // The map's NPCs the camera can project, in the unit table's order, even
  // those off the visible square; true when there is one.
  bool BuildObjectList(std::vector<SObjectListEntry>& kList) const;

  // Icons can be hit only while the map shows a fixed band (the big map).
  bool HitTest(const NiPoint3& kWorld, const POINT2& kOrigin, const POINT2& kPoint, int32_t iWidth,
               int32_t iHeight) const;
  // The last object of its table under the point, at the hit size of the
  // icon texture given; null for none.
  QdActor* PickActor(const POINT2& kOrigin, const POINT2& kPoint, int32_t iTextureID) const;
  QdTrigger* PickTrigger(const POINT2& kOrigin, const POINT2& kPoint, int32_t iTextureID) const;
  void OnClick(const POINT2& kOrigin, const POINT2& kPoint) override;
  // The name of the unit or trigger under the point in a text tooltip of
  // the form given; nothing under it closes the tooltips.
  void OnMouseOver(const POINT2& kOrigin, const POINT2& kPoint, const std::string& kForm) override;
  bool IsToolTipShown() const { return m_bToolTipShown; }
  // At most one ping each 0.2 s for the whole program, while the big map
  // has a free alarm cell (15750, the point from the origin).
  static void SendAlarmPing(const POINT2& kOrigin, const POINT2& kPoint);
  // In centre-map mode the big map's teleport takes the search target.
  void TeleportToSearchTarget() const;
  bool IsFixedView() const { return m_bFixedView; }
  void SetFixedView(bool bFixed) override { m_bFixedView = bFixed; }

  // A road-sign trigger (type 23) of the map and its control's place.
  struct SRoadSign {
    int32_t iType = 0;
    int32_t iOrder = 0;
    int32_t iTextNo = 0;
    int32_t iTargetIdx = 0;
    int32_t iUVIndex = 0;
    NiPoint2 kView{0.0f, 0.0f};
    int32_t iWidth = 0, iHeight = 0;
    int32_t iTransX = 0, iTransY = 0;
  };
  static constexpr int32_t kRoadSignTrigger = 23;
  void BuildRoadSigns();
  // The road-sign controls of the form placed, only while the map is to be
  // redrawn (before the frame's DrawMiniMap).
  void DrawUI(XUI::CXUI_Wnd* pkForm) override;
  void AddRoadSignBalloons(XUI::CXUI_Wnd* pkForm) override;
  const std::map<std::string, SRoadSign>& GetRoadSigns() const { return m_kRoadSigns; }
  void Clear() override;

  // Each frame of a PvP map: the big map's line of each link between its
  // ends; a link with an end missing keeps its line as it was.
  void UpdatePvPLinkLines(const std::vector<SPvPStrongholdLink>& kLinks) const;

  bool IsCategoryShown(int32_t iCategory) const;
  void SetCategoryShown(int32_t iCategory, bool bShown);

 private:
  void UpdateUnits(const QdWorld::ObjectMap& kUnits, const POINT2& kOrigin);
  // A unit with a kept quest mark is queued for it; false when it shows
  // its own icon instead.
  bool QueueQuestMark(const QdActor& kActor);
  // The queued marks' icons by their state; a state without one shows
  // nothing.
  void PlaceQuestMarks(const POINT2& kOrigin);
  // Portals, missions, jumps and love fences, while the view is to be
  // redrawn.
  void UpdateTriggers(const QdWorld& kWorld, const POINT2& kOrigin);
  // A dungeon entrance and its number; the first time it is marked, the
  // object it leads to is marked too with the same number, the two icons
  // linked, and later frames place the target where it was found.
  void PlaceEntrance(const QdWorld& kWorld, const QdTrigger& kTrigger, const NiPoint3& kPlace, int32_t iNumber,
                     const POINT2& kOrigin);
  // A tele-jump's icon points at its target on the map: worked out once,
  // while the trigger lies on the visible square, and kept in the trigger.
  float JumpAngle(const QdWorld& kWorld, QdTrigger& kTrigger, const NiPoint3& kPlace) const;
  // Triggers carry no GUID: each gets one made for it, kept by its ID.
  const Kt::GUID& TriggerGuid(const QdTrigger& kTrigger);
  // On PvP grounds each unit of the first group with a role of 5 or 6 and
  // a team of 1 or 2 shows the role's icon for its team.
  void PlacePvPRoles(const QdWorld& kWorld, const POINT2& kOrigin);
  // The party's other members: where their actors stand, else where they
  // last reported being on this ground.
  void PlacePartyMembers(const QdWorld& kWorld, const POINT2& kOrigin);
  // The player's couple partner, where its actor is, off the grounds of
  // attributes 1 and 2.
  void PlaceCouple(const QdWorld& kWorld, const POINT2& kOrigin);
  // On battle-square grounds: the listed objects, the other team members
  // and the points, where their actors stand or where listed.
  void PlaceBattleSquare(const QdWorld& kWorld, const POINT2& kOrigin);
  void PlaceGuardians(const QdWorld& kWorld, const POINT2& kOrigin);
  void PlaceTitleLabel(const NiPoint3& kWorld, int32_t iTextNo, const POINT2& kOrigin);
  // The key's label at the point with its colours, made with the text when
  // new; null when the point is off the map (the label then hides).
  tagMiniMapRenderText* TakeLabel(const NiPoint3& kWorld, int32_t iKey, int32_t iKind, const POINT2& kOrigin,
                                  const std::wstring& kText, const wchar_t* pcFont, uint32_t uiColour,
                                  POINT2& kPoint);
  void PlaceCentredLabel(const NiPoint3& kWorld, int32_t iKey, const POINT2& kOrigin, int32_t iKind,
                         const std::wstring& kText, const wchar_t* pcFont, uint32_t uiColour);
  // On grounds of attribute 0x100000 every other shown player is of team
  // two.
  void PlaceOtherPlayers(const QdWorld& kWorld, const POINT2& kOrigin);
  void PlaceOpponents(const QdWorld& kWorld, const POINT2& kOrigin);
  void UpdateMapQuad(float fScreenW, float fScreenH, const POINT2& kOrigin);
  // 0 when the actor gets no icon.
  int32_t UnitIcon(QdActor& kActor);
  int32_t OtherPlayerIcon(QdActor& kOther);
  // A record of an animated type takes the type's current cell; true when
  // its picture changed.
  bool Animate(SIcon& kIcon, float fTime);
  bool HidesFromMiniMap(const Kt::GUID& kGuid) const;
  void PlaceSearchMarker(const QdActor* pkSearched, const POINT2& kOrigin);

  std::array<bool, CATEGORY_COUNT> m_abShown;
  // The point the click chose in centre-map mode; zero for none.
  NiPoint3 ClickTarget(const QdActor* pkActor, const QdTrigger* pkTrigger) const;
  static void TeleportTo(const NiPoint3& kTarget);
  POINT2 RoadSignPoint(const SRoadSign& kSign) const;
  // False when the trigger cannot be projected; an end off the visible
  // square is (0, 0).
  bool LinkEnd(const QdWorld& kWorld, const std::string& kTrigger, POINT2& kEnd) const;

  NiPoint3 m_kLastPlayer{0.0f, 0.0f, 0.0f};
  void CloseToolTips();
  std::wstring PartyNamesAt(const POINT2& kOrigin, const POINT2& kPoint) const;

  bool m_bFixedView = false;
  bool m_bToolTipShown = false;
  // By trigger ID: triggers carry no GUID.
  std::map<std::string, SRoadSign> m_kRoadSigns;
  std::map<std::string, Kt::GUID> m_kTriggerGuids;
  std::map<int32_t, tagMiniMapRenderText> m_kLabels;
  std::map<Kt::GUID, NpcServices::SQuestMarkChoice> m_kQuestMarks;
  struct SQueuedMark {
    const QdActor* pkActor;
    int32_t iState;
    int32_t iQuestNo;
  };
  std::vector<SQueuedMark> m_kQueuedMarks;
  SObjectListEntry m_kSearchTarget;
};
