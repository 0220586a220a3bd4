/*
 * Splits a copper amount into money texts and reports success for exactly three parts.
 */
#include "client/features/community/MakeMoneyTexts.h"

#include "client/features/quest/QuestMoney.h"

bool MakeMoneyTexts(int64_t copper, std::vector<std::wstring>& out) {
  return FormatMoneyParts(copper, out) && out.size() == 3;
}
