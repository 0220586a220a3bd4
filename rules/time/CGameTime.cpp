/*
 * Keeps two times, local and game, as a base plus the milliseconds elapsed since one start tick.
 * Reading a time runs Update to count tick wraps, builds the 64-bit elapsed time, scales it by the
 * speed for game time and adds it to the base; the other output forms are converted from that
 * result. Begin sets the bases from dates, while ReadFromPacket hands a peer's record to SyncTime,
 * which either keeps the running clock or replaces its state through Adopt. The start tick, last
 * tick and wrap count belong together and must change together.
 */
#include "rules/time/CGameTime.h"

#include <cmath>
#include <string>

#include "base/memory/CAutoLock.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"
#include "base/util/Clock.h"
#include "base/util/FileTime.h"
#include "rules/tables/TableLog.h"
#include "rules/time/GameTimeFunctions.h"
#include "rules/units/RuleLog.h"

namespace {

// What Win32 reports for a date it cannot convert.
constexpr uint32_t kErrorInvalidParameter = 87;
// Bytes of a time image after its seconds and microseconds.
constexpr size_t kImagePadding = 12;

ACE_Time_Value FromMilliseconds(uint64_t ms) {
  // The remainder is turned into microseconds: 1234567 ms becomes 1234 s and 567000 us.
  return ACE_Time_Value(static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000));
}

void PushImage(Kt::Stream& stream, const ACE_Time_Value& time) {
  // An image is 8 + 4 + 12 = 24 bytes, and PopImage takes the same fields in this order.
  stream.Push(static_cast<int64_t>(time.sec()));
  stream.Push(static_cast<int32_t>(time.usec()));
  const uint8_t padding[kImagePadding] = {};
  stream.Push(padding, sizeof(padding));
}

// False for an image of a time no date holds (before 1601, past 30827):
// the seconds are checked before a time value is made of them.
bool PopImage(Kt::Stream& stream, ACE_Time_Value& out) {
  int64_t seconds = 0;
  int32_t micro = 0;
  uint8_t padding[kImagePadding];
  stream.Pop(seconds);
  stream.Pop(micro);
  stream.Pop(padding, sizeof(padding));
  uint64_t ticks = 0;
  win32::SYSTEMTIME date{};
  // The ticks and date serve only as the check; the result is built from the received seconds and
  // microseconds.
  if (!SecondsToFileTime(seconds, micro, ticks) || !Kt::FileTimeToSystemTime(ticks, date)) return false;
  out = ACE_Time_Value(static_cast<time_t>(seconds), static_cast<suseconds_t>(micro));
  return true;
}

// base + span, held at the largest time value rather than wrapped: a game
// time at a received speed can run past every date.
ACE_Time_Value AddSpan(const ACE_Time_Value& base, const ACE_Time_Value& span) {
  // Subtracting from the maximum keeps the test itself from overflowing, which holds only for a
  // positive span, hence the first condition.
  if (span.sec() > 0 && base.sec() > ACE_Time_Value::max_time.sec() - span.sec()) return ACE_Time_Value::max_time;
  return base + span;
}

uint64_t Units(const ACE_Time_Value& time, uint64_t unit) {
  // Stays 0 when the time has no file-time form, so callers get a count of 0 for it.
  uint64_t units = 0;
  AceTimeToTimeUnits(time, units, unit);
  return units;
}

void LogLine(int32_t level, const char* function, int line, const std::wstring& message) {
  tablelog::Post(tablelog::kInfoLog, level, function, line, message);
}

}  // namespace

CGameTime::CGameTime(const CGameTime& other) { *this = other; }

// The lock is left out: each clock keeps its own, and neither is taken while copying.
CGameTime& CGameTime::operator=(const CGameTime& other) {
  m_dwLastTick = other.m_dwLastTick;
  m_kLocalBase = other.m_kLocalBase;
  m_kGameBase = other.m_kGameBase;
  m_dwStartTick = other.m_dwStartTick;
  m_dwWrapCount = other.m_dwWrapCount;
  m_fTimeSpeed = other.m_fTimeSpeed;
  m_hrSyncState = other.m_hrSyncState;
  return *this;
}

