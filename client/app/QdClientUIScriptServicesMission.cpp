#include <utility>

#include "client/app/QdClientUIScriptServices.h"

namespace {

std::function<int32_t()>& MissionNoFn() {
  static std::function<int32_t()> s_fnMissionNo;
  return s_fnMissionNo;
}

}  // namespace

int32_t QdClientUIScriptServices::MissionNo() { return MissionNoFn() ? MissionNoFn()() : 0; }

void QdClientUIScriptServices::InstallMissionNumber(std::function<int32_t()> fnMissionNo) {
  MissionNoFn() = std::move(fnMissionNo);
}
