#pragma once
// The local player's records beside its unit, over the game-rules player:
// its play-time state, its alarm mission and its job-skill expertness with
// the levels of the expertness table. Null or 0 without a local player.
// The 12-byte keyed records are not held by the player yet: none is found.
#include "client/net/ports/IPlayerRecordPort.h"

class DispatchPlayerRecord : public IPlayerRecordPort {
 public:
  QdPlayerPlayTime* GetPlayTime() override;
  QdAlramMission* GetAlramMission() override;
  uint8_t* FindKeyedRecord(uint32_t key) override;
  int32_t GetJobSkillExpertness(int32_t jobSkillNo) override;
  int32_t GetJobSkillExpertnessLevel(int32_t jobSkillNo, int32_t expertness) override;
  bool CheckJobSkillLevelUp(int32_t jobSkillNo, int32_t value, SJobSkillLevelInfo& out) override;
};
