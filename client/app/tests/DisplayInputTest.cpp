// The input system over a real display: keys typed on an X server and a
// controller's D-pad reach the client's keyboard and gamepad.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "client/app/KeyCodes.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputDI8GamePad.h"
#include "client/app/QdInputKeyboard.h"
#include "client/app/QdInputSystem.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/dinput/DInputMachine.h"
#include "platform/win32/User32.h"
#include "testing/DisplayFixture.h"

// Last: the X11 headers' macros (Above, None, ...) would break the others.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using apptest::Reported;

// A window procedure is a plain function and cannot carry the fixture, so it finds the current
// input system through this slot. The slot does not own the system, and it returns a reference so
// that it can be assigned.
QdInputSystem*& WindowInput() {
  static QdInputSystem* pkSystem = nullptr;
  return pkSystem;
}

win32::LRESULT InputWindowProc(HWND hWindow, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  // Until MakeSystem fills the slot, as during the creation of the window, every message takes the
  // default path. Later, a message the input system handles ends here with 0.
  if (WindowInput() && WindowInput()->HandleWindowMessage(uiMessage, wParam, lParam)) return 0;
  return win32::DefWindowProcW(hWindow, uiMessage, wParam, lParam);
}

class DisplayInputTest : public vtest::DisplayFixture {
 protected:
  void SetUp() override {
    vtest::DisplayFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check the
    // window would be made with no working display.
    if (HasFatalFailure()) return;
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"input window";
    kClass.lpfnWndProc = &InputWindowProc;
    win32::RegisterClassExW(kClass);
    m_hWindow = win32::CreateWindowExW(0, L"input window", L"Input", win32::WS_VISIBLE | win32::WS_POPUP, 0, 0, 200,
                                       150, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(m_hWindow, nullptr);
    // The test's own connection to the X server, used to send key events as if they came from
    // outside the client.
    m_pkX = XOpenDisplay(nullptr);
    ASSERT_NE(m_pkX, nullptr);
  }
  void TearDown() override {
    // The slot is emptied before the system is released, so a late message cannot reach a freed
    // object. The rest is released only if it was made, since SetUp or a test may have stopped
    // half way.
    WindowInput() = nullptr;
    m_spSystem = nullptr;
    if (m_pkJoystick) SDL_JoystickClose(m_pkJoystick);
    if (m_iVirtual >= 0) SDL_JoystickDetachVirtual(m_iVirtual);
    if (m_pkX) XCloseDisplay(m_pkX);
    vtest::DisplayFixture::TearDown();
  }
  // Called by the tests and not by SetUp, because a controller has to be attached before the
  // system is made and looks for devices.
  void MakeSystem() {
    NiDI8InputSystem::DI8CreateParams kParams;
    // Binds the A key to the number 3030, which is what the reports of the key test carry.
    kParams.SetActionMap(apptest::KeyActionMap({{KEY_A, 3030}}));
    kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
    kParams.SetWindow(m_hWindow);
    m_spSystem = new QdInputSystem(&kParams);
    WindowInput() = m_spSystem;
    // A failure here leaves only this helper and not the test that called it, so the tests check
    // the devices they need themselves.
    ASSERT_NE(m_spSystem->OpenKeyboard(), nullptr);
  }

  HWND m_hWindow = nullptr;
  Display* m_pkX = nullptr;
  NiPointer<QdInputSystem> m_spSystem;
  SDL_Joystick* m_pkJoystick = nullptr;
  // Joystick indices start at 0, so -1 stands for none attached.
  int m_iVirtual = -1;
};

TEST_F(DisplayInputTest, AKeyTypedOnTheDisplayIsTheKeyboardsKeyA) {
  MakeSystem();
  auto* pkKeyboard = NiDynamicCast<QdInputKeyboard>(m_spSystem->GetKeyboard());
  ASSERT_NE(pkKeyboard, nullptr);
  // Lets the new window work through its first messages before a key is typed.
  vtest::PumpWindowMessages(200);
  XTestFakeKeyEvent(m_pkX, XKeysymToKeycode(m_pkX, XK_a), True, CurrentTime);
  // Xlib buffers its requests; XSync sends them and waits for the server, so the key is really
  // typed before the pump starts waiting for it.
  XSync(m_pkX, False);
  // The pump ends as soon as the key is down or when its limit runs out, so the check after it
  // tells which of the two happened.
  vtest::PumpWindowMessages(2000, [pkKeyboard] { return pkKeyboard->KeyIsDown(KEY_A); });
  EXPECT_TRUE(pkKeyboard->KeyIsDown(KEY_A));
  XTestFakeKeyEvent(m_pkX, XKeysymToKeycode(m_pkX, XK_a), False, CurrentTime);
  XSync(m_pkX, False);
  vtest::PumpWindowMessages(2000, [pkKeyboard] { return !pkKeyboard->KeyIsDown(KEY_A); });
  // One report with 1 for the press and one with 0 for the release, in that order; holding the key
  // must add none between them.
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3030, 1}, {3030, 0}}));
}

