/*
 * Places NPCs and map objects in the current world and reports which NPCs the map's events show or
 * hide for the local player. Without a world the two add calls fail quietly, with null or false.
 */
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientWorldServices.h"
#include "client/world/QdWorld.h"
#include "rules/npc/QdNpcEventMgr.h"

QdPilot* QdClientWorldServices::AddNpc(const tagNpcPlacement& kNpc) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->addNpcToWorld(kNpc) : nullptr;
}

bool QdClientWorldServices::AddMapObject(const Kt::GUID& kGuid, int32_t iClassNo, uint32_t uiFlags, int32_t iSpeed,
                                         const TiXmlElement* pkWayPoints) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->AddMapObject(kGuid, iClassNo, uiFlags, iSpeed, pkWayPoints);
}

// What the map's NPC events hold for the local player: each named NPC with
// its hidden flag, in event order.
bool QdClientWorldServices::GetNpcEventVisibility(int32_t iMapNo, std::vector<std::pair<Kt::GUID, bool>>& kOut) {
  // The events are evaluated for a given unit, so before the player has one there is no answer,
  // and false leaves kOut as it was.
  CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (pkPlayer == nullptr) return false;
  QdNpcEventMgr::CONT_RESULT kResult;
  if (!Kt::TSingleton<QdNpcEventMgr>::Instance().Evaluate(iMapNo, pkPlayer, kResult)) return false;
  for (const auto& kEvent : kResult) {
    // Pairs are appended and kOut is never cleared here. Two events with 2 and 1 actions add three
    // pairs, and an NPC named by both appears twice, the later event's flag last. Any non-zero
    // bHidden counts as hidden.
    for (const SNpcEventAction& kAction : kEvent.second) kOut.emplace_back(kAction.kNpcGuid, kAction.bHidden != 0);
  }
  return true;
}
