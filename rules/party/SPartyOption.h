#pragma once
// A party's options: experience sharing, item sharing and the public title
// flag in one word, each part kept in its own bits; the search level, title,
// attribute, continent, maximum member count, area and state bits. 29 bytes
// on the wire with an empty title.
#include <cstdint>
#include <string>

#include "base/text/Stream.h"

// The option word with one part set from a value already in the part's
// position: value OR the other parts of the word. A value of 0 or equal to
// the other parts' mask changes nothing; the value's bits outside the part
// are OR-ed in as they are (the servers keep the same rule).
inline uint32_t WithOptionPart(uint32_t word, uint32_t value, uint32_t mask) {
  const uint32_t others = ~mask;
  return value == 0 || value == others ? word : value | (word & others);
}

struct SPartyOption {
  static constexpr uint32_t kExpMask = 0x0000FFFF;
  static constexpr uint32_t kItemMask = 0x00FF0000;
  static constexpr uint32_t kPublicTitleMask = 0xFF000000;
  static constexpr uint32_t kDefaultExp = 3;
  static constexpr uint32_t kDefaultItem = 0x30000;
  static constexpr uint32_t kDefaultPublicTitle = 0x1000000;

  SPartyOption() { SetDefault(); }
  // Cleared, then the three parts set.
  SPartyOption(uint32_t exp, uint32_t item, uint32_t publicTitle);

  void Clear();
  void SetDefault();

  uint32_t GetExp() const { return Option & kExpMask; }
  uint32_t GetItem() const { return Option & kItemMask; }
  uint32_t GetPublicTitle() const { return Option & kPublicTitleMask; }
  // Each takes the value already in its part's bits (see WithOptionPart).
  void SetExp(uint32_t value) { Option = WithOptionPart(Option, value, kExpMask); }
  void SetItem(uint32_t value) { Option = WithOptionPart(Option, value, kItemMask); }
  void SetPublicTitle(uint32_t value) { Option = WithOptionPart(Option, value, kPublicTitleMask); }
  void AddState(uint8_t bits) { State = static_cast<uint8_t>(State | bits); }
  void DelState(uint8_t bits) { State = static_cast<uint8_t>(State & ~bits); }

  void WriteToPacket(Kt::Stream& stream) const;
  // Every field in turn, a failed one left as it was; whether the stream
  // has no unread byte left afterwards.
  bool ReadFromPacket(Kt::Stream& stream);
  // The same reads for a record the option sits inside: whether every
  // field was read.
  bool ReadFields(Kt::Stream& stream);

  bool operator==(const SPartyOption& other) const;

  uint32_t Option = 0;
  int32_t Level = 0;
  std::wstring Title;
  int32_t Attribute = 0;
  int32_t Continent = 0;
  int32_t MaxMember = 4;
  int32_t Area = 0;
  uint8_t State = 0;
};
