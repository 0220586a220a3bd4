#pragma once
// The ten feature managers that are offered a type without a case, in this
// fixed order; the first that takes it ends the chain. A slot whose manager
// has not been installed answers false.
#include <array>
#include <cstddef>
#include <cstdint>

class IPacketFallback;

namespace Kt {
class Stream;
}

enum class EFallbackSlot : uint8_t {
  Party,               // QdClientPartyMgr
  Expedition,          // QdClientExpeditionMgr
  ExpeditionComplete,  // QdExpeditionComplete
  EmporiaAdmin,        // EmporiaAdmin_ProcessPacket
  HomeTownBoard,       // HomeTownBoard_ProcessPacket
  HomeRenew,           // QdHomeRenew
  DefenceMode,         // QdMissionMgr
  CommunityEvent,      // CommunityEvent_ProcessPacket
  RunningEvent,        // RunningEvent_ProcessPacket
  ConstellationEnter,  // ConstellationEnter_ProcessPacket
  Count
};

class PacketFallbackChain {
 public:
  // Null empties the slot.
  void Install(EFallbackSlot slot, IPacketFallback* manager) { slots_[static_cast<size_t>(slot)] = manager; }
  bool Offer(uint16_t type, Kt::Stream& packet) const;

 private:
  std::array<IPacketFallback*, static_cast<size_t>(EFallbackSlot::Count)> slots_{};
};
