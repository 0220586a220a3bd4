/*
 * Keeps the minimap's icons in step with the world. Update runs a series of placing steps, each of
 * which picks an icon type for an object and passes its GUID and position to SetIcon. SetIcon
 * holds one icon per GUID and redraws it only when its type, place, rotation, origin or animation
 * cell changed, or when it was flagged. The search target set by SetSearchTarget is matched
 * against NPCs while units are walked, and then gets a marker of its own. The map image's
 * rectangle is brought up to date last.
 */
#include "client/features/maps/QdAlwaysMiniMap.h"

#include "client/features/maps/MiniMapCommunitySource.h"
#include "client/features/maps/MiniMapDefenceSource.h"
#include "client/features/maps/MiniMapPartySource.h"

#include "client/actor/ActorNameServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdMiniMapData.h"
#include "client/world/QdTrigger.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/home/QdHouse.h"
#include "rules/player/QdMyHome.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/units/CUnit.h"
#include "engine/scene/NiScreenElementsData.h"

namespace {

// Unit kinds of the map's objects.
constexpr int32_t kNpcKind = 2, kMonsterKind = 4;
// Abilities read off a unit's pilot.
constexpr uint16_t kHitPoints = 101, kIconOverride = 50701, kClassAbility = 2, kRoleAbility = 4007;
// The ability of a drop box's first item that names the box's icon.
constexpr uint16_t kDropBoxIconAbility = 50702;
constexpr int32_t kDropBoxIconA = 72, kDropBoxIconB = 73;
// Grounds whose players show their PvP roles.
constexpr int32_t kPvPGrounds = 35;
// Grounds that show no couple partner.
constexpr int32_t kCoupleLessGrounds = 3;
// The override icons that follow the unit's team.
constexpr int32_t kTeamOneOverride = 68, kTeamTwoOverride = 69;

bool SamePoint(const POINT2& a, const POINT2& b) { return a.x == b.x && a.y == b.y; }

QdActor* PlayerActor() { return NiDynamicCast<QdActor>(QdPilotMan::Get().GetPlayerActor()); }

// 0 unless the box's first item names one of the drop-box icons.
int32_t DropBoxIcon(const QdDropBox& kBox) {
  // Only the item in slot 0 is looked at; a box whose first item has no definition gets no icon.
  const QdBase_Item* pkItem = kBox.GetItem(0);
  const CItemDef* pkDef =
      pkItem ? Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(pkItem->ItemNo()) : nullptr;
  const int32_t iIcon = pkDef ? pkDef->GetAbil(kDropBoxIconAbility) : 0;
  return iIcon == kDropBoxIconA || iIcon == kDropBoxIconB ? iIcon : 0;
}

// A house's icon: for sale, the player's own, one whose owner lets the
// player see it, and any other.
constexpr uint16_t kHouseVisibility = 6105, kHouseForSale = 6106;
constexpr int32_t kVisibleHouseIcon = 42, kForSaleHouseIcon = 43, kOtherHouseIcon = 44, kOwnHouseIcon = 45;
// Ability 6105's bits: everybody, the couple partner, the guild, friends.
constexpr int32_t kSeenByAll = 8, kSeenByPartner = 1, kSeenByGuild = 2, kSeenByFriends = 4;

// The order of the tests decides: a house for sale shows as such even when it is the player's own,
// and the owner's icon comes before the visibility bits. A visibility of 6 is 2 + 4, so guild
// members and friends of the owner see it as open.
int32_t HouseIcon(const QdMyHome& kHome) {
  if (kHome.GetAbil(kHouseForSale) == 1) return kForSaleHouseIcon;
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const Kt::GUID& kOwner = kHome.GetOwnerGuid();
  if (pkPlayer && !kOwner.IsNull() && kOwner == pkPlayer->GetID()) return kOwnHouseIcon;
  const int32_t iSeenBy = kHome.GetAbil(kHouseVisibility);
  // The null test on the owner matters for the partner bit: an unowned house would otherwise equal
  // the null partner GUID of a player without a partner.
  const bool bSeen = (iSeenBy & kSeenByAll) ||
                     ((iSeenBy & kSeenByPartner) && pkPlayer && !kOwner.IsNull() && kOwner == pkPlayer->GetCoupleGuid()) ||
                     ((iSeenBy & kSeenByGuild) && MiniMapCommunitySource::IsGuildMember(kOwner)) ||
                     ((iSeenBy & kSeenByFriends) && MiniMapCommunitySource::IsFriend(kOwner));
  return bSeen ? kVisibleHouseIcon : kOtherHouseIcon;
}

// Null at any step of the chain means the object is not a house with home data, and UpdateUnits
// goes on to treat it as an actor.
const QdMyHome* HomeOf(const QdIWorldObject* pkObject) {
  const auto* pkHouse = dynamic_cast<const QdHouse*>(pkObject);
  const QdPilot* pkPilot = pkHouse ? pkHouse->GetPilot() : nullptr;
  return pkPilot ? dynamic_cast<const QdMyHome*>(pkPilot->GetUnit()) : nullptr;
}

// Defence missions above level 7 mark their guardians by team.
constexpr int32_t kDefenceGround = 4, kGuardianMinLevel = 8;
constexpr int32_t kTeamOneGuardianIcon = 56, kTeamTwoGuardianIcon = 57;

// One marker at most: it keeps one GUID for the run.
const Kt::GUID& SearchMarkerGuid() {
  // Having its own GUID lets the marker stand beside the searched NPC's icon, as there is one icon
  // per GUID.
  static const Kt::GUID kGuid = Kt::GUID::Create();
  return kGuid;
}

}  // namespace

