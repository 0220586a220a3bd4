#include "xui/manager/QdHideStack.h"

namespace XUI {

void QdHideStack::PopLevel(WndList& out) {
  if (levels_.empty()) return;
  out = levels_.front();
  levels_.pop_front();
}

// The window came after every window of the level: it goes in front, so
// that the level keeps its top window first.
void QdHideStack::AddToTopLevel(CXUI_Wnd* window) {
  if (levels_.empty()) levels_.push_front(WndList());
  levels_.front().push_front(window);
}

bool QdHideStack::PushGroup(const std::wstring& name, const WndList& windows) {
  return groups_.emplace(name, windows).second;
}

void QdHideStack::PopGroup(const std::wstring& name, WndList& out) {
  const auto found = groups_.find(name);
  if (found == groups_.end()) return;
  out.insert(out.end(), found->second.begin(), found->second.end());
  groups_.erase(found);
}

}  // namespace XUI
