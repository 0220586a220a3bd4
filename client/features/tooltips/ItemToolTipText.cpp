/*
 * Builds the whole tooltip text of an item, from the coloured name down to the price and stack
 * lines, as one marked-up string. MakeItemToolTipText gathers a copy of the item, its definition
 * and a few derived flags in an ItemTip, and a chain of Append functions writes the sections in
 * display order. Items that can be equipped and the others take different middle parts, then share
 * AppendCommonSections. The flags must be set before the first section, since later ones choose
 * their texts by them. The body is extended only at the end, but the title grows along the way.
 */
#include "client/features/tooltips/ItemToolTipText.h"

#include <set>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "base/util/HResult.h"
#include "client/features/tooltips/AbilityString.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/CardOptionText.h"
#include "client/features/tooltips/ElementOptionTexts.h"
#include "client/features/tooltips/GatherText.h"
#include "client/features/tooltips/ItemGradeText.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemNotices.h"
#include "client/features/tooltips/ItemTextTails.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/OptionSlotAbils.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/features/tooltips/SetItemText.h"
#include "client/features/tooltips/SimplyExtraText.h"
#include "client/features/tooltips/SocketMarkText.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/features/tooltips/WeaponEffectText.h"
#include "client/script/InterfaceText.h"
#include "client/ui/AchievementLookups.h"
#include "client/ui/QdAchieveProgress.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/items/ToolTipSource.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"
#include "rules/units/JobSkillGathering.h"

namespace {

// Compared with ability 5019. An item of this kind is masked only while its ability 5023 is above
// 0 as well.
constexpr int32_t kMaskedKind = 47;
constexpr int32_t kNoticeKind = 140;
constexpr int32_t kExpCardKind = 59;
constexpr int32_t kAlternativeNamesKind = 82;
constexpr int32_t kOwnGradePosition = 13;
// The achievement kind whose medal has a position text of its own.
constexpr int32_t kAchievementKindOwnText = 6;
constexpr uint32_t kWeaponBit = 0x40;
// Tested against ability 5002, where one shared bit is enough. 0xF80 covers bits 7 to 11 and
// 0x1F00000 bits 20 to 24; 0x2000 is also kNoStackPosition.
constexpr uint32_t kArmourBits = 0x8 | 0x10 | 0xF80 | 0x2000 | 0x1F00000 | 0x8000000;
constexpr uint32_t kNoStackPosition = 0x2000;
constexpr int32_t kPetVariantBits = 0xC;
constexpr size_t kShortUnits = 29;
constexpr size_t kTimeUnits = 260;
const wchar_t* const kHidden = L"??";

// One tooltip in the making: a copy of the item, what its definition says
// about it and the body written so far.
struct ItemTip {
  ItemTip(const QdBase_Item& original, const CItemDef& definition) : item(original), def(definition) {}

  // A copy, because AppendNameLine may clear its rarity; the caller's item stays as it was.
  QdBase_Item item;
  // Held by reference, so the definition must outlive the tip.
  const CItemDef& def;
  bool masked = false;
  bool typeFlag32 = false;
  // Set from GradeOf. The values -2 and -1 have texts and rules of their own in many sections; the
  // others are added to text number 50300.
  int32_t grade = 0;
  std::wstring text;
  bool headed = false;

  int32_t Abil(int32_t type) const { return def.GetAbil(type); }
  // Hands the item to the definition as well, so the value can depend on this one item, where Abil
  // reads the definition alone.
  int32_t ItemAbil(int32_t type) const { return def.GetItemAbil(type, item); }
  uint32_t EquipLimit() const { return static_cast<uint32_t>(Abil(5002)); }
  bool PetVariant() const { return (Abil(5005) & kPetVariantBits) != 0; }
};

// The tooltip's two ability line forms: a named line ending in a line
// break, and the bare value ending in a blank.
void AppendNamedLine(const ItemTip& tip, uint16_t type, int32_t value, std::wstring& out) {
  MakeAbilString(tip.item, &tip.def, type, value, out, nullptr, nullptr, false, true, 0, true, true, true);
}

std::wstring BareLine(const ItemTip& tip, uint16_t type, int32_t value) {
  std::wstring section;
  MakeAbilString(tip.item, &tip.def, type, value, section, nullptr, nullptr, false, false, 0, false, true, true);
  return section;
}

int32_t GradeOf(const QdBase_Item& item, const CItemDef& def, bool typeFlag32) {
  // A medal without the type flag carries its grade in its definition; for anything else the
  // option manager works it out from the item itself.
  if (def.IsType(2) && def.GetEquipPos() == kOwnGradePosition && !typeFlag32) return def.GetAbil(4007);
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item);
}

