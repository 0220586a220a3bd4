/*
 * Shows trade message boxes, turning a nonzero shop result into a text number.
 */
#include "client/features/trade/ShowShopResultMsg.h"

#include "client/script/ScriptCall.h"

void ShowTradeText(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

bool ShowShopResultMsg(uint8_t byResult) {
  if (byResult == 0) return true;
  // Result 5 shows text 403105; 38 and above share one.
  const int32_t iText = byResult <= 37 ? 403100 + byResult : 699972;
  ShowTradeText(iText);
  return false;
}