QdAlwaysMiniMap::QdAlwaysMiniMap() { m_abShown.fill(true); }

QdAlwaysMiniMap::~QdAlwaysMiniMap() { QdMiniMapCore::Clear(); }

bool QdAlwaysMiniMap::Init(const QdMiniMapData& kData) {
  // When the image does not load, the earlier state is the answer: a minimap that was already set
  // up still reports true and keeps its size and camera.
  if (!LoadMap(kData.image)) return IsInitialised();
  SetSize(kData.size);
  SetCamera(kData.camera);
  // Player, party member and search marker cycle through four cells, type
  // 81 through two; an animation already there is kept.
  for (int32_t iType : {1, 3, 49}) Animations().insert({iType, SAnimation{2, 2, 0.2f, 0.0f, 0, 4}});
  Animations().insert({81, SAnimation{2, 1, 0.8f, 0.0f, 0, 2}});
  RebuildQuestMarks();
  SetInitialised(true);
  BuildRoadSigns();
  return true;
}

void QdAlwaysMiniMap::Clear() {
  m_kRoadSigns.clear();
  m_kTriggerGuids.clear();
  m_kLabels.clear();
  m_kQuestMarks.clear();
  QdMiniMapCore::Clear();
}

bool QdAlwaysMiniMap::IsCategoryShown(int32_t iCategory) const {
  // The range is tested before the array is read, so an unknown category counts as hidden.
  return iCategory >= 0 && iCategory < CATEGORY_COUNT && m_abShown[static_cast<size_t>(iCategory)];
}

void QdAlwaysMiniMap::SetCategoryShown(int32_t iCategory, bool bShown) {
  if (iCategory >= 0 && iCategory < CATEGORY_COUNT) m_abShown[static_cast<size_t>(iCategory)] = bShown;
}

void QdAlwaysMiniMap::UpdateCentre() {
  QdActor* pkPlayer = PlayerActor();
  if (IsInitialised() && GetCamera() && pkPlayer) {
    const NiPoint3 kPlace = pkPlayer->GetWorldTranslate();
    // Only a real move of the player marks the map dirty; standing still costs no redraw from
    // here.
    if (kPlace != m_kLastPlayer) {
      SetDirty(true);
      m_kLastPlayer = kPlace;
    }
    NiPoint2 kView;
    // The view's y runs opposite to the centre's, so a view point of (0.3, 0.8) becomes the centre
    // (0.3, 0.2). If the projection fails, the former centre stays.
    if (ProjectToView(kPlace, kView)) SetCentre(NiPoint2(kView.x, 1.0f - kView.y));
  }
  ClampCentre();
}

