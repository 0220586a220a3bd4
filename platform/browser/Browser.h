#pragma once
// The system's web-browser control as the movie player hosts it: windows of
// the class "AtlAxWin140" host the control their text names
// ("Shell.Explorer.2"); the control navigates, switches to full screen and
// tells advised sinks when a document has completed. No page is loaded or
// shown: the control records what it is asked, and a test completes
// documents (BrowserMachine.h) or the control loads local pages and draws
// them (BrowserControl.h). Where no control is available (the default
// until the program makes one available) a host window holds none.
#include <cstdint>
#include <string>

#include "platform/win32/ComTypes.h"
#include "platform/win32/WindowHandle.h"

namespace browser {

constexpr const wchar_t* kHostWindowClass = L"AtlAxWin140";
constexpr const wchar_t* kBrowserControl = L"Shell.Explorer.2";

}  // namespace browser

// The control's events, called on the thread that completes the document.
class DWebBrowserEvents2 {
 public:
  virtual void OnDocumentComplete(const std::wstring& kUrl) = 0;

 protected:
  ~DWebBrowserEvents2() = default;
};

// Reference-counted; the host window holds one reference while it exists.
class IWebBrowser2 {
 public:
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;
  virtual HRESULT Navigate2(const std::wstring& kUrl, const std::wstring& kTargetFrame) = 0;
  virtual HRESULT put_FullScreen(bool bFullScreen) = 0;
  // The sink gets the control's events until it is unadvised.
  virtual HRESULT Advise(DWebBrowserEvents2* pkSink) = 0;
  virtual HRESULT Unadvise(DWebBrowserEvents2* pkSink) = 0;

 protected:
  ~IWebBrowser2() = default;
};

namespace browser {

// Registers the host window class (again after a window reset).
void InitHosting();
// The hosting module's starts and ends, counted.
void InitModule(HINSTANCE hInstance);
void TermModule();
// The control the host window holds, with a reference; E_FAIL for a window
// that holds none.
HRESULT GetHostedControl(HWND hHost, IWebBrowser2** ppControl);
// Runs every hosted control at the time given (milliseconds, wrapping):
// the message loop's share of the controls' work, once a frame.
void RunControls(uint32_t uiNowMs);

}  // namespace browser
