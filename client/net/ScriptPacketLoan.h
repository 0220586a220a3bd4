#pragma once
// Lends a received packet to scripts for one call: the script value does
// not own it, and once the loan ends a value the script kept reads as a nil
// packet instead of touching a packet its owner has freed.
#include "client/script/lwPacket.h"

namespace Kt {
class Stream;
}

class ScriptPacketLoan {
 public:
  explicit ScriptPacketLoan(Kt::Stream& packet) : packet_(packet) {}
  ~ScriptPacketLoan();
  ScriptPacketLoan(const ScriptPacketLoan&) = delete;
  ScriptPacketLoan& operator=(const ScriptPacketLoan&) = delete;

  lwPacket Value() const { return lwPacket(&packet_, false); }

 private:
  Kt::Stream& packet_;
};

// A copy of a packet the script value owns: built for a box that sends it
// later, it lives as long as the script keeps it.
lwPacket OwnedScriptPacket(const Kt::Stream& packet);
