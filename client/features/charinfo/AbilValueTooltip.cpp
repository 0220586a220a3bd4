/*
 * Builds the tooltip text for one ability value of the character window. ViewPlusAbilValue finds
 * the unit and the ability through the window tree, then a TooltipText gathers heading, value part
 * and body into one string. The body depends on the base ability: a success rate with its sources,
 * a capped rate with its sources, or a general text with a breakdown. Placeholders such as "#VAL#"
 * are replaced across the whole string gathered so far, so each has to be filled in before the
 * next text with the same placeholder is added.
 */
#include "client/features/charinfo/AbilValueTooltip.h"

#include <algorithm>
#include <cfloat>

#include "base/text/vstring.h"
#include "client/features/tooltips/AbilBreakdownText.h"
#include "client/features/tooltips/AbilValueText.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"
#include "rules/items/QdInventory.h"
#include "rules/items/UnitAttackTotals.h"
#include "rules/skills/CombatRates.h"
#include "rules/skills/DerivedAbilFormulas.h"
#include "rules/skills/QdUnitEffectMgr.h"
#include "rules/tables/DefString.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace charinfo {
namespace {

// These are numbers of interface texts and not colour values, so they take effect only through
// TTW.
constexpr int32_t kNormal = 40011;
constexpr int32_t kHighlight = 40012;
constexpr int32_t kNegative = 89999;

// A true flag keeps the line of that source even when its value is 0. Any true flag also keeps the
// heading of the section.
struct SForce {
  bool unit;
  bool equipment;
  bool effects;
};

// The unit's own value is still listed under this setting, but only when it is not 0.
constexpr SForce kEquipAndEffects{false, true, true};
constexpr SForce kEverySource{true, true, true};

std::wstring Formatted(const wchar_t* format, double value) {
  std::wstring out;
  crt::TryFormat(out, format, value);
  return out;
}

void ReplaceEvery(std::wstring& text, const std::wstring& placeholder, const std::wstring& with) {
  ReplaceAll(text, placeholder, Kt::vstring(with));
}

// Both forms of an ability share one resist type. The 0 for the rest makes AppendSourceLines skip
// the section.
uint16_t ResistType(uint16_t ability) {
  switch (ability) {
    case 7121: case 7123: return 9021;
    case 7131: case 7133: return 9011;
    case 7141: case 7143: return 9031;
    case 7311: case 7313: return 9001;
    default: return 0;
  }
}

bool IsRateAbility(uint16_t ability) {
  switch (ability) {
    case 7121: case 7123: case 7131: case 7133: case 7141: case 7143:
    case 7151: case 7153: case 7311: case 7313: case 7821: case 7823: return true;
    default: return false;
  }
}

// Checked against the number stored in the row, before ViewPlusAbilValue swaps any number for
// another.
bool HasNoTooltip(uint16_t ability) {
  switch (ability) {
    case 7041: case 7051: case 7061: case 7071: case 10: case 13: case 16: case 19: return true;
    default: return false;
  }
}

// The text of one unit: its value pieces, lines and rates.
class TooltipText {
 public:
  // Keeps a reference, so the unit must outlive this object. The level is read once, from ability
  // 1.
  explicit TooltipText(CUnit& unit) : unit_(unit), level_(unit.GetAbil(1)) {}

  std::wstring& Text() { return text_; }
  int32_t Level() const { return level_; }

  // FLT_MAX goes in as the value to be limited, so getting it back means that no limit applies.
  // That case becomes 0, which callers read as "no cap". The unit itself is passed along only for
  // a player.
  float Cap(uint16_t type) const {
    const float cap =
        CS_LimitValue(type, FLT_MAX, level_, level_, unit_.IsUnitType(UT_PLAYER) ? &unit_ : nullptr);
    return cap == FLT_MAX ? 0.0f : cap;
  }

  // Rates are stored in hundredths of a per cent: 1250 becomes 12.5 and is shown as "12.5%". The
  // text is added first and its placeholder replaced afterwards, and a negative value is followed
  // by kNormal so that its style does not run on into the next line.
  void AppendValueText(int32_t number, const std::wstring& placeholder, float value, bool rate) {
    if (rate) value /= 100.0f;
    if (value < 0.0f) text_ += TTW(kNegative);
    text_ += TTW(number);
    if (rate) text_ += L"%";
    ReplaceEvery(text_, placeholder, Formatted(rate ? L"%.1f" : L"%.0f", value));
    if (value < 0.0f) text_ += TTW(kNormal);
  }

