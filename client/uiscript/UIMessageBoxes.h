#pragma once
// Message, yes/no and input boxes opened from scripts and from native
// features. The boxes are layout windows; what their answers do belongs to
// the box type and to the layouts' own scripts.
#include <cstdint>
#include <string>

#include "client/script/lwPacket.h"
#include "client/script/lwWString.h"

struct lua_State;

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_MsgBox;
}

// A yes/no box named "<template>_<type>" ("OK_CANCEL_BOX" with a cancel
// button, else "OK_CANCEL_BOX_CLOSE") carrying the packet for its answer.
// What becomes of a box of that name already open is the window manager's
// (one that is not modal is the same box, filled again). Null without the
// template.
XUI::CXUI_MsgBox* CallOkCancelBox(const std::wstring& text, int32_t okTextNo, int32_t cancelTextNo,
                                        const Kt::Stream* packet, bool priority, int32_t type, const char* cancelData,
                                        bool withCancel);

namespace UIMessageBoxes {

// The box type of the main window's close question; its yes closes the
// window.
constexpr int32_t kQuitBoxType = 94;

// The close question (text 201300) as a yes/no box; false when the box
// cannot open. Not a modal one: a click on an edit behind it still gives
// the edit the keyboard. Asked again while it stands, it stays the one box.
bool AskToQuit();

void Register(lua_State* L);

// Only the text is used; the other two are read for the call's signature.
void CallMessageBox(lwWString text, lwWString unused, int32_t number);
// A nil text opens nothing.
void CallCommonMsgYesNoBox(const char* text, lwPacket packet, bool priority, int32_t type, const char* cancelData,
                           bool withCancel);
// The one-line edit box, focused and empty; a maximum length of 0 opens
// nothing.
void CallInputBox(lwWString message, int32_t value, bool priority, int32_t maxLength);

}  // namespace UIMessageBoxes
