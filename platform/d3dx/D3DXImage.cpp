/*
 * Reads DDS, BMP and TGA images from memory and makes Direct3D textures of them. ParseImage checks
 * the bytes and fills an ImageLayout, which points into the caller's buffer and steers the later
 * steps. CreateImageTexture then makes the texture and has FillImage or FillVolume copy the pixels
 * while walking the source in file order. ImageInPool wraps this and goes through a system-memory
 * texture when the default pool is asked for. The public functions supply the callbacks that
 * differ between plain, cube and volume textures.
 */
#include "platform/d3dx/D3DXImage.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/D3D9Format.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"

namespace {

// Reads a little-endian value byte by byte, so bytes needs no alignment; the caller must have
// checked that four bytes are there. The top byte is widened first because shifting it as an int
// could reach the sign bit.
uint32_t ImageU32(const uint8_t* bytes) {
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t(bytes[3]) << 24);
}

uint16_t ImageU16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

// Where an image's pixels are and how its rows are laid out.
struct ImageLayout {
  // The image as the file stores it. For 24-bit BMP and TGA its Format is R8G8B8 while
  // textureFormat is X8R8G8B8, so size calculations on file data must use this one.
  D3DXIMAGE_INFO info{};
  D3DFORMAT textureFormat = D3DFMT_UNKNOWN;  // the format the texture is made in
  uint32_t faces = 1;
  // Points into the caller's data and is not owned, so that data must outlive the layout.
  const uint8_t* pixels = nullptr;
  // BMP and TGA: bytes per source pixel (3 or 4, expanded to 8888), the
  // source row pitch and whether the rows run bottom up. 0 for DDS, whose
  // levels are copied as they are.
  uint32_t sourcePixelBytes = 0;
  uint32_t sourcePitch = 0;
  bool bottomUp = false;
};

bool IsBlockFormat(D3DFORMAT format) {
  return format == D3DFMT_DXT1 || format == D3DFMT_DXT3 || format == D3DFMT_DXT5;
}

// Bytes of one row (a row of 4x4 blocks for DXT) and the number of rows.
// 64-bit, so that a width from a file cannot wrap it past the size check.
uint64_t ImageRowBytes(D3DFORMAT format, uint32_t width) {
  // DXT1 blocks take 8 bytes and the others 16. A partly covered block counts in full: a DXT1 row
  // 5 pixels wide has (5 + 3) / 4 = 2 blocks, so 16 bytes.
  if (IsBlockFormat(format)) return std::max(uint64_t(1), (uint64_t(width) + 3) / 4) * (format == D3DFMT_DXT1 ? 8 : 16);
  return uint64_t(width) * D3D9FormatBits(format) / 8;
}

uint32_t ImageRows(D3DFORMAT format, uint32_t height) {
  return IsBlockFormat(format) ? std::max(1u, (height + 3) / 4) : height;
}

// Halves the side once per level but stops at 1: a side of 5 gives 5, 2, 1, 1. The level must stay
// below 32 for the shift to be defined, which ParseDds ensures by its limit on MipLevels.
uint32_t LevelSide(uint32_t side, uint32_t level) { return std::max(1u, side >> level); }

// Bytes of one slice of a level.
uint64_t ImageSliceBytes(const D3DXIMAGE_INFO& info, uint32_t level) {
  return ImageRowBytes(info.Format, LevelSide(info.Width, level)) *
         ImageRows(info.Format, LevelSide(info.Height, level));
}

// Whether every level of every face fits in the bytes available (below
// 2^32). Each factor is bounded before it is multiplied, so that sides from
// a file cannot wrap the products. A volume's levels halve its depth too.
bool ImageFits(const D3DXIMAGE_INFO& info, uint32_t faces, uint64_t available) {
  // Small block-compressed levels still cost a whole block: a 4x4 DXT1 image with 3 levels needs 8
  // + 8 + 8 = 24 bytes, and as a cube 6 * 24 = 144.
  uint64_t bytes = 0;
  for (uint32_t level = 0; level < info.MipLevels; ++level) {
    const uint64_t rowBytes = ImageRowBytes(info.Format, LevelSide(info.Width, level));
    const uint64_t rows = ImageRows(info.Format, LevelSide(info.Height, level));
    const uint64_t depth = LevelSide(std::max(1u, info.Depth), level);
    if (rowBytes > available || rows > available || rowBytes * rows > available) return false;
    bytes += rowBytes * rows * depth;
    if (bytes > available) return false;
  }
  return bytes * faces <= available;
}

