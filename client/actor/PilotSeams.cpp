/*
 * Lists the pilot hooks that are still empty and registers that list, taken from the singleton,
 * under the name "PilotSeams".
 */
#include "client/actor/PilotSeams.h"

#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

std::vector<std::string> PilotSeams::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(PilotSeams, createWorldObject, releaseWorldObject, loadPilot, playerSet,
                            playerForgotten);
}

NEUTRAL_TABLE(PilotSeams, "PilotSeams", [] { return Kt::TSingleton<PilotSeams>::Instance().NeutralEntries(); });
