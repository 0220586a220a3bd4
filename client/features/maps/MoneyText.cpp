/*
 * Splits an amount of copper into three parts and joins them into one text.
 */
#include "client/features/maps/MoneyText.h"

#include "client/script/InterfaceText.h"

std::wstring GetMoneyText(int64_t i64Copper, bool bSkipZero) {
  const int64_t ai64Parts[3] = {i64Copper / 10000, i64Copper / 100 % 100, i64Copper % 100};
  std::wstring kText;
  for (int32_t i = 0; i < 3; ++i) {
    const bool bLast = i == 2;
    // Zero copper survives only while the text is empty: 0 still gives a copper part, 10000 gives
    // gold alone.
    if (bSkipZero && ai64Parts[i] == 0 && !(bLast && kText.empty())) continue;
    if (!kText.empty()) kText += L"  ";
    kText += std::to_wstring(ai64Parts[i]) + TTW(401111 + i);
  }
  return kText;
}
