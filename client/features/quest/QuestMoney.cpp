/*
 * Breaks a money amount into gold, silver and copper for display: FormatMoneyParts turns
 * SplitMoney's numbers into three strings, while FormatMoneyText fetches the parts one by one and
 * joins texts from the text table.
 */
#include "client/features/quest/QuestMoney.h"

#include <cwchar>

#include "client/ui/QdTextTable.h"
#include "rules/items/MoneyParts.h"

namespace {

void AppendMoneyText(std::wstring& text, int32_t textNo, int64_t value) {
  std::wstring formatted;
  if (QdTextTable::FormatText(formatted, textNo, value)) text += formatted;
}

}  // namespace

bool SplitMoney(int64_t i64Money, std::vector<int32_t>& kOut) {
  kOut.clear();
  const MoneyParts kParts = MoneyParts::Split(i64Money);
  kOut.push_back(static_cast<int32_t>(kParts.gold));
  kOut.push_back(static_cast<int32_t>(kParts.silver));
  kOut.push_back(static_cast<int32_t>(kParts.copper));
  return true;
}

bool FormatMoneyParts(int64_t i64Money, std::vector<std::wstring>& kOut) {
  std::vector<int32_t> kParts;
  SplitMoney(i64Money, kParts);
  // 0 gold, 5 silver and 7 copper give " 0/ 5/07": the parts down to the first non-zero one are
  // padded with spaces, those below it with zeros.
  const wchar_t* pcFormat = kParts[0] != 0 ? L"%2d/%02d/%02d" : kParts[1] != 0 ? L"%2d/%2d/%02d" : L"%2d/%2d/%2d";
  wchar_t acText[261] = {};
  std::swprintf(acText, 260, pcFormat, kParts[0], kParts[1], kParts[2]);
  kOut.clear();
  std::wstring kText(acText);
  for (size_t uiFrom = 0;;) {
    const size_t uiSlash = kText.find(L'/', uiFrom);
    // After the last slash uiSlash is npos, and substr cuts the huge length down to the rest of
    // the text, so the copper part is kept too.
    kOut.push_back(kText.substr(uiFrom, uiSlash - uiFrom));
    if (uiSlash == std::wstring::npos) break;
    uiFrom = uiSlash + 1;
  }
  return true;
}

bool FormatMoneyText(int64_t money, std::wstring& out) {
  std::wstring text;
  const int64_t gold = GetMoneyPart(1, money);
  if (gold != 0) AppendMoneyText(text, 700051, gold);
  const int64_t silver = GetMoneyPart(2, money);
  if (silver != 0) AppendMoneyText(text, 700050, silver);
  // Copper is added even when it is 0, so an amount of 0 still asks for a text.
  AppendMoneyText(text, 700049, GetMoneyPart(3, money));
  if (!text.empty()) out = text;
  return true;
}
