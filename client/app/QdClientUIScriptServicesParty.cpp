/*
 * Answers the party's member count through an installed function, or 0 while none is set.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

QdClientUIScriptServices::PartyMemberCounter& PartyMemberCounterFn() {
  static QdClientUIScriptServices::PartyMemberCounter s_fnCounter;
  return s_fnCounter;
}

}  // namespace

// The first pair of brackets fetches the stored function, the second calls it, so the count is
// asked afresh each time.
int32_t QdClientUIScriptServices::PartyMemberCount() { return PartyMemberCounterFn() ? PartyMemberCounterFn()() : 0; }

void QdClientUIScriptServices::InstallPartyMemberCounter(PartyMemberCounter fnCounter) {
  PartyMemberCounterFn() = std::move(fnCounter);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallPartyMemberCounter,
             [] { return static_cast<bool>(PartyMemberCounterFn()); });
