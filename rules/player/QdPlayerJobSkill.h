#pragma once
// The job-skill rules' view of a player's job-skill record: expertness,
// the exhaustion used as fatigue, its maximum with the player's premium
// service, and the chance of a sub-skill from the expertness rows.
#include <cstdint>

#include "rules/units/IJobSkillRecord.h"

class CUnit;
class QdJobSkillExpertness;

class QdPlayerJobSkill : public IJobSkillRecord {
 public:
  QdPlayerJobSkill(const QdJobSkillExpertness& record, const CUnit& player) : m_kRecord(record), m_kPlayer(player) {}

  bool HasSkill(int32_t jobSkillNo) const override;
  int32_t GetExpertness(int32_t jobSkillNo) const override;
  int32_t GetFatigueUsed() const override;
  int32_t GetFatigueCapacity() const override;
  // The chance per 10000 of the sub-skill's expertness row at the main
  // skill's expertness.
  bool GetSubSkillRate(int32_t subSkillNo, int32_t mainExpertness, int32_t& rate) const override;

 private:
  const QdJobSkillExpertness& m_kRecord;
  const CUnit& m_kPlayer;
};
