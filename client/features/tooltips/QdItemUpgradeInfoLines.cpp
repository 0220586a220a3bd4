// The attack and defence lines of an item tooltip made from the totals, and
// the per-source lines of an ability breakdown.
#include <initializer_list>
#include <string>

#include "base/util/Saturate.h"
#include "client/features/tooltips/AbilValueText.h"
#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kUpgradeWeaponPositionBit = 0x40;
constexpr size_t kSuffixUnits = 29;

// "\n" (first line only), "tt5050 <label>:  " and the values, ended by 40011.
std::wstring LineOf(bool first, int32_t label, const std::wstring& values) {
  return (first ? L"\n" : L"") + TTW(5050) + L" " + TTW(label) + L":  " + values + TTW(40011);
}

}  // namespace

// Bit 0x40 of ability 5002 is enough alone. The limit bits also need one of the four abilities to
// be nonzero. True means the totals are shown as low and high pairs, false as single values.
bool QdItemUpgradeInfo::UsesAttackPairs(const CItemDef& def) {
  if ((def.GetAbil(5002) & kUpgradeWeaponPositionBit) != 0) return true;
  if (!def.HasLimitBits4Or8()) return false;
  return def.GetAbil(7221) != 0 || def.GetAbil(7231) != 0 || def.GetAbil(7331) != 0 || def.GetAbil(7341) != 0;
}

void QdItemUpgradeInfo::AppendUpgradeLine(std::wstring& text, const CItemDef& def, bool first) const {
  if (m_wSourceWord != 0) text += L"{C=" + TTW(4101) + L"/}";
  if (UsesAttackPairs(def)) {
    // Totals 1 and 2 are the first line's pair, 3 and 4 the second's; 5 and 6 are the single
    // values of the two lines. Totals of 120 and 150 in 1 and 2 read "120 - 150".
    const int low = first ? 1 : 3;
    const std::wstring pair = std::to_wstring(GetTotal(low)) + L" - " + std::to_wstring(GetTotal(low + 1));
    text += LineOf(first, first ? 5003 : 5004, pair);
    return;
  }
  text += LineOf(first, first ? 5041 : 5042, std::to_wstring(GetTotal(first ? 5 : 6)));
}

bool QdItemUpgradeInfo::AppendSourceLine(std::wstring& text, const CItemDef& def, bool first, bool withName) const {
  if (IsEmpty()) return false;
  std::wstring values;
  // The limit bits suffice here, without the four abilities that UsesAttackPairs asks for.
  if ((def.GetAbil(5002) & kUpgradeWeaponPositionBit) != 0 || def.HasLimitBits4Or8()) {
    const int low = first ? 1 : 3;
    // A pair is left out only when both ends are zero; 0 and 15 still give "0 - 15".
    if (GetTotal(low) == 0 && GetTotal(low + 1) == 0) return false;
    values = std::to_wstring(GetTotal(low)) + L" - " + std::to_wstring(GetTotal(low + 1));
  } else {
    const int32_t value = GetTotal(first ? 5 : 6);
    if (value == 0) return false;
    values = std::to_wstring(value);
  }
  // Text is touched only from here on, so a false return leaves it unchanged and the caller can
  // count lines by the result.
  if (withName) text += GetSourceText() + L":  ";
  text += values;
  if (withName) text += L"\n";
  return true;
}

void QdItemUpgradeInfo::AppendCompareSuffix(std::wstring& text, const CItemDef& def, bool first,
                                            const QdItemUpgradeInfo& equipped) const {
  // Of a pair only the upper value is compared: total 2 on the first line, 4 on the second.
  const int total = UsesAttackPairs(def) ? (first ? 2 : 4) : (first ? 5 : 6);
  // Widened before subtracting, since two 32-bit totals can differ by more than 32 bits hold:
  // 2000000000 against -2000000000 is 4000000000.
  const int64_t difference = int64_t{GetTotal(total)} - equipped.GetTotal(total);
  std::wstring part;
  if (difference == 0) {
    part = crt::Format(L" (%s)", TTW(5002).c_str());
    FitTextBuffer(part, kSuffixUnits);
    text += part;
    return;
  }
  const bool higher = difference > 0;
  // The word tells the direction, so the number is printed without a sign: -35 becomes the text
  // 5001 and 35.
  part = crt::Format(L" (%s %I64d)", TTW(higher ? 5000 : 5001).c_str(), higher ? difference : -difference);
  FitTextBuffer(part, kSuffixUnits);
  // The leading text and the closing 40011 are added after the cut to 29 units, so a long word
  // cannot cost the line its ending.
  text += TTW(higher ? 89999 : 89998) + part + TTW(40011);
}

