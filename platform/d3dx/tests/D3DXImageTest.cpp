// Images read from file bytes: DDS, BMP and TGA fixtures written byte by
// byte from the formats' layouts.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVolume9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"
#include "platform/d3dx/D3DXImage.h"
#include "testing/Fixture.h"

namespace {

// "DDS " and the 124-byte header: flags, height, width, pitch, depth, mip
// count, 11 reserved words, the 32-byte pixel format (size, flags,
// four-character code, bits, red, green, blue and alpha masks), caps 1-4
// and a reserved word.
vtest::Bytes DdsHeader(uint32_t height, uint32_t width, uint32_t mips, uint32_t pfFlags, uint32_t fourCC,
                       uint32_t bits, uint32_t red, uint32_t alpha, uint32_t caps2) {
  vtest::Bytes out = vtest::TextBytes("DDS ");
  vtest::PutU32(out, 124);
  vtest::PutU32(out, 0x1 | 0x2 | 0x4 | 0x1000 | (mips > 1 ? 0x20000 : 0));
  vtest::PutU32(out, height);
  vtest::PutU32(out, width);
  vtest::PutU32(out, 0);
  vtest::PutU32(out, 0);
  vtest::PutU32(out, mips);
  for (int i = 0; i < 11; ++i) vtest::PutU32(out, 0);
  vtest::PutU32(out, 32);
  vtest::PutU32(out, pfFlags);
  vtest::PutU32(out, fourCC);
  vtest::PutU32(out, bits);
  vtest::PutU32(out, red);
  vtest::PutU32(out, red >> 8);
  vtest::PutU32(out, red >> 16);
  vtest::PutU32(out, alpha);
  vtest::PutU32(out, 0x1000);
  vtest::PutU32(out, caps2);
  for (int i = 0; i < 3; ++i) vtest::PutU32(out, 0);
  return out;
}

void AppendImageBytes(vtest::Bytes& out, const vtest::Bytes& more) {
  out.insert(out.end(), more.begin(), more.end());
}

// A volume header: the depth flag (0x800000) and the depth word at byte 24.
vtest::Bytes DdsVolumeHeader(uint32_t height, uint32_t width, uint32_t depth, uint32_t mips) {
  vtest::Bytes out = DdsHeader(height, width, mips, 0x41, 0, 32, 0xFF0000, 0xFF000000, 0x200000);
  out[10] |= 0x80;
  for (int i = 0; i < 4; ++i) out[24 + i] = static_cast<uint8_t>(depth >> (8 * i));
  return out;
}

class D3DXImageTest : public D3D9DeviceTest {};

TEST_F(D3DXImageTest, DdsLevelsAreCopiedAsTheyAre) {
  vtest::Bytes file = DdsHeader(2, 2, 2, 0x41, 0, 32, 0xFF0000, 0xFF000000, 0);
  ASSERT_EQ(file.size(), 128u);
  // Level 0: four B, G, R, A pixels; level 1: one.
  AppendImageBytes(file, vtest::HexBytes("01020380 04050681 07080982 0A0B0C83 11121390"));
  D3DXIMAGE_INFO info{};
  ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size()), &info), D3D_OK);
  EXPECT_EQ(info.Width, 2u);
  EXPECT_EQ(info.Height, 2u);
  EXPECT_EQ(info.MipLevels, 2u);
  EXPECT_EQ(info.Format, D3DFMT_A8R8G8B8);
  EXPECT_EQ(info.ResourceType, uint32_t(D3DRTYPE_TEXTURE));
  EXPECT_EQ(info.ImageFileFormat, D3DXIFF_DDS);

  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFileInMemory(m_pkDevice, file.data(), uint32_t(file.size()), &texture), D3D_OK);
  EXPECT_EQ(texture->GetLevelCount(), 2u);
  const IDirect3DSurface9* level0 = texture->Surface(0, 0);
  EXPECT_EQ(std::memcmp(level0->Bits() + level0->Pitch(), vtest::HexBytes("07080982 0A0B0C83").data(), 8), 0);
  EXPECT_EQ(std::memcmp(texture->Surface(0, 1)->Bits(), vtest::HexBytes("11121390").data(), 4), 0);
  texture->Release();

  // One byte short of the last level, or not a plain texture: refused.
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size() - 1), &info), D3DXERR_INVALIDDATA);
  IDirect3DCubeTexture9* cube = nullptr;
  EXPECT_EQ(D3DXCreateCubeTextureFromFileInMemory(m_pkDevice, file.data(), uint32_t(file.size()), &cube),
            D3DXERR_INVALIDDATA);
  EXPECT_EQ(cube, nullptr);
}

