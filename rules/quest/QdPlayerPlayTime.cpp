/*
 * Counts a connection's play time against the game clock and turns it, through the shared
 * play-time definition, into rates, deny bits and flag bits. Start settles the flags and base
 * counters, stamps both start times and ends with Update, which reads the definition at the
 * current play time. The bases do not grow as time passes: getters add the seconds since the
 * stamp, so the rates move on only when Update runs again.
 */
#include "rules/quest/QdPlayerPlayTime.h"

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Saturate.h"
#include "rules/quest/QdDefPlayerPlayTime.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint64_t kPlayTimeTicksPerSecond = 10000000;
constexpr int32_t kRegionWithPlaceholderBirth = 2;

int64_t PlayTimeNowSeconds() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kPlayTimeTicksPerSecond); }

// Start times come from packets: differences and sums saturate.
int64_t SecondsSince(int64_t start) { return start == 0 ? 0 : Kt::SaturatingSub(PlayTimeNowSeconds(), start); }

}  // namespace

QdPlayerPlayTime& QdPlayerPlayTime::operator=(const QdPlayerPlayTime& other) {
  const int64_t extra = this == &other ? other.m_i64Extra : m_i64Extra;
  m_i64TotalPlayTime = other.m_i64TotalPlayTime;
  m_iPlayTime = other.m_iPlayTime;
  m_iRestTime = other.m_iRestTime;
  m_i64PlayStart = other.m_i64PlayStart;
  m_i64RestStart = other.m_i64RestStart;
  m_byPlayFlag = other.m_byPlayFlag;
  m_iRate1 = other.m_iRate1;
  m_iRate2 = other.m_iRate2;
  m_iRate3 = other.m_iRate3;
  m_byDenyFlag = other.m_byDenyFlag;
  m_i64Extra = extra;
  return *this;
}

// A start time of 0 means not started, for which SecondsSince gives 0 instead of the whole clock
// value.
void QdPlayerPlayTime::Clear() {
  m_i64TotalPlayTime = 0;
  m_iPlayTime = 0;
  m_iRestTime = 0;
  m_i64PlayStart = 0;
  m_i64RestStart = 0;
  m_byPlayFlag = 0;
  m_iRate1 = m_iRate2 = m_iRate3 = 100;
  m_byDenyFlag = 0;
  m_i64Extra = 0;
}

bool QdPlayerPlayTime::IsAdult(const Kt::TimeStamp& birth) {
  // An unknown birth counts as a minor's, so Start sets kMinor for it.
  if (birth.IsNull()) return false;
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().IsServiceRegion(kRegionWithPlaceholderBirth)) {
    Kt::TimeStamp placeholder;
    placeholder.year = 2000;
    placeholder.month = 1;
    placeholder.day = 1;
    if (birth == placeholder) return false;
  }
  Kt::TimeStamp adultSince;
  adultSince.SetLocalTime();
  // Moving today back 18 years leaves one comparison; a birth equal to the shifted time already
  // counts as adult.
  adultSince.year = static_cast<int16_t>(adultSince.year - 18);
  return !(adultSince < birth);
}

void QdPlayerPlayTime::Start(const Kt::TimeStamp& birth, bool exempt, int32_t& playTime, int32_t& restTime,
                             const Kt::PackedTime& lastTime) {
  QdDefPlayerPlayTime& def = GetDefPlayerPlayTime();
  m_byPlayFlag = 0;
  if (!IsAdult(birth)) m_byPlayFlag |= kMinor;
  if (exempt) m_byPlayFlag |= kExempt;
  if (def.HasFlag(0x01)) m_byPlayFlag |= kDefFlag;
  if (def.IsUse()) {
    m_byPlayFlag |= kUse;
    // Option 0x02 takes adults out of the rule and 0x04 the exempt. This needs kMinor settled
    // above, and must come before the IsUse test below.
    if ((def.HasOption(0x02) && !IsMinor()) || (def.HasOption(0x04) && exempt)) m_byPlayFlag &= ~kUse;
  }
  if (IsUse()) {
    const uint8_t type = def.GetResetType();
    // Type 1 resets after enough rest: with a reset time of 18000, a rest of 20000 zeroes both
    // counters. Type 3 resets when the last time lies before the latest scheduled reset.
    if ((type == 1 && restTime >= def.GetResetTime()) || (type == 3 && lastTime < def.GetLastResetTime())) {
      playTime = 0;
      restTime = 0;
    }
  }
  m_iPlayTime = playTime;
  m_iRestTime = restTime;
  m_i64PlayStart = m_i64RestStart = PlayTimeNowSeconds();
  // Comes last because GetPlayTime adds the base to the time since the stamp.
  Update();
}

