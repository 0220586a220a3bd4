#pragma once
// The routing table from packet type to case. Case groups fill it at
// start-up, then it is frozen; a type registered twice, or a registration
// after the freeze, is refused and logged (a start-up error).
#include <cstdint>
#include <vector>

#include "client/net/PacketCase.h"

class PacketRouter {
 public:
  PacketRouter();

  bool Register(uint16_t type, PacketCase handler);
  void Freeze() { frozen_ = true; }
  bool IsFrozen() const { return frozen_; }
  // Null for a type without a case.
  PacketCase Find(uint16_t type) const { return cases_[type]; }

 private:
  // One slot per 16-bit type: the look-up is one index and allocates nothing.
  std::vector<PacketCase> cases_;
  bool frozen_ = false;
};
