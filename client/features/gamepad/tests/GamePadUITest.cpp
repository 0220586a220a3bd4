// The gamepad set-up window's script class over a pad system of the input
// stand-in: binding the pressed pad button, the unbound UI button it
// reports, unbinding, backup and restore, the threshold, and the script
// global without an input system.
#include <gtest/gtest.h>

#include <memory>

#include "client/app/NiActionMap.h"
#include "client/app/NiDI8InputSystem.h"
#include "client/app/NiInputDI8GamePad.h"
#include "client/app/QdInputSystem.h"
#include "client/app/QdLocalManager.h"
#include "client/features/gamepad/GamePadInstall.h"
#include "client/features/gamepad/lwGamePadUI.h"
#include "client/script/InterfaceText.h"
#include "client/script/tests/ScriptFixture.h"
#include "platform/dinput/DInputMachine.h"

namespace {

class GamePadUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    DInputMachine::Get().Reset();
    DInputDeviceSetup kSetup;
    kSetup.kInstanceName = kSetup.kProductName = "Pad one";
    kSetup.uiAxes = 4;
    kSetup.uiButtons = 12;
    kSetup.iAxisMin = -100;
    kSetup.iAxisMax = 100;
    m_spDevice = DInputMachine::Get().Attach(kSetup);
    NiDI8InputSystem::DI8CreateParams kParams;
    kParams.SetActionMap(new NiActionMap("QdLocalManager", nullptr));
    kParams.SetInstance(reinterpret_cast<HINSTANCE>(1));
    kParams.SetWindow(reinterpret_cast<HWND>(2));
    m_spSystem = new QdInputSystem(&kParams);
    ASSERT_NE(m_spSystem->OpenGamePad(0, 0), nullptr);
    m_pkPad = NiDynamicCast<NiInputDI8GamePad>(m_spSystem->GetGamePad(0));
    ASSERT_NE(m_pkPad, nullptr);
    m_kUI = lwGamePadUI(m_spSystem);
    m_kUI.EraseUnbindButtonInfo();
  }
  void TearDown() override {
    m_spSystem = nullptr;
    DInputMachine::Get().Reset();
  }
  // Presses one pad button alone, records the UI button and action key and
  // binds; the pad's buttons go up again afterwards.
  void Bind(uint32_t uiPadButton, int32_t iUIButton, int32_t iUKey) {
    m_pkPad->SetButton(uiPadButton, 0x80);
    m_kUI.RecordPressedButtonIndex(iUIButton);
    m_kUI.RecordPressedUkey(iUKey);
    EXPECT_EQ(m_kUI.GetPadButtonNameOnTextTableAndBindPadButton().GetWString(), TTW(90001001 + static_cast<int32_t>(uiPadButton)));
    m_pkPad->ReleaseButton(uiPadButton);
  }

  std::shared_ptr<DInputDevice> m_spDevice;
  NiPointer<QdInputSystem> m_spSystem;
  NiInputDI8GamePad* m_pkPad = nullptr;
  lwGamePadUI m_kUI;
};

}  // namespace

// Pad button 4 served UI button 5, pad button 6 UI button 7; binding 4 to 7
// reports 5 as unbound and frees 6.
TEST_F(GamePadUITest, RebindingReportsTheUIButtonItServedAndFreesTheOld) {
  ASSERT_TRUE(m_kUI.IsPadExist());
  Bind(4, 5, 3016);
  Bind(6, 7, 3017);
  EXPECT_EQ(m_kUI.GetUnbindedUIButtonIndex(), 0) << "both were free";
  Bind(4, 7, 3018);
  EXPECT_EQ(m_kUI.GetUnbindedUIButtonIndex(), 5);
  EXPECT_EQ(m_spSystem->GetPadKey(4).iActionKey, 3018);
  EXPECT_EQ(m_spSystem->GetPadKey(4).iSetupValue, 7);
  EXPECT_EQ(m_spSystem->GetPadKey(6).iActionKey, 0);
  EXPECT_EQ(m_spSystem->GetPadKey(6).iSetupValue, 0);
  EXPECT_EQ(m_kUI.GetPadButtonBindWithUIButton(5).GetWString(), TTW(90001000)) << "no pad button";
  m_kUI.EraseUnbindButtonInfo();
  EXPECT_EQ(m_kUI.GetUnbindedUIButtonIndex(), 0);
  EXPECT_TRUE(m_kUI.GetPadButtonNameOnTextTableAndBindPadButton().GetWString().empty()) << "nothing pressed";
}