// The Direct3D format of a DDS pixel format (32 bytes at pf); unknown: 0.
D3DFORMAT DdsFormat(const uint8_t* pf) {
  const uint32_t flags = ImageU32(pf + 4), fourCC = ImageU32(pf + 8), bits = ImageU32(pf + 12);
  const uint32_t red = ImageU32(pf + 16), alpha = ImageU32(pf + 28);
  constexpr uint32_t kAlphaPixels = 0x1, kAlphaOnly = 0x2, kFourCC = 0x4, kRgb = 0x40, kLuminance = 0x20000,
                     kBump = 0x80000;
  // The D3DFMT_DXT values are the FourCC codes themselves, so a known code is returned unchanged.
  // This flag is tested first and decides alone; the bit masks then play no part.
  if (flags & kFourCC) return IsBlockFormat(fourCC) ? fourCC : D3DFMT_UNKNOWN;
  // Alpha counts only when the flag is set and the mask is not empty; otherwise the X variant of
  // the format is chosen.
  const bool hasAlpha = (flags & kAlphaPixels) && alpha != 0;
  if (flags & kRgb) {
    // The bit count and the red mask together pick the layout: 16 bits with red 0x7C00 and alpha
    // gives A1R5G5B5, and without alpha X1R5G5B5. A 32-bit image with red in another place is
    // refused as unknown.
    if (bits == 32 && red == 0xFF0000) return hasAlpha ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
    if (bits == 24 && red == 0xFF0000) return D3DFMT_R8G8B8;
    if (bits == 16 && red == 0xF800) return D3DFMT_R5G6B5;
    if (bits == 16 && red == 0x7C00) return hasAlpha ? D3DFMT_A1R5G5B5 : D3DFMT_X1R5G5B5;
    if (bits == 16 && red == 0x0F00) return hasAlpha ? D3DFMT_A4R4G4B4 : D3DFMT_X4R4G4B4;
    return D3DFMT_UNKNOWN;
  }
  if (flags & kLuminance) return bits == 8 ? D3DFMT_L8 : (bits == 16 && hasAlpha ? D3DFMT_A8L8 : D3DFMT_UNKNOWN);
  if ((flags & kAlphaOnly) && bits == 8) return D3DFMT_A8;
  if ((flags & kBump) && bits == 16) return D3DFMT_V8U8;
  return D3DFMT_UNKNOWN;
}

HRESULT ParseDds(const uint8_t* bytes, uint32_t size, ImageLayout& layout) {
  constexpr uint32_t kHeader = 128, kMipCountFlag = 0x20000, kCubeMap = 0x200, kVolume = 0x200000;
  // The 128 bytes are the 4-byte magic and the 124-byte header, whose pixel format block at offset
  // 76 is 32 bytes long. The size test must come first, as the fixed offsets read below rely on
  // it.
  if (size < kHeader || ImageU32(bytes + 4) != 124 || ImageU32(bytes + 76) != 32) return D3DXERR_INVALIDDATA;
  D3DXIMAGE_INFO& info = layout.info;
  info.Height = ImageU32(bytes + 12);
  info.Width = ImageU32(bytes + 16);
  const uint32_t caps2 = ImageU32(bytes + 112);
  // The depth field is used only for a volume; elsewhere it is ignored and 1 is stored.
  info.Depth = (caps2 & kVolume) ? std::max(1u, ImageU32(bytes + 24)) : 1;
  const uint32_t mips = ImageU32(bytes + 28);
  // A count without its flag, or a count of 0, means just the top level, so MipLevels is at least
  // 1 from here on.
  info.MipLevels = (ImageU32(bytes + 8) & kMipCountFlag) && mips ? mips : 1;
  info.Format = DdsFormat(bytes + 76);
  // If both flags are set, the volume flag wins.
  info.ResourceType = (caps2 & kVolume) ? D3DRTYPE_VOLUMETEXTURE
                                        : (caps2 & kCubeMap) ? D3DRTYPE_CUBETEXTURE : D3DRTYPE_TEXTURE;
  info.ImageFileFormat = D3DXIFF_DDS;
  // Must precede ImageFits, which needs a known format and shifts the sides by level numbers up to
  // MipLevels - 1.
  if (info.Width == 0 || info.Height == 0 || info.Format == D3DFMT_UNKNOWN || info.MipLevels > 32)
    return D3DXERR_INVALIDDATA;
  if (info.ResourceType == D3DRTYPE_CUBETEXTURE && (info.Width != info.Height || (caps2 & 0xFC00) != 0xFC00))
    return D3DXERR_INVALIDDATA;  // a cube needs all six faces
  layout.faces = info.ResourceType == D3DRTYPE_CUBETEXTURE ? 6 : 1;
  if (!ImageFits(info, layout.faces, size - kHeader)) return D3DXERR_INVALIDDATA;
  // The texture takes the stored format and sourcePixelBytes stays 0, which makes CopyImageLevel
  // copy rows unchanged.
  layout.textureFormat = info.Format;
  layout.pixels = bytes + kHeader;
  return D3D_OK;
}

