/*
 * Checks how game pad input becomes key reports. The first tests set axes and buttons on a bare
 * NiInputGamePad. The others attach simulated devices to DInputMachine, build a QdInputSystem over
 * them, feed pad items with ApplyItem or a device update, and call UpdateGamePadKeys, which turns
 * changed sticks and buttons into presses and releases of the bound action keys. DrainReports then
 * gives those reports in order.
 */
#include <gtest/gtest.h>

#include "client/app/KeyCodes.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputDI8GamePad.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdInputKeyboard.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdOption.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/dinput/DInputMachine.h"

namespace {

using apptest::Reported;

// The cases fit a dead zone of 20 with the rest stretched over the full range: 60 becomes (60 -
// 20) / (100 - 20) x 100 = 50, 20 becomes 0, and 100 stays 100.
TEST(GamePadAxisTest, TheDeadZoneSquashesTheMiddleAndKeepsTheEnds) {
  NiPointer<NiInputGamePad> spPad = new NiInputGamePad(nullptr, -100, 100);
  const struct {
    int32_t iRaw;
    int32_t iValue;
  } akCases[] = {{60, 50}, {-60, -50}, {20, 0}, {-20, 0}, {100, 100}, {-100, -100}, {0, 0}};
  for (const auto& kCase : akCases) {
    spPad->SetStickAxis(0, kCase.iRaw);
    EXPECT_EQ(spPad->GetAxis(0).iValue, kCase.iValue) << kCase.iRaw;
  }
  // The mask has one bit per axis; bit 1 turns axis 1 round after the same scaling, so 60 gives
  // -50.
  spPad->SetInvertedAxes(1u << 1);
  spPad->SetStickAxis(1, 60);
  EXPECT_EQ(spPad->GetAxis(1).iValue, -50);
}

TEST(GamePadButtonTest, ReleasingAButtonClearsItsBitEverywhere) {
  NiPointer<NiInputGamePad> spPad = new NiInputGamePad(nullptr, -100, 100);
  spPad->SetButton(3, 255);
  spPad->SetButton(5, 255);
  // A button remembers which others were held when it went down: 5 was pressed with 3 held, so its
  // modifiers are bit 3. Releasing 3 must clear that bit here as well as in the pad's own
  // modifiers.
  EXPECT_EQ(spPad->GetButton(5).uiModifiers, 1u << 3);
  EXPECT_EQ(spPad->GetButtonsWentDown(), (1u << 3) | (1u << 5));
  spPad->SetButton(2, 31);  // below the press threshold
  EXPECT_FALSE(spPad->GetButton(2).IsDown());
  spPad->ReleaseButton(3);
  EXPECT_EQ(spPad->GetButton(5).uiModifiers, 0u);
  EXPECT_EQ(spPad->GetModifiers(), 1u << 5);
}

// A pad system over the machine's devices, with a keyboard whose key Q is
// bound to action key 3016 and whose key W is bound to 3017.
class PadSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The machine and the options are shared by the whole process, so each test starts from an
    // empty state before its pad is attached.
    DInputMachine::Get().Reset();
    QdOption::Instance().ClearBoundKeys();
    m_spPad = AttachPad("Pad one");
  }
  void TearDown() override {
    // The system goes first, while the machine still has the devices it opened.
    m_spSystem = nullptr;
    QdOption::Instance().ClearBoundKeys();
    DInputMachine::Get().Reset();
  }
  static std::shared_ptr<DInputDevice> AttachPad(const char* pcName) {
    DInputDeviceSetup kSetup;
    kSetup.kInstanceName = kSetup.kProductName = pcName;
    kSetup.uiAxes = 4;
    kSetup.uiButtons = 12;
    kSetup.uiPovs = 1;
    kSetup.iAxisMin = -100;
    kSetup.iAxisMax = 100;
    return DInputMachine::Get().Attach(kSetup);
  }
  // A failed ASSERT in here leaves only this helper, and the calling test goes on.
  void MakeSystem() {
    NiDI8InputSystem::DI8CreateParams kParams;
    kParams.SetActionMap(apptest::KeyActionMap({{16, 3016}, {17, 3017}}));
    kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
    kParams.SetWindow(reinterpret_cast<HWND>(2));
    m_spSystem = new QdInputSystem(&kParams);
    m_spSystem->OpenKeyboard();
    ASSERT_NE(m_spSystem->OpenGamePad(0, 0), nullptr);
    // A borrowed pointer, valid only as long as m_spSystem keeps the pad.
    m_pkPad = NiDynamicCast<NiInputDI8GamePad>(m_spSystem->GetGamePad(0));
    ASSERT_NE(m_pkPad, nullptr);
    QdOption::Instance().BindKey(3016, 16);
    QdOption::Instance().BindKey(3017, 17);
  }

  std::shared_ptr<DInputDevice> m_spPad;
  NiPointer<QdInputSystem> m_spSystem;
  NiInputDI8GamePad* m_pkPad = nullptr;
};

TEST_F(PadSystemTest, TheDPadAnglePressesItsButtons) {
  MakeSystem();
  // DirectInput gives the direction in hundredths of a degree, clockwise from up: 4500 is 45
  // degrees and holds both button 0 (up) and button 3 (right), while 9000 holds 3 alone.
  m_spPad->SetPov(0, 4500);
  m_pkPad->UpdateDevice();
  EXPECT_TRUE(m_pkPad->GetButton(0).IsDown());
  EXPECT_TRUE(m_pkPad->GetButton(3).IsDown());
  m_spPad->SetPov(0, 9000);
  m_pkPad->UpdateDevice();
  EXPECT_FALSE(m_pkPad->GetButton(0).IsDown());
  EXPECT_TRUE(m_pkPad->GetButton(3).IsDown());
  // An odd angle does not release button 3; only -1, the centred position, does.
  m_spPad->SetPov(0, 1000);  // not a multiple of 45 degrees
  m_pkPad->UpdateDevice();
  EXPECT_TRUE(m_pkPad->GetButton(3).IsDown());
  m_spPad->SetPov(0, -1);
  m_pkPad->UpdateDevice();
  EXPECT_FALSE(m_pkPad->GetButton(3).IsDown());
}

