/*
 * Keeps achievement state in a packed bit array and two maps, and moves it to and from packets and
 * database rows. The flag methods go through GetFlagPos, which does the range check, so an
 * out-of-range number reads as false and writes nothing. Points are kept per category, with
 * category 0 as a sum derived from the others by RecalcTotalPoint. Expired limits are only
 * reported by CheckTimeLimit; EraseTimeLimit removes them.
 */
#include "rules/premium/QdAchievements.h"

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/util/Wrapping.h"
#include "rules/realm/IDBResult.h"
#include "rules/tables/TableWire.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr int32_t kTimeLimitOrderKind = 0;
constexpr int32_t kTimeLimitOrderValue = 0x460000;

// Leaves out category 0, which holds the derived total.
bool IsPointCategory(int32_t category) { return category >= 1 && category <= QdAchievements::kLastCategory; }

// The payload of a time-limit order: the achievement number and a 0 byte.
struct SAchievementExpiryPayload {
  int32_t number = 0;
  void WriteToPacket(Kt::Stream& stream) const {
    stream.Push(number);
    stream.Push(uint8_t{0});
  }
};

}  // namespace

// The points are deliberately not assigned here, unlike in the defaulted copy constructor, which
// copies them too.
QdAchievements& QdAchievements::operator=(const QdAchievements& other) {
  std::memcpy(m_byFlags, other.m_byFlags, sizeof(m_byFlags));
  m_kTimeLimits = other.m_kTimeLimits;
  return *this;
}

void QdAchievements::Reset() {
  std::memset(m_byFlags, 0, sizeof(m_byFlags));
  m_kTimeLimits.clear();
}

bool QdAchievements::GetFlagPos(int32_t number, bool flag, size_t& byteIndex, uint8_t& mask) {
  if (number < 0 || number >= kMaxNo) return false;
  // Two neighbouring bits per number, flag 0 first. Number 5 with flag 1 is bit 11, so byte 1 and
  // mask 0x08; number 999 with flag 1 is bit 1999, the top bit of byte 249, the last one.
  const uint32_t bit = static_cast<uint32_t>(number) * 2 + (flag ? 1 : 0);
  byteIndex = bit / 8;
  mask = static_cast<uint8_t>(1u << (bit % 8));
  return true;
}

bool QdAchievements::GetFlag(int32_t number, bool flag) const {
  size_t byteIndex = 0;
  uint8_t mask = 0;
  return GetFlagPos(number, flag, byteIndex, mask) && (m_byFlags[byteIndex] & mask) != 0;
}

bool QdAchievements::SetFlag(int32_t number, bool flag, bool on) {
  size_t byteIndex = 0;
  uint8_t mask = 0;
  if (!GetFlagPos(number, flag, byteIndex, mask)) return false;
  m_byFlags[byteIndex] = static_cast<uint8_t>(on ? m_byFlags[byteIndex] | mask : m_byFlags[byteIndex] & ~mask);
  return true;
}

// Both calls use the same range check, so a bad number fails at the first and no half-completed
// state is left.
bool QdAchievements::SetComplete(int32_t number) { return SetFlag(number, false, true) && SetFlag(number, true, true); }

bool QdAchievements::ResetComplete(int32_t number) {
  return SetFlag(number, false, false) && SetFlag(number, true, false);
}

// The flag means the reward is still pending, hence the inversion: taken clears it.
bool QdAchievements::SetRewardTaken(int32_t number, bool taken) { return SetFlag(number, true, !taken); }

bool QdAchievements::GetTimeLimit(int32_t number, int32_t& out) const {
  const auto found = m_kTimeLimits.find(number);
  if (found == m_kTimeLimits.end()) return false;
  // Copies the raw packed bits without converting them to another time unit.
  std::memcpy(&out, &found->second, sizeof(out));
  return true;
}

bool QdAchievements::EraseTimeLimit(int32_t number) { return m_kTimeLimits.erase(number) != 0; }

// Being const, it leaves the limits in place, so a further call before EraseTimeLimit reports the
// same numbers again.
void QdAchievements::CheckTimeLimit(const Kt::GUID& owner, CONT_ITEM_MODIFY_ORDER& orders,
                                    std::list<int32_t>& expired) const {
  Kt::TimeStamp stamp;
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(stamp);
  const Kt::PackedTime now(stamp);
  for (const auto& [number, limit] : m_kTimeLimits) {
    // Strictly earlier: a limit equal to the current time has not expired yet.
    if (!(limit < now)) continue;
    orders.emplace_back(kTimeLimitOrderKind, kTimeLimitOrderValue, owner, SAchievementExpiryPayload{number});
    expired.push_back(number);
  }
}

// Writing a category from 1 to 6 here leaves category 0 stale until RecalcTotalPoint runs;
// AddPoint does both.
void QdAchievements::SetPoint(int32_t category, int32_t points) {
  if (category < kTotalCategory || category > kLastCategory) return;
  m_kPoints[category] = points;
}

void QdAchievements::AddPoint(int32_t category, int32_t points) {
  if (!IsPointCategory(category)) return;
  // The addition wraps on overflow, where a plain signed addition would be undefined behaviour.
  SetPoint(category, Kt::WrappingAdd(GetPoint(category), points));
  RecalcTotalPoint();
}

int32_t QdAchievements::GetPoint(int32_t category) const {
  const auto found = m_kPoints.find(category);
  return found == m_kPoints.end() ? 0 : found->second;
}

// Sums categories 1 to 6 and not 0, so the old total never feeds into the new one. With 10 in
// category 1 and 5 in category 3 the total becomes 15.
void QdAchievements::RecalcTotalPoint() {
  int32_t total = 0;
  for (int32_t category = 1; category <= kLastCategory; ++category) total = Kt::WrappingAdd(total, GetPoint(category));
  SetPoint(kTotalCategory, total);
}

// The order must match ReadFromPacket; the flag bytes go out raw, without a length.
void QdAchievements::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_byFlags, sizeof(m_byFlags));
  stream.Push(m_kTimeLimits);
  stream.Push(m_kPoints);
}

// Entries read are added; a key already held keeps its value.
bool QdAchievements::ReadFromPacket(Kt::Stream& stream) {
  if (!stream.Pop(m_byFlags, sizeof(m_byFlags))) return false;
  return TableWire::PopContainer(stream, m_kTimeLimits) && TableWire::PopContainer(stream, m_kPoints);
}

bool QdAchievements::ReadFlagsFromDB(IDBResult& row) { return row.Pop(m_byFlags, sizeof(m_byFlags)); }

void QdAchievements::ReadExpiryFromDB(IDBResult& row, int32_t count) {
  // Each pass pops two values, so it stops early when fewer than a whole pair is left, whatever
  // the count says.
  for (int32_t i = 0; i < count && row.Remaining() >= 2; ++i) {
    int32_t number = 0;
    Kt::PackedTime time;
    row.Pop(&number, sizeof(number));
    row.Pop(&time, sizeof(time));
    m_kTimeLimits[number] = time;
  }
}

void QdAchievements::ReadPointsFromDB(IDBResult& row, int32_t count) {
  for (int32_t i = 0; i < count && row.Remaining() >= 2; ++i) {
    int32_t category = 0;
    int32_t points = 0;
    row.Pop(&category, sizeof(category));
    row.Pop(&points, sizeof(points));
    // The pair is popped before this test, so a category out of range is dropped without shifting
    // the pairs after it.
    if (category >= kTotalCategory && category <= kLastCategory) m_kPoints[category] = points;
  }
  // Replaces a category 0 value from the rows with the sum of the categories held.
  RecalcTotalPoint();
}
