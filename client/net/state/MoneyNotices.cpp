/*
 * Turns a packet's reason and signed difference into one chat line of kind 30 about money or
 * points. Both handlers drop a difference of 0, pick a text number by the reason or, for reasons
 * without a fixed text, by the sign, and hand it to ShowWalletLine with the amount. The sign
 * itself is not printed: the chosen text alone tells a gain from a loss.
 */
#include "client/net/state/MoneyNotices.h"

#include <cstdint>
#include <string>

#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IStateWindowPort.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The reasons with fixed texts; others are told by the difference's sign.
constexpr uint8_t kMoneyReasonGained = 28;
constexpr uint8_t kMoneyReasonBought = 29;
constexpr uint8_t kMoneyReasonSold = 30;

// Negating after the cast to unsigned keeps the lowest value defined: -5 gives 5, and -2^63 gives
// 2^63, which no int64_t can hold.
uint64_t MagnitudeOf(int64_t value) {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

std::wstring MoneyTextOf(uint64_t amount) {
  std::wstring text;
  IStateWindowPort* windows = Ports().windows;
  if (windows == nullptr || !windows->MakeMoneyText(static_cast<int64_t>(amount), text) || text.empty()) {
    text = std::to_wstring(static_cast<uint32_t>(amount));
  }
  return text;
}

// Besides choosing the text, a purchase or a sale plays the coin sound and raises a warning here,
// so call it once for each change.
int32_t MoneyTextNo(uint8_t reason, int64_t difference) {
  switch (reason) {
    case kMoneyReasonGained:
      return 700048;
    case kMoneyReasonBought:
      PlayUISound(L"BuySell_Coin");
      AddWarnDataByTextNo(9014, 0, false);
      return 700053;
    case kMoneyReasonSold:
      PlayUISound(L"BuySell_Coin");
      AddWarnDataByTextNo(9015, 0, false);
      return 700048;
    default:
      return difference > 0 ? 700048 : 700052;
  }
}

int32_t PointTextNo(uint8_t reason, int32_t difference) {
  if (reason == kMoneyReasonGained || reason == kMoneyReasonSold) return 700128;
  if (reason == kMoneyReasonBought) return 700129;
  return difference > 0 ? 700128 : 700129;
}

void ShowWalletLine(int32_t textNo, const std::wstring& value) {
  std::wstring text;
  if (!FormatText(text, textNo, value)) return;
  AddChatLine(30, text);
  if (XUI::CXUI_Wnd* minimap = FindOpenWindow(L"FRM_MINIMAP")) minimap->SetInvalidate(false);
}

}  // namespace

void Recv_MoneyChange(Kt::Stream& packet) {
  uint8_t reason = 0;
  int64_t difference = 0;
  packet.Pop(reason);
  packet.Pop(difference);
  if (difference == 0) return;
  const std::wstring money = MoneyTextOf(MagnitudeOf(difference));
  ShowWalletLine(MoneyTextNo(reason, difference), money);
}

void Recv_PointChange(Kt::Stream& packet) {
  uint8_t reason = 0;
  int32_t difference = 0;
  packet.Pop(reason);
  packet.Pop(difference);
  if (difference == 0) return;
  // The product is taken in 64 bits: a difference of -2147483648 shows 21474836480.
  ShowWalletLine(PointTextNo(reason, difference), std::to_wstring(MagnitudeOf(difference) * 10));
}
