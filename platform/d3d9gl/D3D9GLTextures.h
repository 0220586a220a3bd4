#pragma once
// The stand-in's textures as GL textures. A texture is uploaded again when
// its memory differs from the copy last uploaded, so locks need no hook;
// a texture not drawn with during a frame gives its GL copy back.
// Block-compressed textures go to GL compressed where the driver takes
// S3TC; elsewhere, and always for the premultiplied DXT2 and DXT4, their
// blocks are decoded by the decoder given and uploaded as plain pixels.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/d3d9/D3D9Types.h"

class D3D9GLTargets;
class IDirect3DBaseTexture9;
struct D3D9DeviceState;

// Decodes one level of DXT1, DXT3 or DXT5 blocks (uiBytes of them) into
// uiWidth x uiHeight pixels of four bytes: red, green, blue, alpha. False
// when it cannot.
using D3D9GLBlockDecoder = bool (*)(D3DFORMAT eFormat, const uint8_t* pucBlocks, uint32_t uiBytes, uint32_t uiWidth,
                                    uint32_t uiHeight, uint8_t* pucPixels);

// How block-compressed textures are drawn.
struct D3D9GLBlockTextures {
  // Null: a block texture the driver cannot take is refused.
  D3D9GLBlockDecoder pfnDecoder = nullptr;
  // Decode even where the driver takes S3TC, as on one without it.
  bool bIgnoreDriverS3tc = false;
};

class D3D9GLTextures {
 public:
  D3D9GLTextures(bool bS3tc, const D3D9GLBlockTextures& kBlocks);
  ~D3D9GLTextures();
  D3D9GLTextures(const D3D9GLTextures&) = delete;
  D3D9GLTextures& operator=(const D3D9GLTextures&) = delete;

  // Binds the stage's texture to its texture unit with the stage's sampler
  // states; where none is set, an opaque white texture for the fixed path
  // and an opaque black one for a shader's sampler (which reads (0, 0, 0, 1)
  // there). The reason when it cannot.
  const char* Bind(uint32_t uiStage, const D3D9DeviceState& kState, D3D9GLTargets& kTargets, bool bSampler = false);
  void EndFrame();

 private:
  struct Entry {
    uint32_t uiTexture = 0;
    std::vector<uint8_t> kCopy;
    // Sampler states last given to the GL texture: setting them again, even
    // unchanged, makes the driver finish its queued draws.
    std::vector<uint32_t> kSampler;
    bool bUsed = false;
  };

  const char* Upload(const IDirect3DBaseTexture9& kTexture, Entry& kEntry);
  // The level's blocks as plain pixels in the GL texture bound.
  bool UploadDecoded(uint32_t uiLevel, const D3DSURFACE_DESC& kDesc, const uint8_t* pucBlocks, uint32_t uiBytes);

  bool m_bS3tc;
  D3D9GLBlockDecoder m_pfnDecoder;
  uint32_t m_uiWhite = 0;
  uint32_t m_uiBlack = 0;
  std::map<const IDirect3DBaseTexture9*, Entry> m_kEntries;
};
