// Texture and target formats other than 8888, from bytes written by hand.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/d3d9/D3D9RecordingBackend.h"
#include "platform/d3d9gl/D3D9DrawingBackend.h"
#include "platform/d3d9gl/tests/GLTestDevice.h"

namespace gltest {
namespace {

TEST_F(GLDeviceTest, Dxt1BlockDecodesToItsTwoColours) {
  // One 4x4 block: colour 0 red (565 0xF800), colour 1 blue (0x001F), the
  // top two rows index 0 and the bottom two index 1 (2 bits a pixel, the
  // leftmost lowest).
  const uint8_t aucBlock[8] = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x55, 0x55};
  IDirect3DTexture9* pkTexture = MakeBlockTexture(D3DFMT_DXT1, aucBlock, sizeof(aucBlock));
  ASSERT_NE(pkTexture, nullptr);
  DrawTexturedFrame(pkTexture, 0);
  EXPECT_EQ(Pixel(32, 8), 0xFFFF0000u);
  EXPECT_EQ(Pixel(32, 56), 0xFF0000FFu);
}

// Without a block decoder, a block texture the driver cannot take is
// refused, not drawn another way: any block format where the driver lacks
// S3TC, and DXT2 and DXT4 always.
class GLWithoutBlockDecoderTest : public GLDeviceTest {
 protected:
  void TearDown() override {
    GLDeviceTest::TearDown();
    D3D9GLBackend::SetBlockTextures({});
  }
  void Restart(bool bIgnoreDriverS3tc) {
    GLDeviceTest::TearDown();
    D3D9GLBackend::SetBlockTextures({nullptr, bIgnoreDriverS3tc});
    GLDeviceTest::SetUp();
  }
  void DrawZeroBlock(D3DFORMAT eFormat) {
    const uint8_t aucZeros[16] = {};
    IDirect3DTexture9* pkTexture = MakeBlockTexture(eFormat, aucZeros, eFormat == D3DFMT_DXT1 ? 8 : 16);
    ASSERT_NE(pkTexture, nullptr);
    DrawTexturedFrame(pkTexture, 0xFF0000FF);
  }
};

TEST_F(GLWithoutBlockDecoderTest, BlockTexturesTheDriverCannotTakeAreRefused) {
  Restart(true);
  DrawZeroBlock(D3DFMT_DXT1);
  EXPECT_EQ(m_pkGL->DrawsRefused(), 1u);
  EXPECT_EQ(Pixel(32, 32), 0xFF0000FFu);
  Restart(false);
  DrawZeroBlock(D3DFMT_DXT2);
  DrawZeroBlock(D3DFMT_DXT4);
  EXPECT_EQ(m_pkGL->DrawsRefused(), 2u);
  EXPECT_EQ(Pixel(32, 32), 0xFF0000FFu);
}

TEST_F(GLDeviceTest, TextureChangedByALockIsUploadedAgain) {
  const uint32_t uiRed = 0xFFFF0000;
  IDirect3DTexture9* pkTexture = MakeTexture(1, 1, &uiRed);
  Begin(0);
  m_pkDevice->SetTexture(0, pkTexture);
  ScreenQuad(0, 0, 32, 64, 0xFFFFFFFF);
  D3DLOCKED_RECT kLocked;
  ASSERT_EQ(pkTexture->LockRect(0, &kLocked, nullptr, 0), D3D_OK);
  const uint32_t uiGreen = 0xFF00FF00;
  std::memcpy(kLocked.pBits, &uiGreen, 4);
  pkTexture->UnlockRect(0);
  ScreenQuad(32, 0, 64, 64, 0xFFFFFFFF);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  pkTexture->Release();
  EXPECT_EQ(Pixel(16, 16), 0xFFFF0000u);
  EXPECT_EQ(Pixel(48, 16), 0xFF00FF00u);
}

// A 16 x 16 render-target texture of the format, made the device's only
// target (no depth); null when it cannot be made.
IDirect3DSurface9* SixteenSquareTarget(IDirect3DDevice9& kDevice, D3DFORMAT eFormat, IDirect3DTexture9*& rpkTarget) {
  rpkTarget = nullptr;
  if (kDevice.CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, eFormat, D3DPOOL_DEFAULT, &rpkTarget, nullptr) != D3D_OK)
    return nullptr;
  IDirect3DSurface9* pkSurface = nullptr;
  rpkTarget->GetSurfaceLevel(0, &pkSurface);
  kDevice.SetRenderTarget(0, pkSurface);
  kDevice.SetDepthStencilSurface(nullptr);
  return pkSurface;
}

