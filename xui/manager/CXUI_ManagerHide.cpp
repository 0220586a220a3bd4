// The manager's hiding and restoring of windows over its hide stack.
#include <algorithm>

#include "xui/manager/CXUI_Manager.h"
#include "xui/base/WndDisposal.h"

namespace XUI {
namespace {

const wchar_t* const kCursorId = L"CURSOR";

}  // namespace

int32_t CXUI_Manager::HideOthers(bool keepHidden) {
  if (!hideMode_) hideMode_ = keepHidden;
  for (CXUI_Wnd* window : activeList_) {
    if (window->ID() != kCursorId) window->VVisible(false);
  }
  PushLevel(activeList_);
  int32_t modalRemoved = 0;
  for (auto it = activeList_.begin(); it != activeList_.end();) {
    CXUI_Wnd* window = *it;
    if (window->ID() != kCursorId && (window->IsModal() || !IsBuffered(window))) {
      if (window->IsModal()) ++modalRemoved;
      it = activeList_.erase(it);
    } else {
      ++it;
    }
  }
  return static_cast<int32_t>(activeList_.size()) + modalRemoved;
}

int32_t CXUI_Manager::RestoreHidden() {
  hideMode_ = false;
  WndList level;
  PopLevel(level);
  if (level.empty()) return 0;
  // From the bottom up: each window listed again goes in front of those
  // before it, so that the windows stand over each other as they stood
  // when they were hidden.
  for (auto it = level.rbegin(); it != level.rend(); ++it) {
    CXUI_Wnd* window = *it;
    if (window == nullptr || window->ID() == kCursorId) continue;
    const bool buffered = IsBuffered(window);
    if (window->IsClosed()) {
      // Closed while hidden: only the buffer keeps it.
      if (!buffered) DestroyWindow(window);
      continue;
    }
    window->VVisible(true);
    if (std::find(activeList_.begin(), activeList_.end(), window) != activeList_.end()) continue;
    // A window whose ID another active window took meanwhile cannot be
    // listed; unless buffered it would be lost.
    if (!AddActive(window) && !buffered) DestroyWindow(window);
  }
  if (!deferredCloseIds_.empty()) {
    std::list<std::wstring> remaining = deferredCloseIds_;
    for (auto it = remaining.begin(); it != remaining.end();) {
      CXUI_Wnd* open = FindActive(*it);
      if (open != nullptr && !open->IsClosed()) {
        open->VClose();
        it = remaining.erase(it);
      } else {
        ++it;
      }
    }
    if (!IsEmpty()) deferredCloseIds_ = remaining;
  }
  return static_cast<int32_t>(level.size());
}

int32_t CXUI_Manager::HidePart(const std::wstring& group, const std::list<std::wstring>& ids) {
  WndList hidden;
  // Compared as given: a lower-case name finds no window.
  for (const std::wstring& id : ids) {
    for (auto it = activeList_.begin(); it != activeList_.end();) {
      CXUI_Wnd* window = *it;
      if (window->IsModal() || window->ID() != id || window->ID() == kCursorId) {
        ++it;
        continue;
      }
      window->VVisible(false);
      hidden.push_back(window);
      for (auto entry = bufferedHash_.begin(); entry != bufferedHash_.end(); ++entry) {
        if (entry->second != window) continue;
        bufferedHash_.erase(entry);
        break;
      }
      it = activeList_.erase(it);
    }
  }
  if (PushGroup(group, hidden)) return static_cast<int32_t>(hidden.size());
  // A second hiding under a taken name records nothing: its windows, held by
  // no container now, go.
  for (CXUI_Wnd* window : hidden) DestroyWindow(window);
  return 0;
}

int32_t CXUI_Manager::ShowPart(const std::wstring& group) {
  WndList shown;
  PopGroup(group, shown);
  for (CXUI_Wnd* window : shown) {
    CXUI_Wnd* open = FindActive(window->ID());
    if (open == nullptr) {
      window->VVisible(true);
      AddActive(window);
      if (!window->IsModal()) bufferedHash_[window->ID()] = window;
      continue;
    }
    WndDisposal::Dispose(window);
    if (open->IsClosed()) {
      open->VOnCall();
    } else if (!open->VIsVisible()) {
      open->VVisible(true);
    }
  }
  return static_cast<int32_t>(shown.size());
}

}  // namespace XUI
