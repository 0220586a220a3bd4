#include "client/world/home/HomeServices.h"

#include "base/util/NeutralEntries.h"

std::vector<std::string> HomeServices::NeutralEntries() const {
  return NEUTRAL_ENTRIES_OF(HomeServices, closeWindow, callWindow, isWindowActive, callScript, textTableBox,
                            playUiSound, itemInfoBytes, minimapCamera, attachLights,
                            drawTextBoards);
}
