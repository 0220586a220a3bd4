#pragma once
// The program's packet dispatcher: a type with a case goes to its case,
// any other type to the fallback chain. A case that refuses leaves the
// packet as far as it read it; a type no manager of the chain takes is left
// unread, so the caller's script fallback reads it whole.
#include <cstdint>

#include "client/net/PacketFallbackChain.h"
#include "client/net/PacketRouter.h"

class QdPacketDispatcher {
 public:
  static QdPacketDispatcher& Instance();

  PacketRouter& Router() { return router_; }
  PacketFallbackChain& Fallbacks() { return fallbacks_; }

  bool Handle(uint16_t type, Kt::Stream& packet);

 private:
  PacketRouter router_;
  PacketFallbackChain fallbacks_;
};