  // With force set, an ability without a cap still gets the line, showing 0.
  void AppendMaxLine(uint16_t type, bool force, bool rate) {
    const float cap = Cap(type);
    if (cap == 0.0f && !force) return;
    text_ += TTW(791580) + L"(";
    AppendValueText(791557, L"#MAX#", cap, rate);
    text_ += L")\n";
  }

  void AppendSourceLines(uint16_t type, int32_t number, SForce force, bool rate) {
    if (type == 0) return;
    const int32_t own = unit_.GetAbil(type);
    const int32_t worn = unit_.GetInven()->GetAbil(type);
    const int32_t effects = unit_.GetEffectMgr().GetAbil(type);
    // The section with its heading disappears only if all three values are 0 and no line is
    // forced.
    if (own == 0 && worn == 0 && effects == 0 && !force.unit && !force.equipment && !force.effects) return;
    Heading(number);
    AppendSource(791577, own, force.unit, rate);
    AppendSource(791578, worn, force.equipment, rate);
    AppendSource(791579, effects, force.effects, rate);
  }

  // Needs "#RATE#" to be in the text already. The rate counts 10000 as 100 per cent, so 8750 shows
  // as 87.5%, and the clamp is needed because callers pass sums and differences that can leave the
  // range, such as 12000.
  void ReplaceRate(int64_t rate) {
    const float percent = std::clamp(static_cast<float>(rate) / 100.0f, 0.0f, 100.0f);
    const std::wstring shown =
        TTW(percent > 0.0f ? 1548 : 1554) + Formatted(L"%.1f", percent) + L"%" + TTW(1554);
    ReplaceEvery(text_, L"#RATE#", shown);
  }

  void Heading(int32_t number) { text_ += TTW(kHighlight) + L"\n[" + TTW(number) + L"]\n" + TTW(kNormal); }

 private:
  void AppendSource(int32_t number, int32_t value, bool force, bool rate) {
    if (value == 0 && !force) return;
    AppendValueText(number, L"#VAL#", static_cast<float>(value), rate);
    text_ += L"\n";
  }

