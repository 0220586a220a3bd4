// Matrix helpers, textures from files and technique validation.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"
#include "platform/d3dx/D3DXMath.h"
#include "platform/d3dx/D3DXTexture.h"
#include "platform/d3dx/ID3DXEffect.h"
#include "testing/TempDir.h"

namespace {

D3DXMATRIX HelperMatrix(std::initializer_list<float> values) {
  D3DXMATRIX matrix{};
  int i = 0;
  for (float value : values) matrix.m[i / 4][i % 4] = value, ++i;
  return matrix;
}

TEST(D3DXMath, MultipliesTransposesAndInverts) {
  D3DXMATRIX scale = HelperMatrix({2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1});
  D3DXMATRIX move = HelperMatrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 5, 7, 1});
  D3DXMATRIX both;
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
  EXPECT_FLOAT_EQ(inverse.m[3][0], -1.5f);
  D3DXMATRIX turned;
  D3DXMatrixTranspose(&turned, &move);
  EXPECT_EQ(turned.m[1][3], 5.0f);
  D3DXMATRIX flat = HelperMatrix({1, 2, 3, 4, 2, 4, 6, 8, 0, 0, 1, 0, 0, 0, 0, 1});
  D3DXMATRIX untouched = move;
  EXPECT_EQ(D3DXMatrixInverse(&untouched, &determinant, &flat), nullptr);
  EXPECT_EQ(determinant, 0.0f);
  EXPECT_EQ(untouched.m[3][0], 3.0f);
}

class D3DXDeviceHelpersTest : public D3D9DeviceTest {};

TEST_F(D3DXDeviceHelpersTest, TexturesComeOnlyFromFilesThatExist) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "base.dds", "DDS ");
  IDirect3DTexture9* texture = nullptr;
  EXPECT_EQ(D3DXCreateTextureFromFile(m_pkDevice, (dir / "base.dds").c_str(), &texture), D3D_OK);
  ASSERT_NE(texture, nullptr);
  texture->Release();
  EXPECT_EQ(D3DXCreateTextureFromFile(m_pkDevice, (dir / "gone.dds").c_str(), &texture), D3DERR_NOTFOUND);
  EXPECT_EQ(texture, nullptr);
}

TEST_F(D3DXDeviceHelpersTest, ExtendedTextureLoadsTakeTheirPoolAndRefuseVolumes) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "sky.dds", "DDS ");
  const std::string sky = dir / "sky.dds";
  IDirect3DCubeTexture9* cube = nullptr;
  EXPECT_EQ(D3DXCreateCubeTextureFromFileExA(m_pkDevice, sky.c_str(), 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                             D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &cube),
            D3D_OK);
  ASSERT_NE(cube, nullptr);
  cube->Release();
  IDirect3DTexture9* plain = nullptr;
  int info = 0;
  EXPECT_EQ(D3DXCreateTextureFromFileExA(m_pkDevice, sky.c_str(), 0, 0, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                         D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, &info, nullptr, &plain),
            D3DERR_INVALIDCALL);
  void* volume = nullptr;
  EXPECT_EQ(D3DXCreateVolumeTextureFromFileExA(m_pkDevice, sky.c_str(), 0, 0, 0, 1, 0, D3DFMT_UNKNOWN,
                                               D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr,
                                               &volume),
            D3DERR_NOTAVAILABLE);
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
  ASSERT_EQ(D3DXCreateEffect(m_pkDevice, text, "v.fx", nullptr, nullptr, &effect, &errors), D3D_OK) << errors;
  EXPECT_EQ(effect->ValidateTechnique(effect->GetTechnique(0)), D3D_OK);
  HRESULT high = effect->ValidateTechnique(effect->GetTechnique(1));
  EXPECT_EQ(high, caps.PixelShaderVersion >= 0xFFFF0300u ? D3D_OK : E_FAIL);
  EXPECT_EQ(effect->ValidateTechnique(nullptr), D3DERR_INVALIDCALL);
  effect->Release();
}

}  // namespace
