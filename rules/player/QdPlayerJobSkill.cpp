/*
 * Answers the job-skill rules' questions by passing them to the record it was built on, with the
 * player needed only for the fatigue maximum.
 */
#include "rules/player/QdPlayerJobSkill.h"

#include "rules/player/JobSkillExpertness.h"
#include "rules/player/QdJobSkillExpertness.h"

bool QdPlayerJobSkill::HasSkill(int32_t jobSkillNo) const { return m_kRecord.HasJobSkill(jobSkillNo); }

int32_t QdPlayerJobSkill::GetExpertness(int32_t jobSkillNo) const { return m_kRecord.GetExpertness(jobSkillNo); }

int32_t QdPlayerJobSkill::GetFatigueUsed() const { return m_kRecord.m_iExhaustion; }

int32_t QdPlayerJobSkill::GetFatigueCapacity() const { return GetMaxExhaustion(&m_kPlayer, m_kRecord); }

bool QdPlayerJobSkill::GetSubSkillRate(int32_t subSkillNo, int32_t mainExpertness, int32_t& rate) const {
  tagTblDefTable189 row;
  // Without a matching row, rate keeps whatever the caller put in it.
  if (!FindExpertnessRow(subSkillNo, mainExpertness, row)) return false;
  rate = jobskill::Column(row, 9);
  return true;
}
