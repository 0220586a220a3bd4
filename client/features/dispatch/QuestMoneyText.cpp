/*
 * Builds the text from the largest part down; an amount of 0 still asks for text 700049 with 0,
 * since copper is not skipped.
 */
#include "client/features/dispatch/QuestMoneyText.h"

#include "client/ui/QdTextTable.h"
#include "rules/items/MoneyParts.h"

namespace {

void AppendPart(std::wstring& text, int32_t textNo, int64_t value) {
  std::wstring part;
  // A part that cannot be formatted is left out.
  if (QdTextTable::FormatText(part, textNo, value)) text += part;
}

}  // namespace

bool FormatMoneyText(int64_t money, std::wstring& out) {
  std::wstring text;
  const int64_t gold = GetMoneyPart(1, money);
  if (gold != 0) AppendPart(text, 700051, gold);
  const int64_t silver = GetMoneyPart(2, money);
  if (silver != 0) AppendPart(text, 700050, silver);
  AppendPart(text, 700049, GetMoneyPart(3, money));
  if (!text.empty()) out = text;
  return true;
}
