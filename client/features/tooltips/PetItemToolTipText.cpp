/*
 * Assembles the text in a local string and appends it to the caller's body in one step at the end,
 * while the title is extended directly by the heading. The class definition, looked up by class
 * number and level, may be missing, so the helpers that take it as a pointer have a fallback for
 * null. The helpers run in display order: heading, skills, limits, growth, options, then
 * description and time limit. An item without pet information gets its item name and one ability
 * line in place of heading and skills.
 */
#include "client/features/tooltips/PetItemToolTipText.h"

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/AbilityString.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/SkillToolTipTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdClassPetDef.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"

namespace {

constexpr size_t kPetLineUnits = 260;
// Slots are counted from 0, so AppendSkills looks at slots 0, 1 and 2.
constexpr int kShownSkillSlots = 3;

// Silent: the class's last level has no next one.
const QdClassPetDef* FindClassDef(int32_t classNo, int32_t level) {
  const QdClassPetDefMgr& defs =
      static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetSubDefMgr();
  // Each level of a class is an entry of its own, so a level without an entry gives null even when
  // the class exists at other levels.
  const auto found = defs.GetContDef().find(tagTypeValue{classNo, level});
  return found != defs.GetContDef().end() ? &found->second : nullptr;
}

void AppendAbilLine(const QdBase_Item& item, const CItemDef& def, uint16_t type, int32_t value, std::wstring& out) {
  MakeAbilString(item, &def, type, value, out, nullptr, nullptr, false, true, 0, true, true, true);
}

// Writes to both outputs: the bracketed grade goes to the title, and the name, level and rank go
// to the section.
void AppendHeading(const QdItem_PetInfo& pet, const QdClassPetDef* classDef, int32_t itemNo, std::wstring& section,
                   std::wstring& title) {
  // A missing definition counts as type 0, so it takes heading 7518 and gets no rank line.
  const uint8_t type = classDef != nullptr ? classDef->GetPetType() : 0;
  section += TTW(type == 0 ? 7518 : 7517);
  // A non-zero type takes 7514 whatever its abilities are. Type 0 keeps 264 only when the
  // definition exists and its ability 12110 is at least 1; otherwise it takes 7513.
  int32_t grade = 264;
  if (type != 0) {
    grade = 7514;
  } else if (classDef == nullptr || classDef->GetAbil(12110) < 1) {
    grade = 7513;
  }
  title += TTW(7516) + L"[" + TTW(grade) + L"]";
  section += pet.GetName();
  if (UIScriptServices().VisibleClassNo()) section += std::to_wstring(itemNo);
  section += TTW(40011) + L"\n\n" + TTW(46) + L" : {C=0xFFFFFFFF/}" + std::to_wstring(pet.GetClassKey().nLv) + L"\n";
  if (type == 0) return;
  const int32_t rank = QdClassPetDefMgr::GradeOf(pet.GetClassKey().iClass);
  // The rank is shown one higher than GradeOf returns it, so 0 reads as 1.
  section += TTW(361) + L":   " + FormatTTW(362, kPetLineUnits, rank + 1) + L"\n";
}

// Without a class definition or a matching table row the loop does not run, but the blank line and
// the expiry notice after it are still written, which keeps the spacing the same.
void AppendSkills(const QdBase_Item& item, const QdItem_PetInfo& pet, const QdClassPetDef* classDef,
                  std::wstring& section) {
  const tagTblDefTable005Elem* row =
      classDef != nullptr ? petskill::FindRow(classDef->GetSkillSetNo(), pet.GetClassKey().nLv) : nullptr;
  for (int slot = 0; row != nullptr && slot < kShownSkillSlots; ++slot) {
    const int32_t skillNo = petskill::SlotSkill(*row, slot);
    // Slots that are not timed or hold skill 0 are passed over without a line, so fewer than three
    // lines may appear.
    if (!petskill::IsTimedSlot(*row, slot) || skillNo == 0) continue;
    const CSkillDef* skill = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
    if (skill == nullptr) continue;
    std::wstring line = TTW(190) + L" : ";
    ReplaceAll(line, L"#NAME#", Kt::vstring(SkillNameText(*skill)));
    // MakeTimeLimitText works on the line itself; when it returns false, text 3331 is put at the
    // end instead.
    if (!MakeTimeLimitText(line, item, slot)) line += TTW(3331);
    section += line + L"\n";
  }
  section += L"\n";
  if (item.IsUseTimeOver()) section += TTW(336) + L"\n";
}

// The share of the way from this level's experience to the next level's.
void AppendGrowth(const QdItem_PetInfo& pet, const QdClassPetDef& classDef, std::wstring& section) {
  // The threshold comes from the definition one level up. At the last level there is none, and the
  // whole growth line is left out.
  const QdClassPetDef* next = FindClassDef(pet.GetClassKey().iClass, pet.GetClassKey().nLv + 1);
  if (next == nullptr) return;
  const double low = static_cast<double>(classDef.GetAbil64(512));
  const double span = static_cast<double>(next->GetAbil64(512)) - low;
  // With thresholds 1000 and 3000 and experience 1500, this gives 500 / 2000 * 100 = 25.00%. The
  // test on span prevents a division by zero when both levels have the same threshold.
  double percent = span > 0 ? (static_cast<double>(pet.GetExp()) - low) / span * 100.0 : 0.0;
  // Experience beyond the next threshold shows 0.00%, not a value held at 100; exactly 100 is
  // kept.
  if (percent > 100.0) percent = 0.0;
  section += L"\n" + TTW(180) + crt::Format(L" %.2f%%\n", percent) + L"\n";
}

void AppendOptions(const QdBase_Item& item, const CItemDef& def, const QdClassPetDef* classDef, std::wstring& section) {
  CONT_OPTION_SLOT_ABIL options;
  CollectEnchantOptionAbils(item, options, true);
  if (options.empty()) {
    const int32_t bonus = classDef != nullptr ? classDef->GetAbil(12110) : 0;
    // This line stands in only when the item has no enchant options. The figure is eight times
    // ability 12110, so 3 is shown as 24, and a bonus of 0 writes nothing, not even the heading.
    if (bonus > 0) section += TTW(40020) + TTW(40021) + FormatTTW(271, kPetLineUnits, bonus * 8) + L"\n\n";
    return;
  }
  section += TTW(40020) + TTW(40021);
  for (const SOptionSlotAbil& option : options) AppendAbilLine(item, def, option.type, option.value, section);
  section += L"\n";
}

void AppendTail(const QdBase_Item& item, const CItemDef& def, uint8_t petType, std::wstring& section) {
  const wchar_t* description = nullptr;
  // The lookup must succeed before description is used, since it starts as null and is appended to
  // a string.
  if (def.GetAbil(5001) != 0 && GetDefString(def.GetAbil(5001), description)) {
    section += TTW(40050) + TTW(40051) + description + L"\n";
  }
  // The caller passes type 0 when there is no class definition, so these two notices then stay
  // out.
  if (petType == 1 || petType == 2) section += L"\n" + TTW(3419) + L"\n\n" + TTW(3420) + L"\n";
  const std::wstring limit = MakeItemTimeLimitText(item, HasTypeFlag32(item));
  if (!limit.empty()) section += L"\n" + TTW(1895) + L"\n" + TTW(40011) + limit;
}

}  // namespace

