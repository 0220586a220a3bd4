/*
 * Answers whether a player is known to the battle square by asking a query that another part
 * installs. Until then the slot is empty and the answer is false.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientWorldServices.h"

namespace {

QdClientWorldServices::BattleSquareQuery& BattleSquareQueryFn() {
  // Built on first use, so the slot exists however early a query is installed.
  static QdClientWorldServices::BattleSquareQuery s_fnQuery;
  return s_fnQuery;
}

}  // namespace

bool QdClientWorldServices::IsKnownToBattleSquare(const Kt::GUID& kPlayer) {
  return BattleSquareQueryFn() && BattleSquareQueryFn()(kPlayer);
}

void QdClientWorldServices::InstallBattleSquareQuery(BattleSquareQuery fnQuery) {
  BattleSquareQueryFn() = std::move(fnQuery);
}

NEUTRAL_HOOK(QdClientWorldServices, InstallBattleSquareQuery, [] { return static_cast<bool>(BattleSquareQueryFn()); });
