/*
 * Appends notices that apply to two kinds of item, told apart by ability 5019; for other items the
 * body stays as it is. One notice shows the two plus ranges of an upgrade item. The other tells
 * the player about a skill family already learned, chosen by ability 5020 through a small table.
 */
#include "client/features/tooltips/ItemNotices.h"

#include <algorithm>

#include "client/features/tooltips/AbilityTexts.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/QdControlUnit.h"

namespace {

constexpr int32_t kUpgradeKind = 75;
constexpr int32_t kSkillBookKind = 218;
constexpr size_t kRangeUnits = 260;

// Equal ends collapse into one number: 5 and 5 give "+5", while 3 and 7 give "+3 ~ +7".
std::wstring RangeText(int32_t low, int32_t high) {
  std::wstring text = low == high ? crt::Format(L"+%d", low) : crt::Format(L"+%d ~ +%d", low, high);
  FitTextBuffer(text, kRangeUnits);
  return text;
}

struct SkillFamilyNotice {
  int32_t value;
  int32_t family;
  int32_t text;
};
// Each row ties a value of ability 5020 to a skill family and its notice: value 2 checks family
// 11701 and shows text 26002.
constexpr SkillFamilyNotice kFamilyNotices[] = {{1, 11901, 26001}, {2, 11701, 26002}, {3, 11801, 26003}};

}  // namespace

void AppendEnchantRangeText(const QdBase_Item& item, std::wstring& body) {
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (def == nullptr || def->GetAbil(5019) != kUpgradeKind) return;
  const int32_t highest = def->GetAbil(5020);
  const int32_t secondHigh = def->GetAbil(5023);
  const int32_t firstLow = def->GetAbil(5024);
  const int32_t firstHigh = def->GetAbil(5026);
  body += L"\n" + TTW(40900) + TTW(40021);
  std::wstring positions;
  AppendEquipPosNames(def->GetAbil(5002), positions);
  if (!positions.empty()) body += TTW(40903) + positions + L"\n";
  // The first range ends just below the second unless it names its end;
  // 64 bits keep the step below the lowest value from wrapping.
  const int32_t end = firstHigh != 0 ? std::max(firstLow, firstHigh)
                                     : static_cast<int32_t>(std::max<int64_t>(int64_t{highest} - 1, INT32_MIN));
  // With a first low of 1, no first high and a second range from 6, the end becomes 5 and this
  // reads "+1 ~ +5". A named end below the low is raised to it.
  body += L"\n" + TTW(40902) + RangeText(firstLow, end) + L"\n\n";
  // A second high that is 0 or below the start is raised to the start: 6 and 0 give "+6", 6 and 9
  // give "+6 ~ +9".
  body += TTW(40901) + TTW(40021) + TTW(40902) + RangeText(highest, std::max(highest, secondHigh)) + L"\n";
}

void AppendKind218Notice(const CItemDef& def, const CUnit* player, std::wstring& body) {
  if (def.GetAbil(5019) != kSkillBookKind) return;
  const auto* unit = dynamic_cast<const QdControlUnit*>(player);
  // The cast gives null both for no player and for a unit of another type, so one test covers
  // both.
  if (unit == nullptr) return;
  const int32_t value = def.GetAbil(5020);
  for (const SkillFamilyNotice& notice : kFamilyNotices) {
    if (notice.value != value) continue;
    if (unit->GetMySkill().GetLearnedSkillInFamily(notice.family, false) > 0) {
      body += L"\n{C=0xFFFFFF00/}" + TTW(notice.text) + L"\n";
    }
    // Values are unique in the table, so the search ends at the match even when the family is not
    // learned.
    return;
  }
}
