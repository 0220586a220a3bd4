/*
 * Reads a nested list, checking each count before sizing from it.
 */
#include "client/net/records/SItemLinkList.h"

#include "base/text/Stream.h"

namespace {

// Even an empty group carries its 4-byte link count, so 40 bytes can hold at most 10 groups.
constexpr uint32_t kLinkGroupMinSize = 4;

bool ReadItemLink(Kt::Stream& stream, SItemLink& link) {
  return stream.Pop(link.kFirstText) && stream.Pop(link.kSecondText) && stream.Pop(link.kData);
}

}  // namespace

bool SItemLinkList::ReadFromPacket(Kt::Stream& stream) {
  kGroups.clear();
  uint32_t groups = 0;
  if (!stream.PopCount(groups, kLinkGroupMinSize)) return false;
  kGroups.reserve(groups);
  for (uint32_t g = 0; g < groups; ++g) {
    uint32_t links = 0;
    if (!stream.PopCount(links, SItemLink::kMinWireSize)) return false;
    Group& group = kGroups.emplace_back();
    // The group is already in the list here, so a failed link leaves it there, partly filled.
    group.resize(links);
    for (SItemLink& link : group) {
      if (!ReadItemLink(stream, link)) return false;
    }
  }
  return true;
}
