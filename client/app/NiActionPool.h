#pragma once
// The process-wide pool the action maps take their actions from, made on
// first use: blocks of 8 actions at first, each new block twice the one
// before. An action whose last reference goes comes back to it cleared. The
// input system's end destroys it; while actions are still out (a map held
// after its system), the blocks go once the last of them is back.
#include <cstddef>

class NiAction;

class NiActionPool {
 public:
  // A cleared action; null when no block can be had.
  static NiAction* Take();
  static void Give(NiAction* pkAction);
  static void Destroy();

  static size_t BlockCount();
  // Actions taken and not given back.
  static size_t OutCount();
};
