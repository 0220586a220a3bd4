/*
 * Holds the one shared set of building hooks and registers a table that names those still empty.
 */
#include "client/world/BuildingSeams.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

BuildingSeams& BuildingSeams::Get() {
  static BuildingSeams seams;
  return seams;
}

std::vector<std::string> BuildingSeams::NeutralEntries() const {
  // A hook missing from this list is not reported when empty.
  return NEUTRAL_ENTRIES_OF(BuildingSeams, createSign, findSign, removeSign, gameTimeNow, signFont);
}

NEUTRAL_TABLE(BuildingSeams, "BuildingSeams", [] { return BuildingSeams::Get().NeutralEntries(); });
