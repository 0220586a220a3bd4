/*
 * Reads a room's texts and limit, its members and its GUID set into a local, which replaces the
 * target only when everything was read.
 */
#include "client/features/housing/SMyhomeChatRoom.h"

#include "base/text/Stream.h"

bool SMyhomeChatRoom::ReadFrom(Kt::Stream& stream) {
  SMyhomeChatRoom read;
  if (!stream.Pop(read.guid) || !stream.Pop(read.title) || !stream.Pop(read.notice) || !stream.Pop(read.password) ||
      !stream.Pop(read.memberLimit)) {
    return false;
  }
  uint32_t count = 0;
  // The least size of an entry is the key plus the 31 bytes of a member without a name.
  if (!stream.PopCount(count, sizeof(Kt::GUID) + SMyhomeChatMember::kMinWireSize)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID key;
    SMyhomeChatMember member;
    if (!stream.Pop(key) || !member.ReadFrom(stream)) return false;
    // The map key is the GUID sent ahead of the member, not the one inside its record.
    read.members.emplace(key, std::move(member));
  }
  if (!stream.PopCount(count, sizeof(Kt::GUID))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Kt::GUID guid;
    if (!stream.Pop(guid)) return false;
    read.guids.insert(guid);
  }
  *this = std::move(read);
  return true;
}
