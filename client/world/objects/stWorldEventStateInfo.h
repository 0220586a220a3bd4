#pragma once
// The world-event states of a definition: which animation slot plays in a
// state and on a change from one state to another, in file order; slot
// names are kept in lower case.
#include <cstdint>
#include <string>
#include <vector>

struct stWorldEventStateInfo {
  struct State {
    int32_t iState = -1;
    std::string kSlot;
  };
  struct Transit {
    int32_t iFrom = -1;
    int32_t iTo = -1;
    std::string kSlot;
  };

  // The first matching entry wins.
  bool GetStateSlot(int32_t iState, std::string& kSlot) const;
  bool GetTransitSlot(int32_t iFrom, int32_t iTo, std::string& kSlot) const;

  std::vector<State> kStates;
  std::vector<Transit> kTransits;
};
