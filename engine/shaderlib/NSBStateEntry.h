#pragma once
// One setting of a state group: the state, its value or the attribute it
// is to come from, and the save and value-source flags.
#include <cstdint>
#include <string>

struct NSBStateEntry {
  uint32_t flags = 0;
  uint32_t state = 0xFFFFFFFF;
  uint32_t value = 0xFFFFFFFF;
  std::string attribute;
};
