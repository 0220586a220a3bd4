#include "xui/base/WndDisposal.h"

#include <vector>

#include "xui/base/CXUI_Wnd.h"

namespace XUI {
namespace {

int& BusyDepth() {
  static int depth = 0;
  return depth;
}

// Never destroyed: a manager that outlives it (the program's, at exit)
// still frees through it.
std::vector<CXUI_Wnd*>& KeptWindows() {
  static std::vector<CXUI_Wnd*>& kept = *new std::vector<CXUI_Wnd*>;
  return kept;
}

}  // namespace

WndDisposal::Busy::Busy() { ++BusyDepth(); }

WndDisposal::Busy::~Busy() { --BusyDepth(); }

bool WndDisposal::IsBusy() { return BusyDepth() > 0; }

size_t WndDisposal::KeptCount() { return KeptWindows().size(); }

void WndDisposal::Dispose(CXUI_Wnd* window) {
  if (window == nullptr || window->IsDisposed()) return;
  window->TakeDown();
  if (IsBusy()) {
    KeptWindows().push_back(window);
  } else {
    delete window;
  }
}

void WndDisposal::FreeKept() {
  if (IsBusy()) return;
  // A window's destructor may run scripts that delete more: those wait for
  // the next round.
  while (!KeptWindows().empty()) {
    std::vector<CXUI_Wnd*> freed;
    freed.swap(KeptWindows());
    Busy busy;
    for (CXUI_Wnd* window : freed) delete window;
  }
}

}  // namespace XUI