// Axis 1 pushed past the threshold to its negative side is pad button 0.
TEST_F(GamePadUITest, AnAxisPushedFarEnoughIsItsPadButton) {
  Bind(0, 9, 3016);
  m_kUI.SetAxisSensitivityThreshold(1.7f);
  EXPECT_EQ(m_spSystem->GetAxisKeyThreshold(), 1.0f);
  m_kUI.SetAxisSensitivityThreshold(-0.2f);
  EXPECT_EQ(m_spSystem->GetAxisKeyThreshold(), 0.0f);
  m_kUI.SetAxisSensitivityThreshold(0.5f);
  m_pkPad->ApplyItem(1, -40);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_EQ(m_kUI.GetUIButtonIndexByPressedPadButton(), 0) << "not far enough";
  m_pkPad->ApplyItem(1, -80);
  m_spSystem->UpdateGamePadKeys(m_pkPad);
  EXPECT_EQ(m_kUI.GetUIButtonIndexByPressedPadButton(), 9);
}

TEST_F(GamePadUITest, BackupRestoreAndUnbind) {
  Bind(2, 3, 3016);
  Bind(8, 3, 3017);
  m_kUI.BackupSetting();
  m_kUI.RestoreSetting();
  EXPECT_EQ(m_spSystem->GetPadKey(8).iActionKey, 3017);
  m_kUI.UnbindButton(3);
  EXPECT_EQ(m_spSystem->GetPadKey(2).iActionKey, 0);
  EXPECT_EQ(m_spSystem->GetPadKey(8).iActionKey, 0);
  m_kUI.RestoreSetting();
  EXPECT_EQ(m_spSystem->GetPadKey(2).iSetupValue, 3);
  EXPECT_EQ(m_spSystem->GetPadKey(8).iActionKey, 3017);
}

// A value made without a system, as the scripts' own constructor makes it,
// reaches the program's input system at each call.
TEST_F(GamePadUITest, AValueMadeWithoutASystemReachesTheProgramsOne) {
  const lwGamePadUI kBare;
  EXPECT_FALSE(kBare.IsPadExist()) << "no program input system yet";
  auto* pkManager = new QdLocalManager;
  pkManager->SetInputSystem(m_spSystem);
  QdLocalManager::SetSelf(pkManager);
  EXPECT_TRUE(kBare.IsPadExist());
  EXPECT_TRUE(lwGamePadUI::GetGamePadUI().IsPadExist());
  QdLocalManager::DestroySingleton();
  EXPECT_FALSE(kBare.IsPadExist());
}

class GamePadScriptTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallGamePad();
    ScriptFixture::SetUp();
  }
};

// The program's global finds no input system here: every method answers
// nothing, and the scratch state still keeps what the window records.
TEST_F(GamePadScriptTest, TheGlobalWithoutAnInputSystemDoesNothing) {
  EXPECT_TRUE(Is("GetGamePadUI():IsPadExist() == false"));
  EXPECT_TRUE(Is("GetGamePadUI():GetUIButtonIndexByPressedPadButton() == 0"));
  EXPECT_TRUE(Is("GetGamePadUI():GetPadButtonNameOnTextTableAndBindPadButton():GetStr() == ''"));
  EXPECT_TRUE(Is("(function() GetGamePadUI():RecordPressedUkey(3016) return GetGamePadUI():GetPressedUkey() end)() == 3016"));
  EXPECT_TRUE(Is("(function() local p = GamePadUI() p:RecordPressedButtonIndex(4) return p:GetPressedButtonIndex() end)() == 4"));
}
