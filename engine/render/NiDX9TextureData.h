#pragma once
// What the Direct3D renderer keeps for a texture: the Direct3D texture, its
// pixel format and level count. Also the two format choices of the renderer's
// texture format tables.
#include <cstdint>

#include "engine/scene/NiPixelFormatDesc.h"
#include "engine/scene/NiTexture.h"

class IDirect3DBaseTexture9;
class NiDX9Renderer;

class NiDX9TextureData : public NiTexture::RendererData {
 public:
  // Kind flags.
  static constexpr uint8_t KIND_SOURCE = 1;
  static constexpr uint8_t KIND_RENDERED = 2;
  static constexpr uint8_t KIND_DYNAMIC = 4;
  // Slots of the renderer's format tables.
  static constexpr uint32_t SLOT_COUNT = 22;

  // Unbinds the texture from every unit that shows it, then releases it.
  ~NiDX9TextureData() override;

  IDirect3DBaseTexture9* GetD3DTexture() const { return m_pkD3DTexture; }
  const NiPixelFormatDesc& GetPixelFormat() const { return m_kFormat; }
  uint32_t GetD3DFormat() const { return m_kFormat.GetRendererFormat(); }
  uint16_t GetLevels() const { return m_usLevels; }
  uint8_t GetKind() const { return m_ucKind; }
  // Bytes of all levels (and faces) of the pixels.
  uint32_t GetByteSize() const { return m_uiByteSize; }
  NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
  // Whether the texture must be refreshed before it is drawn.
  virtual bool NeedsUpdate() const { return false; }
  virtual void Update() {}

  // Drops the renderer data of every texture of the engine.
  static void ReleaseAllTextureData();

  // The slot of the table (null where the device has none) that a source of
  // the format converts to best under the preferences; SLOT_COUNT when none.
  static uint32_t FindClosestTextureFormat(const NiPixelFormatDesc& kSource, const NiTexture::FormatPrefs& kPrefs,
                                           const NiPixelFormatDesc* const* ppkTable);
  // The slot for a target made from the preferences alone.
  static uint32_t FindClosestTargetFormat(const NiTexture::FormatPrefs& kPrefs,
                                          const NiPixelFormatDesc* const* ppkTable);
  // The entry of a row of the renderer's tables that has the Direct3D format
  // of kFormat; null when none.
  static const NiPixelFormatDesc* FindRowFormat(const NiDX9Renderer& kRenderer, uint32_t uiRow,
                                                const NiPixelFormatDesc& kFormat);
  // That choice over a row of the renderer's tables; null when none.
  static const NiPixelFormatDesc* FindTargetFormat(const NiDX9Renderer& kRenderer, uint32_t uiRow,
                                                   const NiTexture::FormatPrefs& kPrefs);

 protected:
  NiDX9TextureData(NiTexture* pkTexture, NiDX9Renderer* pkRenderer, uint8_t ucKind);
  // Takes over the caller's reference.
  void SetD3DTexture(IDirect3DBaseTexture9* pkTexture);
  // Describes a plain or cube texture from its levels (size, format, level
  // count, byte size) and holds it (a reference is added); false, holding
  // nothing new, for a palettised format or a level that cannot be
  // described.
  virtual bool InitializeFromD3DTexture(IDirect3DBaseTexture9* pkTexture);

  NiPixelFormatDesc m_kFormat;
  NiDX9Renderer* m_pkRenderer;
  IDirect3DBaseTexture9* m_pkD3DTexture = nullptr;
  uint16_t m_usLevels = 0;
  uint8_t m_ucKind;
  uint32_t m_uiByteSize = 0;
};
