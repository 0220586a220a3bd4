/*
 * Builds the texts of skill tooltips and of the one-line skill link. The makers for nodes, the
 * tree, levels and companions each find a definition, wrap it with its view in a ShownSkill and
 * hand it to AppendSkillSections, which decides from the view and the guild flag which sections
 * appear and in what order. Charge combos have a shorter text of their own but share the damage,
 * description and note helpers. Each tooltip maker clears the body but only appends to the title,
 * so the caller must pass an empty title if it wants no earlier text kept.
 */
#include "client/features/tooltips/SkillToolTipTexts.h"

#include <list>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/SkillWeaponKinds.h"
#include "base/text/vstring.h"
#include "client/actor/QdPilot.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScript.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/QdMySkill.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/QdControlUnit.h"

namespace {

constexpr size_t kDamageUnits = 499;
constexpr size_t kCaptionUnits = 100;

const CSkillDef* FindSkillDef(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

// Null for a skill without a name. The caller decides what follows: SkillNameText puts in a fixed
// text, the skill link is dropped.
const wchar_t* ShownSkillName(const CSkillDef& def) {
  const wchar_t* name = nullptr;
  return GetDefString(def.GetNameNo(), name) ? name : nullptr;
}

template <class... Args>
std::wstring Formatted(size_t units, const wchar_t* format, const Args&... args) {
  std::wstring out;
  crt::TryFormat(out, format, args...);
  // The limit applies to this piece alone, not to what the caller appends to it.
  FitTextBuffer(out, units);
  return out;
}

std::list<int32_t> PlayerCharges(int32_t skillNo) {
  std::list<int32_t> charges;
  IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const auto* pilot = dynamic_cast<const QdPilot*>(registry != nullptr ? registry->GetPlayerPilot() : nullptr);
  // The list is also cleared when the lookup fails, so a partly filled one is not taken for a
  // combo. An empty list makes the tooltip fall back to the skill's own damage.
  if (pilot == nullptr || !pilot->GetChargeComboNextSkills(skillNo, charges)) charges.clear();
  return charges;
}

// The levels of a skill have consecutive numbers, so this counts up to the first missing one:
// 110001 to 110005 give 5. Starting from 110003 it would find only 3, so the caller should pass
// the first level's number.
int32_t CountLevels(int32_t skillNo) {
  int32_t levels = 0;
  while (FindSkillDef(skillNo + levels) != nullptr) ++levels;
  return levels;
}

// The skill's description (ability 5001) under its heading; the full form
// sets the text apart first.
void AppendSkillDescription(const CSkillDef& def, bool full, std::wstring& out) {
  const wchar_t* description = nullptr;
  if (def.GetAbil(5001) == 0 || !GetDefString(def.GetAbil(5001), description) || *description == L'\0') return;
  if (full) out += TTW(750010) + L"\n";
  // Only the caption is held to the limit; the description is appended outside it and keeps its
  // full length.
  out += Formatted(kCaptionUnits, L"%s : \n", TTW(231)) + TTW(1554) + description;
}

void AppendSkillNote(std::wstring& out) { out += L"\n\n" + TTW(750010) + TTW(791611); }

bool PlayerLacksSkill(int32_t skillNo) {
  const auto* unit = dynamic_cast<const QdControlUnit*>(UIScriptServices().PlayerUnit());
  // Without a player unit of this type the answer is false, so the link shows no mark.
  return unit != nullptr && !unit->GetMySkill().IsExist(skillNo, true);
}

}  // namespace

std::wstring SkillNameText(const CSkillDef& def) {
  const wchar_t* name = ShownSkillName(def);
  return name != nullptr ? name : L"Undefined Name";
}

void AppendSkillDamageLine(const CSkillDef& def, uint16_t rateAbil, uint16_t addAbil, int32_t label,
                           std::wstring& out) {
  const int32_t hits = def.GetAbil(2091);
  int32_t rate = def.GetAbil(rateAbil);
  int32_t add = addAbil != 0 ? def.GetAbil(addAbil) : 0;
  // Rate and addition are stored for all hits together and shown per hit: a rate of 30000 over 3
  // hits reads 100.0%, an addition of 100 reads 33. Zero hits leaves both undivided.
  if (hits > 0) {
    rate /= hits;
    add /= hits;
  }
  // Without a rate the whole line is left out, the flat addition included.
  if (rate <= 0) return;
  out += Formatted(kDamageUnits, L"%s : %.1f%%", TTW(label), rate * 0.01);
  if (add > 0) out += crt::Format(L" + %d", add);
  out += L"\n";
}

void AppendSkillDamageText(int32_t skillNo, std::wstring& out) {
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return;
  AppendSkillDamageLine(*def, 2080, 7291, 40136, out);
  AppendSkillDamageLine(*def, 2081, 7281, 40137, out);
  out += TTW(40011);
}

bool MakeChargeSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title) {
  // The title is written before the skill is looked up, so it is there even when the result is
  // false.
  title += TTW(799972);
  body.clear();
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return false;
  body += TTW(40102) + SkillNameText(*def);
  if (UIScriptServices().VisibleClassNo()) body += L"\n SkillNo : " + std::to_wstring(skillNo);
  body += L"\n\n" + TTW(40011);
  const std::list<int32_t> charges = PlayerCharges(skillNo);
  if (charges.empty()) {
    AppendSkillDamageText(skillNo, body);
  } else {
    body += TTW(799971) + L"\n";
    int32_t k = 0;
    // Each entry is itself a skill number, and its damage lines come from that skill's definition.
    // The steps are numbered from 1 in list order.
    for (int32_t charge : charges) {
      std::wstring line = TTW(799973);
      ReplaceAll(line, L"#CHARGE#", Kt::vstring(++k));
      body += line;
      AppendSkillDamageText(charge, body);
    }
  }
  body += TTW(40011);
  AppendSkillDescription(*def, false, body);
  if (def->GetAbil(3681) > 0) AppendSkillNote(body);
  return true;
}

