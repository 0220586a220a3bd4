/*
 * Drives the DirectInput classes the way a program does: create the input object, open a device,
 * set it up, acquire it, then change the simulated device and compare what the reads return. The
 * devices belong to the one machine object that DInputMachine::Get returns, so the fixture resets
 * it around each test. Changes are made directly on the device objects, while results are read
 * through the interface. Each test releases the device interface it opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/dinput/DInputMachine.h"
#include "platform/dinput/IDirectInput8A.h"
#include "platform/dinput/IDirectInputDevice8A.h"

namespace {

// Serves only as a non-null handle; nothing here dereferences it.
HINSTANCE DInputTestInstance() { return reinterpret_cast<HINSTANCE>(0x400000); }

class DInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The machine outlives a test, so devices and refusal switches left by an earlier one have to
    // go before the input object is made.
    DInputMachine::Get().Reset();
    ASSERT_EQ(DirectInput8Create(DInputTestInstance(), DIRECTINPUT_VERSION, &input_, nullptr), DI_OK);
  }
  void TearDown() override {
    // The pointer is still null if creation failed in SetUp.
    if (input_) input_->Release();
    DInputMachine::Get().Reset();
  }

  // The caller owns the returned interface and must release it. It is null if opening failed, as
  // EXPECT_EQ does not stop the test.
  IDirectInputDevice8A* Open(const std::shared_ptr<DInputDevice>& device) {
    IDirectInputDevice8A* opened = nullptr;
    EXPECT_EQ(input_->CreateDevice(device->Setup().kInstance, &opened, nullptr), DI_OK);
    return opened;
  }
  // Takes up to 64 items in one read and trims the vector to the count returned. A failed read
  // sets that count to 0 and so gives an empty vector; pass result to tell failure from silence.
  static std::vector<DIDEVICEOBJECTDATA> Drain(IDirectInputDevice8A* device, DIHRESULT* result = nullptr) {
    std::vector<DIDEVICEOBJECTDATA> items(64);
    uint32_t count = 64;
    const DIHRESULT hr = device->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), items.data(), &count, 0);
    if (result) *result = hr;
    items.resize(count);
    return items;
  }

  IDirectInput8A* input_ = nullptr;
};

TEST_F(DInputTest, CreationNeedsTheInstanceAndVersion8) {
  IDirectInput8A* other = nullptr;
  EXPECT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, &other, nullptr), DIERR_INVALIDPARAM);
  EXPECT_EQ(DirectInput8Create(DInputTestInstance(), 0x0700, &other, nullptr), DIERR_INVALIDPARAM);
  // With valid arguments, the refusal switch alone makes this call fail. The output must still be
  // null after all three failures.
  DInputMachine::Get().m_bRefuseCreate = true;
  EXPECT_EQ(DirectInput8Create(DInputTestInstance(), DIRECTINPUT_VERSION, &other, nullptr), DIERR_GENERIC);
  EXPECT_EQ(other, nullptr);
}

TEST_F(DInputTest, SemanticEnumerationOffersEachDeviceWithTheCountStillToCome) {
  DInputMachine::Get().AttachKeyboard();
  DInputDeviceSetup pad;
  pad.kInstanceName = "Pad";
  pad.uiAxes = 4;
  DInputMachine::Get().Attach(pad);
  std::vector<std::pair<uint32_t, uint32_t>> offered;  // type, remaining
  DIACTIONFORMATA format;
  // A lambda used as a plain function pointer cannot capture, so the vector travels through the
  // reference argument. Two devices give the remaining counts 1 and then 0, in attach order.
  ASSERT_EQ(input_->EnumDevicesBySemantics(
                nullptr, &format,
                [](const DIDEVICEINSTANCEA* instance, IDirectInputDevice8A*, uint32_t, uint32_t remaining, void* ref) {
                  static_cast<std::vector<std::pair<uint32_t, uint32_t>>*>(ref)->emplace_back(
                      GET_DIDEVICE_TYPE(instance->dwDevType), remaining);
                  return DIENUM_CONTINUE;
                },
                &offered, 0),
            DI_OK);
  EXPECT_EQ(offered, (std::vector<std::pair<uint32_t, uint32_t>>{{DI8DEVTYPE_KEYBOARD, 1}, {DI8DEVTYPE_GAMEPAD, 0}}));
  // A wrong structure size alone must be refused, with the devices still attached.
  format.dwSize = 320;
  EXPECT_EQ(input_->EnumDevicesBySemantics(nullptr, &format, [](auto...) { return 1; }, nullptr, 0),
            DIERR_INVALIDPARAM);
}

// The calls follow the order a program must keep, and each step is first tried too early or with
// wrong arguments to pin down the error it gives.
TEST_F(DInputTest, KeyboardStateIsReadWhileAcquiredAndLostStateSaysSoOnce) {
  auto keyboard = DInputMachine::Get().AttachKeyboard();
  IDirectInputDevice8A* device = nullptr;
  ASSERT_EQ(input_->CreateDevice(GUID_SysKeyboard, &device, nullptr), DI_OK);
  uint8_t keys[256];
  EXPECT_EQ(device->Acquire(), DIERR_INVALIDPARAM);  // no data format yet
  ASSERT_EQ(device->SetDataFormat(c_dfDIMouse2), DIERR_INVALIDPARAM);
  ASSERT_EQ(device->SetDataFormat(c_dfDIKeyboard), DI_OK);
  // Foreground use needs a window even when it is not exclusive.
  EXPECT_EQ(device->SetCooperativeLevel(nullptr, DISCL_FOREGROUND | DISCL_NONEXCLUSIVE), DIERR_INVALIDPARAM);
  EXPECT_EQ(device->GetDeviceState(256, keys), DIERR_NOTACQUIRED);
  ASSERT_EQ(device->Acquire(), DI_OK);
  keyboard->SetKey(0x1E, true);
  ASSERT_EQ(device->GetDeviceState(256, keys), DI_OK);
  EXPECT_EQ(keys[0x1E], 0x80);
  EXPECT_EQ(keys[0x1F], 0);
  keyboard->Lose();
  // This read uses up the loss report, so the identical call after it gets the other error.
  // Acquiring again makes reads work without setting the format anew.
  EXPECT_EQ(device->GetDeviceState(256, keys), DIERR_INPUTLOST);
  EXPECT_EQ(device->GetDeviceState(256, keys), DIERR_NOTACQUIRED);
  EXPECT_EQ(device->Acquire(), DI_OK);
  EXPECT_EQ(device->GetDeviceState(256, keys), DI_OK);
  keyboard->Unplug();
  EXPECT_EQ(device->Acquire(), DIERR_UNPLUGGED);
  device->Release();
}

// A tap whose press and release both come between two reads still shows,
// once; a held key stays pressed; a press while not acquired is not kept.
TEST_F(DInputTest, AKeyTappedBetweenTwoStateReadsShowsPressedInTheNext) {
  auto keyboard = DInputMachine::Get().AttachKeyboard();
  IDirectInputDevice8A* device = nullptr;
  ASSERT_EQ(input_->CreateDevice(GUID_SysKeyboard, &device, nullptr), DI_OK);
  ASSERT_EQ(device->SetDataFormat(c_dfDIKeyboard), DI_OK);
  // Queue ignores changes while the device is not acquired, and Acquire clears the marks as well,
  // so this tap must leave no trace.
  keyboard->SetKey(0x2D, true);
  keyboard->SetKey(0x2D, false);
  ASSERT_EQ(device->Acquire(), DI_OK);
  uint8_t keys[256];
  ASSERT_EQ(device->GetDeviceState(256, keys), DI_OK);
  EXPECT_EQ(keys[0x2D], 0) << "pressed before the acquiring";
  // By the time of the read this key is up again, so only the press mark can make it show. Key
  // 0x1F stays down and shows through the device's own state too.
  keyboard->SetKey(0x2D, true);
  keyboard->SetKey(0x2D, false);
  keyboard->SetKey(0x1F, true);
  ASSERT_EQ(device->GetDeviceState(256, keys), DI_OK);
  EXPECT_EQ(keys[0x2D], 0x80);
  EXPECT_EQ(keys[0x1F], 0x80);
  EXPECT_EQ(keys[0x1E], 0);
  ASSERT_EQ(device->GetDeviceState(256, keys), DI_OK);
  EXPECT_EQ(keys[0x2D], 0) << "the tap shows once";
  EXPECT_EQ(keys[0x1F], 0x80) << "still held";
  device->Release();
}

TEST_F(DInputTest, MouseItemsAreBufferedUpToTheBufferSize) {
  auto mouse = DInputMachine::Get().AttachMouse();
  IDirectInputDevice8A* device = Open(mouse);
  ASSERT_EQ(device->SetDataFormat(c_dfDIMouse2), DI_OK);
  DIPROPDWORD size;
  size.dwData = 3;
  // The size has to be set before Acquire, which fixes it.
  ASSERT_EQ(device->SetProperty(DIPROPERTY::BufferSize, &size), DI_OK);
  ASSERT_EQ(device->Acquire(), DI_OK);
  // The zero wheel movement makes no item: two axes and one button exactly fill the buffer of 3
  // without overflowing it.
  mouse->MoveMouse(5, -2, 0);
  mouse->SetMouseButton(1, true);
  DIHRESULT result;
  std::vector<DIDEVICEOBJECTDATA> items = Drain(device, &result);
  EXPECT_EQ(result, DI_OK);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].dwOfs, DIMOFS_X);
  EXPECT_EQ(static_cast<int32_t>(items[0].dwData), 5);
  EXPECT_EQ(items[1].dwOfs, DIMOFS_Y);
  EXPECT_EQ(static_cast<int32_t>(items[1].dwData), -2);
  EXPECT_EQ(items[2].dwOfs, DIMOFS_BUTTON0 + 1);
  EXPECT_EQ(items[2].dwData, 0x80u);
  // Four changes meet room for three, so the oldest is dropped and the read returns three items
  // with the overflow result.
  for (int i = 0; i < 4; ++i) mouse->MoveMouse(1, 0, 0);
  items = Drain(device, &result);
  EXPECT_EQ(result, DI_BUFFEROVERFLOW);
  EXPECT_EQ(items.size(), 3u);
  device->Release();
}

// Follows one format from building through setting to reading, with numbers chosen so that each
// step of the axis scaling shows in the result.
TEST_F(DInputTest, ActionMappedPadsReportApplicationDataWithAxesScaledPastTheDeadZone) {
  DInputDeviceSetup setup;
  setup.kInstanceName = "Pad";
  setup.uiAxes = 2;
  setup.uiButtons = 1;
  setup.uiPovs = 1;
  setup.iAxisMin = 0;
  setup.iAxisMax = 1000;
  auto pad = DInputMachine::Get().Attach(setup);
  auto action = [](uint32_t data, uint32_t semantic) {
    DIACTIONA made;
    made.uAppData = data;
    made.dwSemantic = semantic;
    return made;
  };
  // Three axis actions meet two axes: 7 and 6 get axes 0 and 1, and 5 is left over. Action 9 goes
  // to the button and 8 to the point of view.
  DIACTIONA actions[] = {action(7, 0xFF014201), action(6, 0xFF00C201), action(5, 0xFF004201), action(9, 0xFF004400),
                         action(8, 0x09004601)};
  DIACTIONFORMATA format;
  format.dwNumActions = 5;
  // Four bytes for each of the five actions; another value would be refused.
  format.dwDataSize = 20;
  format.rgoAction = actions;
  format.dwBufferSize = 16;
  format.lAxisMin = -100;
  format.lAxisMax = 100;
  IDirectInputDevice8A* device = Open(pad);
  ASSERT_EQ(device->BuildActionMap(&format, nullptr, 0), DI_OK);
  EXPECT_EQ(actions[2].dwHow, DIAH_UNMAPPED);  // the pad has two axes
  ASSERT_EQ(device->SetActionMap(&format, nullptr, 0), DI_OK);
  DIPROPDWORD deadZone;
  // A quarter of the half range: raw 375 to 625 counts as centred.
  deadZone.dwData = 2500;
  ASSERT_EQ(device->SetProperty(DIPROPERTY::DeadZone, &deadZone), DI_OK);
  ASSERT_EQ(device->Acquire(), DI_OK);
  pad->SetAxis(0, 1000);  // full
  pad->SetAxis(1, 600);   // 0.2 of the half range: inside the dead zone
  pad->SetAxis(1, 875);   // 0.75: half way past the dead zone
  pad->SetButton(0, true);
  pad->SetPov(0, 9000);
  pad->SetPov(0, -1);
  const std::vector<DIDEVICEOBJECTDATA> items = Drain(device);
  // Each of the six changes makes one item, including the axis movement inside the dead zone,
  // which is reported as 0.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].uAppData, 7u);
  EXPECT_EQ(static_cast<int32_t>(items[0].dwData), 100);
  EXPECT_EQ(items[1].uAppData, 6u);
  EXPECT_EQ(static_cast<int32_t>(items[1].dwData), 0);
  // (0.75 - 0.25) / 0.75 is 0.667 of the way to 100, rounded to 67.
  EXPECT_EQ(static_cast<int32_t>(items[2].dwData), 67);
  EXPECT_EQ(items[3].uAppData, 9u);
  EXPECT_EQ(items[3].dwData, 0x80u);
  EXPECT_EQ(items[4].uAppData, 8u);
  EXPECT_EQ(items[4].dwData, 9000u);
  EXPECT_EQ(items[5].dwData, 0xFFFFFFFFu);

  format.dwActionSize = 48;
  EXPECT_EQ(device->BuildActionMap(&format, nullptr, 0), DIERR_INVALIDPARAM);
  // The size is put back first, because the format check comes before the refusal switch and would
  // hide its error.
  format.dwActionSize = DIACTION_SIZE;
  pad->m_bRefuseActionMap = true;
  EXPECT_EQ(device->BuildActionMap(&format, nullptr, 0), DIERR_MAPFILEFAIL);
  device->Release();
}

}  // namespace
