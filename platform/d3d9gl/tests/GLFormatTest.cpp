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

TEST_F(GLDeviceTest, SixteenBitTargetKeepsItsPacking) {
  IDirect3DTexture9* pkTarget = nullptr;
  ASSERT_EQ(
      m_pkDevice->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_R5G6B5, D3DPOOL_DEFAULT, &pkTarget, nullptr),
      D3D_OK);
  IDirect3DSurface9* pkSurface = nullptr;
  pkTarget->GetSurfaceLevel(0, &pkSurface);
  m_pkDevice->SetRenderTarget(0, pkSurface);
  m_pkDevice->SetDepthStencilSurface(nullptr);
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
