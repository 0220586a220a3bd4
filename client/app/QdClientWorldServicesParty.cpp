#include <utility>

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
