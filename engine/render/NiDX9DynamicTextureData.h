#pragma once
// The Direct3D texture of a dynamic texture: one level in the default pool,
// written whole between Lock and UnLock. A device without dynamic textures
// gets a system-memory twin that is written instead and sent on UnLock.
// Made again after a device reset.
#include "engine/render/NiDX9TextureData.h"

class IDirect3DTexture9;
class NiDynamicTexture;

class NiDX9DynamicTextureData : public NiDX9TextureData {
 public:
  // Made and given to the texture; null (with a warning) for a tiled
  // texture, a size of 0, no format or a device failure.
  static NiDX9DynamicTextureData* Create(NiDynamicTexture* pkTexture, NiDX9Renderer* pkRenderer);
  // Leaves the renderer's list of dynamic textures.
  ~NiDX9DynamicTextureData() override;

  bool IsLocked() const { return m_bLocked; }
  IDirect3DTexture9* GetSystemMemoryTexture() const { return m_pkSystemMemory; }
  // The pixels of level 0 (pitch in iPitch, 0 first); null when locked
  // already or the lock fails (with a warning).
  void* Lock(int32_t& iPitch);
  // False when not locked or on a device failure (with a warning).
  bool UnLock();

 private:
  NiDX9DynamicTextureData(NiDynamicTexture* pkTexture, NiDX9Renderer* pkRenderer);
  // The texture the application writes.
  IDirect3DTexture9* Written() const;

  IDirect3DTexture9* m_pkSystemMemory = nullptr;
  bool m_bLocked = false;
};
