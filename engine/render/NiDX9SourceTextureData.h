#pragma once
// The Direct3D texture of a source texture, made from its persistent
// renderer data, its pixel data or its file, in the format the renderer's
// plain-texture table offers; an error image stands in when none can be made.
#include <cstdint>

#include "engine/render/NiDX9TextureData.h"
#include "engine/system/NiPointer.h"

class IDirect3DBaseTexture9;
class NiPalette;
class NiPixelData;
class NiSourceTexture;

class NiDX9SourceTextureData : public NiDX9TextureData {
 public:
  // Makes the data and gives it to the texture; never null, except for a
  // cube map the device cannot hold.
  // A texture that asks to be loaded directly and has neither persistent
  // nor pixel data is first made by the Direct3D extension library from
  // its file's bytes (pucFile when given, else its .bmp, .tga or .dds file).
  static NiDX9SourceTextureData* Create(NiSourceTexture* pkTexture, NiDX9Renderer* pkRenderer,
                                        const uint8_t* pucFile = nullptr, uint32_t uiFileSize = 0);

  // Whether the default mipmap preference makes mipmaps (on at start).
  static void SetMipmapByDefault(bool bMipmap) { ms_bMipmapByDefault = bMipmap; }
  static bool GetMipmapByDefault() { return ms_bMipmapByDefault; }

  bool IsErrorImage() const { return m_bError; }
  uint32_t GetErrorCode() const { return m_uiErrorCode; }
  bool IsMipmapped() const { return m_bMipmapped; }
  uint32_t GetSkippedLevels() const { return m_uiSkippedLevels; }
  // The pixels or their palette changed since they were copied.
  bool NeedsUpdate() const override;
  // Converts the changed pixels again into the existing texture.
  void Update() override;

 protected:
  NiDX9SourceTextureData(NiSourceTexture* pkTexture, NiDX9Renderer* pkRenderer);
  // Copies the source's levels of a face, from the skipped one on, into the
  // texture's levels; false (reported with the two names) at the first
  // level that fails.
  template <typename Source>
  static bool CopyLevels(IDirect3DBaseTexture9& kTexture, uint32_t uiFace, const Source& kSource, uint32_t uiSkipped,
                         const char* pcCopy, const char* pcLevel);

  // Records the pixels' revisions and palette as copied.
  void NoteCopied(const NiPixelData& kPixels);

  NiSourceTexture* m_pkSource;
  bool m_bError = false;
  uint32_t m_uiErrorCode = 0;
  bool m_bMipmapped = false;
  NiPointer<NiPalette> m_spPalette;
  uint32_t m_uiSkippedLevels = 0;
  uint32_t m_uiPixelRevision = 0;
  uint32_t m_uiPaletteRevision = 0;

 private:
  // 0 when the texture is made, else the error code.
  uint32_t FromPersistentData();
  uint32_t FromPixelData(NiPixelData& kPixels);
  // The direct load; false (nothing made) when it does not apply or fails.
  bool LoadDirectly(const uint8_t* pucFile, uint32_t uiFileSize);
  void UseErrorImage(uint32_t uiCode);
  // The Direct3D texture for that many levels, sized by the levels to be
  // copied: the converted pixels' (which hold the levels made from a
  // single-level source), or the persistent data's when none are given.
  // False (and no texture) when the device refuses it.
  bool CreateSurface(uint32_t uiLevels, const NiPixelData* pkLevels);
  // Converts the pixels to the data's format and copies them.
  bool CopyPixels(NiPixelData& kPixels, bool bMipmapped);
  // Whether the size may be used; with conditional support only, one level.
  bool SizeAllowed(uint32_t uiWidth, uint32_t uiHeight, bool& bSingleLevel) const;

  static bool ms_bMipmapByDefault;
};