void MakePetItemToolTipText(const QdBase_Item& item, std::wstring& body, std::wstring& title) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return;
  QdItem_PetInfo* pet = nullptr;
  // pet starts as null and is tested from here on; it decides between the companion heading and
  // the plain item name.
  item.GetExtInfo(pet);
  const QdClassPetDef* classDef =
      pet != nullptr ? FindClassDef(pet->GetClassKey().iClass, pet->GetClassKey().nLv) : nullptr;
  std::wstring section;
  if (pet != nullptr) {
    AppendHeading(*pet, classDef, item.ItemNo(), section, title);
    AppendSkills(item, *pet, classDef, section);
  } else {
    std::wstring name;
    MakeItemName(item.ItemNo(), item.EnchantInfo(), name);
    section += TTW(40002) + name + TTW(40011) + L"\n\n";
    // Ability 2025 is passed both as the type and as the value read from the definition, so the
    // line shows the item's own figure.
    AppendAbilLine(item, *def, 2025, def->GetAbil(2025), section);
    section += L"\n";
  }
  AppendLimitFlagsText(section, def);
  if (pet != nullptr && classDef != nullptr) AppendGrowth(*pet, *classDef, section);
  AppendOptions(item, *def, classDef, section);
  AppendTail(item, *def, classDef != nullptr ? classDef->GetPetType() : 0, section);
  body += section;
}
