/*
 * Builds the plus-level block from an item's enchant data. MakeGradeText decides whether there is
 * a block at all and writes its heading; an item with a plus level then gets the lines for its
 * current and next level, followed by the grade limit. The short-form option matters just for
 * items without a plus level.
 */
#include "client/features/tooltips/ItemGradeText.h"

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIItemRules.h"
#include "client/uiscript/UIOptionAccess.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr int32_t kWeaponPositionBit = 0x40;
constexpr int32_t kHighestShownGrade = 3;

// The two lines of what the plus level gives, each with what the next
// level would give in brackets.
void AppendPlusLines(const QdBase_Item& item, const CItemDef& def, std::wstring& text) {
  const SEnchantInfo& enchant = item.EnchantInfo();
  QdItemUpgradeInfo cur;
  QdItemUpgradeInfo next;
  cur.AddFromEnchant(item, &def, enchant, enchant.GetPlusLevel());
  // Both sums use the same item and enchant and differ by one level: an item at +4 is set against
  // what +5 would give.
  next.AddFromEnchant(item, &def, enchant, enchant.GetPlusLevel() + 1);
  if (cur.IsEmpty()) return;
  // The label is the first of two neighbouring texts, 5003 and 5004 or 5041 and 5042, which the
  // loop picks with its flag.
  const int32_t label = (def.GetAbil(5002) & kWeaponPositionBit) != 0 || def.HasLimitBits4Or8() ? 5003 : 5041;
  for (const bool first : {true, false}) {
    text += TTW(first ? label : label + 1) + L"  + ";
    cur.AppendSourceLine(text, def, first, false);
    // When the next level gives nothing, the bracket is left out and the line shows the current
    // value alone.
    if (!next.IsEmpty()) {
      text += TTW(5051);
      next.AppendSourceLine(text, def, first, false);
      text += L")" + TTW(40011);
    }
    text += L"\n";
  }
}

void AppendGradeLimit(const QdBase_Item& item, std::wstring& text) {
  const int32_t grade = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item);
  // Grades above 3 get no limit line. The grade name is counted from text 3151, so grade 0 takes
  // 3151 and grade 3 takes 3154.
  if (grade > kHighestShownGrade) return;
  std::wstring colour;
  AppendGradeColor(grade, false, colour);
  int32_t highest = 0;
  GetMaxPlusLevel(grade, false, highest, item);
  std::wstring line = TTW(40909);
  ReplaceAll(line, L"#GRADE_COLOR#", Kt::vstring(colour));
  ReplaceAll(line, L"#GRADE#", Kt::vstring(TTW(3151 + grade)));
  ReplaceAll(line, L"#MAX#", Kt::vstring(highest));
  text += line + L"\n";
}

}  // namespace

bool IsShortToolTipForm() {
  UIOptionAccess* options = UIScriptServices().Options();
  // Without an options object the long form applies.
  return options != nullptr && options->GetValue("ETC", "SIMPLY_TOOLTIP") != 0;
}

std::wstring MakeGradeText(const QdBase_Item& item, const CItemDefMgr& defs) {
  const CItemDef* def = defs.GetDef(item.ItemNo());
  if (def == nullptr || !UIItemRules::CanEnchantItem(item)) return std::wstring();
  const bool plus = item.EnchantInfo().HasPlusEnchant();
  // An item with a plus level keeps its block in the short form too, as it has something to show.
  if (!plus && IsShortToolTipForm()) return std::wstring();
  std::wstring text = TTW(40012) + TTW(5037) + TTW(40011) + L"\n";
  if (!plus) return text + TTW(5040) + L"\n";
  AppendPlusLines(item, *def, text);
  AppendGradeLimit(item, text);
  return text;
}
