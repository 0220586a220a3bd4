#pragma once
// The defence mode's learned skills, per owner key, and what a defence
// skill costs to learn.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

class QdDefenceSkillSet {
 public:
  using CONT_SKILL = std::set<int32_t>;
  using CONT_SKILL_SET = std::map<int32_t, CONT_SKILL>;

  void Clear() { m_kSkills.clear(); }
  bool Has(int32_t key, int32_t skill) const;
  // False when the key's set holds the skill already.
  bool Add(int32_t key, int32_t skill);
  // The first of the skill's family, from its key skill in the skill
  // definition table, that the key has not learned. A key without a set
  // gets the key skill; where the family's rows end the last skill tried
  // is answered even when learned; twenty learned skills answer 0.
  int32_t GetNextSkill(int32_t key, int32_t skill) const;
  void CopyTo(QdDefenceSkillSet& other) const { other.m_kSkills = m_kSkills; }
  void CopyFrom(const QdDefenceSkillSet& other) { m_kSkills = other.m_kSkills; }
  const CONT_SKILL_SET& GetSkills() const { return m_kSkills; }

 private:
  CONT_SKILL_SET m_kSkills;
};

// One row of the defence cost table: a cost and two (skill, cost) pairs.
struct SDefenceCostRow {
  int32_t iCost = 0;
  int32_t iPairSkill1 = 0;
  int32_t iPairCost1 = 0;
  int32_t iPairSkill2 = 0;
  int32_t iPairCost2 = 0;
};
// The rows come from the guardian definition table of the table manager;
// only a key's first row is read.

// The pair cost for skills whose effect has ability 5020, else the base
// cost keyed by the skill.
int32_t GetDefenceLearnCost(int32_t key, int32_t skill);
bool IsPairCostSkill(int32_t skill);
int32_t GetDefenceBaseCost(int32_t key);
int32_t GetDefencePairCost(int32_t key, int32_t skill);
