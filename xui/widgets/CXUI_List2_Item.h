#pragma once
// One row of a List2: a game object with a GUID key and its row window
// (owned). Game row classes fill the window in Refresh and show selection.
#include "base/text/GUID.h"

namespace XUI {

class CXUI_Wnd;

class CXUI_List2_Item {
 public:
  explicit CXUI_List2_Item(const Kt::GUID& key) : key_(key) {}
  CXUI_List2_Item(const CXUI_List2_Item&) = delete;
  CXUI_List2_Item& operator=(const CXUI_List2_Item&) = delete;
  virtual ~CXUI_List2_Item();

  virtual void Refresh() {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  const Kt::GUID& Key() const { return key_; }
  CXUI_Wnd* Window() const { return window_; }
  void SetWindow(CXUI_Wnd* window) { window_ = window; }

 private:
  Kt::GUID key_;
  CXUI_Wnd* window_ = nullptr;
};

}  // namespace XUI