// Callers must have limited bits to 24 or 32. A 24-bit image is described as R8G8B8 but gets an
// X8R8G8B8 texture, so CopyImageLevel adds a fourth byte to each pixel.
void SetUncompressed(ImageLayout& layout, uint32_t width, uint32_t height, uint32_t bits, D3DXIMAGE_FILEFORMAT file) {
  D3DXIMAGE_INFO& info = layout.info;
  info.Width = width;
  info.Height = height;
  info.Depth = 1;
  info.MipLevels = 1;
  info.Format = bits == 32 ? D3DFMT_A8R8G8B8 : D3DFMT_R8G8B8;
  info.ResourceType = D3DRTYPE_TEXTURE;
  info.ImageFileFormat = file;
  layout.textureFormat = bits == 32 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
  layout.sourcePixelBytes = bits / 8;
}

HRESULT ParseBmp(const uint8_t* bytes, uint32_t size, ImageLayout& layout) {
  // 54 bytes are the 14-byte file header and the smallest information header accepted, 40 bytes.
  if (size < 54 || ImageU32(bytes + 14) < 40) return D3DXERR_INVALIDDATA;
  const uint32_t offset = ImageU32(bytes + 10);
  const int32_t width = static_cast<int32_t>(ImageU32(bytes + 18));
  const int32_t height = static_cast<int32_t>(ImageU32(bytes + 22));
  const uint16_t bits = ImageU16(bytes + 28);
  // INT32_MIN is refused because negating it below would overflow. The field at offset 30 is the
  // compression, and only 0, uncompressed, is taken.
  if (width <= 0 || height == 0 || height == INT32_MIN || (bits != 24 && bits != 32) || ImageU32(bytes + 30) != 0)
    return D3DXERR_INVALIDDATA;
  SetUncompressed(layout, uint32_t(width), uint32_t(height < 0 ? -height : height), bits, D3DXIFF_BMP);
  // BMP rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes and are stored
  // in 12.
  const uint64_t pitch = (uint64_t(width) * (bits / 8) + 3) & ~uint64_t(3);  // no wrap for a huge width
  if (offset > size || pitch * layout.info.Height > size - offset) return D3DXERR_INVALIDDATA;
  // The cast loses nothing: the check above keeps pitch times a height of at least 1 within a
  // 32-bit size.
  layout.sourcePitch = uint32_t(pitch);
  // A positive height means the bottom row is stored first, a negative one the top row.
  layout.bottomUp = height > 0;
  layout.pixels = bytes + offset;
  return D3D_OK;
}

