/*
 * Reports the community event's speed through a query that another part installs, held in one
 * function-local slot. While the slot is empty the speed is 0.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientWorldServices.h"

namespace {

QdClientWorldServices::CommunityEventSpeedQuery& CommunityEventSpeedQueryFn() {
  static QdClientWorldServices::CommunityEventSpeedQuery s_fnQuery;
  return s_fnQuery;
}

}  // namespace

int32_t QdClientWorldServices::GetCommunityEventSpeed() {
  return CommunityEventSpeedQueryFn() ? CommunityEventSpeedQueryFn()() : 0;
}

void QdClientWorldServices::InstallCommunityEventSpeedQuery(CommunityEventSpeedQuery fnQuery) {
  CommunityEventSpeedQueryFn() = std::move(fnQuery);
}

// The lambda tells the registry whether the slot has been filled.
NEUTRAL_HOOK(QdClientWorldServices, InstallCommunityEventSpeedQuery,
             [] { return static_cast<bool>(CommunityEventSpeedQueryFn()); });
