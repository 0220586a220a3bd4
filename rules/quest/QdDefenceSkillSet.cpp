// The defence mode's learned skills and their costs.
#include "rules/quest/QdDefenceSkillSet.h"

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// Upper bound on the family walk in GetNextSkill, so it ends even if the table's skill numbers run
// on without a gap.
constexpr int32_t kFamilySteps = 20;
constexpr uint16_t kPairCostAbil = 5020;

// The first row of the key in the guardian definition table (cost word 4,
// pairs in words 9 to 12); false when absent.
bool FirstDefenceRow(int32_t key, SDefenceCostRow& out) {
  if (key == 0) return false;
  const auto& guardians = Kt::TSingleton<CTableDataManager>::Instance().Table<129>();
  const auto found = guardians.find(key);
  // A key may exist with no rows; the empty test has to precede front().
  if (found == guardians.end() || found->second.elems.empty()) return false;
  const tagTblDefTable129Elem row = found->second.elems.front();  // packed: copied out
  out = SDefenceCostRow{row.m0[4], row.m0[9], row.m0[10], row.m0[11], row.m0[12]};
  return true;
}

}  // namespace

bool QdDefenceSkillSet::Has(int32_t key, int32_t skill) const {
  const auto found = m_kSkills.find(key);
  return found != m_kSkills.end() && found->second.count(skill) != 0;
}

// Indexing creates the key's set on first use, and from then on GetNextSkill walks the family for
// that key.
bool QdDefenceSkillSet::Add(int32_t key, int32_t skill) { return m_kSkills[key].insert(skill).second; }

// Walks upward from the key skill by consecutive numbers. With key skill 100, rows 100 to 102 and
// 100 and 101 learned, the answer is 102; once 102 is learned too, the missing row 103 makes it
// 102 again.
int32_t QdDefenceSkillSet::GetNextSkill(int32_t key, int32_t skill) const {
  const auto& skills = Kt::TSingleton<CTableDataManager>::Instance().Table<25>();
  int32_t start = skill;
  // A skill without a row is its own starting point.
  if (const auto row = skills.find(tagTBL_KEY<int>(skill)); row != skills.end()) {
    const int32_t keySkill = row->second.m96[2];  // the row is packed: copied out
    start = keySkill;
  }
  const auto learned = m_kSkills.find(key);
  if (learned == m_kSkills.end()) return start;
  for (int32_t step = 0; step < kFamilySteps; ++step) {
    const int32_t candidate = start + step;
    if (skills.count(tagTBL_KEY<int>(candidate)) == 0) return step == 0 ? start : candidate - 1;
    if (learned->second.count(candidate) == 0) return candidate;
  }
  return 0;
}

// The two paths look up different keys: the pair cost uses the owner key's row, the base cost uses
// the row keyed by the skill number.
int32_t GetDefenceLearnCost(int32_t key, int32_t skill) {
  return IsPairCostSkill(skill) ? GetDefencePairCost(key, skill) : GetDefenceBaseCost(skill);
}

bool IsPairCostSkill(int32_t skill) {
  const QdControlDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance();
  const CSkillDef* def = defs.GetSkillDefMgr().GetDef(skill);
  // A skill or effect without a definition counts as base cost.
  if (def == nullptr) return false;
  const CEffectDef* effect = defs.GetEffectDefMgr().GetDef(def->GetEffectNo());
  return effect != nullptr && effect->GetAbil(kPairCostAbil) != 0;
}

int32_t GetDefenceBaseCost(int32_t key) {
  SDefenceCostRow row;
  return FirstDefenceRow(key, row) ? row.iCost : 0;
}

int32_t GetDefencePairCost(int32_t key, int32_t skill) {
  SDefenceCostRow row;
  // Skill 0 is turned away first, since it would otherwise match a pair whose skill word is 0.
  if (skill == 0 || !FirstDefenceRow(key, row)) return 0;
  if (skill == row.iPairSkill1) return row.iPairCost1;
  if (skill == row.iPairSkill2) return row.iPairCost2;
  return 0;
}
