/*
 * Builds one tooltip line for an ability of an item. The public function prepares the name, suffix
 * and shown value, packs them into a line record and lets one long choice by type append the
 * matching form. The helpers append to the same output and return whether the line goes on: true
 * lets the caller add the closing bracket or the suffix and line end, false stops at once, keeping
 * what is already written. Colours are opened and closed by inserted texts, so the order of
 * appends matters.
 */
#include "client/features/tooltips/AbilityString.h"

#include <algorithm>
#include <initializer_list>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "platform/crt/Format.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace {

constexpr size_t kSecondsUnits = 29;

bool IsIn(uint16_t type, std::initializer_list<uint16_t> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsBetween(uint16_t type, uint16_t low, uint16_t high) { return type >= low && type <= high; }

// The rates in hundredths of a per cent shown signed, after the marker.
bool IsMarkedRate(uint16_t type) {
  return IsIn(type, {252,  253,  3073, 3074, 3900, 3902, 3904, 3906, 3910, 3911, 3912, 3914, 3915, 3920, 3921,
                     3922, 3923, 3931, 3932, 3933, 3934, 7002, 7012, 7022, 7032, 7042, 7052, 7062, 7072, 7082,
                     7112, 7122, 7132, 7142, 7151, 7162, 7172, 7182, 7192, 7202, 7212, 7262, 7272, 7282, 7292,
                     7302, 7312, 7322, 7351, 7352, 7361, 7362, 7372, 7382, 7392, 7402, 7412, 7422, 7432, 7442,
                     7452, 7462, 7472, 7481, 7482, 7492, 7502, 9001, 9011, 9021, 9031});
}

bool IsMarkedValue(uint16_t type) {
  return IsIn(type, {3901, 3903, 3905, 3907, 3916, 3917, 3918, 7001, 7021, 7041, 7051, 7061, 7071, 7081, 7091,
                     7101, 7111, 7221, 7231, 7331, 7341});
}

// The text of a number worked out from a value; a number outside the text
// numbers names no text.
const std::wstring& TextOfNumber(int64_t number) {
  // Static because a reference to it is returned.
  static const std::wstring kNone;
  return number >= INT32_MIN && number <= INT32_MAX ? TTW(static_cast<int32_t>(number)) : kNone;
}

// What one line is made of while it is built. The value is held in 64 bits:
// a turned sign and the text numbers made from it stay defined for every
// stored value.
struct AbilLine {
  // The item and the player are held by reference, so a line must not outlive either of them.
  const QdBase_Item& item;
  const CItemDef* def;
  uint16_t type;
  int64_t value;
  bool colour;
  std::wstring name;
  std::wstring marker;
  const CUnit& player;
  const SlotTable* slots;

  // Puts the text between the warning's start and end texts; without colour it comes back
  // unchanged.
  std::wstring Warn(const std::wstring& text) const {
    return colour ? TTW(89999) + text + TTW(40011) : text;
  }
  // Zero counts with the negatives: 250 as a per cent gives +2.5%, while 0 and -250 are written as
  // warnings, the minus coming from the number itself.
  std::wstring Signed(const std::wstring& text) const { return value > 0 ? L" +" + text : L" " + Warn(text); }
  std::wstring Percent() const { return crt::Format(L"%.1f%%", value / 100.0); }
  // Without a definition every ability reads as 0, the same as one that is not set.
  int32_t DefAbil(uint16_t abil) const { return def != nullptr ? def->GetAbil(abil) : 0; }
};

const CSkillDef* FindSkill(int64_t skillNo) {
  // Checked before narrowing, since a value such as 4294967297 could otherwise be cut down to
  // skill 1.
  if (skillNo < INT32_MIN || skillNo > INT32_MAX) return nullptr;
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(static_cast<int32_t>(skillNo));
}

// The skill's name; false without the skill or its name text.
bool SkillName(const CSkillDef* skill, std::wstring& name) {
  // The name is written only on success, so a caller's string stays as it was on failure.
  const wchar_t* text = nullptr;
  if (skill == nullptr || !GetDefString(skill->GetNameNo(), text)) return false;
  name = text;
  return true;
}

std::wstring SkillLevelText(const CSkillDef& skill) {
  return crt::Format(L"%s %d", TTW(224).c_str(), skill.GetAbil(1));
}

std::wstring OneDecimal(int64_t hundredths) { return crt::Format(L"%.1f", static_cast<double>(hundredths) / 100.0); }

int32_t SlotValue(const SlotTable* slots, int32_t type) {
  // Set beforehand, so that a search that finds and writes nothing gives 0.
  int32_t value = 0;
  FindSlotValue(slots, type, value);
  return value;
}

void AppendSkillForms(const AbilLine& line, std::wstring& out) {
  const uint16_t type = line.type;
  const std::wstring black = line.colour ? L"{C=0xFF000000}" : L"";
  // May be null, since the value is a skill number only for some of these types; the branches that
  // use it check it through the name lookup.
  const CSkillDef* skill = FindSkill(line.value);
  std::wstring skillName;
  if (type == 3111 || type == 3112) {
    // Without a usable skill nothing is appended, not even the name, but the caller still ends the
    // line. On success 3111 puts the ability's name after the skill and 3112 leaves it out.
    if (line.value <= 0 || line.value > INT32_MAX ||
        !AppendSkillWithLevel(static_cast<int32_t>(line.value), line.colour, out)) {
      return;
    }
    if (type == 3111) out += line.name;
  } else if (IsBetween(type, 3150, 3159)) {
    out += L"    " + line.name;
    // A missing skill leaves just the indented ability name.
    if (line.value >= 1 && SkillName(skill, skillName)) out += L" " + skillName + L" " + black + SkillLevelText(*skill);
  } else if (IsBetween(type, 3160, 3169)) {
    out += L"    " + line.name + L" " + (line.value > 0 ? line.Percent() : line.Warn(line.Percent()));
  } else {
    // What remains is 3170 to 3179, where the value only chooses between two fixed texts.
    out += L"    " + line.name + L" " + TTW(line.value > 0 ? 790425 : 790426);
  }
}

void AppendTemplate(const AbilLine& line, std::wstring& out) {
  // The second number sits ten types higher: a line of type 13001 looks for 13011. It also decides
  // which of two sentences is used.
  const int32_t bonus = SlotValue(line.slots, line.type + 10);
  std::wstring text = TTW(790800) + TTW(bonus != 0 ? 790802 : 790803);
  ReplaceAll(text, L"#PER#", Kt::vstring(OneDecimal(line.value)));
  ReplaceAll(text, L"#PER1#", Kt::vstring(OneDecimal(0)));
  ReplaceAll(text, L"#VALUE#", Kt::vstring(std::to_wstring(bonus)));
  out += text;
}

void AppendSentence(const AbilLine& line, std::wstring& out) {
  std::wstring text;
  if (!AppendAbilLabel(line.type, text)) return;
  ReplaceAll(text, L"{PER}", Kt::vstring(OneDecimal(line.value)));
  if (line.type == 7631 || line.type == 7661) {
    // These two types take a second number from a partner type in the slot table. For the others a
    // {VALUE} in the label would stay as it is.
    const int32_t slotType = line.type == 7631 ? 7641 : 7671;
    ReplaceAll(text, L"{VALUE}", Kt::vstring(std::to_wstring(SlotValue(line.slots, slotType))));
  }
  out += text;
}

// False when the skill's name does not resolve.
bool AppendSkillSentence(const AbilLine& line, std::wstring& out) {
  const CSkillDef* skill = FindSkill(line.value);
  // An unknown skill adds nothing but still lets the line end normally, whereas a skill without a
  // name stops the line.
  if (skill == nullptr) return true;
  std::wstring name;
  if (!SkillName(skill, name)) return false;
  std::wstring text = TTW(799473);
  ReplaceAll(text, L"#SKILL#", Kt::vstring(name));
  out += text;
  return true;
}

// Seconds of type 2012; false when the duration text ended the line.
bool AppendTime(const AbilLine& line, std::wstring& out, bool bracket) {
  // The value is in thousandths of a second and is cut to tenths for the comparison: 61250 gives
  // 612, then 61.2, and the duration text is made from 61 whole seconds.
  const float seconds = static_cast<float>(line.value / 100) * 0.1f;
  if (seconds > 60.0f) {
    MakeDurationText(static_cast<int64_t>(seconds), out, true);
    // With a bracket open the line must go on so that the caller closes it; otherwise it ends here
    // without suffix or line break.
    return bracket;
  }
  // Uses as many decimals as the value needs: 1234 gives 1.234, 1250 gives 1.25 and 1500 gives
  // 1.5.
  const wchar_t* format = line.value % 10 >= 1 ? L"%.3f" : line.value % 100 >= 10 ? L"%.2f" : L"%.1f";
  std::wstring text;
  crt::TryFormat(text, format, static_cast<double>(line.value) / 1000.0);
  // At most 28 characters of the number are kept before the unit's text.
  out += text.substr(0, kSecondsUnits - 1) + TTW(9);
  return true;
}

void AppendLevelRange(const AbilLine& line, std::wstring& out) {
  const int32_t ceiling = line.DefAbil(563);
  const int32_t slot = line.def != nullptr ? line.def->GetEquipPos() : 0;
  // Each equipment position has its own reduction ability: position 3 reads 4408. Without a
  // definition position 0 is used.
  const int32_t reduction = line.player.GetAbil(static_cast<uint16_t>(4405 + slot));
  // The reduction is added to the player's level instead of lowering the requirement: level 45
  // with a reduction of 5 meets a requirement of 50. The same sum is measured against the ceiling.
  const int32_t level = line.player.GetAbil(1) + reduction;
  std::wstring text = line.name + L":   ";
  if (line.colour && (level < line.value || (ceiling > 0 && level > ceiling))) text += TTW(89999);
  if (line.value != 0) text += std::to_wstring(line.value);
  if (reduction > 0) {
    if (line.colour) text += TTW(40062);
    text += L"(" + TTW(5001) + L" " + std::to_wstring(reduction) + L")";
    if (line.colour) text += TTW(40011);
  }
  // A minimum of 10 and a ceiling of 20 read 10 - 20; without a minimum only 20 is written, and
  // without a ceiling only 10.
  if (ceiling != 0) text += (line.value != 0 ? L" - " : L"") + std::to_wstring(ceiling);
  if (line.colour) text += TTW(40011);
  out += text;
}

// False when the count line is not shown at all.
bool AppendCountLine(const AbilLine& line, std::wstring& out) {
  if (line.def == nullptr || (line.def->IsType(32) && line.def->IsType(2))) return false;
  // Nothing is appended for these items, yet the line still gets its normal ending.
  if (line.DefAbil(5026) == 203 || line.def->IsHugeMaxAmount()) return true;
  // A broken item shows 0 whatever count it holds.
  const int32_t count = line.item.EnchantInfo().IsBroken() ? 0 : line.item.Count();
  const int32_t kind = line.DefAbil(5019);
  if (kind == 13) {
    out += TTW(50410);
  } else if (kind == 20 || kind == 120) {
    out += TTW(5020);
  } else {
    if (count == 0 && line.colour) out += TTW(89999);
    out += TTW(50411);
  }
  out += L":   " + std::to_wstring(count);
  if (!line.def->IsType(4)) {
    const int32_t maximum = GetMaxDurability(line.item);
    const std::wstring text = std::to_wstring(maximum);
    // A maximum that differs from the definition's, higher or lower, is written as a warning.
    out += L"/" + (maximum != line.def->GetMaxAmount() ? line.Warn(text) : text);
  }
  if (kind != 13 && count == 0 && line.colour) out += TTW(40011);
  return true;
}

// The class, gender and level checks against the player.
std::wstring ClassText(const AbilLine& line) {
  const std::wstring text = TextOfNumber(30000 + line.value);
  // Without a definition no class bit is set, so the class text is written as a warning.
  const uint64_t mask = line.def != nullptr ? static_cast<uint64_t>(line.def->GetAbil64(2024)) : 0;
  // The player's class is turned into one bit; the text stays plain only when the item's mask
  // holds it.
  return (mask & ClassBit(line.player.GetAbil(2))) == 0 ? line.Warn(text) : text;
}

// The form of the type; false when the function ends with it.
bool AppendForm(const AbilLine& line, std::wstring& out, bool bracket) {
  // The first matching branch wins, so a type added to an earlier list never reaches its later
  // form. Types that match nowhere fall through to the plain name and value.
  const uint16_t type = line.type;
  const std::wstring value = std::to_wstring(line.value);
  if (IsMarkedRate(type)) {
    out += line.marker + line.name + line.Signed(line.Percent());
  } else if (IsIn(type, {7092, 7102, 7222, 7232, 7332, 7342})) {
    out += line.name + line.Signed(line.Percent());
  } else if (IsMarkedValue(type)) {
    out += line.marker + line.name + line.Signed(value);
    // For zero and below the warning has already added this end text; only positive values need it
    // here.
    if (line.value > 0 && line.colour) out += TTW(40011);
  } else if (IsIn(type, {7131, 7141, 7311})) {
    out += line.name + line.Signed(value);
  } else if (IsIn(type, {7011, 7031})) {
    // These are thousandths, not hundredths: 1500 reads 1.500 before the unit's text.
    out += line.name + line.Signed(crt::Format(L"%.3f", line.value / 1000.0)) + TTW(90002);
  } else if (type == 3930) {
    out += line.name + line.Signed(crt::Format(L"%.1f%%", line.value / 1000.0));
  } else if (IsElementRateType(type)) {
    out += line.name + L": " + crt::Format(L"%.1f", line.value / 100.0) + L"%";
  } else if (type == 3079) {
    out += line.name + L":   " + crt::Format(L"%.1f", line.value / 100.0) + L"%";
  } else if (IsIn(type, {101, 105, 50790})) {
    // Returning true without text keeps the suffix and line end; the zero checks of 563, 2012 and
    // 2025 return false and drop those too.
    if (line.value == 0 || line.def == nullptr || !line.def->IsType(4)) return true;
    if (type == 50790) {
      out += value + TTW(40906);
    } else {
      out += TTW(type == 101 ? 40907 : 40908) + value;
    }
  } else if (IsIn(type, {201, 202})) {
    out += line.name + L":   " + TextOfNumber(50100 + line.value);
  } else if (type == 563) {
    if (line.value == 0) return false;
    // A ceiling, so the warning comes when the player's level is above it; a level equal to it
    // still passes.
    out += line.name + L":   " + (line.player.GetAbil(1) > line.value ? line.Warn(value) : value);
  } else if (type == 2012) {
    if (line.value == 0) return false;
    out += TTW(48) + L":   ";
    return AppendTime(line, out, bracket);
  } else if (IsIn(type, {2024, 5001, 5003, 5004})) {
    out += line.name + L":   " + ClassText(line);
  } else if (type == 2025) {
    // Still shown with a minimum of 0 as long as the definition has a ceiling.
    if (line.value == 0 && line.DefAbil(563) == 0) return false;
    AppendLevelRange(line, out);
  } else if (type == 5002) {
    out += line.name + L":   ";
    AppendEquipPosName(static_cast<int32_t>(line.value), line.DefAbil(5019) == 82, out);
  } else if (type == 5005) {
    // Only 1 and 2 have a text, 50201 and 50202; other values add nothing.
    if (line.value <= 0 || line.value >= 3) return true;
    const std::wstring gender = TextOfNumber(50200 + line.value);
    out += line.name + L":   " + (line.player.GetAbil(3) != line.value ? line.Warn(gender) : gender);
  } else if (type == 5011) {
    return true;
  } else if (type == 5014) {
    return AppendCountLine(line, out);
  } else if (type == 7152) {
    return false;
  } else if (type == 7161) {
    if (line.value > 0) out += line.name + L":   " + value;
  } else if (IsIn(type, {3111, 3112}) || IsBetween(type, 3150, 3179)) {
    AppendSkillForms(line, out);
  } else if (IsBetween(type, 13001, 13010)) {
    AppendTemplate(line, out);
  } else if (IsIn(type, {7631, 7661, 8001, 8011})) {
    AppendSentence(line, out);
  } else if (type == 53000) {
    return AppendSkillSentence(line, out);
  } else {
    out += line.name + L": " + value;
  }
  return true;
}

// A companion's item is measured against the companion: the unit whose
// GUID the player's inventory names as its owner, when there is one.
const CUnit& ComparedUnit(const CItemDef* def, const CUnit& player) {
  // The inventory is looked at only for items with those limit bits, so for others the null leads
  // straight back to the player.
  const QdInventory* inventory = def != nullptr && def->HasLimitBits4Or8() ? player.GetInven() : nullptr;
  if (inventory == nullptr || inventory->GetOwnerGuid().IsNull()) return player;
  CUnit* owner = nullptr;
  // Falls back to the player when the owner cannot be found, so the caller has a unit to compare
  // with in each case.
  return UIScriptServices().FindPilot(inventory->GetOwnerGuid(), owner) && owner != nullptr ? *owner : player;
}

// The item's card expiry date has come (or is no valid date).
bool CardsExpired(const QdBase_Item& item) {
  SCardExpireInfo expiry;
  // An item that carries no expiry data does not count as expired.
  return item.GetExtendData(expiry) && expiry.GetRemainSeconds() == 0;
}

}  // namespace

