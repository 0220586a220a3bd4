/*
 * Gives scripts the identity, tree navigation and closing of a borrowed window. Tree steps return
 * new borrowed values, so a script can chain them and test the last one for nil. Closing goes by
 * window ID or through the parent, and then also ends the distance action filed under that ID.
 */
#include "client/uiscript/lwUIWnd.h"

#include "base/text/TextConvert.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

void LogNoSelf(const char* method) { NiLogger(9, "[%s] Can't find self\n", method); }

lwUIWnd::lwUIWnd(XUI::CXUI_Wnd* window, bool warn) : window_(window) {
  // __LINE__ is part of the logged text, so moving this statement changes the number in the
  // warning.
  if (warn && window == nullptr) NiLogger(9, "[WARNING](%s-%d) pWnd\n", "lwUIWnd::lwUIWnd", __LINE__);
}

lwWString lwUIWnd::GetID() const {
  if (window_ == nullptr) {
    LogNoSelf("GetID");
    return lwWString();
  }
  return lwWString(window_->ID());
}

lwWString lwUIWnd::GetUniqueUIType() const {
  return window_ != nullptr ? lwWString(window_->UniqueType()) : lwWString();
}

lwGUID lwUIWnd::GetOwnerGuid() const {
  if (window_ == nullptr) {
    LogNoSelf("GetOwnerGuid");
    return lwGUID();
  }
  return lwGUID(window_->OwnerGuid());
}

int32_t lwUIWnd::GetOwnerState() const {
  if (window_ == nullptr) {
    LogNoSelf("GetOwnerState");
    return 0;
  }
  return static_cast<int32_t>(window_->OwnerState());
}

lwUIWnd lwUIWnd::GetParent() const {
  if (window_ == nullptr) {
    LogNoSelf("GetParent");
    return lwUIWnd(nullptr, true);
  }
  return lwUIWnd(window_->Parent(), true);
}

// Climbs through GetParent until it answers nil. That last step asks the topmost window for a
// parent it does not have, so even a successful call logs one warning.
lwUIWnd lwUIWnd::GetTopParent() const {
  if (window_ == nullptr) return lwUIWnd(nullptr, true);
  lwUIWnd current(window_);
  while (true) {
    lwUIWnd parent = current.GetParent();
    if (parent.IsNil()) return current;
    current = parent;
  }
}

// Finds the same window as GetTopParent but walks the raw pointers, so it logs only when there is
// no window to start from.
lwUIWnd lwUIWnd::FindTopParent() const {
  XUI::CXUI_Wnd* top = window_;
  while (top != nullptr && top->Parent() != nullptr) top = top->Parent();
  return lwUIWnd(top, true);
}

lwUIWnd lwUIWnd::GetControl(const char* id) const {
  if (window_ == nullptr || id == nullptr) {
    NiLogger(9, "[GetControl] Can't find self ID = %s\n", id != nullptr ? id : "(null)");
    return lwUIWnd();
  }
  XUI::CXUI_Wnd* child = window_->GetControl(UNI(id));
  if (child == nullptr) {
    NiLogger(9, "[lwUIWnd::GetControl] Can't find ID=%s in %s\n", id, MB(window_->ID()).c_str());
    return lwUIWnd();
  }
  return lwUIWnd(child, true);
}

lwUIWnd lwUIWnd::GetContAt(int32_t index) const {
  if (window_ == nullptr) {
    LogNoSelf("GetContAt");
    return lwUIWnd(nullptr, true);
  }
  // A negative index is caught before the cast, which would turn -1 into a huge unsigned position.
  XUI::CXUI_Wnd* child = index < 0 ? nullptr : window_->GetChildAt(static_cast<size_t>(index));
  if (child == nullptr) NiLogger(9, "[lwUIWnd::GetContAt] Can't find %d of %s\n", index, MB(window_->ID()).c_str());
  return lwUIWnd(child);
}

int32_t lwUIWnd::GetContCount() const {
  return window_ != nullptr ? static_cast<int32_t>(window_->GetChildCount()) : 0;
}

bool lwUIWnd::Close() {
  if (window_ == nullptr) return false;
  // The ID is copied first because it is needed again after the close, when the window may no
  // longer exist.
  const std::wstring id = window_->ID();
  XUI::CXUI_Manager::Instance().Close(id);
  UIScriptServices().FinishDistanceAction(id);
  return true;
}

bool lwUIWnd::CloseParent() {
  if (window_ == nullptr || window_->Parent() == nullptr) return false;
  XUI::CXUI_Wnd* parent = window_->Parent();
  // Taken before VClose for the same reason as in Close. From VClose on, neither the parent nor
  // this window, its child, is touched.
  const std::wstring id = parent->ID();
  parent->VClose();
  UIScriptServices().FinishDistanceAction(id);
  return true;
}

bool lwUIWnd::GetClose() const {
  if (window_ == nullptr) {
    LogNoSelf("GetClose");
    return false;
  }
  return window_->IsClosed();
}

bool lwUIWnd::ClearOutside() {
  if (window_ == nullptr) return false;
  window_->DeleteTemporaryChildren();
  return true;
}

void lwUIWnd::ElementID(const char* id) {
  // A window that is not a list gives null here, so the call does nothing.
  auto* list = As<XUI::CXUI_List>();
  if (list != nullptr && id != nullptr) list->SetElementID(UNI(id));
}
