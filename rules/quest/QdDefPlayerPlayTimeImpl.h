#pragma once
// The program-wide definition of the play-time limit: the header, the rows
// before they are built, the next reset, five range tables (rates 1, 2 and
// 5, permissions 3 and 4) and the notices. Its lock is the wrapper's.
#include <cstdint>
#include <set>
#include <vector>

#include "base/util/Saturate.h"
#include "rules/quest/PlayTimeRecords.h"

namespace Kt {
class Stream;
}

class QdDefPlayerPlayTimeImpl {
 public:
  static constexpr int kTableCount = 5;

  void Clear();
  void SetDef(const SPlayTimeHeader& header, const std::vector<SPlayTimeRow>& rows);
  // Turns the rows into the tables once; false when the limit is not in use.
  bool Build();
  void AdvanceReset();

  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);

  const SPlayTimeHeader& Header() const { return m_kHeader; }
  // Limits from a packet may be any number: the seconds saturate.
  int32_t GetLimitTimeSec() const { return Kt::SaturateToInt32(static_cast<int64_t>(m_kHeader.iLimitTime) * 60); }
  // Table 1..5 for counted play seconds: the value, or the default.
  int32_t Lookup(int table, int32_t seconds, int32_t fallback) const;
  bool IsOverLimit(int32_t seconds) const { return m_kHeader.byUse != 0 && GetLimitTimeSec() < seconds; }
  int32_t GetRemainResetTime(int32_t seconds) const;
  int32_t GetNextNotice(int32_t seconds, SPlayTimeNotice& out) const;

  const Kt::PackedTime& GetNextResetTime() const { return m_kNextResetTime; }
  void SetNextResetTime(const Kt::PackedTime& time) { m_kNextResetTime = time; }
  void SetLastResetTime(const Kt::PackedTime& time) { m_kHeader.kLastResetTime = time; }
  const std::vector<SPlayTimeRow>& GetRows() const { return m_kRow; }
  const std::set<SPlayTimeRange>& GetTable(int table) const { return m_kRateTable[table - 1]; }
  const std::set<SPlayTimeNotice>& GetNotices() const { return m_kNotice; }

 private:
  void ScheduleFirstReset();

  SPlayTimeHeader m_kHeader;
  std::vector<SPlayTimeRow> m_kRow;
  Kt::PackedTime m_kNextResetTime;
  std::set<SPlayTimeRange> m_kRateTable[kTableCount];
  std::set<SPlayTimeNotice> m_kNotice;
  // Build turns minutes into seconds: it must not run twice on one set of rows.
  bool m_bBuilt = false;
};
