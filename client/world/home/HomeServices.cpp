/*
 * Reports which of the house's hooks are still empty and registers that report under the name
 * HomeServices.
 */
#include "client/world/home/HomeServices.h"

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"

// The hooks are listed by hand; one added to the struct must be added here to be reported.
std::vector<std::string> HomeServices::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(HomeServices, closeWindow, callWindow, isWindowActive, callScript, textTableBox,
                            playUiSound, itemInfoBytes, minimapCamera, attachLights,
                            drawTextBoards);
}

NEUTRAL_TABLE(HomeServices, "HomeServices", [] { return HomeServices::Get().NeutralEntries(); });
