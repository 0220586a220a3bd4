/*
 * Builds the job-skill tooltip for the local player and opens it when the text is complete.
 * MakeJobSkillToolTipText reads the player's expertness once and uses that value to look up work
 * time, yield, chance and the next step. Whether the player can use the skill decides which lines
 * appear: progress, cool time, yield and next step need a usable skill, while work time, chance,
 * tool and description do not.
 */
#include "client/features/tooltips/JobSkillToolTip.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/JobSkillItemTexts.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/tables/Records164To208.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/JobSkillRules.h"

namespace {

// Skills of this kind show no next step; while not usable they show the main expertness they need
// instead.
constexpr int32_t kTiedSkillKind = 2;
constexpr int32_t kYieldPerSkillKind = 11;  // counts its yield in its own words
constexpr int32_t kChanceColumn = 9;
constexpr int32_t kStepLevelColumn = 15;
// Divides stored expertness for display, and is also the full scale of the chance column, where
// 10000 is 100 percent.
constexpr int32_t kExpertnessUnit = 10000;

// Whole seconds of a time in milliseconds, followed by the seconds word.
std::wstring SecondsLine(int32_t textNo, int32_t ms) {
  // The division drops the remainder: 2500 ms shows as 2, and anything under 1000 ms as 0.
  return TextWithValue(textNo, L"#SEC#", Kt::vstring(ms / 1000)) + TTW(9);
}

void AppendName(const CSkillDef& skill, int32_t skillNo, std::wstring& body) {
  const wchar_t* name = nullptr;
  if (GetDefString(skill.GetNameNo(), name)) {
    body += TTW(40102) + name;
    if (UIScriptServices().VisibleClassNo()) body += L"\n SkillNo : " + std::to_wstring(skillNo);
  }
  // Added even when the skill has no name text, so the layout below stays the same.
  body += TTW(40011) + L"\n\n";
}

// The expertness against the top; mastered once they are equal (also both 0).
bool AppendExpertness(int32_t skillNo, int32_t current, std::wstring& body) {
  // A top of 0 writes no line, but the result is still computed. With 255000 of 500000 the line
  // shows 25 and 50, or the stored values when class numbers are visible.
  const int32_t top = GetTopExpertness(skillNo);
  if (top != 0) {
    const bool raw = UIScriptServices().VisibleClassNo();
    std::wstring line = TextWithValue(799625, L"#NOW#", Kt::vstring(raw ? current : current / kExpertnessUnit));
    ReplaceAll(line, L"#MAX#", Kt::vstring(raw ? top : top / kExpertnessUnit));
    body += line + L"\n";
  }
  // Compares the stored values, not the displayed ones, so 499999 of 500000 is not yet mastered.
  return current == top;
}

void AppendUsableLines(int32_t skillNo, int32_t kind, int32_t current, const CSkillDef& skill, std::wstring& body) {
  const int32_t coolTime = skill.GetAbil(2012);
  if (coolTime != 0) body += SecondsLine(799627, coolTime) + L"\n";
  const int32_t yield = GetExpertnessValueB(skillNo, current);
  if (yield > 0) {
    body += TextWithValue(kind == kYieldPerSkillKind ? 799636 : 799628, L"#NUM#", Kt::vstring(yield)) + L"\n";
  }
}

// Only a step above the current expertness is a next step: the tables
// answer the current value itself below every step or without steps.
void AppendNextStep(int32_t skillNo, int32_t current, std::wstring& body) {
  const int32_t next = GetNextLevelExpertness(skillNo, current);
  if (next <= current) return;
  std::wstring line = TextWithValue(799631, L"#NUM#", Kt::vstring(next / kExpertnessUnit));
  // The level comes from the row of the next step, not the current one, so both numbers in the
  // line describe the same step.
  ReplaceAll(line, L"#LEVEL#", Kt::vstring(jobskill::Column(FindExpertnessRow(skillNo, next), kStepLevelColumn)));
  body += TTW(40011) + TTW(799630) + line + L"\n";
}

void AppendDescription(const CSkillDef& skill, std::wstring& body) {
  const int32_t textNo = skill.GetAbil(5001);
  const wchar_t* text = nullptr;
  if (textNo != 0 && GetDefString(textNo, text)) body += TTW(40050) + TTW(40051) + text + L"\n";
}

}  // namespace

bool MakeJobSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  const CSkillDef* skill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
  if (player == nullptr || skill == nullptr || !IsJobSkill(skillNo)) return false;
  const bool usable = JobSkill_CanUse(player, skillNo);
  const IJobSkillRecord* record = player->GetJobSkillRecord();
  // A player without a job-skill record is treated as having expertness 0.
  const int32_t current = record != nullptr ? record->GetExpertness(skillNo) : 0;
  const int32_t kind = JobSkill_GetKind(skillNo);
  AppendName(*skill, skillNo, body);
  std::wstring category;
  GetJobSkillKindText(skillNo, category);
  // The name is already in the body at this point, so callers must discard both strings on false,
  // as CallJobSkillToolTip does.
  if (category.empty()) return false;
  title += TextWithValue(799632, L"#GATHER#", Kt::vstring(category));
  body += L"\n";
  // AppendExpertness also writes the progress line, so usable must be tested first; swapping the
  // operands would show progress for skills the player cannot use.
  const bool mastered = usable && AppendExpertness(skillNo, current, body);
  const int32_t workTime = GetExpertnessValueA(skillNo, current);
  // A work time of 0 puts text 251 in the place of the number and leaves out the seconds word.
  body += workTime != 0 ? SecondsLine(799626, workTime) : TextWithValue(799626, L"#SEC#", Kt::vstring(TTW(251)));
  body += L"\n";
  if (usable) AppendUsableLines(skillNo, kind, current, *skill, body);
  const int32_t chance = jobskill::Column(FindExpertnessRow(skillNo, current), kChanceColumn);
  if (chance != 0) {
    // Multiplying in 64 bits keeps chances above 21474836 from overflowing. A chance of 2550 gives
    // 25, with the fraction dropped.
    const auto percent = static_cast<int32_t>(int64_t{chance} * 100 / kExpertnessUnit);
    body += TextWithValue(799633, L"#PER#", Kt::vstring(percent)) + L"\n";
  }
  std::wstring tool;
  if (GetJobSkillTypeText(0, skillNo, tool)) body += TextWithValue(799629, L"#TOOL#", Kt::vstring(tool)) + L"\n";
  body += L"\n";
  // A mastered skill has no step left to show.
  if (usable && !mastered && kind != kTiedSkillKind) AppendNextStep(skillNo, current, body);
  body += L"\n";
  if (!usable && kind == kTiedSkillKind) {
    // Truncates like the other expertness values: 305000 shows as 30.
    const int32_t needed = JobSkill_GetMainExpertness(skillNo) / kExpertnessUnit;
    body += TTW(799635) + TTW(40011) + TextWithValue(799536, L"#NEED#", Kt::vstring(needed)) + L"\n\n";
  }
  AppendDescription(*skill, body);
  return true;
}

void CallJobSkillToolTip(int32_t skillNo, POINT2 position) {
  std::wstring body;
  std::wstring title;
  if (MakeJobSkillToolTipText(skillNo, body, title)) {
    // Item number 0 is passed because the tooltip belongs to a skill, not to an item.
    CallToolTipText(0, body, position, "ToolTip_Skill", 0, MB(title).c_str());
  }
}
