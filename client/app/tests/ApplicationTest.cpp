#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/app/NiAppCommandLine.h"
#include "client/app/NiApplication.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/world/camera/CameraSeams.h"
#include "engine/scene/NiCamera.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

int64_t g_llApplicationNow = 0;
int64_t ApplicationTestClock() { return g_llApplicationNow; }

// An application that counts its frames instead of drawing.
class CountingApplication : public NiApplication {
 public:
  CountingApplication() : NiApplication("test", 800, 600) {}
  void OnIdle() override {
    if (MeasureTime()) ++m_iFrames;
  }
  int m_iFrames = 0;
  int m_iActivations = 0;
  void OnActivate(bool bActive) override { m_iActivations += bActive ? 1 : -1; }
};

class FrameClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_llApplicationNow = 5000000;
    NiApplication::SetClock(&ApplicationTestClock);
  }
  void TearDown() override { NiApplication::SetClock(nullptr); }
  bool At(int64_t llMicroseconds) {
    g_llApplicationNow = llMicroseconds;
    return m_kApp.MeasureTime();
  }

  CountingApplication m_kApp;
};

TEST_F(FrameClockTest, AFrameIsDueOnceTheMinimumPeriodHasPassed) {
  EXPECT_FALSE(At(5000000));  // the clock starts
  EXPECT_EQ(m_kApp.GetAccumTime(), 0.0f);
  EXPECT_FALSE(At(5009999));
  EXPECT_TRUE(At(5010000));
  EXPECT_FLOAT_EQ(m_kApp.GetFrameTime(), 0.01f);
  EXPECT_FALSE(At(5000000));  // the clock went back: nothing is added
  EXPECT_FLOAT_EQ(m_kApp.GetAccumTime(), 0.01f);
  EXPECT_TRUE(At(5010000 + 10000));
}

TEST_F(FrameClockTest, AMinimizedWindowGetsOneFrameASecond) {
  At(5000000);
  m_kApp.OnResize(0, 0, win32::SIZE_MINIMIZED, nullptr);
  EXPECT_FALSE(At(5500000));
  EXPECT_TRUE(At(6000000));
  m_kApp.OnResize(800, 600, win32::SIZE_RESTORED, nullptr);
  EXPECT_TRUE(At(6010000));
}

TEST_F(FrameClockTest, TheFrameRateSetsThePeriod) {
  m_kApp.SetMaxFrameRate(60.0f);
  EXPECT_FLOAT_EQ(m_kApp.GetMinFramePeriod(), 1.0f / 60.0f);
  m_kApp.SetMaxFrameRate(0.0f);
  EXPECT_FLOAT_EQ(m_kApp.GetMinFramePeriod(), 0.00001f);
}

TEST_F(FrameClockTest, ThePerformanceHudRunsAFrameOnAnUnchangedClock) {
  m_kApp.SetNVPerfHUD(true);
  At(5000000);
  EXPECT_TRUE(At(5000000));
}

TEST_F(FrameClockTest, FrameTimesStayExactAfterThirtySixHours) {
  const int64_t llStart = 5000000;
  At(llStart);
  m_kApp.SetMaxFrameRate(60.0f);
  const int64_t llLater = llStart + int64_t{36} * 3600 * 1000000;
  EXPECT_TRUE(At(llLater));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(At(llLater + i * 16667));
    EXPECT_NEAR(m_kApp.GetFrameTime(), 0.016667f, 1e-6f);
  }
}

class PumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    apptest::RegisterMainWindowClass();
    m_spApp = std::make_unique<CountingApplication>();
    m_hWindow = m_spApp->GetAppWindow()->CreateMainWindow(0, nullptr);
  }
  void TearDown() override {
    NiAppWindow::SetCloseQuestion(nullptr);
    m_spApp.reset();
    win32::WindowManager::Get().Reset();
  }

  std::unique_ptr<CountingApplication> m_spApp;
  HWND m_hWindow = nullptr;
};

TEST_F(PumpTest, QuitEndsTheLoopEvenWithMessagesBehindIt) {
  win32::PostMessageW(nullptr, win32::WM_QUIT, 0, 0);
  win32::PostMessageW(m_hWindow, win32::WM_USER, 0, 0);
  EXPECT_FALSE(m_spApp->Process());
  EXPECT_TRUE(m_spApp->Process());  // the queue still holds the other message
}

