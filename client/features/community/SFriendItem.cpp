/*
 * Resets, writes and reads one friend entry. Writer and reader go through the fields in the same
 * order, so a field moved in one must move in the other.
 */
#include "client/features/community/SFriendItem.h"

namespace {

// With the limit of 19, a name of 25 characters keeps its first 19 and a shorter one is untouched.
void CutName(std::wstring& name) {
  if (name.size() > SFriendItem::NAME_LIMIT) name.resize(SFriendItem::NAME_LIMIT);
}

}  // namespace

void SFriendItem::Clear() {
  // The home is saved first because the assignment below overwrites every field.
  const int16_t town = homeTown;
  const int32_t house = homeHouse;
  *this = SFriendItem();
  homeTown = town;
  homeHouse = house;
}

void SFriendItem::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(groupName);
  stream.Push(guid);
  stream.Push(flags);
  stream.Push(characterName);
  stream.Push(homeTown);
  stream.Push(homeHouse);
  stream.Push(linkStatus);
  stream.Push(groundNo);
  stream.Push(groundGuid);
  stream.Push(classNo);
  stream.Push(level);
  stream.Push(channel);
}

bool SFriendItem::ReadFromPacket(Kt::Stream& stream) {
  SFriendItem read = *this;
  if (!stream.Pop(read.groupName) || !stream.Pop(read.guid) || !stream.Pop(read.flags) ||
      !stream.Pop(read.characterName) || !stream.Pop(read.homeTown) || !stream.Pop(read.homeHouse) ||
      !stream.Pop(read.linkStatus) || !stream.Pop(read.groundNo) || !stream.Pop(read.groundGuid) ||
      !stream.Pop(read.classNo) || !stream.Pop(read.level) || !stream.Pop(read.channel)) {
    return false;
  }
  // Only arriving names are cut; WriteToPacket sends them at the length they have.
  CutName(read.groupName);
  CutName(read.characterName);
  *this = read;
  return true;
}
