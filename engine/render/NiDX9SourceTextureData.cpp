/*
 * Turns a source texture into a Direct3D 9 texture and keeps it in step with the source's pixels.
 * Create picks one of three inputs: persistent renderer data copied as it stands, a file handed
 * straight to D3DX, or pixel data converted to a format the renderer offers. The first and last
 * meet in CreateSurface, which sizes the texture and settles how many top levels are skipped, and
 * then in CopyLevels, which locks each level and copies its rows. An error code from either sends
 * Create to UseErrorImage, which goes through the same pixel path with m_bError set. Update later
 * repeats the conversion and copy when the recorded revisions or palette no longer match.
 */
#include "engine/render/NiDX9SourceTextureData.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9SourceCubeMapData.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiPalette.h"
#include "engine/scene/NiPersistentSrcTextureRendererData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiMemcpy.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVolumeTexture9.h"
#include "platform/d3dx/D3DXImage.h"

namespace {

// Values compared with the m_eMipMapped preference; any other value there means a single level.
constexpr uint32_t kMipYes = 1, kMipDefault = 2;
// The bump-map layout preference: a direct load must give a bump format.
constexpr uint32_t kDirectBumpLayout = 4;

// Zero is ruled out by hand because 0 & (0 - 1) is also 0. 64 & 63 gives 0 and passes, while 96 &
// 95 gives 64 and fails.
bool IsPowerOfTwo(uint32_t uiValue) { return uiValue != 0 && (uiValue & (uiValue - 1)) == 0; }

// Bytes of one copied row of a level and the rows copied, for plain and
// block-compressed pixels (block rows are copied a quarter at a time).
void RowGeometry(const NiPixelFormatDesc& kFormat, uint32_t uiWidth, uint32_t uiRows, uint32_t& uiRowBytes,
                 uint32_t& uiRowCount) {
  if (kFormat.IsCompressed()) {
    // A block row covers four pixel rows, so a quarter of it is 2 bytes per DXT1 block and 4 bytes
    // per block of the other formats. A width of 5 needs two blocks: (8 >> 1) & ~1 = 4 bytes for
    // DXT1, 8 & ~3 = 8 bytes otherwise.
    uiRowBytes = kFormat.GetKind() == NiPixelFormatDesc::PF_DXT1 ? ((uiWidth + 3) >> 1) & ~1u : (uiWidth + 3) & ~3u;
    // Rounded up to whole blocks, so a 1-pixel-high level still copies 4 quarter rows, which make
    // its one block row.
    uiRowCount = (uiRows + 3) & ~3u;
  } else {
    uiRowBytes = uiWidth * (kFormat.GetBitsPerPixel() / 8);
    uiRowCount = uiRows;
  }
}

// The surface of a level of a face (face 0 of a plain texture); referenced.
// Volume levels are no surfaces.
HRESULT SurfaceOf(IDirect3DBaseTexture9& kTexture, uint32_t uiFace, uint32_t uiLevel, IDirect3DSurface9** ppkSurface) {
  if (kTexture.GetType() == D3DRTYPE_CUBETEXTURE)
    return static_cast<IDirect3DCubeTexture9&>(kTexture).GetCubeMapSurface(uiFace, uiLevel, ppkSurface);
  // The cast below is valid for plain textures only, so other resource types are turned away
  // first.
  if (kTexture.GetType() != D3DRTYPE_TEXTURE) return D3DERR_INVALIDCALL;
  return static_cast<IDirect3DTexture9&>(kTexture).GetSurfaceLevel(uiLevel, ppkSurface);
}

// Copies one level's rows into a locked surface (block-compressed pixels a
// quarter block row at a time), never reading past the source level;
// false when a row could not be copied.
bool CopyRows(const NiPixelFormatDesc& kFormat, const uint8_t* pucFrom, uint32_t uiWidth, uint32_t uiHeight,
              uint32_t uiLevelBytes, const D3DLOCKED_RECT& kLocked) {
  uint32_t uiRowBytes = 0, uiRows = 0;
  RowGeometry(kFormat, uiWidth, uiHeight, uiRowBytes, uiRows);
  uint32_t uiPitch = static_cast<uint32_t>(kLocked.Pitch);
  // Direct3D gives the pitch of a compressed surface per block row; dividing by 4 puts it in the
  // same quarter-row unit as uiRowBytes.
  if (kFormat.IsCompressed()) uiPitch /= 4;
  // Caps the rows at what the level really holds; the test also keeps a row size of zero out of
  // the division.
  if (uiRowBytes) uiRows = std::min(uiRows, uiLevelBytes / uiRowBytes);
  auto* pucTo = static_cast<uint8_t*>(kLocked.pBits);
  // With no padding between the rows the whole level is one block of memory and goes in a single
  // copy.
  if (uiPitch == uiRowBytes) {
    const size_t stBytes = static_cast<size_t>(uiRows) * uiRowBytes;
    return NiMemcpy(pucTo, stBytes, pucFrom, stBytes) == 0;
  }
  // Takes the smaller of the two so that a source row wider than the surface's pitch does not run
  // into the next row.
  const uint32_t uiCopy = std::min(uiPitch, uiRowBytes);
  for (uint32_t uiRow = 0; uiRow < uiRows; ++uiRow) {
    const uint8_t* pucRow = pucFrom + static_cast<size_t>(uiRow) * uiRowBytes;
    if (NiMemcpy(pucTo + static_cast<size_t>(uiRow) * uiPitch, uiPitch, pucRow, uiCopy) != 0) return false;
  }
  return true;
}

}  // namespace