bool CGameTime::Begin(const win32::SYSTEMTIME* local, const win32::SYSTEMTIME* game) {
  if (local == nullptr && game == nullptr) {
    LogLine(4, "CGameTime::Begin", __LINE__, L"Cannot Begin GameTime because parameter time is NULL");
    return false;
  }
  ACE_Time_Value localBase;
  // A null or unconvertible date falls back to the running time, which is worked out from the old
  // base, start tick and wrap count. The members may therefore be assigned only after both new
  // bases are known.
  if (!SystemTime2AceTime(local, &localBase)) GetLocalTime(localBase);
  ACE_Time_Value gameBase;
  if (!SystemTime2AceTime(game, &gameBase)) GetGameTime(gameBase);
  m_kLocalBase = localBase;
  m_kGameBase = gameBase;
  m_dwStartTick = Kt::TimeGetTime();
  // The last tick starts one past the start tick because Update takes a last tick at or below the
  // start as already past zero. With the two equal, the next later tick would count as a wrap.
  m_dwLastTick = m_dwStartTick + 1;
  m_dwWrapCount = 0;
  return true;
}

bool CGameTime::Update() {
  Kt::CAutoLock lock(m_kLock);
  const uint32_t now = Kt::TimeGetTime();
  // A wrap is counted when the tick comes round past the start again, not when it passes zero.
  // With start 1000 and last 5000, a tick of 500 counts nothing, as the first round is still
  // running; a following 1500 counts one. A tick of 3000 straight after 5000 also counts one. A
  // round that passes with no call in between can go unnoticed, so this must run more often than
  // the tick wraps, about every 49.7 days.
  const bool wrapped = m_dwLastTick <= m_dwStartTick ? now > m_dwStartTick
                                                     : now < m_dwLastTick && now > m_dwStartTick;
  if (wrapped) {
    ++m_dwWrapCount;
    rulelog::PostText(tablelog::kCautionLog, 6,
                      L"[CGameTime][" + std::to_wstring(__LINE__) + L"] Update High ElapsedTime");
  }
  // Keeps the last tick off the start tick, for the reason given in Begin.
  m_dwLastTick = now == m_dwStartTick ? m_dwStartTick + 1 : now;
  return wrapped;
}

uint32_t CGameTime::GetElapsedMilliseconds() const {
  const uint32_t now = Kt::TimeGetTime();
  // With start 0xFFFFFF00 and now 0x10 this gives 0xFF + 0x10 = 271, where modular subtraction
  // would give 272.
  return now >= m_dwStartTick ? now - m_dwStartTick : 0xFFFFFFFFu - m_dwStartTick + now;
}

uint64_t CGameTime::GetTotalElapsedMilliseconds() {
  // The wrap count has to be current before it is multiplied, which is why the time getters built
  // on this are not const.
  Update();
  return uint64_t{m_dwWrapCount} * 0xFFFFFFFFull + GetElapsedMilliseconds();
}

void CGameTime::GetElapsedTime(ACE_Time_Value& out) { out = FromMilliseconds(GetTotalElapsedMilliseconds()); }

void CGameTime::GetLocalTime(ACE_Time_Value& out) {
  ACE_Time_Value elapsed;
  GetElapsedTime(elapsed);
  out = AddSpan(m_kLocalBase, elapsed);
}

void CGameTime::GetGameTime(ACE_Time_Value& out) {
  ACE_Time_Value elapsed;
  GetElapsedTime(elapsed);
  // The speed applies to the whole span since the base, so changing it moves the current game time
  // too: 10 s elapsed reads as 20 s at speed 2 and as 30 s once the speed is 3.
  elapsed *= static_cast<double>(m_fTimeSpeed);
  out = AddSpan(m_kGameBase, elapsed);
}

bool CGameTime::GetLocalTime(win32::SYSTEMTIME* out) {
  if (out == nullptr) return false;
  ACE_Time_Value time;
  GetLocalTime(time);
  return AceTime2SystemTime(&time, out);
}

bool CGameTime::GetGameTime(win32::SYSTEMTIME* out) {
  if (out == nullptr) return false;
  ACE_Time_Value time;
  GetGameTime(time);
  return AceTime2SystemTime(&time, out);
}

