#pragma once
// Decodes DXT1, DXT3 and DXT5 pixel data of every face and level into plain
// 32-bit RGBA (bytes red, green, blue, alpha). Colours expand from 5-6-5 by
// shifting alone, so their low bits stay 0; a DXT1 block in three-colour
// mode gives its fourth colour the average colour with alpha 0.
#include <cstdint>

#include "engine/scene/NiPixelData.h"

class NiDxtBlockDecoder {
 public:
  // Rows of DXT1 levels made of whole blocks are picked by byte shuffles
  // where the processor has them.
  NiDxtBlockDecoder();
  // bShuffleRows false decodes every block by masks alone.
  explicit NiDxtBlockDecoder(bool bShuffleRows);

  // A new FMT_A8B8G8R8 image of the source's size, levels and faces, or
  // null when the source is not block compressed.
  NiPixelData* Decompress(const NiPixelData& kSource) const;

 private:
  // The alpha of each nibble value widened to 8 bits, in the alpha byte of
  // an otherwise empty pixel.
  uint32_t m_auiNibbleAlpha[16];
  bool m_bShuffleRows;
};