// Source level uiSkipped lands in texture level 0: with 2 skipped of 10, source levels 2 to 9 fill
// texture levels 0 to 7. The caller must pass the skip count the texture was created with, or the
// sizes of the levels will not agree.
template <typename Source>
bool NiDX9SourceTextureData::CopyLevels(IDirect3DBaseTexture9& kTexture, uint32_t uiFace, const Source& kSource,
                                        uint32_t uiSkipped, const char* pcCopy, const char* pcLevel) {
  const uint32_t uiTextureLevels = kTexture.GetLevelCount();
  for (uint32_t uiLevel = uiSkipped; uiLevel < kSource.GetNumMipmapLevels(); ++uiLevel) {
    const uint32_t uiTarget = uiLevel - uiSkipped;
    // A texture with fewer levels than the source, such as a single-level one, is a normal case:
    // the remaining source levels are left out and the copy still succeeds.
    if (uiTarget >= uiTextureLevels) break;
    IDirect3DSurface9* pkSurface = nullptr;
    // From here on the surface carries a reference, so each path after a successful call has to
    // reach the Release below.
    HRESULT hr = SurfaceOf(kTexture, uiFace, uiTarget, &pkSurface);
    if (hr != D3D_OK) {
      NiRenderer::ReportError("%s> Failed GetSurfaceLevel (%d)- %s", pcCopy, uiTarget,
                              NiD3DUtility::GetD3DErrorName(hr));
      return false;
    }
    D3DSURFACE_DESC kDesc{};
    D3DLOCKED_RECT kLocked{};
    hr = pkSurface->GetDesc(&kDesc);
    if (hr != D3D_OK) {
      NiRenderer::ReportError("%s> Failed GetDesc - %s", pcLevel, NiD3DUtility::GetD3DErrorName(hr));
    } else if ((hr = pkSurface->LockRect(&kLocked, nullptr, 0)) != D3D_OK) {
      NiRenderer::ReportError("%s> Failed GetSurfaceLevel - %s", pcLevel, NiD3DUtility::GetD3DErrorName(hr));
    } else {
      // The row count is limited by both the surface and the source, so neither is overrun when
      // their heights differ.
      if (!CopyRows(kSource.GetPixelFormat(), kSource.GetPixels(uiLevel, uiFace), kSource.GetWidth(uiLevel),
                    std::min(kDesc.Height, kSource.GetHeight(uiLevel)), kSource.GetSizeInBytes(uiLevel), kLocked)) {
        NiRenderer::ReportError("%s> Failed to copy the level's rows", pcLevel);
        // The lock itself succeeded, so hr has to be set by hand for the check after the Release
        // to see the failed copy.
        hr = E_FAIL;
      }
      // Unlocked after a failed copy too; this must come before the surface is released.
      pkSurface->UnlockRect();
    }
    pkSurface->Release();
    if (hr != D3D_OK) return false;
  }
  return true;
}