void MakeSkillLinkText(std::wstring& out, int32_t skillNo, int32_t level, bool header) {
  // An unusable number or a level of zero writes nothing, and neither does a skill without
  // definition or name; the heading comes only after these checks.
  if (skillNo <= 0 || level == 0) return;
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return;
  const wchar_t* name = ShownSkillName(*def);
  if (name == nullptr) return;
  if (header) out += TTW(40068) + TTW(40021);
  std::wstring line = TTW(790160);
  // An empty text 790160 drops the skill's line, but the newline and the mark for a missing skill
  // still follow.
  if (!line.empty()) {
    std::wstring firstClass;
    AppendFirstClassName(*def, firstClass);
    ReplaceAll(line, L"#CLASS#", Kt::vstring(firstClass));
    ReplaceAll(line, L"#NAME#", Kt::vstring(name));
    ReplaceAll(line, L"#LEVEL#", Kt::vstring(level));
    // Counted upwards from skillNo, which therefore has to be the skill's first level for the
    // maximum to be right.
    ReplaceAll(line, L"#MAX_LEVEL#", Kt::vstring(CountLevels(skillNo)));
    out += line;
  }
  out += L"\n";
  if (PlayerLacksSkill(skillNo)) out += L"{C=" + TTW(4101) + L"/}" + TTW(460511) + TTW(40011) + L"\n";
}

namespace {

constexpr size_t kSkillTimeUnits = 500;
constexpr size_t kGroggyUnits = 1000;

// Where the skill is shown: a node as the skill window and the quick slots
// show it, a number of the skill tree, a node at its current or next level,
// or a skill of the player's companion. The sections each shows and their
// closing texts differ.
enum class SkillView { kNode, kTree, kLevel, kPet };

// The companion a companion skill is shown for: its item, level and the
// skill row of its class at that level.
struct PetSkillOwner {
  const QdBase_Item& item;
  int32_t level;
  const tagTblDefTable005Elem& row;
};

// What the section helpers are given. next matters only to kLevel and plain only to kNode. pet
// must be set for kPet, since the companion sections use it without a check.
struct ShownSkill {
  SkillView view;
  bool next;
  bool plain;
  const CSkillDef& def;
  const PetSkillOwner* pet = nullptr;

