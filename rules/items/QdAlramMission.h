#pragma once
// A player's alarm mission: which mission runs, since when (game-clock
// milliseconds) and the count reached for each target; judged when its time
// is up.
#include <cstdint>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/HResult.h"

struct SAlramMissionDef;

class QdAlramMission {
 public:
  enum EState : uint8_t { kNone = 0, kRunning = 1, kRunningLast = 2, kReceived = 3, kSucceeded = 4, kFailed = 5 };
  static constexpr Kt::HRESULT E_ABORT = static_cast<Kt::HRESULT>(0x80004004);

  Kt::HRESULT Begin(const SAlramMissionDef* def, uint32_t startTime);
  bool GetCount(size_t index, int32_t& count) const;
  bool SetCount(size_t index, int32_t count);
  int32_t GetCompletedCount() const;
  // 0 while running (or received), 1 when judged a success, E_ABORT a
  // failure, 2 when there is nothing to judge.
  Kt::HRESULT Update(uint32_t now);

  // The record; the running form carries the time elapsed on the game clock.
  void WriteToPacket(Kt::Stream& stream) const;
  void WriteToPacketAt(Kt::Stream& stream, uint32_t now) const;
  // Read failures are not reported: always true.
  bool ReadFromPacket(Kt::Stream& stream);
  Kt::HRESULT WriteRunning(Kt::Stream& stream) const;

  // Back to no mission: no definition, no counts.
  void Reset() { *this = QdAlramMission(); }

  const SAlramMissionDef* GetDef() const { return m_pkDef; }
  uint8_t GetState() const { return m_byState; }
  int32_t GetMissionNo() const { return m_iMissionNo; }
  uint32_t GetStartTime() const { return m_dwStartTime; }
  const std::vector<int32_t>& GetCounts() const { return m_kCounts; }

 private:
  // The time limit with its grace second, in milliseconds.
  uint32_t LimitMs() const;
  void PushCounts(Kt::Stream& stream) const;

  const SAlramMissionDef* m_pkDef = nullptr;
  uint8_t m_byState = kNone;
  int32_t m_iMissionNo = 0;
  uint32_t m_dwStartTime = 0;
  std::vector<int32_t> m_kCounts;
};
