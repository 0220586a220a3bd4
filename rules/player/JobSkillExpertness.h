#pragma once
// Job-skill questions answered from the job-skill table (kind, type and
// parent job skill of each job skill) and the expertness table (the levels
// of each job skill as rows of sixteen 32-bit columns, a job skill's rows
// next to each other in ascending expertness), and the two pools of a
// player's job-skill record.
#include <cstdint>

#include "rules/tables/TableNames.h"

class CUnit;
class QdJobSkillExpertness;
struct SJobSkillLevelInfo;
namespace Kt {
class Stream;
}

namespace jobskill {

// A column of an expertness row: 1 job skill, 2 lowest and 3 highest
// expertness of the level, 4-5 bonus range, 6 bonus threshold, 7 its roll
// range, 8 chance result, 9 chance per 10000, 10 its roll range, 11 value A,
// 12 exhaustion maximum, 13 value B, 15 player level needed.
int32_t Column(const tagTblDefTable189& row, int column);

// Events of the item-change notification.
constexpr int32_t kEventLearn = 101;
constexpr int32_t kEventForget = 102;
constexpr int32_t kEventPools = 104;

// The recovery settings of the game clock's rule settings.
struct SJobSkillRecoverySettings {
  int32_t iIntervalMinutes = 0;  // 0: no recovery
  int32_t iFullIntervals = 0;    // intervals in which a full maximum recovers
};
void SetJobSkillRecoverySettings(const SJobSkillRecoverySettings& settings);
SJobSkillRecoverySettings GetJobSkillRecoverySettings();

}  // namespace jobskill

bool IsJobSkill(int32_t jobSkill);
int32_t GetJobSkillKind(int32_t jobSkill);
int32_t GetJobSkillType(int32_t jobSkill);
// The parent of a sub-skill (types 2 and 12); 0 for other job skills.
int32_t GetJobSkillParent(int32_t jobSkill);
int32_t FindJobSkill(int32_t kind, int32_t type);
bool LearnJobSkill(QdJobSkillExpertness& record, int32_t jobSkill, int32_t value);
bool ForgetJobSkill(QdJobSkillExpertness& record, int32_t jobSkill);
bool AddExpertness(int32_t playerLevel, QdJobSkillExpertness& record, int32_t jobSkill, int32_t amount);
// The player's level check of a job skill; the same check as
// CheckJobSkillLevel.
bool CheckExpertness(CUnit* player, int32_t jobSkill, int32_t needed);
bool FindExpertnessRow(int32_t jobSkill, int32_t expertness, tagTblDefTable189& out);
tagTblDefTable189 FindExpertnessRow(int32_t jobSkill, int32_t expertness);
int32_t GetExpertnessValueA(int32_t jobSkill, int32_t expertness);
int32_t GetExpertnessValueB(int32_t jobSkill, int32_t expertness);
int32_t GetLevelMaxExhaustion(int32_t jobSkill, int32_t expertness);
int32_t RollExpertnessBonus(int32_t jobSkill, int32_t expertness);
int32_t RollExpertnessChance(int32_t jobSkill, int32_t expertness, int32_t bonus);
int32_t GetMaxExpertness(int32_t playerLevel, int32_t jobSkill);
// The lowest expertness of the level that holds the expertness: the value a
// level-up notice shows (divided by 10000); 0 when no level holds it.
int32_t GetJobSkillExpertnessLevel(int32_t jobSkill, int32_t expertness);
// True when the value starts a level above the first; the record then holds
// the job skill and the level (its place among the job skill's levels,
// from 1), its further data cleared.
bool CheckJobSkillLevelUp(int32_t jobSkill, int32_t value, SJobSkillLevelInfo& out);
int32_t GetTopExpertness(int32_t jobSkill);
int32_t GetNextLevelExpertness(int32_t jobSkill, int32_t expertness);
// Over the record's job skills, plus the premium service's amount.
int32_t GetMaxExhaustion(const CUnit* player, const QdJobSkillExpertness& record);
int32_t GetMaxBless(const CUnit* player, const QdJobSkillExpertness& record);
bool AddExhaustion(const CUnit* player, QdJobSkillExpertness& record, int32_t amount);
bool AddBless(const CUnit* player, QdJobSkillExpertness& record, int32_t amount);
bool ResetExhaustion(QdJobSkillExpertness& record);
bool ResetBless(QdJobSkillExpertness& record);
bool CanRecover(const QdJobSkillExpertness& record);
// Regains the pools for the whole recovery intervals since their stamps, or
// for the minutes given; false without settings or a clock time.
bool RecoverPools(const CUnit* player, QdJobSkillExpertness& record, int32_t minutes);
// Events 101 (learn), 102 (forget) and 104 (pools); false for others.
bool ApplyJobSkillEvent(int32_t kind, Kt::Stream& stream, QdJobSkillExpertness& record);