  bool IsNode() const { return view == SkillView::kNode; }
  bool IsPet() const { return view == SkillView::kPet; }
  bool IsTreeOrLevel() const { return view == SkillView::kTree || view == SkillView::kLevel; }
  bool IsGuildSkill() const { return def.GetAbil(2092) == 3; }
  // The text that ends most sections: 226 for a next level and for companion skills, 40011 for the
  // rest.
  int32_t Closing() const { return (view == SkillView::kLevel && next) || IsPet() ? 226 : 40011; }
  // The tree's own requirements: the tree, and a node at its current level.
  bool ShowsRequirements() const { return view == SkillView::kTree || (view == SkillView::kLevel && !next); }
};

const CUnit* Player() { return UIScriptServices().PlayerUnit(); }

// Text 189 naming the item that opens a companion's skill slot, its name
// cut before its first "(" with the blanks before that left out.
void AppendSlotOpener(int slot, std::wstring& line) {
  const CItemDef* opener = FindItemDef(GetPetSkillSlotItemNo(slot));
  const wchar_t* name = nullptr;
  // Without an opener or its name the line is left as it stands.
  if (opener == nullptr || !GetDefString(opener->GetNameNo(), name)) return;
  std::wstring shortName(name);
  // Without a "(" the search gives npos and the whole name is kept. "Feather (7 days)" becomes
  // "Feather " here, and the loop below removes the blank.
  shortName = shortName.substr(0, shortName.find(L'('));
  while (!shortName.empty() && shortName.back() == L' ') shortName.pop_back();
  std::wstring text = TTW(189);
  ReplaceAll(text, L"#NAME#", Kt::vstring(shortName));
  line += text;
}

bool PlayerAbilBelow(uint16_t type, int64_t value) {
  const CUnit* player = Player();
  // Without a player the answer is false, so nothing is marked as lacking. The value is 64 bits
  // wide because a cost from a rate is computed that way.
  return player != nullptr && player->GetAbil(type) < value;
}

bool PlayerLevelBelow(int32_t level) {
  const CUnit* player = Player();
  return player != nullptr && player->GetLevel() < level;
}

// A companion skill asks its level of the companion.
bool ShownLevelBelow(const ShownSkill& shown, int32_t level) {
  return shown.IsPet() ? shown.pet->level < level : PlayerLevelBelow(level);
}

// A time in milliseconds, with one decimal only when it has a fraction.
void AppendSkillTime(int32_t ms, int32_t label, std::wstring& out) {
  // Any remainder under a second selects the decimal form: 1500 reads 1.5, while 2000 reads 2.
  if ((ms % 1000) * 0.01 > 0) {
    out += Formatted(kSkillTimeUnits, L"%s : %.1f%s\n", TTW(label), ms * 0.001, TTW(54));
  } else {
    out += Formatted(kSkillTimeUnits, L"%s : %d%s\n", TTW(label), static_cast<int32_t>(ms * 0.001), TTW(54));
  }
}

void AppendSkillHeading(const ShownSkill& shown, std::wstring& out) {
  out += TTW(shown.view == SkillView::kLevel && shown.next ? 234 : 40102);
  const std::wstring name = SkillNameText(shown.def);
  const int32_t level = shown.def.GetAbil(1);
  if (shown.IsNode()) {
    // In the node's view a positive ability 3124 leaves the level out and shows the name alone.
    out += shown.def.GetAbil(3124) > 0 ? name : crt::Format(L"%s %s %d", name, TTW(224), level);
  } else {
    out += crt::Format(L"%s {C=0xFF000000}%s %d", name, TTW(224), level);
  }
}

void AppendKindTitle(const ShownSkill& shown, std::wstring& title) {
  const uint8_t kind = shown.def.GetType();
  if (shown.IsNode() && (shown.plain || kind == 0)) return;
  if (shown.view == SkillView::kLevel && shown.next) return;
  // The kind is an offset into the text numbers: kind 3 takes 40143.
  title += TTW(40140 + kind);
}

// The skills this one needs, each marked met when the player's node of it
// is learned at that level or above.
void AppendNeededSkills(const ShownSkill& shown, std::wstring& out) {
  int32_t needs[10] = {};
  if (!g_kSkillTree.GetNeedSkills(shown.def.No(), needs)) return;
  out += TTW(40130) + L" : ";
  bool first = true;
  for (int32_t need : needs) {
    // Unused places of the ten are zero.
    if (need == 0) continue;
    const int32_t key = g_kSkillTree.GetKeySkillNo(need);
    const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(key);
    const CSkillDef* def = FindSkillDef(need);
    // Skipped before the comma is written, so an unknown skill leaves no stray separator.
    if (node == nullptr || def == nullptr) continue;
    if (!first) out += L", ";
    first = false;
    // Numbers can be compared directly because a higher level of the same skill has a higher
    // number.
    const bool met = node->m_bLearned && node->m_iSkillNo >= need;
    // The needed level is the distance from the skill's first number: need 110003 with key 110001
    // is level 3.
    out += TTW(met ? 40106 : 40105) + SkillNameText(*def) + L" " + TTW(224) + std::to_wstring(int64_t{need} - key + 1);
  }
  out += L"\n" + TTW(shown.Closing());
}

void AppendRequiredLevel(const ShownSkill& shown, std::wstring& out) {
  if (shown.def.GetAbil(3420) > 0) return;
  // The tree reads the level limit of the definition, the level view ability 2028.
  const int32_t level = shown.view == SkillView::kTree ? shown.def.LevelLimit : shown.def.GetAbil(2028);
  if (level <= 0) return;
  out += TTW(40131) + L" : ";
  if (PlayerLevelBelow(level)) out += TTW(40105);
  out += crt::Format(L"%d\n", level) + TTW(shown.Closing());
}

// One kind of cost, so that AppendCost can serve both. The fixed amount wins over the rate
// ability, and lackText goes in front of a cost that the player's current value does not cover.
struct SkillCost {
  int32_t fixed;
  uint16_t rateAbil;
  int32_t unitText;
  int32_t label;
  uint16_t currentAbil;
  uint16_t maximumAbil;
  int32_t lackText;
};

// A fixed cost, or below 1 a rate of the player's maximum; the node's view
// marks a cost the player cannot pay now.
void AppendCost(const ShownSkill& shown, const SkillCost& cost, std::wstring& out) {
  if (cost.fixed < 1) {
    const int32_t rate = shown.def.GetAbil(cost.rateAbil);
    if (rate > 0) {
      const CUnit* player = Player();
      // The rate is in ten-thousandths of the maximum: 250 of 8000 is 200 and is shown as 2.5%.
      // The product is formed in 64 bits so that a large maximum does not overflow.
      const int64_t needed =
          player != nullptr ? int64_t{player->GetAbil(cost.maximumAbil)} * rate / 10000 : 0;
      if (shown.IsNode() && PlayerAbilBelow(cost.currentAbil, needed)) out += TTW(cost.lackText);
      out += crt::Format(L"%s : %s %.1f%%\n", TTW(cost.label), TTW(cost.unitText), rate / 100.0);
    }
  } else {
    if (shown.IsNode() && PlayerAbilBelow(cost.currentAbil, cost.fixed)) out += TTW(cost.lackText);
    out += crt::Format(L"%s : %d\n", TTW(cost.label), cost.fixed);
  }
  // Written after either branch, so a lackText put in front of the cost does not carry over into
  // the next section.
  if (shown.IsNode()) out += TTW(40011);
}

// The damage lines read the linked skill when there is one; a companion
// skill's read its own rates, without flat additions.
void AppendDamage(const ShownSkill& shown, std::wstring& out) {
  // Ability 250 names the linked skill; if it has no definition, the skill's own values are used.
  // The hit count is then taken from the linked skill too.
  const CSkillDef* linked = FindSkillDef(shown.def.GetAbil(250));
  const CSkillDef& damage = linked != nullptr ? *linked : shown.def;
  if (shown.IsPet()) {
    // Zero for the addition tells AppendSkillDamageLine that there is none.
    AppendSkillDamageLine(damage, 2080, 0, 384, out);
    AppendSkillDamageLine(damage, 2081, 0, 385, out);
    out += TTW(40011);
    return;
  }
  // These views take their rates from 255 and 256, whereas AppendSkillDamageText reads 2080 and
  // 2081.
  AppendSkillDamageLine(damage, 255, 7291, 40136, out);
  AppendSkillDamageLine(damage, 256, 7281, 40137, out);
  if (shown.view == SkillView::kTree) out += TTW(40011) + TTW(40011);
  if (shown.view == SkillView::kLevel) out += TTW(40011) + TTW(shown.Closing());
}

// The groggy levels the game's scripts give for the skill's groggy values,
// numbered as they are shown.
void AppendGroggyLines(const CSkillDef& def, std::wstring& out) {
  struct GroggyLine {
    const char* script;
    uint16_t abil;
    int32_t label, name;
  };
  static constexpr GroggyLine kLines[] = {{"GetGroggyAccPointLv", 7691, 40149, 40147},
                                          {"GetGroggyRelaxRateLv", 7701, 40150, 40148}};
  int32_t shown = 0;
  for (const GroggyLine& line : kLines) {
    const int32_t level = QdUIScript::CallInt(line.script, def.GetAbil(line.abil));
    // A level of zero gives no line and uses up no number: if only the second value has a level,
    // it is shown as 1.
    if (level == 0) continue;
    out += Formatted(kGroggyUnits, L"%s%s %d : %s %s%d", TTW(line.label), TTW(40146), ++shown, TTW(line.name),
                     TTW(224), level) +
           L"\n";
  }
  if (shown > 0) out += TTW(40011);
}

void AppendLevelRequirement(const ShownSkill& shown, std::wstring& out) {
  const int32_t level = shown.def.LevelLimit;
  if (ShownLevelBelow(shown, level)) out += TTW(225);
  if (level > 0) out += Formatted(kCaptionUnits, L"%s : %d %s\n", TTW(230), level, TTW(232));
  out += TTW(shown.view == SkillView::kLevel ? shown.Closing() : 40011);
}

// What the skill costs the guild in points: a fixed amount, or below 1 a
// rate; or only that it costs them.
void AppendGuildPointCost(const CSkillDef& def, std::wstring& out) {
  const int32_t fixed = def.GetAbil(3504);
  const int32_t rate = def.GetAbil(3506);
  if (fixed > 0 || rate > 0) {
    // When both are set, the fixed amount is shown and the rate is ignored.
    const std::wstring cost = fixed >= 1 ? std::to_wstring(fixed) : std::to_wstring(rate / 10000) + L"%";
    out += TTW(1306) + TTW(5061) + L" : " + cost + TTW(40011) + L"\n";
  } else if (def.GetAbil(3507) > 0) {
    out += TTW(1306) + TTW(5045) + TTW(40011) + L"\n";
  }
}

// The guild level a guild skill needs, marked when the player's guild is
// below it; nothing for a skill the guild skill table does not list.
void AppendGuildSkillLevel(const ShownSkill& shown, std::wstring& out) {
  for (const auto& [key, row] : Kt::TSingleton<CTableDataManager>::Instance().GetGuildSkillDefs()) {
    // The table is not keyed by skill, so its rows are searched; the first one that lists the
    // skill ends the search.
    if (row.m2[0] != shown.def.No()) continue;
    const int32_t needed = row.m0;
    IUIChatGuildPort* guild = FeaturePorts().chatGuild;
    // Without a guild port the level counts as 0, which marks every positive need.
    if ((guild != nullptr ? guild->GuildLevel() : 0) < needed) out += TTW(225);
    out += Formatted(kCaptionUnits, L"%s : %d %s\n", TTW(400824), needed, TTW(232));
    out += TTW(shown.view == SkillView::kLevel ? shown.Closing() : 40011);
    return;
  }
}

// The slot of the companion's class row that holds the skill as a timed
// slot: how long it stays open, or else the item that opens it.
void AppendPetSkillSlot(const ShownSkill& shown, std::wstring& out) {
  for (int slot = 0; slot < petskill::kSlots; ++slot) {
    // Both must hold, so a skill in a slot that is not timed gets no line.
    if (petskill::SlotSkill(shown.pet->row, slot) != shown.def.No() || !petskill::IsTimedSlot(shown.pet->row, slot)) {
      continue;
    }
    std::wstring line = TTW(190);
    // The placeholder is removed together with the blank after it, so no gap is left at that spot.
    ReplaceAll(line, L"#NAME# ", Kt::vstring(L""));
    line += L" : ";
    // The time limit is appended to the line when there is one; otherwise the item that opens the
    // slot is named in its place.
    if (!MakeTimeLimitText(line, shown.pet->item, slot)) AppendSlotOpener(slot, line);
    out += line + L"\n";
    return;
  }
}

void AppendTimes(const ShownSkill& shown, std::wstring& out) {
  const int32_t cool = shown.def.GetAbil(2019);
  if (cool > 0) {
    AppendSkillTime(cool, 47, out);
  } else if (!(shown.IsNode() && shown.plain)) {
    out += crt::Format(L"%s : %s\n", TTW(47), TTW(251));
  }
  const int32_t cast = shown.def.GetAbil(2012);
  if (cast > 0) AppendSkillTime(cast, 250, out);
}

void AppendSkillCountLine(int32_t text, int32_t count, std::wstring& out) {
  std::wstring line = TTW(text);
  ReplaceAll(line, L"#NUM#", Kt::vstring(count));
  out += line + L"\n";
}

// The duration of the skill's effect; true when the effect asks for the note.
bool AppendSkillEffectDuration(const ShownSkill& shown, std::wstring& out) {
  // The effect is looked up under the skill's own number.
  const CEffectDef* effect =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(shown.def.No());
  if (effect == nullptr) return false;
  // Whole seconds, so an effect of 999 milliseconds gets no duration line.
  const int64_t seconds = effect->GetDurationTime() / 1000;
  if (seconds > 0) {
    out += Formatted(kCaptionUnits, L"%s : ", TTW(40135));
    MakeDurationText(seconds, out, true);
  }
  // Returned whether or not a duration was written; the caller places the note after the
  // description.
  return effect->GetAbil(3680) != 0;
}

// Puts the sections together in display order. Each helper appends at the end of the body, so
// moving a call moves its section on the screen.
void AppendSkillSections(const ShownSkill& shown, std::wstring& body, std::wstring& title) {
  const CSkillDef& def = shown.def;
  AppendSkillHeading(shown, body);
  AppendKindTitle(shown, title);
  if (shown.IsTreeOrLevel() && shown.IsGuildSkill()) body += L"\n " + TTW(400823);
  if ((shown.IsTreeOrLevel() || shown.IsPet()) && UIScriptServices().VisibleClassNo()) {
    body += L"\n SkillNo : " + std::to_wstring(def.No());
  }
  body += L"\n\n" + TTW(shown.Closing());
  if (shown.ShowsRequirements()) AppendNeededSkills(shown, body);
  if (shown.IsTreeOrLevel()) AppendRequiredLevel(shown, body);
  // A node shows this cost unless it is plain, the other views unless it is a guild skill. The
  // second cost below is shown in every view.
  if (shown.IsNode() ? !shown.plain : !shown.IsGuildSkill()) {
    AppendCost(shown, {def.Abil7261, 2104, 512, 40133, 105, 7023, 40105}, body);
  }
  if (shown.IsTreeOrLevel() && !shown.IsGuildSkill()) AppendGuildPointCost(def, body);
  AppendCost(shown, {def.Abil7271, 2103, 511, 40134, 101, 7003, 225}, body);
  AppendDamage(shown, body);
  if (shown.view == SkillView::kLevel) AppendGroggyLines(def, body);
  if (shown.IsTreeOrLevel() || shown.IsPet()) AppendLevelRequirement(shown, body);
  if (shown.IsTreeOrLevel() && shown.IsGuildSkill()) AppendGuildSkillLevel(shown, body);
  if (shown.IsPet()) AppendPetSkillSlot(shown, body);
  if (shown.IsTreeOrLevel()) AppendWeaponKinds(def, body);
  AppendTimes(shown, body);
  if (def.GetAbil(1007) > 1) AppendSkillCountLine(40151, def.GetAbil(1007), body);
  if (def.GetAbil(3067) > 0) AppendSkillCountLine(40152, def.GetAbil(3067), body);
  // Called before the description because it writes the duration line; its answer is kept until
  // the end, where the note appears once even if both the effect and the skill ask for it.
  const bool note = AppendSkillEffectDuration(shown, body);
  AppendSkillDescription(def, true, body);
  if (note || def.GetAbil(3681) > 0) AppendSkillNote(body);
}

}  // namespace

