// The page player on the browser stand-in: its states, one window a page,
// the URL of a file, the page's end, and the control going before the
// hosting module ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/app/NiAppWindow.h"
#include "client/app/NiApplication.h"
#include "client/features/webplayer/QdWebBrowser.h"
#include "platform/browser/BrowserMachine.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/TempDir.h"

namespace {

// The waits Play asked for, each with whether the page window was shown
// while it waited.
struct SleepRecord {
  uint32_t uiMs;
  bool bShownDuring;
};
// The list outlives a single test, so SetUp empties it.
std::vector<SleepRecord>& Sleeps() {
  static std::vector<SleepRecord> s_kSleeps;
  return s_kSleeps;
}
// A plain function, since SleepFunction is a bare pointer and cannot carry the fixture along. It
// finds the page window by class and title, notes its visibility and returns at once, so the tests
// do not wait 2.5 s.
void RecordSleep(uint32_t uiMs) {
  const HWND hPage = win32::FindWindowExW(nullptr, nullptr, L"AtlAxWin140", L"Shell.Explorer.2");
  Sleeps().push_back({uiMs, hPage != nullptr && win32::IsWindowVisible(hPage)});
}

class QdWebBrowserTest : public ::testing::Test {
 protected:
  // The window class must be registered before the application creates its main window, because
  // the page window is later made as a child of that one.
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"Deduduru Application";
    kClass.lpfnWndProc = &NiAppWindow::MainWindowProc;
    win32::RegisterClassExW(kClass);
    m_spApplication = std::make_unique<NiApplication>("page", 800, 600, 0, 0, 0);
    m_spApplication->GetAppWindow()->CreateMainWindow(0, nullptr);
    Machine().Reset();
    Machine().m_bControlAvailable = true;
    Sleeps().clear();
    // The earlier wait function is kept, since it is global and must be put back for other tests.
    m_pfnSavedSleep = QdWebBrowser::SetSleep(&RecordSleep);
  }
  void TearDown() override {
    QdWebBrowser::SetSleep(m_pfnSavedSleep);
    // The player goes first: its destructor may still destroy a window and end the module, which
    // needs the window manager and the machine as they are.
    m_spPlayer.reset();
    m_spApplication.reset();
    Machine().Reset();
    win32::WindowManager::Get().Reset();
  }
  static BrowserMachine& Machine() { return BrowserMachine::Get(); }
  HWND MainWindow() const { return m_spApplication->GetWindowReference(); }
  HWND PageWindow() const { return win32::FindWindowExW(MainWindow(), nullptr, L"AtlAxWin140", L"Shell.Explorer.2"); }

  std::unique_ptr<NiApplication> m_spApplication;
  // Built together with the fixture, so its constructor has run before SetUp resets the machine.
  std::unique_ptr<QdWebBrowser> m_spPlayer = std::make_unique<QdWebBrowser>();
  QdWebBrowser::SleepFunction m_pfnSavedSleep = nullptr;
};

// Play waits 2.5 s with the window hidden, then shows it and navigates to
// the file before it answers; a refused Play waits for nothing.
TEST_F(QdWebBrowserTest, PlayWaitsHiddenThenShowsAndNavigatesBeforeItAnswers) {
  QdWebBrowser& kPlayer = *m_spPlayer;
  EXPECT_FALSE(kPlayer.Play("/data/page.html")) << "not initialised";
  kPlayer.Init();
  ASSERT_TRUE(kPlayer.Play("/data/page.html"));
  ASSERT_EQ(Sleeps().size(), 1u);
  EXPECT_EQ(Sleeps()[0].uiMs, 2500u);
  // Create makes the window visible and then hides it; this would fail if the hiding came after
  // the wait.
  EXPECT_FALSE(Sleeps()[0].bShownDuring);
  ASSERT_NE(PageWindow(), nullptr);
  EXPECT_TRUE(win32::IsWindowVisible(PageWindow()));
  ASSERT_EQ(Machine().m_kNavigations.size(), 1u);
  EXPECT_EQ(Machine().m_kNavigations[0].kUrl, L"file:///data/page.html");
  EXPECT_EQ(Machine().m_kNavigations[0].kTargetFrame, L"_self");
  // Create refuses before the wait and the navigation, so both counts below stay at one.
  EXPECT_FALSE(kPlayer.Play("/data/other.html")) << "a window exists";
  EXPECT_EQ(Sleeps().size(), 1u);
  EXPECT_EQ(Machine().m_kNavigations.size(), 1u);
}

