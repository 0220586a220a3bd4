#pragma once
// The records of an item's extension-data list. Each travels as its raw
// bytes; its first field is its kind, also the list's key.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"

#pragma pack(push, 1)
// The counter of an experience card.
struct SExpCardInfo {
  static constexpr uint16_t kKind = 1;
  uint16_t kind = kKind;
  uint16_t rate = 10000;
  int64_t value = 0;
  int64_t maxValue = 0;
};
static_assert(sizeof(SExpCardInfo) == 20);

// Where a piece of furniture stands in a house: the one placement record,
// made with the item and read by the house interior. The rotation is signed
// degrees, a multiple of 90 (the house turns by quarters either way).
struct SHomeItemInfo {
  static constexpr uint16_t kKind = 3;
  uint16_t kind = kKind;
  float x = 1.0f;
  float y = 1.0f;
  float z = 1.0f;
  int16_t rotation = 360;
  Kt::GUID parentGuid;  // the piece a decoration stands on
  uint8_t attach = 0;   // the attach point's number on that piece
};
static_assert(sizeof(SHomeItemInfo) == 33);

// Until when the cards in the sockets count.
struct SCardExpireInfo {
  static constexpr uint16_t kKind = 4;
  uint16_t kind = kKind;
  Kt::PackedTime expire;

  // The date has come on the game clock (false when the clock has no date).
  bool IsExpired() const;
  // Whole seconds from the game clock's now to the date; 0 once it has come
  // or when the date is not a valid one.
  int64_t GetRemainSeconds() const;
};
static_assert(sizeof(SCardExpireInfo) == 6);
#pragma pack(pop)
