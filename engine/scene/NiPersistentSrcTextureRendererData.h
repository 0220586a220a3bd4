#pragma once
// A source texture's image already converted for one target platform and
// kept on the CPU, so that it can be saved in scene files and later uploaded
// without conversion. The pixels and level tables are laid out as pixel
// data lays them out.
#include <cstdint>

#include "engine/scene/NiPalette.h"
#include "engine/scene/NiPixelBlock.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiPointer.h"

class NiSourceTexture;

class NiPersistentSrcTextureRendererData : public NiTexture::RendererData {
  NiDeclareTypeRecord

 public:
  enum PlatformID : uint32_t { NI_ANY = 0, NI_XENON = 1, NI_PS3 = 2, NI_DX9 = 3 };

  NiPersistentSrcTextureRendererData();
  // The level chain of the given size, levels and faces in the format, its
  // pixels unset.
  NiPersistentSrcTextureRendererData(NiTexture* pkTexture, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiFaces,
                                     uint32_t uiLevels, uint32_t uiStride, const NiPixelFormatDesc& kFormat,
                                     NiPalette* pkPalette, PlatformID eTarget);

  static NiObject* CreateObject() { return new NiPersistentSrcTextureRendererData; }
  // Puts this class's create function back under its scene-file name, in
  // place of whatever a renderer registered there.
  static void ResetStreamingFunctions();
  // The texture's pixel data converted for the platform and attached to the
  // texture as its persistent data; the texture then drops its pixel data.
  // Null (and the texture untouched) when it already has persistent data or
  // has no pixel data, or when the conversion below fails.
  static NiPersistentSrcTextureRendererData* Create(NiSourceTexture* pkTexture, PlatformID eTarget);
  // The source image converted for the platform through the process-wide
  // converter (which must be the full one), for the texture; null when no
  // converter, format or conversion is to be had or the platform is NI_ANY.
  // The source is held for the call, so it must not be a stack object.
  static NiPersistentSrcTextureRendererData* CreateFromPixelData(NiTexture* pkTexture, NiPixelData* pkSource,
                                                                 const NiTexture::FormatPrefs& kPrefs,
                                                                 PlatformID eTarget);

  const NiPixelFormatDesc& GetPixelFormat() const { return m_kFormat; }
  NiPalette* GetPalette() const { return m_spPalette; }
  uint32_t GetNumMipmapLevels() const { return m_kBlock.GetLevels(); }
  uint32_t GetNumFaces() const { return m_kBlock.GetFaces(); }
  uint32_t GetPixelStride() const { return m_uiPixelStride; }
  uint32_t GetFaceSize() const { return m_kBlock.GetFaceSize(); }
  uint32_t GetStoredFaceSize() const { return m_uiStoredFaceSize; }
  PlatformID GetTargetPlatform() const { return m_eTargetPlatform; }
  uint32_t GetWidth(uint32_t uiLevel) const { return m_kBlock.GetWidth(uiLevel); }
  uint32_t GetHeight(uint32_t uiLevel) const { return m_kBlock.GetHeight(uiLevel); }
  uint32_t GetSizeInBytes(uint32_t uiLevel) const { return m_kBlock.GetSizeInBytes(uiLevel); }
  uint8_t* GetPixels(uint32_t uiLevel, uint32_t uiFace) { return m_kBlock.GetPixels(uiLevel, uiFace); }
  const uint8_t* GetPixels(uint32_t uiLevel, uint32_t uiFace) const { return m_kBlock.GetPixels(uiLevel, uiFace); }
  void FreePixels() { m_kBlock.Free(); }

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPixelFormatDesc m_kFormat;
  NiPixelBlock m_kBlock;
  uint32_t m_uiStoredFaceSize = 0;
  uint32_t m_uiPixelStride = 0;
  PlatformID m_eTargetPlatform = NI_ANY;
  NiPointer<NiPalette> m_spPalette;
};
