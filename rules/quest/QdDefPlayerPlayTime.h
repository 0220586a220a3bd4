#pragma once
// The play-time definition behind its reader/writer lock: each operation
// holds the lock for its whole run and hands out copies only. One instance
// serves the program (GetDefPlayerPlayTime).
#include <cstdint>
#include <vector>

#include "base/log/TWrapper.h"
#include "rules/quest/QdDefPlayerPlayTimeImpl.h"

class QdDefPlayerPlayTime : public TWrapper<QdDefPlayerPlayTimeImpl, ACE_RW_Thread_Mutex> {
 public:
  void WriteToPacket(Kt::Stream& stream);
  void ReadFromPacket(Kt::Stream& stream);
  void SetDef(const SPlayTimeHeader& header, const std::vector<SPlayTimeRow>& rows);
  bool Build();
  void AdvanceReset();
  void Clear();

  bool IsUse();
  uint8_t GetResetType();
  int32_t GetResetTime();
  int32_t GetLimitTime();
  int32_t GetLimitTimeSec();
  bool HasFlag(int32_t bits);
  bool HasOption(uint16_t bits);
  // Percentages, 100 when no entry matches.
  int32_t GetRate1(int32_t seconds);
  int32_t GetRate2(int32_t seconds);
  int32_t GetRate3(int32_t seconds);
  // True when no entry matches.
  bool IsAllow1(int32_t seconds);
  bool IsAllow2(int32_t seconds);
  bool IsOverLimit(int32_t seconds);
  Kt::PackedTime GetNextResetTime();
  Kt::PackedTime GetLastResetTime();
  void SetNextResetTime(const Kt::PackedTime& time);
  void SetLastResetTime(const Kt::PackedTime& time);
  int32_t GetRemainResetTime(int32_t seconds);
  bool HasResetSchedule();
  int32_t GetNextNotice(int32_t seconds, SPlayTimeNotice& out);
};

// The program-wide definition, made on first use.
QdDefPlayerPlayTime& GetDefPlayerPlayTime();
