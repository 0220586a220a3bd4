/*
 * Fills the routing table at start-up by running the listed case groups in order. Groups in turn
 * use RegisterPacketCases to bind one handler to several types, and refusals travel back up as a
 * single false.
 */
#include "client/net/PacketCaseGroups.h"

#include "client/net/PacketRouter.h"
#include "client/net/cases/CaseGroups.h"

namespace {

// In the order of registration; a group of another part of the client goes
// at the end.
constexpr PacketCaseGroup kPacketCaseGroups[] = {
    RegisterPvPCases,         RegisterLeagueCases,    RegisterChatCases,  RegisterCommunityCases,
    RegisterGambleCases,      RegisterItemResultCases, RegisterJobSkillCases, RegisterClientStateCases,
    RegisterTradeCases,       RegisterNoticeCases,    RegisterMissionCases, RegisterPartyCases,
    RegisterShopCases,        RegisterAlramMissionCases, RegisterLoginCases, RegisterItemCases,
    RegisterUnitCases,        RegisterActorCases,     RegisterEffectCases, RegisterWorldCases,
};

}  // namespace

bool RegisterPacketCaseGroups(PacketRouter& router) {
  bool registered = true;
  // The call stands left of the && so that it runs even after an earlier group failed; swapped,
  // the first refusal would skip all later groups.
  for (PacketCaseGroup group : kPacketCaseGroups) registered = group(router) && registered;
  return registered;
}

bool RegisterPacketCases(PacketRouter& router, std::initializer_list<uint16_t> types, PacketCase handler) {
  bool registered = true;
  // The same operand order keeps registering the remaining types after a refusal.
  for (uint16_t type : types) registered = router.Register(type, handler) && registered;
  return registered;
}