bool AppendSkillWithLevel(int32_t skillNo, bool colour, std::wstring& out) {
  const CSkillDef* skill = FindSkill(skillNo);
  std::wstring name;
  // Nothing is appended before this check, so a false result leaves the text untouched.
  if (!SkillName(skill, name)) return false;
  out += name + L" " + (colour ? L"{C=0xFF000000}" : L"");
  // A skill with ability 3124 set is written without its level.
  if (skill->GetAbil(3124) == 0) out += SkillLevelText(*skill);
  return true;
}

void MakeAbilString(const QdBase_Item& item, const CItemDef* def, uint16_t type, int32_t value, std::wstring& out,
                    const SlotTable* slotTable, const QdBase_Item* infoItem, bool bracket, bool withName,
                    int32_t ampFlag, bool lineEnd, bool colour, bool noMarker) {
  std::wstring name;
  // Leaves before anything is appended when the type has no name. Type 53000 goes on without one,
  // as its sentence names a skill instead.
  if (withName && type != 53000 && !AppendAbilName(type, name)) return;
  std::wstring suffix;
  if (ampFlag != 0) {
    // One colour text follows the name and another ends the suffix, so in forms that write name,
    // value and suffix the two enclose the value.
    if (colour) name += TTW(1548);
    const uint32_t level = item.EnchantInfo().GetAmplifyLevel();
    if (level != 0 && def != nullptr) {
      const int32_t rate = GetAmplifyRate(type, GetEquipCategory(def), def->GetAbil(2025), static_cast<int32_t>(level));
      suffix = TTW(1606);
      // The rate is in ten-thousandths: 12500 is written as 1.25. With amplify level 0 or no
      // definition no rate is added.
      ReplaceAll(suffix, L"#AMP_RATE#", Kt::vstring(crt::Format(L"%.2f", rate / 10000.0)));
    }
    if (colour) suffix += TTW(226);
  }
  if (bracket) out += L"[ ";
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return;
  int64_t shown = value;
  // These types are shown with the opposite sign: a stored -500 of type 7012 reads +5.0%. The
  // value was widened first, since the lowest 32-bit number has no positive partner in 32 bits.
  if (IsIn(type, {3934, 7011, 7012, 7031, 7032})) shown = -shown;
  const bool sealExempt = IsIn(type, {563, 2024, 2025, 5002, 5011, 5014, 53000});
  // An item whose option grade is -1 opens a warning ahead of the form, except for the seven types
  // listed above.
  if (!sealExempt && colour && Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item) == -1) {
    out += TTW(89999);
  }
  if (colour && infoItem != nullptr && CardsExpired(*infoItem)) out += TTW(40061);
  // The compared unit is settled once here, so all checks of the line use the same one. Leaving
  // out the marker means an empty text, which the forms append like any other.
  const AbilLine line{item, def, type, shown, colour, name, noMarker ? std::wstring() : TTW(40063),
                      ComparedUnit(def, *player), slotTable};
  if (!AppendForm(line, out, bracket)) return;
  // In brackets neither the suffix nor the line end is written, whatever the caller asked for.
  if (bracket) {
    out += L"] ";
    return;
  }
  out += suffix + (lineEnd ? L"\n" : L" ");
}