// Unit 1 leaves the count in file-time ticks of 100 ns.
void CGameTime::GetLocalTime(uint64_t& ticks) { ticks = GetLocalTimeUnits(1); }

void CGameTime::GetGameTime(uint64_t& ticks) { ticks = GetGameTimeUnits(1); }

bool CGameTime::GetLocalTime(Kt::TimeStamp& out) {
  TimeUnitsToDBTime(GetLocalTimeUnits(1), out, 1);
  return true;
}

bool CGameTime::GetGameTime(Kt::TimeStamp& out) {
  TimeUnitsToDBTime(GetGameTimeUnits(1), out, 1);
  return true;
}

void CGameTime::GetLocalTime(Kt::PackedTime& out) {
  win32::SYSTEMTIME time{};
  if (GetLocalTime(&time)) out = Kt::PackedTime(time);
}

void CGameTime::GetGameTime(Kt::PackedTime& out) {
  win32::SYSTEMTIME time{};
  if (GetGameTime(&time)) out = Kt::PackedTime(time);
}

uint64_t CGameTime::GetLocalTimeUnits(uint64_t unit) {
  ACE_Time_Value time;
  GetLocalTime(time);
  return Units(time, unit);
}

uint64_t CGameTime::GetGameTimeUnits(uint64_t unit) {
  ACE_Time_Value time;
  GetGameTime(time);
  return Units(time, unit);
}

uint64_t CGameTime::GetLocalTimeOfDay(uint64_t unit) { return TimeOfDay(GetLocalTimeUnits(unit), unit); }

uint64_t CGameTime::GetGameTimeOfDay(uint64_t unit) { return TimeOfDay(GetGameTimeUnits(unit), unit); }

// A short record reads on and leaves zeros (the speed keeps its value).
// A base that is no date, or a speed that is no number, refuses the whole
// record: either would make every later game time garbage.
Kt::HRESULT CGameTime::ReadFromPacket(Kt::Stream& stream) {
  ACE_Time_Value localBase;
  ACE_Time_Value gameBase;
  // Both images are popped before either is judged, so a refused record is still passed over and
  // the caller can go on with what follows it.
  const bool localDate = PopImage(stream, localBase);
  const bool gameDate = PopImage(stream, gameBase);
  uint32_t elapsed = 0;
  uint32_t wrapCount = 0;
  float speed = m_fTimeSpeed;
  stream.Pop(elapsed);
  stream.Pop(wrapCount);
  stream.Pop(speed);
  if (!localDate || !gameDate) {
    LogLine(4, "CGameTime::ReadFromPacket", __LINE__, L"a clock record's time is no date: refused");
    return Kt::E_FAIL;
  }
  if (!std::isfinite(speed)) return Kt::E_FAIL;
  // The speed is taken even when SyncTime then finds the clock in step and leaves the bases alone.
  m_fTimeSpeed = speed;
  return SyncTime(localBase, gameBase, elapsed, wrapCount);
}

void CGameTime::WriteToPacket(Kt::Stream& stream) const {
  // Two images of 24 bytes and three fields of 4 make the 60 bytes of kRecordSize.
  PushImage(stream, m_kLocalBase);
  PushImage(stream, m_kGameBase);
  stream.Push(GetElapsedMilliseconds());
  stream.Push(m_dwWrapCount);
  stream.Push(m_fTimeSpeed);
}

