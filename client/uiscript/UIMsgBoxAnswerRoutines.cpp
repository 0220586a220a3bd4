/*
 * Holds the routines that the OK and Cancel tables of the yes/no boxes share, plus the close
 * handler that scripts call. A box carries its request in custom data, either as a ready packet or
 * as a 4-byte number, and these helpers unpack it and pass it to UIScriptServices. Guild and
 * character selection work goes through feature ports, which may be null; the routine then does
 * nothing.
 */
#include <lua.hpp>

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/IUIChatGuildPort.h"
#include "client/uiscript/IUISelectionPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace UIMsgBoxAnswers {
namespace {

constexpr int32_t kDisconnectNoticeText = 18996;
constexpr uint8_t kGuildMarkCount = 105;

}  // namespace

bool StoredPacket(const XUI::CXUI_Wnd& box, Kt::Stream& packet) {
  // An empty box leaves the caller's packet untouched, so callers have to test the result before
  // sending.
  if (box.GetCustomDataSize() == 0) return false;
  box.GetCustomDataAsPacket(packet);
  return true;
}

void SendStoredPacket(const XUI::CXUI_Wnd& box) {
  Kt::Stream packet;
  if (StoredPacket(box, packet)) UIScriptServices().SendPacket(packet);
}

bool CustomInt(const XUI::CXUI_Wnd& box, int32_t& value) { return box.CopyCustomDataTo(&value, sizeof value); }

void ChatLine(int32_t textNo) { UIScriptServices().AddChatLog(TTW(textNo), 11); }

void BoxLog(int32_t textNo) {
  if (IUIChatGuildPort* guild = FeaturePorts().chatGuild) guild->ShowMsgBoxLogTT(textNo);
}

void ClearGuildRequest() {
  IUIChatGuildPort* guild = FeaturePorts().chatGuild;
  if (guild == nullptr) return;
  // The request is dropped before the refresh, so the view is redrawn without it.
  guild->ClearPendingRequest();
  guild->RefreshView(0);
  ChatLine(400488);
}

// The custom data holds {int32 item number, item position, uint8 mark}.
void SendGuildMarkChange(XUI::CXUI_Wnd& box) {
  Kt::Stream stored;
  box.GetCustomDataAsPacket(stored);
  // Cleared right after the copy is taken: the box stays open after an answer, and a second OK
  // then finds no change to send.
  box.ClearCustomData();
  IUIChatGuildPort* guild = FeaturePorts().chatGuild;
  int32_t itemNo = 0;
  SItemPos position;
  uint8_t mark = 0;
  // The pops must follow the stored order, and a record that ends early sends nothing.
  if (guild == nullptr || !stored.Pop(itemNo) || !stored.Pop(position) || !stored.Pop(mark)) return;
  // Marks run from 0 to 104. Choosing the mark the guild already has, or giving a default item
  // position, is dropped without a message.
  if (itemNo == 0 || mark >= kGuildMarkCount || mark == guild->GuildMark() || position == SItemPos()) return;
  Kt::Stream packet(50101, static_cast<uint8_t>(8));
  packet.Push(static_cast<uint16_t>(12422));
  packet.Push(position);
  packet.Push(UIScriptServices().ServerTimeStamp32());
  packet.Push(mark);
  UIScriptServices().SendPacket(packet);
}

void OfferJumpingClasses() {
  IUISelectionPort* selection = FeaturePorts().selection;
  if (selection == nullptr) return;
  const int32_t count = selection->JumpingClassCount();
  selection->SetJumpingMode(true);
  // A single class needs no choice, so it is selected and the character request goes out at once.
  if (count == 1) {
    selection->SelectJumpingClass(1);
    CallScript("Send_PT_C_S_REQ_CREATE_CHARACTER", 0);
    return;
  }
  XUI::CXUI_Wnd* menu = XUI::CXUI_Manager::Instance().Activate(L"FRM_JUMPING_CLASS_MENU", false, std::wstring());
  auto* list = menu != nullptr ? dynamic_cast<XUI::CXUI_List*>(menu->GetControl(L"LIST_COMMAND")) : nullptr;
  if (list == nullptr) return;
  list->ClearList();
  // Classes are numbered from 1, and the closing entry takes the next number: with 3 classes the
  // menu has 1 to 3 and then 4.
  for (int32_t i = 1; i <= count; ++i) {
    std::wstring text = TTW(600103);
    // Class names start at text 30000, so class 12 is named by text 30012.
    ReplaceAll(text, L"#CLASS#", Kt::vstring(TTW(30000 + selection->JumpingClass(i))));
    ReplaceAll(text, L"#LEVEL#", Kt::vstring(selection->JumpingLevel(i)));
    CallScript("AddJumpingClassMenuItem", lwUIWnd(list), lwWString(text), i, lwGUID());
  }
  CallScript("AddJumpingClassMenuItem", lwUIWnd(list), lwWString(TTW(400534)), count + 1, lwGUID());
}

void OnMsgBoxClose(lwUIWnd box) {
  if (box.GetWnd() == nullptr) return;
  int32_t textNo = 0;
  // The result can be ignored, since textNo stays 0 without a number and 0 never equals the
  // notice's text.
  CustomInt(*box.GetWnd(), textNo);
  if (textNo == kDisconnectNoticeText && UIScriptServices().IsAutoLogin()) UIScriptServices().PostQuit();
}

void Register(lua_State* L) { lua_tinker::def(L, "OnMsgBoxClose", &OnMsgBoxClose); }

}  // namespace UIMsgBoxAnswers
