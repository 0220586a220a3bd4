/*
 * Tests the window core: the message queue, default message handling, window geometry, focus, and
 * key and system settings. The fixture registers a class whose procedure logs each message and
 * then passes it to DefWindowProcW, so tests can see both what reached the window and what the
 * default handling caused. Messages are either posted and run through Pump or sent directly by the
 * call under test. The log and the WindowManager are shared by the whole process, so SetUp resets
 * both.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace win32 {
namespace {

struct SeenMessage {
  uint32_t message;
  WPARAM wParam;
  LPARAM lParam;
};

std::vector<SeenMessage>& CoreSeen() {
  static std::vector<SeenMessage> seen;
  return seen;
}

// Logging comes before the default handling, so messages that DefWindowProcW itself causes appear
// after the one that caused them.
LRESULT CoreRecordingProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  CoreSeen().push_back({message, wParam, lParam});
  return DefWindowProcW(window, message, wParam, lParam);
}

class WindowCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowManager::Get().Reset();
    CoreSeen().clear();
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = L"Test Window";
    windowClass.lpfnWndProc = CoreRecordingProc;
    // Registered as "Test Window" but created as "test window": class names ignore case.
    ASSERT_NE(RegisterClassExW(windowClass), 0);
    window_ = CreateWindowExW(0, L"test window", L"caption", WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0, 800, 600,
                              nullptr, 0, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    // Drops the messages sent during creation, so that tests can count from zero.
    CoreSeen().clear();
  }
  void TearDown() override { WindowManager::Get().Reset(); }

  // Runs the queue as a program's pump does.
  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // WM_QUIT belongs to no window and ends the loop without being dispatched.
      if (message.message == WM_QUIT) {
        quit_ = true;
        return;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  bool Saw(uint32_t message) const {
    for (const SeenMessage& seen : CoreSeen()) {
      if (seen.message == message) return true;
    }
    return false;
  }

  HWND window_ = nullptr;
  bool quit_ = false;
};

TEST_F(WindowCoreTest, CloseReachingTheDefaultDestroysTheWindow) {
  PostMessageW(window_, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_TRUE(Saw(WM_CLOSE));
  EXPECT_TRUE(Saw(WM_DESTROY));
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(WindowCoreTest, AltF4AsksTheWindowToClose) {
  // The lParam follows the Windows key layout: repeat count 1 in the low bits, the scan code from
  // bit 16, and the Alt flag. The default handling turns the key into WM_SYSCOMMAND, that into
  // WM_CLOSE, and that destroys the window.
  PostMessageW(window_, WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(KF_ALTDOWN_BIT | (0x3E << 16) | 1));
  Pump();
  ASSERT_TRUE(Saw(WM_SYSCOMMAND));
  EXPECT_TRUE(Saw(WM_CLOSE));
  EXPECT_FALSE(IsWindow(window_));
}

TEST_F(WindowCoreTest, AltSpaceOpensTheSystemMenuOnlyWithTheSpaceKeyInTheFirstParameter) {
  DefWindowProcW(window_, WM_SYSKEYDOWN, 0, static_cast<LPARAM>(KF_ALTDOWN_BIT));
  EXPECT_EQ(WindowManager::Get().SystemMenuOpenings(), 0u);
  DefWindowProcW(window_, WM_SYSKEYDOWN, VK_SPACE, static_cast<LPARAM>(KF_ALTDOWN_BIT));
  EXPECT_EQ(WindowManager::Get().SystemMenuOpenings(), 1u);
}

TEST_F(WindowCoreTest, QuitComesOutAfterThePostedMessagesButAPostedQuitKeepsItsPlace) {
  // PostQuitMessage only notes that a quit is due. WM_QUIT is produced once the queue is empty, so
  // the WM_USER posted later comes out first, and the quit is delivered a single time.
  PostQuitMessage(3);
  PostMessageW(window_, WM_USER, 1, 0);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_USER);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));

  // Posted as an ordinary message, WM_QUIT is queued like the others and comes out ahead of the
  // later WM_USER.
  PostMessageW(nullptr, WM_QUIT, 0, 0);
  PostMessageW(window_, WM_USER, 2, 0);
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
}

TEST_F(WindowCoreTest, MessagesPostedFromOtherThreadsArriveInOrderAndEndAWait) {
  std::thread poster([this] {
    for (WPARAM i = 0; i < 100; ++i) PostMessageW(window_, WM_USER, i, 0);
  });
  std::vector<WPARAM> order;
  while (order.size() < 100) {
    // The timeout keeps a missed wake-up from blocking the test for good. One wake-up can stand
    // for several messages, so the inner loop empties the queue each time.
    MsgWaitForMultipleObjects(0, nullptr, false, 1000, 0);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) order.push_back(message.wParam);
  }
  poster.join();
  for (WPARAM i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  // The queue is empty, so the wait runs out; 258 is WAIT_TIMEOUT.
  EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, false, 10, 0), 258u);
}

TEST_F(WindowCoreTest, FramesFollowTheStyleAndMetrics) {
  // Caption height 20, dialog frame 3, border 1 and sizing frame 4. A fixed caption window thus
  // grows by 3 on each side and by 3 + 20 = 23 at the top, and a sizable one by 4 and 24.
  WindowManager::Get().SetFrames(FrameMetrics{20, 3, 1, 4});
  struct FrameCase {
    uint32_t style;
    RECT expected;
  };
  const FrameCase cases[] = {
      {0x10CA0000, RECT{-3, -23, 1027, 771}},  // caption, system menu, minimize box
      {0x90000000, RECT{0, 0, 1024, 768}},     // pop-up
      {0x10800000, RECT{-1, -1, 1025, 769}},   // border
      {WS_THICKFRAME | WS_CAPTION, RECT{-4, -24, 1028, 772}},
  };
  for (const FrameCase& frame : cases) {
    RECT rect{0, 0, 1024, 768};
    AdjustWindowRect(&rect, frame.style, false);
    EXPECT_EQ(rect, frame.expected) << std::hex << frame.style;
  }
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
  EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
}

TEST_F(WindowCoreTest, HeadlessScreenIs1920By1080WithAWorkAreaAboveTheTaskBar) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  MONITORINFO info;
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window_, 2), &info));
  // The task bar takes the bottom 40 of the 1080 rows; the desktop window below still covers the
  // whole screen.
  EXPECT_EQ(info.rcWork, (RECT{0, 0, 1920, 1040}));
  RECT desktop;
  ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &desktop));
  EXPECT_EQ(desktop, (RECT{0, 0, 1920, 1080}));
}

TEST_F(WindowCoreTest, MovingAndSizingSendTheClientAreaToTheWindow) {
  // With a frame of 3 and a caption of 23, the client area is 806 - 6 = 800 by 629 - 6 - 23 = 600.
  // Its origin on the screen is 100 + 3 = 103 and 50 + 3 + 23 = 76, and WM_MOVE reports that point
  // rather than the window's corner.
  SetWindowPos(window_, nullptr, 100, 50, 806, 629, SWP_NOZORDER);
  RECT client;
  ASSERT_TRUE(GetClientRect(window_, &client));
  EXPECT_EQ(client, (RECT{0, 0, 800, 600}));
  ASSERT_EQ(CoreSeen().size(), 3u);
  EXPECT_EQ(CoreSeen()[0].message, WM_WINDOWPOSCHANGING);
  EXPECT_EQ(CoreSeen()[1].message, WM_MOVE);
  EXPECT_EQ(GET_X_LPARAM(CoreSeen()[1].lParam), 103);
  EXPECT_EQ(GET_Y_LPARAM(CoreSeen()[1].lParam), 76);
  EXPECT_EQ(CoreSeen()[2].message, WM_SIZE);
  EXPECT_EQ(CoreSeen()[2].lParam, MAKELPARAM(800, 600));

  CoreSeen().clear();
  ShowWindow(window_, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(window_));
  ASSERT_EQ(CoreSeen().size(), 1u);
  EXPECT_EQ(CoreSeen()[0].wParam, SIZE_MINIMIZED);
}

TEST_F(WindowCoreTest, AsyncKeyStateHasItsHighBitWhileDown) {
  EXPECT_EQ(GetAsyncKeyState(VK_LMENU), 0);
  SetAsyncKeyState(VK_LMENU, true);
  EXPECT_NE(GetAsyncKeyState(VK_LMENU) & 0x8000, 0);
  SetAsyncKeyState(VK_LMENU, false);
  EXPECT_EQ(GetAsyncKeyState(VK_LMENU), 0);
  // Virtual key codes end below 256, so 300 reads as not pressed.
  EXPECT_EQ(GetAsyncKeyState(300), 0);
}

TEST_F(WindowCoreTest, DestroyingAParentDestroysItsChildrenAndFocusMoves) {
  HWND child = CreateWindowExW(0, L"Test Window", L"", WS_CHILD, 0, 0, 10, 10, window_, 7, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(IsChild(window_, child));
  SetFocus(child);
  EXPECT_EQ(GetFocus(), child);
  DestroyWindow(window_);
  EXPECT_FALSE(IsWindow(child));
  // The focus was on the destroyed child and is cleared rather than left pointing at a dead
  // window.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_FALSE(PostMessageW(window_, WM_USER, 0, 0));
}

TEST_F(WindowCoreTest, TheWindowMadeActiveTakesTheKeyboardUnlessMinimised) {
  HWND child = CreateWindowExW(0, L"Test Window", L"", WS_CHILD, 0, 0, 10, 10, window_, 7, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  // The state of the activation: whether the window takes the keyboard.
  const struct {
    uint32_t state;
    bool minimised;
    bool takes;
  } cases[] = {{WA_ACTIVE, false, true}, {WA_CLICKACTIVE, false, true}, {WA_INACTIVE, false, false},
               {WA_ACTIVE, true, false}};
  for (const auto& c : cases) {
    // Focus starts on the child in each round, so that the window taking it can be told from
    // nothing happening. SW_RESTORE also undoes an earlier minimising.
    SetFocus(child);
    ShowWindow(window_, c.minimised ? SW_MINIMIZE : SW_RESTORE);
    PostMessageW(window_, WM_ACTIVATE, c.state, 0);
    Pump();
    EXPECT_EQ(GetFocus(), c.takes ? window_ : child) << c.state << (c.minimised ? " minimised" : "");
  }
}

TEST_F(WindowCoreTest, StickyKeysAreReadAndTheirChangesRecorded) {
  STICKYKEYS keys;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof keys, &keys, 0));
  EXPECT_EQ(keys.dwFlags, SKF_DEFAULT);
  // Clears the bits 0x2 and 0x4, which leaves 0x01F8. The list compared below has one entry, so
  // reading the settings is not recorded as a change.
  keys.dwFlags &= ~(SKF_AVAILABLE | SKF_HOTKEYACTIVE);
  ASSERT_TRUE(SystemParametersInfoW(SPI_SETSTICKYKEYS, sizeof keys, &keys, 0));
  EXPECT_EQ(WindowManager::Get().StickyKeyChanges(), std::vector<uint32_t>{0x01F8u});
  STICKYKEYS read;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof read, &read, 0));
  EXPECT_EQ(read.dwFlags, 0x01F8u);
  // A record of another size, or another action, is refused.
  read.cbSize = 4;
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETSTICKYKEYS, sizeof read, &read, 0));
  EXPECT_FALSE(SystemParametersInfoW(0x0001, sizeof keys, &keys, 0));
}

}  // namespace
}  // namespace win32