void QdAlwaysMiniMap::Update(QdRenderer*, float fScreenW, float fScreenH, const POINT2& kOrigin) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return;
  // The order of these steps matters. Where two of them place the same GUID, the later one sets
  // the final type: a partner who is also in the party ends up with the couple icon.
  UpdateTriggers(*pkWorld, kOrigin);
  PlacePvPRoles(*pkWorld, kOrigin);
  UpdateUnits(pkWorld->GetObjects(1), kOrigin);
  PlacePartyMembers(*pkWorld, kOrigin);
  PlaceCouple(*pkWorld, kOrigin);
  PlaceBattleSquare(*pkWorld, kOrigin);
  PlaceGuardians(*pkWorld, kOrigin);
  PlaceOtherPlayers(*pkWorld, kOrigin);
  PlaceOpponents(*pkWorld, kOrigin);
  QdActor* pkPlayer = PlayerActor();
  // Placed after the other icons so that the player's own type has the last word on this GUID.
  if (pkPlayer && IsCategoryShown(SHOW_PLAYER))
    SetIcon(pkPlayer->GetGuid(), pkPlayer->GetWorldTranslate(), kPlayerIcon, kOrigin, 0.0f);
  UpdateMapQuad(fScreenW, fScreenH, kOrigin);
}

void QdAlwaysMiniMap::UpdateUnits(const QdWorld::ObjectMap& kUnits, const POINT2& kOrigin) {
  const QdActor* pkSearched = nullptr;
  for (const auto& kEntry : kUnits) {
    // Drop boxes and houses are no actors.
    if (const auto* pkBox = dynamic_cast<const QdDropBox*>(kEntry.second.operator QdIWorldObject*())) {
      // An icon of 0 means the box stays off the map.
      if (const int32_t iIcon = DropBoxIcon(*pkBox))
        SetIcon(pkBox->GetGuid(), pkBox->GetWorldTranslate(), iIcon, kOrigin, 0.0f);
      continue;
    }
    if (const QdMyHome* pkHome = HomeOf(kEntry.second)) {
      const QdIWorldObject& kHouse = *kEntry.second;
      SetIcon(kHouse.GetGuid(), kHouse.GetWorldTranslate(), HouseIcon(*pkHome), kOrigin, 0.0f);
      continue;
    }
    QdActor* pkActor = ActorOf(kEntry);
    if (!pkActor || !pkActor->GetPilot()) continue;
    const int32_t iKind = pkActor->GetObjectKind();
    if (!(iKind == kNpcKind && IsCategoryShown(SHOW_NPC)) && !(iKind == kMonsterKind && IsCategoryShown(SHOW_MONSTER)))
      continue;
    // Matched before the hide test below, so an NPC that gets no plain icon, being hidden or shown
    // by a quest mark, can still carry the search marker. With SHOW_NPC off, the loop never gets
    // this far for an NPC.
    if (iKind == kNpcKind && !m_kSearchTarget.kID.empty() && UNI(pkActor->GetID()) == m_kSearchTarget.kID)
      pkSearched = pkActor;
    // An actor taken by QueueQuestMark gets no plain icon here; PlaceQuestMarks handles the queued
    // ones after the loop.
    if (pkActor->IsHide() || QueueQuestMark(*pkActor)) continue;
    const int32_t iIcon = UnitIcon(*pkActor);
    if (iIcon > 0) SetIcon(pkActor->GetGuid(), pkActor->GetWorldTranslate(), iIcon, kOrigin, 0.0f);
  }
  // Called even when no NPC matched, because this call also takes the marker away once the target
  // is cleared.
  PlaceSearchMarker(pkSearched, kOrigin);
  PlaceQuestMarks(kOrigin);
}