TEST_F(GLDeviceTest, SixteenBitTargetKeepsItsPacking) {
  IDirect3DTexture9* pkTarget = nullptr;
  IDirect3DSurface9* pkSurface = SixteenSquareTarget(*m_pkDevice, D3DFMT_R5G6B5, pkTarget);
  ASSERT_NE(pkSurface, nullptr);
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), D3D_OK);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  ScreenQuad(0, 0, 8, 16, 0xFF808080);
  ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
  uint16_t usLeft = 0, usRight = 0;
  std::memcpy(&usLeft, pkSurface->Bits() + 2 * pkSurface->Pitch() + 2 * 2, 2);
  std::memcpy(&usRight, pkSurface->Bits() + 2 * pkSurface->Pitch() + 12 * 2, 2);
  // 0x80 in 5, 6 and 5 bits: 16, 32, 16.
  EXPECT_EQ(usLeft, (16u << 11) | (32u << 5) | 16u);
  EXPECT_EQ(usRight, 0u);
  pkSurface->Release();
  pkTarget->Release();
}

// A managed float texture of one level holding the bytes given.
IDirect3DTexture9* FloatTexture(IDirect3DDevice9& kDevice, D3DFORMAT eFormat, const uint8_t* pucBytes, size_t stBytes) {
  IDirect3DTexture9* pkTexture = nullptr;
  if (kDevice.CreateTexture(1, 1, 1, 0, eFormat, D3DPOOL_MANAGED, &pkTexture, nullptr) != D3D_OK) return nullptr;
  D3DLOCKED_RECT kLocked;
  if (pkTexture->LockRect(0, &kLocked, nullptr, 0) != D3D_OK) return pkTexture;
  std::memcpy(kLocked.pBits, pucBytes, stBytes);
  pkTexture->UnlockRect(0);
  return pkTexture;
}

uint16_t HalfAt(const IDirect3DSurface9& kSurface, uint32_t x, uint32_t y, uint32_t uiChannel) {
  uint16_t usHalf = 0;
  std::memcpy(&usHalf, kSurface.Bits() + y * kSurface.Pitch() + x * 8 + uiChannel * 2, 2);
  return usHalf;
}

TEST_F(GLDeviceTest, FloatTexturesReadTheirChannelsAndOneForEachTheyLack) {
  // Halves red 1.0, green 0, blue 0.25, alpha 1.0; the single float 0.25.
  const uint8_t aucHalves[8] = {0x00, 0x3C, 0x00, 0x00, 0x00, 0x34, 0x00, 0x3C};
  const uint8_t aucFloat[4] = {0x00, 0x00, 0x80, 0x3E};
  IDirect3DTexture9* pkHalves = FloatTexture(*m_pkDevice, D3DFMT_A16B16G16R16F, aucHalves, sizeof(aucHalves));
  IDirect3DTexture9* pkFloat = FloatTexture(*m_pkDevice, D3DFMT_R32F, aucFloat, sizeof(aucFloat));
  ASSERT_NE(pkHalves, nullptr);
  ASSERT_NE(pkFloat, nullptr);
  Begin(0);
  m_pkDevice->SetTexture(0, pkHalves);
  ScreenQuad(0, 0, 32, 64, 0xFFFFFFFF);
  m_pkDevice->SetTexture(0, pkFloat);
  ScreenQuad(32, 0, 64, 64, 0xFFFFFFFF);
  End();
  m_pkDevice->SetTexture(0, nullptr);
  pkHalves->Release();
  pkFloat->Release();
  EXPECT_EQ(m_pkGL->DrawsDone(), 2u);
  // 0.25 x 255 = 63.75.
  const uint32_t uiLeft = Pixel(16, 32), uiRight = Pixel(48, 32);
  EXPECT_EQ(uiLeft & 0xFFFFFF00u, 0xFFFF0000u);
  EXPECT_EQ(Channel(uiLeft, 0), 64);
  EXPECT_EQ(uiRight & 0xFF00FFFFu, 0xFF00FFFFu);
  EXPECT_EQ(Channel(uiRight, 16), 64);
}

