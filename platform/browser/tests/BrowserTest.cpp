/*
 * Drives hosted browser controls through real host windows and checks what reaches an event sink,
 * the machine's navigation log and its page output. The window manager and the browser machine are
 * shared by the whole process, so each test resets both at its start and end. Time is passed to
 * RunControls as a number, so the tests never wait.
 */
#include <gtest/gtest.h>

#include "platform/browser/Browser.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"

namespace {

// The window's name tells the host class which control to make. Hosting is set up first, because
// the window is created from that class.
HWND MakeHost(const wchar_t* pcControl) {
  browser::InitHosting();
  return win32::CreateWindowExW(0, browser::kHostWindowClass, pcControl, win32::WS_VISIBLE, 0, 0, 100, 100, nullptr, 0,
                                nullptr, nullptr);
}

// Keeps the last address and the whole list, so a test can check both what completed and how
// often.
class Sink final : public DWebBrowserEvents2 {
 public:
  void OnDocumentComplete(const std::wstring& kUrl) override {
    m_kLast = kUrl;
    m_kAll.push_back(kUrl);
  }
  std::wstring m_kLast;
  std::vector<std::wstring> m_kAll;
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
  // Even with controls available, a window of another name gets none.
  EXPECT_EQ(browser::GetHostedControl(MakeHost(L"Other.Control"), &pkControl), E_FAIL);
  HWND hHost = MakeHost(browser::kBrowserControl);
  ASSERT_EQ(browser::GetHostedControl(hHost, &pkControl), S_OK);
  Sink kSink;
  ASSERT_EQ(pkControl->Advise(&kSink), S_OK);
  EXPECT_EQ(pkControl->Navigate2(L"file:///a.html", L"_self"), S_OK);
  EXPECT_EQ(pkControl->Navigate2(L"", L"_self"), E_INVALIDARG);
  // The empty address was refused and left no entry, so only the first navigation counts.
  ASSERT_EQ(kMachine.m_kNavigations.size(), 1u);
  kMachine.CompleteDocument(L"about:blank");
  EXPECT_EQ(kSink.m_kLast, L"about:blank");
  EXPECT_EQ(pkControl->Unadvise(&kSink), S_OK);
  kMachine.CompleteDocument(L"other");
  EXPECT_EQ(kSink.m_kLast, L"about:blank") << "unadvised";
  // The window gives up its own reference here; the one from GetHostedControl keeps the control
  // alive until Release.
  win32::DestroyWindow(hHost);
  EXPECT_EQ(kMachine.m_iLiveControls, 1) << "the caller's reference";
  pkControl->Release();
  EXPECT_EQ(kMachine.m_iLiveControls, 0);

  win32::WindowManager::Get().Reset();
  hHost = MakeHost(browser::kBrowserControl);
  // Drops the window without DestroyWindow and starts the handles afresh, so the next window gets
  // the same handle. With controls now unavailable, any control found under it could only be the
  // old one.
  win32::WindowManager::Get().Reset();
  kMachine.m_bControlAvailable = false;
  const HWND hAgain = MakeHost(browser::kBrowserControl);
  ASSERT_EQ(hAgain, hHost) << "the handle is handed out again";
  EXPECT_EQ(browser::GetHostedControl(hAgain, &pkControl), E_FAIL);
  EXPECT_EQ(kMachine.m_iLiveControls, 0);
  kMachine.Reset();
  win32::WindowManager::Get().Reset();
}

// A navigation loads at the next run and its document completes then; the
// page's refresh to "about:blank" is followed once its time has come, right
// across the clock's wrap; a visible host window shows the page at its
// client size, white once the page is blank.
TEST(BrowserTest, AControlLoadsItsPageFollowsItsRefreshAndDrawsIt) {
  win32::WindowManager::Get().Reset();
  BrowserMachine& kMachine = BrowserMachine::Get();
  kMachine.Reset();
  kMachine.m_bControlAvailable = true;
  std::vector<std::pair<HWND, std::vector<uint32_t>>> kShown;
  kMachine.m_kPageOutput = [&kShown](HWND hHost, const HtmlCanvas& kPicture) {
    // The window's client area is 2 by 1, so every picture has two pixels. They are copied, as the
    // picture is only lent to the callback.
    EXPECT_EQ(kPicture.Width(), 2);
    EXPECT_EQ(kPicture.Height(), 1);
    kShown.emplace_back(hHost, kPicture.Pixels());
  };
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "end.html",
                   "<html><head><meta http-equiv='refresh' content='1; url=about:blank'></head>"
                   "<body style='background:#ff0000'></body></html>");
  browser::InitHosting();
  // Created without WS_VISIBLE, unlike in MakeHost, so the first run can load the page while
  // showing nothing.
  const HWND hHost = win32::CreateWindowExW(0, browser::kHostWindowClass, browser::kBrowserControl, 0, 0, 0, 2, 1,
                                            nullptr, 0, nullptr, nullptr);
  IWebBrowser2* pkControl = nullptr;
  ASSERT_EQ(browser::GetHostedControl(hHost, &pkControl), S_OK);
  Sink kSink;
  ASSERT_EQ(pkControl->Advise(&kSink), S_OK);
  const std::wstring kPage = L"file://" + vtest::Wide(kDir / "end.html");
  ASSERT_EQ(pkControl->Navigate2(kPage, L"_self"), S_OK);
  EXPECT_TRUE(kSink.m_kAll.empty()) << "loaded at the next run";

