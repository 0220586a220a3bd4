#pragma once
// The clock that client and servers share: a local (wall-clock) time and a
// game time, which runs at its own speed, both advancing from one millisecond
// tick. A received clock record is adopted once; afterwards the clock only
// re-synchronises when it has drifted by more than a second.
//
// Elapsed time across a tick wrap counts 0xFFFFFFFF - start + now, one
// millisecond short of the modular difference, and every wrap adds 0xFFFFFFFF
// to the 64-bit elapsed time: peers compute it so and exchange it.
//
// The clock's lock guards Update and re-synchronisation only; one owner must
// serialise every other call (the game clock does).
#include <ace/Time_Value.h>

#include <cstdint>

#include "base/memory/CCriticalSection.h"
#include "base/text/SYSTEMTIME.h"
#include "base/util/HResult.h"

namespace Kt {
class PackedTime;
class Stream;
class TimeStamp;
}  // namespace Kt

class CGameTime {
 public:
  // Results of SyncTime.
  static constexpr Kt::HRESULT kInStep = 0;
  static constexpr Kt::HRESULT kFirstSynced = static_cast<Kt::HRESULT>(0x8000404B);
  static constexpr Kt::HRESULT kResynced = static_cast<Kt::HRESULT>(0x8000404C);
  static constexpr Kt::HRESULT kInStepAgain = static_cast<Kt::HRESULT>(0x8000404D);
  // Size of the clock record.
  static constexpr uint32_t kRecordSize = 60;

  CGameTime() = default;
  CGameTime(const CGameTime& other);
  CGameTime& operator=(const CGameTime& other);

  // Either may be null; a null or unconvertible one keeps that time running
  // on from its current value. False when both are null.
  bool Begin(const win32::SYSTEMTIME* local, const win32::SYSTEMTIME* game);
  // Counts a wrap of the elapsed ticks; true when one was counted.
  bool Update();

  uint32_t GetElapsedMilliseconds() const;
  uint64_t GetTotalElapsedMilliseconds();
  uint32_t GetElapsedTime() const { return GetElapsedMilliseconds(); }
  uint64_t GetElapsedTime64() { return GetTotalElapsedMilliseconds(); }
  void GetElapsedTime(ACE_Time_Value& out);

  void GetLocalTime(ACE_Time_Value& out);
  void GetGameTime(ACE_Time_Value& out);
  // False for a null output or a time that does not convert.
  bool GetLocalTime(win32::SYSTEMTIME* out);
  bool GetGameTime(win32::SYSTEMTIME* out);
  // File-time ticks.
  void GetLocalTime(uint64_t& ticks);
  void GetGameTime(uint64_t& ticks);
  bool GetLocalTime(Kt::TimeStamp& out);
  bool GetGameTime(Kt::TimeStamp& out);
  // Left unchanged when the time does not convert.
  void GetLocalTime(Kt::PackedTime& out);
  void GetGameTime(Kt::PackedTime& out);
  uint64_t GetLocalTimeUnits(uint64_t unit);
  uint64_t GetGameTimeUnits(uint64_t unit);
  uint64_t GetLocalTimeOfDay(uint64_t unit);
  uint64_t GetGameTimeOfDay(uint64_t unit);

  void SetTimeSpeed(float speed) { m_fTimeSpeed = speed; }
  float GetTimeSpeed() const { return m_fTimeSpeed; }
  uint32_t GetWrapCount() const { return m_dwWrapCount; }
  Kt::HRESULT GetSyncState() const { return m_hrSyncState; }

  // Pops the 60-byte clock record and synchronises with it. A short record,
  // a base that is no date a file time holds (logged) or a speed that is not
  // a finite positive number is refused with E_FAIL and changes nothing.
  Kt::HRESULT ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
  Kt::HRESULT ReadSync(Kt::Stream& stream) { return ReadFromPacket(stream); }
  void WriteSync(Kt::Stream& stream) const { WriteToPacket(stream); }

  Kt::HRESULT SyncTime(const ACE_Time_Value& localBase, const ACE_Time_Value& gameBase, uint32_t elapsed,
                       uint32_t wrapCount);

  // Both log and fail for a null pointer or a time that does not convert.
  static bool SystemTime2AceTime(const win32::SYSTEMTIME* in, ACE_Time_Value* out);
  static bool AceTime2SystemTime(const ACE_Time_Value* in, win32::SYSTEMTIME* out);

 private:
  void Adopt(uint32_t tick, const ACE_Time_Value& localBase, const ACE_Time_Value& gameBase, uint32_t elapsed,
             uint32_t wrapCount);
  void LogBases(int32_t level, const ACE_Time_Value& localBase, const ACE_Time_Value& gameBase) const;

  Kt::CCriticalSection m_kLock;
  uint32_t m_dwLastTick = 1;
  ACE_Time_Value m_kLocalBase = ACE_Time_Value::zero;
  ACE_Time_Value m_kGameBase = ACE_Time_Value::zero;
  uint32_t m_dwStartTick = 0;
  uint32_t m_dwWrapCount = 0;
  float m_fTimeSpeed = 1.0f;
  Kt::HRESULT m_hrSyncState = kInStep;
};