HRESULT ParseTga(const uint8_t* bytes, uint32_t size, ImageLayout& layout) {
  constexpr uint32_t kHeader = 18;
  if (size < kHeader || bytes[1] != 0 || bytes[2] != 2) return D3DXERR_INVALIDDATA;  // uncompressed true colour
  const uint32_t width = ImageU16(bytes + 12), height = ImageU16(bytes + 14), bits = bytes[16];
  if (width == 0 || height == 0 || (bits != 24 && bits != 32)) return D3DXERR_INVALIDDATA;
  SetUncompressed(layout, width, height, bits, D3DXIFF_TGA);
  layout.sourcePitch = width * (bits / 8);
  // Bit 0x20 of the descriptor byte marks a top-down image. TGA rows have no padding, so the pitch
  // is just the pixel bytes.
  layout.bottomUp = (bytes[17] & 0x20) == 0;
  // The first byte is the length of an optional ID field between the header and the pixels.
  const uint32_t offset = kHeader + bytes[0];
  if (offset > size || uint64_t(layout.sourcePitch) * height > size - offset) return D3DXERR_INVALIDDATA;
  layout.pixels = bytes + offset;
  return D3D_OK;
}

// DDS and BMP are known by their first bytes. This kind of TGA has no such signature, so it is
// tried last and its header fields have to tell whether it is one. Empty data fails there on the
// size test.
HRESULT ParseImage(const void* data, uint32_t size, ImageLayout& layout) {
  if (!data) return D3DERR_INVALIDCALL;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (size >= 4 && std::memcmp(bytes, "DDS ", 4) == 0) return ParseDds(bytes, size, layout);
  if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ParseBmp(bytes, size, layout);
  return ParseTga(bytes, size, layout);
}

// Copies one level of one face into a locked surface.
void CopyImageLevel(const ImageLayout& layout, const uint8_t* source, uint32_t level, D3DLOCKED_RECT& locked) {
  const D3DFORMAT format = layout.info.Format;
  const uint32_t width = LevelSide(layout.info.Width, level), height = LevelSide(layout.info.Height, level);
  auto* out = static_cast<uint8_t*>(locked.pBits);
  // Stored rows are packed tightly while the surface may have a larger pitch, so each row is
  // copied on its own. For DXT a row is a row of blocks.
  if (layout.sourcePixelBytes == 0) {
    const size_t rowBytes = ImageRowBytes(format, width);
    for (uint32_t row = 0; row < ImageRows(format, height); ++row)
      std::memcpy(out + size_t(row) * locked.Pitch, source + row * rowBytes, rowBytes);
    return;
  }
  for (uint32_t row = 0; row < height; ++row) {
    // A bottom-up image is turned over here: with a height of 4, output row 0 reads source row 3.
    const uint8_t* in = source + size_t(layout.bottomUp ? height - 1 - row : row) * layout.sourcePitch;
    uint8_t* pixel = out + size_t(row) * locked.Pitch;
    for (uint32_t x = 0; x < width; ++x, in += layout.sourcePixelBytes, pixel += 4) {
      // The file holds blue, green, red, which is also the byte order of the 8888 formats in
      // memory, so no swap is needed. A 24-bit source gets 0xFF as its fourth byte.
      std::memcpy(pixel, in, 3);
      pixel[3] = layout.sourcePixelBytes == 4 ? in[3] : 0xFF;
    }
  }
}

// Fills every level of every face; faceSurface(face, level, out) gives the surface.
template <typename SurfaceOf>
HRESULT FillImage(const ImageLayout& layout, SurfaceOf faceSurface) {
  const uint8_t* source = layout.pixels;
  // The nesting must stay faces outside, levels inside: DDS stores all levels of one face before
  // the next face, and source only moves forward.
  for (uint32_t face = 0; face < layout.faces; ++face) {
    for (uint32_t level = 0; level < layout.info.MipLevels; ++level) {
      IDirect3DSurface9* surface = nullptr;
      HRESULT hr = faceSurface(face, level, &surface);
      if (FAILED(hr)) return hr;
      D3DLOCKED_RECT locked{};
      hr = surface->LockRect(&locked, nullptr, 0);
      if (SUCCEEDED(hr)) {
        CopyImageLevel(layout, source, level, locked);
        surface->UnlockRect();
      }
      // Released before hr is tested, so that a failed lock does not leak the surface.
      surface->Release();
      if (FAILED(hr)) return hr;
      // Steps by the size in the file, not by the locked pitch. BMP and TGA have one face and one
      // level, so the new position is not used for them.
      source += ImageSliceBytes(layout.info, level);
    }
  }
  return D3D_OK;
}