// Written once, before the first section of the option lines.
void AppendHeaderBlock(ItemTip& tip) {
  // Both the upgrade values and the extra ability text call this; whichever has something to show
  // first writes the heading.
  if (tip.headed) return;
  tip.headed = true;
  tip.text += L"\n" + TTW(40012) + TTW(5206) + TTW(40011) + L"\n";
}

void AppendNameLine(ItemTip& tip, std::wstring& title) {
  AppendNameColor(tip.item, tip.text, title);
  // This has to follow AppendNameColor, which still needs the item with its rarity. From here on
  // the copy has rarity 0, for the name and for the sections after it, while tip.grade keeps the
  // -2 worked out earlier.
  if (tip.grade == -2) {
    SEnchantInfo enchant = tip.item.EnchantInfo();
    enchant.SetRarity(0);
    tip.item.SetEnchantInfo(enchant);
  }
  std::wstring name;
  if (tip.masked) {
    name = kHidden;
  } else {
    MakeItemName(tip.item.ItemNo(), tip.item.EnchantInfo(), name);
  }
  tip.text += name + TTW(40011) + L"\n ";
  if (tip.typeFlag32 && !tip.def.CanEquip()) title += L"[" + TTW(50402) + L"]";
}

bool IsNameOnlyItem(int32_t itemNo) {
  const int32_t region = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  // Both the region and the item number must match; the tooltip then ends after its name line.
  return (region == 7 || region == 9) && (itemNo == 73000230 || itemNo == 73000220);
}

void AppendGradeLine(ItemTip& tip) {
  AppendGradeColor(tip.grade, false, tip.text);
  tip.text += TTW(261) + L":   " + TTW(40003);
  // The line grows in two halves: tip.text takes the rarity, section the grade, and they are
  // joined at the end with text 40011 between them. With grade 2 and rarity 5 the first half ends
  // in 5 and the second in text 50302.
  std::wstring section = L"  /  ";
  const std::wstring rarity = std::to_wstring(tip.item.EnchantInfo().GetRarity());
  if (tip.masked) {
    tip.text += kHidden;
    section += kHidden;
  } else {
    section += TTW(262) + L":   ";
    if (tip.grade == -2) {
      section += TTW(50401);
      tip.text += TTW(50415);
    } else if (tip.grade == -1) {
      section += TTW(50400);
      tip.text += rarity;
    } else {
      section += TTW(50300 + tip.grade);
      tip.text += rarity;
    }
  }
  tip.text += TTW(40011) + section + L"\n";
}

void AppendLevelAndClass(ItemTip& tip) {
  // A masked item names the three limits but hides their values, and returns before the real class
  // limit or stack amount can be written.
  if (tip.masked) {
    for (uint16_t type : {uint16_t(2025), uint16_t(2024), uint16_t(5002)}) {
      std::wstring name;
      if (AppendAbilName(type, name)) tip.text += name + L":   " + kHidden + L"\n";
    }
    return;
  }
  AppendNamedLine(tip, 2025, tip.Abil(2025), tip.text);
  if (tip.PetVariant()) {
    AppendPetLevelLimitText(tip.def, tip.text);
  } else {
    AppendClassLimitText(&tip.def, tip.text);
  }
  // Only an equip limit of exactly 0x2000 leaves out the stack amount; with another bit beside it
  // the line is written.
  if (tip.EquipLimit() != kNoStackPosition) AppendNamedLine(tip, 5014, tip.def.GetMaxAmount(), tip.text);
}

bool ShowsUpgradeInfo(const ItemTip& tip) {
  // One value above 0 is enough. Which two abilities count depends on whether the definition uses
  // attack pairs or defence values.
  if (QdItemUpgradeInfo::UsesAttackPairs(tip.def)) return tip.ItemAbil(7221) > 0 || tip.ItemAbil(7331) > 0;
  return tip.ItemAbil(7091) > 0 || tip.ItemAbil(7101) > 0;
}

// The value text of one ability; true when it is a plain value text.
bool AppendValueText(const ItemTip& tip, uint16_t type, std::wstring& section) {
  return MakeOptionValueText(tip.item, &tip.def, type, tip.ItemAbil(type), section) == Kt::S_FALSE;
}