TEST_F(PumpTest, AltF4AsksAndTheYesAnswerClosesTheProgram) {
  static int s_iAsked = 0;
  s_iAsked = 0;
  NiAppWindow::SetCloseQuestion([] { ++s_iAsked; });
  win32::PostMessageW(m_hWindow, win32::WM_SYSKEYDOWN, win32::VK_F4, static_cast<win32::LPARAM>(win32::KF_ALTDOWN_BIT));
  for (int i = 0; i < 4; ++i) m_spApp->Process();
  EXPECT_EQ(s_iAsked, 1);
  EXPECT_TRUE(win32::IsWindow(m_hWindow));
  NiAppWindow::ConfirmClose();
  m_spApp->MainLoop();
  EXPECT_FALSE(win32::IsWindow(m_hWindow));
  EXPECT_TRUE(m_spApp->GetQuitting());
}

TEST_F(PumpTest, QuitApplicationSkipsTheQuestion) {
  NiAppWindow::SetCloseQuestion([] { FAIL() << "no question"; });
  m_spApp->QuitApplication();
  m_spApp->MainLoop();
  EXPECT_TRUE(m_spApp->GetQuitting());
}

TEST_F(PumpTest, AltSpaceDoesNotOpenTheSystemMenuAndCandidatesAreAnswered) {
  win32::SendMessageW(m_hWindow, win32::WM_SYSKEYDOWN, win32::VK_SPACE, static_cast<win32::LPARAM>(win32::KF_ALTDOWN_BIT));
  EXPECT_TRUE(NiAppWindow::IsAltSpaceHeld());
  EXPECT_EQ(win32::WindowManager::Get().SystemMenuOpenings(), 0u);
  win32::SendMessageW(m_hWindow, win32::WM_SYSKEYUP, win32::VK_SPACE, 0);
  EXPECT_FALSE(NiAppWindow::IsAltSpaceHeld());
  EXPECT_EQ(win32::SendMessageW(m_hWindow, win32::WM_IME_NOTIFY, 3, 0), 1);
  EXPECT_EQ(win32::SendMessageW(m_hWindow, win32::WM_IME_NOTIFY, 5, 0), 1);
  win32::SendMessageW(m_hWindow, win32::WM_NCACTIVATE, 1, 0);
  EXPECT_EQ(m_spApp->m_iActivations, 1);
  win32::SendMessageW(m_hWindow, win32::WM_SIZE, win32::SIZE_MINIMIZED, 0);
  EXPECT_TRUE(m_spApp->GetMinimized());
  win32::SendMessageW(m_hWindow, win32::WM_KEYDOWN, win32::VK_PAUSE, 0);
  EXPECT_TRUE(NiAppWindow::IsPausePending());
}

// Keys the main window hands to the text input reach its hidden edit
// control through the same loop, as the characters they type.
TEST_F(PumpTest, KeysTypedIntoAnEditBecomeItsText) {
  XUI::CXUI_Edit kEdit;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().CreateImeWindows(m_hWindow, nullptr));
  XUI::CXUI_Edit::SetEditingEdit(&kEdit);
  for (const win32::WPARAM uiKey : {win32::WPARAM('H'), win32::WPARAM('I'), win32::WPARAM('5')})
    win32::PostMessageW(m_hWindow, win32::WM_KEYDOWN, uiKey, 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_spApp->Process());
  EXPECT_EQ(CS::CCSIME::SingleLine().GetText(), L"hi5");
  XUI::CXUI_Edit::SetEditingEdit(nullptr);
  CS::CCSIME::SingleLine().Destroy();
  CS::CCSIME::MultiLine().Destroy();
}

// In service region 16 a character with the extended-key bit, or one after
// the Pause key, goes to the focused edit's input window, whose result is
// the window's answer; before the input windows exist it goes on as any
// other message, and the Pause key stays pending.
TEST_F(PumpTest, InRegionSixteenMarkedCharactersGoToTheInputWindow) {
  vtest::ServiceRegionScope kRegion("VIETNAM");
  constexpr win32::LPARAM kExtended = 0x1000000;
  win32::SendMessageW(m_hWindow, win32::WM_KEYDOWN, win32::VK_PAUSE, 0);
  EXPECT_EQ(win32::SendMessageW(m_hWindow, win32::WM_CHAR, 'a', kExtended), 0);
  EXPECT_TRUE(NiAppWindow::IsPausePending()) << "no input window took it";
  XUI::CXUI_Edit kEdit;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().CreateImeWindows(m_hWindow, nullptr));
  XUI::CXUI_Edit::SetEditingEdit(&kEdit);
  EXPECT_EQ(win32::SendMessageW(m_hWindow, win32::WM_CHAR, 'b', 0), 0);
  EXPECT_FALSE(NiAppWindow::IsPausePending());
  EXPECT_EQ(win32::SendMessageW(m_hWindow, win32::WM_CHAR, 'c', kExtended), 0);
  EXPECT_EQ(CS::CCSIME::SingleLine().GetText(), L"bc");
  XUI::CXUI_Edit::SetEditingEdit(nullptr);
  CS::CCSIME::SingleLine().Destroy();
  CS::CCSIME::MultiLine().Destroy();
}