// The template's body is in this source file, so other source files can link only against the
// source types instantiated here. A new source type needs its own line.
template bool NiDX9SourceTextureData::CopyLevels<NiPixelData>(IDirect3DBaseTexture9&, uint32_t, const NiPixelData&,
                                                              uint32_t, const char*, const char*);
template bool NiDX9SourceTextureData::CopyLevels<NiPersistentSrcTextureRendererData>(
    IDirect3DBaseTexture9&, uint32_t, const NiPersistentSrcTextureRendererData&, uint32_t, const char*, const char*);

bool NiDX9SourceTextureData::ms_bMipmapByDefault = true;

// The source texture is kept as a plain pointer with no reference of its own, so it must outlive
// this object.
NiDX9SourceTextureData::NiDX9SourceTextureData(NiSourceTexture* pkTexture, NiDX9Renderer* pkRenderer)
    : NiDX9TextureData(pkTexture, pkRenderer, KIND_SOURCE), m_pkSource(pkTexture) {}

NiDX9SourceTextureData* NiDX9SourceTextureData::Create(NiSourceTexture* pkTexture, NiDX9Renderer* pkRenderer,
                                                       const uint8_t* pucFile, uint32_t uiFileSize) {
  // Cube maps have their own data class and must be caught before a plain object is made; this is
  // the one path that can return null.
  if (auto* pkCubeMap = NiDynamicCast<NiSourceCubeMap>(pkTexture))
    return NiDX9SourceCubeMapData::Create(pkCubeMap, pkRenderer);
  auto* pkData = new NiDX9SourceTextureData(pkTexture, pkRenderer);
  // Attached before it is filled, so the texture has its data object even when the loading below
  // fails.
  pkTexture->SetRendererData(pkData);
  uint32_t uiError = 0;
  if (pkTexture->GetPersistentSourceRendererData()) {
    uiError = pkData->FromPersistentData();
  } else if (!pkTexture->GetSourcePixelData() && pkTexture->GetLoadDirectToRendererHint() &&
             pkData->LoadDirectly(pucFile, uiFileSize)) {
    // Made from the file's bytes.
  } else {
    pkTexture->LoadPixelDataFromFile();
    if (NiPixelData* pkPixels = pkTexture->GetSourcePixelData()) {
      uiError = pkData->FromPixelData(*pkPixels);
    } else {
      uiError = NiTexture::ERROR_FILE_NOT_FOUND;
      const char* pcName = pkTexture->GetFilename().Exists() ? static_cast<const char*>(pkTexture->GetFilename()) : "";
      NiRenderer::ReportError("Failed to find texture %s\n", pcName);
    }
  }
  if (uiError) pkData->UseErrorImage(uiError);
  // Has to stay last, since the branches above read the application's pixels. Once the source has
  // no pixel data NeedsUpdate answers false, so the texture is then left as it is.
  if (NiSourceTexture::GetDestroyAppDataFlag()) pkTexture->DestroyAppPixelData();
  return pkData;
}

