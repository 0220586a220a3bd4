/*
 * Forwards party and expedition lookups and join requests to function pairs that other code
 * installs at run time. Each kind of group has its own static pair, which starts empty, so an
 * early lookup answers false and an early join request does nothing. The two hook entries at the
 * end test whether both functions of a pair are set.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientOverlayServices.h"

namespace {

struct GroupListing {
  QdClientOverlayServices::GroupFinder fnFind;
  QdClientOverlayServices::GroupJoiner fnJoin;

  // Calling an empty std::function throws, so it is tested first; without a finder kOut stays
  // untouched.
  bool Find(const Kt::GUID& kGuid, SListedGroup& kOut) const { return fnFind && fnFind(kGuid, kOut); }
  void Join(const Kt::GUID& kGuid) const {
    if (fnJoin) fnJoin(kGuid);
  }
};

GroupListing& InstalledPartyListing() {
  // Built on first use, so an install call made while other statics are still being constructed
  // finds it ready.
  static GroupListing s_kListing;
  return s_kListing;
}

GroupListing& InstalledExpeditionListing() {
  static GroupListing s_kListing;
  return s_kListing;
}

}  // namespace

bool QdClientOverlayServices::FindListedParty(const Kt::GUID& kGuid, SListedGroup& kOut) {
  return InstalledPartyListing().Find(kGuid, kOut);
}

void QdClientOverlayServices::RequestJoinParty(const Kt::GUID& kGuid) { InstalledPartyListing().Join(kGuid); }

bool QdClientOverlayServices::FindListedExpedition(const Kt::GUID& kGuid, SListedGroup& kOut) {
  return InstalledExpeditionListing().Find(kGuid, kOut);
}

void QdClientOverlayServices::RequestJoinExpedition(const Kt::GUID& kGuid) { InstalledExpeditionListing().Join(kGuid); }

void QdClientOverlayServices::InstallPartyListing(GroupFinder fnFind, GroupJoiner fnJoin) {
  // Both functions are replaced together, so a second install drops the former pair.
  InstalledPartyListing() = {std::move(fnFind), std::move(fnJoin)};
}

NEUTRAL_HOOK(QdClientOverlayServices, InstallPartyListing,
             [] { return InstalledPartyListing().fnFind && InstalledPartyListing().fnJoin; });

void QdClientOverlayServices::InstallExpeditionListing(GroupFinder fnFind, GroupJoiner fnJoin) {
  InstalledExpeditionListing() = {std::move(fnFind), std::move(fnJoin)};
}

NEUTRAL_HOOK(QdClientOverlayServices, InstallExpeditionListing,
             [] { return InstalledExpeditionListing().fnFind && InstalledExpeditionListing().fnJoin; });
