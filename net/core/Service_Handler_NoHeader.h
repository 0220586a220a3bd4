#pragma once
#include "net/core/Service_Handler.h"

namespace Tesk {

// The handler of the headerless kind: its open writes no failure line and its close
// line is "SessionClose " and the peer's address alone.
template <class S>
class Service_Handler_NoHeader : public Service_Handler<S> {
 public:
  explicit Service_Handler_NoHeader(const tagInitCoreDesc* desc) : Service_Handler<S>(desc, true) {}
  Service_Handler_NoHeader() = default;
};

}  // namespace Tesk
