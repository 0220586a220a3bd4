/*
 * Answers the mission number and the cash item of a defence stage through two installed functions.
 * Each has its own install and hook, so one can be set without the other, and a missing one
 * answers 0.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

std::function<int32_t()>& MissionNoFn() {
  static std::function<int32_t()> s_fnMissionNo;
  return s_fnMissionNo;
}

// Kept apart from the mission number's function, so replacing one leaves the other alone.
QdClientUIScriptServices::DefenceStageCashItemFn& CashItemFn() {
  static QdClientUIScriptServices::DefenceStageCashItemFn s_fnCashItem;
  return s_fnCashItem;
}

}  // namespace

int32_t QdClientUIScriptServices::MissionNo() { return MissionNoFn() ? MissionNoFn()() : 0; }

void QdClientUIScriptServices::InstallMissionNumber(std::function<int32_t()> fnMissionNo) {
  MissionNoFn() = std::move(fnMissionNo);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallMissionNumber, [] { return static_cast<bool>(MissionNoFn()); });

// The mission number comes from the caller; it is not taken from MissionNo.
int32_t QdClientUIScriptServices::DefenceStageCashItem(int32_t missionNo, int32_t partySize, int32_t stageNo) {
  return CashItemFn() ? CashItemFn()(missionNo, partySize, stageNo) : 0;
}

void QdClientUIScriptServices::InstallDefenceStageCashItem(DefenceStageCashItemFn fnCashItem) {
  CashItemFn() = std::move(fnCashItem);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallDefenceStageCashItem, [] { return static_cast<bool>(CashItemFn()); });
