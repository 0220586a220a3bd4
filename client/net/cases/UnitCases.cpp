// Unit, ability and world notifications: removals, revival, ability
// changes, the player's ability maps, the map's owner, state and script.
#include "base/text/Stream.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/state/MissionNotices.h"
#include "client/net/state/UnitRemoval.h"

namespace {

bool OnRemoveCharacter(uint16_t type, Kt::Stream& packet) {
  Recv_PT_M_C_NFY_REMOVE_CHARACTER(packet, type == 12335 ? 1 : 0);
  return true;
}

}  // namespace

bool RegisterUnitCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {12335, 12336}, OnRemoveCharacter);
  ok = RegisterPacketCases(router, {12361}, HandlerCase<Recv_ChainAttack>) && ok;
  ok = RegisterPacketCases(router, {12369}, HandlerCase<Recv_PT_M_C_ANS_PICKUPGBOX>) && ok;
  ok = RegisterPacketCases(router, {14301}, HandlerCase<Recv_PT_M_C_NFY_SHINESTONE_MSG>) && ok;
  return ok;
}
