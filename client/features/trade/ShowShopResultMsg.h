#pragma once
// The trade's message boxes of the text table.
#include <cstdint>

// "CommonMsgBoxByTextTable" with the text.
void ShowTradeText(int32_t iText);
// True for result 0; any other result shows its message box and is false.
bool ShowShopResultMsg(uint8_t byResult);
