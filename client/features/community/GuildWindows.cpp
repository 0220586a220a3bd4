/*
 * Looks windows up by id through the window manager, which is fetched anew on each call; without
 * one the lookups give null and closing does nothing.
 */
#include "client/features/community/GuildWindows.h"

#include <string>

#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

XUI::CXUI_Wnd* GuildWindows::Active(const wchar_t* id) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  return manager != nullptr ? manager->FindActive(id) : nullptr;
}

XUI::CXUI_Wnd* GuildWindows::ActiveOrActivated(const wchar_t* id) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  if (manager == nullptr) return nullptr;
  XUI::CXUI_Wnd* window = manager->FindActive(id);
  // An active window is returned as it stands, not activated a second time.
  return window != nullptr ? window : manager->Activate(id, false, std::wstring());
}

void GuildWindows::Close(const wchar_t* id) {
  if (XUI::CXUI_Manager* manager = XUI::Globals().manager) manager->Close(id);
}
