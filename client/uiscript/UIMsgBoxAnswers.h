#pragma once
// The answers of the yes/no boxes by box type: OK and Cancel act on the
// record and the custom data of the box; the box stays open, its layout's
// script closes it.
#include <cstdint>

struct lua_State;
class lwUIWnd;

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_MsgBox;
class CXUI_Wnd;
}  // namespace XUI

namespace UIMsgBoxAnswers {

void AnswerOk(XUI::CXUI_MsgBox& box);
// The Cancel control carries the text of a type-27 box's Cancel.
void AnswerCancel(XUI::CXUI_MsgBox& box, const XUI::CXUI_Wnd& cancel);

// The close of the disconnection notice under automatic log-in quits.
void OnMsgBoxClose(lwUIWnd box);
void Register(lua_State* L);

// Shared by the two tables.
// The stored packet, false without one.
bool StoredPacket(const XUI::CXUI_Wnd& box, Kt::Stream& packet);
void SendStoredPacket(const XUI::CXUI_Wnd& box);
// The 4-byte custom data; false for any other size.
bool CustomInt(const XUI::CXUI_Wnd& box, int32_t& value);
// A line of text number in the chat log's system mode.
void ChatLine(int32_t textNo);
void BoxLog(int32_t textNo);
// Cancel of a guild request that cost money and OK of its paid answer.
void ClearGuildRequest();

// The guild mark change of a type-30 box.
void SendGuildMarkChange(XUI::CXUI_Wnd& box);
// The jumping-character choice of a type-93 box.
void OfferJumpingClasses();

}  // namespace UIMsgBoxAnswers