bool NiDX9SourceTextureData::LoadDirectly(const uint8_t* pucFile, uint32_t uiFileSize) {
  // Owns bytes read here until the function returns, past the D3DX calls that use them; bytes
  // passed in by the caller remain the caller's.
  std::unique_ptr<uint8_t[]> spRead;
  if (!pucFile) {
    spRead = NiDX9TextureBinder::ReadTextureFile(*m_pkSource, uiFileSize);
    pucFile = spRead.get();
  }
  D3DXIMAGE_INFO kInfo{};
  if (!pucFile || FAILED(D3DXGetImageInfoFromFileInMemory(pucFile, uiFileSize, &kInfo))) return false;
  static constexpr D3DFORMAT kBumpFormats[] = {D3DFMT_V8U8,    D3DFMT_L6V5U5,      D3DFMT_X8L8V8U8,
                                               D3DFMT_Q8W8V8U8, D3DFMT_V16U16,      D3DFMT_A2W10V10U10,
                                               D3DFMT_Q16W16V16U16, D3DFMT_CxV8U8};
  // A file whose format is not one of the signed bump formats is refused here, which sends Create
  // to the converting path.
  if (m_pkSource->GetFormatPreferences().m_ePixelLayout == kDirectBumpLayout &&
      std::find(std::begin(kBumpFormats), std::end(kBumpFormats), kInfo.Format) == std::end(kBumpFormats))
    return false;
  IDirect3DDevice9* pkDevice = m_pkRenderer->GetD3DDevice();
  IDirect3DBaseTexture9* pkTexture = nullptr;
  HRESULT hr = E_FAIL;
  // D3DX has a separate creation call with its own pointer type for each resource kind, so the
  // kind found in the image header decides. An unknown kind leaves hr at E_FAIL.
  if (kInfo.ResourceType == D3DRTYPE_TEXTURE) {
    IDirect3DTexture9* pkPlain = nullptr;
    hr = D3DXCreateTextureFromFileInMemory(pkDevice, pucFile, uiFileSize, &pkPlain);
    pkTexture = pkPlain;
  } else if (kInfo.ResourceType == D3DRTYPE_CUBETEXTURE) {
    IDirect3DCubeTexture9* pkCube = nullptr;
    hr = D3DXCreateCubeTextureFromFileInMemory(pkDevice, pucFile, uiFileSize, &pkCube);
    pkTexture = pkCube;
  } else if (kInfo.ResourceType == D3DRTYPE_VOLUMETEXTURE) {
    IDirect3DVolumeTexture9* pkVolume = nullptr;
    hr = D3DXCreateVolumeTextureFromFileInMemory(pkDevice, pucFile, uiFileSize, &pkVolume);
    pkTexture = pkVolume;
  }
  if (FAILED(hr) || !pkTexture) return false;
  const bool bDescribed = InitializeFromD3DTexture(pkTexture);
  // Gives up the reference from creation whether or not the description succeeded.
  pkTexture->Release();
  m_bMipmapped = bDescribed && m_usLevels > 1;
  return bDescribed;
}

// A 256x128 image is allowed with all its levels. A 100x64 image is allowed in full with
// CAPS_NONPOW2_TEXT, with bSingleLevel set when there is only conditional support, and refused
// when there is neither.
bool NiDX9SourceTextureData::SizeAllowed(uint32_t uiWidth, uint32_t uiHeight, bool& bSingleLevel) const {
  bSingleLevel = false;
  if (IsPowerOfTwo(uiWidth) && IsPowerOfTwo(uiHeight)) return true;
  const uint32_t uiFlags = m_pkRenderer->GetFlags();
  if (uiFlags & NiRenderer::CAPS_NONPOW2_TEXT) return true;
  bSingleLevel = (uiFlags & NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT) != 0;
  return bSingleLevel;
}

uint32_t NiDX9SourceTextureData::FromPersistentData() {
  NiPersistentSrcTextureRendererData& kData = *m_pkSource->GetPersistentSourceRendererData();
  bool bSingle = false;
  if (!SizeAllowed(kData.GetWidth(0), kData.GetHeight(0), bSingle)) return NiTexture::ERROR_BAD_DIMENSIONS;
  // This path copies without converting, so the data's format must itself be in the renderer's
  // table.
  const NiPixelFormatDesc* pkFound = FindRowFormat(*m_pkRenderer, NiDX9Renderer::TEXTURE_ROW, kData.GetPixelFormat());
  if (!pkFound) return NiTexture::ERROR_NO_CONVERTER;
  // CreateSurface reads m_kFormat, so it is set first.
  m_kFormat = *pkFound;
  m_spPalette = kData.GetPalette();
  m_uiByteSize = kData.GetFaceSize();
  m_bMipmapped = kData.GetNumMipmapLevels() > 1;
  if (!CreateSurface(bSingle ? 1 : kData.GetNumMipmapLevels(), nullptr)) return 0;
  // Read after CreateSurface because that call decides m_uiSkippedLevels; the size recorded is
  // that of the first level kept.
  m_uiWidth = kData.GetWidth(m_uiSkippedLevels);
  m_uiHeight = kData.GetHeight(m_uiSkippedLevels);
  CopyLevels(*m_pkD3DTexture, 0, kData, m_uiSkippedLevels, "NiDX9SourceTextureData::CopyRendererDataToSurface",
             "NiDX9SourceTextureData::CopyRendererDataToSurfaceLevel");
  return 0;
}

