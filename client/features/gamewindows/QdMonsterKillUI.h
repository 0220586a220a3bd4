#pragma once
// The quick menu's monster-kill counter: the player's kill count, the kill
// count of the next reward and its item, the reached numbers shown for a
// moment and the reward flying to the inventory. A program-wide object;
// main thread only.
#include <cstdint>
#include <map>

struct SMonsterKillReward {
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  int32_t iItemNo = 0;
};

class QdMonsterKillUI {
 public:
  // The reward rows by kill count, read from the definition tables at each
  // use; none gives no target.
  using RewardTable = std::multimap<int32_t, SMonsterKillReward>;
  static constexpr float kRewardShowTime = 0.91f;

  static QdMonsterKillUI& Instance();

  // The player's count as the server reports it.
  void SetKillCount(int32_t iCount);
  // Refreshes the counter; forced ends the reward display.
  void Draw(bool bForced);
  // The first reward above the target for the player's level; after the
  // last one the count starts a new round from 0, once.
  bool FindNextTarget(int32_t& iTarget, int32_t& iRewardItemNo);
  void Reset();

  int32_t GetKillCount() const { return m_iKillCount; }
  int32_t GetTarget() const { return m_iTarget; }
  bool GetRewardShown() const { return m_bRewardShown; }

 private:
  int32_t m_iKillCount = 0;
  int32_t m_iTarget = 0;
  int32_t m_iReachedCount = 0;
  int32_t m_iReachedTarget = 0;
  int32_t m_iRewardItemNo = 0;
  bool m_bRewardShown = false;
  float m_fRewardEnd = 0.0f;
};

// The item's icon flies from the quick menu to the inventory.
void ShowItemGetEffect(int32_t iItemNo);
