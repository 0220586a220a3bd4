#pragma once
// The record the packet dispatch keeps across a connection. The client's
// clean-up after a lost connection raises its flag to 1; nothing else sets
// or reads it.
#include <cstdint>

struct SDispatchRecord {
  uint8_t byFlag = 0;

  static SDispatchRecord& Get();
};
