#pragma once
// The event windows the program's window manager holds: one activated by
// id, or the open one; null without a manager or window.
namespace XUI {
class CXUI_Wnd;
}

namespace eventwindow {

XUI::CXUI_Wnd* Activate(const wchar_t* pcId);
XUI::CXUI_Wnd* FindOpen(const wchar_t* pcId);

}  // namespace eventwindow
