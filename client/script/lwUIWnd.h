#pragma once
// Script class "UIWnd": one borrowed window pointer. A script value kept
// after its window was destroyed reads as nil.
namespace XUI {
class CXUI_Wnd;
}
struct lua_State;

class lwUIWnd {
 public:
  explicit lwUIWnd(XUI::CXUI_Wnd* window = nullptr) : window_(window) {}

  static bool RegisterWrapper(lua_State* L);
  // Lets the runtime forget windows as the window library destroys them.
  static void TrackWindowLifetimes();

  bool IsNil() const { return window_ == nullptr; }
  XUI::CXUI_Wnd* GetWnd() const { return window_; }

  const void* Borrowed() const { return window_; }
  void Forget() { window_ = nullptr; }

 private:
  XUI::CXUI_Wnd* window_;
};
