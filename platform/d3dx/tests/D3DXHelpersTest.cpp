// Matrix helpers, textures from files and technique validation.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"
#include "platform/d3dx/D3DXMath.h"
#include "platform/d3dx/D3DXTexture.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Fills row by row: value i goes to row i / 4, column i % 4, so the thirteenth (i = 12) starts the
// last row, where a translation sits. Fewer than sixteen values leave zeros behind; more would
// write past the matrix.
D3DXMATRIX HelperMatrix(std::initializer_list<float> values) {
  D3DXMATRIX matrix{};
  int i = 0;
  // The comma puts the assignment first and the increment after it, so both indices use the same
  // i.
  for (float value : values) matrix.m[i / 4][i % 4] = value, ++i;
  return matrix;
}

TEST(D3DXMath, MultipliesTransposesAndInverts) {
  D3DXMATRIX scale = HelperMatrix({2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1});
  D3DXMATRIX move = HelperMatrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 5, 7, 1});
  D3DXMATRIX both;
  // Row vectors meet scale first and move second, so the translation 3, 5, 7 stays unscaled in the
  // last row.
  ASSERT_EQ(D3DXMatrixMultiply(&both, &scale, &move), &both);
  EXPECT_EQ(both.m[0][0], 2.0f);
  EXPECT_EQ(both.m[3][1], 5.0f);
  D3DXMATRIX inverse;
  float determinant = 0.0f;
  ASSERT_EQ(D3DXMatrixInverse(&inverse, &determinant, &both), &inverse);
  EXPECT_FLOAT_EQ(determinant, 64.0f);
  D3DXMATRIX identity;
  D3DXMatrixMultiply(&identity, &both, &inverse);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_NEAR(identity.m[row][column], row == column ? 1.0f : 0.0f, 1e-6f) << row << column;
    }
  }
  // Undoing the move comes before undoing the scale, so the offset is -3 / 2.
  EXPECT_FLOAT_EQ(inverse.m[3][0], -1.5f);
  D3DXMATRIX turned;
  D3DXMatrixTranspose(&turned, &move);
  EXPECT_EQ(turned.m[1][3], 5.0f);
  // The second row is twice the first, so the determinant is 0 and there is no inverse. The call
  // then returns null, still writes the determinant, and leaves the output as it was.
  D3DXMATRIX flat = HelperMatrix({1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1});
  D3DXMATRIX untouched = move;
  EXPECT_EQ(D3DXMatrixInverse(&untouched, &determinant, &flat), nullptr);
  EXPECT_EQ(determinant, 0.0f);
  EXPECT_EQ(untouched.m[3][0], 3.0f);
}

class D3DXDeviceHelpersTest : public D3D9DeviceTest {};

// A 2x2 24-bit BMP written from the layout: file header, info header, then
// rows bottom-up (blue, green, red bytes, rows padded to four bytes): red,
// white above green, blue.
std::string HelperBmpBytes() {
  vtest::Bytes out = vtest::TextBytes("BM");
  // 70 is the whole file, 54 bytes of headers and 16 of pixels; 54 is also where the pixels start.
  for (uint32_t word : {70u, 0u, 54u, 40u, 2u, 2u}) vtest::PutU32(out, word);
  vtest::PutU16(out, 1);
  vtest::PutU16(out, 24);
  for (uint32_t word : {0u, 16u, 0u, 0u, 0u, 0u}) vtest::PutU32(out, word);
  // Two texels take six bytes, so two zeros pad each row to eight.
  for (uint8_t byte : {0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00,   // green, blue
                       0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})  // red, white
    out.push_back(byte);
  return std::string(out.begin(), out.end());
}

// A 1x1 32-bit TGA, top row first: the texel 0x40302010.
std::string HelperTgaBytes() {
  vtest::Bytes out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  vtest::PutU16(out, 1);
  vtest::PutU16(out, 1);
  // The texel's bytes are stored lowest first, 0x10 to 0x40, and so read back as 0x40302010.
  for (uint8_t byte : {32, 0x28, 0x10, 0x20, 0x30, 0x40}) out.push_back(byte);
  return std::string(out.begin(), out.end());
}

