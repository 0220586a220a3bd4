#pragma once
#include "net/core/Service_Handler.h"

namespace Tesk {

// The handler of the ZV kind: its open writes no failure line and its close
// line is "SessionClose " and the peer's address alone.
template <class S>
class Service_Handler_ZV : public Service_Handler<S> {
 public:
  explicit Service_Handler_ZV(const tagInitCoreDesc* desc) : Service_Handler<S>(desc, true) {}
  Service_Handler_ZV() = default;
};

}  // namespace Tesk
