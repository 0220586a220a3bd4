#include "client/features/maps/MiniMapHillSource.h"

#include "base/memory/TSingleton.h"

MiniMapHillSource& MiniMapHillSource::Get() { return Kt::TSingleton<MiniMapHillSource>::Instance(); }

int32_t MiniMapHillSource::LevelSum(const std::string& kTriggerID) {
  return Get().levelSum ? Get().levelSum(kTriggerID) : 0;
}

int32_t MiniMapHillSource::Team(const std::string& kTriggerID) { return Get().team ? Get().team(kTriggerID) : 0; }
