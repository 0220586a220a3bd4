/*
 * Builds and refreshes the Direct3D cube texture behind a NiSourceCubeMap. Create takes either
 * persistent renderer data, which is copied without conversion, or source pixels, which are first
 * converted to a format from the renderer's cube row. Both paths check the shape, settle m_kFormat
 * and end in Fill, which creates the texture if there is none and copies the faces. If a path
 * reports an error, an error image is tried in its place. Update later sends changed pixels
 * through the same conversion into the existing texture.
 */
#include "engine/render/NiDX9SourceCubeMapData.h"

#include <algorithm>

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiBaseImageConverter.h"
#include "engine/scene/NiPersistentSrcTextureRendererData.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiSourceCubeMap.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace {

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64. Zero
// would pass that test and is excluded first.
bool IsPowerOfTwoEdge(uint32_t uiValue) { return uiValue != 0 && (uiValue & (uiValue - 1)) == 0; }

}  // namespace

NiDX9SourceCubeMapData::NiDX9SourceCubeMapData(NiSourceCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer)
    : NiDX9SourceTextureData(pkCubeMap, pkRenderer) {}

// Returns null if the arguments are null, no cube format is supported or no texture could be made.
// A non-null result may still hold the error image, in which case m_bError and m_uiErrorCode are
// set.
NiDX9SourceCubeMapData* NiDX9SourceCubeMapData::Create(NiSourceCubeMap* pkCubeMap, NiDX9Renderer* pkRenderer) {
  if (!pkCubeMap || !pkRenderer) return nullptr;
  const NiPixelFormatDesc* pkDefault = pkRenderer->GetDefaultTextureFormat(NiDX9Renderer::CUBE_ROW);
  if (!pkDefault) {
    NiRenderer::ReportWarning("NiDX9SourceCubeMapData::Create> No Cube Map texture formats supported\n");
    return nullptr;
  }
  auto* pkData = new NiDX9SourceCubeMapData(pkCubeMap, pkRenderer);
  pkCubeMap->SetRendererData(pkData);
  // This start value stands if loading yields no pixel data.
  uint32_t uiError = NiTexture::ERROR_CUBEMAP_FILE_NOT_FOUND;
  if (NiPersistentSrcTextureRendererData* pkPersistent = pkCubeMap->GetPersistentSourceRendererData()) {
    uiError = pkData->FromPersistentData(*pkPersistent);
  } else {
    pkCubeMap->LoadPixelData();
    if (NiPixelData* pkPixels = pkCubeMap->GetSourcePixelData()) uiError = pkData->FromPixelData(*pkPixels);
  }
  if (uiError) {
    NiTexture::ReportRendererDataError(uiError);
    pkData->m_bError = true;
    pkData->m_uiErrorCode = uiError;
    // The error codes are returned before Fill is reached, so no texture exists yet and the Fill
    // below creates one in the default format. An image in another format is dropped if there is
    // no converter to change it.
    NiPointer<NiPixelData> spImage = NiTexture::GetErrorTextureProvider()(pkCubeMap, uiError);
    NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
    if (spImage && !(spImage->GetPixelFormat() == *pkDefault))
      spImage = pkConverter ? pkConverter->ConvertPixelData(*spImage, *pkDefault, nullptr, false) : nullptr;
    pkData->m_kFormat = *pkDefault;
    if (spImage) pkData->Fill(*spImage, spImage->GetTotalSizeInBytes());
  }
  // The loading paths don't pass on Fill's result, so a failed CreateCubeTexture is noticed here,
  // by the missing texture. The cube map must then let go of the data object attached above.
  if (!pkData->GetD3DTexture()) {
    pkCubeMap->SetRendererData(nullptr);
    return nullptr;
  }
  return pkData;
}

uint32_t NiDX9SourceCubeMapData::FromPersistentData(const NiPersistentSrcTextureRendererData& kData) {
  if (!IsSquareCube(kData)) return NiTexture::ERROR_CUBEMAP_BAD_DIMENSIONS;
  // Nothing is converted on this path, so without a matching entry in the cube row the data can't
  // be used.
  const NiPixelFormatDesc* pkFound = FindRowFormat(*m_pkRenderer, NiDX9Renderer::CUBE_ROW, kData.GetPixelFormat());
  if (!pkFound) return NiTexture::ERROR_CUBEMAP_FAILED_CONVERT;
  m_kFormat = *pkFound;
  m_spPalette = kData.GetPalette();
  m_bMipmapped = m_pkRenderer->SupportsMipmappedCubeMaps() && kData.GetNumMipmapLevels() > 1;
  Fill(kData, kData.GetFaceSize() * NiSourceCubeMap::FACE_COUNT);
  return 0;
}