void QdPlayerPlayTime::Update() {
  // Outside the rule the rates and deny bits keep their last values.
  if (!IsUse()) return;
  QdDefPlayerPlayTime& def = GetDefPlayerPlayTime();
  const int32_t t = GetPlayTime();
  m_iRate1 = def.GetRate1(t);
  m_iRate2 = def.GetRate2(t);
  m_iRate3 = def.GetRate3(t);
  m_byDenyFlag = 0;
  if (!def.IsAllow1(t)) m_byDenyFlag |= 0x01;
  if (!def.IsAllow2(t)) m_byDenyFlag |= 0x02;
  // Set only: the bit stays until the next Start.
  if (def.IsOverLimit(t)) m_byPlayFlag |= kOverLimit;
}

int64_t QdPlayerPlayTime::GetConnectTime() const { return SecondsSince(m_i64PlayStart); }

int32_t QdPlayerPlayTime::GetPlayTime() const {
  // The sum is made in 64 bits, then clamped: a base of 3600 and 600 seconds connected give 4200.
  return Kt::SaturateToInt32(Kt::SaturatingAdd(GetConnectTime(), m_iPlayTime));
}

int64_t QdPlayerPlayTime::GetTotalPlayTime() const { return Kt::SaturatingAdd(GetConnectTime(), m_i64TotalPlayTime); }

// Unlike GetPlayTime, this leaves the stored base, m_iRestTime, out.
int64_t QdPlayerPlayTime::GetRestTime() const { return SecondsSince(m_i64RestStart); }

bool QdPlayerPlayTime::IsLimitBlocked() const {
  return (m_byPlayFlag & kOverLimit) != 0 && GetDefPlayerPlayTime().HasFlag(0x02);
}

void QdPlayerPlayTime::ApplyMoneyRate(int32_t& amount) const {
  if (!IsUse()) return;
  const float rated = static_cast<float>(amount) * static_cast<float>(m_iRate1) / 100.0f;
  // At rate 50 an amount of 1 gives 0.5 and is raised to 1, while 0 stays 0.
  if (rated > 0.0f && rated < 1.0f) {
    amount = 1;
    return;
  }
  // The rate comes from the server: a share past the 32-bit range is held at its end.
  constexpr float kLimit = 2147483648.0f;
  // INT32_MAX has no exact float, so the test is against 2^31; casting a float outside the int
  // range would be undefined.
  amount = rated >= kLimit ? INT32_MAX : rated < -kLimit ? INT32_MIN : static_cast<int32_t>(rated);
}

bool QdPlayerPlayTime::IsAllowed2() const {
  return (m_byDenyFlag & 0x02) == 0 || !GetDefPlayerPlayTime().HasFlag(0x100);
}

void QdPlayerPlayTime::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_iPlayTime);
  stream.Push(m_iRestTime);
  stream.Push(m_i64PlayStart);
  stream.Push(m_i64RestStart);
  stream.Push(m_i64TotalPlayTime);
  WriteRateToPacket(stream);
}

bool QdPlayerPlayTime::ReadFromPacket(Kt::Stream& stream) {
  // Stops at the first failed Pop, leaving the fields after it unchanged.
  return stream.Pop(m_iPlayTime) && stream.Pop(m_iRestTime) && stream.Pop(m_i64PlayStart) &&
         stream.Pop(m_i64RestStart) && stream.Pop(m_i64TotalPlayTime) && ReadRateFromPacket(stream);
}

void QdPlayerPlayTime::WriteRateToPacket(Kt::Stream& stream) const {
  stream.Push(m_byPlayFlag);
  stream.Push(m_iRate1);
  stream.Push(m_iRate2);
  stream.Push(m_iRate3);
  stream.Push(m_byDenyFlag);
}

bool QdPlayerPlayTime::ReadRateFromPacket(Kt::Stream& stream) {
  return stream.Pop(m_byPlayFlag) && stream.Pop(m_iRate1) && stream.Pop(m_iRate2) && stream.Pop(m_iRate3) &&
         stream.Pop(m_byDenyFlag);
}
