#include <gtest/gtest.h>

#include "platform/browser/Browser.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace {

HWND MakeHost(const wchar_t* pcControl) {
  browser::InitHosting();
  return win32::CreateWindowExW(0, browser::kHostWindowClass, pcControl, win32::WS_VISIBLE, 0, 0, 100, 100, nullptr, 0,
                                nullptr, nullptr);
}

class Sink final : public DWebBrowserEvents2 {
 public:
  void OnDocumentComplete(const std::wstring& kUrl) override { m_kLast = kUrl; }
  std::wstring m_kLast;
};

}  // namespace

// A host window of the browser's name holds a control while it exists;
// a handle the window core hands out again after a reset holds only what
// its new window made.
TEST(BrowserTest, AHostWindowHoldsItsControlWhileItExists) {
  win32::WindowManager::Get().Reset();
  BrowserMachine& kMachine = BrowserMachine::Get();
  kMachine.Reset();
  IWebBrowser2* pkControl = nullptr;
  HWND hNone = MakeHost(browser::kBrowserControl);
  EXPECT_EQ(browser::GetHostedControl(hNone, &pkControl), E_FAIL) << "no control where none is available";
  win32::DestroyWindow(hNone);

  kMachine.m_bControlAvailable = true;
  EXPECT_EQ(browser::GetHostedControl(MakeHost(L"Other.Control"), &pkControl), E_FAIL);
  HWND hHost = MakeHost(browser::kBrowserControl);
  ASSERT_EQ(browser::GetHostedControl(hHost, &pkControl), S_OK);
  Sink kSink;
  ASSERT_EQ(pkControl->Advise(&kSink), S_OK);
  EXPECT_EQ(pkControl->Navigate2(L"file:///a.html", L"_self"), S_OK);
  EXPECT_EQ(pkControl->Navigate2(L"", L"_self"), E_INVALIDARG);
  ASSERT_EQ(kMachine.m_kNavigations.size(), 1u);
  kMachine.CompleteDocument(L"about:blank");
  EXPECT_EQ(kSink.m_kLast, L"about:blank");
  EXPECT_EQ(pkControl->Unadvise(&kSink), S_OK);
  kMachine.CompleteDocument(L"other");
  EXPECT_EQ(kSink.m_kLast, L"about:blank") << "unadvised";
  win32::DestroyWindow(hHost);
  EXPECT_EQ(kMachine.m_iLiveControls, 1) << "the caller's reference";
  pkControl->Release();
  EXPECT_EQ(kMachine.m_iLiveControls, 0);

  win32::WindowManager::Get().Reset();
  hHost = MakeHost(browser::kBrowserControl);
  win32::WindowManager::Get().Reset();
  kMachine.m_bControlAvailable = false;
  const HWND hAgain = MakeHost(browser::kBrowserControl);
  ASSERT_EQ(hAgain, hHost) << "the handle is handed out again";
  EXPECT_EQ(browser::GetHostedControl(hAgain, &pkControl), E_FAIL);
  EXPECT_EQ(kMachine.m_iLiveControls, 0);
  kMachine.Reset();
  win32::WindowManager::Get().Reset();
}
