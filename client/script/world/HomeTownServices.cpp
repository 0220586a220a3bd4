#include "client/script/world/HomeTownServices.h"

#include "base/util/NeutralEntries.h"

std::vector<std::string> HomeTownServices::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(HomeTownServices, homeTownCount, homeTownNoAt, moveChosenFurniture, removeChosenFurniture);
}
