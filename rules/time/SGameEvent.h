#pragma once
// A timed event sent by a server to the game clock, and the clock's entry for
// it.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"

namespace Kt {
class Stream;
}

// Event kinds the clock acts on.
enum EGameEventKind : int32_t {
  GEK_RATE_1004 = 1,
  GEK_RATE_534 = 2,
  GEK_RATE_1005 = 3,
  GEK_RATE_593 = 4,
  GEK_LEVEL_LINK = 9,
  GEK_CLASS_LINK = 10,
  GEK_PLAY_TIME = 11,
  GEK_ABIL_SLOT = 12,
  GEK_RATE_57 = 104,
  GEK_USE_1001 = 1001,
  GEK_USE_1002 = 1002,
};

struct SGameEventRecord {
  int32_t iEventNo = 0;
  int32_t iKind = 0;
  std::wstring kTitle;
  std::wstring kText;
  Kt::TimeStamp kStart;  // null: open at the start
  Kt::TimeStamp kEnd;    // null: open at the end
  int32_t iValue = 0;
  int32_t aiValue[3] = {};
  int32_t aiPair[3][2] = {};
  Kt::GUID akGuid[3];
  std::wstring akText[3];

  // Bytes of the smallest record: every text empty.
  static constexpr uint32_t kMinSize = 4 + 4 + 4 + 4 + 16 + 16 + 4 + 12 + 24 + 48 + 3 * 4;

  // Neither of the first two texts is compared.
  bool operator==(const SGameEventRecord& other) const;
  bool operator!=(const SGameEventRecord& other) const { return !(*this == other); }
  // The window is open at now: start null or before it, end null or after it.
  bool IsActive(const Kt::TimeStamp& now) const;

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
};

struct SGameEventEntry {
  Kt::TimeStamp kReceived;
  SGameEventRecord kRecord;
  int32_t iValue = 0;
  int32_t aiPair[2] = {};
};
