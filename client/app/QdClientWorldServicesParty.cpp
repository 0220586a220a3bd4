/*
 * Lets other code supply the party and guild behaviour the world asks for, through three callbacks
 * kept in function-local slots. Until one is installed, the query for the master answers false and
 * the notices that a member left the map do nothing. A later install replaces the earlier
 * callback.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientWorldServices.h"

namespace {

QdClientWorldServices::PartyMasterQuery& PartyMasterQueryFn() {
  static QdClientWorldServices::PartyMasterQuery s_fnQuery;
  return s_fnQuery;
}

QdClientWorldServices::MemberLeftMap& PartyMemberLeftFn() {
  static QdClientWorldServices::MemberLeftMap s_fnLeft;
  return s_fnLeft;
}

// Same type as the party slot but separate storage; the compiler would not notice if the two were
// mixed up.
QdClientWorldServices::MemberLeftMap& GuildMemberLeftFn() {
  static QdClientWorldServices::MemberLeftMap s_fnLeft;
  return s_fnLeft;
}

}  // namespace

// The slot is tested before the call, so with no query installed kMaster keeps the caller's value.
// Use it only when the result is true.
bool QdClientWorldServices::GetPartyMaster(Kt::GUID& kMaster) {
  return PartyMasterQueryFn() && PartyMasterQueryFn()(kMaster);
}

void QdClientWorldServices::InstallPartyMasterQuery(PartyMasterQuery fnQuery) {
  PartyMasterQueryFn() = std::move(fnQuery);
}

void QdClientWorldServices::PartyMemberLeftMap(const Kt::GUID& kParty, const Kt::GUID& kMember) {
  if (PartyMemberLeftFn()) PartyMemberLeftFn()(kParty, kMember);
}

void QdClientWorldServices::GuildMemberLeftMap(const Kt::GUID& kGuild, const Kt::GUID& kMember) {
  if (GuildMemberLeftFn()) GuildMemberLeftFn()(kGuild, kMember);
}

void QdClientWorldServices::InstallPartyMemberLeftMap(MemberLeftMap fnLeft) { PartyMemberLeftFn() = std::move(fnLeft); }

void QdClientWorldServices::InstallGuildMemberLeftMap(MemberLeftMap fnLeft) { GuildMemberLeftFn() = std::move(fnLeft); }

NEUTRAL_HOOK(QdClientWorldServices, InstallPartyMasterQuery, [] { return static_cast<bool>(PartyMasterQueryFn()); });
NEUTRAL_HOOK(QdClientWorldServices, InstallPartyMemberLeftMap, [] { return static_cast<bool>(PartyMemberLeftFn()); });
NEUTRAL_HOOK(QdClientWorldServices, InstallGuildMemberLeftMap, [] { return static_cast<bool>(GuildMemberLeftFn()); });