// Fills every level of a volume, slice by slice (DDS only: copied as stored).
HRESULT FillVolume(const ImageLayout& layout, IDirect3DVolumeTexture9& texture) {
  const uint8_t* source = layout.pixels;
  const D3DFORMAT format = layout.info.Format;
  for (uint32_t level = 0; level < layout.info.MipLevels; ++level) {
    D3DLOCKED_BOX locked{};
    const HRESULT hr = texture.LockBox(level, &locked, nullptr, 0);
    if (FAILED(hr)) return hr;
    const size_t rowBytes = ImageRowBytes(format, LevelSide(layout.info.Width, level));
    const uint32_t rows = ImageRows(format, LevelSide(layout.info.Height, level));
    auto* out = static_cast<uint8_t*>(locked.pBits);
    for (uint32_t slice = 0; slice < LevelSide(layout.info.Depth, level); ++slice) {
      // source advances row by row through tightly packed slices, while the target place is
      // computed from both pitches. The slices halve with the level: a depth of 4 gives 4, 2 and
      // 1.
      for (uint32_t row = 0; row < rows; ++row, source += rowBytes)
        std::memcpy(out + size_t(slice) * locked.SlicePitch + size_t(row) * locked.RowPitch, source, rowBytes);
    }
    texture.UnlockBox(level);
  }
  return D3D_OK;
}

// The image's texture of the resource type: make(layout) creates it into
// *texture, fill(layout) copies the pixels; a texture that cannot be filled
// goes again.
template <typename Texture, typename Make, typename Fill>
HRESULT CreateImageTexture(IDirect3DDevice9* device, const void* data, uint32_t size, uint32_t resourceType,
                           Texture** texture, Make make, Fill fill) {
  if (!device || !texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  ImageLayout layout;
  HRESULT hr = ParseImage(data, size, layout);
  if (FAILED(hr)) return hr;
  // An image of another kind fails before anything is created, for example a cube DDS passed to
  // the plain texture loader.
  if (layout.info.ResourceType != resourceType) return D3DXERR_INVALIDDATA;
  hr = make(layout);
  if (FAILED(hr)) return hr;
  hr = fill(layout);
  if (FAILED(hr)) {
    (*texture)->Release();
    *texture = nullptr;
  }
  return hr;
}

// The image in the pool asked for: loaded straight into a managed or
// system-memory texture, or (the default pool, which cannot be locked)
// through a system-memory one copied by UpdateTexture into the texture
// made like it.
template <typename Texture, typename Load, typename MakeLike>
HRESULT ImageInPool(IDirect3DDevice9* device, uint32_t pool, Texture** texture, Load load, MakeLike makeLike) {
  if (!device || !texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  if (pool != D3DPOOL_DEFAULT) return load(pool, texture);
  Texture* staged = nullptr;
  HRESULT hr = load(D3DPOOL_SYSTEMMEM, &staged);
  if (FAILED(hr)) return hr;
  hr = makeLike(*staged, texture);
  if (SUCCEEDED(hr)) hr = device->UpdateTexture(staged, *texture);
  // The staging texture is released on success and failure alike, after its last use as the copy
  // source.
  staged->Release();
  if (FAILED(hr) && *texture) {
    (*texture)->Release();
    *texture = nullptr;
  }
  return hr;
}

}  // namespace

// With a null info the call only tells whether the image can be read; on failure info is left
// untouched.
HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXIMAGE_INFO* info) {
  ImageLayout layout;
  const HRESULT hr = ParseImage(data, size, layout);
  if (SUCCEEDED(hr) && info) *info = layout.info;
  return hr;
}

HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, uint32_t size,
                                          IDirect3DTexture9** texture) {
  return D3DXCreateTextureFromFileInMemoryEx(device, data, size, D3DPOOL_MANAGED, texture);
}

