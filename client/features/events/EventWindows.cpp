/*
 * Both calls fetch the manager from XUI::Globals anew each time instead of keeping it, so they
 * work as soon as one is set and give null before that.
 */
#include "client/features/events/EventWindows.h"

#include <string>

#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace eventwindow {

XUI::CXUI_Wnd* Activate(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->Activate(pcId, false, std::wstring()) : nullptr;
}

XUI::CXUI_Wnd* FindOpen(const wchar_t* pcId) {
  XUI::CXUI_Manager* pkWindows = XUI::Globals().manager;
  return pkWindows != nullptr ? pkWindows->FindOpen(pcId) : nullptr;
}

}  // namespace eventwindow