TEST_F(D3DXImageTest, DdsBlocksAndCubes) {
  vtest::Bytes dxt = DdsHeader(4, 4, 1, 0x4, D3DFMT_DXT1, 0, 0, 0, 0);
  AppendImageBytes(dxt, vtest::HexBytes("00F8E007 AA55AA55"));  // one 8-byte block
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFileInMemory(m_pkDevice, dxt.data(), uint32_t(dxt.size()), &texture), D3D_OK);
  EXPECT_EQ(std::memcmp(texture->Surface(0, 0)->Bits(), vtest::HexBytes("00F8E007 AA55AA55").data(), 8), 0);
  texture->Release();
  vtest::Bytes unknown = DdsHeader(4, 4, 1, 0x4, 0x31545845 /* "EXT1" */, 0, 0, 0, 0);
  AppendImageBytes(unknown, vtest::Bytes(8, 0));
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(unknown.data(), uint32_t(unknown.size()), nullptr), D3DXERR_INVALIDDATA);

  // A 1x1 X8R8G8B8 cube: six faces of one pixel each, +x first.
  vtest::Bytes cubeFile = DdsHeader(1, 1, 1, 0x40, 0, 32, 0xFF0000, 0, 0x200 | 0xFC00);
  for (uint8_t face = 0; face < 6; ++face) AppendImageBytes(cubeFile, {face, 0x10, 0x20, 0x00});
  D3DXIMAGE_INFO info{};
  ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(cubeFile.data(), uint32_t(cubeFile.size()), &info), D3D_OK);
  EXPECT_EQ(info.ResourceType, uint32_t(D3DRTYPE_CUBETEXTURE));
  EXPECT_EQ(info.Format, D3DFMT_X8R8G8B8);
  IDirect3DCubeTexture9* cube = nullptr;
  ASSERT_EQ(D3DXCreateCubeTextureFromFileInMemory(m_pkDevice, cubeFile.data(), uint32_t(cubeFile.size()), &cube),
            D3D_OK);
  EXPECT_EQ(cube->Surface(5, 0)->Bits()[0], 5);
  EXPECT_EQ(cube->Surface(2, 0)->Bits()[1], 0x10);
  cube->Release();
  // A cube missing a face is refused.
  vtest::Bytes partial = DdsHeader(1, 1, 1, 0x40, 0, 32, 0xFF0000, 0, 0x200 | 0x7C00);
  AppendImageBytes(partial, vtest::Bytes(24, 0));
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(partial.data(), uint32_t(partial.size()), nullptr), D3DXERR_INVALIDDATA);
}

// A width whose row bytes pass 32 bits still needs its pixels in the file.
TEST_F(D3DXImageTest, DdsWidthBeyondThirtyTwoBitRowsIsRefused) {
  vtest::Bytes wide = DdsHeader(1, 0x08000000, 1, 0x41, 0, 32, 0xFF0000, 0xFF000000, 0);
  AppendImageBytes(wide, vtest::Bytes(16, 0));
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(wide.data(), uint32_t(wide.size()), nullptr), D3DXERR_INVALIDDATA);
  IDirect3DTexture9* texture = nullptr;
  EXPECT_EQ(D3DXCreateTextureFromFileInMemory(m_pkDevice, wide.data(), uint32_t(wide.size()), &texture),
            D3DXERR_INVALIDDATA);
  EXPECT_EQ(texture, nullptr);
  // 2^31 rows of 2^33 bytes: 2^64 bytes, which a 64-bit product wraps to 0.
  vtest::Bytes huge = DdsHeader(0x80000000, 0x80000000, 1, 0x41, 0, 32, 0xFF0000, 0xFF000000, 0);
  AppendImageBytes(huge, vtest::Bytes(16, 0));
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(huge.data(), uint32_t(huge.size()), nullptr), D3DXERR_INVALIDDATA);
}

// A 32-bit BMP 0x40000000 pixels wide, one row, no pixels: its row pitch
// passes 32 bits.
TEST_F(D3DXImageTest, BmpWidthBeyondThirtyTwoBitPitchIsRefused) {
  vtest::Bytes file = vtest::HexBytes(
      "424D 36000000 00000000 36000000"
      "28000000 00000040 01000000 0100 2000 00000000 00000000 00000000 00000000 00000000 00000000");
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size()), nullptr), D3DXERR_INVALIDDATA);
}

