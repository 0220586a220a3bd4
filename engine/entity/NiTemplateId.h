#pragma once
// Sixteen bytes naming a class of component across an entity and its master,
// compared byte for byte.
#include <cstdint>
#include <cstring>

struct NiTemplateId {
  uint8_t bytes[16] = {};

  bool operator==(const NiTemplateId& other) const { return std::memcmp(bytes, other.bytes, 16) == 0; }
  bool operator!=(const NiTemplateId& other) const { return !(*this == other); }
};