// "label:   low - high" of a pair of attack abilities.
void AppendAttackPair(ItemTip& tip, uint16_t low, uint16_t high) {
  // Both values are collected apart from the tooltip, so if either is not a plain value text
  // nothing is written, rather than half a pair.
  std::wstring section;
  if (!AppendValueText(tip, low, section)) return;
  section += L" - ";
  if (!AppendValueText(tip, high, section)) return;
  // The low ability gives the label for the pair: value texts 10 and 15 read "label:   10 - 15".
  AppendAbilLabel(low, tip.text);
  tip.text += L":   " + section + L"\n";
}

void AppendDefenceLine(ItemTip& tip, uint16_t type) {
  std::wstring section;
  if (!AppendValueText(tip, type, section)) return;
  AppendAbilLabel(type, tip.text);
  tip.text += L":   " + section + L"\n";
}

// What the item's definition, plus level, options and cards add.
void AddItemSources(const CUnit* player, const QdBase_Item& item, const CItemDef& def, QdItemUpgradeInfo& info) {
  info.AddFromDef(player, item, &def);
  info.AddFromEnchant(item, &def, item.EnchantInfo(), item.EnchantInfo().GetPlusLevel());
  info.AddFromBaseOption(player, item, &def, item.EnchantInfo());
  info.AddFromSocket(player, item, &def, item.EnchantInfo());
  info.AddFromRarityOption(player, item, &def, item.EnchantInfo());
}

// While comparing, the sources of the other item the player wears in the
// same slot; false for none, the same item or one without a definition.
bool FillWornUpgradeInfo(const ItemTip& tip, CUnit* player, QdItemUpgradeInfo& worn) {
  QdBase_Item item;
  // The flag is tested first, so the worn item is looked up only while ItemToolTipCompare.cpp has
  // it raised; a plain tooltip gets its lines without a suffix.
  if (!CompareWithEquipped || !FindWornInSameSlot(player, tip.def, item) || !(item != tip.item)) return false;
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return false;
  AddItemSources(player, item, *def, worn);
  return true;
}

// What the item's sources add, as the attack or defence lines.
void AppendUpgradeLines(ItemTip& tip) {
  // AppendEquipmentSections calls this only after it has checked that there is a player.
  CUnit* player = UIScriptServices().PlayerUnit();
  QdItemUpgradeInfo info;
  AddItemSources(player, tip.item, tip.def, info);
  QdItemUpgradeInfo worn;
  const bool compared = FillWornUpgradeInfo(tip, player, worn);
  // One pass for each of the two lines. The compare suffix has to go in before the line break to
  // stand on the line it belongs to.
  for (bool first : {true, false}) {
    info.AppendUpgradeLine(tip.text, tip.def, first);
    if (compared) info.AppendCompareSuffix(tip.text, tip.def, first, worn);
    tip.text += L"\n";
  }
}

void AppendUpgradeValues(ItemTip& tip) {
  // The placeholder comes before the question whether there are values to show, so a masked item
  // gets both rows either way.
  if (tip.masked) {
    tip.text += L"?? - ??\n?? - ??\n";
    return;
  }
  if (!ShowsUpgradeInfo(tip)) return;
  // Weapons and pet variants are tested first, so an item that also has an armour bit shows attack
  // pairs and no defence lines.
  if ((tip.EquipLimit() & kWeaponBit) != 0 || tip.PetVariant()) {
    AppendHeaderBlock(tip);
    AppendAttackPair(tip, 7231, 7221);
    AppendAttackPair(tip, 7341, 7331);
  } else if ((tip.EquipLimit() & kArmourBits) != 0) {
    AppendHeaderBlock(tip);
    AppendDefenceLine(tip, 7091);
    AppendDefenceLine(tip, 7101);
  }
}

void AppendElementLine(ItemTip& tip) {
  if (tip.masked) {
    tip.text += TTW(207) + L":   " + kHidden + L"\n";
    return;
  }
  const SEnchantInfo& enchant = tip.item.EnchantInfo();
  const uint32_t kind = enchant.GetGradeKind();
  const uint32_t level = enchant.GetGradeLevel();
  // An element needs both a kind and a level; if either is 0 there is no line. Kind 3, for
  // example, is named by text 5010 (5007 + 3).
  if (kind == 0 || level == 0) return;
  tip.text += TTW(207) + L":   " + TTW(5007 + static_cast<int32_t>(kind)) +
              FormatTTW(5013, kShortUnits, static_cast<int32_t>(level)) + L"\n";
}

