#pragma once
// One entry of the friend list: a friend (GUID set) or a group row (no GUID,
// no character name) that keeps an empty group alive on the client.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SFriendItem {
  static constexpr uint8_t BLOCK_HE_CAN_TALK = 0x01;
  static constexpr uint8_t BLOCK_HE_CAN_LISTEN = 0x02;
  // The player asked this character and waits for the answer.
  static constexpr uint8_t ACCEPTER = 0x10;
  // This character asked the player.
  static constexpr uint8_t REQUESTER = 0x20;
  static constexpr uint8_t LINK_OFFLINE = 7;
  // The wire form with both names empty.
  static constexpr uint32_t MIN_WIRE_SIZE = 62;
  // Longer names arriving are cut to this many characters.
  static constexpr size_t NAME_LIMIT = 19;

  Kt::GUID guid;
  uint8_t flags = 0;
  std::wstring groupName;
  std::wstring characterName;
  // No home when town + house is 0.
  int16_t homeTown = 0;
  int32_t homeHouse = 0;
  uint8_t linkStatus = LINK_OFFLINE;
  uint32_t groundNo = 0;
  Kt::GUID groundGuid;
  int32_t classNo = 0;
  int32_t level = 0;
  int16_t channel = 0;

  // Back to the defaults; the home address stays.
  void Clear();
  bool IsSame(const SFriendItem& other) const { return guid == other.guid && groupName == other.groupName; }
  bool IsOnline() const { return linkStatus != LINK_OFFLINE; }
  bool IsGroupRow() const { return guid.IsNull() && characterName.empty() && !groupName.empty(); }
  bool HasHome() const { return static_cast<int64_t>(homeTown) + homeHouse != 0; }

  void WriteToPacket(Kt::Stream& stream) const;
  // False when the stream ends inside the entry; the entry is then unchanged.
  bool ReadFromPacket(Kt::Stream& stream);
};
