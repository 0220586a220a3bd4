// Item, inventory and money notifications: the item change, quick slots,
// money and points, the store and item use, and the item messages.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/TimeStamp.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/state/CoupleAndPetNotices.h"
#include "client/net/state/ItemChangeHandler.h"
#include "client/net/state/MissionNotices.h"
#include "client/net/state/MoneyNotices.h"
#include "client/net/state/OtherInventory.h"
#include "client/net/state/StoreOpen.h"
#include "client/net/state/UseItemByNo.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/MoneyParts.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/DefString.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Answers item, inventory and money packets. Larger jobs such as the item change, quick slots and
// store opening go to their own functions through HandlerCase, while the handlers written here
// mostly read a few values, build a text from numbered strings and show it as a message box, a
// warning or a window. OnOtherInventory instead fills the shared inventory returned by
// OtherCharacterInventory. Handlers here answer true, except that the hidden item reward answers
// false when its window or controls cannot be found.
constexpr uint16_t kItemBonusAbil = 2051;
// Ground attribute that suppresses the gift window in OnGiftReceived.
constexpr uint32_t kNoGiftGround = 0x80000;

// Common way out for the value, money and cash messages; the text is converted with MB before the
// script gets it.
void ShowCommonMsgBox(const std::wstring& text) { CallScript("CommonMsgBox", MB(text).c_str(), true); }

bool OnOtherInventory(uint16_t, Kt::Stream& packet) {
  QdInventory& inventory = OtherCharacterInventory();
  // The inventory is shared between packets, so it is emptied first; otherwise items of the
  // character received before could remain.
  inventory.Clear();
  // Containers 7 and 11 lie one after the other in the stream, so the two reads cannot change
  // places.
  inventory.ReadContainerFromPacket(7, packet);
  inventory.ReadContainerFromPacket(11, packet);
  return true;
}

bool OnMessageBoxFlag(uint16_t, Kt::Stream& packet) {
  uint32_t value = 0;
  packet.Pop(value);
  if (value != 0) ShowTextMsgBox(699972);
  return true;
}

bool OnValueMessage(uint16_t, Kt::Stream& packet) {
  int64_t value = 0;
  packet.Pop(value);
  std::wstring text;
  // When the value cannot be formatted into the text, no box appears.
  if (FormatText(text, 550009, value)) ShowCommonMsgBox(text);
  return true;
}

bool OnAmountWarning(uint16_t, Kt::Stream& packet) {
  uint16_t kind = 0;
  int64_t amount = 0;
  packet.Pop(kind);
  packet.Pop(amount);
  // The kind picks the first text by offset: kind 3 gives 900003, and kind 0 gives 900000, the
  // same text that follows it. Being 16 bits wide, the kind cannot overflow the sum.
  AddWarnData(TTW(900000 + kind) + TTW(900000) + std::to_wstring(amount) + TTW(9), 1, false);
  return true;
}

void AppendMoneyUnit(std::wstring& text, int64_t value, int32_t unitTextNo, bool blankAfter) {
  // A zero part adds neither number nor unit, so the caller can pass all the parts without testing
  // them.
  if (value == 0) return;
  text += std::to_wstring(value) + TTW(unitTextNo);
  if (blankAfter) text += L" ";
}

// Whole units of 10000 and 100 by integer arithmetic: exact for any amount.
bool OnMoneyMessage(uint16_t, Kt::Stream& packet) {
  int32_t amount = 0;
  packet.Pop(amount);
  const MoneyParts parts = MoneyParts::Split(amount);
  std::wstring text;
  // A blank follows a part only when a smaller nonzero part comes after it. 12034 splits into 1,
  // 20 and 34 with two blanks; 50000 gives only the 5, without a trailing blank; 0 leaves just
  // text 2151.
  AppendMoneyUnit(text, parts.gold, 401111, parts.silver != 0 || parts.copper != 0);
  AppendMoneyUnit(text, parts.silver, 401112, parts.copper != 0);
  AppendMoneyUnit(text, parts.copper, 401113, false);
  ShowCommonMsgBox(text + TTW(2151));
  return true;
}

bool OnCashMessage(uint16_t, Kt::Stream& packet) {
  int64_t cash = 0;
  int64_t bonus = 0;
  packet.Pop(cash);
  packet.Pop(bonus);
  std::wstring text;
  if (cash != 0 && bonus != 0) {
    text = std::to_wstring(cash) + TTW(2153) + L"\n" + std::to_wstring(bonus) + TTW(2152);
  } else if (cash != 0) {
    text = std::to_wstring(cash) + TTW(2152);
  } else if (bonus != 0) {
    text = std::to_wstring(bonus) + TTW(2153);
  } else {
    text = L"iCash and iBouns are 0!";
  }
  ShowCommonMsgBox(text);
  return true;
}