int32_t QdItemUpgradeInfo::AppendSourceLines(const CUnit* unit, std::wstring& text, const QdBase_Item& item,
                                             const CItemDef* def, bool first) {
  if (def == nullptr) return 0;
  const SEnchantInfo& enchant = item.EnchantInfo();
  QdItemUpgradeInfo info;
  info.AddFromDef(unit, item, def);
  // The definition's own line is written but not counted; the result is the number of further
  // sources that gave a line.
  info.AppendSourceLine(text, *def, first, true);
  // The order here is the order of the lines. The unary plus turns each lambda into a plain
  // function pointer, which gives the list one element type; without it the lambdas would have
  // five different types and auto could not deduce the list.
  const auto fills = {
      +[](QdItemUpgradeInfo& into, const CUnit*, const QdBase_Item& of, const CItemDef* d, const SEnchantInfo& e) {
        into.AddFromEnchant(of, d, e, e.GetPlusLevel());
      },
      +[](QdItemUpgradeInfo& into, const CUnit* u, const QdBase_Item& of, const CItemDef* d, const SEnchantInfo& e) {
        into.AddFromBaseOption(u, of, d, e);
      },
      +[](QdItemUpgradeInfo& into, const CUnit* u, const QdBase_Item& of, const CItemDef* d, const SEnchantInfo& e) {
        into.AddFromSocket(u, of, d, e);
      },
      +[](QdItemUpgradeInfo& into, const CUnit* u, const QdBase_Item& of, const CItemDef* d, const SEnchantInfo& e) {
        into.AddFromRarityOption(u, of, d, e);
      },
      +[](QdItemUpgradeInfo& into, const CUnit* u, const QdBase_Item& of, const CItemDef* d, const SEnchantInfo&) {
        // Null for the seen sets: this breakdown is about one item, so its set is not held back by
        // another piece.
        into.AddFromItemSet(u, of, d, nullptr);
      },
  };
  int32_t lines = 0;
  for (const auto fill : fills) {
    // One object serves all sources in turn. Without the clear each line would also contain the
    // values of the sources before it.
    info.Clear();
    fill(info, unit, item, def, enchant);
    if (info.AppendSourceLine(text, *def, first, true)) ++lines;
  }
  return lines;
}

bool QdItemUpgradeInfo::IsElementValueType(uint16_t type) {
  return (type >= 30011 && type <= 30015) || (type >= 30051 && type <= 30055);
}

bool QdItemUpgradeInfo::AppendAbilTotalLine(std::wstring& text, uint16_t type) {
  constexpr uint16_t kOwnerAbilOffset = 330;
  // Zero means that the type has no total of its own; the two cases below can still give it a
  // line.
  const int total = RoutedTotal(type);
  int32_t value = GetTotal(total);
  bool hasLine = total != 0;
  if (type == 7153) {
    // The sum of 7153 and 7151 is stored back into 7153, so this may run once per filled object: a
    // second call would add 7151 again. The addition is done in 64 bits and then limited, so
    // 2147483000 plus 1000 gives 2147483647.
    value = Kt::SaturateToInt32(int64_t{m_kAbils.GetAbil(7153)} + m_kAbils.GetAbil(7151));
    m_kAbils.SetAbil(7153, value);
    hasLine = true;
  } else if (IsElementValueType(type)) {
    value = m_kAbils.GetAbil(type);
    // An element value belongs to the whole, so an object with a source word shows none. Otherwise
    // the unit's ability 330 higher is used, 30341 for 30011, and without a unit the object's own
    // value stands.
    if (m_wSourceWord != 0) {
      value = 0;
    } else if (m_pkUnit != nullptr) {
      value = m_pkUnit->GetAbil(static_cast<uint16_t>(type + kOwnerAbilOffset));
    }
    m_kAbils.SetAbil(type, value);
    hasLine = true;
  }
  if (!hasLine || value == 0) return false;
  text += GetSourceText() + L" ";
  AppendAbilName(type, text);
  text += L":  ";
  FormatAbilValue(text, type, value, true);
  text += L"\n";
  return true;
}