// With the dead zone, a raw 84 becomes (84 - 20) / 80 x 100 = 80, which is exactly the threshold.
TEST_F(PadSystemTest, StickDirectionsPressTheBoundKeysPastTheThresholdOnly) {
  MakeSystem();
  m_spSystem->SetPadKey(2, 3016, 1);  // stick 1 left
  m_spSystem->SetPadKey(3, 3017, 2);  // stick 1 right
  // 80 exactly does not press: the comparison is strict.
  m_pkPad->ApplyItem(0, 84);
  ASSERT_EQ(m_pkPad->GetAxis(0).iValue, 80);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_FALSE(m_spSystem->IsStickKeyDown(3));
  m_pkPad->ApplyItem(0, 100);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_TRUE(m_spSystem->IsStickKeyDown(3));
  // Centring the stick produces the release of 3017 seen in the middle of the expected reports.
  m_pkPad->ApplyItem(0, 0);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  m_pkPad->ApplyItem(0, -100);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_TRUE(m_spSystem->IsStickKeyDown(2));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3017, 1}, {3017, 0}, {3016, 1}}));
}

// The stick jumps from one end to the other without a centred update between. The old key's
// release must be reported before the new key's press, and the keyboard state for key 16 must be
// cleared too.
TEST_F(PadSystemTest, AStickFlippedInOneFrameReleasesTheSideItLeft) {
  MakeSystem();
  m_spSystem->SetPadKey(2, 3016, 1);
  m_spSystem->SetPadKey(3, 3017, 2);
  m_pkPad->ApplyItem(0, -100);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  m_pkPad->ApplyItem(0, 100);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_FALSE(m_spSystem->IsStickKeyDown(2));
  EXPECT_TRUE(m_spSystem->IsStickKeyDown(3));
  auto* pkKeyboard = NiDynamicCast<QdInputKeyboard>(m_spSystem->GetKeyboard());
  EXPECT_FALSE(pkKeyboard->KeyIsDown(16));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3016, 1}, {3016, 0}, {3017, 1}}));
}

TEST_F(PadSystemTest, AHeldButtonPressesItsKeyOnce) {
  MakeSystem();
  m_spSystem->SetPadKey(12, 3016, 7);  // button A
  m_pkPad->ApplyItem(19, 0x80);
  // Three updates with the button held give a single press report, because only a change is
  // reported.
  for (int iFrame = 0; iFrame < 3; ++iFrame) m_spSystem->UpdateGamePadKeys(m_pkPad);
  m_pkPad->ApplyItem(19, 0);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3016, 1}, {3016, 0}}));
  EXPECT_EQ(m_spSystem->FindPadKeyByValue(7), 12);
  // A pad key that was never set reads as 0.
  EXPECT_EQ(m_spSystem->GetPadKeyValueIfSet(13), 0);
  // The threshold is a share of the axis range and is clamped to 0 to 1.
  m_spSystem->SetAxisKeyThreshold(1.5f);
  EXPECT_EQ(m_spSystem->GetAxisKeyThreshold(), 1.0f);
  m_spSystem->SetAxisKeyThreshold(-0.2f);
  EXPECT_EQ(m_spSystem->GetAxisKeyThreshold(), 0.0f);
}

TEST_F(PadSystemTest, ANinthPadFindsNoSlotAndTheFirstEightStayUsable) {
  // With the pad from SetUp this makes nine, one more than slots 0 to 7 can take.
  for (int i = 0; i < 8; ++i) AttachPad("more");
  NiDI8InputSystem::DI8CreateParams kParams;
  kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
  kParams.SetWindow(reinterpret_cast<HWND>(2));
  NiPointer<NiInputSystem> spSystem = NiInputSystem::Create(&kParams);
  ASSERT_NE(spSystem, nullptr);
  // The missing slot is only noted in the status; the system is still created.
  EXPECT_EQ(spSystem->GetLastStatus(), NiInputStatus::NO_GAMEPAD_SLOT);
  for (uint32_t uiSlot = 0; uiSlot < 8; ++uiSlot) EXPECT_NE(spSystem->GetGamePad(uiSlot), nullptr);
  // Slot 8 is out of range and yields the pad of slot 0.
  EXPECT_EQ(spSystem->OpenGamePad(8, 0), spSystem->GetGamePad(0));
}

// With the plain base parameters the factory returns null, while a directly built QdInputSystem
// exists without an inner system and refuses to open pads.
TEST_F(PadSystemTest, TheBaseParametersMakeNoInnerSystemAndNoPads) {
  NiInputSystem::CreateParams kParams;
  EXPECT_EQ(NiInputSystem::Create(&kParams), nullptr);
  NiPointer<QdInputSystem> spSystem = new QdInputSystem(&kParams);
  EXPECT_EQ(spSystem->GetInnerSystem(), nullptr);
  EXPECT_EQ(spSystem->OpenGamePad(0, 0), nullptr);
  EXPECT_EQ(spSystem->GetLastStatus(), NiInputStatus::DEVICE_CREATE_FAILED);
}

}  // namespace
