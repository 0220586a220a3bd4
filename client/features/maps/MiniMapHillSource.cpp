/*
 * Passes the minimap's questions about a hill on to callbacks held in one shared instance, with 0
 * as the answer while a callback is unset.
 */
#include "client/features/maps/MiniMapHillSource.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

MiniMapHillSource& MiniMapHillSource::Get() { return Kt::TSingleton<MiniMapHillSource>::Instance(); }

int32_t MiniMapHillSource::LevelSum(const std::string& kTriggerID) {
  // Calling an empty std::function throws, hence the test.
  return Get().levelSum ? Get().levelSum(kTriggerID) : 0;
}

int32_t MiniMapHillSource::Team(const std::string& kTriggerID) { return Get().team ? Get().team(kTriggerID) : 0; }

std::vector<std::string> MiniMapHillSource::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(MiniMapHillSource, levelSum, team);
}

NEUTRAL_TABLE(MiniMapHillSource, "MiniMapHillSource", [] { return MiniMapHillSource::Get().NeutralEntries(); });
