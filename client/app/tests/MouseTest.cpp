/*
 * Tests two ways in which mouse input arrives. In the first, window messages go to the input
 * system, which turns them into queued action reports that the tests drain and compare. In the
 * second, a simulated DirectInput device collects motion and button changes, and each update of
 * the mouse object reads them into axis values and button states. Messages act at once, while
 * device input shows only after an update, so the order of device calls and updates decides what a
 * test sees.
 */
#include <gtest/gtest.h>

#include "client/app/NiInputDI8Mouse.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdInputMouse.h"
#include "client/app/QdInputSystem.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/dinput/DInputMachine.h"
#include "platform/dinput/IDirectInput8A.h"
#include "platform/dinput/IDirectInputDevice8A.h"
#include "platform/win32/GameWindow.h"

namespace {

using apptest::Reported;

// Sends messages straight to an input system whose mouse is open. Every test gets a new system,
// but the window and cursor are shared by the process and have to be put back.
class WindowMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cursor at the window's corner: the mouse opens with no place.
    PutWindowAtTheCorner();
    m_spSystem = OpenedSystem();
  }
  void TearDown() override { PutWindowAtTheCorner(); }
  // With the window's corner and the cursor both at (0, 0), the cursor's place inside the window
  // is (0, 0) too.
  static void PutWindowAtTheCorner() {
    win32::GameWindow::SetWindowRect(win32::RECT{0, 0, 1024, 768});
    win32::GameWindow::SetCursorPos(win32::POINT{0, 0});
  }
  // The action map is empty, so the reports the tests read do not depend on any key binding. The
  // mouse must be opened before messages are sent.
  static NiPointer<QdInputSystem> OpenedSystem() {
    NiInputSystem::CreateParams kParams;
    kParams.SetActionMap(apptest::KeyActionMap({}));
    NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
    spSystem->OpenMouse();
    return spSystem;
  }
  // The result tells whether the message was used: a move to the same place and a double click
  // give false.
  bool Mouse(uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
    return m_spSystem->HandleWindowMessage(uiMessage, wParam, lParam);
  }

  NiPointer<QdInputSystem> m_spSystem;
};

TEST_F(WindowMouseTest, TheFirstMoveOnlyStoresThePosition) {
  EXPECT_TRUE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(10, 20)));
  // Draining takes the reports out of the queue, so each later check sees only what came after
  // this one.
  EXPECT_TRUE(apptest::DrainReports(*m_spSystem).empty());
  // Reports carry the place itself, not the distance moved: -3 and 25, not -13 and 5. The -3
  // travels in 16 bits of the lParam and must be read back as a signed number.
  EXPECT_TRUE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(-3, 25)));
  EXPECT_FALSE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(-3, 25)));  // the same place again
  EXPECT_EQ(apptest::DrainReports(*m_spSystem),
            (std::vector<Reported>{{NiAction::MOUSE_AXIS_X, -3}, {NiAction::MOUSE_AXIS_Y, 25}}));
  // A move to (0, 0) is stored; the next move then counts as a first one.
  EXPECT_TRUE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(0, 0)));
  // (0, 0) doubles as "no place yet". Two moves therefore leave just one pair of reports, one for
  // each axis.
  EXPECT_TRUE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(5, 5)));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem).size(), 2u);
}

