#include "client/actor/PilotSeams.h"

#include "base/util/NeutralEntries.h"

std::vector<std::string> PilotSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(PilotSeams, createWorldObject, releaseWorldObject, loadPilot, playerSet,
                            playerForgotten);
}
