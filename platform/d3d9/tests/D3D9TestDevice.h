#pragma once
// A device on the default machine for contract tests: 64x32 X8R8G8B8 back
// buffer with a D24S8 depth surface, windowed, hardware vertex processing.
#include <cstdint>

#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"

#include <gtest/gtest.h>

class D3D9DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    D3D9Machine::Get().Reset();
    m_pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(m_pkD3D, nullptr);
    m_kParams = DefaultParameters();
    ASSERT_EQ(m_pkD3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, m_uiBehaviour, &m_kParams, &m_pkDevice), D3D_OK);
  }
  void TearDown() override {
    if (m_pkDevice) m_pkDevice->Release();
    if (m_pkD3D) m_pkD3D->Release();
    D3D9Machine::Get().Reset();
  }

  static D3DPRESENT_PARAMETERS DefaultParameters() {
    D3DPRESENT_PARAMETERS kParams = {};
    kParams.BackBufferWidth = 64;
    kParams.BackBufferHeight = 32;
    kParams.BackBufferFormat = D3DFMT_X8R8G8B8;
    kParams.BackBufferCount = 1;
    kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
    kParams.Windowed = 1;
    kParams.EnableAutoDepthStencil = 1;
    kParams.AutoDepthStencilFormat = D3DFMT_D24S8;
    return kParams;
  }

  D3D9RecordingBackend& Log() { return static_cast<D3D9RecordingBackend&>(m_pkDevice->Backend()); }

  // A fixture may add behaviour flags in its constructor.
  uint32_t m_uiBehaviour = D3DCREATE_HARDWARE_VERTEXPROCESSING;
  IDirect3D9* m_pkD3D = nullptr;
  IDirect3DDevice9* m_pkDevice = nullptr;
  D3DPRESENT_PARAMETERS m_kParams = {};
};
