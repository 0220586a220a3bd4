/*
 * Builds the socket block by walking sockets 1 to 3 and appending a mark and text according to
 * each one's state. A made socket holding a card goes through AppendCardLines, which adds the
 * remaining time and the card's options. The marks are converted together at the very end.
 */
#include "client/features/tooltips/SocketMarkText.h"

#include <cstdint>

#include "client/features/chat/ChatCodes.h"
#include "client/features/tooltips/CardOptionText.h"
#include "client/features/tooltips/ItemGradeText.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/script/InterfaceText.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventoryUtil.h"

namespace {

constexpr int32_t kNoSocketFlag = 0x200;
constexpr uint32_t kNotMade = 0;
constexpr uint32_t kMade = 1;
constexpr uint32_t kFailed = 2;

// The card's options under its mark: the card item's option row, headed.
void AppendCardLines(const QdBase_Item& item, const CItemDefMgr& defs, const CItemDef& def, int socket,
                     uint32_t card, std::wstring& text) {
  text += L"#201";
  AppendRemainTimeText(item, text);
  text += L"\n";
  QdBase_Item inserted;
  // The socket stores only a card number, so a temporary item of count 1 is made from it for the
  // option text; the equipment itself is passed along unchanged.
  inserted.SetItemNo(QdInventoryUtil::FindSocketCardItem(socket, static_cast<int32_t>(card)));
  inserted.SetCount(1);
  std::wstring options;
  MakeCardOptionText(inserted, &def, defs.GetAbil(inserted.ItemNo(), 2051), options, true, &item);
  text += options + TTW(790178) + L"\n";
}

}  // namespace

std::wstring MakeSocketMarkText(const QdBase_Item& item, const CItemDefMgr& defs) {
  const CItemDef* def = defs.GetDef(item.ItemNo());
  if (def == nullptr || (def->GetAbil(5009) & kNoSocketFlag) != 0) return std::wstring();
  const SEnchantInfo& enchant = item.EnchantInfo();
  if (enchant.GetSocketState(1) == kNotMade && IsShortToolTipForm()) return std::wstring();
  std::wstring text = TTW(40012) + TTW(5035) + TTW(40011) + L"\n";
  for (int socket = 1; socket <= 3; ++socket) {
    const uint32_t state = enchant.GetSocketState(socket);
    const uint32_t card = enchant.GetSocketCard(socket);
    if (state == kNotMade) {
      // Only the first socket gets a line when not made; an unmade second or third adds nothing.
      if (socket == 1) text += TTW(5038) + L"\n";
    } else if (state == kMade && card != 0) {
      AppendCardLines(item, defs, *def, socket, card, text);
    } else if (state == kMade) {
      text += L"#200\n" + TTW(790420) + L"\n";
    } else if (state == kFailed) {
      text += L"#202\n" + TTW(790421) + L"\n";
    } else {
      // An unknown state discards the lines already built for earlier sockets, so the caller gets
      // all of the block or none.
      return std::wstring();
    }
  }
  return ConvertEmoticonCommandToHex(text, L"EmoticonFont13x13");
}
