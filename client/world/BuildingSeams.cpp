#include "client/world/BuildingSeams.h"

#include "base/util/NeutralEntries.h"

BuildingSeams& BuildingSeams::Get() {
  static BuildingSeams seams;
  return seams;
}

std::vector<std::string> BuildingSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(BuildingSeams, createSign, findSign, removeSign, gameTimeNow, signFont);
}
