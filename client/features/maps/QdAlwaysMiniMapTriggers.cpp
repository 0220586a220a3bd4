/*
 * Places the icons and labels of the world's triggers on the minimap, choosing the icon by trigger
 * type. UpdateTriggers does the walk, and only while the map is dirty. Dungeon entrances go to
 * PlaceEntrance, which links the entrance's icon with one at its target and numbers both alike.
 * Jump triggers are turned towards their target by JumpAngle, which stores the angle on the
 * trigger. Icons are keyed by GUID, so TriggerGuid has to give the same trigger the same GUID on
 * every pass.
 */
#include <cmath>

#include "client/features/maps/MiniMapHillSource.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/world/QdTrigger.h"

namespace {

// Grounds whose map marks no trigger.
constexpr int32_t kTriggerLessGround = 2048;
constexpr int32_t kFenceClosedIcon = 70, kFenceOpenIcon = 71;
constexpr int32_t kTeleJumpTrigger = 3, kTeleJumpIcon = 17;
// Of teleports only dungeon entrances are marked, numbered.
constexpr int32_t kTeleportTrigger = 17;
constexpr const char* kEnterDungeon = "Map_EnterDungeon";
constexpr int32_t kHillTrigger = 25;
// An entrance's target shows its entrance's number under a key of its own.
constexpr int32_t kTargetLabelKey = 65280;

// A hill shows its team's icon by how far the hill is built: levels 1 to 4
// one each, 5 to 9 one together.
int32_t HillIcon(const QdTrigger& kTrigger) {
  const int32_t iLevel = MiniMapHillSource::LevelSum(kTrigger.GetID());
  const int32_t iTeam = MiniMapHillSource::Team(kTrigger.GetID());
  // 0 tells UpdateTriggers to place nothing, as for a hill with no levels or one held by neither
  // team.
  if (iLevel < 1 || iLevel > 9 || (iTeam != 1 && iTeam != 2)) return 0;
  const int32_t iFirst = iTeam == 1 ? 58 : 63;
  // Team 1 uses 58 to 62 and team 2 uses 63 to 67. Team 1 at level 3 gives 58 + 2 = 60; team 2 at
  // level 7 gives 63 + 4 = 67.
  return iFirst + (iLevel < 5 ? iLevel - 1 : 4);
}

int32_t TriggerIcon(const QdTrigger& kTrigger) {
  switch (kTrigger.GetTriggerType()) {
    case 0: case 13: case 19: case 20: case 24: case 29: case 31:
      return 14;
    case 1: case 33:
      return 15;
    case 2:
      return 16;
    case kTeleJumpTrigger:
      return kTeleJumpIcon;
    case 15:
      return 47;
    case kTeleportTrigger:
      return QdAlwaysMiniMap::kEntranceLabel;
    case kHillTrigger:
      return HillIcon(kTrigger);
    case QdTrigger::TRIGGER_LOVE_FENCE:
      return kTrigger.IsLoveFence() ? kFenceClosedIcon : kFenceOpenIcon;
    default:
      return 0;
  }
}

// Portals show their titles.
bool HasTitle(const QdTrigger& kTrigger) {
  switch (kTrigger.GetTriggerType()) {
    case 0: case 19: case 20: case 24: case 31:
      return kTrigger.GetTitleTextID() != 0;
    default:
      return false;
  }
}

// Null when no object has the target's name. The pointer reaches into the found object, so use it
// at once and do not keep it.
const NiPoint3* TargetPosition(const QdWorld& kWorld, const QdTrigger& kTrigger) {
  const QdIWorldObject* pkTarget = kWorld.FindObjectByName(kTrigger.GetTargetName().c_str());
  return pkTarget ? &pkTarget->GetWorldTranslate() : nullptr;
}

}  // namespace

void QdAlwaysMiniMap::UpdateTriggers(const QdWorld& kWorld, const POINT2& kOrigin) {
  if (kWorld.IsGroundAttr(kTriggerLessGround)) return;
  // Forces the dirty test below to pass, so on such a ground the triggers are placed again on each
  // call.
  if (kWorld.IsGroundAttr(kAllOpponentsGround)) SetDirty(true);
  // Triggers stand still: their icons move only when the view does.
  if (!IsCategoryShown(SHOW_TRIGGER) || !IsDirty()) return;
  // Counts afresh on each pass in the order of GetTriggers, so an entrance that appears or is
  // hidden can renumber those after it.
  int32_t iEntrance = 0;
  for (const auto& kEntry : kWorld.GetTriggers()) {
    QdTrigger* pkTrigger = kEntry.second;
    if (!pkTrigger || pkTrigger->IsHideMinimap() || !pkTrigger->GetTriggerNode()) continue;
    const bool bTeleport = pkTrigger->GetTriggerType() == kTeleportTrigger;
    // Tested before the counter is raised, so other teleports use up no number.
    if (bTeleport && pkTrigger->GetConditionAction() != kEnterDungeon) continue;
    const NiPoint3& kPlace = pkTrigger->GetTriggerNode()->GetWorldTranslate();
    if (HasTitle(*pkTrigger)) AddIconLabel(kPlace, pkTrigger->GetTitleTextID(), kOrigin, kTitleLabel);
    if (bTeleport) {
      PlaceEntrance(kWorld, *pkTrigger, kPlace, ++iEntrance, kOrigin);
      continue;
    }
    const float fRotation =
        pkTrigger->GetTriggerType() == kTeleJumpTrigger ? JumpAngle(kWorld, *pkTrigger, kPlace) : 0.0f;
    if (const int32_t iIcon = TriggerIcon(*pkTrigger)) SetIcon(TriggerGuid(*pkTrigger), kPlace, iIcon, kOrigin, fRotation);
  }
}

