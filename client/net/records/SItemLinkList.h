#pragma once
// The item links attached to a chat or megaphone message: groups of links.
#include <cstdint>
#include <vector>

#include "client/net/records/SItemLink.h"

namespace Kt {
class Stream;
}

class SItemLinkList {
 public:
  using Group = std::vector<SItemLink>;

  // A group count the remaining bytes cannot hold (4 bytes a group), or a
  // link count they cannot hold (12 bytes a link), is refused before
  // anything is sized from it: false, with the groups read so far kept.
  bool ReadFromPacket(Kt::Stream& stream);

  std::vector<Group> kGroups;
};
