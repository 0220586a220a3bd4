/*
 * Writes the block in two independent parts, the required job skill and then the rewards, into a
 * string the caller owns. MakeGatherText runs both; the reward overload that takes a number looks
 * up the row and passes it to the overload that prints it. Each part reports whether it wrote
 * something, and the caller can rely on that to tell an empty block from a filled one.
 */
#include "client/features/tooltips/GatherText.h"

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/JobSkillGathering.h"
#include "rules/units/JobSkillRules.h"

namespace {

bool GatherSkillName(int32_t skillNo, std::wstring& name) {
  const CSkillDef* skill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
  const wchar_t* text = nullptr;
  if (skill == nullptr || !GetDefString(skill->GetNameNo(), text)) return false;
  name = text;
  return true;
}

// A player without a job-skill record falls short, and that test must stand before the expertness
// is read through the pointer. Expertness equal to the need is enough.
bool FallsShortOfGathering(const CUnit& player, const SJobSkillGatherRecord& record) {
  const IJobSkillRecord* skills = player.GetJobSkillRecord();
  return !JobSkill_CanUse(&player, record.skillNo) || skills == nullptr ||
         skills->GetExpertness(record.skillNo) < record.needExp;
}

// False when the skill's kind or name is unknown.
bool AppendGatherSkillLine(const CUnit& player, const SJobSkillGatherRecord& record, std::wstring& out) {
  std::wstring category;
  GetJobSkillKindText(record.skillNo, category);
  std::wstring name;
  // Both lookups are done before the first append, so a false result leaves the output as it was.
  if (category.empty() || !GatherSkillName(record.skillNo, name)) return false;
  const bool shortOf = FallsShortOfGathering(player, record);
  std::wstring line = TTW(799659);
  ReplaceAll(line, L"#GATHER#", Kt::vstring(category));
  ReplaceAll(line, L"#SKILL#", Kt::vstring(name));
  // The need is stored in ten-thousandths and the division drops the rest: 250000 and 259999 both
  // show as 25, while the check above compares the full values.
  ReplaceAll(line, L"#EXP#", Kt::vstring(record.needExp / 10000));
  out += L"\n" + TTW(799676) + L"\n";
  // Text 89999 before the line and 40011 after it belong together; both depend on the same flag so
  // that the marking ends with this line.
  if (shortOf) out += TTW(89999);
  out += line;
  if (shortOf) out += TTW(40011);
  out += L"\n";
  return true;
}

}  // namespace

bool MakeGatherText(const SJobSkillGatherRecord& record, std::wstring& out) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return false;
  // A failed skill line does not stop the rewards; either part alone makes the block count as
  // made.
  bool made = AppendGatherSkillLine(*player, record, out);
  if (AppendGatherRewardText(record.rewardNo, out)) {
    out += L"\n";
    made = true;
  }
  return made;
}

bool AppendGatherRewardText(int32_t rewardNo, std::wstring& out) {
  SJobSkillGatherReward reward;
  // The order matters: the row is filled by the lookup and read after it has succeeded.
  return rewardNo != 0 && JobSkill_FindGatherReward(rewardNo, reward) && AppendGatherRewardText(reward, out);
}

bool AppendGatherRewardText(const SJobSkillGatherReward& reward, std::wstring& out) {
  bool any = false;
  for (const SJobSkillGatherReward::Entry& entry : reward.entries) {
    // A zero count skips the lookup and leaves the definition null, so the entry drops out at the
    // test below.
    const CItemDef* def = entry.count != 0 ? FindItemDef(entry.itemNo) : nullptr;
    const wchar_t* name = nullptr;
    if (def == nullptr || !GetDefString(def->GetNameNo(), name)) continue;
    out += L"\n";
    // The heading goes before the first line really written, not before the first entry, so
    // skipped entries at the front do not lose it.
    if (!any) out += TTW(40055);
    // A grade below 1 takes the wording of text 799825, any other grade that of 799809; both go
    // through the same replacements.
    std::wstring line = TTW(entry.grade < 1 ? 799825 : 799809);
    ReplaceAll(line, L"#NAME#", Kt::vstring(name));
    ReplaceAll(line, L"#GRADE#", Kt::vstring(entry.grade));
    ReplaceAll(line, L"#COUNT#", Kt::vstring(entry.count));
    out += TTW(40051) + line;
    any = true;
  }
  return any;
}
