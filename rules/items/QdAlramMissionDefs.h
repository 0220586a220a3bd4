#pragma once
// The alarm-mission definitions by mission number, reached through
// Kt::TSingleton<QdAlramMissionDefs>; whatever loads the definition tables
// sets them.
#include <cstdint>
#include <map>
#include <utility>

#include "rules/items/SAlramMissionDef.h"

class QdAlramMissionDefs {
 public:
  using CONT_DEF = std::map<int32_t, SAlramMissionDef>;

  void Set(CONT_DEF defs) { defs_ = std::move(defs); }
  // Null for an unknown number.
  const SAlramMissionDef* Find(int32_t missionNo) const {
    const auto found = defs_.find(missionNo);
    return found != defs_.end() ? &found->second : nullptr;
  }

 private:
  CONT_DEF defs_;
};