void QdAlwaysMiniMap::PlacePvPRoles(const QdWorld& kWorld, const POINT2& kOrigin) {
  if (!IsCategoryShown(SHOW_PVP_ROLE) || !kWorld.IsGroundAttr(kPvPGrounds)) return;
  for (const auto& kEntry : kWorld.GetObjects(0)) {
    const QdActor* pkActor = ActorOf(kEntry);
    const QdPilot* pkPilot = pkActor ? pkActor->GetPilot() : nullptr;
    if (!pkPilot) continue;
    const int32_t iRole = pkPilot->GetAbil(kRoleAbility), iTeam = pkPilot->GetAbil(kTeamAbility);
    // Keeps the sum below within its four icons: role 6 on team 2 gives 34 + 2 - 1 = 35, role 5 on
    // team 1 gives 36 + 1 - 1 = 36. Other roles or teams would run into unrelated types.
    if ((iRole != 5 && iRole != 6) || (iTeam != 1 && iTeam != 2)) continue;
    // Role 6 is 34 and 35 by team, role 5 36 and 37.
    const int32_t iIcon = (iRole == 6 ? 34 : 36) + iTeam - 1;
    SetIcon(pkActor->GetGuid(), pkActor->GetWorldTranslate(), iIcon, kOrigin, 0.0f);
  }
}

void QdAlwaysMiniMap::PlacePartyMembers(const QdWorld& kWorld, const POINT2& kOrigin) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (!IsCategoryShown(SHOW_PARTY) || !pkPlayer || pkPlayer->GetPartyGuid().IsNull() || kWorld.GetMapNo() == 0)
    return;
  for (const tagPartyMember& kMember : MiniMapPartySource::Members()) {
    if (kMember.CharGuid == pkPlayer->GetID()) continue;
    // A member with a pilot here is placed by the live world object, and not at all if the pilot
    // has none. The position in the party's record serves only members without a pilot, and only
    // when they are on this map.
    if (const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kMember.CharGuid)) {
      if (QdIWorldObject* pkObject = pkPilot->GetWorldObject())
        SetIcon(kMember.CharGuid, pkObject->GetWorldTranslate(), kPartyIcon, kOrigin, 0.0f);
    } else if (kMember.Location.Ground.iIndex == kWorld.GetMapNo()) {
      SetIcon(kMember.CharGuid, NiPoint3(kMember.Pos.x, kMember.Pos.y, kMember.Pos.z), kPartyIcon, kOrigin, 0.0f);
    }
  }
}

void QdAlwaysMiniMap::PlaceCouple(const QdWorld& kWorld, const POINT2& kOrigin) {
  if (kWorld.IsGroundAttr(kCoupleLessGrounds) || !IsCategoryShown(SHOW_COUPLE)) return;
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (!pkPlayer || pkPlayer->GetCoupleGuid().IsNull()) return;
  // Unlike a party member, a partner has no recorded position to fall back on, so one whose actor
  // is not found is not placed.
  if (QdIWorldObject* pkPartner = QdPilotMan::Get().FindActor(pkPlayer->GetCoupleGuid()))
    SetIcon(pkPlayer->GetCoupleGuid(), pkPartner->GetWorldTranslate(), kCoupleIcon, kOrigin, 0.0f);
}

void QdAlwaysMiniMap::PlaceGuardians(const QdWorld& kWorld, const POINT2& kOrigin) {
  if (!kWorld.IsGroundAttr(kDefenceGround) || kWorld.GetDifficultyLevel() < kGuardianMinLevel ||
      !IsCategoryShown(SHOW_MISSION_DEFENCE))
    return;
  for (const SGuardianPos& kGuardian : MiniMapDefenceSource::Guardians()) {
    // Without this test any other team would fall into the second branch below and show team two's
    // icon.
    if (kGuardian.iTeam != 1 && kGuardian.iTeam != 2) continue;
    SetIcon(kGuardian.kGuid, kGuardian.kPos, kGuardian.iTeam == 1 ? kTeamOneGuardianIcon : kTeamTwoGuardianIcon,
            kOrigin, 0.0f);
  }
}

