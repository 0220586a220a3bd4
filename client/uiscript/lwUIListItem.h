#pragma once
// Script class "UIListItem": one borrowed entry of a list or tree window.
// A value kept after its entry was deleted or cleared reads as nil.
struct lua_State;
class lwUIWnd;

namespace XUI {
struct tagListItem;
}

class lwUIListItem {
 public:
  explicit lwUIListItem(XUI::tagListItem* item = nullptr) : item_(item) {}

  static bool Register(lua_State* L);

  const void* Borrowed() const { return item_; }
  void Forget() { item_ = nullptr; }
  XUI::tagListItem* GetItem() const { return item_; }

  bool IsNil() const { return item_ == nullptr; }
  // A "UIWnd" of the entry's item window, made with the warn flag.
  lwUIWnd GetWnd() const;

 private:
  XUI::tagListItem* item_;
};