// A medal (position 13) stands for the achievement whose reward it is: the
// achievement row names the item as its reward.
bool FindMedalAchievement(const ItemTip& tip, SAchievementDef& achievementDef) {
  return tip.def.GetEquipPos() == kOwnGradePosition && FindAchievementOfItem(tip.item.ItemNo(), achievementDef);
}

// A medal's position names how its achievement is counted; any other item,
// or a medal without a counted achievement, names its equip position.
void AppendEquipPosTitle(const ItemTip& tip, std::wstring& title) {
  SAchievementDef achievementDef;
  // CheckType runs only once the achievement has been found and filled in. Kind 0 stands for no
  // counted achievement and leads to the equip position below.
  const int32_t kind = !tip.typeFlag32 && FindMedalAchievement(tip, achievementDef)
                           ? achievement::CheckType(achievementDef)
                           : 0;
  // Kind 6 is taken out first, as the sum below would give it text 3025. Kind 2, for example, gets
  // text 3021 (3019 + 2).
  if (kind == kAchievementKindOwnText) {
    title += TTW(3035);
  } else if (kind != 0) {
    title += TTW(3019 + kind);
  } else {
    AppendEquipPosName(tip.Abil(5002), tip.Abil(5019) == kAlternativeNamesKind, title);
  }
}

// A weapon's element and the effects its hits may cast.
void AppendWeaponLines(ItemTip& tip) {
  if ((tip.EquipLimit() & kWeaponBit) == 0) return;
  AppendElementLine(tip);
  AppendWeaponEffectText(tip.def, tip.text);
}

// Sections 1 to 17 of an item that can be worn; false without a local
// player or an inventory.
bool AppendEquipmentSections(ItemTip& tip, std::wstring& title, bool hideGrade, uint8_t setFlag) {
  tip.text += L"\n";
  // hideGrade does not apply to an item of grade -2, which shows its grade line regardless.
  if (!hideGrade || tip.grade == -2) AppendGradeLine(tip);
  const int32_t mark = tip.Abil(5042);
  // The mark is an offset into two runs of texts: mark 2 takes 790782 and, in brackets, 790752.
  // AppendCommonSections reads the same ability again for a notice further down.
  if (mark > 0) {
    title += TTW(790780 + mark) + L"[" + TTW(790750 + mark) + L"]" + L"{C=" + TTW(4097) + L"/}";
  }
  title += L"[";
  AppendEquipPosTitle(tip, title);
  title += L"]";
  AppendLevelAndClass(tip);
  AppendLimitFlagsText(tip.text, &tip.def);
  // The sections after this need the player. On false MakeItemToolTipText gives up without
  // touching the body, though the title has already been extended.
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return false;
  if (ShowsUpgradeInfo(tip)) AppendUpgradeLines(tip);
  if (tip.grade == -1) tip.text += TTW(89999);
  AppendUpgradeValues(tip);
  tip.text += MakeOptionText(tip.item, &tip.def);
  // Collected apart, so that the heading appears only when there is text to go under it.
  std::wstring extra;
  MakeExtraAbilText(tip.item, &tip.def, extra);
  if (!extra.empty()) {
    AppendHeaderBlock(tip);
    tip.text += extra;
  }
  AppendWeaponLines(tip);
  AppendSetItemText(tip.item, tip.def, setFlag != 0, tip.text, true);
  // The list comes without a leading break, which is added here only when there are maps to name.
  std::wstring maps;
  if (MakeItemMapList(tip.def, maps)) tip.text += L"\n" + maps;
  return true;
}

void AppendItemLevelRange(ItemTip& tip) {
  // A nonzero ability 53100 picks the text with both ends of the range filled in. Otherwise types
  // 2, 8 and 16 get no line here, and the upper level is written only when it is above 0: levels
  // 10 and 0 give "10", levels 10 and 20 give "10 ~ 20".
  if (tip.Abil(53100) != 0) {
    std::wstring range = TTW(799881);
    ReplaceAll(range, L"#MIN#", Kt::vstring(std::to_wstring(tip.Abil(2025))));
    ReplaceAll(range, L"#MAX#", Kt::vstring(std::to_wstring(tip.Abil(563))));
    tip.text += L"\n" + range + L"\n";
    return;
  }
  if (tip.def.IsType(2) || tip.def.IsType(8) || tip.def.IsType(16)) return;
  const std::wstring* label = nullptr;
  // If string 4 does not resolve, the label stays empty and the level is still shown.
  tip.text += L"\n" + (GetDefString(4, label) ? *label : std::wstring()) + L":  " + std::to_wstring(tip.Abil(2025));
  if (tip.Abil(563) > 0) tip.text += L" ~ " + std::to_wstring(tip.Abil(563));
  tip.text += L"\n";
}