void QdAlwaysMiniMap::PlaceEntrance(const QdWorld& kWorld, const QdTrigger& kTrigger, const NiPoint3& kPlace,
                                    int32_t iNumber, const POINT2& kOrigin) {
  const Kt::GUID& kGuid = TriggerGuid(kTrigger);
  // Must be read before SetIcon, which can create the record; afterwards a first pass would look
  // like a later one and the target would not be linked.
  const bool bKnown = Icons().count(kGuid) != 0;
  SetIcon(kGuid, kPlace, kEntranceLabel, kOrigin, 0.0f);
  AddIconLabel(kPlace, iNumber, kOrigin, kEntranceLabel);
  auto kIcon = Icons().find(kGuid);
  if (kIcon == Icons().end()) return;
  if (!bKnown) {
    const NiPoint3* pkTarget = TargetPosition(kWorld, kTrigger);
    if (!pkTarget) return;
    const Kt::GUID kTargetGuid = Kt::GUID::Create();
    // SetIcon may report false and still leave a record. The link needs just the record, so only a
    // missing one gives up.
    if (!SetIcon(kTargetGuid, *pkTarget, kEntranceLabel, kOrigin, 0.0f) && Icons().count(kTargetGuid) == 0) return;
    // Linked both ways, so either icon leads to the other. The iterator is still valid, because
    // inserting into a std::map does not disturb it.
    kIcon->second.kLinked = kTargetGuid;
    Icons()[kTargetGuid].kLinked = kGuid;
    // The added key keeps the two labels apart: entrance 2 uses 2 for itself and 65282 for its
    // target.
    AddIconLabel(*pkTarget, iNumber + kTargetLabelKey, kOrigin, kEntranceLabel);
    return;
  }
  auto kTarget = Icons().find(kIcon->second.kLinked);
  // An entrance without a linked target, or whose target's record is gone, shows just its own icon
  // and number.
  if (kIcon->second.kLinked == Kt::GUID::NullData() || kTarget == Icons().end()) return;
  const NiPoint3 kTargetPlace = kTarget->second.kWorld;
  SetIcon(kTarget->first, kTargetPlace, kEntranceLabel, kOrigin, 0.0f);
  AddIconLabel(kTargetPlace, iNumber + kTargetLabelKey, kOrigin, kEntranceLabel);
}

float QdAlwaysMiniMap::JumpAngle(const QdWorld& kWorld, QdTrigger& kTrigger, const NiPoint3& kPlace) const {
  // The angle is measured between view points, which the zoom and centre do not change, so it can
  // be reused after the map moves. The early exits below return 0 without storing it, so a later
  // pass tries again.
  if (kTrigger.GetJumpAngle() != QdTrigger::kNoJumpAngle) return kTrigger.GetJumpAngle();
  NiPoint2 kFrom, kTo, kUV;
  if (!ProjectToView(kPlace, kFrom) || !ViewPtToScreenPt(kFrom, kUV)) return 0.0f;
  const NiPoint3* pkTarget = TargetPosition(kWorld, kTrigger);
  if (!pkTarget || !ProjectToView(*pkTarget, kTo)) return 0.0f;
  const float dx = kTo.x - kFrom.x, dy = kTo.y - kFrom.y;
  const float fLength = std::sqrt(dx * dx + dy * dy);
  // Both ends on one point give no direction, and the division below would be by zero.
  if (fLength <= 0.0f) return 0.0f;
  // In radians from the view's x axis: dx 0.3 and dy 0.3 give about 0.785, an eighth of a turn.
  kTrigger.SetJumpAngle(std::atan2(dy / fLength, dx / fLength));
  return kTrigger.GetJumpAngle();
}

const Kt::GUID& QdAlwaysMiniMap::TriggerGuid(const QdTrigger& kTrigger) {
  auto kFound = m_kTriggerGuids.find(kTrigger.GetID());
  // Made on first request and kept; a new GUID on each pass would leave one more icon behind every
  // time.
  if (kFound == m_kTriggerGuids.end()) kFound = m_kTriggerGuids.emplace(kTrigger.GetID(), Kt::GUID::Create()).first;
  return kFound->second;
}