TEST_F(DisplayInputTest, AControllersDPadPressesTheGamepadsDirectionButtons) {
  // The buttons must reach up to the last D-pad button, hence the + 1 that turns its index into a
  // count. The final 0 means no hat, so the directions exist only as buttons.
  m_iVirtual = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
  ASSERT_GE(m_iVirtual, 0) << SDL_GetError();
  m_pkJoystick = SDL_JoystickOpen(m_iVirtual);
  ASSERT_NE(m_pkJoystick, nullptr);
  // Waits until the controller shows up with one POV, although it has no hat: its D-pad buttons
  // are presented as a POV. Only then can MakeSystem find it.
  vtest::PumpWindowMessages(2000, [] {
    for (const auto& spDevice : DInputMachine::Get().Attached()) {
      if (spDevice->PovCount() == 1) return true;
    }
    return false;
  });
  MakeSystem();
  ASSERT_NE(m_spSystem->OpenGamePad(0, 0), nullptr);
  auto* pkPad = NiDynamicCast<NiInputDI8GamePad>(m_spSystem->GetGamePad(0));
  ASSERT_NE(pkPad, nullptr);
  SDL_JoystickSetVirtualButton(m_pkJoystick, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  // SDL takes over the state set on a virtual joystick at the next update, so without this call
  // the press would not be seen.
  SDL_JoystickUpdate();
  vtest::PumpWindowMessages(2000, [pkPad] {
    // The pad is read by polling, so each pass of the wait has to update it before looking at the
    // button.
    pkPad->UpdateDevice();
    return pkPad->GetButton(3).IsDown();
  });
  // Button 3 is right and button 0 is up, so the second check catches a press that lands on the
  // wrong direction.
  EXPECT_TRUE(pkPad->GetButton(3).IsDown());
  EXPECT_FALSE(pkPad->GetButton(0).IsDown());
}

TEST_F(DisplayInputTest, AJoysticksHatPressesTheGamepadsDirectionButtons) {
  // Two axes, four buttons and one hat: unlike the controller above, this device gives its
  // directions through a real hat.
  m_iVirtual = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 2, 4, 1);
  ASSERT_GE(m_iVirtual, 0) << SDL_GetError();
  m_pkJoystick = SDL_JoystickOpen(m_iVirtual);
  ASSERT_NE(m_pkJoystick, nullptr);
  // Waits for a third attached device, since the system must be made after the joystick can be
  // found.
  vtest::PumpWindowMessages(2000, [] { return DInputMachine::Get().Attached().size() > 2; });
  MakeSystem();
  ASSERT_NE(m_spSystem->OpenGamePad(0, 0), nullptr);
  auto* pkPad = NiDynamicCast<NiInputDI8GamePad>(m_spSystem->GetGamePad(0));
  ASSERT_NE(pkPad, nullptr);
  // Up and left together: the D-pad's up and left buttons.
  SDL_JoystickSetVirtualHat(m_pkJoystick, 0, SDL_HAT_LEFTUP);
  SDL_JoystickUpdate();
  vtest::PumpWindowMessages(2000, [pkPad] {
    pkPad->UpdateDevice();
    // Waiting for up alone is enough: a single hat position carries both directions, so left
    // arrives with the same update.
    return pkPad->GetButton(0).IsDown();
  });
  EXPECT_TRUE(pkPad->GetButton(0).IsDown());
  EXPECT_TRUE(pkPad->GetButton(2).IsDown());
  EXPECT_FALSE(pkPad->GetButton(3).IsDown());
}

}  // namespace
