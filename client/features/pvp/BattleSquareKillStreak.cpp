/*
 * Counts kills that follow each other closely and plays a voice for the streak. AddKill() only
 * notes the voice; Update(), called regularly with the same clock, plays it when the previous one
 * is done and ends the streak 3 seconds after the last kill.
 */
#include "client/features/pvp/BattleSquareKillStreak.h"

namespace {

constexpr float kStreakSeconds = 3.0f;

const char* VoiceOf(uint32_t uiCount) {
  switch (uiCount) {
    case 0:
    case 1:
      return "";
    case 2:
      return "PVP_Double_Kill";
    case 3:
      return "PVP_Triple_Kill";
    case 4:
      return "PVP_Excellent";
    case 5:
      return "PVP_Unbelievable";
    default:
      return "PVP_Oh_My_God";
  }
}

}  // namespace

void BattleSquareKillStreak::AddKill(float fNow) {
  ++m_uiCount;
  m_fTime = fNow;
  // Replaces a voice still waiting, so only the highest count is heard; a first kill leaves
  // nothing to play.
  m_kPending = VoiceOf(m_uiCount);
}

void BattleSquareKillStreak::Reset() {
  m_uiCount = 0;
  m_spVoice = nullptr;
  m_kPending.clear();
}

void BattleSquareKillStreak::Update(float fNow, const VoicePlayer& fnPlay) {
  // Any status but DONE (0) keeps the pending voice waiting.
  const bool bPlaying = m_spVoice != nullptr && m_spVoice->GetStatus() != NiAudioSource::DONE;
  if (!m_kPending.empty() && !bPlaying) {
    m_spVoice = fnPlay ? fnPlay(m_kPending) : nullptr;
    m_kPending.clear();
  }
  if (fNow - m_fTime >= kStreakSeconds) {
    m_uiCount = 0;
    m_fTime = fNow;
  }
}
