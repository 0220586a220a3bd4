/*
 * Names the five hooks for the report of unfilled entries; a new hook must be added here too, or
 * the report omits it.
 */
#include "client/script/world/HomeTownServices.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

std::vector<std::string> HomeTownServices::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(HomeTownServices, homeTownCount, homeTownNoAt, townMap, moveChosenFurniture, removeChosenFurniture);
}

NEUTRAL_TABLE(HomeTownServices, "HomeTownServices", [] { return HomeTownServices::Get().NeutralEntries(); });