uint32_t NiDX9SourceTextureData::FromPixelData(NiPixelData& kPixels) {
  bool bSingle = false;
  if (!SizeAllowed(kPixels.GetWidth(0), kPixels.GetHeight(0), bSingle)) return NiTexture::ERROR_BAD_DIMENSIONS;
  NiTexture::FormatPrefs kPrefs = m_pkSource->GetFormatPreferences();
  // Conditional support cannot take compressed images.
  if (bSingle && kPrefs.m_ePixelLayout == 3) kPrefs.m_ePixelLayout = 2;
  const NiPixelFormatDesc* apkTable[SLOT_COUNT];
  m_pkRenderer->GetTextureFormatRow(NiDX9Renderer::TEXTURE_ROW, apkTable);
  const uint32_t uiSlot = FindClosestTextureFormat(kPixels.GetPixelFormat(), kPrefs, apkTable);
  // SLOT_COUNT is the "nothing suitable" answer and would index past the end of the table.
  if (uiSlot == SLOT_COUNT) return NiTexture::ERROR_NO_CONVERTER;
  m_kFormat = *apkTable[uiSlot];
  m_bMipmapped = kPrefs.m_eMipMapped == kMipYes ||
                 (kPrefs.m_eMipMapped == kMipDefault && ms_bMipmapByDefault);
  // Overrides even an explicit request for mipmaps, as conditional support allows one level only.
  if (bSingle) m_bMipmapped = false;
  CopyPixels(kPixels, m_bMipmapped);
  return 0;
}

// Serves first creation, updates and the error image. Conversion goes into a separate object held
// by spConverted, so the source's own pixels are not replaced by the converted ones.
bool NiDX9SourceTextureData::CopyPixels(NiPixelData& kPixels, bool bMipmapped) {
  NiPointer<NiPixelData> spConverted = &kPixels;
  // An error image already arrives in m_kFormat, so it is copied as it is.
  if (!m_bError) {
    NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
    spConverted = pkConverter ? pkConverter->ConvertPixelData(kPixels, m_kFormat, nullptr, bMipmapped) : nullptr;
    if (!spConverted) return false;
  }
  // Records the revisions of the source pixels, not of the converted copy, because NeedsUpdate
  // compares against the source. As this comes before the copy, a copy that fails is not tried
  // again until the pixels or palette change.
  NoteCopied(kPixels);
  m_uiByteSize = spConverted->GetTotalSizeInBytes();
  bool bSingle = false;
  // Only bSingle is wanted here.
  SizeAllowed(spConverted->GetWidth(0), spConverted->GetHeight(0), bSingle);
  const uint32_t uiLevels = bMipmapped && !bSingle ? spConverted->GetNumMipmapLevels() : 1;
  // An update finds the texture already there and reuses it together with its skip count.
  if (!m_pkD3DTexture && !CreateSurface(uiLevels, spConverted)) return false;
  m_uiWidth = spConverted->GetWidth(m_uiSkippedLevels);
  m_uiHeight = spConverted->GetHeight(m_uiSkippedLevels);
  return CopyLevels(*m_pkD3DTexture, 0, *spConverted, m_uiSkippedLevels, "NiDX9SourceTextureData::CopyDataToSurface",
                    "NiDX9SourceTextureData::CopyDataToSurfaceLevel");
}

void NiDX9SourceTextureData::NoteCopied(const NiPixelData& kPixels) {
  m_uiPixelRevision = kPixels.GetRevisionID();
  m_spPalette = kPixels.GetPalette();
  m_uiPaletteRevision = m_spPalette ? m_spPalette->GetRevisionID() : 0;
}

