/*
 * Checks that frames are still drawn, and saved on request, when no screen is wanted or none is
 * there. Each test expects SdlDisplay::Install to answer false, then draws through PresentCleared
 * and compares the pixel that comes back. The window manager, SdlDisplay and the D3D9 machine are
 * reached through static calls and outlive a single test, so the fixture resets them between
 * tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/DisplayFixture.h"
#include "testing/TempDir.h"

namespace {

// Keeps an environment variable away for the life of the object.
class Unset {
 public:
  explicit Unset(const char* pcName) : m_kName(pcName) {
    // Copied before unsetenv, which may leave the pointer from getenv dangling.
    if (const char* pcValue = std::getenv(pcName)) {
      m_bHad = true;
      m_kValue = pcValue;
    }
    ::unsetenv(pcName);
  }
  ~Unset() {
    if (m_bHad) ::setenv(m_kName.c_str(), m_kValue.c_str(), 1);
  }

 private:
  std::string m_kName;
  std::string m_kValue;
  bool m_bHad = false;
};

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { vtest::ResetDisplayMachines(); }
  void TearDown() override {
    // PresentCleared does not destroy its window, so the window manager is reset here.
    win32::WindowManager::Get().Reset();
    SdlDisplay::Uninstall();
    vtest::ResetDisplayMachines();
  }
};

// Draws one cleared frame into a window and gives the back buffer's first
// pixel as it stood when presented.
uint32_t PresentCleared(uint32_t uiColour) {
  win32::WNDCLASSEXW kClass;
  kClass.lpszClassName = L"headless test";
  kClass.lpfnWndProc = &win32::DefWindowProcW;
  win32::RegisterClassExW(kClass);
  HWND hWindow = win32::CreateWindowExW(0, L"headless test", L"Headless", win32::WS_VISIBLE | win32::WS_POPUP, 0, 0,
                                        32, 16, nullptr, 0, nullptr, nullptr);
  IDirect3D9* pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  uint32_t uiPixel = 0;
  // With no device the answer stays 0, which fails both tests, as neither expects 0.
  if (IDirect3DDevice9* pkDevice = vtest::CreateWindowDevice(*pkD3D, hWindow, 32, 16)) {
    pkDevice->Clear(0, nullptr, 1, uiColour, 1.0f, 0);
    IDirect3DSurface9* pkBack = nullptr;
    pkDevice->GetBackBuffer(0, 0, 0, &pkBack);
    pkDevice->Present(nullptr, nullptr, nullptr, nullptr);
    if (pkBack) {
      std::memcpy(&uiPixel, pkBack->Bits(), 4);
      pkBack->Release();
    }
    pkDevice->Release();
  }
  pkD3D->Release();
  return uiPixel;
}

TEST_F(HeadlessTest, HeadlessRunsDrawWithoutAWindowOnScreenAndSaveFramesOnRequest) {
  EXPECT_FALSE(SdlDisplay::Install(true));
  EXPECT_FALSE(SdlDisplay::IsInstalled());
  EXPECT_EQ(SdlDisplay::Windows(), nullptr);
  vtest::TempDir kFrames;
  // Has to be set before the draw, since the frame is looked for right after it.
  D3D9Machine::Get().m_kFrameFolder = kFrames.Path();
  EXPECT_EQ(PresentCleared(0xFF102030) & 0xFFFFFF, 0x102030u);
  const std::string kPng = vtest::ReadFile(kFrames / "frame-00000.png");
  ASSERT_GT(kPng.size(), 8u);
  // A PNG file opens with an eight-byte signature: 0x89, then these three letters, then four more
  // bytes.
  EXPECT_EQ(kPng.substr(1, 3), "PNG");
}

TEST_F(HeadlessTest, WithNoDisplayTheRunStaysHeadless) {
  // SDL_VIDEODRIVER goes too, since it can name a driver that needs neither kind of display.
  Unset kDisplay("DISPLAY");
  Unset kWayland("WAYLAND_DISPLAY");
  Unset kDriver("SDL_VIDEODRIVER");
  EXPECT_FALSE(SdlDisplay::Install(false));
  EXPECT_EQ(SdlDisplay::Windows(), nullptr);
  EXPECT_EQ(PresentCleared(0xFF405060) & 0xFFFFFF, 0x405060u);
}

}  // namespace