Kt::HRESULT CGameTime::SyncTime(const ACE_Time_Value& localBase, const ACE_Time_Value& gameBase, uint32_t elapsed,
                                uint32_t wrapCount) {
  // A zero local base marks a clock that was neither begun nor synchronised, so the record is
  // taken without comparing drift.
  if (m_kLocalBase == ACE_Time_Value::zero) {
    const uint32_t tick = Kt::TimeGetTime();
    Kt::CAutoLock lock(m_kLock);
    Adopt(tick, localBase, gameBase, elapsed, wrapCount);
    LogLine(6, "CGameTime::SyncTime", __LINE__, L"GameTime First Synced");
    LogBases(6, localBase, gameBase);
    m_hrSyncState = kFirstSynced;
    return m_hrSyncState;
  }
  const uint32_t own = GetElapsedMilliseconds();
  // Subtracts the smaller from the larger because the values are unsigned. Received 5000 against
  // own 3900 gives 1100 and a new synchronisation; 4200 gives 300 and the clock stays as it is.
  const uint32_t drift = elapsed > own ? elapsed - own : own - elapsed;
  if (drift <= 1000) {
    // The first record in step after a resynchronisation reports kInStepAgain, and the next one
    // kInStep.
    m_hrSyncState = m_hrSyncState == kResynced ? kInStepAgain : kInStep;
    return m_hrSyncState;
  }
  const uint32_t tick = Kt::TimeGetTime();
  Kt::CAutoLock lock(m_kLock);
  Adopt(tick, localBase, gameBase, elapsed, wrapCount);
  LogLine(5, "CGameTime::SyncTime", __LINE__, L"GameTime Synced Again Time Different[" + std::to_wstring(drift) + L"]");
  LogBases(6, localBase, gameBase);
  // Tested before the state is overwritten: kResynced here means that two records in a row were
  // out of step.
  if (m_hrSyncState == kResynced) {
    LogLine(0, "CGameTime::SyncTime", __LINE__, L"Critical Error!! GameTime Sync Error!!! loop....");
  }
  m_hrSyncState = kResynced;
  return m_hrSyncState;
}

void CGameTime::Adopt(uint32_t tick, const ACE_Time_Value& localBase, const ACE_Time_Value& gameBase,
                      uint32_t elapsed, uint32_t wrapCount) {
  // Places the start so that the peer's elapsed time has already passed; the subtraction may wrap.
  // Tick 1000 with elapsed 5000 gives start 0xFFFFF060, from which GetElapsedMilliseconds reads
  // 4999. SyncTime holds the lock around this call.
  m_dwStartTick = tick - elapsed;
  m_kLocalBase = localBase;
  m_kGameBase = gameBase;
  m_dwWrapCount = wrapCount;
  m_dwLastTick = m_dwStartTick + 1;
}

void CGameTime::LogBases(int32_t level, const ACE_Time_Value& localBase, const ACE_Time_Value& gameBase) const {
  wchar_t text[100] = L"";
  AceTimeToText(localBase, text, 100);
  LogLine(level, "CGameTime::SyncTime", __LINE__, std::wstring(L"\t\tLocalTime:") + text);
  // AceTimeToText leaves the buffer alone on failure, so without this reset the game line could
  // repeat the local time.
  text[0] = L'\0';
  AceTimeToText(gameBase, text, 100);
  LogLine(level, "CGameTime::SyncTime", __LINE__, std::wstring(L"\t\tGameTime:") + text);
}

bool CGameTime::SystemTime2AceTime(const win32::SYSTEMTIME* in, ACE_Time_Value* out) {
  if (in == nullptr || out == nullptr) {
    LogLine(4, "CGameTime::SystemTime2AceTime", __LINE__, L"Parameter is NULL");
    return false;
  }
  uint64_t ticks = 0;
  if (!Kt::SystemTimeToFileTime(*in, ticks)) {
    LogLine(4, "CGameTime::SystemTime2AceTime", __LINE__,
            L"SystemTimeToFileTime error[" + std::to_wstring(kErrorInvalidParameter) + L"]");
    return false;
  }
  FileTimeToAceTime(ticks, *out);
  return true;
}

bool CGameTime::AceTime2SystemTime(const ACE_Time_Value* in, win32::SYSTEMTIME* out) {
  if (in == nullptr || out == nullptr) {
    LogLine(4, "CGameTime::AceTime2SystemTime", __LINE__, L"Parameter is NULL");
    return false;
  }
  uint64_t ticks = 0;
  // The conversion to ticks comes first, so a time outside the file-time range never reaches the
  // output.
  if (!AceTimeToFileTime(*in, ticks) || !Kt::FileTimeToSystemTime(ticks, *out)) {
    LogLine(4, "CGameTime::AceTime2SystemTime", __LINE__,
            L"FileTimeToSystemTime error[" + std::to_wstring(kErrorInvalidParameter) + L"]");
    return false;
  }
  return true;
}
