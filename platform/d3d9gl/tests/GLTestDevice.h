#pragma once
// A device drawing with the GL backend, chosen through the machine's
// backend factory: 64x64 A8R8G8B8 lockable back buffer with a D24S8 depth
// surface. Pixels are read from the back buffer's memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3D9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9gl/D3D9GLBackend.h"

namespace gltest {

constexpr uint32_t kSize = 64;

// A pre-transformed vertex with a colour and one set of coordinates.
struct ScreenVertex {
  float x, y, z, rhw;
  uint32_t uiDiffuse;
  float u, v;
};
constexpr uint32_t kScreenFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | (1u << D3DFVF_TEXCOUNT_SHIFT);

inline int Channel(uint32_t uiPixel, int iShift) { return static_cast<int>((uiPixel >> iShift) & 0xFF); }

class GLDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    D3D9Machine::Get().Reset();
    D3D9Machine::Get().m_kBackendFactory = [] { return std::unique_ptr<D3D9Backend>(D3D9GLBackend::Create()); };
    m_pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(m_pkD3D, nullptr);
    D3DPRESENT_PARAMETERS kParams = {};
    kParams.BackBufferWidth = kSize;
    kParams.BackBufferHeight = kSize;
    kParams.BackBufferFormat = D3DFMT_A8R8G8B8;
    kParams.BackBufferCount = 1;
    kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
    kParams.Windowed = 1;
    kParams.EnableAutoDepthStencil = 1;
    kParams.AutoDepthStencilFormat = D3DFMT_D24S8;
    kParams.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    ASSERT_EQ(
        m_pkD3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &kParams, &m_pkDevice),
        D3D_OK);
    // No backend means no context could be made: the drawing tests need one.
    m_pkGL = dynamic_cast<D3D9GLBackend*>(&m_pkDevice->Backend());
    ASSERT_NE(m_pkGL, nullptr);
  }
  void TearDown() override {
    if (m_pkDevice) m_pkDevice->Release();
    if (m_pkD3D) m_pkD3D->Release();
    D3D9Machine::Get().Reset();
  }

  uint32_t Pixel(uint32_t x, uint32_t y) const {
    const IDirect3DSurface9* pkBack = m_pkDevice->BackBufferRaw();
    uint32_t uiPixel = 0;
    std::memcpy(&uiPixel, pkBack->Bits() + y * pkBack->Pitch() + x * 4, 4);
    return uiPixel;
  }

  // A screen rectangle in one colour as a strip, with coordinates 0..1.
  void ScreenQuad(float fLeft, float fTop, float fRight, float fBottom, uint32_t uiColour, float fZ = 0.5f) {
    const ScreenVertex akQuad[4] = {{fLeft, fTop, fZ, 1.0f, uiColour, 0.0f, 0.0f},
                                    {fRight, fTop, fZ, 1.0f, uiColour, 1.0f, 0.0f},
                                    {fLeft, fBottom, fZ, 1.0f, uiColour, 0.0f, 1.0f},
                                    {fRight, fBottom, fZ, 1.0f, uiColour, 1.0f, 1.0f}};
    ASSERT_EQ(m_pkDevice->SetFVF(kScreenFvf), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, akQuad, sizeof(ScreenVertex)), D3D_OK);
  }

  void Begin(uint32_t uiClear) {
    ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, uiClear, 1.0f, 0), D3D_OK);
    ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  }
  void End() {
    ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
    ASSERT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  }

  // Lighting on with a white diffuse material and nothing else.
  void WhiteMaterial() {
    m_pkDevice->SetRenderState(D3DRS_LIGHTING, 1);
    D3DMATERIAL9 kMaterial = {};
    kMaterial.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    m_pkDevice->SetMaterial(&kMaterial);
  }

  // A managed A8R8G8B8 texture of one level holding the texels row by row.
  IDirect3DTexture9* MakeTexture(uint32_t uiWidth, uint32_t uiHeight, const uint32_t* puiTexels) {
    IDirect3DTexture9* pkTexture = nullptr;
    if (m_pkDevice->CreateTexture(uiWidth, uiHeight, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr) !=
        D3D_OK)
      return nullptr;
    D3DLOCKED_RECT kLocked;
    if (pkTexture->LockRect(0, &kLocked, nullptr, 0) != D3D_OK) return pkTexture;
    for (uint32_t y = 0; y < uiHeight; ++y)
      std::memcpy(static_cast<uint8_t*>(kLocked.pBits) + y * kLocked.Pitch, puiTexels + y * uiWidth, uiWidth * 4);
    pkTexture->UnlockRect(0);
    return pkTexture;
  }

  // A managed 4x4 texture of one block-compressed level holding the block.
  IDirect3DTexture9* MakeBlockTexture(D3DFORMAT eFormat, const uint8_t* pucBlock, size_t stBytes) {
    IDirect3DTexture9* pkTexture = nullptr;
    if (m_pkDevice->CreateTexture(4, 4, 1, 0, eFormat, D3DPOOL_MANAGED, &pkTexture, nullptr) != D3D_OK) return nullptr;
    D3DLOCKED_RECT kLocked;
    if (pkTexture->LockRect(0, &kLocked, nullptr, 0) != D3D_OK) return pkTexture;
    std::memcpy(kLocked.pBits, pucBlock, stBytes);
    pkTexture->UnlockRect(0);
    return pkTexture;
  }

  // A frame of the texture over the whole target on the clear colour; the
  // texture is released.
  void DrawTexturedFrame(IDirect3DTexture9* pkTexture, uint32_t uiClear) {
    Begin(uiClear);
    m_pkDevice->SetTexture(0, pkTexture);
    ScreenQuad(0, 0, kSize, kSize, 0xFFFFFFFF);
    End();
    m_pkDevice->SetTexture(0, nullptr);
    pkTexture->Release();
  }

  IDirect3D9* m_pkD3D = nullptr;
  IDirect3DDevice9* m_pkDevice = nullptr;
  D3D9GLBackend* m_pkGL = nullptr;
};

}  // namespace gltest
