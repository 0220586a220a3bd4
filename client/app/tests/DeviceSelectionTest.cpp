/*
 * Checks how the renderer is chosen, with and without the device dialog, against a simulated
 * Direct3D machine and a dialog host that answers through a callback. Tests set up adapters,
 * refusals and choices first, then call Select, and read the creation parameters of the renderer
 * or the number of dialogs shown. The machine, the dialog host, the message box hook and the
 * client switches are all process-wide, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "client/app/DeviceSelection.h"
#include "client/app/QdClientSwitches.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/system/NiMessageBox.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/win32/DialogHost.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/Fixture.h"

namespace {

// Stands in for the engine's message box during a test and returns at once, so a reported failure
// does not wait for an answer.
int IgnoreDeviceBox(const char*, const char*, unsigned int) { return 0; }

class DeviceSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    D3D9Machine::Get().Reset();
    // Direct3D is kept by the renderer class, not by one renderer, so it is shut down here to keep
    // an earlier test's state out of this one.
    NiDX9Renderer::ShutdownDirect3D();
    win32::DialogHost::ClearShown();
    win32::WNDCLASSEXW kClass;
    kClass.lpszClassName = L"main";
    win32::RegisterClassExW(kClass);
    m_hWindow = win32::CreateWindowExW(0, L"main", L"", 0x90000000, 0, 0, 320, 200, nullptr, 0, nullptr, nullptr);
    // The present hook is saved before it is replaced, since TearDown has to give it back.
    m_pfnBox = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&IgnoreDeviceBox);
  }
  void TearDown() override {
    // The renderer is released first, while the Direct3D machine and the window it was made with
    // still exist.
    m_spRenderer = nullptr;
    win32::DialogHost::SetChoices(nullptr);
    NiSetMessageBoxHook(m_pfnBox);
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
    win32::WindowManager::Get().Reset();
    // Confirming the dialog overwrites these global switches, so they are set back for the next
    // test.
    ClientSwitches().bUsePack = false;
    ClientSwitches().bSound = true;
  }
  // The fixture owns the renderer; the returned pointer holds until the next Select or TearDown.
  // One window is passed twice, and the tests find it as both the device window and the focus
  // window. The size asked for is 1024 by 768, which helps to tell a requested size from a chosen
  // one.
  NiDX9Renderer* Select(bool bDialog, uint32_t uiBitDepth, bool& bFullScreen, bool& bPerfHUD) {
    m_spRenderer = SelectAndCreateRenderer(m_hWindow, m_hWindow, bDialog, uiBitDepth, 1024, 768, 0, true, true,
                                           false, false, bPerfHUD, bFullScreen, true);
    return m_spRenderer;
  }

  HWND m_hWindow = nullptr;
  NiMessageBoxFunction m_pfnBox = nullptr;
  NiPointer<NiDX9Renderer> m_spRenderer;
};

TEST_F(DeviceSelectionTest, TheTemplateStartsAsTheDialogIsDescribed) {
  const std::vector<uint8_t> kTemplate = BuildDeviceDialogTemplate();
  // The size is asserted before the head is cut from the template, and the number of items below
  // before they are indexed. Only the head is compared byte by byte; the rest is checked through
  // the parsed layout.
  ASSERT_EQ(kTemplate.size(), 1800u);
  const vtest::Bytes kHead = vtest::Fixture("client/app/tests/data/device-dialog-head.hex");
  EXPECT_EQ(vtest::Bytes(kTemplate.begin(), kTemplate.begin() + static_cast<std::ptrdiff_t>(kHead.size())), kHead);
  win32::DialogTemplate kLayout;
  ASSERT_TRUE(win32::ParseDialogTemplate(kTemplate.data(), kTemplate.size(), kLayout));
  ASSERT_EQ(kLayout.items.size(), 17u);
  EXPECT_EQ(kLayout.items[16].title.text, u"OK");
  // Id 1 is IDOK, the id Windows gives to a dialog's OK button.
  EXPECT_EQ(kLayout.items[16].id, 1);
  EXPECT_EQ(kLayout.items[12].title.text, u"Pack Data On/Off");
}

TEST_F(DeviceSelectionTest, WithoutTheDialogAWindowedRendererTakesTheWindowsSize) {
  bool bFullScreen = false, bPerfHUD = false;
  ASSERT_NE(Select(false, 0, bFullScreen, bPerfHUD), nullptr);
  const NiDX9Renderer::CreationParameters& kParams = m_spRenderer->GetCreationParameters();
  // Zero, not the requested 1024, leaves the size to the window.
  EXPECT_EQ(kParams.uiWidth, 0u);
  // The flags are compared as a whole, so this also shows that neither full screen nor 16-bit
  // buffers were asked for.
  EXPECT_EQ(kParams.uiFlags, NiDX9Renderer::USE_STENCIL | NiDX9Renderer::USE_MULTITHREADED);
  EXPECT_EQ(kParams.hDeviceWindow, m_hWindow);
  EXPECT_EQ(kParams.uiPresentationInterval, 1u);
  EXPECT_EQ(kParams.uiMultisample, 2u);
}

TEST_F(DeviceSelectionTest, OkTakesTheChoicesAndOverwritesTheStartUpSwitches) {
  ClientSwitches().bSound = true;
  // The callback changes two boxes and clicks nothing, yet a renderer is made, so the host
  // confirms the dialog once the callback returns.
  win32::DialogHost::SetChoices([](HWND hDialog) {
    win32::DialogHost::SetChecked(hDialog, DeviceDialogIds::SOUND, false);
    win32::DialogHost::SetChecked(hDialog, DeviceDialogIds::DEEP_Z, false);
  });
  bool bFullScreen = false, bPerfHUD = false;
  ASSERT_NE(Select(true, 0, bFullScreen, bPerfHUD), nullptr);
  EXPECT_FALSE(ClientSwitches().bSound);
  // Nothing in the callback touches the pack choice, so OK writes the switches from the dialog
  // whether or not the user changed them.
  EXPECT_TRUE(ClientSwitches().bUsePack);
  const NiDX9Renderer::CreationParameters& kParams = m_spRenderer->GetCreationParameters();
  // Clearing the DEEP_Z box is what brings in this flag. It is masked out because other flags may
  // be set beside it.
  EXPECT_EQ(kParams.uiFlags & NiDX9Renderer::USE_16BITBUFFERS, NiDX9Renderer::USE_16BITBUFFERS);
  EXPECT_EQ(kParams.hFocusWindow, m_hWindow);
  EXPECT_EQ(kParams.uiMultisample, 1u);
  ASSERT_EQ(win32::DialogHost::Shown().size(), 1u);
}

TEST_F(DeviceSelectionTest, FullScreenWithoutAModeMakesASmallFullScreenRenderer) {
  // No listed mode matches the window layer's size: the resolution list stays empty.
  for (D3D9AdapterSetup& kAdapter : D3D9Machine::Get().m_kAdapters)
    kAdapter.kModes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}};
  // Entry 1 of the mode choice is full screen, as the flag checked at the end shows.
  win32::DialogHost::SetChoices([](HWND hDialog) { win32::DialogHost::Choose(hDialog, DeviceDialogIds::MODE, 1); });
  bool bFullScreen = false, bPerfHUD = false;
  Select(true, 0, bFullScreen, bPerfHUD);
  ASSERT_NE(m_spRenderer, nullptr);
  const NiDX9Renderer::CreationParameters& kParams = m_spRenderer->GetCreationParameters();
  // With the resolution list empty, the result is 640 by 480 and not the 1024 by 768 passed in.
  EXPECT_EQ(kParams.uiWidth, 640u);
  EXPECT_EQ(kParams.uiHeight, 480u);
  EXPECT_EQ(kParams.uiFlags & NiDX9Renderer::USE_FULLSCREEN, NiDX9Renderer::USE_FULLSCREEN);
}

TEST_F(DeviceSelectionTest, APerfHudAdapterWindowedUsesItsDeviceKindAndLeavesTheSwitch) {
  // The adapter's description alone marks it here, since bPerfHUD goes in false. It is passed by
  // reference and must come back unchanged.
  D3D9Machine::Get().m_kAdapters[0].kDescription = "NVPerfHUD adapter";
  bool bFullScreen = false, bPerfHUD = false;
  Select(true, 0, bFullScreen, bPerfHUD);
  ASSERT_NE(m_spRenderer, nullptr);
  EXPECT_EQ(m_spRenderer->GetCreationParameters().uiDeviceTypeCode, 5u);
  EXPECT_FALSE(bPerfHUD);
}

TEST_F(DeviceSelectionTest, AChoiceThatFailsIsAskedAgainAndGivingUpMakesNoRenderer) {
  D3D9Machine::Get().m_kDeviceRefusals = {{1, 0}, {2, 0}};
  bool bFullScreen = false, bPerfHUD = false;
  EXPECT_EQ(Select(true, 0, bFullScreen, bPerfHUD), nullptr);
  // One dialog for the first choice and one more after its failure. SetUp clears the record, so
  // both belong to this test.
  EXPECT_EQ(win32::DialogHost::Shown().size(), 2u);
}

TEST_F(DeviceSelectionTest, CancelMakesNoRendererAndNoWindowedAdapterIsReported) {
  win32::DialogHost::SetChoices([](HWND hDialog) { win32::DialogHost::Click(hDialog, win32::IDCANCEL_BUTTON); });
  bool bFullScreen = false, bPerfHUD = false;
  EXPECT_EQ(Select(true, 0, bFullScreen, bPerfHUD), nullptr);
  // The cancelling callback is removed, so the second null comes from the refused formats and not
  // from another Cancel.
  win32::DialogHost::SetChoices(nullptr);
  D3D9Machine::Get().m_kRefusedWindowedFormats = {D3DFMT_X8R8G8B8, D3DFMT_R5G6B5, D3DFMT_A8R8G8B8};
  // Shut down again so the next Select starts Direct3D with the refusals in place.
  NiDX9Renderer::ShutdownDirect3D();
  EXPECT_EQ(Select(true, 0, bFullScreen, bPerfHUD), nullptr);
}

}  // namespace
