/*
 * Ties browser controls to the lifetime of their host windows. The window procedure makes a
 * control when a window is created and drops it when the window is destroyed; in between, a map in
 * BrowserMachine finds the control by window handle and holds one reference to it. InitHosting has
 * to register the class before a host window can be created.
 */
#include "platform/browser/Browser.h"

#include "platform/browser/BrowserControl.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/win32/User32.h"

namespace {

std::map<HWND, BrowserControl*>& HostedControls() { return BrowserMachine::Get().m_kHostedControls; }

void DropControl(HWND hWindow) {
  const auto kFound = HostedControls().find(hWindow);
  if (kFound == HostedControls().end()) return;
  BrowserControl* pkControl = kFound->second;
  // The entry goes before the reference, so the map does not hold a pointer to a deleted control.
  HostedControls().erase(kFound);
  pkControl->Release();
}

// A new window drops what an earlier window of its handle left (the window
// core hands handles out again after a reset).
win32::LRESULT HostWindowProc(HWND hWindow, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  if (uiMessage == win32::WM_CREATE) {
    DropControl(hWindow);
    if (BrowserMachine::Get().m_bControlAvailable && win32::GetWindowTextW(hWindow) == browser::kBrowserControl) {
      auto* pkControl = new BrowserControl(hWindow);
      // A new control starts with no references; this one belongs to the map.
      pkControl->AddRef();
      HostedControls()[hWindow] = pkControl;
    }
  } else if (uiMessage == win32::WM_DESTROY) {
    DropControl(hWindow);
  }
  return win32::DefWindowProcW(hWindow, uiMessage, wParam, lParam);
}

}  // namespace

namespace browser {

void InitHosting() {
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = kHostWindowClass;
  kClass.lpfnWndProc = &HostWindowProc;
  win32::RegisterClassExW(kClass);
}

void InitModule(HINSTANCE) { ++BrowserMachine::Get().m_iModuleStarts; }

void TermModule() {
  BrowserMachine& kMachine = BrowserMachine::Get();
  if (kMachine.m_iModuleStarts > 0) --kMachine.m_iModuleStarts;
}

HRESULT GetHostedControl(HWND hHost, IWebBrowser2** ppControl) {
  if (!ppControl) return E_POINTER;
  *ppControl = nullptr;
  const auto kFound = HostedControls().find(hHost);
  if (kFound == HostedControls().end()) return E_FAIL;
  kFound->second->AddRef();
  *ppControl = kFound->second;
  return S_OK;
}

// A control whose window a sink closes while others run is not run.
void RunControls(uint32_t uiNowMs) {
  // The handles are copied because a sink called from Run may close windows, and erasing from the
  // map would break a loop over it.
  std::vector<HWND> kHosts;
  for (const auto& kEntry : HostedControls()) kHosts.push_back(kEntry.first);
  for (HWND hHost : kHosts) {
    const auto kFound = HostedControls().find(hHost);
    if (kFound == HostedControls().end()) continue;
    BrowserControl* pkControl = kFound->second;
    // This reference keeps the control alive when a sink closes its own window in the middle of
    // Run.
    pkControl->AddRef();
    pkControl->Run(uiNowMs);
    pkControl->Release();
  }
}

}  // namespace browser
