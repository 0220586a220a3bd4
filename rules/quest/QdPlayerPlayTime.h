#pragma once
// One player's counted play and rest time, the start of the connection and
// the rates the play-time limit puts in force. Owned by the player's thread.
#include <cstdint>

#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"

namespace Kt {
class Stream;
}

class QdPlayerPlayTime {
 public:
  // m_byPlayFlag bits.
  static constexpr uint8_t kUse = 0x01;
  static constexpr uint8_t kDefFlag = 0x02;
  static constexpr uint8_t kMinor = 0x04;
  static constexpr uint8_t kExempt = 0x08;
  static constexpr uint8_t kOverLimit = 0x10;
  static constexpr uint32_t kWireSize = 46;
  static constexpr uint32_t kRateWireSize = 14;

  QdPlayerPlayTime() { Clear(); }
  QdPlayerPlayTime(const QdPlayerPlayTime& other) { *this = other; }
  // Every field but the extra value.
  QdPlayerPlayTime& operator=(const QdPlayerPlayTime& other);
  virtual ~QdPlayerPlayTime() = default;

  void Clear();
  // Begins counting for a connection; the counters may be reset by the
  // definition's schedule, in the caller's variables too.
  void Start(const Kt::TimeStamp& birth, bool exempt, int32_t& playTime, int32_t& restTime,
             const Kt::PackedTime& lastTime);
  void Update();
  static bool IsAdult(const Kt::TimeStamp& birth);

  int64_t GetConnectTime() const;
  int32_t GetPlayTime() const;
  int64_t GetTotalPlayTime() const;
  int64_t GetRestTime() const;
  bool IsUse() const { return (m_byPlayFlag & kUse) != 0; }
  bool IsMinor() const { return (m_byPlayFlag & kMinor) != 0; }
  bool IsExempt() const { return (m_byPlayFlag & kExempt) != 0; }
  bool IsLimitBlocked() const;
  // While the rule is in use an amount is cut to the record's percentage; a
  // share between 0 and 1 becomes 1, any other is truncated.
  void ApplyMoneyRate(int32_t& amount) const;
  bool IsAllowed2() const;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
  void WriteRateToPacket(Kt::Stream& stream) const;
  bool ReadRateFromPacket(Kt::Stream& stream);

  int64_t GetTotalPlayTimeBase() const { return m_i64TotalPlayTime; }
  void SetTotalPlayTime(int64_t value) { m_i64TotalPlayTime = value; }
  int32_t GetPlayTimeBase() const { return m_iPlayTime; }
  void SetPlayTime(int32_t value) { m_iPlayTime = value; }
  int32_t GetRestTimeBase() const { return m_iRestTime; }
  void SetRestTime(int32_t value) { m_iRestTime = value; }
  int64_t GetPlayStart() const { return m_i64PlayStart; }
  void SetPlayStart(int64_t value) { m_i64PlayStart = value; }
  int64_t GetRestStart() const { return m_i64RestStart; }
  void SetRestStart(int64_t value) { m_i64RestStart = value; }
  uint8_t GetPlayFlag() const { return m_byPlayFlag; }
  void SetPlayFlag(uint8_t value) { m_byPlayFlag = value; }
  int32_t GetRate1() const { return m_iRate1; }
  void SetRate1(int32_t value) { m_iRate1 = value; }
  int32_t GetRate2() const { return m_iRate2; }
  void SetRate2(int32_t value) { m_iRate2 = value; }
  int32_t GetRate3() const { return m_iRate3; }
  void SetRate3(int32_t value) { m_iRate3 = value; }
  uint8_t GetDenyFlag() const { return m_byDenyFlag; }
  void SetDenyFlag(uint8_t value) { m_byDenyFlag = value; }
  int64_t GetExtra() const { return m_i64Extra; }
  void SetExtra(int64_t value) { m_i64Extra = value; }

 private:
  int64_t m_i64TotalPlayTime;
  int32_t m_iPlayTime;
  int32_t m_iRestTime;
  int64_t m_i64PlayStart;
  int64_t m_i64RestStart;
  uint8_t m_byPlayFlag;
  int32_t m_iRate1;
  int32_t m_iRate2;
  int32_t m_iRate3;
  uint8_t m_byDenyFlag;
  int64_t m_i64Extra;
};
