#pragma once
// The stand-in's textures as GL textures. A texture is uploaded again when
// its memory differs from the copy last uploaded, so locks need no hook;
// a texture not drawn with during a frame gives its GL copy back.
#include <cstdint>
#include <map>
#include <vector>

class D3D9GLTargets;
class IDirect3DBaseTexture9;
struct D3D9DeviceState;

class D3D9GLTextures {
 public:
  explicit D3D9GLTextures(bool bS3tc);
  ~D3D9GLTextures();
  D3D9GLTextures(const D3D9GLTextures&) = delete;
  D3D9GLTextures& operator=(const D3D9GLTextures&) = delete;

  // Binds the stage's texture to its texture unit with the stage's sampler
  // states, or an opaque white texture where none is set; the reason when
  // it cannot.
  const char* Bind(uint32_t uiStage, const D3D9DeviceState& kState, D3D9GLTargets& kTargets);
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

  bool m_bS3tc;
  uint32_t m_uiWhite = 0;
  std::map<const IDirect3DBaseTexture9*, Entry> m_kEntries;
};