  CUnit& unit_;
  int32_t level_;
  std::wstring text_;
};

// The factors are globals that this code only reads. AppendValuePart calls this after
// GetRatedAttack; keep that order. Abilities other than these three get no line.
void AppendFactorLine(TooltipText& tip, uint16_t ability) {
  std::wstring factor;
  if (ability == 7133) {
    factor = std::to_wstring(g_iLastFactor145);
  } else if (ability == 7313) {
    factor = std::to_wstring(g_iLastFactor144);
  } else if (ability == 7143) {
    factor = Formatted(L"%.1f", g_fLastFactor146) + L" + 15";
  } else {
    return;
  }
  tip.Text() += TTW(kHighlight) + TTW(791584) + L": " + TTW(40014) + TTW(7951585) + TTW(kNormal) + L" X " + factor +
                L"\n";
}

void AppendValuePart(TooltipText& tip, CUnit& unit, uint16_t ability, uint16_t base) {
  std::wstring& text = tip.Text();
  const bool decimals = tip.Level() != 0;
  // Other abilities show the unit's plain value of the base ability, without the cap check below.
  if (!IsRateAbility(ability)) {
    text += TTW(kHighlight) + L"[" + TTW(3010) + L"]\n" + TTW(1301) + TTW(3010) + L" " + TTW(5050) + L": ";
    FormatAbilValue(text, ability, unit.GetAbil(base), decimals);
    text += L"\n" + TTW(kNormal);
    return;
  }
  text += TTW(kNormal) + TTW(3010) + L" " + TTW(5050) + L": ";
  const int32_t value = GetRatedAttack(&unit, ability);
  FormatAbilValue(text, ability, value, decimals);
  const float cap = tip.Cap(ability);
  // The value is printed in full even when it exceeds the cap; the marker behind it is the only
  // sign.
  if (cap != 0.0f && cap < static_cast<float>(value)) text += TTW(791580) + TTW(791586);
  text += L"\n";
  AppendFactorLine(tip, ability);
}

// The success-rate lines, and the rate that replaces "#RATE#".
void AppendRateBody(TooltipText& tip, uint16_t ability, uint16_t base, CUnit& unit) {
  // The switch runs on the base ability, so both forms of an ability share a body. CS_GetRate gets
  // the same unit on both sides: the rate shown is that of the unit against an equal of itself.
  const uint16_t rate = GetRateAbilType(ability);
  const uint16_t resist = ResistType(ability);
  const int32_t level = tip.Level();
  std::wstring& text = tip.Text();
  switch (base) {
    case 7121:
      tip.AppendMaxLine(base, true, false);
      tip.AppendSourceLines(base, 791551, kEquipAndEffects, false);
      tip.AppendSourceLines(rate, 791581, kEquipAndEffects, true);
      tip.AppendSourceLines(resist, 791582, kEquipAndEffects, true);
      tip.Heading(791583);
      text += TTW(791571) + L"\n";
      tip.ReplaceRate(CS_GetRate(3, &unit, &unit, nullptr, 0));
      text += L"\n" + TTW(kHighlight) + TTW(791573);
      return;
    case 7131: {
      tip.AppendMaxLine(base, true, false);
      tip.AppendSourceLines(base, 791556, kEverySource, false);
      tip.AppendSourceLines(rate, 791561, kEquipAndEffects, true);
      tip.AppendSourceLines(resist, 791562, kEquipAndEffects, true);
      tip.Heading(791563);
      const int32_t hit = unit.GetAbil(7311);
      text += TTW(791570) + L"\n";
      // The source lines above have already used up their own "#VAL#", so this fills only the one
      // in the text just added.
      ReplaceEvery(text, L"#VAL#", std::to_wstring(hit));
      // The part that the unit's own 7311 value yields at equal level is taken off the rate: 3000
      // - 500 = 2500 shows as 25.0%. The 64-bit operand keeps the subtraction from overflowing.
      tip.ReplaceRate(int64_t{CS_GetRate(2, &unit, &unit, nullptr, 0)} -
                      CS_CalcRate(7311, hit, 9001, 0, level, level, &unit));
      return;
    }
    case 7141:
      tip.AppendMaxLine(base, true, false);
      tip.AppendSourceLines(base, 791553, kEverySource, false);
      tip.AppendSourceLines(rate, 791564, kEquipAndEffects, true);
      tip.AppendSourceLines(resist, 791565, kEquipAndEffects, true);
      tip.Heading(791566);
      text += TTW(791572) + L"\n";
      tip.ReplaceRate(CS_GetRate(4, &unit, &unit, nullptr, 0));
      text += L"\n" + TTW(kHighlight) + TTW(791576);
      return;
    case 7311: {
      // Unlike the other three bodies, this one leaves out the cap line when there is no cap.
      tip.AppendMaxLine(base, false, false);
      tip.AppendSourceLines(base, 791555, kEverySource, false);
      tip.AppendSourceLines(rate, 791558, kEquipAndEffects, true);
      tip.AppendSourceLines(resist, 791559, kEquipAndEffects, true);
      tip.Heading(791560);
      const int32_t dodge = unit.GetAbil(7131);
      text += TTW(791569) + L"\n";
      ReplaceEvery(text, L"#VAL#", std::to_wstring(dodge));
      // The part of the unit's own 7131 value is taken off and a full 10000 added: 200 - 800 +
      // 10000 = 9400 shows as 94.0%. Results above 10000 are cut to 100 by ReplaceRate.
      tip.ReplaceRate(int64_t{CS_GetRate(1, &unit, &unit, nullptr, 0)} -
                      CS_CalcRate(7131, dodge, 9011, 0, level, level, &unit) + 10000);
      return;
    }
    default:
      return;
  }
}

void AppendGeneralBody(TooltipText& tip, CUnit& unit, uint16_t ability, uint16_t base) {
  int64_t value = unit.GetAbil(base);
  // 800 is shown as a hundredth of its stored value with the fraction cut off, so 12345 gives 123.
  // 7202 takes its value from 4102, the number that ViewPlusAbilValue replaced by 7202.
  if (ability == 800) {
    value = static_cast<int64_t>(static_cast<float>(unit.GetAbil(800)) * 0.01f);
  } else if (ability == 7202) {
    value = unit.GetAbil(4102);
  } else if (IsRange30011Abil(ability)) {
    value = unit.GetAbil(static_cast<uint16_t>(ability + 320));
  }
  std::wstring& text = tip.Text();
  text += TTW(5992) + L": ";
  FormatAbilValue(text, ability, value, tip.Level() != 0);
  text += L"\n";
  // The equipment's share of the value under its description heading.
  std::wstring description = L"\n" + TTW(kHighlight) + L"[" + TTW(3004) + L"]" + TTW(kNormal);
  // Starts at 0 because it is added to the value further down, whether or not a breakdown was
  // made.
  int32_t extra = 0;
  if (MakeAbilBreakdownText(ability, description, &unit, &extra)) text += description;
  if (base == 7221 || base == 7331) {
    const bool physical = base == 7221;
    const int32_t stored = unit.GetAbil(physical ? 2080 : 2081);
    // A stored 0 stands for the neutral 10000. With 12000 stored and 500 added the rate is 12500,
    // the share 0.25 and the text 25.0%; on a value plus extra of 800 the bracket shows 200, its
    // fraction cut off.
    const int64_t rate = int64_t{stored == 0 ? 10000 : stored} + unit.GetAbil(physical ? 2480 : 2481);
    const float share = static_cast<float>(rate - 10000) / 10000.0f;
    text += L"\n" + TTW(kHighlight) + L"[" + TTW(790804) + L"]\n" + TTW(1301) + TTW(790805) + L": " +
            Formatted(L"%.1f", share * 100.0f) + L"%(" + TTW(790807) + L" " +
            std::to_wstring(static_cast<int64_t>(static_cast<float>(value + extra) * share)) + L")\n" + TTW(kNormal);
  }
  text += L"\n" + TTW(kHighlight) + TTW(5070);
}

void AppendBody(TooltipText& tip, CUnit& unit, uint16_t ability, uint16_t base) {
  switch (base) {
    case 7121: case 7131: case 7141: case 7311:
      AppendRateBody(tip, ability, base, unit);
      return;
    case 7151:
    case 7821: {
      const bool block = base == 7821;
      // These two abilities are rates themselves, so their cap and sources are printed in per cent
      // and there are no separate rate and resist sections.
      tip.AppendMaxLine(base, true, true);
      tip.AppendSourceLines(base, block ? 791567 : 791568, block ? kEquipAndEffects : kEverySource, true);
      tip.Text() += L"\n" + TTW(kHighlight) + TTW(block ? 791573 : 791576);
      return;
    }
    default:
      // A rate ability whose base has no case above ends with its value part.
      if (IsRateAbility(ability)) return;
      AppendGeneralBody(tip, unit, ability, base);
  }
}

}  // namespace