TEST_F(PumpTest, CommandLineSwitchesSetTheRendererChoices) {
  NiAppCommandLine::CreateFromText("-full -refrast -swvertex");
  m_spApp->SetShowAllDevices(true);
  m_spApp->ApplyCommandLineSwitches();
  EXPECT_TRUE(m_spApp->GetFullscreen());
  EXPECT_FALSE(m_spApp->GetShowAllDevices());
  EXPECT_TRUE(m_spApp->GetRefRast());
  EXPECT_FALSE(m_spApp->GetSWVertex());
  NiAppCommandLine::DestroyCommand();
}

TEST_F(PumpTest, TheCameraLooksThroughTwentyDegrees) {
  ASSERT_TRUE(m_spApp->CreateCamera());
  const NiViewFrustum& kFrustum = m_spApp->GetCamera()->GetViewFrustum();
  EXPECT_FLOAT_EQ(kFrustum.m_fTop, std::tan(20.0f * 3.14159265f / 360.0f));
  EXPECT_FLOAT_EQ(kFrustum.m_fRight, kFrustum.m_fTop * 4.0f / 3.0f);
  EXPECT_EQ(kFrustum.m_fFar, 5000.0f);
  EXPECT_EQ(CameraFrustum().m_fFar, 5000.0f);
  EXPECT_STREQ(NiApplication::ConvertMediaFilename("Shader/Generated"), ".\\..\\..\\Data\\Shader\\Generated");
}

// An application whose frame plays the window library's part: the mouse
// reaches it only in the frame, where a left press puts the edit into
// typing. Its window's mouse buttons and keys are logged as they come, and
// "|" closes each frame that took any.
class ClickingApplication : public NiApplication {
 public:
  explicit ClickingApplication(XUI::CXUI_Edit* pkEdit) : NiApplication("test", 800, 600), m_pkEdit(pkEdit) {}
  void OnIdle() override {
    g_llApplicationNow += 10000;
    if (!MeasureTime()) return;
    if (m_bPressed) XUI::CXUI_Edit::SetEditingEdit(m_pkEdit);
    m_bPressed = false;
    if (!m_kLog.empty() && m_kLog.back() != '|') m_kLog += '|';
  }
  bool OnDefault(const EventRecord* pkRecord) override {
    switch (pkRecord->uiMessage) {
      case win32::WM_LBUTTONDOWN:
        m_bPressed = true;
        Note("down");
        break;
      case win32::WM_LBUTTONUP: Note("up"); break;
      case win32::WM_RBUTTONDOWN: Note("right"); break;
      case win32::WM_KEYDOWN: Note(std::string(1, static_cast<char>(pkRecord->wParam))); break;
      default: break;
    }
    return NiApplication::OnDefault(pkRecord);
  }
  std::string m_kLog;

 private:
  void Note(const std::string& kWhat) {
    if (!m_kLog.empty() && m_kLog.back() != '|') m_kLog += ' ';
    m_kLog += kWhat;
  }
  XUI::CXUI_Edit* m_pkEdit;
  bool m_bPressed = false;
};

struct ClickCase {
  const char* pcName;
  // Posted back to back, before any frame; a letter is its key's press.
  std::vector<uint32_t> kMessages;
  const char* pcLog;
  const wchar_t* pcText;
};