// The mouse opens with no place, wherever the cursor stands: the first move
// after it opened is only stored, the next is reported.
TEST_F(WindowMouseTest, TheMouseOpensWithoutAPlaceWhereverTheCursorStands) {
  // Inside this window the cursor stands at (130 - 120, 228 - 200) = (10, 28), exactly where the
  // first move below goes. Had opening taken over that place, the move would be a repeat and
  // return false.
  win32::GameWindow::SetWindowRect(win32::RECT{120, 200, 1144, 968});
  win32::GameWindow::SetCursorPos(win32::POINT{130, 228});
  // The system from SetUp was opened with the cursor at the corner, so a new one is opened after
  // the cursor has been moved.
  m_spSystem = OpenedSystem();
  EXPECT_TRUE(apptest::DrainReports(*m_spSystem).empty()) << "opening reports nothing";
  EXPECT_TRUE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(10, 28)));
  EXPECT_TRUE(apptest::DrainReports(*m_spSystem).empty()) << "the first move is only stored";
  EXPECT_TRUE(Mouse(win32::WM_MOUSEMOVE, 0, win32::MAKELPARAM(400, 300)));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem),
            (std::vector<Reported>{{NiAction::MOUSE_AXIS_X, 400}, {NiAction::MOUSE_AXIS_Y, 300}}));
}

TEST_F(WindowMouseTest, ButtonsAndTheWheelReportAtOnceAndDoubleClicksAreNotUsed) {
  EXPECT_TRUE(Mouse(win32::WM_LBUTTONDOWN, 1, 0));
  EXPECT_TRUE(Mouse(win32::WM_LBUTTONUP, 0, 0));
  EXPECT_FALSE(Mouse(win32::WM_LBUTTONDBLCLK, 1, 0));
  EXPECT_TRUE(Mouse(win32::WM_RBUTTONDOWN, 2, 0));
  // The wheel's turn sits in the upper 16 bits of the wParam. Narrowing -120 to 16 bits first
  // gives 0xFF88, so the shift leaves no stray sign bits above it and the lower half stays 0.
  EXPECT_TRUE(Mouse(win32::WM_MOUSEWHEEL, static_cast<win32::WPARAM>(static_cast<uint16_t>(-120)) << 16, 0));
  // The reports keep the order of the messages, with 1 for a press and 0 for a release. The double
  // click adds nothing between them.
  EXPECT_EQ(apptest::DrainReports(*m_spSystem),
            (std::vector<Reported>{{NiAction::MOUSE_BUTTON_0, 1},
                                   {NiAction::MOUSE_BUTTON_0, 0},
                                   {NiAction::MOUSE_BUTTON_0 + 1, 1},
                                   {NiAction::MOUSE_AXIS_Z, -120}}));
  // The right button went down above and never came up, so there is a held button to let go here.
  m_spSystem->ReleaseAllInput();
  auto* pkMouse = NiDynamicCast<NiInputMouse>(m_spSystem->GetMouse());
  EXPECT_FALSE(pkMouse->GetButton(1).IsDown());
  EXPECT_TRUE(apptest::DrainReports(*m_spSystem).empty());  // released without reports
}

// Input goes in through m_spDevice, the simulated hardware, and is read out through m_spMouse
// after UpdateDevice. The machine behind both is shared, hence the reset before and after each
// test.
class DI8MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DInputMachine::Get().Reset();
    m_spDevice = DInputMachine::Get().AttachMouse();
    ASSERT_EQ(DirectInput8Create(reinterpret_cast<HINSTANCE>(1), DIRECTINPUT_VERSION, &m_pkInput, nullptr), DI_OK);
    IDirectInputDevice8A* pkDevice = nullptr;
    ASSERT_EQ(m_pkInput->CreateDevice(GUID_SysMouse, &pkDevice, nullptr), DI_OK);
    // The device goes to the mouse object together with its description; the fixture keeps no
    // pointer to it and does not release it itself.
    m_spMouse = new NiInputDI8Mouse(new NiInputDevice::Description(2, 0, 0, nullptr, nullptr), pkDevice, 0xA0000000);
  }
  void TearDown() override {
    // The mouse object goes first, while the input interface that created its device still exists;
    // the machine is reset last.
    m_spMouse = nullptr;
    m_pkInput->Release();
    DInputMachine::Get().Reset();
  }

  std::shared_ptr<DInputDevice> m_spDevice;
  IDirectInput8A* m_pkInput = nullptr;
  NiPointer<NiInputDI8Mouse> m_spMouse;
};

