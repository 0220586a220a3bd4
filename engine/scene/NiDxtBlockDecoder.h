#pragma once
// Decodes DXT1, DXT3 and DXT5 pixel data of every face and level into plain
// 32-bit RGBA (bytes red, green, blue, alpha). Colours expand from 5-6-5 by
// shifting alone, so their low bits stay 0; a DXT1 block in three-colour
// mode gives its fourth colour the average colour with alpha 0.
#include <cstdint>

#include "engine/scene/NiPixelData.h"

class NiDxtBlockDecoder {
 public:
  NiDxtBlockDecoder();

  // A new FMT_A8B8G8R8 image of the source's size, levels and faces, or
  // null when the source is not block compressed.
  NiPixelData* Decompress(const NiPixelData& kSource) const;

 private:
  // A decoded 4x4 block, row by row, four bytes per pixel.
  using Scratch = uint8_t[64];
  using BlockRoutine = void (NiDxtBlockDecoder::*)(const uint8_t* pucBlock, Scratch& aucPixels) const;

  void DecodeLevel(const uint8_t* pucBlocks, uint8_t* pucPixels, uint32_t uiWidth, uint32_t uiHeight,
                   uint32_t uiBlockBytes, BlockRoutine pfnAlpha, BlockRoutine pfnColour) const;
  void DecodeColourWithOneBitAlpha(const uint8_t* pucBlock, Scratch& aucPixels) const;
  void DecodeFourColours(const uint8_t* pucBlock, Scratch& aucPixels) const;
  void DecodeExplicitAlpha(const uint8_t* pucBlock, Scratch& aucPixels) const;
  void DecodeInterpolatedAlpha(const uint8_t* pucBlock, Scratch& aucPixels) const;

  // The low and the high nibble of each byte widened to 8 bits.
  uint8_t m_aaucNibbleAlpha[256][2];
};
