#pragma once
// Base of every image the engine draws with. Every texture of the process is
// on one global list, which the renderer walks to drop and restore device
// data and the stream's texture palette walks to find loaded files; the list
// is only changed or walked inside its lock.
#include <cstdint>

#include "engine/scene/NiObjectNET.h"

class NiColorA;
class NiPixelData;
class NiPixelFormatDesc;

class NiTexture : public NiObjectNET {
  NiDeclareTypeRecord

 public:
  // How the renderer lays out the device data; the values are the
  // renderer's, the defaults leave the choice to it.
  struct FormatPrefs {
    enum PixelLayout : uint32_t { PIX_DEFAULT = 6 };
    enum AlphaFormat : uint32_t { ALPHA_DEFAULT = 3 };
    enum MipFlag : uint32_t { MIP_DEFAULT = 2 };

    uint32_t m_ePixelLayout = PIX_DEFAULT;
    uint32_t m_eAlphaFmt = ALPHA_DEFAULT;
    uint32_t m_eMipMapped = MIP_DEFAULT;

    bool operator==(const FormatPrefs& kOther) const {
      return m_ePixelLayout == kOther.m_ePixelLayout && m_eAlphaFmt == kOther.m_eAlphaFmt &&
             m_eMipMapped == kOther.m_eMipMapped;
    }
  };

  // What the renderer keeps for a texture: the uploaded size and whatever
  // its kinds add.
  class RendererData : public NiObject {
   public:
    explicit RendererData(NiTexture* pkTexture) : m_pkTexture(pkTexture) {}

    NiTexture* GetTexture() const { return m_pkTexture; }
    uint32_t GetWidth() const { return m_uiWidth; }
    uint32_t GetHeight() const { return m_uiHeight; }

   protected:
    NiTexture* m_pkTexture;
    uint32_t m_uiWidth = 0;
    uint32_t m_uiHeight = 0;
  };

  NiTexture();
  ~NiTexture() override;

  virtual uint32_t GetWidth() const = 0;
  virtual uint32_t GetHeight() const = 0;

  const FormatPrefs& GetFormatPreferences() const { return m_kFormatPrefs; }
  void SetFormatPreferences(const FormatPrefs& kPrefs) { m_kFormatPrefs = kPrefs; }

  // The texture owns its renderer data; setting new data deletes the old.
  RendererData* GetRendererData() const { return m_pkRendererData; }
  void SetRendererData(RendererData* pkRendererData);

  void AddDebugStrings(NiDebugStringArray& kLines) const override;

  // The global list, oldest first. Hold the lock while walking it.
  static void LockTextureList();
  static void UnlockTextureList();
  static NiTexture* GetListHead() { return ms_pkHead; }
  NiTexture* GetListNext() const { return m_pkNext; }

  static const FormatPrefs& GetDefaultFormatPreferences() { return ms_kDefaultPrefs; }

  // Error textures stand in for textures whose renderer data cannot be
  // made: an 8x8 checker of two colours, one code per reason.
  enum ErrorCode : uint32_t {
    ERROR_GENERIC = 0x80000000,
    ERROR_NO_2D_MATCH,
    ERROR_NO_CUBEMAP_MATCH,
    ERROR_NO_CONVERTER,
    ERROR_FAILED_CONVERT,
    ERROR_FILE_NOT_FOUND,
    ERROR_BAD_DIMENSIONS,
    ERROR_CUBEMAP_FAILED_CONVERT,
    ERROR_CUBEMAP_FILE_NOT_FOUND,
    ERROR_CUBEMAP_BAD_DIMENSIONS
  };
  static constexpr uint32_t ERROR_TEXTURE_COUNT = 10;
  // The pixel data standing in for the texture; null when there is none.
  using ErrorTextureProvider = NiPixelData* (*)(const NiTexture* pkTexture, uint32_t uiCode);

  // "TextureRendererData error> <reason> - Using <colours> texture.\n" to the
  // debugger and the message callback.
  static void ReportRendererDataError(uint32_t uiCode);
  // Colours in the top-left and bottom-right 4x4 quarters, and elsewhere.
  static NiPixelData* CreateErrorPixelData(const NiColorA& kFirst, const NiColorA& kSecond,
                                           const NiPixelFormatDesc& kFormat, uint32_t uiFaces);
  // Null restores the default, which serves the cached checker of the code.
  static void SetErrorTextureProvider(ErrorTextureProvider pfnProvider);
  static ErrorTextureProvider GetErrorTextureProvider();
  static NiPixelData* GetDefaultErrorTexture(const NiTexture* pkTexture, uint32_t uiCode);
  // Releases the cached error textures, which are made again in this format.
  static void SetErrorPixelFormat(const NiPixelFormatDesc& kFormat);
  static const NiPixelFormatDesc& GetErrorPixelFormat();
  static void ReleaseErrorTextures();

 protected:
  FormatPrefs m_kFormatPrefs;
  RendererData* m_pkRendererData = nullptr;

 private:
  static const FormatPrefs ms_kDefaultPrefs;
  static NiTexture* ms_pkHead;
  static NiTexture* ms_pkTail;

  NiTexture* m_pkPrev = nullptr;
  NiTexture* m_pkNext = nullptr;
};
