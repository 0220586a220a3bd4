#pragma once
// The local player's record beside its unit: the play-time state, the
// alarm mission, the 12-byte records kept under 32-bit keys and the
// job-skill levels.
#include <cstdint>

class QdAlramMission;
class QdPlayerPlayTime;
struct SJobSkillLevelInfo;

class IPlayerRecordPort {
 public:
  virtual ~IPlayerRecordPort() = default;

  virtual QdPlayerPlayTime* GetPlayTime() = 0;
  virtual QdAlramMission* GetAlramMission() = 0;
  // The 12-byte record under the key; null when the player holds none.
  virtual uint8_t* FindKeyedRecord(uint32_t key) = 0;
  virtual int32_t GetJobSkillExpertness(int32_t jobSkillNo) = 0;
  // The value a level-up message shows (divided by 10000).
  virtual int32_t GetJobSkillExpertnessLevel(int32_t jobSkillNo, int32_t expertness) = 0;
  // True, with the record filled, when the value reaches a new level.
  virtual bool CheckJobSkillLevelUp(int32_t jobSkillNo, int32_t value, SJobSkillLevelInfo& out) = 0;
};
