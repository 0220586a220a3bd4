#pragma once
// The event quest the servers announce: for a period it asks for given
// items and rewards their delivery with items and money, with its own texts
// for the quest window and the event NPC.
#include <cstdint>
#include <map>
#include <string>

#include "base/text/PackedTime.h"
#include "base/text/Stream.h"

class IDBResult;

struct SEventQuestItem {
  int32_t iItemNo = 0;
  int32_t iCount = 0;
  bool IsEmpty() const { return iItemNo == 0 && iCount == 0; }
};

// A number with a text; carried by the event quest's packet kinds.
struct SEventQuestText {
  int32_t iNo = 0;
  std::wstring kText;
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

class QdEventQuestInfo {
 public:
  using CONT_ITEM = std::map<int32_t, int32_t>;
  // The packet forms: the texts, items and money; with the period in front;
  // with the last two texts behind as well.
  enum EForm { FORM_CORE, FORM_PERIOD, FORM_FULL };
  static constexpr size_t kTextCount = 8;
  static constexpr size_t kMaxRewardItems = 7;

  QdEventQuestInfo() { Clear(); }
  void Clear();
  bool IsEmpty() const;
  // Both ends of the period count as inside; a time that names no date
  // counts as second 0.
  bool IsInPeriod(const Kt::PackedTime& now) const;

  void WriteToPacket(Kt::Stream& stream, EForm form) const;
  // The items are emptied first; a list the bytes left cannot hold stays
  // empty and the read goes on after its count; false when a field is cut
  // short.
  bool ReadFromPacket(Kt::Stream& stream, EForm form);
  // Reward rows (at most seven kept), required item rows (the first of an
  // item kept), then event quest rows (the last one wins).
  void LoadFromDB(int32_t rewardRows, int32_t requiredRows, int32_t questRows, IDBResult& values);

  Kt::PackedTime kStart;
  int64_t i64Duration = 0;
  std::wstring kTexts[kTextCount];
  CONT_ITEM kRequiredItems;
  CONT_ITEM kRewardItems;
  int64_t i64RewardMoney = 0;
};