  // 0xFFFFFC18 is 2^32 - 1000, so uiStart + 999 is the clock's last value and uiStart + 1000 is 0.
  // A plain "now >= due" comparison would go wrong here.
  const uint32_t uiStart = 0xFFFFFC18u;  // 1000 ms before the wrap
  browser::RunControls(uiStart);
  EXPECT_EQ(kSink.m_kAll, std::vector<std::wstring>{kPage});
  EXPECT_TRUE(kShown.empty()) << "a hidden window shows nothing";
  // Nothing new is loaded in the next run; the page already there is shown because its window has
  // become visible.
  win32::ShowWindow(hHost, win32::SW_SHOWNORMAL);
  browser::RunControls(uiStart + 999);
  EXPECT_EQ(kSink.m_kAll.size(), 1u) << "the refresh is not due yet";
  ASSERT_EQ(kShown.size(), 1u);
  EXPECT_EQ(kShown[0].first, hHost);
  EXPECT_EQ(kShown[0].second, (std::vector<uint32_t>{0xFFFF0000u, 0xFFFF0000u}));
  browser::RunControls(uiStart + 1000);
  EXPECT_EQ(kSink.m_kAll, (std::vector<std::wstring>{kPage, L"about:blank"}));
  // Following the refresh is logged as a navigation of its own, after the one made by the test.
  ASSERT_EQ(kMachine.m_kNavigations.size(), 2u);
  EXPECT_EQ(kMachine.m_kNavigations[1].kUrl, L"about:blank");
  EXPECT_EQ(kMachine.m_kNavigations[1].kTargetFrame, L"_self");
  ASSERT_EQ(kShown.size(), 2u);
  EXPECT_EQ(kShown[1].second, (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu}));
  browser::RunControls(uiStart + 5000);
  EXPECT_EQ(kSink.m_kAll.size(), 2u) << "a blank page refreshes nothing";

  ASSERT_EQ(pkControl->Navigate2(L"file://" + vtest::Wide(kDir / "none.html"), L"_self"), S_OK);
  browser::RunControls(uiStart + 6000);
  EXPECT_EQ(kSink.m_kLast, L"file://" + vtest::Wide(kDir / "none.html")) << "a missing page completes as an empty one";
  EXPECT_EQ(kShown.back().second, (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu}));
  // The sink lives on this test's stack, so it is taken off before it goes. The caller's reference
  // goes before the window this time, and destroying the window then ends the control.
  pkControl->Unadvise(&kSink);
  pkControl->Release();
  win32::DestroyWindow(hHost);
  EXPECT_EQ(kMachine.m_iLiveControls, 0);
  kMachine.Reset();
  win32::WindowManager::Get().Reset();
}
