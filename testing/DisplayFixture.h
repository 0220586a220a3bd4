#pragma once
// Tests on a display: the suite starts its own X server, and every test gets
// fresh window, input and Direct3D machines with SDL's backends installed.
// For test programs that link vaelorn_sdl; header only, so that the other
// test programs need not.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/dinput/DInputMachine.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "testing/XvfbServer.h"

namespace vtest {

// Resets the machines the display backends feed.
inline void ResetDisplayMachines() {
  win32::WindowManager::Get().Reset();
  DInputMachine::Get().Reset();
  D3D9Machine::Get().Reset();
}

// Serves the window messages for a while, or until the condition holds;
// whether it held (true without a condition).
inline bool PumpWindowMessages(int iMilliseconds, const std::function<bool()>& kUntil = nullptr) {
  const auto kEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(iMilliseconds);
  while (std::chrono::steady_clock::now() < kEnd) {
    if (kUntil && kUntil()) return true;
    win32::MsgWaitForMultipleObjects(0, nullptr, false, 20, 0);
    win32::MSG kMessage;
    while (win32::PeekMessageW(&kMessage, nullptr, 0, 0, win32::PM_REMOVE)) win32::DispatchMessageW(&kMessage);
  }
  return kUntil ? kUntil() : true;
}

// A windowed device presenting a 32-bit back buffer of the size into the
// window; null when it cannot be made.
inline IDirect3DDevice9* CreateWindowDevice(IDirect3D9& kD3D, HWND hWindow, uint32_t uiWidth, uint32_t uiHeight) {
  D3DPRESENT_PARAMETERS kParams{};
  kParams.Windowed = 1;
  kParams.BackBufferWidth = uiWidth;
  kParams.BackBufferHeight = uiHeight;
  kParams.BackBufferFormat = D3DFMT_X8R8G8B8;
  kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
  kParams.hDeviceWindow = hWindow;
  IDirect3DDevice9* pkDevice = nullptr;
  kD3D.CreateDevice(0, D3DDEVTYPE_HAL, hWindow, D3DCREATE_HARDWARE_VERTEXPROCESSING, &kParams, &pkDevice);
  return pkDevice;
}

class DisplayFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ServerSlot() = new XvfbServer(); }
  static void TearDownTestSuite() {
    delete ServerSlot();
    ServerSlot() = nullptr;
  }
  void SetUp() override {
    ResetDisplayMachines();
    ASSERT_TRUE(SdlDisplay::Install(false)) << SDL_GetError();
  }
  void TearDown() override {
    win32::WindowManager::Get().Reset();
    SdlDisplay::Uninstall();
    ResetDisplayMachines();
  }

 private:
  static XvfbServer*& ServerSlot() {
    static XvfbServer* pkServer = nullptr;
    return pkServer;
  }
};

}  // namespace vtest
