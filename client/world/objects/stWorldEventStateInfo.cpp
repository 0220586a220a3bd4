/*
 * Looks slot names up by a linear search through the two lists. On a miss kSlot keeps what it
 * held, so callers must go by the answer.
 */
#include "client/world/objects/stWorldEventStateInfo.h"

bool stWorldEventStateInfo::GetStateSlot(int32_t iState, std::string& kSlot) const {
  for (const State& kEntry : kStates) {
    if (kEntry.iState != iState) continue;
    kSlot = kEntry.kSlot;
    return true;
  }
  return false;
}

bool stWorldEventStateInfo::GetTransitSlot(int32_t iFrom, int32_t iTo, std::string& kSlot) const {
  for (const Transit& kEntry : kTransits) {
    if (kEntry.iFrom != iFrom || kEntry.iTo != iTo) continue;
    kSlot = kEntry.kSlot;
    return true;
  }
  return false;
}
