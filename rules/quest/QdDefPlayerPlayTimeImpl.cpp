/*
 * Holds the play-time definition and answers what applies after a given number of played seconds.
 * SetDef stores a header and raw rows; Build then converts minutes to seconds, schedules the first
 * reset and sorts the rows into range tables and notices, which the lookups read. A packet carries
 * the whole state, so a receiver can skip Build. Reset times are calculated in whole seconds of
 * the game clock's local time and stored as packed times. Locking is left to the caller.
 */
#include "rules/quest/QdDefPlayerPlayTimeImpl.h"

#include <limits>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/FileTime.h"
#include "rules/quest/StreamSet.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint64_t kTicksPerSecond = 10000000;
constexpr int64_t kSecondsPerDay = 86400;

int64_t NowSeconds() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kTicksPerSecond); }

bool ToSeconds(const win32::SYSTEMTIME& time, int64_t& seconds) {
  uint64_t ticks = 0;
  if (!Kt::SystemTimeToFileTime(time, ticks)) return false;
  seconds = static_cast<int64_t>(ticks / kTicksPerSecond);
  return true;
}

// A negative or unconvertible time gives a default packed time; the sign is tested first because
// the cast to unsigned would turn it into a huge value.
Kt::PackedTime FromSeconds(int64_t seconds) {
  win32::SYSTEMTIME time{};
  if (seconds < 0 || !Kt::FileTimeToSystemTime(static_cast<uint64_t>(seconds) * kTicksPerSecond, time)) {
    return Kt::PackedTime();
  }
  return Kt::PackedTime(time);
}

// Midnight of the game clock's local date, in seconds.
bool TodayMidnight(int64_t& seconds) {
  win32::SYSTEMTIME today{};
  if (!Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&today)) return false;
  today.wHour = today.wMinute = today.wSecond = today.wMilliseconds = 0;
  return ToSeconds(today, seconds);
}

int32_t ClampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

void QdDefPlayerPlayTimeImpl::Clear() {
  m_kHeader = SPlayTimeHeader();
  m_kRow.clear();
  m_kNextResetTime.Clear();
  for (std::set<SPlayTimeRange>& table : m_kRateTable) table.clear();
  m_bBuilt = false;
}

// Dropping the built flag is what lets the next Build run; the old range tables stay in place
// until then.
void QdDefPlayerPlayTimeImpl::SetDef(const SPlayTimeHeader& header, const std::vector<SPlayTimeRow>& rows) {
  m_kHeader = header;
  m_kRow = rows;
  m_bBuilt = false;
}

bool QdDefPlayerPlayTimeImpl::Build() {
  if (m_kHeader.byUse == 0) return false;
  if (m_bBuilt) return true;
  // Converted in place, so a second pass would turn 360 minutes into 21600 and then 1296000; the
  // flag tested above prevents that. It must also come before ScheduleFirstReset, which reads the
  // interval in seconds.
  m_kHeader.iResetTime *= 60;
  ScheduleFirstReset();
  for (std::set<SPlayTimeRange>& table : m_kRateTable) table.clear();
  m_kNotice.clear();
  for (const SPlayTimeRow& row : m_kRow) {
    if (row.byKind == 1 && row.bySub >= 1 && row.bySub <= kTableCount) {
      const SPlayTimeRange entry{row.bySub, row.iA * 60, row.iB * 60, row.iC};
      // An end of 0 marks an open range and is kept; any other end must lie after the start, or
      // the row is dropped. Sets order ranges by start and end alone, so of two rows with the same
      // bounds the first one keeps its value.
      if (entry.iEnd == 0 || entry.iEnd > entry.iStart) m_kRateTable[row.bySub - 1].insert(entry);
    } else if (row.byKind == 2) {
      SPlayTimeNotice notice;
      notice.byType = row.bySub;
      notice.iTime = row.iA * 60;
      notice.iDisplayKind = row.iB;
      notice.iTextNo = row.iC;
      m_kNotice.insert(notice);
    }
  }
  // Swapping with an empty vector also releases the memory, which clear() need not do.
  std::vector<SPlayTimeRow>().swap(m_kRow);
  m_bBuilt = true;
  return true;
}

void QdDefPlayerPlayTimeImpl::ScheduleFirstReset() {
  m_kNextResetTime.Clear();
  int64_t midnight = 0;
  if ((m_kHeader.byResetType != 2 && m_kHeader.byResetType != 3) || !TodayMidnight(midnight)) return;
  const int64_t now = NowSeconds();
  if (m_kHeader.byResetType == 2) {
    // A zero interval would divide by zero: the grid collapses to midnight.
    const int64_t interval = m_kHeader.iResetTime;
    // Picks the first grid point strictly after now. With an interval of 21600 and 50000 seconds
    // since midnight, 50000 / 21600 + 1 is 3, giving 64800, or 18:00.
    const int64_t steps = interval > 0 ? (now - midnight) / interval + 1 : 1;
    m_kNextResetTime = FromSeconds(midnight + interval * steps);
    return;
  }
  const Kt::PackedTime& base = m_kHeader.kResetBaseTime;
  // Takes just the time of day from the base and ignores its date. With a base of 06:00, a start
  // at 07:00 schedules tomorrow, while a start at exactly 06:00 keeps today.
  int64_t next = midnight + base.Hour() * 3600 + base.Minute() * 60 + base.Second();
  if (next < now) next += kSecondsPerDay;
  m_kNextResetTime = FromSeconds(next);
}

