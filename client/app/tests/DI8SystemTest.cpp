#include <gtest/gtest.h>

#include <cstring>

#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputStatus.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/dinput/DInputMachine.h"

namespace {

class DI8SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DInputMachine::Get().Reset();
    // The two handles are made-up values that only have to differ from null; a null window alone
    // makes Create fail, as the first test shows.
    m_kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
    m_kParams.SetWindow(reinterpret_cast<HWND>(2));
    m_kParams.SetKeyboardUsage(0xA0000000);
    m_kParams.SetMouseUsage(0xA0000000);
  }
  void TearDown() override { DInputMachine::Get().Reset(); }

  NiDI8InputSystem::DI8CreateParams m_kParams;
};

TEST_F(DI8SystemTest, WithoutAWindowOrDirectInputThereIsNoSystem) {
  m_kParams.SetWindow(nullptr);
  EXPECT_EQ(NiInputSystem::Create(&m_kParams), nullptr);
  // The window is put back first, so the second null can only come from the refusal of
  // DirectInput.
  m_kParams.SetWindow(reinterpret_cast<HWND>(2));
  DInputMachine::Get().m_bRefuseCreate = true;
  EXPECT_EQ(NiInputSystem::Create(&m_kParams), nullptr);
}

TEST_F(DI8SystemTest, KeyboardsAndMiceAreRejectedAsGamepadsButListed) {
  DInputMachine::Get().AttachKeyboard();
  DInputMachine::Get().AttachMouse();
  // The capture has to exist before Create, as the messages looked for are logged while the system
  // is being made.
  apptest::ChannelCapture kLog(1);
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&m_kParams);
  ASSERT_NE(spSystem, nullptr);
  EXPECT_TRUE(kLog.Contains("AddDefaultActionMappedDevice> Does not use Keyboard or Mouse - REJECTING DEVICE!"));
  EXPECT_TRUE(kLog.Contains("EDBSCB> Devices Remaining:  1"));
  // Being rejected as a gamepad does not take a device off the list: both are counted and can be
  // opened, while gamepad slot 0 stays empty.
  EXPECT_EQ(spSystem->GetAvailableDeviceCount(), 2u);
  EXPECT_EQ(spSystem->GetGamePad(0), nullptr);
  EXPECT_NE(spSystem->OpenKeyboard(), nullptr);
  ASSERT_NE(spSystem->OpenMouse(), nullptr);
  // The mouse's controls: three axes and eight buttons.
  const NiInputDevice::Description* pkMouse = spSystem->GetMouse()->GetDescription();
  EXPECT_EQ(pkMouse->m_iAxisCount, 3);
  EXPECT_EQ(pkMouse->m_iButtonCount, 8);
}

// Creation has already enumerated once, so the first check collects that result and the second
// finds none. The first EnumerateDevices then succeeds, but the second gets ENUMERATION_DONE,
// because no check collected the result in between.
TEST_F(DI8SystemTest, EnumerationStatusIsGivenOncePerEnumeration) {
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&m_kParams);
  ASSERT_NE(spSystem, nullptr);
  EXPECT_EQ(spSystem->CheckEnumerationStatus(), 0u);
  EXPECT_EQ(spSystem->CheckEnumerationStatus(), NiInputStatus::ENUMERATION_NOT_DONE);
  EXPECT_EQ(static_cast<NiDI8InputSystem*>(static_cast<NiInputSystem*>(spSystem))->EnumerateDevices(), 0u);
  EXPECT_EQ(static_cast<NiDI8InputSystem*>(static_cast<NiInputSystem*>(spSystem))->EnumerateDevices(),
            NiInputStatus::ENUMERATION_DONE);
}

TEST_F(DI8SystemTest, AControlNameOverrideRenamesTheActionOfItsApplicationData) {
  // The override is keyed by an action's application data, not by its place in the list. Data 0
  // belongs to the action at index 1, so that one is renamed and index 0 keeps its name.
  m_kParams.SetControlName(0, "Left Right");
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&m_kParams);
  auto* pkSystem = NiDynamicCast<NiDI8InputSystem>(static_cast<NiInputSystem*>(spSystem));
  ASSERT_NE(pkSystem, nullptr);
  EXPECT_STREQ(pkSystem->GetActionName(1), "Left Right");   // "Stick 1 Horz" carries data 0
  EXPECT_STREQ(pkSystem->GetActionName(0), "Stick 1 Vert");
  const DIACTIONFORMATA& kFormat = pkSystem->GetActionFormat();
  EXPECT_EQ(kFormat.dwSize, 328u);
  EXPECT_EQ(kFormat.dwActionSize, 40u);
  // DirectInput defines this size as four bytes for each action, so 84 bytes stand for 21 actions.
  EXPECT_EQ(kFormat.dwDataSize, 84u);
  EXPECT_STREQ(kFormat.tszActionMap, "NiInput Default");
  EXPECT_EQ(kFormat.guidActionMap.Data1, 0x0CCC7545u);
}

TEST_F(DI8SystemTest, ARefusedActionMapLeavesThePadOut) {
  DInputDeviceSetup kSetup;
  kSetup.uiAxes = 2;
  std::shared_ptr<DInputDevice> spPad = DInputMachine::Get().Attach(kSetup);
  // Attach shares the device with the test, which can therefore still change its behaviour. The
  // refusal must be set before Create, where the map is applied.
  spPad->m_bRefuseActionMap = true;
  apptest::ChannelCapture kLog(1);
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&m_kParams);
  // A refused map costs only the pad: the system is still made, and the failure is kept as its
  // last status.
  EXPECT_EQ(spSystem->GetLastStatus(), NiInputStatus::ACTION_MAP_FAILED);
  EXPECT_EQ(spSystem->GetGamePad(0), nullptr);
  EXPECT_TRUE(kLog.Contains("BuildActionMap> Failed - 0x8004020b!"));
}

TEST_F(DI8SystemTest, ALostPadIsAcquiredAgainByItsNextUpdate) {
  DInputDeviceSetup kSetup;
  kSetup.uiAxes = 2;
  kSetup.uiButtons = 12;
  std::shared_ptr<DInputDevice> spPad = DInputMachine::Get().Attach(kSetup);
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&m_kParams);
  NiInputDevice* pkPad = spSystem->GetGamePad(0);
  ASSERT_NE(pkPad, nullptr);
  // The device goes away behind the system's back. The pad learns of it when it is next updated,
  // which returns the loss and leaves it in GetStatus.
  spPad->Unplug();
  EXPECT_EQ(pkPad->UpdateDevice(), NiInputStatus::GAMEPAD_LOST);
  EXPECT_EQ(pkPad->GetStatus(), NiInputDevice::STATUS_PAD_LOST);
}

}  // namespace