void QdAlwaysMiniMap::PlaceOtherPlayers(const QdWorld& kWorld, const POINT2& kOrigin) {
  // Covers team grounds other than the Emporia ones. Players need this step of their own, since
  // UpdateUnits passes over everything but NPCs, monsters, boxes and houses.
  if (kWorld.IsGroundAttr(kEmporiaGround) || !kWorld.IsGroundAttr(kTeamGround)) return;
  for (const auto& kEntry : kWorld.GetObjects(1)) {
    QdActor* pkActor = ActorOf(kEntry);
    const QdPilot* pkPilot = pkActor ? pkActor->GetPilot() : nullptr;
    const CUnit* pkUnit = pkPilot ? pkPilot->GetUnit() : nullptr;
    if (!pkUnit || pkUnit->UnitType() != UT_PLAYER || pkActor->IsHide()) continue;
    // The call does more than pick an icon: through OtherPlayerIcon it can also take a player off
    // the map, in which case it returns 0.
    if (const int32_t iIcon = UnitIcon(*pkActor))
      SetIcon(pkActor->GetGuid(), pkActor->GetWorldTranslate(), iIcon, kOrigin, 0.0f);
  }
}

void QdAlwaysMiniMap::PlaceOpponents(const QdWorld& kWorld, const POINT2& kOrigin) {
  // On these grounds each visible player but one's own gets team two's icon, whatever the team
  // ability says. This step runs after PlaceOtherPlayers and so overrides its choice.
  if (!kWorld.IsGroundAttr(kAllOpponentsGround)) return;
  const QdActor* pkPlayer = PlayerActor();
  for (const auto& kEntry : kWorld.GetObjects(1)) {
    const QdActor* pkActor = ActorOf(kEntry);
    const QdPilot* pkPilot = pkActor ? pkActor->GetPilot() : nullptr;
    const CUnit* pkUnit = pkPilot ? pkPilot->GetUnit() : nullptr;
    if (!pkUnit || pkUnit->UnitType() != UT_PLAYER || pkActor->IsHide() || pkActor == pkPlayer) continue;
    SetIcon(pkActor->GetGuid(), pkActor->GetWorldTranslate(), kTeamTwoIcon, kOrigin, 0.0f);
  }
}

void QdAlwaysMiniMap::PlaceSearchMarker(const QdActor* pkSearched, const POINT2& kOrigin) {
  if (pkSearched)
    SetIcon(SearchMarkerGuid(), pkSearched->GetWorldTranslate(), kSearchMarkerIcon, kOrigin, 0.0f);
  // A kind of 0 means no target. While a target is set the marker is left in place, even in an
  // update that did not come across its NPC.
  if (m_kSearchTarget.iKind != 0) return;
  const auto kMarker = Icons().find(SearchMarkerGuid());
  if (kMarker == Icons().end()) return;
  // The icon is collapsed and its entry kept. SetIcon returns early for an icon in which nothing
  // changed, so without the flag set below, picking the same unmoved NPC again would leave the
  // marker collapsed.
  CollapseIcon(kMarker->second);
  // A later target shows it again.
  kMarker->second.bChanged = true;
}

QdActor* QdAlwaysMiniMap::ActorOf(const QdWorld::ObjectMap::value_type& kEntry) {
  return NiDynamicCast<QdActor>(kEntry.second.operator QdIWorldObject*());
}

bool QdAlwaysMiniMap::IsHiddenNpc(const QdActor& kActor) {
  // The flag counts for NPCs only; another kind of actor that has it set is still shown.
  return kActor.GetObjectKind() == kNpcKind && kActor.IsHideMinimap();
}

QdIWorldObject* QdAlwaysMiniMap::FindUnit(const QdWorld& kWorld, const std::wstring& kID) {
  for (const auto& kEntry : kWorld.GetObjects(1)) {
    QdIWorldObject* pkObject = kEntry.second;
    if (!pkObject || UNI(pkObject->GetID()) != kID) continue;
    const QdActor* pkActor = ActorOf(kEntry);
    // A hidden NPC does not end the search, so another unit with the same ID further on can still
    // be found. Objects that are no actors are returned as they are.
    if (!pkActor || !IsHiddenNpc(*pkActor)) return pkObject;
  }
  return nullptr;
}

