/*
 * Turns a script window's custom data into a question about extending a container, with the
 * finished request handed to the box along with the text. CallExtendInvMessageBox knows the kind
 * and searches for fitting items, while ExtendInvSafeSlot is told the item and works out the kind
 * from the page. Both leave silently when the player, the inventory or the item cannot be found.
 */
#include "client/uiscript/icon/UIInvExtendQuestions.h"

#include <map>
#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIInventorySlots.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/icon/UIInvExtendItems.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"

namespace UIInvExtendQuestions {
namespace {

constexpr int32_t kYesNoBoxType = 27;
constexpr int32_t kCashShopExtendOffer = 5;
constexpr int32_t kNotExtendedText = 406109;
constexpr int32_t kSafePageQuestionText = 406104;
constexpr int32_t kSafePageCancelText = 406108;
constexpr int32_t kSafePageSlots = 6;
constexpr size_t kMessageUnits = 1024;

bool PlayerWithInventory() {
  return UIScriptServices().PlayerUnit() != nullptr && UIScriptServices().HasInventory();
}

// The first position of the item in bags 1 to 4.
bool FirstBagPosition(int32_t itemNo, SItemPos& position) {
  // Bags are searched in rising order, so an item lying in bags 2 and 4 is taken from bag 2.
  for (int32_t bag = 1; bag <= 4; ++bag) {
    if (UIScriptServices().FindInventoryItemInKind(bag, itemNo, position)) return true;
  }
  return false;
}

// The extension item type of a kind: 63 for the bags, 64 for the safe and
// its rental pages; false for any other kind.
bool ExtendItemType(int32_t kind, int32_t& customType) {
  if (kind >= 1 && kind <= 4) {
    customType = UIInvExtendItems::kKindFromItem;
  } else if (kind == 5 || (kind >= 12 && kind <= 14)) {
    customType = UIInvExtendItems::kKindFromCaller;
  } else {
    return false;
  }
  return true;
}

void Ask(const std::wstring& message, const Kt::Stream& packet, const char* cancelData) {
  CallOkCancelBox(message, 96, 97, &packet, true, kYesNoBoxType, cancelData, true);
}

// Asks about the one extension item the player holds for the kind, when
// the kind can still take it.
void AskWithItem(int32_t itemNo, int32_t kind, int32_t customType) {
  SItemPos position;
  if (!FirstBagPosition(itemNo, position)) return;
  if (customType == UIInvExtendItems::kKindFromItem) {
    // The 0 is only a filler: for this type the check replaces it with the kind from the item's
    // definition.
    if (!UIInvExtendItems::CheckInvExtendItem(customType, 0, position)) return;
    Ask(UIInventorySlots::ExtendText(kind), ItemUseRequest(position), nullptr);
    return;
  }
  // This item type names no kind itself, so the check and the packet must both be given the
  // window's kind.
  if (!UIInvExtendItems::CheckInvExtendItem(customType, kind, position)) return;
  Kt::Stream packet(kExtendPagePacket);
  packet.Push(position);
  packet.Push(kind);
  Ask(UIInventorySlots::ExtendText(kind), packet, nullptr);
}

}  // namespace

void Register(lua_State* L) {
  lua_tinker::def(L, "CallExtendInvMessageBox", &CallExtendInvMessageBox);
  lua_tinker::def(L, "ExtendInvSafeSlot", &ExtendInvSafeSlot);
}

void Install() { AddScriptRegistration(&Register); }

void CallExtendInvMessageBox(lwUIWnd window) {
  if (window.IsNil()) return;
  const int32_t kind = window.GetCustomDataAsInt();
  int32_t customType = 0;
  // A kind outside the known ranges, such as 6, ends here without a message.
  if (!ExtendItemType(kind, customType) || !PlayerWithInventory()) return;
  std::map<int32_t, int32_t> items = UIScriptServices().ItemsOfCustomType(customType);
  // The filter shrinks the map in place, so the size tested below counts different fitting item
  // numbers and not pieces: five pieces of one number still lead to the direct question.
  if (!UIInvExtendItems::FilterInvExtendItems(items, kind, customType)) {
    CallScript("OnCallStaticCashItemBuy", kCashShopExtendOffer, kind);
  } else if (items.size() == 1) {
    AskWithItem(items.begin()->first, kind, customType);
  } else {
    UIScriptServices().CallUseCustomItemsSelector(items, 1, {{"INV_TYPE", kind}, {"CallYesNoBox", 0}});
  }
}

void ExtendInvSafeSlot(lwUIWnd window, int32_t page) {
  // Page 0 is the safe, every other page the safe kind page + 11; a page
  // that would overflow the kind names none.
  if (window.IsNil() || page > INT32_MAX - 11) return;
  const int32_t itemNo = window.GetCustomDataAsInt();
  // Pages 1 to 3 give the kinds 12 to 14.
  const int32_t kind = page == 0 ? 5 : page + 11;
  if (!PlayerWithInventory()) return;
  int32_t extendable = 0;
  int32_t mark = 0;
  if (!UIScriptServices().InventoryExtension(kind, extendable, mark)) return;
  // A mark of zero ends the attempt here, whereas CheckInvExtendItem, outside the regions that
  // count slots, refuses a mark that is not zero.
  if (mark == 0) {
    CallScript("CommonMsgBoxByTextTable", kNotExtendedText, 1);
    return;
  }
  SItemPos position;
  if (!FirstBagPosition(itemNo, position)) return;
  Kt::Stream packet(kExtendSafePagePacket);
  packet.Push(position);
  packet.Push(kind);
  // The converted text is kept in a local because Ask takes a bare pointer, which must stay valid
  // for the whole call.
  const std::string cancelData = MB(TTW(kSafePageCancelText));
  // The player sees pages counted from 1, so page 0 is shown as 1.
  Ask(FormatTTW(kSafePageQuestionText, kMessageUnits, page + 1, kSafePageSlots), packet, cancelData.c_str());
  // Closing comes last, so each early return above leaves the window open for another try.
  window.Close();
}

}  // namespace UIInvExtendQuestions
