#pragma once
// How far a unit is along one achievement: the target of its counter, the
// value reached (never above the target) and the percent.
#include <cstdint>

class CUnit;

class QdAchieveProgress {
 public:
  // From the definition of the save index; without one the counter and
  // target stay 0.
  QdAchieveProgress(int32_t iSaveIndex, const CUnit* pkUnit);

  int32_t GetTarget() const;
  int32_t GetCurrent() const;
  // Truncated; 0 for a target of 0.
  int32_t GetPercent() const;
  bool IsCompleted() const { return m_bCompleted; }

 private:
  // Records of the definition table in the group with another save index,
  // completed ones only when asked.
  int32_t CountGroupPeers(bool bCompletedOnly) const;
  // 0 for a unit that is no player.
  int32_t GetMinutesSinceCreation() const;
  // 0 while the ability holds no date-time.
  int32_t GetDaysSinceAbilityTime(uint16_t usAbil) const;

  int32_t m_iSaveIndex;
  int32_t m_iTargetValue = 0;
  int32_t m_iCheckType = 0;
  int32_t m_iGroup = 0;
  const CUnit* m_pkUnit;
  bool m_bCompleted = false;
};
