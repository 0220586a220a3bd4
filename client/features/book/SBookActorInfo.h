#pragma once
// The actor picked in a list of the book's world page, carried by the
// preview button as its custom data: the kind (1 NPC, 2 monster, 3 boss),
// the name shown in the entry and the monster number (0 for an NPC, which
// the button knows by its owner GUID instead).
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

struct SBookActorInfo {
  void WriteToPacket(Kt::Stream& kPacket) const;
  // False, the record unchanged where reading stopped, on a short packet.
  bool ReadFromPacket(Kt::Stream& kPacket);

  uint8_t byKind = 0;
  std::wstring kName;
  int32_t iNumber = 0;
};
