#pragma once
// The job-skill tools a player wears in the equipment's main and sub tool
// slots: which job skill and which tool a job-skill action uses, what the
// tools need and how much they gather and reduce.
#include <cstdint>

#include "rules/tables/TableNames.h"

class CUnit;
class IJobSkillRecord;

namespace QdJobSkillToolUtil {

// Answered when the item is no tool.
constexpr int32_t kNoToolCode = 20024;

bool GetToolDef(int32_t itemNo, tagTblDefTable190& out);
int32_t GetToolJobSkillNo(int32_t itemNo);
// A draw between the tool's two gather counts, both included; 0 for no tool.
int32_t GetGatherCount(int32_t itemNo);
// The amount less the amount times the whole part of the reduce rate over
// 10000, never below 0; 0 for no tool.
int32_t ApplyReduceRate(int32_t itemNo, int32_t amount);
// Each job-skill level the tool needs goes through the player's level
// check; code -1 at the first that fails, kNoToolCode for no tool.
bool CheckToolNeedSkill(CUnit* unit, int32_t toolItemNo, int32_t& code);
bool HasSkillLevel(int32_t skillNo, int32_t level, const IJobSkillRecord& skills);
int32_t GetToolAbil(int32_t itemNo);
// The job skill an action uses with the worn tools: the sub skill when the
// sub tool serves it and its chance comes up, else the main skill when the
// main tool serves it, else 0. Without a main tool the player is warned.
int32_t SelectJobSkill(CUnit* unit, int32_t jobSkillNo, int32_t mainSkillNo, int32_t subSkillNo);
// The worn tool an action uses: the sub tool for a skill tied to another.
int32_t GetUsedToolItemNo(CUnit* unit, int32_t jobSkillNo, int32_t skillNo);

}  // namespace QdJobSkillToolUtil
