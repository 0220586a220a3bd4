#pragma once
// The expedition's records: its option (17 bytes on the wire), the member
// record of its member list (at least 33 bytes), the joining player's record
// the servers hand in, and the entry of the expedition list.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/party/SPartyOption.h"
#include "rules/party/tagPartyMember.h"
#include "rules/units/SHomeAddr.h"
#include "base/memory/PoolTypeKeyword.h"

struct SExpeditionOption {
  static constexpr uint32_t kExpMask = 0x0000FFFF;
  static constexpr uint32_t kItemMask = 0x00FF0000;
  static constexpr uint32_t kPublicMask = 0xFF000000;
  static constexpr uint32_t kWireSize = 17;

  SExpeditionOption() = default;
  // Word, level, area and map value zeroed, the flag on, then the parts set.
  SExpeditionOption(uint32_t exp, uint32_t item, uint32_t publicPart);

  // Zeroes the word, level, area and map value and turns the flag on: a
  // reset, not the defaults a new record holds.
  void Clear();

  uint32_t GetExp() const { return Option & kExpMask; }
  uint32_t GetItem() const { return Option & kItemMask; }
  uint32_t GetPublic() const { return Option & kPublicMask; }
  // Each takes the value already in its part's bits; bits outside the part
  // are dropped, and a value with nothing in the part changes nothing.
  void SetExp(uint32_t value) { Option = WithOptionPart(Option, value, kExpMask); }
  void SetItem(uint32_t value) { Option = WithOptionPart(Option, value, kItemMask); }
  void SetPublic(uint32_t value) { Option = WithOptionPart(Option, value, kPublicMask); }

  void WriteToPacket(Kt::Stream& stream) const;
  // Stops at the first field that fails; those before it stay read.
  bool ReadFromPacket(Kt::Stream& stream);
  bool operator==(const SExpeditionOption& other) const;

  uint32_t Option = 3 | 0x30000 | 0x1000000;
  int32_t Level = 1;
  int32_t Area = 0;
  int32_t MapParam = 0;
  bool Flag = true;
};

// The player joining an expedition, as the servers hand it in.
struct SExpeditionUser {
  std::wstring Name;
  Kt::GUID MemberGuid;
  uint32_t Value = 0;
  Kt::GUID CharGuid;
  uint16_t Level = 0;
  int32_t Class = 0;
  SPartyLocation Location;
  SHomeAddr HomeAddr;

  // The party member record of the player.
  tagPartyMember ToPartyMember() const;
};

struct tagExpeditionMember {
  static constexpr uint32_t kMinWireSize = 33;
  static constexpr uint16_t kStandbyTeam = 5;

  tagExpeditionMember() = default;
  tagExpeditionMember(const SExpeditionUser& user, uint16_t team, bool active);
  tagExpeditionMember(const tagPartyMember& member, uint16_t team, bool active);

  // The character GUID, name, level, class, active flag, team, HP and MP.
  void WriteToPacket(Kt::Stream& stream) const;
  // Every field in turn, a failed one left as it was; whether all were read.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID CharGuid;
  std::wstring Name;
  uint16_t Level = 0;
  uint16_t HP = 0;
  uint16_t MP = 0;
  int32_t Class = 0;
  uint8_t Active = 1;
  uint16_t Team = 0;
};
KT_POOLED_STRUCT(tagExpeditionMember);

// An entry of the expedition list: at least 59 bytes with the option.
struct SExpeditionSummary {
  Kt::GUID ExpeditionGuid;
  Kt::GUID MasterGuid;
  std::wstring MasterName;
  int32_t Area = 0;
  uint8_t MemberCount = 0;
  uint8_t MaxMember = 0;
  SExpeditionOption Option;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};
