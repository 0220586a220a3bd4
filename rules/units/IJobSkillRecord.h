#pragma once
// A player's job skills as the job-skill rules read them: the expertness
// (level) held in each job skill, the fatigue, and the chance of a sub skill.
// The player record keeps and computes these; other units have none.
#include <cstdint>

class IJobSkillRecord {
 public:
  virtual ~IJobSkillRecord() = default;
  virtual bool HasSkill(int32_t jobSkillNo) const = 0;
  // 0 for a skill the player does not hold.
  virtual int32_t GetExpertness(int32_t jobSkillNo) const = 0;
  virtual int32_t GetFatigueUsed() const = 0;
  // From the expertness of every held skill and the player's bonuses.
  virtual int32_t GetFatigueCapacity() const = 0;
  // The chance, in parts of 10000, that the sub skill succeeds at the main
  // skill's expertness; false when the job-skill tables have none.
  virtual bool GetSubSkillRate(int32_t subSkillNo, int32_t mainExpertness, int32_t& rate) const = 0;
};
