// The attack and defence lines of an item tooltip made from the totals.
#include <string>

#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"

namespace {

constexpr int32_t kWeaponPositionBit = 0x40;

// "\n" (first line only), "tt5050 <label>:  " and the values, ended by 40011.
std::wstring LineOf(bool first, int32_t label, const std::wstring& values) {
  return (first ? L"\n" : L"") + TTW(5050) + L" " + TTW(label) + L":  " + values + TTW(40011);
}

}  // namespace

bool QdItemUpgradeInfo::UsesAttackPairs(const CItemDef& def) {
  if ((def.GetAbil(5002) & kWeaponPositionBit) != 0) return true;
  if (!def.HasLimitBits4Or8()) return false;
  return def.GetAbil(7221) != 0 || def.GetAbil(7231) != 0 || def.GetAbil(7331) != 0 || def.GetAbil(7341) != 0;
}

void QdItemUpgradeInfo::AppendUpgradeLine(std::wstring& text, const CItemDef& def, bool first) const {
  if (m_wSourceWord != 0) text += L"{C=" + TTW(4101) + L"/}";
  if (UsesAttackPairs(def)) {
    const int low = first ? 1 : 3;
    const std::wstring pair = std::to_wstring(GetTotal(low)) + L" - " + std::to_wstring(GetTotal(low + 1));
    text += LineOf(first, first ? 5003 : 5004, pair);
    return;
  }
  text += LineOf(first, first ? 5041 : 5042, std::to_wstring(GetTotal(first ? 5 : 6)));
}