void AppendUsableKinds(ItemTip& tip) {
  std::wstring list;
  int32_t found = 0;
  for (int32_t index = 0; index < 9; ++index) {
    // Walks the type bits 8 to 2048 alongside the texts 50007 to 50015: index 3 tests bit 64 and
    // names it with text 50010.
    const int32_t bit = 8 << index;
    if (!tip.def.IsType(bit)) continue;
    // No second slash after a kind text that already ends in one.
    if (!list.empty() && list.back() != L'/') list += L"/";
    list += TTW(50007 + index);
    found |= bit;
  }
  if (list.empty()) return;
  tip.text += L"\n" + TTW(50016) + L"\n" + TTW(40011) + list + L"\n";
  // Only an item whose sole kind here is bit 16 gets this note; one more kind in the list leaves
  // it out.
  if (found == 16) tip.text += L"\n" + TTW(89999) + TTW(5014) + TTW(40011) + L"\n";
}

void AppendRecoveryLines(ItemTip& tip) {
  const std::wstring first = BareLine(tip, 101, tip.Abil(101));
  const std::wstring second = BareLine(tip, 105, tip.Abil(105));
  // A bare value ends in a blank, so a text of one character or none holds no value. The same test
  // guards the other optional lines in this file.
  const bool hasFirst = first.size() > 1;
  const bool hasSecond = second.size() > 1;
  if (!hasFirst && !hasSecond) return;
  tip.text += L"\n" + first + (hasFirst && hasSecond ? L"\n" : L"") + second + L"\n";
}

// The first of effects 2051 to 2060 that exists, ticks at least once a
// second and heals; null for none.
const CEffectDef* FindTickingEffect(const ItemTip& tip) {
  const CEffectDefMgr& effects = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr();
  for (uint16_t type = 2051; type <= 2060; ++type) {
    const CEffectDef* effect = effects.GetDef(tip.Abil(type));
    // The interval is cut down to whole seconds: 1500 counts as 1, while 999 counts as 0 and is
    // passed over. TickText divides by this number, so an effect with 0 must not get through.
    if (effect != nullptr && effect->GetInterval() / 1000 > 0 && (effect->GetAbil(101) > 0 || effect->GetAbil(105) > 0)) {
      return effect;
    }
  }
  return nullptr;
}

std::wstring TickText(int32_t label, int32_t seconds, int32_t interval, int32_t value) {
  std::wstring text = TTW(label) + TTW(40910);
  ReplaceAll(text, L"#SEC#", Kt::vstring(std::to_wstring(interval)));
  ReplaceAll(text, L"#VALUE#", Kt::vstring(std::to_wstring(value)));
  // Whole ticks only: 10 seconds at an interval of 3 with value 50 make 10 / 3 = 3 ticks and a
  // total of 150.
  ReplaceAll(text, L"#TOTAL#", Kt::vstring(std::to_wstring(seconds / interval * value)));
  return text;
}

void AppendEffectDuration(ItemTip& tip) {
  // Cut down to whole seconds, so a duration under 1000 shows nothing.
  const int32_t seconds = tip.Abil(208) / 1000;
  if (seconds <= 0) return;
  const CEffectDef* effect = FindTickingEffect(tip);
  if (effect == nullptr) return;
  const int32_t interval = effect->GetInterval() / 1000;
  const int32_t health = effect->GetAbil(101);
  const int32_t mana = effect->GetAbil(105);
  tip.text += TTW(40135) + L" : " + std::to_wstring(seconds) + TTW(9) + L"\n";
  if (health > 0) tip.text += TickText(40907, seconds, interval, health);
  if (health != 0 && mana != 0) tip.text += L"\n";
  if (mana > 0) tip.text += TickText(40908, seconds, interval, mana);
  tip.text += L"\n";
}

void AppendConsumableRates(ItemTip& tip) {
  // The abilities hold hundredths of a percent and the fraction is dropped: 1250 shows as 12%, and
  // anything below 100 leaves its part out.
  const int32_t first = tip.Abil(7002) / 100;
  const int32_t second = tip.Abil(7022) / 100;
  if (first <= 0 && second <= 0) return;
  tip.text += L"\n";
  if (first > 0) tip.text += TTW(40907) + std::to_wstring(first) + L"%";
  if (first > 0 && second > 0) tip.text += L"\n";
  if (second > 0) tip.text += TTW(40908) + std::to_wstring(second) + L"%";
  tip.text += L"\n";
}

