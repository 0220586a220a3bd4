#pragma once
// A player's progress in one mission: per level (0 to 5) the cleared stages
// as bits and how often the level was cleared. Stage 8 stands for the level
// as a whole.
#include <cstdint>
#include <vector>

#include "base/util/HResult.h"

namespace Kt {
class Stream;
}

class QdPlayer_MissionData {
 public:
  static constexpr uint32_t kLevelCount = 6;
  static constexpr uint32_t kWholeLevel = 8;
  static constexpr uint32_t kWireSize = 12;
  static constexpr uint32_t kDBSize = 16;

  QdPlayer_MissionData() { Clear(); }

  bool IsPlayingLevel(uint32_t level) const;
  bool IsClearLevel(uint32_t level) const;
  bool IsClearStage(uint32_t level, uint32_t stage) const;
  int32_t GetClearStageCount(uint32_t level) const;
  uint8_t GetLevelClearCount(uint32_t level) const;
  Kt::HRESULT StageOn(uint32_t level, uint32_t stage);
  // S_OK when every flag bit was clear and is now set (flags 0: the clear
  // count rose); S_FALSE when nothing changed.
  Kt::HRESULT StageOnForFlag(uint32_t level, uint8_t flags);
  bool IsClearPrevLevels(const std::vector<uint32_t>& levels) const;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
  void Clear();

  uint32_t GetExtra() const { return dwExtra; }
  void SetExtra(uint32_t extra) { dwExtra = extra; }

 private:
  // Per level: stage bits, then the clear count.
  uint8_t m_byLevel[kLevelCount][2];
  // Kept in the database form only.
  uint32_t dwExtra;
};
static_assert(sizeof(QdPlayer_MissionData) == QdPlayer_MissionData::kDBSize);