// Steps from the stored reset time, not from now, so a late call does not shift the schedule. One
// call moves one interval or one day, and other reset types stay unchanged.
void QdDefPlayerPlayTimeImpl::AdvanceReset() {
  int64_t next = 0;
  if (!ToSeconds(m_kNextResetTime.ToSystemTime(), next)) return;
  if (m_kHeader.byResetType == 2) {
    m_kNextResetTime = FromSeconds(next + m_kHeader.iResetTime);
  } else if (m_kHeader.byResetType == 3) {
    m_kNextResetTime = FromSeconds(next + kSecondsPerDay);
  }
}

// Bounded ranges win over open ones, and both ends are inclusive: with 0 to 3600 and 3600 to 7200,
// second 3600 takes the first. The table number must be 1 to 5, as it is not checked.
int32_t QdDefPlayerPlayTimeImpl::Lookup(int table, int32_t seconds, int32_t fallback) const {
  const std::set<SPlayTimeRange>& entries = m_kRateTable[table - 1];
  for (const SPlayTimeRange& entry : entries) {
    if (entry.iStart <= seconds && seconds <= entry.iEnd) return entry.iValue;
  }
  const SPlayTimeRange* open = nullptr;
  for (const SPlayTimeRange& entry : entries) {
    // The set is sorted by start, so the last match is the open range starting closest before the
    // time: with starts 0 and 10800, second 12000 uses 10800.
    if (entry.iEnd == 0 && entry.iStart <= seconds) open = &entry;
  }
  return open != nullptr ? open->iValue : fallback;
}

int32_t QdDefPlayerPlayTimeImpl::GetRemainResetTime(int32_t seconds) const {
  // Here the argument is the time already counted towards the reset, and the result goes negative
  // once it passes the interval. The scheduled types ignore the argument and use the clock.
  if (m_kHeader.byResetType == 1) return m_kHeader.iResetTime - seconds;
  if (m_kHeader.byResetType != 2 && m_kHeader.byResetType != 3) return 0;
  int64_t next = 0;
  if (!ToSeconds(m_kNextResetTime.ToSystemTime(), next)) return 0;
  return ClampToInt32(next - NowSeconds());
}

int32_t QdDefPlayerPlayTimeImpl::GetNextNotice(int32_t seconds, SPlayTimeNotice& out) const {
  const int64_t t = seconds;
  const int64_t limit = GetLimitTimeSec();
  int64_t best = 0;
  for (const SPlayTimeNotice& notice : m_kNotice) {
    const int64_t every = notice.iTime;
    int64_t candidate = 0;
    switch (notice.byType) {
      case 1:
        // The next multiple strictly after t: with every at 3600, t = 3600 gives 7200.
        if (every > 0) candidate = every * (t / every + 1);
        break;
      case 2:
        // A negative offset warns before the limit: limit 10800 with -600 gives 10200.
        candidate = limit + every;
        break;
      case 3:
        // Counts from the limit: limit 10800, every 1800 and t 12600 give 14400.
        if (t - limit > 0 && every > 0) candidate = limit + every * ((t - limit) / every + 1);
        break;
      case 4:
        candidate = every >= t ? every : 0;
        break;
      default:
        break;
    }
    // A moment equal to t is already past, so it is not chosen. On a tie the earlier notice in set
    // order, the lower type, stays. With no candidate the result is 0 and out is untouched.
    if (candidate > t && (best == 0 || candidate < best)) {
      best = candidate;
      out = notice;
    }
  }
  return ClampToInt32(best);
}

// The order here must match ReadFromPacket field for field, with the five range tables in index
// order, or the reader would take one part for another.
void QdDefPlayerPlayTimeImpl::WriteToPacket(Kt::Stream& stream) const {
  stream.Push(m_kHeader);
  stream.Push(m_kRow);
  stream.Push(m_kNextResetTime);
  for (const std::set<SPlayTimeRange>& table : m_kRateTable) streamset::Push(stream, table);
  streamset::Push(stream, m_kNotice);
}

void QdDefPlayerPlayTimeImpl::ReadFromPacket(Kt::Stream& stream) {
  stream.Pop(m_kHeader);
  stream.Pop(m_kRow);
  stream.Pop(m_kNextResetTime);
  for (std::set<SPlayTimeRange>& table : m_kRateTable) streamset::Pop(stream, table);
  streamset::Pop(stream, m_kNotice);
  // What a server sends has been built.
  m_bBuilt = true;
}