bool BelongsToSet(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr().GetItemSetNo(itemNo) != 0;
}

void AppendDescription(ItemTip& tip) {
  const wchar_t* description = nullptr;
  const int32_t number = tip.Abil(5001);
  // An item that belongs to a set gets no description here, even if it has one.
  if (number == 0 || !GetDefString(number, description) || BelongsToSet(tip.item.ItemNo())) return;
  tip.text += L"\n" + TTW(40050) + TTW(40051) + description;
}

void AppendSealNotice(ItemTip& tip) {
  int32_t notice = 0;
  // Only one notice is shown and the first match wins. No time left counts only for an item with
  // the type flag that really has a time limit.
  if (tip.grade == -2) {
    notice = 50404;
  } else if (tip.grade == -1) {
    notice = 50406;
  } else if (tip.typeFlag32 && tip.item.EnchantInfo().IsTimeLimit() && tip.item.GetUseTimeLeft() <= 0) {
    notice = 50407;
  }
  if (notice == 0) return;
  tip.text += L"\n" + TTW(notice) + L"\n" + TTW(40051) + TTW(50405) + L"\n";
}

void AppendElementAttribute(ItemTip& tip) {
  std::wstring element;
  if (!GetItemKindText(tip.item.ItemNo(), element)) return;
  std::wstring line = TTW(792001);
  ReplaceAll(line, L"#ELEMENT#", Kt::vstring(element));
  tip.text += L"\n" + TTW(792000) + L"\n" + line + L"\n" + TTW(40011);
}

// An experience card's gathered and most experience.
void AppendExpCardValues(ItemTip& tip) {
  SExpCardInfo card;
  // The kind is tested first, so the extend data is read as an experience card only for items of
  // that kind.
  if (tip.Abil(5019) != kExpCardKind || !tip.item.GetExtendData(card)) return;
  tip.text += L"\n" + TTW(50768) + TTW(40106) + L"\n" + TTW(50769) + L":   " + std::to_wstring(card.value) + L"\n" +
              TTW(50770) + L":   " + std::to_wstring(card.maxValue) + L"\n";
}

// A recipe item lists what its making gives: the first result set's items
// with their counts.
void AppendMakingResults(ItemTip& tip) {
  const int32_t makingNo = tip.Abil(5017);
  // Needs a making number and also the lowest bit of ability 5018.
  if (makingNo == 0 || (tip.Abil(5018) & 1) == 0) return;
  const QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  SItemMakingInfo making;
  if (!hub.GetItemMakingDefMgr().GetMakingInfo(making, makingNo)) return;
  tip.text += L"\n" + TTW(40055);
  for (int slot = 0; slot < itembag::kSlots; ++slot) {
    const int32_t itemNo = making.kResults[0].m0[slot];
    const int16_t count = itembag::CountAt(making.kResultCounts[0], slot);
    const CItemDef* result = itemNo != 0 && count != 0 ? hub.GetItemDefMgr().GetDef(itemNo) : nullptr;
    const wchar_t* name = nullptr;
    // Empty slots, items without a definition and names that do not resolve are skipped one by
    // one; the remaining slots are still listed.
    if (result == nullptr || !GetDefString(result->GetNameNo(), name)) continue;
    tip.text += TTW(40051) + name + L" " + std::to_wstring(count) + TTW(1709) + L"\n";
  }
}

// How far the local player is along the medal's achievement.
void AppendAchievementProgress(ItemTip& tip) {
  SAchievementDef achievementDef;
  if (!FindMedalAchievement(tip, achievementDef)) return;
  const QdAchieveProgress progress(achievement::SaveIndex(achievementDef), UIScriptServices().PlayerUnit());
  tip.text += TTW(40059) + L"(" + std::to_wstring(progress.GetPercent()) + L"%)\n" + TTW(40051) +
              std::to_wstring(progress.GetCurrent()) + L"/" + std::to_wstring(progress.GetTarget()) + L"\n\n";
}

// A medal's time limit is labelled by whether the player holds its
// achievement.
int32_t TimeLimitLabel(const ItemTip& tip) {
  // Anything but a medal without the type flag gets the general label 1895. For a medal, 1898
  // means the achievement is completed; 1899 covers both an unfinished one and none found.
  if (tip.def.GetEquipPos() != kOwnGradePosition || tip.typeFlag32) return 1895;
  SAchievementDef achievementDef;
  if (!FindMedalAchievement(tip, achievementDef)) return 1899;
  const QdAchieveProgress progress(achievement::SaveIndex(achievementDef), UIScriptServices().PlayerUnit());
  return progress.IsCompleted() ? 1898 : 1899;
}