TEST_F(D3DXDeviceHelpersTest, TexturesFromFilesHoldTheirImages) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "Maps/Base.BMP", HelperBmpBytes());
  // Only the leading mark of a DDS file: it can be found and opened, but is too short to hold a
  // header.
  vtest::WriteFile(dir / "broken.dds", "DDS ");
  IDirect3DTexture9* texture = nullptr;
  // The path as a Windows program names it: backslashes, another case.
  const std::string windowsPath = dir.Path() + "\\maps\\base.bmp";
  ASSERT_EQ(D3DXCreateTextureFromFile(m_pkDevice, windowsPath.c_str(), &texture), D3D_OK);
  D3DSURFACE_DESC desc{};
  texture->GetLevelDesc(0, &desc);
  EXPECT_EQ(desc.Width, 2u);
  EXPECT_EQ(desc.Pool, static_cast<uint32_t>(D3DPOOL_MANAGED));
  D3DLOCKED_RECT locked{};
  ASSERT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
  const auto* row0 = static_cast<const uint32_t*>(locked.pBits);
  // Pitch is in bytes and may exceed the eight that two texels need, so the second row is reached
  // through a byte pointer.
  const auto* row1 = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(locked.pBits) + locked.Pitch);
  // The mask drops alpha, which a 24-bit image does not carry. Red and white come first although
  // the file stores them last.
  EXPECT_EQ(row0[0] & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(row0[1] & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(row1[0] & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(row1[1] & 0xFFFFFFu, 0x0000FFu);
  texture->UnlockRect(0);
  texture->Release();
  // The variable still holds the released address, so the null checks show that a failed load
  // clears it. A path that does not exist and a file cut short give different codes.
  EXPECT_EQ(D3DXCreateTextureFromFile(m_pkDevice, (dir / "gone.dds").c_str(), &texture), D3DERR_NOTFOUND);
  EXPECT_EQ(texture, nullptr);
  EXPECT_EQ(D3DXCreateTextureFromFile(m_pkDevice, (dir / "broken.dds").c_str(), &texture), D3DXERR_INVALIDDATA);
  EXPECT_EQ(texture, nullptr);
}

TEST_F(D3DXDeviceHelpersTest, ExtendedTextureLoadsTakeTheirPool) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "dot.tga", HelperTgaBytes());
  const std::string dot = dir / "dot.tga";
  for (uint32_t pool : {D3DPOOL_SYSTEMMEM, D3DPOOL_DEFAULT}) {
    IDirect3DTexture9* plain = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileExA(m_pkDevice, dot.c_str(), 0, 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN, pool,
                                           D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &plain),
              D3D_OK)
        << pool;
    D3DSURFACE_DESC desc{};
    plain->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Pool, pool);
    EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
    // Only the system memory copy is read back, as a plain default-pool texture cannot be locked.
    if (pool == D3DPOOL_SYSTEMMEM) {
      D3DLOCKED_RECT locked{};
      ASSERT_EQ(plain->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
      EXPECT_EQ(*static_cast<const uint32_t*>(locked.pBits), 0x40302010u);
      plain->UnlockRect(0);
    }
    plain->Release();
  }
  IDirect3DTexture9* plain = nullptr;
  int info = 0;
  // This call passes an image info pointer, which is null in the loop above, and is refused.
  EXPECT_EQ(D3DXCreateTextureFromFileExA(m_pkDevice, dot.c_str(), 0, 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                         D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, &info, nullptr, &plain),
            D3DERR_INVALIDCALL);
  // A plain image is neither a cube nor a volume.
  IDirect3DCubeTexture9* cube = nullptr;
  // The file exists and loads as a flat texture, so the result is invalid data and not the
  // not-found code that a wrong path gives.
  EXPECT_EQ(D3DXCreateCubeTextureFromFileExA(m_pkDevice, dot.c_str(), 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                             D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &cube),
            D3DXERR_INVALIDDATA);
  void* volume = nullptr;
  EXPECT_EQ(D3DXCreateVolumeTextureFromFileExA(m_pkDevice, dot.c_str(), 0, 0, 0, 1, 0, D3DFMT_UNKNOWN,
                                               D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr,
                                               &volume),
            D3DXERR_INVALIDDATA);
  EXPECT_EQ(D3DXCreateVolumeTextureFromFileExA(m_pkDevice, (dir / "gone.dds").c_str(), 0, 0, 0, 1, 0,
                                               D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0,
                                               nullptr, nullptr, &volume),
            D3DERR_NOTFOUND);
  EXPECT_EQ(volume, nullptr);
}

TEST_F(D3DXDeviceHelpersTest, TechniquesValidateAgainstTheDevicesShaderVersions) {
  D3DCAPS9 caps{};
  m_pkDevice->GetDeviceCaps(&caps);
  const char* text =
      "float4 F() : COLOR { return 1; }\n"
      "technique Low { pass { VertexShader = compile vs_1_1 F(); } }\n"
      "technique High { pass { PixelShader = compile ps_3_0 F(); } }\n";
  ID3DXEffect* effect = nullptr;
  std::string errors;
  // Creation has to succeed even when the device cannot run ps_3_0; the targets are weighed
  // against it in ValidateTechnique.
  ASSERT_EQ(D3DXCreateEffect(m_pkDevice, text, "v.fx", nullptr, nullptr, &effect, &errors), D3D_OK) << errors;
  EXPECT_EQ(effect->ValidateTechnique(effect->GetTechnique(0)), D3D_OK);
  HRESULT high = effect->ValidateTechnique(effect->GetTechnique(1));
  // Both version words carry 0xFFFF on top, so comparing them as numbers compares the versions.
  // The expected result follows the device the test runs on.
  EXPECT_EQ(high, caps.PixelShaderVersion >= 0xFFFF0300u ? D3D_OK : E_FAIL);
  EXPECT_EQ(effect->ValidateTechnique(nullptr), D3DERR_INVALIDCALL);
  effect->Release();
}

}  // namespace