std::wstring ViewPlusAbilValue(XUI::CXUI_Wnd* value) {
  if (value == nullptr) return std::wstring();
  const XUI::CXUI_Wnd* row = value->Parent();
  const XUI::CXUI_Wnd* page = row != nullptr ? row->Parent() : nullptr;
  int32_t number = 0;
  // The number is read only if the stored data has exactly the size of an int32_t; otherwise it
  // stays 0.
  if (value->GetCustomDataSize() == sizeof number) value->CopyCustomDataTo(&number, sizeof number);
  CUnit* unit = page != nullptr ? FindUnit(page->OwnerGuid()) : nullptr;
  if (unit == nullptr || unit->IsUnitType(UT_PET)) return std::wstring();
  auto ability = static_cast<uint16_t>(number);
  if (HasNoTooltip(ability)) return std::wstring();
  // Both swaps must come before the base ability and the name are looked up, so that heading,
  // value and body speak of the same ability.
  if (ability == 4103) ability = 800;
  if (ability == 4102) ability = 7202;
  const uint16_t base = GetBasicAbilType(ability);
  TooltipText tip(*unit);
  const wchar_t* name = nullptr;
  if (GetAbilName(ability, name) && name != nullptr) {
    tip.Text() += TTW(4208) + name + L" " + TTW(5049) + TTW(kNormal) + L"\n\n";
  }
  AppendValuePart(tip, *unit, ability, base);
  AppendBody(tip, *unit, ability, base);
  return tip.Text();
}

}  // namespace charinfo
