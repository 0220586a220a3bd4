/*
 * Reads a counted list of gate owners from a packet and raises one portal update per entry, keyed
 * by trigger ID.
 */
#include "client/features/item_processing/emporia_gates/EmporiaGateOwners.h"

#include "base/text/Stream.h"
#include "client/world/QdWorld.h"

namespace EmporiaGateOwners {
namespace {

// The trigger ID's length and the owner's GUID.
constexpr uint32_t kSmallestEntry = 20;

}  // namespace

CONT_GATE_OWNER ReadList(Kt::Stream& kPacket) {
  CONT_GATE_OWNER kOwners;
  uint32_t uCount = 0;
  // Dividing the bytes left bounds the count without overflow: 45 bytes allow at most two entries,
  // and a larger count yields an empty list.
  if (!kPacket.Pop(uCount) || uCount > kPacket.RemainSize() / kSmallestEntry) return kOwners;
  for (uint32_t i = 0; i < uCount; ++i) {
    std::pair<std::string, SGuildEmblemInfo> kEntry;
    // An entry that fails to read ends the list, but those before it are kept.
    if (!kPacket.Pop(kEntry.first) || !kEntry.second.ReadFromPacket(kPacket)) break;
    kOwners.push_back(std::move(kEntry));
  }
  return kOwners;
}

void RecvEmporiaGateOwnerList(QdWorld* pkWorld, Kt::Stream& kPacket) {
  const CONT_GATE_OWNER kOwners = ReadList(kPacket);
  if (pkWorld == nullptr) return;
  for (const auto& [kTriggerId, kOwner] : kOwners) {
    QdWorld::SEmporiaGateInfo kInfo;
    kInfo.kGuild = kOwner.kGuild;
    kInfo.kGuildName = kOwner.kName;
    kInfo.byMarkIndex = kOwner.byEmblem;
    pkWorld->RaisePortalUpdate(kTriggerId, kInfo);
  }
}

}  // namespace EmporiaGateOwners