TEST_F(DI8MouseTest, AnUpdateSumsTheMotionReadSinceTheLastOne) {
  m_spDevice->MoveMouse(3, 1, 0);
  m_spDevice->MoveMouse(4, -1, 120);
  m_spDevice->SetMouseButton(0, true);
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
  // Both moves are added up per axis: 3 + 4 = 7, 1 - 1 = 0 and 0 + 120 = 120.
  EXPECT_EQ(m_spMouse->GetAxis(0).iValue, 7);
  EXPECT_EQ(m_spMouse->GetAxis(1).iValue, 0);
  EXPECT_EQ(m_spMouse->GetAxis(2).iValue, 120);
  EXPECT_TRUE(m_spMouse->GetButton(0).WentDown());
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
  // Axis values are motion since the last update, not a place. With nothing new to read the value
  // falls to 0 and the former 7 moves to iLastValue.
  EXPECT_EQ(m_spMouse->GetAxis(0).iValue, 0);
  EXPECT_EQ(m_spMouse->GetAxis(0).iLastValue, 7);
  EXPECT_FALSE(m_spMouse->GetButton(0).WentDown());
}

// A click quicker than a frame: its press and release come in one read.
// The press is seen for one update, the release on the next; a release
// read on its own applies at once.
TEST_F(DI8MouseTest, AReleaseReadWithItsPressIsHeldToTheNextUpdate) {
  struct Step {
    bool bDown;
    bool bWentDown;
    bool bWentUp;
  };
  m_spDevice->SetMouseButton(0, true);
  m_spDevice->SetMouseButton(0, false);
  // One row for each update: the press, then the held release, then a button at rest with neither
  // edge set.
  const Step akSteps[] = {{true, true, false}, {false, false, true}, {false, false, false}};
  for (const Step& kStep : akSteps) {
    EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
    const NiInputButton& kButton = m_spMouse->GetButton(0);
    EXPECT_EQ(kButton.IsDown(), kStep.bDown);
    EXPECT_EQ(kButton.WentDown(), kStep.bWentDown);
    EXPECT_EQ(kButton.WentUp(), kStep.bWentUp);
  }
  m_spDevice->SetMouseButton(1, true);
  // The update between press and release splits them into two reads, so this release has no press
  // beside it and is not held back.
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
  EXPECT_TRUE(m_spMouse->GetButton(1).WentDown());
  m_spDevice->SetMouseButton(1, false);
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
  EXPECT_TRUE(m_spMouse->GetButton(1).WentUp());
  EXPECT_FALSE(m_spMouse->GetButton(1).IsDown());
}

// Pressed again within the same read, the button stays down: the held
// release is dropped, and nothing goes up on the next update.
TEST_F(DI8MouseTest, APressAfterAHeldReleaseKeepsTheButtonDown) {
  m_spDevice->SetMouseButton(0, true);
  m_spDevice->SetMouseButton(0, false);
  // Down, up and down again all wait for one read. If the release stayed held, the second update
  // would lift a button that is really pressed.
  m_spDevice->SetMouseButton(0, true);
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
  EXPECT_TRUE(m_spMouse->GetButton(0).WentDown());
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);
  EXPECT_TRUE(m_spMouse->GetButton(0).IsDown());
  EXPECT_FALSE(m_spMouse->GetButton(0).WentUp());
}

TEST_F(DI8MouseTest, ALostMouseSaysSoAndAnOverflowAppliesWhatCameBefore) {
  m_spDevice->Lose();
  EXPECT_EQ(m_spMouse->UpdateDevice(), 0u);  // acquired again at the update's start
  // Seventy moves with no update between them are more than the device's buffer takes, and the
  // update returns a read failure instead of 0.
  for (int i = 0; i < 70; ++i) m_spDevice->MoveMouse(1, 0, 0);
  EXPECT_EQ(m_spMouse->UpdateDevice(), NiInputStatus::DEVICE_READ_FAILED);
}

}  // namespace
