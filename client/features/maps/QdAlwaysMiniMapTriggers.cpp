#include "client/features/maps/QdAlwaysMiniMap.h"

#include "client/world/QdTrigger.h"

namespace {

// Grounds whose map marks no trigger.
constexpr int32_t kTriggerLessGround = 2048;
constexpr int32_t kFenceClosedIcon = 70, kFenceOpenIcon = 71;
// Of teleports only dungeon entrances are marked, numbered.
constexpr int32_t kTeleportTrigger = 17;
constexpr const char* kEnterDungeon = "Map_EnterDungeon";

int32_t TriggerIcon(const QdTrigger& kTrigger) {
  switch (kTrigger.GetTriggerType()) {
    case 0: case 13: case 19: case 20: case 24: case 29: case 31:
      return 14;
    case 1: case 33:
      return 15;
    case 2:
      return 16;
    case 15:
      return 47;
    case kTeleportTrigger:
      return QdAlwaysMiniMap::kEntranceLabel;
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

}  // namespace

void QdAlwaysMiniMap::UpdateTriggers(const QdWorld& kWorld, const POINT2& kOrigin) {
  if (kWorld.IsGroundAttr(kTriggerLessGround)) return;
  if (kWorld.IsGroundAttr(kAllOpponentsGround)) SetDirty(true);
  // Triggers stand still: their icons move only when the view does.
  if (!IsCategoryShown(SHOW_TRIGGER) || !IsDirty()) return;
  int32_t iEntrance = 0;
  for (const auto& kEntry : kWorld.GetTriggers()) {
    const QdTrigger* pkTrigger = kEntry.second;
    if (!pkTrigger || pkTrigger->IsHideMinimap() || !pkTrigger->GetTriggerNode()) continue;
    const bool bTeleport = pkTrigger->GetTriggerType() == kTeleportTrigger;
    if (bTeleport && pkTrigger->GetConditionAction() != kEnterDungeon) continue;
    const NiPoint3& kPlace = pkTrigger->GetTriggerNode()->GetWorldTranslate();
    if (HasTitle(*pkTrigger)) AddIconLabel(kPlace, pkTrigger->GetTitleTextID(), kOrigin, kTitleLabel);
    if (const int32_t iIcon = TriggerIcon(*pkTrigger)) SetIcon(TriggerGuid(*pkTrigger), kPlace, iIcon, kOrigin, 0.0f);
    if (bTeleport) AddIconLabel(kPlace, ++iEntrance, kOrigin, kEntranceLabel);
  }
}

const Kt::GUID& QdAlwaysMiniMap::TriggerGuid(const QdTrigger& kTrigger) {
  auto kFound = m_kTriggerGuids.find(kTrigger.GetID());
  if (kFound == m_kTriggerGuids.end()) kFound = m_kTriggerGuids.emplace(kTrigger.GetID(), Kt::GUID::Create()).first;
  return kFound->second;
}
