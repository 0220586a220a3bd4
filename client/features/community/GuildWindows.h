#pragma once
// The guild windows by their layout ids.
namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class GuildWindows {
 public:
  // Null without the window manager or the window.
  static XUI::CXUI_Wnd* Active(const wchar_t* id);
  // The active window, else activated from its layout.
  static XUI::CXUI_Wnd* ActiveOrActivated(const wchar_t* id);
  static void Close(const wchar_t* id);
};
