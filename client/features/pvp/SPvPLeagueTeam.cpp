#include "client/features/pvp/SPvPLeagueTeam.h"

#include "base/text/Stream.h"

namespace {

// A member takes at least its id and the count of its name.
constexpr uint64_t kMemberMinBytes = 16 + 4;
constexpr uint32_t kTextBytesNeeded = 4;

// The wide-text pop takes a missing count for an empty text; here it is
// a short body.
bool PopText(Kt::Stream& packet, std::wstring& text) {
  return packet.RemainSize() >= kTextBytesNeeded && packet.Pop(text);
}

}  // namespace

bool SPvPLeagueTeam::ReadFromPacket(Kt::Stream& packet) {
  SPvPLeagueTeam read;
  uint32_t count = 0;
  if (!PopText(packet, read.name) || !packet.PopCount(count, kMemberMinBytes)) return false;
  read.members.resize(count);
  for (auto& [id, memberName] : read.members) {
    if (!packet.Pop(id) || !PopText(packet, memberName)) return false;
  }
  uint32_t unused = 0;
  if (!packet.Pop(read.teamId) || !packet.Pop(read.number) || !packet.Pop(read.level) || !packet.Pop(unused)) {
    return false;
  }
  *this = std::move(read);
  return true;
}

void SPvPLeagueTeam::WriteToPacket(Kt::Stream& packet) const {
  packet.Push(name);
  packet.Push(static_cast<uint32_t>(members.size()));
  for (const auto& [id, memberName] : members) {
    packet.Push(id);
    packet.Push(memberName);
  }
  packet.Push(teamId);
  packet.Push(number);
  packet.Push(level);
  packet.Push(uint32_t{0});
}
