/*
 * Wraps the blocks in pixel data of the matching DXT format, lets the block decoder turn that into
 * plain pixels and copies those out to the caller.
 */
#include "engine/render/NiDX9DecodeDxtLevel.h"

#include "engine/scene/NiDxtBlockDecoder.h"
#include "engine/scene/NiPixelData.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiPointer.h"

bool NiDX9DecodeDxtLevel(D3DFORMAT eFormat, const uint8_t* pucBlocks, uint32_t uiBytes, uint32_t uiWidth,
                         uint32_t uiHeight, uint8_t* pucPixels) {
  const NiPixelFormatDesc* pkFormat = eFormat == D3DFMT_DXT1   ? &NiPixelFormatDesc::FMT_DXT1
                                      : eFormat == D3DFMT_DXT3 ? &NiPixelFormatDesc::FMT_DXT3
                                      : eFormat == D3DFMT_DXT5 ? &NiPixelFormatDesc::FMT_DXT5
                                                               : nullptr;
  if (!pkFormat || uiWidth == 0 || uiHeight == 0) return false;
  NiPointer<NiPixelData> spBlocks = new NiPixelData(uiWidth, uiHeight, *pkFormat, 1);
  // An 8x8 DXT1 level has four blocks of 8 bytes, so fewer than 32 bytes are refused; extra bytes
  // are ignored.
  const uint32_t uiBlockBytes = spBlocks->GetSizeInBytes(0);
  if (uiBytes < uiBlockBytes) return false;
  if (NiMemcpy(spBlocks->GetPixels(0, 0), uiBlockBytes, pucBlocks, uiBlockBytes) != 0) return false;
  static const NiDxtBlockDecoder s_kDxtLevelDecoder;
  NiPointer<NiPixelData> spPixels = s_kDxtLevelDecoder.Decompress(*spBlocks);
  if (!spPixels) return false;
  // pucPixels must have room for this many bytes, 256 for an 8x8 level, as its size is not passed
  // in.
  const size_t stBytes = static_cast<size_t>(uiWidth) * uiHeight * 4;
  return NiMemcpy(pucPixels, stBytes, spPixels->GetPixels(0, 0), stBytes) == 0;
}