HRESULT D3DXCreateCubeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, uint32_t size,
                                              IDirect3DCubeTexture9** texture) {
  return D3DXCreateCubeTextureFromFileInMemoryEx(device, data, size, D3DPOOL_MANAGED, texture);
}

HRESULT D3DXCreateVolumeTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                IDirect3DVolumeTexture9** texture) {
  return D3DXCreateVolumeTextureFromFileInMemoryEx(device, data, size, D3DPOOL_MANAGED, texture);
}

HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size, uint32_t pool,
                                            IDirect3DTexture9** texture) {
  return ImageInPool(device, pool, texture, [&](uint32_t lockablePool, IDirect3DTexture9** made) {
    return CreateImageTexture(
        device, data, size, D3DRTYPE_TEXTURE, made,
        [&](const ImageLayout& layout) {
          // MipLevels is never 0 here, which matters because CreateTexture takes 0 as a request
          // for the full chain, and FillImage has data only for the counted levels.
          return device->CreateTexture(layout.info.Width, layout.info.Height, layout.info.MipLevels, 0,
                                       layout.textureFormat, lockablePool, made, nullptr);
        },
        [&](const ImageLayout& layout) {
          return FillImage(layout, [&](uint32_t, uint32_t level, IDirect3DSurface9** surface) {
            return (*made)->GetSurfaceLevel(level, surface);
          });
        });
  }, [&](IDirect3DTexture9& staged, IDirect3DTexture9** made) {
    // The default-pool texture is described from the staged one, not from the file, so format and
    // level count agree as UpdateTexture requires.
    D3DSURFACE_DESC desc{};
    staged.GetLevelDesc(0, &desc);
    return device->CreateTexture(desc.Width, desc.Height, staged.GetLevelCount(), 0, desc.Format, pool, made,
                                 nullptr);
  });
}

HRESULT D3DXCreateCubeTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                uint32_t pool, IDirect3DCubeTexture9** texture) {
  return ImageInPool(device, pool, texture, [&](uint32_t lockablePool, IDirect3DCubeTexture9** made) {
    return CreateImageTexture(
        device, data, size, D3DRTYPE_CUBETEXTURE, made,
        [&](const ImageLayout& layout) {
          // One edge length is enough, as ParseDds refuses cubes whose width and height differ.
          return device->CreateCubeTexture(layout.info.Width, layout.info.MipLevels, 0, layout.textureFormat,
                                           lockablePool, made, nullptr);
        },
        [&](const ImageLayout& layout) {
          return FillImage(layout, [&](uint32_t face, uint32_t level, IDirect3DSurface9** surface) {
            // The face index is passed straight on, because DDS stores the faces in Direct3D's
            // order, from +X to -Z.
            return (*made)->GetCubeMapSurface(face, level, surface);
          });
        });
  }, [&](IDirect3DCubeTexture9& staged, IDirect3DCubeTexture9** made) {
    D3DSURFACE_DESC desc{};
    staged.GetLevelDesc(0, &desc);
    return device->CreateCubeTexture(desc.Width, staged.GetLevelCount(), 0, desc.Format, pool, made, nullptr);
  });
}

HRESULT D3DXCreateVolumeTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, uint32_t size,
                                                  uint32_t pool, IDirect3DVolumeTexture9** texture) {
  return ImageInPool(device, pool, texture, [&](uint32_t lockablePool, IDirect3DVolumeTexture9** made) {
    return CreateImageTexture(
        device, data, size, D3DRTYPE_VOLUMETEXTURE, made,
        [&](const ImageLayout& layout) {
          return device->CreateVolumeTexture(layout.info.Width, layout.info.Height, layout.info.Depth,
                                             layout.info.MipLevels, 0, layout.textureFormat, lockablePool, made,
                                             nullptr);
        },
        [&](const ImageLayout& layout) { return FillVolume(layout, **made); });
  }, [&](IDirect3DVolumeTexture9& staged, IDirect3DVolumeTexture9** made) {
    D3DVOLUME_DESC desc{};
    staged.GetLevelDesc(0, &desc);
    return device->CreateVolumeTexture(desc.Width, desc.Height, desc.Depth, staged.GetLevelCount(), 0, desc.Format,
                                       pool, made, nullptr);
  });
}
