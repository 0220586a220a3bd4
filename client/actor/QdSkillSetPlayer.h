#pragma once
// The local player's skill sets and the sequence of one of them being
// played: each step a skill fired after its delay, the next waiting until
// the actor is idle or moving again. The skill-set window edits a pending
// copy of the sets and applies it.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "rules/skills/SSkillSet.h"

class QdActor;

class QdSkillSetPlayer {
 public:
  // 1: the sequence started; 2: a step was taken.
  static constexpr uint8_t PHASE_STARTED = 1;
  static constexpr uint8_t PHASE_TAKEN = 2;

  struct SStep {
    int32_t iSkillNo = 0;
    // Tenths of a second after the start.
    uint8_t byDelay = 0;
    // Seconds of application time.
    float fFireTime = 0.0f;
  };

  // The first step fires its delay after now (unless already started);
  // false without steps.
  bool Start(float fNow);
  // The first step may fire now (forced: whatever its time). A first step
  // without a skill is dropped.
  bool Ready(bool bForce, float fNow);
  // The first step's skill, taken off the sequence; false when not ready.
  bool Pop(bool bForce, float fNow, int32_t& iSkillNo);
  // True when there were steps to remove.
  bool Clear();
  bool HasSteps() const { return !m_kSteps.empty(); }
  // The set whose sequence is prepared; 0 when none.
  uint8_t GetState() const { return m_byState; }
  uint8_t GetPhase() const { return m_byPhase; }
  const std::list<SStep>& GetSteps() const { return m_kSteps; }

  const SSkillSet* FindSkillSet(uint8_t bySetNo) const;
  // A step for each used slot of the set; false while another sequence is
  // prepared or without the set.
  bool PrepareSkillSet(uint8_t bySetNo);
  // The longest cool time still running among the set's skills (ms).
  bool GetSkillSetCoolTime(const QdActor* pkActor, uint8_t bySetNo, uint32_t& dwMs) const;
  // The name of each defined skill of the set, with its level; with slots,
  // the slot of each name.
  bool GetSkillSetNames(uint8_t bySetNo, std::vector<std::wstring>& kNames, std::vector<int32_t>* pkSlots = nullptr) const;
  void SetSkillSets(const CONT_USER_SKILLSET& kSets) { m_kSets = kSets; }
  void SetPendingSkillSets(const CONT_USER_SKILLSET& kSets) { m_kPendingSets = kSets; }
  // The pending sets replace the active ones of their numbers; the pending
  // ones stay. Always false.
  bool CommitSkillSets();
  const CONT_USER_SKILLSET& GetSkillSets() const { return m_kSets; }
  const CONT_USER_SKILLSET& GetPendingSkillSets() const { return m_kPendingSets; }

 private:
  uint8_t m_byState = 0;
  uint8_t m_byPhase = 0;
  std::list<SStep> m_kSteps;
  CONT_USER_SKILLSET m_kSets;
  CONT_USER_SKILLSET m_kPendingSets;
};