QdTrigger* QdAlwaysMiniMap::FindTrigger(const QdWorld& kWorld, const std::wstring& kID) {
  for (const auto& kEntry : kWorld.GetTriggers()) {
    QdTrigger* pkTrigger = kEntry.second;
    // A trigger without a node is passed over even when its ID matches.
    if (pkTrigger && pkTrigger->GetTriggerNode() && UNI(pkTrigger->GetID()) == kID) return pkTrigger;
  }
  return nullptr;
}

void QdAlwaysMiniMap::SetSearchTarget(const std::wstring& kID) {
  if (kID.empty()) {
    // Resets the target to an empty entry, which lets PlaceSearchMarker collapse the marker.
    m_kSearchTarget = SObjectListEntry();
    return;
  }
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return;
  // Units are tried before triggers, so a unit wins when both share an ID. Once a unit is found
  // triggers are not tried, even if it has no pilot to name it. An ID that matches nothing keeps
  // the earlier target.
  if (QdIWorldObject* pkUnit = FindUnit(*pkWorld, kID)) {
    const auto* pkActor = NiDynamicCast<QdActor>(pkUnit);
    if (pkActor && pkActor->GetPilot())
      m_kSearchTarget = SObjectListEntry{kUnitEntry, kID, pkActor->GetPilot()->GetName()};
    return;
  }
  if (const QdTrigger* pkTrigger = FindTrigger(*pkWorld, kID))
    m_kSearchTarget = SObjectListEntry{kTriggerEntry, kID, TTW(pkTrigger->GetTitleTextID())};
}

bool QdAlwaysMiniMap::BuildObjectList(std::vector<SObjectListEntry>& kList) const {
  kList.clear();
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld || !GetCamera()) return false;
  for (const auto& kEntry : pkWorld->GetObjects(1)) {
    const QdActor* pkActor = ActorOf(kEntry);
    if (!pkActor || !pkActor->GetPilot() || !pkActor->GetPilot()->GetWorldObject() ||
        pkActor->GetObjectKind() != kNpcKind || IsHiddenNpc(*pkActor))
      continue;
    NiPoint2 kView;
    // The projected point itself is not used; the projection only serves to leave out NPCs that
    // have no place in the map's view.
    if (ProjectToView(pkActor->GetWorldTranslate(), kView))
      kList.push_back(SObjectListEntry{kUnitEntry, UNI(pkActor->GetID()), pkActor->GetPilot()->GetName()});
  }
  return !kList.empty();
}

// Returns 0 for no icon. The actor must have a pilot, which is used here without a test; the
// callers check it. The first rule that fits wins, so an override comes before the actor's kind,
// and even a monster without hit points shows it.
int32_t QdAlwaysMiniMap::UnitIcon(QdActor& kActor) {
  const QdPilot& kPilot = *kActor.GetPilot();
  const int32_t iOverride = kPilot.GetAbil(kIconOverride);
  // Either of these two overrides only says that the icon follows the team: an actor with 69 on
  // team 1 shows 68.
  if (iOverride == kTeamOneOverride || iOverride == kTeamTwoOverride)
    return kPilot.GetAbil(kTeamAbility) == 1 ? kTeamOneOverride : kTeamTwoOverride;
  if (iOverride != 0) return iOverride;
  if (kActor.IsMyActor()) return 0;
  if (kActor.GetObjectKind() == kPlayerKind) return OtherPlayerIcon(kActor);
  if (kActor.GetObjectKind() == kNpcKind) return kNpcIcon;
  if (kPilot.GetAbil(kHitPoints) <= 0) return 0;
  // The callback may be unset, and then living monsters show the plain monster icon.
  const auto& fnQuestTarget = ActorNameServices::Get().isQuestTarget;
  return fnQuestTarget && fnQuestTarget(kPilot.GetAbil(kClassAbility)) ? kQuestTargetIcon : kMonsterIcon;
}