// A click and the keys typed behind it before the next frame: a person who
// clicks the account box and types at once. The keys wait for the frame
// that gives the edit the keyboard, and what came after a waiting key waits
// with it, so everything keeps the order it came in.
TEST(ClickOrderTest, KeysTypedBehindAClickWaitForTheFrameThatTakesIt) {
  constexpr uint32_t kDown = win32::WM_LBUTTONDOWN, kUp = win32::WM_LBUTTONUP, kRight = win32::WM_RBUTTONDOWN;
  const ClickCase akCases[] = {
      {"a key before the click is not held", {'X', kDown, kUp, 'D', 'E', 'M', 'O'}, "X down up|D E M O|", L"demo"},
      {"a press and its release stay in one frame", {kDown, kUp, kRight}, "down up right|", L""},
      {"a button behind a held key waits for a frame of its own",
       {kDown, 'A', kUp, kRight, 'B'},
       "down|A up|right|B|",
       L"ab"},
  };
  NiApplication::SetClock(&ApplicationTestClock);
  for (const ClickCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    g_llApplicationNow = 5000000;
    apptest::RegisterMainWindowClass();
    XUI::CXUI_Edit kEdit;
    auto spApp = std::make_unique<ClickingApplication>(&kEdit);
    // No real wait between the frames of the test's clock.
    spApp->SetMaxFrameRate(0.0f);
    const HWND hWindow = spApp->GetAppWindow()->CreateMainWindow(0, nullptr);
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().CreateImeWindows(hWindow, nullptr));
    for (const uint32_t uiMessage : kCase.kMessages) {
      const bool bKey = uiMessage < 0x100;
      win32::PostMessageW(hWindow, bKey ? win32::WM_KEYDOWN : uiMessage, bKey ? uiMessage : 0,
                          bKey ? 1 : win32::MAKELPARAM(10, 10));
    }
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(spApp->Process());
    EXPECT_EQ(spApp->m_kLog, kCase.pcLog);
    EXPECT_EQ(CS::CCSIME::SingleLine().GetText(), kCase.pcText);
    // The keys' releases, which the keyboard device would take, end what
    // the edit took of them.
    for (const uint32_t uiMessage : kCase.kMessages) {
      if (uiMessage < 0x100) XUI::CXUI_Manager::Instance().TakeEditKey(uiMessage, false);
    }
    XUI::CXUI_Edit::SetEditingEdit(nullptr);
    CS::CCSIME::SingleLine().Destroy();
    CS::CCSIME::MultiLine().Destroy();
    spApp.reset();
    win32::WindowManager::Get().Reset();
  }
  NiApplication::SetClock(nullptr);
}

struct FitCase {
  const char* pcName;
  int32_t iScreenW, iScreenH;
  win32::RECT kWork;
  bool bCentre;
  win32::RECT kRect;
  uint32_t uiStyle;
  bool bTooBig;
  // The window library's screen size the window is fitted for.
  POINT2 kLayout{1024, 768};
};

TEST_F(PumpTest, TheWindowIsFittedToTheWorkArea) {
  const POINT2 kScreenBefore = XUI::Globals().screenSize;
  win32::WindowManager::Get().SetFrames(win32::FrameMetrics{20, 3, 1, 4});
  const FitCase akCases[] = {
      {"framed fits", 1920, 1080, {0, 0, 1920, 1040}, false, {-3, -23, 1027, 771}, NiAppWindow::STYLE_FRAMED, false},
      {"too big", 1024, 768, {0, 0, 1024, 728}, false, {-3, -23, 1027, 771}, NiAppWindow::STYLE_FRAMED, true},
      {"centred", 1920, 1080, {0, 0, 1920, 1040}, true, {445, 123, 1475, 917}, NiAppWindow::STYLE_FRAMED, false},
      {"exact", 1024, 768, {0, 0, 1024, 768}, true, {0, 0, 1024, 768}, NiAppWindow::STYLE_BORDER, false},
      {"width limited", 1000, 2000, {0, 0, 1000, 2000}, true, {0, 614, 1000, 1385}, NiAppWindow::STYLE_FRAMED, true},
      {"height limited", 1000, 600, {0, 0, 1000, 600}, true, {114, 0, 885, 600}, NiAppWindow::STYLE_FRAMED, true},
      // A full-width client (1274 x 716) and its caption would not fit 720:
      // the client is (720 - 26) x 1920 / 1080 = 1233 wide, centred.
      {"scaled into the height", 1280, 720, {0, 0, 1280, 720}, true, {20, 0, 1259, 720}, NiAppWindow::STYLE_FRAMED,
       true, {1920, 1080}},
  };
  for (const FitCase& kCase : akCases) {
    win32::WindowManager::Get().SetScreen(win32::ScreenSetup{kCase.iScreenW, kCase.iScreenH, kCase.kWork});
    XUI::Globals().screenSize = kCase.kLayout;
    NiAppWindow kWindow("fit", 1024, 768, 0, 0);
    win32::RECT kRect{0, 0, 1024, 768};
    win32::RECT kClient;
    uint32_t uiStyle = NiAppWindow::STYLE_FRAMED;
    bool bTooBig = false;
    kWindow.AdjustWindowRect(kRect, kClient, uiStyle, bTooBig, kCase.bCentre, false);
    EXPECT_EQ(kRect, kCase.kRect) << kCase.pcName;
    EXPECT_EQ(uiStyle, kCase.uiStyle) << kCase.pcName;
    EXPECT_EQ(bTooBig, kCase.bTooBig) << kCase.pcName;
  }
  XUI::Globals().screenSize = kScreenBefore;
}

}  // namespace