bool OnItemMessage(uint16_t, Kt::Stream& packet) {
  std::wstring name;
  uint32_t itemNo = 0;
  uint32_t value = 0;
  packet.Pop(name);
  packet.Pop(itemNo);
  packet.Pop(value);
  IStateWindowPort* windows = Ports().windows;
  // Both the item name and the value text are built by this port, so without it there is nothing
  // to show.
  if (windows == nullptr) return true;
  std::wstring itemName;
  // The packet carries no enchant data, so the name is made with a default SEnchantInfo.
  windows->MakeItemName(static_cast<int32_t>(itemNo), SEnchantInfo(), itemName);
  const std::wstring valueText = windows->BuildValueText(value);
  const int32_t bonusNo =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetAbil(static_cast<int32_t>(itemNo), kItemBonusAbil);
  std::wstring text;
  // The two texts take their values in a different order: value before item without a bonus, item
  // before value with one. Each argument list has to match its own text.
  if (bonusNo == 0) {
    FormatTextTT(text, 699982, kTextBuffer1024, name, valueText, itemName);
  } else {
    const wchar_t* bonusText = nullptr;
    // A bonus whose effect has no name drops the whole message.
    if (!GetEffectName(bonusNo, bonusText)) return true;
    FormatTextTT(text, 699981, kTextBuffer1024, name, itemName, valueText, std::wstring(bonusText));
  }
  AddWarnData(text, 1, false);
  return true;
}

// What is left of the hour of the time.
Kt::PackedTime LeftOfHour(const Kt::TimeStamp& time) {
  Kt::TimeStamp left = time;
  left.hour = 0;
  // Counts up to the last second of the hour: 14:20:15 gives 0:39:44. The clamp keeps a second of
  // 60 from becoming -1.
  left.minute = static_cast<int16_t>(std::max(0, 59 - time.minute));
  left.second = static_cast<int16_t>(std::max(0, 59 - time.second));
  return Kt::PackedTime(left);
}

bool OnHiddenItemReward(uint16_t, Kt::Stream& packet) {
  Kt::TimeStamp time;
  int32_t itemNo = 0;
  SItemPos pos;
  packet.Pop(time);
  packet.Pop(itemNo);
  packet.Pop(pos);
  const Kt::PackedTime left = LeftOfHour(time);
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_HIDDEN_ITEM", false, std::wstring());
  XUI::CXUI_Wnd* message = window != nullptr ? window->GetControl(L"FRM_MESSAGE") : nullptr;
  XUI::CXUI_Wnd* ok = window != nullptr ? window->GetControl(L"BTN_OK") : nullptr;
  // Both controls stay null when the window is missing, so this test covers all three.
  if (message == nullptr || ok == nullptr) return false;
  // The item number goes on the message control and the position on the button, as raw bytes. Code
  // that reads them back has to use the same types and sizes.
  message->SetCustomData(&itemNo, sizeof(itemNo));
  ok->SetCustomData(&pos, sizeof(pos));
  std::wstring text;
  FormatText(text, 401008, left.Hour(), left.Minute(), left.Second());
  message->VSetText(text);
  return true;
}

bool OnGiftReceived(uint16_t, Kt::Stream& packet) {
  IDispatchRegistry* registry = Ports().registry;
  // Tested before the packet is read. Without a registry the ground is unknown and the gift is
  // shown.
  if (registry != nullptr && registry->IsGroundAttr(kNoGiftGround)) return true;
  std::wstring sender;
  packet.Pop(sender);
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(L"FRM_GIFT_RECV", false, std::wstring());
  if (window == nullptr) return true;
  window->SetCustomDataAsStr(sender + TTW(1994));
  return true;
}

}  // namespace

// Failures are gathered without stopping, so one type that cannot be registered does not keep the
// later ones out.
bool RegisterItemCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {12348}, HandlerCase<Recv_PT_M_C_NFY_ITEM_CHANGE>);
  ok = RegisterPacketCases(router, {12357}, HandlerCase<Recv_QuickSlotChange>) && ok;
  ok = RegisterPacketCases(router, {12358}, HandlerCase<Recv_MoneyChange>) && ok;
  ok = RegisterPacketCases(router, {12372}, HandlerCase<Recv_PointChange>) && ok;
  ok = RegisterPacketCases(router, {13534}, HandlerCase<Recv_PlayerRecordMap>) && ok;
  ok = RegisterPacketCases(router, {14202}, HandlerCase<Recv_StoreOpen>) && ok;
  ok = RegisterPacketCases(router, {150}, HandlerCase<Recv_UseItemByNo>) && ok;
  ok = RegisterPacketCases(router, {13221}, OnOtherInventory) && ok;
  ok = RegisterPacketCases(router, {160}, OnMessageBoxFlag) && ok;
  ok = RegisterPacketCases(router, {12453}, OnValueMessage) && ok;
  ok = RegisterPacketCases(router, {13313}, OnAmountWarning) && ok;
  ok = RegisterPacketCases(router, {12802}, ForwardCase<EPacketReceiver::ResultNotice>) && ok;
  ok = RegisterPacketCases(router, {13008}, OnMoneyMessage) && ok;
  ok = RegisterPacketCases(router, {13009}, OnCashMessage) && ok;
  ok = RegisterPacketCases(router, {119}, OnItemMessage) && ok;
  ok = RegisterPacketCases(router, {154}, OnHiddenItemReward) && ok;
  ok = RegisterPacketCases(router, {16240}, OnGiftReceived) && ok;
  return ok;
}