void AppendTimeLimit(ItemTip& tip) {
  // The limit text is made first, so an item without one does not get a bare heading.
  const std::wstring limit = MakeItemTimeLimitText(tip.item, tip.typeFlag32);
  if (limit.empty()) return;
  tip.text += L"\n" + TTW(TimeLimitLabel(tip)) + L"\n" + TTW(40011) + limit + L"\n";
}

// The options of the extra card, which counts as a card of the first
// socket kind, under their heading; the socket cards have their own block.
void AppendExtraCardOptions(const ItemTip& tip, std::wstring& section) {
  const int32_t card = static_cast<int32_t>(tip.item.EnchantInfo().GetExtraCard());
  // The card number leads to a card item, and that item's ability 2051 to the row of its options.
  // A result of 0 or less at either step ends the search before the heading is written.
  const int32_t cardItemNo = QdInventoryUtil::FindSocketCardItem(1, card);
  if (cardItemNo <= 0) return;
  const int32_t rowKey = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetAbil(cardItemNo, 2051);
  if (rowKey <= 0) return;
  section += TTW(5022) + L":   \n";
  MakeCardOptionText(tip.item, &tip.def, rowKey, section, false);
}

void AppendRarityOptions(ItemTip& tip) {
  CONT_OPTION_SLOT_ABIL options;
  CollectRarityOptionAbils(tip.def, tip.item.EnchantInfo(), options);
  std::wstring section;
  AppendExtraCardOptions(tip, section);
  for (const SOptionSlotAbil& option : options) {
    AppendOptionGroupName(option.type, section);
    AppendNamedLine(tip, option.type, option.value, section);
  }
  // The extra card's options and the rarity options share this heading, which is left out when
  // neither gave any text.
  if (!section.empty()) tip.text += L"\n" + TTW(40022) + TTW(40021) + L"\n" + section;
}

// What gathering the item's gathering record (ability 12240) asks and gives.
void AppendGathering(ItemTip& tip) {
  SJobSkillGatherRecord record;
  if (JobSkill_FindGatherRecord(tip.Abil(12240), record)) MakeGatherText(record, tip.text);
}

void AppendLowerBlocks(ItemTip& tip) {
  // An item of grade -2 shows none of its socket, grade, extra or rarity option blocks.
  if (tip.grade == -2) return;
  if (tip.def.CanEquip()) {
    const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
    for (const std::wstring& block :
         {MakeSocketMarkText(tip.item, defs), MakeGradeText(tip.item, defs), MakeSimplyExtraText(tip.item, defs)}) {
      if (!block.empty()) tip.text += L"\n" + block;
    }
  }
  AppendRarityOptions(tip);
}

void AppendCommonSections(ItemTip& tip, const ToolTipSource& source, const IntKey& options) {
  // Asked once for the three consumable sections; AppendConsumableNotice puts the same question
  // itself near the end.
  const bool consumable = ShowsConsumableSections(tip.def, options);
  std::wstring section;
  AppendNamedLine(tip, 2012, tip.Abil(2012), section);
  // A named line ends in a line break, so more than one character means that there is something to
  // show.
  if (section.size() > 1) tip.text += L"\n" + section;
  section = BareLine(tip, 50790, tip.Abil(50790));
  if (section.size() > 1) tip.text += L"\n" + section + L"\n";
  if (consumable) {
    AppendRecoveryLines(tip);
    AppendConsumableRates(tip);
    AppendEffectDuration(tip);
  }
  AppendGathering(tip);
  // The mark's place matters: recovery and gathering stand before it, options, description,
  // notices and price after it. A section moved across the mark changes sides.
  tip.text += kCutToolTipMark;
  AppendLowerBlocks(tip);
  AppendEnchantRangeText(tip.item, tip.text);
  AppendElementAttribute(tip);
  AppendDescription(tip);
  if (tip.Abil(5019) == kNoticeKind) tip.text += L"\n" + TTW(40049) + TTW(40048) + L"\n";
  AppendAchievementProgress(tip);
  AppendSealNotice(tip);
  AppendMakingResults(tip);
  AppendTimeLimit(tip);
  AppendExpCardValues(tip);
  if (tip.Abil(5042) > 0) tip.text += L"\n" + TTW(790741) + L"\n" + TTW(790742) + L"\n";
  AppendExchangeNotice(tip.item.ItemNo(), tip.text);
  AppendItemPriceText(tip.item, tip.def, source, StockGoodsPrice::kMoney, tip.text);
  AppendKind218Notice(tip.def, UIScriptServices().PlayerUnit(), tip.text);
  AppendConsumableNotice(tip.def, options, tip.text);
  AppendStackLine(tip.def, options, tip.text);
  if (tip.def.CanEquip() && tip.Abil(571) != 0) {
    // The trade note is the enchant block's seal-state bit.
    const int32_t note = tip.item.EnchantInfo().IsSealState() ? 1 : 0;
    // Text 5017 while the seal state is set, otherwise 5016.
    tip.text += L"\n" + TTW(1306) + L"<" + TTW(5016 + note) + L">" + TTW(40011);
  }
}

}  // namespace

