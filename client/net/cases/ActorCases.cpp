// Units, actors, pets and effects: extra abilities, hyper moves, teleports,
// action parameters and steps, pets, effect data, the awake charge,
// interactive emotions, revival, input locks and hidden actors.
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/state/CoupleAndPetNotices.h"
#include "client/net/state/MissionNotices.h"

bool RegisterActorCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {18003}, HandlerCase<Recv_LockPlayerInput>);
  ok = RegisterPacketCases(router, {18004}, HandlerCase<Recv_UnlockPlayerInput>) && ok;
  ok = RegisterPacketCases(router, {19105}, HandlerCase<Recv_PetItemChange>) && ok;
  return ok;
}
