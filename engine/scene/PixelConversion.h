#pragma once
// One per-pixel conversion between two pixel formats, as the image
// converter allows them: palette images expand through their palette (or
// are copied between the with- and without-alpha forms), and colour and
// bump formats go channel by channel through 8-bit red, green, blue and
// alpha. Bump offsets U, V, W and luminance travel in the red, green, blue
// and alpha places.
#include <cstdint>

#include "engine/scene/NiPalette.h"
#include "engine/scene/NiPixelFormatDesc.h"

class PixelConversion {
 public:
  // What becomes of the destination's palette.
  enum class PaletteStep {
    NONE,
    COPY_WITH_OPAQUE_FIRST,  // a copy of the source's, its first entry opaque
    DROP_ALPHA               // a new palette of the source's colours without alpha
  };

  // A palette source needs its palette; without it there is no routine.
  PixelConversion(const NiPixelFormatDesc& kSource, const NiPixelFormatDesc& kDest, const NiPalette* pkPalette);

  bool IsValid() const { return m_eRoutine != Routine::NONE; }
  PaletteStep GetPaletteStep() const { return m_ePaletteStep; }
  // Converts one level; neither side is read or written past its size.
  // False when a level of the same format could not be copied.
  bool Run(uint32_t uiWidth, uint32_t uiHeight, const uint8_t* pucSource, uint32_t uiSourceBytes, uint8_t* pucDest,
           uint32_t uiDestBytes) const;

 private:
  enum class Routine { NONE, COPY, PALETTE, CHANNELS };

  // Where one of red, green, blue and alpha lies in a pixel word.
  struct Channel {
    uint32_t m_uiMask = 0;
    uint32_t m_uiPosition = 0;
    uint32_t m_uiBits = 0;
  };

  static Routine ChooseRoutine(const NiPixelFormatDesc& kSource, const NiPixelFormatDesc& kDest,
                               PaletteStep& eStep);
  static void DescribeChannels(const NiPixelFormatDesc& kFormat, Channel (&akChannels)[4]);
  uint32_t Pack(const uint8_t (&aucRgba)[4]) const;
  void BuildLookup(const NiPalette& kPalette, bool bPaletteAlpha);
  // Whether every channel is a whole byte (or absent) on both sides, so that
  // each destination byte is a source byte or a constant; fills the table.
  bool DescribeByteMoves();
  void MoveBytes(uint64_t uiPixels, const uint8_t* pucSource, uint8_t* pucDest) const;

  Routine m_eRoutine = Routine::NONE;
  PaletteStep m_ePaletteStep = PaletteStep::NONE;
  uint32_t m_uiSourceStride;
  uint32_t m_uiDestStride;
  bool m_bSourceNibbles;
  Channel m_akSource[4];
  Channel m_akDest[4];
  // Each palette index packed as a destination pixel.
  uint32_t m_auiLookup[256] = {};
  // With whole-byte channels: per destination byte, the source byte it takes
  // (-1: the constant beside it).
  bool m_bByteMoves = false;
  int8_t m_acByteSource[4] = {-1, -1, -1, -1};
  uint8_t m_aucByteFill[4] = {};
};
