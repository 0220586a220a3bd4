/*
 * Turns result codes into messages for the player, by table for item operations and by a single
 * comparison for the warning. An item result always brings up a box unless it is 0, and a small
 * range of codes is written to the chat as well.
 */
#include "client/net/ResultMessages.h"

#include "client/net/DispatchOutput.h"
#include "client/net/ResultCodeTable.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr ResultCodeText kItemResultTexts[] = {
    {0x80004523, 2851}, {0x80004524, 22027}, {0x80004525, 1220}, {0x80004526, 2851},
    {0x80004527, 1248}, {0x8000452A, 1219},  {0x8000452B, 3201}, {0x8000452C, 3200},
    {0x80004BBE, 5811}, {0x80004BBF, 5812},  {0x80004BC0, 5813}, {0x80004C22, 790440},
    {0x80004C23, 790441}, {0x80004C24, 790442}, {0x80004C25, 790443},
};
constexpr int32_t kItemResultOtherText = 790413;
constexpr uint8_t kMsgBoxChatMode = 11;

bool IsLoggedItemResult(int32_t code) {
  // Refusal codes have the top bit set and are negative as int32_t, so the range is compared on
  // the unsigned pattern.
  const uint32_t bits = static_cast<uint32_t>(code);
  return bits >= 0x80004C22 && bits <= 0x80004C25;
}

}  // namespace

bool ShowItemResultMessage(int32_t code) {
  if (code == 0) return true;
  // Box and chat line share this number, so they show the same text.
  const int32_t textNo = TextOfResultCode(kItemResultTexts, code, kItemResultOtherText);
  ShowTextMsgBox(textNo);
  if (IsLoggedItemResult(code)) AddChatLineTT(textNo, SChatLog(kMsgBoxChatMode));
  return false;
}

void ShowResultWarning(int32_t code) {
  if (static_cast<uint32_t>(code) == 0x80004024) AddWarnData(TTW(791519), 1, false);
}