bool MakeSkillToolTipText(const QdSkillTree::stTreeNode& node, std::wstring& body, std::wstring& title,
                          int32_t skillNo, bool plain, bool addLevel) {
  body.clear();
  const CSkillDef* def = node.m_pkSkillDef;
  // A positive skillNo replaces the node's own definition. With addLevel the node's extra levels
  // go on top: 110001 with 2 extra shows 110003. For a skillNo of zero or less, addLevel has no
  // effect.
  if (skillNo > 0) def = FindSkillDef(skillNo + (addLevel ? node.GetOverSkillLevel() : 0));
  if (def == nullptr) return false;
  AppendSkillSections({SkillView::kNode, false, plain, *def}, body, title);
  return true;
}

bool MakeSkillTreeToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title) {
  body.clear();
  const CSkillDef* def = FindSkillDef(skillNo);
  if (def == nullptr) return false;
  AppendSkillSections({SkillView::kTree, false, false, *def}, body, title);
  return true;
}

bool MakeSkillLevelToolTipText(const QdSkillTree::stTreeNode& node, std::wstring& body, bool next,
                               std::wstring& title) {
  body.clear();
  const int32_t over = node.GetOverSkillLevel();
  // Extra levels count only for a learned or planned node whose number does not end in 00.
  const bool raised = node.IsLearnedOrPlanned() && node.m_iSkillNo % 100 > 0 && over != 0;
  // A node at 110005 with 2 extra levels is shown as 110007, and its next level is then 110008.
  const int32_t shownNo = node.m_iSkillNo + (raised ? over : 0);
  const CSkillDef* def = nullptr;
  if (next) {
    def = FindSkillDef(shownNo + 1);
    // Having no further level is not a failure: the result is true with an empty body, so the
    // caller has to test the body as well.
    if (def == nullptr) return true;
  } else {
    // Only a raised node needs a lookup; otherwise the node already holds the definition of its
    // level.
    def = raised ? FindSkillDef(shownNo) : node.m_pkSkillDef;
    if (def == nullptr) return false;
  }
  AppendSkillSections({SkillView::kLevel, next, false, *def}, body, title);
  return true;
}

