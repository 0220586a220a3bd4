/*
 * Checks the display backend end to end against a running X server. A test injects input or window
 * changes over its own X connection, SDL receives them, the backend turns them into window
 * messages, and DisplayRecordingProc stores those in the list behind DisplaySeen for the test to
 * search. The frame tests go the other way, presenting through Direct3D and reading pixels back
 * from the X window. The game device tests use SDL's virtual joysticks in place of X. Because
 * delivery is asynchronous, tests pump messages until a condition holds or time runs out.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/dinput/DInputMachine.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlWindowBackend.h"
#include "platform/win32/User32.h"
#include "testing/DisplayFixture.h"

// Last: the X11 headers' macros (None, Above, ...) would break the others.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// A message as the window procedure received it, without the handle.
struct SeenWindowMessage {
  uint32_t uiMessage;
  win32::WPARAM wParam;
  win32::LPARAM lParam;
};

// One list shared by the whole process, so it outlives a single test; SetUp clears it at its end.
std::vector<SeenWindowMessage>& DisplaySeen() {
  static std::vector<SeenWindowMessage> kSeen;
  return kSeen;
}

// Records before passing the message on, so messages that the default handling sends from inside,
// such as WM_DESTROY during WM_CLOSE, are listed after their cause. The closing tests need
// DefWindowProcW to be reached.
win32::LRESULT DisplayRecordingProc(HWND hWindow, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  DisplaySeen().push_back({uiMessage, wParam, lParam});
  return win32::DefWindowProcW(hWindow, uiMessage, wParam, lParam);
}

// Gives each test a visible, focused window, its X id and a separate X connection for injecting
// input.
class DisplayTest : public vtest::DisplayFixture {
 protected:
  void SetUp() override {
    vtest::DisplayFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so it has to be checked here
    // before going on.
    if (HasFatalFailure()) return;
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"display test";
    kClass.lpfnWndProc = &DisplayRecordingProc;
    win32::RegisterClassExW(kClass);
    // WS_POPUP without a caption makes the window borderless: its client area is the full 160 x
    // 120 and starts at screen 100, 80. The coordinates in the tests rely on this.
    m_hWindow = win32::CreateWindowExW(0, L"display test", L"Display", win32::WS_VISIBLE | win32::WS_POPUP, 100, 80,
                                       160, 120, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(m_hWindow, nullptr);
    SDL_Window* pkWindow = SdlDisplay::Windows()->WindowOf(m_hWindow);
    ASSERT_NE(pkWindow, nullptr);
    SDL_SysWMinfo kInfo;
    // SDL_GetWindowWMInfo checks the version field, so it must be filled in first.
    SDL_VERSION(&kInfo.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(pkWindow, &kInfo));
    m_ulXWindow = kInfo.info.x11.window;
    m_pkX = XOpenDisplay(nullptr);
    ASSERT_NE(m_pkX, nullptr);
    // The window has to be on screen before XSetInputFocus, since X refuses the focus to a window
    // that is not viewable.
    PumpFor(200);
    // Puts the pointer inside the window and the keyboard focus on it, so that injected buttons
    // and keys go there.
    XWarpPointer(m_pkX, None, m_ulXWindow, 0, 0, 0, 0, 10, 10);
    XSetInputFocus(m_pkX, m_ulXWindow, RevertToParent, CurrentTime);
    XSync(m_pkX, False);
    PumpFor(200);
    // Drops the messages caused by set-up. Find returns the oldest match, so one left over would
    // hide the message a test is waiting for.
    DisplaySeen().clear();
  }
  void TearDown() override {
    // The connection is still null if SetUp stopped early.
    if (m_pkX) XCloseDisplay(m_pkX);
    vtest::DisplayFixture::TearDown();
  }
  static bool PumpFor(int iMilliseconds, const std::function<bool()>& kUntil = nullptr) {
    return vtest::PumpWindowMessages(iMilliseconds, kUntil);
  }
  // Returns the first message of that number, or null. The pointer leads into the vector, so it
  // must not be kept across further pumping or a clear.
  static const SeenWindowMessage* Find(uint32_t uiMessage) {
    for (const SeenWindowMessage& kSeen : DisplaySeen()) {
      if (kSeen.uiMessage == uiMessage) return &kSeen;
    }
    return nullptr;
  }
  // XTest takes keycodes, so the symbol is looked up in the server's current keymap. XSync makes
  // sure the server has processed the event before the test starts pumping.
  void Key(KeySym ulSymbol, bool bDown) {
    XTestFakeKeyEvent(m_pkX, XKeysymToKeycode(m_pkX, ulSymbol), bDown ? True : False, CurrentTime);
    XSync(m_pkX, False);
  }

  HWND m_hWindow = nullptr;
  Window m_ulXWindow = 0;
  Display* m_pkX = nullptr;
};

// Pixel 150, 110 lies outside an unscaled 80 x 60 frame, so it has the cleared colour only if the
// frame was stretched; it corresponds to 75, 55 in the frame.
TEST_F(DisplayTest, APresentedFrameIsInTheWindow) {
  IDirect3D9* pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(pkD3D, nullptr);
  IDirect3DDevice9* pkDevice = vtest::CreateWindowDevice(*pkD3D, m_hWindow, 80, 60);
  ASSERT_NE(pkDevice, nullptr);
  ASSERT_EQ(pkDevice->Clear(0, nullptr, 1, 0xFF2040C0, 1.0f, 0), D3D_OK);
  ASSERT_EQ(pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  XSync(m_pkX, False);
  // The 80 x 60 frame is stretched over the 160 x 120 window.
  XImage* pkImage = XGetImage(m_pkX, m_ulXWindow, 150, 110, 1, 1, AllPlanes, ZPixmap);
  ASSERT_NE(pkImage, nullptr);
  // Only the 24 colour bits are compared; the top byte of the clear colour is alpha.
  EXPECT_EQ(XGetPixel(pkImage, 0, 0) & 0xFFFFFF, 0x2040C0u);
  XDestroyImage(pkImage);
  pkDevice->Release();
  pkD3D->Release();
}

// A frame larger than its window is shrunk linearly: 320 x 240 of black
// with every odd column white, halved into the 160 x 120 window, where
// each pixel's centre falls midway between a black and a white column:
// grey, about 128 in every channel, where the nearest pixel would give
// black or white.
TEST_F(DisplayTest, AFrameLargerThanItsWindowIsShrunkLinearly) {
  IDirect3D9* pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(pkD3D, nullptr);
  IDirect3DDevice9* pkDevice = vtest::CreateWindowDevice(*pkD3D, m_hWindow, 320, 240);
  ASSERT_NE(pkDevice, nullptr);
  ASSERT_EQ(pkDevice->Clear(0, nullptr, 1, 0xFF000000, 1.0f, 0), D3D_OK);
  std::vector<D3DRECT> kColumns;
  // One rectangle per odd column, each one pixel wide: x = 1, 3, ... 319, which makes 160.
  for (int32_t x = 1; x < 320; x += 2) kColumns.push_back(D3DRECT{x, 0, x + 1, 240});
  ASSERT_EQ(pkDevice->Clear(static_cast<uint32_t>(kColumns.size()), kColumns.data(), 1, 0xFFFFFFFF, 1.0f, 0), D3D_OK);
  ASSERT_EQ(pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  XSync(m_pkX, False);
  // Window pixel 10 has its centre at 10.5, which maps to 21.0 in the frame: the border between
  // column 20, black, and column 21, white. The mean is 127.5.
  for (const auto& [iX, iY] : {std::pair{10, 10}, std::pair{81, 60}, std::pair{150, 110}}) {
    XImage* pkImage = XGetImage(m_pkX, m_ulXWindow, iX, iY, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(pkImage, nullptr);
    const unsigned long ulPixel = XGetPixel(pkImage, 0, 0);
    XDestroyImage(pkImage);
    // Takes red, green and blue in turn. The range 120 to 135 leaves room for rounding but
    // excludes 0 and 255, the results of picking a single column.
    for (const int iShift : {16, 8, 0}) {
      const int iLevel = static_cast<int>((ulPixel >> iShift) & 0xFF);
      EXPECT_GE(iLevel, 120) << iX << ", " << iY << ": " << std::hex << ulPixel;
      EXPECT_LE(iLevel, 135) << iX << ", " << iY << ": " << std::hex << ulPixel;
    }
  }
  pkDevice->Release();
  pkD3D->Release();
}

TEST_F(DisplayTest, KeysAndTextArriveAsWindowMessages) {
  Key(XK_a, true);
  Key(XK_a, false);
  // The release is injected last, so once it has arrived the press has been recorded too.
  ASSERT_TRUE(PumpFor(2000, [] { return Find(win32::WM_KEYUP) != nullptr; }));
  const SeenWindowMessage* pkDown = Find(win32::WM_KEYDOWN);
  ASSERT_NE(pkDown, nullptr);
  // The virtual key is the uppercase code 0x41 although the character typed is a lowercase a; the
  // two come from different SDL events.
  EXPECT_EQ(pkDown->wParam, 0x41u);
  EXPECT_EQ((static_cast<uint32_t>(pkDown->lParam) >> 16) & 0xFF, 0x1Eu);
  EXPECT_EQ(static_cast<uint32_t>(pkDown->lParam) & 0xFFFF, 1u);
  // The top bit marks a release.
  EXPECT_EQ(static_cast<uint32_t>(Find(win32::WM_KEYUP)->lParam) >> 31, 1u);
  ASSERT_NE(Find(win32::WM_CHAR), nullptr);
  EXPECT_EQ(Find(win32::WM_CHAR)->wParam, static_cast<win32::WPARAM>('a'));
}

TEST_F(DisplayTest, TheMouseArrivesInClientCoordinatesAndTheWheelInStepsOf120) {
  // The window's client area starts at 100, 80, so screen 130, 120 should arrive as 30, 40.
  XTestFakeMotionEvent(m_pkX, -1, 100 + 30, 80 + 40, CurrentTime);
  XTestFakeButtonEvent(m_pkX, 1, True, CurrentTime);
  XTestFakeButtonEvent(m_pkX, 1, False, CurrentTime);
  // X reports a wheel notch as a click of button 4, away from the user. It is sent last, so
  // waiting for the wheel message covers the ones before it.
  XTestFakeButtonEvent(m_pkX, 4, True, CurrentTime);
  XTestFakeButtonEvent(m_pkX, 4, False, CurrentTime);
  XSync(m_pkX, False);
  ASSERT_TRUE(PumpFor(2000, [] { return Find(win32::WM_MOUSEWHEEL) != nullptr; }));
  const SeenWindowMessage* pkMove = nullptr;
  // Keeps the last move, because an earlier one could have other coordinates.
  for (const SeenWindowMessage& kSeen : DisplaySeen()) {
    if (kSeen.uiMessage == win32::WM_MOUSEMOVE) pkMove = &kSeen;
  }
  ASSERT_NE(pkMove, nullptr);
  EXPECT_EQ(win32::GET_X_LPARAM(pkMove->lParam), 30);
  EXPECT_EQ(win32::GET_Y_LPARAM(pkMove->lParam), 40);
  EXPECT_NE(Find(win32::WM_LBUTTONDOWN), nullptr);
  EXPECT_NE(Find(win32::WM_LBUTTONUP), nullptr);
  // The delta is the signed high word of the first parameter; one notch is 1 * 120.
  EXPECT_EQ(static_cast<int16_t>(win32::HIWORD(Find(win32::WM_MOUSEWHEEL)->wParam)), 120);
  EXPECT_EQ(Find(win32::WM_LBUTTONDBLCLK), nullptr);
}

TEST_F(DisplayTest, AltF4ClosesTheWindow) {
  Key(XK_Alt_L, true);
  Key(XK_F4, true);
  Key(XK_F4, false);
  Key(XK_Alt_L, false);
  // Waiting for the window to be gone means that WM_CLOSE and WM_DESTROY have both been handled
  // before the list is searched.
  ASSERT_TRUE(PumpFor(2000, [this] { return !win32::IsWindow(m_hWindow); }));
  const SeenWindowMessage* pkF4 = nullptr;
  for (const SeenWindowMessage& kSeen : DisplaySeen()) {
    // Alt's own press is also a WM_SYSKEYDOWN and comes first, so Find would return that one.
    // Matching 0x73, the virtual key of F4, picks the right message.
    if (kSeen.uiMessage == win32::WM_SYSKEYDOWN && kSeen.wParam == 0x73) pkF4 = &kSeen;
  }
  ASSERT_NE(pkF4, nullptr);
  EXPECT_NE(static_cast<uint32_t>(pkF4->lParam) & win32::KF_ALTDOWN_BIT, 0u);
  EXPECT_NE(Find(win32::WM_CLOSE), nullptr);
  EXPECT_NE(Find(win32::WM_DESTROY), nullptr);
}

// Runs three stages on one window; closing comes last because it destroys the window.
TEST_F(DisplayTest, MovingFocusMinimisingAndClosingArriveAsWindowMessages) {
  XMoveWindow(m_pkX, m_ulXWindow, 300, 200);
  XSync(m_pkX, False);
  ASSERT_TRUE(PumpFor(2000, [] { return Find(win32::WM_MOVE) != nullptr; }));
  EXPECT_EQ(win32::GET_X_LPARAM(Find(win32::WM_MOVE)->lParam), 300);
  EXPECT_EQ(win32::GET_Y_LPARAM(Find(win32::WM_MOVE)->lParam), 200);
  win32::POINT kOrigin{0, 0};
  // Checks the stored window rectangle as well as the message: the backend must have shifted it
  // for the origin to come out at 300, 200.
  win32::ClientToScreen(m_hWindow, &kOrigin);
  EXPECT_EQ(kOrigin.x, 300);
  EXPECT_EQ(kOrigin.y, 200);

  // A window manager marks a minimised window hidden.
  const Atom ulState = XInternAtom(m_pkX, "_NET_WM_STATE", False);
  Atom ulHidden = XInternAtom(m_pkX, "_NET_WM_STATE_HIDDEN", False);
  // The test sets the property itself instead of relying on a window manager; SDL notices the
  // change and reports the window minimized. Xlib takes 32-bit property data as an array of longs,
  // which is why a pointer to an Atom fits.
  XChangeProperty(m_pkX, m_ulXWindow, ulState, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&ulHidden), 1);
  XSync(m_pkX, False);
  ASSERT_TRUE(PumpFor(2000, [] { return Find(win32::WM_SIZE) != nullptr; }));
  EXPECT_EQ(Find(win32::WM_SIZE)->wParam, win32::SIZE_MINIMIZED);
  EXPECT_TRUE(win32::IsIconic(m_hWindow));

  // The close button: the window manager's delete request.
  XEvent kClose{};
  // A WM_PROTOCOLS message whose first value is WM_DELETE_WINDOW asks the client to close the
  // window itself. SDL reports it as a close event, the backend posts WM_CLOSE, and the default
  // handling destroys the window.
  kClose.xclient.type = ClientMessage;
  kClose.xclient.window = m_ulXWindow;
  kClose.xclient.message_type = XInternAtom(m_pkX, "WM_PROTOCOLS", False);
  kClose.xclient.format = 32;
  kClose.xclient.data.l[0] = static_cast<long>(XInternAtom(m_pkX, "WM_DELETE_WINDOW", False));
  kClose.xclient.data.l[1] = CurrentTime;
  XSendEvent(m_pkX, m_ulXWindow, False, NoEventMask, &kClose);
  XSync(m_pkX, False);
  EXPECT_TRUE(PumpFor(2000, [this] { return !win32::IsWindow(m_hWindow); }));
  EXPECT_NE(Find(win32::WM_CLOSE), nullptr);
}

TEST_F(DisplayTest, GainingAndLosingTheFocusActivatesTheWindow) {
  // Set-up gave the window the focus; take it away and give it back.
  XSetInputFocus(m_pkX, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(m_pkX, False);
  ASSERT_TRUE(PumpFor(2000, [] { return Find(win32::WM_ACTIVATE) != nullptr; }));
  EXPECT_EQ(Find(win32::WM_ACTIVATE)->wParam, win32::WA_INACTIVE);
  // The backend posts WM_NCACTIVATE before WM_ACTIVATE, so it is already in the list once the wait
  // above ends.
  EXPECT_EQ(Find(win32::WM_NCACTIVATE)->wParam, 0u);
  // Without this, Find would return the earlier WA_INACTIVE message and the next wait would end at
  // once.
  DisplaySeen().clear();
  XSetInputFocus(m_pkX, m_ulXWindow, RevertToParent, CurrentTime);
  XSync(m_pkX, False);
  ASSERT_TRUE(PumpFor(2000, [] { return Find(win32::WM_ACTIVATE) != nullptr; }));
  EXPECT_EQ(Find(win32::WM_ACTIVATE)->wParam, win32::WA_ACTIVE);
  EXPECT_EQ(Find(win32::WM_NCACTIVATE)->wParam, 1u);
  EXPECT_EQ(win32::GetForegroundWindow(), m_hWindow);
}

// Waits for a game device of the type to be attached.
std::shared_ptr<DInputDevice> WaitForGameDevice(uint32_t uiType) {
  // Stays null if no such device appears within two seconds, so callers assert on the result. If
  // several match, the last one attached is returned.
  std::shared_ptr<DInputDevice> spFound;
  auto kFind = [&spFound, uiType] {
    for (const auto& spDevice : DInputMachine::Get().Attached()) {
      if (spDevice->Setup().uiType == uiType) spFound = spDevice;
    }
    return spFound != nullptr;
  };
  vtest::PumpWindowMessages(2000, kFind);
  return spFound;
}

TEST_F(DisplayTest, AJoysticksHatAxesAndButtonsReachItsDevice) {
  // A virtual stick with 2 axes, 4 buttons and 1 hat. Axis, button and hat numbers below count
  // from 0.
  const int iIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 4, 1);
  ASSERT_GE(iIndex, 0) << SDL_GetError();
  SDL_Joystick* pkJoystick = SDL_JoystickOpen(iIndex);
  ASSERT_NE(pkJoystick, nullptr);
  std::shared_ptr<DInputDevice> spStick = WaitForGameDevice(DI8DEVTYPE_JOYSTICK);
  ASSERT_NE(spStick, nullptr);
  EXPECT_EQ(spStick->PovCount(), 1u);
  SDL_JoystickSetVirtualHat(pkJoystick, 0, SDL_HAT_RIGHT);
  SDL_JoystickSetVirtualAxis(pkJoystick, 1, -32768);
  SDL_JoystickSetVirtualButton(pkJoystick, 2, 1);
  // Makes SDL read the values just set and turn them into events for the pump to deliver.
  SDL_JoystickUpdate();
  // The point of view is an angle in hundredths of a degree, clockwise from up, so right is 9000.
  EXPECT_TRUE(PumpFor(2000, [&spStick] { return spStick->Pov(0) == 9000 && spStick->Button(2); }));
  EXPECT_EQ(spStick->Axis(1), -32768);
  SDL_JoystickClose(pkJoystick);
  SDL_JoystickDetachVirtual(iIndex);
  // The test's own shared pointer keeps the device object alive after the detach, so its unplugged
  // state can still be read.
  EXPECT_TRUE(PumpFor(2000, [&spStick] { return spStick->IsUnplugged(); }));
}

TEST_F(DisplayTest, AControllersDPadIsItsPointOfView) {
  // The pad is created with 0 hats, so its point of view can come only from the D-pad buttons. The
  // button count is the highest index used plus one.
  const int iIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
  ASSERT_GE(iIndex, 0) << SDL_GetError();
  SDL_Joystick* pkJoystick = SDL_JoystickOpen(iIndex);
  ASSERT_NE(pkJoystick, nullptr);
  std::shared_ptr<DInputDevice> spPad = WaitForGameDevice(DI8DEVTYPE_GAMEPAD);
  ASSERT_NE(spPad, nullptr);
  SDL_JoystickSetVirtualButton(pkJoystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  SDL_JoystickSetVirtualButton(pkJoystick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  SDL_JoystickSetVirtualButton(pkJoystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(pkJoystick, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  SDL_JoystickSetVirtualAxis(pkJoystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickUpdate();
  // Up is 0 and right is 9000; both held give the diagonal between them, 4500.
  EXPECT_TRUE(PumpFor(2000, [&spPad] { return spPad->Pov(0) == 4500 && spPad->Button(11); }));
  // Left stick across is the second axis; the A button the first button.
  EXPECT_EQ(spPad->Axis(1), 20000);
  EXPECT_TRUE(spPad->Button(0));
  SDL_JoystickClose(pkJoystick);
  SDL_JoystickDetachVirtual(iIndex);
}

}  // namespace