bool NiDX9SourceTextureData::CreateSurface(uint32_t uiLevels, const NiPixelData* pkLevels) {
  const bool bPersistent = pkLevels == nullptr;
  uiLevels = std::max(uiLevels, 1u);
  // Limited to uiLevels - 1 so at least one level remains. With 10 levels from 1024x1024 and a
  // skip of 1, the texture is 512x512 with 9 levels.
  const uint32_t uiSkip = m_bError ? 0 : std::min(uiLevels - 1, m_pkSource->GetUploadSkipLevel(*m_pkRenderer));
  // The device's top level is the first kept level, so every level keeps
  // its own size.
  uint32_t uiWidth = 0, uiHeight = 0;
  if (bPersistent) {
    uiWidth = m_pkSource->GetPersistentSourceRendererData()->GetWidth(uiSkip);
    uiHeight = m_pkSource->GetPersistentSourceRendererData()->GetHeight(uiSkip);
  } else if (!m_bError) {
    uiWidth = pkLevels->GetWidth(uiSkip);
    uiHeight = pkLevels->GetHeight(uiSkip);
  }
  // For an error image the size comes from the members, which UseErrorImage fills in before it
  // copies.
  if (m_bError || !uiWidth || !uiHeight) {
    uiWidth = m_uiWidth;
    uiHeight = m_uiHeight;
  }
  IDirect3DTexture9* pkTexture = nullptr;
  // The managed pool lets Direct3D keep a system-memory copy, so the texture can be locked and
  // survives a device reset.
  const HRESULT hr = m_pkRenderer->GetD3DDevice()->CreateTexture(uiWidth, uiHeight, uiLevels - uiSkip, 0,
                                                                  m_kFormat.GetRendererFormat(), D3DPOOL_MANAGED,
                                                                  &pkTexture, nullptr);
  if (hr != D3D_OK) {
    if (bPersistent)
      NiRenderer::ReportWarning(
          "NiDX9SourceTextureData::CreateSurfFromRendererData> FAILED to create texture of format: 0x%x, D3D error: %s",
          m_kFormat.GetRendererFormat(), NiD3DUtility::GetD3DErrorName(hr));
    else
      NiRenderer::ReportWarning("NiDX9SourceTextureData::CreateSurf> Failed CreateImageSurface - %s\n",
                                NiD3DUtility::GetD3DErrorName(hr));
    return false;
  }
  SetD3DTexture(pkTexture);
  // Stored only after success, so the skip count and level count describe the texture actually
  // held.
  m_uiSkippedLevels = uiSkip;
  m_usLevels = static_cast<uint16_t>(uiLevels - uiSkip);
  return true;
}

void NiDX9SourceTextureData::UseErrorImage(uint32_t uiCode) {
  NiTexture::ReportRendererDataError(uiCode);
  // Dropping any earlier texture makes CopyPixels create a new one in the error image's size and
  // format.
  SetD3DTexture(nullptr);
  // Must be set before CopyPixels, which then skips conversion, and CreateSurface, which then
  // skips no levels. It also makes NeedsUpdate answer false from now on.
  m_bError = true;
  m_uiErrorCode = uiCode;
  m_bMipmapped = false;
  m_uiSkippedLevels = 0;
  // The renderer has error images made in its default format; another
  // provider's images are converted.
  const NiPixelFormatDesc* pkDefault = m_pkRenderer->GetDefaultTextureFormat(0);
  NiPointer<NiPixelData> spImage = NiTexture::GetErrorTextureProvider()(m_pkSource, uiCode);
  NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
  if (spImage && pkDefault && !(spImage->GetPixelFormat() == *pkDefault))
    spImage = pkConverter ? pkConverter->ConvertPixelData(*spImage, *pkDefault, nullptr, false) : nullptr;
  // With no usable image the object stays without a texture, but the error code remains recorded.
  if (!spImage || !pkDefault) return;
  m_kFormat = *pkDefault;
  m_uiWidth = spImage->GetWidth(0);
  m_uiHeight = spImage->GetHeight(0);
  CopyPixels(*spImage, false);
}

bool NiDX9SourceTextureData::NeedsUpdate() const {
  const NiPixelData* pkPixels = m_pkSource->GetSourcePixelData();
  if (m_bError || !pkPixels || !m_pkD3DTexture) return false;
  const NiPalette* pkPalette = pkPixels->GetPalette();
  // Palettes are compared by identity first, since two different palettes may carry the same
  // revision number.
  if (pkPalette != m_spPalette) return true;
  if (pkPalette && pkPalette->GetRevisionID() != m_uiPaletteRevision) return true;
  return pkPixels->GetRevisionID() != m_uiPixelRevision;
}

void NiDX9SourceTextureData::Update() {
  // Passing the stored mipmap choice keeps the converted levels in line with the existing texture.
  if (NeedsUpdate()) CopyPixels(*m_pkSource->GetSourcePixelData(), m_bMipmapped);
}
