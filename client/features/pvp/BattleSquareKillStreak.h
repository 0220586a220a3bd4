#pragma once
// The local player's kill streak on the battle square: kills less than 3 s
// apart count on, and each count from 2 up queues its voice, which waits
// while the previous voice still plays.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/NiAudioSource.h"
#include "engine/system/NiPointer.h"

class BattleSquareKillStreak {
 public:
  // Starts the voice of the sound id; null when none could play.
  using VoicePlayer = std::function<NiPointer<NiAudioSource>(const std::string& kVoice)>;

  void AddKill(float fNow);
  void Reset();
  // Plays the pending voice unless the last one still plays; ends the
  // streak 3 s after its last kill.
  void Update(float fNow, const VoicePlayer& fnPlay);

  uint32_t GetCount() const { return m_uiCount; }
  const std::string& GetPendingVoice() const { return m_kPending; }

 private:
  uint32_t m_uiCount = 0;
  float m_fTime = 0.0f;
  // Held so that its status can still be asked once the sound manager
  // lets it go.
  NiPointer<NiAudioSource> m_spVoice;
  std::string m_kPending;
};
