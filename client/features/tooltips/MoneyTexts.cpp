#include "client/features/tooltips/MoneyTexts.h"

#include "client/features/chat/QdFontSwitchTable.h"
#include "client/script/InterfaceText.h"
#include "rules/items/MoneyParts.h"

namespace {

struct MoneyUnit {
  int32_t kind;
  const char* icon;
  int32_t text;
};

constexpr MoneyUnit kGold{1, "GOLD", 401111};
constexpr MoneyUnit kSilver{2, "SILVER", 401112};
constexpr MoneyUnit kCopper{3, "COPPER", 401113};

void AppendPart(std::wstring& text, int64_t value, const MoneyUnit& unit, bool useIcons) {
  text += std::to_wstring(value);
  if (useIcons) {
    text += L" " + QdFontSwitchTable::Instance().GetSysEmoTextByName(unit.icon);
  } else {
    text += TTW(unit.text);
  }
}

}  // namespace

std::wstring MakeMoneyText(int64_t money, bool hideZero, bool useIcons) {
  std::wstring text;
  const int64_t gold = GetMoneyPart(kGold.kind, money);
  if (gold != 0 || !hideZero) AppendPart(text, gold, kGold, useIcons);
  const int64_t silver = GetMoneyPart(kSilver.kind, money);
  if (silver != 0 || !hideZero) {
    text += L"  ";
    AppendPart(text, silver, kSilver, useIcons);
  }
  const int64_t copper = GetMoneyPart(kCopper.kind, money);
  if (text.empty() || copper != 0 || !hideZero) {
    text += L"  ";
    AppendPart(text, copper, kCopper, useIcons);
  }
  return text;
}

bool MakeDurationText(int64_t seconds, std::wstring& out, bool lineBreak) {
  if (seconds <= 0) return false;
  const int64_t parts[4][2] = {
      {seconds / 86400, 174},
      {seconds % 86400 / 3600, 90004},
      {seconds % 3600 / 60, 90003},
      {seconds % 60, 90002},
  };
  bool first = true;
  for (const auto& [value, text] : parts) {
    if (value <= 0) continue;
    if (!first) out += L" ";
    out += std::to_wstring(value) + TTW(static_cast<int32_t>(text));
    first = false;
  }
  if (lineBreak) out += L"\n";
  return !out.empty();
}
