#pragma once
// The gathering block of job-skill item tooltips: the job skill a
// gathering needs, marked when the local player falls short of it, and the
// items it gives.
#include <cstdint>
#include <string>

struct SJobSkillGatherRecord;
struct SJobSkillGatherReward;

// False, nothing appended, without a local player, or when neither the
// skill line nor a reward line was written.
bool MakeGatherText(const SJobSkillGatherRecord& record, std::wstring& out);
// The reward row of the number; false for number 0 or no row.
bool AppendGatherRewardText(int32_t rewardNo, std::wstring& out);
// One line per entry with a count and an item name; false for none.
bool AppendGatherRewardText(const SJobSkillGatherReward& reward, std::wstring& out);
