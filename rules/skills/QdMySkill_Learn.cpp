/*
 * Decides whether a unit may learn a skill and what that costs in points. LearnSkillCheck puts the
 * learned groups and the skill definitions through its rules in turn and answers with the code of
 * the first one that fails, while GetNeedSP adds up the costs of the levels still to learn.
 * Neither changes the unit.
 */
#include <cstdint>
#include <limits>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/QdMySkill.h"
#include "rules/tables/TableLog.h"

namespace {

const CSkillDefMgr& LearnDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr(); }

constexpr uint16_t kFirstLearnNeedSkill = 231;
constexpr int kNeedSkillCount = 11;  // abilities 231 to 241
constexpr int32_t kBaseLevelCap = 5;

}  // namespace

// Learned directly, or through a higher level of the same parent line.
bool QdMySkill::NeedSkillLearned(int32_t needNo) const {
  if (IsExist(needNo, false)) return true;
  const int32_t level = LearnDefs().GetAbil(needNo, 1);
  int32_t skillNo = needNo;
  // Each step asks for the next level from the number just found: a need of level 3 looks at
  // levels 4, 5 and on until the definitions answer 0.
  for (int32_t step = 1;; ++step) {
    skillNo = LearnDefs().GetSkillNoByLevel(skillNo, level + step);
    if (skillNo == 0) return false;
    if (IsExist(skillNo, false)) return true;
  }
}

// Unlike in NeedSkillLearned, a lower level counts too: the number itself is tried first, then the
// line from level 1 up.
bool QdMySkill::LineLearned(int32_t requiredNo) const {
  int32_t skillNo = requiredNo;
  for (int32_t level = 1; skillNo != 0; ++level) {
    if (IsExist(skillNo, false)) return true;
    skillNo = LearnDefs().GetSkillNoByLevel(skillNo, level);
  }
  return false;
}

int32_t QdMySkill::LearnSkillCheck(int32_t skillNo, int32_t level, int32_t classNo) const {
  if (skillNo <= GetLearnedSkillInFamily(skillNo, false)) return kLearnAlready;
  const CSkillDef* def = LearnDefs().GetDef(skillNo);
  if (def == nullptr) {
    tablelog::Post(tablelog::kInfoLog, 0, "QdMySkill::LearnSkillCheck", 427,
                   L"Error SkillNo[" + std::to_wstring(skillNo) + L"]");
    return kLearnNoDef;
  }
  if (level < def->GetAbil(2025)) return kLearnLevel;
  // An extension of 2 lets level 7 through, while level 8 gets 109.
  if (GetExtendLevel(skillNo) + kBaseLevelCap < def->GetAbil(1)) return kLearnOverCap;
  if ((static_cast<uint64_t>(def->GetAbil64(2024)) & ClassBit(classNo)) == 0) return kLearnClass;
  for (int i = 0; i < kNeedSkillCount; ++i) {
    const int32_t needNo = def->GetAbil(static_cast<uint16_t>(kFirstLearnNeedSkill + i));
    // The first zero ends the list, so needs must be filled in without gaps.
    if (needNo == 0) break;
    if (!NeedSkillLearned(needNo)) return kLearnNeedSkill;
  }
  const int32_t requiredNo = def->GetAbil(2016);
  if (requiredNo == 0) return kLearnOk;
  return LineLearned(requiredNo) ? kLearnOk : kLearnNeedLine;
}

int32_t QdMySkill::GetNeedSP(int32_t skillNo, bool fromLearned) const {
  int32_t start = LineKey(skillNo);
  const int32_t learned = fromLearned ? GetLearnedSkillInFamily(skillNo, false) : 0;
  // With 1202 learned, 1204 costs 1203 plus 1204; from nothing the sum starts at 1201. A number
  // already reached costs 0.
  if (learned > 0) start = learned + 1;
  int64_t sum = 0;
  for (int32_t number = start; number <= skillNo; ++number) {
    const CSkillDef* def = LearnDefs().GetDef(number);
    if (def == nullptr) {
      tablelog::Post(tablelog::kInfoLog, 5, "QdMySkill::GetNeedSP", 720,
                     L"Cannot Get SkillDef SkillID[" + std::to_wstring(number) + L"]");
      return kNoSkillPointCost;
    }
    sum += def->GetAbil(2028);
  }
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