TEST_F(D3DXImageTest, BmpRowsRunBottomUpAndGainOpaqueAlpha) {
  // File header (type, size, reserved, offset 54), info header (40, width 2,
  // height 2, planes 1, 24 bits, no compression, then zeros), rows of 6
  // bytes padded to 8, the bottom row first.
  vtest::Bytes file = vtest::HexBytes(
      "424D 46000000 00000000 36000000"
      "28000000 02000000 02000000 0100 1800 00000000 00000000 00000000 00000000 00000000 00000000"
      "010203 040506 0000"
      "0A0B0C 0D0E0F 0000");
  D3DXIMAGE_INFO info{};
  ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size()), &info), D3D_OK);
  EXPECT_EQ(info.Format, D3DFMT_R8G8B8);
  EXPECT_EQ(info.ImageFileFormat, D3DXIFF_BMP);
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFileInMemory(m_pkDevice, file.data(), uint32_t(file.size()), &texture), D3D_OK);
  D3DSURFACE_DESC desc{};
  texture->GetLevelDesc(0, &desc);
  EXPECT_EQ(desc.Format, D3DFMT_X8R8G8B8);
  const IDirect3DSurface9* surface = texture->Surface(0, 0);
  EXPECT_EQ(std::memcmp(surface->Bits(), vtest::HexBytes("0A0B0CFF 0D0E0FFF").data(), 8), 0);  // top row
  EXPECT_EQ(std::memcmp(surface->Bits() + surface->Pitch(), vtest::HexBytes("010203FF").data(), 4), 0);
  texture->Release();
  // Rows cut short: refused.
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size() - 2), nullptr), D3DXERR_INVALIDDATA);
}

TEST_F(D3DXImageTest, TgaTrueColourWithItsOrigin) {
  // No id, no colour map, type 2, colour map fields, origin, 2x1, 32 bits,
  // descriptor 0x28 (8 alpha bits, top-left origin).
  vtest::Bytes file = vtest::HexBytes("00 00 02 0000 0000 00 0000 0000 0200 0100 20 28 01020304 05060708");
  IDirect3DTexture9* texture = nullptr;
  ASSERT_EQ(D3DXCreateTextureFromFileInMemory(m_pkDevice, file.data(), uint32_t(file.size()), &texture), D3D_OK);
  EXPECT_EQ(std::memcmp(texture->Surface(0, 0)->Bits(), vtest::HexBytes("01020304 05060708").data(), 8), 0);
  texture->Release();
  // Run-length images are not read.
  file[2] = 10;
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size()), nullptr), D3DXERR_INVALIDDATA);
}

TEST_F(D3DXImageTest, DdsVolumesHalveTheirDepthPerLevel) {
  vtest::Bytes file = DdsVolumeHeader(2, 2, 2, 2);
  // Level 0: slice 0 then slice 1, two rows of two pixels each; level 1: one
  // pixel of one slice.
  AppendImageBytes(file, vtest::HexBytes("00000001 00000002 00000003 00000004"));
  AppendImageBytes(file, vtest::HexBytes("00000011 00000012 00000013 00000014"));
  AppendImageBytes(file, vtest::HexBytes("00000021"));
  ASSERT_EQ(file.size(), 128u + 36u);
  D3DXIMAGE_INFO info{};
  ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size()), &info), D3D_OK);
  EXPECT_EQ(info.ResourceType, uint32_t(D3DRTYPE_VOLUMETEXTURE));
  EXPECT_EQ(info.Depth, 2u);
  EXPECT_EQ(info.MipLevels, 2u);

  IDirect3DVolumeTexture9* volume = nullptr;
  ASSERT_EQ(D3DXCreateVolumeTextureFromFileInMemory(m_pkDevice, file.data(), uint32_t(file.size()), &volume), D3D_OK);
  ASSERT_EQ(volume->GetLevelCount(), 2u);
  const IDirect3DVolume9* level0 = volume->Volume(0);
  EXPECT_EQ(level0->Desc().Pool, D3DPOOL_MANAGED);
  EXPECT_EQ(level0->Bits()[level0->SlicePitch() + level0->RowPitch() + 3], 0x13);  // slice 1, row 1, pixel 0
  EXPECT_EQ(volume->Volume(1)->Bits()[3], 0x21);
  volume->Release();

  // One byte short of the last level; the plain and cube loaders refuse a volume.
  EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(file.data(), uint32_t(file.size() - 1), &info), D3DXERR_INVALIDDATA);
  IDirect3DTexture9* texture = nullptr;
  EXPECT_EQ(D3DXCreateTextureFromFileInMemory(m_pkDevice, file.data(), uint32_t(file.size()), &texture),
            D3DXERR_INVALIDDATA);
  // A plain image is no volume.
  vtest::Bytes plain = DdsHeader(1, 1, 1, 0x41, 0, 32, 0xFF0000, 0xFF000000, 0);
  AppendImageBytes(plain, vtest::HexBytes("01020304"));
  EXPECT_EQ(D3DXCreateVolumeTextureFromFileInMemory(m_pkDevice, plain.data(), uint32_t(plain.size()), &volume),
            D3DXERR_INVALIDDATA);
  EXPECT_EQ(volume, nullptr);
}

}  // namespace
