#include <utility>

#include "client/app/QdClientOverlayServices.h"

namespace {

struct ExpeditionListing {
  QdClientOverlayServices::GroupFinder fnFind;
  QdClientOverlayServices::GroupJoiner fnJoin;
};

ExpeditionListing& InstalledExpeditionListing() {
  static ExpeditionListing s_kListing;
  return s_kListing;
}

}  // namespace

bool QdClientOverlayServices::FindListedExpedition(const Kt::GUID& kGuid, SListedGroup& kOut) {
  const ExpeditionListing& kListing = InstalledExpeditionListing();
  return kListing.fnFind && kListing.fnFind(kGuid, kOut);
}

void QdClientOverlayServices::RequestJoinExpedition(const Kt::GUID& kGuid) {
  const ExpeditionListing& kListing = InstalledExpeditionListing();
  if (kListing.fnJoin) kListing.fnJoin(kGuid);
}

void QdClientOverlayServices::InstallExpeditionListing(GroupFinder fnFind, GroupJoiner fnJoin) {
  InstalledExpeditionListing() = {std::move(fnFind), std::move(fnJoin)};
}
