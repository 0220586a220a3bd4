#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientWorldServices.h"

namespace {

QdClientWorldServices::PartyMasterQuery& PartyMasterQueryFn() {
  static QdClientWorldServices::PartyMasterQuery s_fnQuery;
  return s_fnQuery;
}

}  // namespace

bool QdClientWorldServices::GetPartyMaster(Kt::GUID& kMaster) {
  return PartyMasterQueryFn() && PartyMasterQueryFn()(kMaster);
}

void QdClientWorldServices::InstallPartyMasterQuery(PartyMasterQuery fnQuery) {
  PartyMasterQueryFn() = std::move(fnQuery);
}

NEUTRAL_HOOK(QdClientWorldServices, InstallPartyMasterQuery, [] { return static_cast<bool>(PartyMasterQueryFn()); });
