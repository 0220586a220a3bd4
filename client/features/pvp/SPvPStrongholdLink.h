#pragma once
// A link between two strongholds of the map, by their trigger names, and
// how far it is held.
#include <cstdint>
#include <string>

struct SPvPStrongholdLink {
  uint32_t state = 0;
  std::string first;
  std::string second;

  // The same two ends in either order.
  bool operator==(const SPvPStrongholdLink& other) const;
};