TEST_F(GLDeviceTest, AHalfFloatTargetIsClearedAndDrawnFinerThanBytes) {
  IDirect3DTexture9* pkTarget = nullptr;
  IDirect3DSurface9* pkSurface = SixteenSquareTarget(*m_pkDevice, D3DFMT_A16B16G16R16F, pkTarget);
  ASSERT_NE(pkSurface, nullptr);
  ASSERT_EQ(m_pkDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF336699, 1.0f, 0), D3D_OK);
  // The float 0.1 modulated by white over the left half.
  const uint8_t aucTenth[4] = {0xCD, 0xCC, 0xCC, 0x3D};
  IDirect3DTexture9* pkTenth = FloatTexture(*m_pkDevice, D3DFMT_R32F, aucTenth, sizeof(aucTenth));
  ASSERT_NE(pkTenth, nullptr);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  m_pkDevice->SetTexture(0, pkTenth);
  ScreenQuad(0, 0, 8, 16, 0xFFFFFFFF);
  ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
  m_pkDevice->SetTexture(0, nullptr);
  pkTenth->Release();
  EXPECT_EQ(m_pkGL->DrawsDone(), 1u);
  // 0.1 = 1.6 x 2^-4: exponent 11, mantissa 0.6 x 1024 = 614 (a byte would
  // hold 26 / 255, half 0x2E87); the lacking green and blue read 1.
  const uint16_t ausLeft[4] = {0x2E66, 0x3C00, 0x3C00, 0x3C00};
  // 0x33, 0x66, 0x99 over 255 are 0.2, 0.4, 0.6: mantissas 614, 614, 205.
  const uint16_t ausRight[4] = {0x3266, 0x3666, 0x38CD, 0x3C00};
  for (uint32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(HalfAt(*pkSurface, 2, 3, c), ausLeft[c]) << c;
    EXPECT_EQ(HalfAt(*pkSurface, 12, 3, c), ausRight[c]) << c;
  }
  pkSurface->Release();
  pkTarget->Release();
}

}  // namespace
}  // namespace gltest

namespace gltest {
namespace {

TEST(GLDrawingBackendTest, ProgramsDrawWhereAContextCanBeMadeAndTestsRecordByDefault) {
  const std::unique_ptr<D3D9Backend> spBackend = D3D9MakeDrawingBackend();
  EXPECT_NE(dynamic_cast<D3D9GLBackend*>(spBackend.get()), nullptr);
  // Without a factory, devices record.
  D3D9Machine::Get().Reset();
  IDirect3D9* pkD3D = Direct3DCreate9(D3D_SDK_VERSION);
  D3DPRESENT_PARAMETERS kParams = {};
  kParams.BackBufferWidth = 8;
  kParams.BackBufferHeight = 8;
  kParams.BackBufferFormat = D3DFMT_X8R8G8B8;
  kParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
  kParams.Windowed = 1;
  IDirect3DDevice9* pkDevice = nullptr;
  ASSERT_EQ(pkD3D->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING, &kParams, &pkDevice),
            D3D_OK);
  EXPECT_NE(dynamic_cast<D3D9RecordingBackend*>(&pkDevice->Backend()), nullptr);
  pkDevice->Release();
  pkD3D->Release();
}

}  // namespace
}  // namespace gltest