bool MakePetSkillToolTipText(int32_t skillNo, std::wstring& body, std::wstring& title) {
  body.clear();
  const CUnit* player = Player();
  QdBase_Item petItem;
  QdItem_PetInfo* info = nullptr;
  // The checks run in this order because each needs the result of the one before: a player, an
  // item in the pet slot, and pet data on that item.
  if (player == nullptr || player->GetInven()->GetPetSlotItem(petItem) != Kt::S_OK || !petItem.GetExtInfo(info) ||
      info == nullptr) {
    return false;
  }
  const SClassKey& key = info->GetClassKey();
  const QdClassPetDefMgr& classes =
      static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetSubDefMgr();
  // Definitions are keyed by class and level together, so a level without an entry ends the text
  // even if the class exists.
  const auto classDef = classes.GetContDef().find(tagTypeValue{key.iClass, key.nLv});
  if (classDef == classes.GetContDef().end()) return false;
  const tagTblDefTable005Elem* row = petskill::FindRow(classDef->second.GetSkillSetNo(), key.nLv);
  const CSkillDef* def = FindSkillDef(skillNo);
  if (row == nullptr || def == nullptr) return false;
  // petItem and pet are locals that the ShownSkill refers to; they last until the sections are
  // written, and nothing keeps them afterwards.
  const PetSkillOwner pet{petItem, key.nLv, *row};
  AppendSkillSections({SkillView::kPet, false, false, *def, &pet}, body, title);
  return true;
}
