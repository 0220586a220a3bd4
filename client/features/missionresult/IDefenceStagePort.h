#pragma once
// What the mission result screen asks of the defence mode between two
// stages: the stage summary when a stage ends, the reward line of a stage
// that carries on, and the wait before the next wave.
#include <cstdint>

class IDefenceStagePort {
 public:
  virtual ~IDefenceStagePort() = default;
  virtual void ShowDefenceStageSummary() = 0;
  virtual void PostDefenceRewardNotice() = 0;
  virtual void StartDefenceNextWaveDelay(int32_t iSeconds) = 0;
};

// The defence mode the screen reports to; null (nothing reported) until the
// program sets it.
IDefenceStagePort* DefenceStagePort();
void SetDefenceStagePort(IDefenceStagePort* pkPort);