bool MakeItemMapList(const CItemDef& def, std::wstring& text) {
  const QdDefMapMgr& maps = Kt::TSingleton<QdControlDefMgr>::Instance().GetMapDefMgr();
  // Collected by name number rather than map number, so maps that share a name are listed once, in
  // ascending order of that number.
  std::set<int32_t> nameNumbers;
  for (const int32_t mapNo : def.GetMapNoList()) {
    const int32_t nameNo = maps.GetAbil(mapNo, 58);
    if (nameNo != 0) nameNumbers.insert(nameNo);
  }
  if (nameNumbers.empty()) return false;
  text += TTW(40071) + L"\n" + TTW(40011);
  size_t position = 0;
  for (const int32_t nameNo : nameNumbers) {
    // Two names to a line: an odd position follows a comma, an even one after the first starts a
    // new line. Three names A, B and C give "A, B" and then "C".
    if (position % 2 == 1) {
      text += L", ";
    } else if (position > 0) {
      text += L"\n";
    }
    const wchar_t* name = nullptr;
    if (GetDefString(nameNo, name)) text += name;
    ++position;
  }
  return true;
}

std::wstring MakeItemTimeLimitText(const QdBase_Item& item, bool typeFlag32) {
  const int64_t left = item.GetUseTimeLeft();
  // Below 0 the time has run out; exactly 0 means no running limit, which gives an empty text
  // unless the last case below applies.
  if (left < 0) return TTW(89999) + TTW(179) + TTW(40011);
  if (left > 0) {
    // Days, then the hours and minutes left over, with the seconds dropped: 93784 gives 1 day, 2
    // hours and 3 minutes.
    return FormatTTW(403059, kTimeUnits, static_cast<int32_t>(left / 86400), static_cast<int32_t>(left / 3600 % 24),
                     static_cast<int32_t>(left / 60 % 60));
  }
  // With the type flag, a use period that is set while no time is running has a text of its own.
  if (typeFlag32 && item.EnchantInfo().GetUseTimePeriod() != 0) return TTW(1894);
  return std::wstring();
}

bool MakeItemToolTipText(const QdBase_Item& item, std::wstring& body, const ToolTipSource& source,
                         std::wstring& title, bool hideGrade, uint8_t setFlag, const IntKey& options) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr) return false;
  ItemTip tip(item, *def);
  tip.masked = def->GetAbil(5019) == kMaskedKind && def->GetAbil(5023) > 0;
  tip.text = TTW(40002);
  tip.typeFlag32 = HasTypeFlag32(item);
  // Worked out from the caller's item before AppendNameLine can clear the rarity in the copy. It
  // needs typeFlag32, so that is set first.
  tip.grade = GradeOf(item, *def, tip.typeFlag32);
  AppendNameLine(tip, title);
  if (IsNameOnlyItem(item.ItemNo())) {
    body += tip.text;
    return true;
  }
  if (def->CanEquip()) {
    // Only this branch can fail; the one below works without a player.
    if (!AppendEquipmentSections(tip, title, hideGrade, setFlag)) return false;
  } else {
    AppendLimitFlagsText(tip.text, def);
    AppendItemLevelRange(tip);
    const std::wstring count = BareLine(tip, 5014, def->GetMaxAmount());
    if (count.size() > 1) tip.text += L"\n" + count + L"\n";
    AppendUsableKinds(tip);
  }
  AppendCommonSections(tip, source, options);
  // Appended in one piece, so whatever the caller already had in body stays in front.
  body += tip.text;
  return true;
}
