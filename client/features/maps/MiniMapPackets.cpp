/*
 * Acts on three kinds of minimap packet. An alarm ping opens the big map and lights a free cell at
 * the given point; the two trigger packets look up a player's actor by GUID and set or clear its
 * current trigger. A packet that cannot be read in full is dropped before anything changes.
 */
#include "client/features/maps/MiniMapPackets.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/util/POINT2.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/MiniMapAlarmCells.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUISound.h"
#include "client/world/QdWorld.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kAlarmPing = 15751, kUnitInTrigger = 15753, kUnitLeftTrigger = 15755;
// A trigger's name is an ID of the map's description: never longer.
constexpr uint32_t kMaxTriggerName = 255;

void ShowAlarmPing(Kt::Stream& kPacket) {
  POINT2 kPoint;
  if (!kPacket.Pop(kPoint)) return;
  XUI::CXUI_Manager& kWindows = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkBigMap = kWindows.Call(L"SFRM_BIG_MAP", false, L"");
  if (!pkBigMap) pkBigMap = kWindows.Activate(L"SFRM_BIG_MAP", false, L"");
  if (!pkBigMap || !MiniMapAlarmCells::PlayerSharesPings()) return;
  XUI::CXUI_Wnd* pkCell = MiniMapAlarmCells::FreeCell(*pkBigMap);
  if (!pkCell) return;
  pkCell->VVisible(true);
  // Centres the cell on the point, then shifts it 6 right and 4 down: a 20 by 20 cell for point
  // (100, 100) lands at (96, 94).
  pkCell->VSetLocation(kPoint.x - pkCell->Width() / 2 + 6, kPoint.y - pkCell->Height() / 2 + 4, true);
  pkCell->SetUVIndex(1);
  QdUISound::lwPlaySoundByID("click_minimap");
}

// A player actor of the current world's units, by GUID.
QdActor* PlayerActorOf(const QdWorld& kWorld, const Kt::GUID& kGuid) {
  const QdWorld::ObjectMap& kUnits = kWorld.GetObjects(1);
  const auto kFound = kUnits.find(kGuid);
  if (kFound == kUnits.end()) return nullptr;
  auto* pkActor = NiDynamicCast<QdActor>(kFound->second.operator QdIWorldObject*());
  if (!pkActor || !pkActor->GetPilot() || pkActor->GetObjectKind() != QdAlwaysMiniMap::kPlayerKind) return nullptr;
  return pkActor;
}

void SetUnitTrigger(Kt::Stream& kPacket, bool bEntered) {
  std::string kTrigger;
  // Only the entering packet carries a trigger name, and it stands before the GUID, so the reads
  // must keep this order.
  if (bEntered && !kPacket.Pop(kTrigger, kMaxTriggerName)) return;
  Kt::GUID kUnit;
  if (!kPacket.Pop(kUnit)) return;
  // The minimap is only tested for; without it the actor's trigger is left alone.
  if (!dynamic_cast<QdAlwaysMiniMap*>(TheUIScene().FindMiniMap("MiniMap_Whole"))) return;
  QdWorld* pkWorld = QdWorld::GetWorld();
  QdActor* pkActor = pkWorld ? PlayerActorOf(*pkWorld, kUnit) : nullptr;
  if (!pkActor) return;
  // Leaving clears the trigger whichever one it was. Entering a trigger the world does not know
  // keeps the earlier one.
  if (!bEntered) {
    pkActor->SetCurrentTrigger(nullptr);
  } else if (QdTrigger* pkTrigger = pkWorld->GetTrigger(kTrigger)) {
    pkActor->SetCurrentTrigger(pkTrigger);
  }
}

}  // namespace

void HandleMiniMapPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType == kAlarmPing) ShowAlarmPing(kPacket);
  if (usType == kUnitInTrigger) SetUnitTrigger(kPacket, true);
  if (usType == kUnitLeftTrigger) SetUnitTrigger(kPacket, false);
}
