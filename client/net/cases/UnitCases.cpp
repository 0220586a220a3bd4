// Unit, ability and world notifications: removals, revival, ability
// changes, the player's ability maps, the map's owner, state and script.
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/state/MissionNotices.h"

bool RegisterUnitCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {12361}, HandlerCase<Recv_ChainAttack>);
  return ok;
}
