#pragma once
// What the manager hid: a stack of levels (one per hiding, the front is the
// top) and windows hidden under group names. Owns no window.
#include <list>
#include <map>
#include <string>

namespace XUI {

class CXUI_Wnd;

class QdHideStack {
 public:
  using WndList = std::list<CXUI_Wnd*>;

  virtual ~QdHideStack() = default;

  void PushLevel(const WndList& windows) { levels_.push_front(windows); }
  void PopLevel(WndList& out);
  void AddToTopLevel(CXUI_Wnd* window);
  bool PushGroup(const std::wstring& name, const WndList& windows);
  void PopGroup(const std::wstring& name, WndList& out);
  bool IsEmpty() const { return levels_.empty(); }

 protected:
  std::map<std::wstring, WndList>& Groups() { return groups_; }

 private:
  std::list<WndList> levels_;
  std::map<std::wstring, WndList> groups_;
};

}  // namespace XUI