// Format and mipmap choice must be settled before the conversion, which takes both, and Update
// reuses them later. Palettized pixels are turned away at the start.
uint32_t NiDX9SourceCubeMapData::FromPixelData(NiPixelData& kPixels) {
  if (!IsSquareCube(kPixels)) return NiTexture::ERROR_CUBEMAP_BAD_DIMENSIONS;
  const uint32_t uiKind = kPixels.GetPixelFormat().GetKind();
  if (uiKind == NiPixelFormatDesc::PF_PAL || uiKind == NiPixelFormatDesc::PF_PALA)
    return NiTexture::ERROR_CUBEMAP_FAILED_CONVERT;
  const NiPixelFormatDesc* apkTable[SLOT_COUNT];
  m_pkRenderer->GetTextureFormatRow(NiDX9Renderer::CUBE_ROW, apkTable);
  const uint32_t uiSlot = FindClosestTextureFormat(kPixels.GetPixelFormat(), m_pkSource->GetFormatPreferences(),
                                                   apkTable);
  // SLOT_COUNT is one past the last table index and means that no format was found.
  if (uiSlot == SLOT_COUNT) return NiTexture::ERROR_CUBEMAP_FAILED_CONVERT;
  m_kFormat = *apkTable[uiSlot];
  m_bMipmapped = m_pkRenderer->SupportsMipmappedCubeMaps() && kPixels.GetNumMipmapLevels() > 1;
  NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
  NiPointer<NiPixelData> spConverted =
      pkConverter ? pkConverter->ConvertPixelData(kPixels, m_kFormat, nullptr, m_bMipmapped) : nullptr;
  if (!spConverted) return NiTexture::ERROR_CUBEMAP_FAILED_CONVERT;
  Fill(*spConverted, spConverted->GetTotalSizeInBytes());
  NoteCopied(kPixels);
  return 0;
}

template <typename Source>
bool NiDX9SourceCubeMapData::IsSquareCube(const Source& kSource) {
  // Level 0 decides: 256 by 256 passes with a full set of faces, while 256 by 128 or 100 by 100
  // does not.
  const uint32_t uiEdge = kSource.GetWidth(0);
  return uiEdge == kSource.GetHeight(0) && IsPowerOfTwoEdge(uiEdge) &&
         kSource.GetNumFaces() == NiSourceCubeMap::FACE_COUNT;
}

// Creates the texture on the first call and only copies on later ones, so size, format and level
// count stay as first chosen. Callers must have set m_kFormat to the format of the pixels. Returns
// false if creation or copying a face fails; faces copied before that stay written.
template <typename Source>
bool NiDX9SourceCubeMapData::Fill(const Source& kPixels, uint32_t uiByteSize) {
  const uint32_t uiEdge = kPixels.GetWidth(0);
  if (!m_pkD3DTexture) {
    // Without support for mipmapped cube maps only the top level is created, however many the
    // source has.
    const uint32_t uiLevels = m_pkRenderer->SupportsMipmappedCubeMaps() ? kPixels.GetNumMipmapLevels() : 1;
    IDirect3DCubeTexture9* pkCube = nullptr;
    const HRESULT hr = m_pkRenderer->GetD3DDevice()->CreateCubeTexture(
        uiEdge, uiLevels, 0, m_kFormat.GetRendererFormat(), D3DPOOL_MANAGED, &pkCube, nullptr);
    if (FAILED(hr)) {
      NiRenderer::ReportWarning("NiDX9SourceCubeMapData::CreateCubeMap> Failed CreateCubeTexture - %s\n",
                                NiD3DUtility::GetD3DErrorName(hr));
      return false;
    }
    SetD3DTexture(pkCube);
    m_usLevels = static_cast<uint16_t>(uiLevels);
    m_uiWidth = m_uiHeight = uiEdge;
  }
  m_uiByteSize = uiByteSize;
  // The error image and the pixels from Update don't go through IsSquareCube, so the face count is
  // bounded here: fewer faces fill only part of the cube, and extra ones are ignored.
  const uint32_t uiFaces = std::min(kPixels.GetNumFaces(), NiSourceCubeMap::FACE_COUNT);
  for (uint32_t uiFace = 0; uiFace < uiFaces; ++uiFace) {
    if (!CopyLevels(*m_pkD3DTexture, uiFace, kPixels, 0, "NiDX9SourceCubeMapData::CopyDataToSurface",
                    "NiDX9SourceCubeMapData::CopyDataToSurfaceLevel"))
      return false;
  }
  return true;
}

void NiDX9SourceCubeMapData::Update() {
  if (!NeedsUpdate()) return;
  NiPixelData& kPixels = *m_pkSource->GetSourcePixelData();
  NiBaseImageConverter* pkConverter = NiBaseImageConverter::GetImageConverter();
  // The texture already exists, so the pixels must be brought to its format and mipmap choice
  // rather than matched against the format table again. If conversion yields nothing, the old
  // contents stay.
  NiPointer<NiPixelData> spConverted =
      pkConverter ? pkConverter->ConvertPixelData(kPixels, m_kFormat, nullptr, m_bMipmapped) : nullptr;
  if (spConverted) Fill(*spConverted, spConverted->GetTotalSizeInBytes());
  NoteCopied(kPixels);
}
