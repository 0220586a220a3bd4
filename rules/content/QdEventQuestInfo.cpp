// The event quest: period, packet forms and database rows.
#include "rules/content/QdEventQuestInfo.h"

#include "base/text/TimeStamp.h"
#include "base/util/TimeUnits.h"
#include "rules/realm/IDBResult.h"

namespace {

constexpr uint64_t kSecondUnits = 10000000;
// One item on the wire: a 4-byte number and a 4-byte count.
constexpr uint64_t kPairBytes = 8;
// The texts every packet form carries; the remaining two of the eight travel in FORM_FULL only.
constexpr size_t kCoreTexts = 6;

// Whole seconds since 1601 of the packed time; 0 when it names no date.
int64_t SecondsOf(const Kt::PackedTime& time) {
  uint64_t seconds = 0;
  if (!SystemTimeToTimeUnits(time.ToSystemTime(), seconds, kSecondUnits)) return 0;
  return static_cast<int64_t>(seconds);
}

void WriteItems(Kt::Stream& stream, const QdEventQuestInfo::CONT_ITEM& items) {
  stream.Push(static_cast<uint32_t>(items.size()));
  for (const auto& [itemNo, count] : items) {
    stream.Push(itemNo);
    stream.Push(count);
  }
}

// A count the bytes left cannot hold leaves the list empty; the reading
// goes on after the count.
bool ReadItems(Kt::Stream& stream, QdEventQuestInfo::CONT_ITEM& items) {
  uint32_t count = 0;
  if (!stream.Pop(count)) return false;
  // The product is taken in 64 bits: a count of 0x20000000 times 8 is 2^32, which would wrap to 0
  // in 32 bits and pass the test.
  if (uint64_t{count} * kPairBytes > stream.RemainSize()) return true;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t itemNo = 0, itemCount = 0;
    if (!stream.Pop(itemNo) || !stream.Pop(itemCount)) return false;
    // Of an item number sent twice the first count stays.
    items.emplace(itemNo, itemCount);
  }
  return true;
}

}  // namespace

void SEventQuestText::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(iNo);
  stream.Push(kText);
}

bool SEventQuestText::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(iNo) && stream.Pop(kText); }

void QdEventQuestInfo::Clear() {
  kStart.Clear();
  i64Duration = 0;
  for (std::wstring& text : kTexts) text.clear();
  kRequiredItems.clear();
  kRewardItems.clear();
  i64RewardMoney = 0;
}

bool QdEventQuestInfo::IsEmpty() const { return kStart == Kt::PackedTime() && i64Duration == 0; }

bool QdEventQuestInfo::IsInPeriod(const Kt::PackedTime& now) const {
  const int64_t start = SecondsOf(kStart);
  const int64_t at = SecondsOf(now);
  // Start second 1000 with a duration of 60 takes in 1000 to 1060; 1061 is outside. A negative
  // duration takes in no time.
  return at >= start && at <= start + i64Duration;
}

// The order must match ReadFromPacket field by field, with the same form on both ends, since
// nothing written here tells the form.
void QdEventQuestInfo::WriteToPacket(Kt::Stream& stream, EForm form) const {
  if (form != FORM_CORE) {
    stream.Push(kStart);
    stream.Push(i64Duration);
  }
  for (size_t i = 0; i < kCoreTexts; ++i) stream.Push(kTexts[i]);
  WriteItems(stream, kRequiredItems);
  WriteItems(stream, kRewardItems);
  stream.Push(i64RewardMoney);
  if (form == FORM_FULL) {
    for (size_t i = kCoreTexts; i < kTextCount; ++i) stream.Push(kTexts[i]);
  }
}

// What the form leaves out keeps its old value: the period in FORM_CORE, the last two texts in all
// but FORM_FULL. A failed read leaves the fields read so far changed.
bool QdEventQuestInfo::ReadFromPacket(Kt::Stream& stream, EForm form) {
  if (form != FORM_CORE && (!stream.Pop(kStart) || !stream.Pop(i64Duration))) return false;
  kRequiredItems.clear();
  kRewardItems.clear();
  for (size_t i = 0; i < kCoreTexts; ++i) {
    if (!stream.Pop(kTexts[i])) return false;
  }
  if (!ReadItems(stream, kRequiredItems) || !ReadItems(stream, kRewardItems) || !stream.Pop(i64RewardMoney)) {
    return false;
  }
  if (form == FORM_FULL) {
    for (size_t i = kCoreTexts; i < kTextCount; ++i) {
      if (!stream.Pop(kTexts[i])) return false;
    }
  }
  return true;
}

// The three groups of rows come from one run of values, so the counts and the order of the Pop
// calls must match what the query delivers.
void QdEventQuestInfo::LoadFromDB(int32_t rewardRows, int32_t requiredRows, int32_t questRows, IDBResult& values) {
  Clear();
  for (int32_t row = 0; row < rewardRows; ++row) {
    int32_t itemNo = 0, count = 0;
    values.Pop(&itemNo, sizeof(itemNo));
    values.Pop(&count, sizeof(count));
    // Rows past the seventh item are still popped, or the required rows after them would start at
    // the wrong value.
    if (kRewardItems.size() < kMaxRewardItems) kRewardItems.emplace(itemNo, count);
  }
  for (int32_t row = 0; row < requiredRows; ++row) {
    int32_t itemNo = 0, count = 0;
    values.Pop(&itemNo, sizeof(itemNo));
    values.Pop(&count, sizeof(count));
    kRequiredItems.emplace(itemNo, count);
  }
  for (int32_t row = 0; row < questRows; ++row) {
    Kt::TimeStamp start;
    values.Pop(&start, sizeof(start));
    kStart = Kt::PackedTime(start);
    values.Pop(&i64Duration, sizeof(i64Duration));
    // All eight texts come before the money here, while the packet sends the last two after it.
    for (std::wstring& text : kTexts) values.Pop(text);
    values.Pop(&i64RewardMoney, sizeof(i64RewardMoney));
  }
}