// Team mates show by their team. Other players would show only while
// standing in a trigger that reveals its units to enemies; the map data
// declares no such trigger, so they are taken off the map.
int32_t QdAlwaysMiniMap::OtherPlayerIcon(QdActor& kOther) {
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  const CUnit* pkUnit = kOther.GetPilot()->GetUnit();
  if (!pkPlayer || !pkUnit || pkPlayer->UnitType() != UT_PLAYER || pkUnit->UnitType() != UT_PLAYER) return 0;
  const int32_t iTeam = pkUnit->GetAbil(kTeamAbility), iOwnTeam = pkPlayer->GetAbil(kTeamAbility);
  // A player without a team leaves the icons of those who have one untouched: nothing is added or
  // removed.
  if (iTeam != 0 && iOwnTeam == 0) return 0;
  // With own team 1, a player of team 1 gets team one's icon, while one of team 2 or of no team
  // goes on to the removal below.
  if (iTeam != 0 && iTeam == iOwnTeam) {
    kOther.SetMiniMapShown(true);
    return iTeam == 1 ? kTeamOneIcon : kTeamTwoIcon;
  }
  RemoveIcon(kOther.GetGuid());
  kOther.SetMiniMapShown(false);
  if (iTeam == 0) RefreshIcon(kOther.GetGuid());
  return 0;
}

void QdAlwaysMiniMap::UpdateMapQuad(float fScreenW, float fScreenH, const POINT2& kOrigin) {
  NiScreenElements* pkImage = GetMapImage();
  if (!pkImage) return;
  // Here h is half the shown part of the image: a zoom of 0.5 gives 0.25, so a centre of 0.5 shows
  // 0.25 to 0.75. The other value centres the used band of a non-square image: an aspect of 0.75
  // gives 0.125, and the full height maps to 0.125 to 0.875.
  const float h = (1.0f - GetZoomFactor()) * 0.5f, ha = (1.0f - GetAspect()) * 0.5f;
  const NiPoint2& kCentre = GetCentre();
  auto* pkData = static_cast<NiScreenElementsData*>(pkImage->GetModelData());
  // The rectangle is given in fractions of the screen: an origin of 200 on a screen 800 wide is
  // 0.25.
  pkData->SetRectangle(0, static_cast<float>(kOrigin.x) / fScreenW, static_cast<float>(kOrigin.y) / fScreenH,
                       static_cast<float>(GetSize().x) / fScreenW, static_cast<float>(GetSize().y) / fScreenH);
  pkData->UpdateBound();
  pkData->SetTextures(0, 0, kCentre.x - h, (kCentre.y - h) * GetAspect() + ha, kCentre.x + h,
                      (kCentre.y + h) * GetAspect() + ha);
}

bool QdAlwaysMiniMap::HidesFromMiniMap(const Kt::GUID& kGuid) const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  auto* pkActor = pkWorld ? NiDynamicCast<QdActor>(pkWorld->FindObject(kGuid)) : nullptr;
  // A GUID with no actor in the loaded world counts as not hidden, so the search marker and party
  // members far away can still get icons.
  return pkActor && IsHiddenNpc(*pkActor);
}

