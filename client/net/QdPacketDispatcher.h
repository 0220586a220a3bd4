#pragma once
// The program's packet dispatcher: a type with a case goes to its case,
// any other type to the fallback chain. Whenever the answer is false the
// read position goes back behind the type, so the caller's script fallback
// reads the packet whole even after a case that read and then refused it.
#include <bitset>
#include <cstdint>

#include "client/net/PacketFallbackChain.h"
#include "client/net/PacketRouter.h"

class QdPacketDispatcher {
 public:
  QdPacketDispatcher();

  static QdPacketDispatcher& Instance();

  PacketRouter& Router() { return router_; }
  PacketFallbackChain& Fallbacks() { return fallbacks_; }

  bool Handle(uint16_t type, Kt::Stream& packet);

 private:
  // Logs, once per type, a listed type that reached the dispatcher without
  // its case.
  void NoteMissingCase(uint16_t type);

  PacketRouter router_;
  PacketFallbackChain fallbacks_;
  std::bitset<0x10000> listed_;
  std::bitset<0x10000> logged_;
};
