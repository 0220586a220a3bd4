/*
 * Writes the texts for job-skill materials, recipe books and tools by appending to the caller's
 * body and title. Each builder first looks up the item definition and its job-skill row, then adds
 * the name line, the details of its kind, and the shared description and price tails. Requirements
 * are checked against the local player, and an unmet one is put between texts 89999 and 40011. A
 * builder that cannot resolve a name or the player stops where it is, and what it has already
 * appended stays.
 */
#include "client/features/tooltips/JobSkillItemTexts.h"

#include <cstdint>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/GatherText.h"
#include "client/features/tooltips/ItemNotices.h"
#include "client/features/tooltips/ItemTextTails.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/CUnit.h"
#include "rules/units/IJobSkillRecord.h"
#include "rules/units/JobSkillGathering.h"
#include "rules/units/JobSkillRules.h"

namespace {

// Equip positions compared with the definition's; they choose between texts 70006 and 70007 in the
// tool's equip line.
constexpr int32_t kMainToolPosition = 6;
constexpr int32_t kSubToolPosition = 7;

// The job skill's gathering kind and name; false when either is unknown.
bool JobSkillNames(int32_t skillNo, std::wstring& category, std::wstring& name) {
  // The category can already be filled when the function returns false, so callers use neither
  // output then.
  GetJobSkillKindText(skillNo, category);
  const CSkillDef* skill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
  const wchar_t* text = nullptr;
  if (category.empty() || skill == nullptr || !GetDefString(skill->GetNameNo(), text)) return false;
  name = text;
  return true;
}

// Exactly 1 counts as learned; any other result is treated as lacking the skill.
bool LacksJobSkill(const CUnit& player, int32_t skillNo) { return JobSkill_IsLearned(&player, skillNo) != 1; }

// What is left of a tool's uses, marked when it is not whole.
std::wstring UsesLeft(const QdBase_Item& item, const CItemDef& def) {
  // The comparison is for equality with the definition's maximum amount: with a maximum of 100, a
  // value of 100 stays plain and 80 is put between the two marking texts.
  const int32_t left = GetMaxDurability(item);
  const std::wstring text = std::to_wstring(left);
  return left == def.GetMaxAmount() ? text : TTW(89999) + text + TTW(40011);
}

}  // namespace

// Fills one placeholder. Texts with several take the others through further ReplaceAll calls on
// the result.
std::wstring TextWithValue(int32_t textNo, const wchar_t* placeholder, const Kt::vstring& value) {
  std::wstring text = TTW(textNo);
  ReplaceAll(text, placeholder, value);
  return text;
}

void MakeJobSkillMaterialToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                     const ToolTipSource& source, const IntKey& options) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  tagTblDefTable185 material;
  // The row is copied into the local record by the lookup, so material may be read only after this
  // test has passed.
  if (def == nullptr || !JobSkill_GetMaterial(item.ItemNo(), material)) return;
  AppendItemNameLine(*def, item.ItemNo(), std::wstring(), body);
  title += TTW(40011) + TTW(799621);
  body += L"\n\n";
  // Grade 0 or below adds no line, so the level range follows directly.
  if (material.grade > 0) body += TextWithValue(799680, L"#GRADE#", Kt::vstring(material.grade)) + L"\n";
  body += MakeItemLevelRangeLine(*def);
  std::wstring whereFrom;
  GetJobSkillSourceText(item.ItemNo(), whereFrom);
  if (!whereFrom.empty()) body += TextWithValue(799663, L"#SOURCE#", Kt::vstring(whereFrom)) + L"\n";
  SJobSkillGatherRecord gathering;
  std::wstring gathered;
  // Without a gathering record the text stays empty and the next line adds nothing, not even a
  // line break.
  if (JobSkill_FindGatherRecord(def->GetAbil(12240), gathering)) MakeGatherText(gathering, gathered);
  if (!gathered.empty()) body += gathered + L"\n";
  AppendItemDescription(*def, true, body);
  AppendExchangeNotice(item.ItemNo(), body);
  AppendItemPriceText(item, *def, source, StockGoodsPrice::kStock, body);
  AppendKind218Notice(*def, UIScriptServices().PlayerUnit(), body);
  AppendConsumableNotice(*def, options, body);
  AppendStackLine(*def, options, body);
  body += L"\n\n";
}

void MakeJobSkillBookToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& /*title*/,
                                 const ToolTipSource& source, const IntKey& options) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  tagTblDefJobSkillSaveIdx book;
  // This overload also fills in the book's row, which the need entries below are read from.
  if (def == nullptr || !JobSkill_IsBookItem(item.ItemNo(), book)) return;
  AppendItemNameLine(*def, item.ItemNo(), std::wstring(), body);
  if (def->GetAbil(2025) != 0) body += L"\n" + TextWithValue(799619, L"#LEVEL#", Kt::vstring(def->GetAbil(2025)));
  // The book teaches its first needed skill up to the experience it needs.
  const int32_t skillNo = book.need[0].jobSkillNo;
  const CUnit* player = UIScriptServices().PlayerUnit();
  std::wstring category;
  std::wstring name;
  // The name and level lines are already in the body here, so a book with an unknown skill, or one
  // shown without a player, keeps just those.
  if (!JobSkillNames(skillNo, category, name) || player == nullptr) return;
  const IJobSkillRecord* record = player->GetJobSkillRecord();
  // The null test must stay ahead of the expertness read, which relies on the short circuit. A
  // player who knows the skill but has 240000 of a needed 250000 is still unmet.
  const bool unmet = LacksJobSkill(*player, skillNo) || record == nullptr ||
                      record->GetExpertness(skillNo) < book.need[0].expertness;
  std::wstring line = TTW(799620);
  ReplaceAll(line, L"#GATHER#", Kt::vstring(category));
  ReplaceAll(line, L"#SKILL#", Kt::vstring(name));
  // Expertness is stored in units of 10000 and the division drops the rest: 250000 shows as 25,
  // and so does 255000.
  ReplaceAll(line, L"#EXP#", Kt::vstring(book.need[0].expertness / 10000));
  body += (unmet ? TTW(89999) : std::wstring()) + L"\n" + line + L"\n\n" + (unmet ? TTW(40011) : std::wstring());
  AppendItemDescription(*def, false, body);
  AppendItemPriceText(item, *def, source, StockGoodsPrice::kStock, body);
  AppendConsumableNotice(*def, options, body);
  AppendStackLine(*def, options, body);
  body += L"\n\n";
}

void MakeJobSkillToolToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title,
                                 const ToolTipSource& source) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  const tagTblDefTable190* tool = JobSkill_FindTool(item.ItemNo());
  // Both pointers are checked before any text is written, so an item without a tool row leaves
  // body and title unchanged.
  if (def == nullptr || tool == nullptr) return;
  AppendItemNameLine(*def, item.ItemNo(), std::wstring(), body);
  title += TTW(40011) + TTW(799600);
  std::wstring toolName;
  GetJobToolTypeText(item.ItemNo(), toolName);
  // The name line and the first title addition remain when the tool type has no text.
  if (toolName.empty()) return;
  title += TextWithValue(799601, L"#TOOL#", Kt::vstring(toolName));
  body += L"\n\n";
  // Skill number 0 means that the tool is tied to no job skill, and the requirement line is left
  // out.
  if (tool->jobSkillNo != 0) {
    body += TTW(799610) + L":   ";
    const CUnit* player = UIScriptServices().PlayerUnit();
    std::wstring category;
    std::wstring name;
    if (!JobSkillNames(tool->jobSkillNo, category, name) || player == nullptr) return;
    std::wstring line = TTW(799617);
    ReplaceAll(line, L"#GATHER#", Kt::vstring(category));
    ReplaceAll(line, L"#NAME#", Kt::vstring(name));
    // The line break stays outside the marking texts, so it is added whether or not the skill is
    // learned.
    body += (LacksJobSkill(*player, tool->jobSkillNo) ? TTW(89999) + line + TTW(40011) : line) + L"\n";
  }
  std::wstring equip = TTW(799634);
  const int32_t position = def->GetEquipPos();
  if (position == kMainToolPosition || position == kSubToolPosition) {
    ReplaceAll(equip, L"#EQUIP#", Kt::vstring(TTW(position == kMainToolPosition ? 70006 : 70007)));
  }
  body += equip + L"\n";
  // A broken tool shows 0 whatever its count. Otherwise a count of 40 with 80 uses left of 100
  // gives 40, a slash and a marked 80.
  body += TTW(50411) + L":   " + std::to_wstring(item.EnchantInfo().IsBroken() ? 0 : item.Count());
  // Items of type flag 4 show the first number alone, without a slash.
  if (!def->IsType(4)) body += L"/" + UsesLeft(item, *def);
  body += L"\n\n";
  std::wstring counts = TTW(799611);
  ReplaceAll(counts, L"#MIN_COUNT#", Kt::vstring(tool->gatherCountMin));
  ReplaceAll(counts, L"#MAX_COUNT#", Kt::vstring(tool->gatherCountMax));
  body += TTW(40020) + TTW(40021) + counts + L"\n";
  std::wstring options;
  MakeExtraAbilText(item, def, options);
  body += options + L"\n";
  // The limits are bit flags, hence the unsigned cast. Text 799615 comes first in the list, and
  // the slash is added only when further limits follow it.
  if (def->GetAbil(5009) != 0) {
    std::wstring limits;
    MakeLimitFlagsList(static_cast<uint32_t>(def->GetAbil(5009)), limits);
    body += TTW(40013) + TTW(2501) + TTW(40011) + L"\n" + TTW(799615) + (limits.empty() ? L"" : L"/") + limits +
            L"\n\n";
  }
  AppendItemDescription(*def, false, body);
  AppendExchangeNotice(item.ItemNo(), body);
  AppendItemPriceText(item, *def, source, StockGoodsPrice::kStock, body);
}