TEST_F(QdWebBrowserTest, APageNeedsInitAndOneWindowAtATime) {
  QdWebBrowser& kPlayer = *m_spPlayer;
  EXPECT_FALSE(kPlayer.Close()) << "not initialised";
  EXPECT_FALSE(kPlayer.Play("page.html"));
  EXPECT_EQ(PageWindow(), nullptr);
  ASSERT_TRUE(kPlayer.Init());
  ASSERT_TRUE(kPlayer.Play("page.html"));
  EXPECT_TRUE(kPlayer.IsOpen()) << "open as soon as Play answers";
  // The second Init returns on its flag before it reaches Close, so the open page survives.
  ASSERT_TRUE(kPlayer.Init()) << "a second Init changes nothing";
  EXPECT_TRUE(kPlayer.IsOpen());
  const HWND hFirst = PageWindow();
  ASSERT_NE(hFirst, nullptr);
  EXPECT_EQ(win32::GetParent(hFirst), MainWindow());
  win32::RECT kPage, kClient;
  win32::GetClientRect(hFirst, &kPage);
  win32::GetClientRect(MainWindow(), &kClient);
  EXPECT_EQ(kPage.right, kClient.right);
  EXPECT_EQ(kPage.bottom, kClient.bottom);
  EXPECT_FALSE(kPlayer.Play("other.html")) << "a window exists";
  // The refused Play must not have left a second control behind.
  EXPECT_EQ(Machine().m_iLiveControls, 1);
  ASSERT_TRUE(kPlayer.Close());
  EXPECT_FALSE(kPlayer.IsOpen());
  EXPECT_EQ(PageWindow(), nullptr);
  EXPECT_EQ(Machine().m_iLiveControls, 0);
  ASSERT_TRUE(kPlayer.Play("other.html")) << "every Play builds a new window";
  // Shutdown closes the open page before it drops the flag; in the other order Close would refuse
  // and the window would stay.
  kPlayer.Shutdown();
  EXPECT_FALSE(kPlayer.IsInitialised());
  EXPECT_EQ(PageWindow(), nullptr);
}

TEST_F(QdWebBrowserTest, OnlyANavigationToAboutBlankFinishesThePage) {
  QdWebBrowser& kPlayer = *m_spPlayer;
  kPlayer.Init();
  // No page is open yet, so the finish is ignored and must not carry over into the Play that
  // follows.
  Machine().CompleteDocument(L"about:blank");
  EXPECT_FALSE(kPlayer.IsPlaying());
  ASSERT_TRUE(kPlayer.Play("/data/page.html"));
  // The address is compared whole and by case: a fragment, capitals or an empty address leave the
  // page playing.
  for (const wchar_t* pcUrl : {L"file:///data/page.html", L"about:blank#x", L"ABOUT:BLANK", L""}) {
    Machine().CompleteDocument(pcUrl);
    EXPECT_TRUE(kPlayer.IsPlaying()) << pcUrl;
  }
  Machine().CompleteDocument(L"about:blank");
  EXPECT_FALSE(kPlayer.IsPlaying());
  EXPECT_TRUE(kPlayer.IsOpen()) << "its owner closes it";
  EXPECT_EQ(QdWebBrowser::MakeFileUrl("/data/page.html"), L"file:///data/page.html");
}

// A movie row's Windows path names the file as it lies on disk.
TEST_F(QdWebBrowserTest, TheUrlOfAWindowsPathNamesTheFileOnDisk) {
  vtest::TempDir kDir;
  vtest::WriteFile(kDir / "Movie/Notice.html", "<html></html>");
  // The name given differs from the disk in its separators and its case; the URL must carry the
  // spelling on disk.
  EXPECT_EQ(QdWebBrowser::MakeFileUrl(kDir.Path() + "\\movie\\notice.HTML"),
            vtest::Wide("file://" + kDir.Path() + "/Movie/Notice.html"));
}

TEST_F(QdWebBrowserTest, TheControlIsReleasedBeforeTheModuleEnds) {
  // The player's module start came before the machine's reset in SetUp, so the test compares with
  // the count found here and not with a fixed number.
  const int32_t iStarts = Machine().m_iModuleStarts;
  m_spPlayer->Init();
  ASSERT_TRUE(m_spPlayer->Play("page.html"));
  // Destroyed with the page still open, so the destructor itself has to close it, release the
  // control and only then end the module.
  m_spPlayer.reset();
  EXPECT_EQ(Machine().m_iLiveControls, 0);
  EXPECT_EQ(Machine().m_iReleasedAfterModuleEnd, 0);
  EXPECT_EQ(Machine().m_iModuleStarts, iStarts - 1);
  EXPECT_EQ(PageWindow(), nullptr);
}

TEST_F(QdWebBrowserTest, WithoutAControlNoWindowStays) {
  Machine().m_bControlAvailable = false;
  m_spPlayer->Init();
  // The window itself can be made, but no control is had from it, so Create must destroy it again.
  EXPECT_FALSE(m_spPlayer->Create());
  EXPECT_EQ(PageWindow(), nullptr);
  Machine().m_bControlAvailable = true;
  EXPECT_TRUE(m_spPlayer->Create()) << "the failed window is not in the way";
}

}  // namespace