bool QdAlwaysMiniMap::SetIcon(const Kt::GUID& kGuid, const NiPoint3& kWorld, int32_t iType, const POINT2& kOrigin,
                              float fRotation) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  // An unknown type is turned down before any entry is made for the GUID.
  if (!pkWorld || IconTypes().find(iType) == IconTypes().end()) return false;
  auto kFound = Icons().find(kGuid);
  if (kFound == Icons().end()) {
    if (HidesFromMiniMap(kGuid)) return false;
    SIcon kNew;
    kNew.kOwn = kGuid;
    kFound = Icons().emplace(kGuid, kNew).first;
  }
  SIcon& kIcon = kFound->second;
  // Starts from the stored flag, so a redraw asked for elsewhere, as by PlaceSearchMarker, is
  // carried out even if nothing else changed.
  bool bChanged = kIcon.bChanged;
  if (iType != kIcon.iType) {
    bChanged = true;
    kIcon.iType = iType;
    // Remembered here because GetIconInfo overwrites the icon's batch.
    NiScreenElements* pkOldBatch = kIcon.pkBatch;
    if (!GetIconInfo(iType, kIcon.kUV, kIcon.iTextureID, kIcon.kIconSize, kIcon.pkBatch)) return false;
    // A polygon index is valid only within its own batch. When the new type is drawn from another
    // batch, the old polygon is removed there and the index reset to -1, or it would point at a
    // stranger's polygon in the new batch.
    if (pkOldBatch && pkOldBatch != kIcon.pkBatch && kIcon.iPolygon >= 0) {
      static_cast<NiScreenElementsData*>(pkOldBatch->GetModelData())->Remove(kIcon.iPolygon);
      kIcon.iPolygon = -1;
    }
  }
  if (fRotation != kIcon.fRotation || kWorld != kIcon.kWorld || !SamePoint(kOrigin, kIcon.kOrigin)) {
    bChanged = true;
    kIcon.fRotation = fRotation;
    kIcon.kWorld = kWorld;
    kIcon.kOrigin = kOrigin;
  }
  // Runs after the type change, since it needs the new cell size and replaces the cell GetIconInfo
  // set, and before the early return, so that an icon standing still goes on moving through its
  // frames.
  if (Animate(kIcon, pkWorld->GetAccumTime())) bChanged = true;
  if (!bChanged) return true;
  kIcon.bChanged = false;
  NiPoint2 kView, kUV;
  if (!ProjectToView(kWorld, kView)) return false;
  // A place outside the visible part collapses the icon but keeps its entry, so it can be drawn
  // again later.
  if (!ViewPtToScreenPt(kView, kUV)) {
    CollapseIcon(kIcon);
    return false;
  }
  POINT2 kPoint = ToWindowPt(kOrigin, kUV);
  // The search marker is raised by half its height, 16 for a cell 32 high, so that it does not
  // cover the NPC's own icon squarely.
  if (iType == 49) kPoint.y -= kIcon.kIconSize.y / 2;
  return addMiniMapIcon(kOrigin, kPoint, kIcon.kUV, kIcon, 1.0f, 0, fRotation);
}

// Returns true when the icon's cell changed and it must be drawn again.
bool QdAlwaysMiniMap::Animate(SIcon& kIcon, float fTime) {
  if (!kIcon.bAnimated && kIcon.iType != 1 && kIcon.iType != 3 && kIcon.iType != 49 && kIcon.iType != 81)
    return false;
  const auto kFound = Animations().find(kIcon.iType);
  if (kFound == Animations().end()) return false;
  // The animation belongs to the type, not to the icon, so icons of one type share a clock and
  // stay in step. The first one past the frame time moves the frame on, and the others pick it up.
  SAnimation& kAnimation = kFound->second;
  if (fTime - kAnimation.fLastChange > kAnimation.fFrameTime) {
    // The clock restarts at the current time, so a long pause moves the animation on by one frame
    // and does not run through the missed ones.
    kAnimation.fLastChange = fTime;
    if (++kAnimation.iFrame >= kAnimation.iFrameCount) kAnimation.iFrame = 0;
  }
  const int32_t iColumns = kAnimation.iColumns > 0 ? kAnimation.iColumns : 1;
  // Frames run along the rows: with 2 columns and cells of 32 by 32, frame 3 is column 1, row 1,
  // at (32, 32). The line above keeps the divisor from being 0.
  const POINT2 kCell(kAnimation.iFrame % iColumns * kIcon.kIconSize.x, kAnimation.iFrame / iColumns * kIcon.kIconSize.y);
  // An icon animated for the first time goes on even when the cell is the same, so that it is
  // marked and drawn once.
  if (kIcon.bAnimated && SamePoint(kCell, kIcon.kUV)) return false;
  kIcon.bAnimated = true;
  kIcon.kUV = kCell;
  return true;
}
