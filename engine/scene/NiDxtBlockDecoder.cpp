#include "engine/scene/NiDxtBlockDecoder.h"

#include <tmmintrin.h>

#include <algorithm>
#include <cstring>

#include "engine/system/NiMemcpy.h"

namespace {

// One decoded pixel: its four bytes (red, green, blue, alpha) as they lie in
// memory, so a block is decoded and written a whole pixel at a time.
using Pixel = uint32_t;

// The four pixels of a block's row as one vector: a row's pixels pick their
// colour and alpha with a few whole-vector operations, not a look-up each.
using PixelRow = uint32_t __attribute__((vector_size(16)));
using BlockRows = PixelRow[4];

PixelRow Splat(uint32_t uiValue) { return PixelRow{uiValue, uiValue, uiValue, uiValue}; }

// All ones in the lanes where bits has the lane's bit of laneBits set.
PixelRow LanesWithBit(const PixelRow& kBits, const PixelRow& kLaneBits) {
  return reinterpret_cast<PixelRow>((kBits & kLaneBits) == kLaneBits);
}

PixelRow Select(const PixelRow& kChoose, const PixelRow& kIfSet, const PixelRow& kIfClear) {
  return kIfClear ^ ((kIfClear ^ kIfSet) & kChoose);
}

Pixel MakePixel(uint8_t ucRed, uint8_t ucGreen, uint8_t ucBlue, uint8_t ucAlpha) {
  const uint8_t aucBytes[4] = {ucRed, ucGreen, ucBlue, ucAlpha};
  Pixel uiPixel;
  std::memcpy(&uiPixel, aucBytes, 4);
  return uiPixel;
}

Pixel AlphaPixel(uint8_t ucAlpha) { return MakePixel(0, 0, 0, ucAlpha); }

uint16_t ReadU16(const uint8_t* pucBytes) { return static_cast<uint16_t>(pucBytes[0] | pucBytes[1] << 8); }

struct Colour {
  uint8_t r, g, b;
};

Colour Expand565(uint16_t usValue) {
  return {static_cast<uint8_t>((usValue >> 8) & 0xF8), static_cast<uint8_t>((usValue >> 3) & 0xFC),
          static_cast<uint8_t>((usValue << 3) & 0xF8)};
}

template <uint32_t FIRST_WEIGHT, uint32_t SECOND_WEIGHT>
uint8_t Mix(uint8_t ucFirst, uint8_t ucSecond) {
  return static_cast<uint8_t>((ucFirst * FIRST_WEIGHT + ucSecond * SECOND_WEIGHT) / (FIRST_WEIGHT + SECOND_WEIGHT));
}

template <uint32_t FIRST_WEIGHT, uint32_t SECOND_WEIGHT>
Pixel MixPixel(const Colour& kFirst, const Colour& kSecond, uint8_t ucAlpha) {
  return MakePixel(Mix<FIRST_WEIGHT, SECOND_WEIGHT>(kFirst.r, kSecond.r),
                   Mix<FIRST_WEIGHT, SECOND_WEIGHT>(kFirst.g, kSecond.g),
                   Mix<FIRST_WEIGHT, SECOND_WEIGHT>(kFirst.b, kSecond.b), ucAlpha);
}

// The pixels of a colour block. With one-bit alpha a first colour not above
// the second selects three colours and a transparent fourth, and the colours
// carry their alpha; otherwise the colours leave the alpha byte 0 for the
// alpha block to fill.
template <bool ONE_BIT_ALPHA>
void DecodeColours(const uint8_t* pucBlock, BlockRows& akRows) {
  const uint16_t usFirst = ReadU16(pucBlock);
  const uint16_t usSecond = ReadU16(pucBlock + 2);
  const Colour kFirst = Expand565(usFirst);
  const Colour kSecond = Expand565(usSecond);
  const uint8_t ucOpaque = ONE_BIT_ALPHA ? 255 : 0;
  Pixel auiColours[4] = {MakePixel(kFirst.r, kFirst.g, kFirst.b, ucOpaque),
                         MakePixel(kSecond.r, kSecond.g, kSecond.b, ucOpaque)};
  if (!ONE_BIT_ALPHA || usSecond < usFirst) {
    auiColours[2] = MixPixel<2, 1>(kFirst, kSecond, ucOpaque);
    auiColours[3] = MixPixel<1, 2>(kFirst, kSecond, ucOpaque);
  } else {
    auiColours[2] = MixPixel<1, 1>(kFirst, kSecond, ucOpaque);
    auiColours[3] = MixPixel<1, 1>(kFirst, kSecond, 0);
  }
  const PixelRow akColours[4] = {Splat(auiColours[0]), Splat(auiColours[1]), Splat(auiColours[2]),
                                 Splat(auiColours[3])};
  // Bytes 4-7 hold one row each, two bits a pixel, pixel 0 in the low bits.
  const PixelRow kIndices =
      Splat(pucBlock[4] | pucBlock[5] << 8 | pucBlock[6] << 16 | static_cast<uint32_t>(pucBlock[7]) << 24);
  for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) {
    const PixelRow kLowBit = PixelRow{1, 4, 16, 64} << (8 * uiRow);
    const PixelRow kLow = LanesWithBit(kIndices, kLowBit);
    const PixelRow kHigh = LanesWithBit(kIndices, kLowBit << 1);
    akRows[uiRow] = Select(kHigh, Select(kLow, akColours[3], akColours[2]), Select(kLow, akColours[1], akColours[0]));
  }
}

// For each index byte of a colour block's row, the byte shuffle that picks
// each of the row's four pixels out of the block's four colours.
struct RowShuffles {
  alignas(16) uint8_t aaucOrder[256][16];
};

constexpr RowShuffles MakeRowShuffles() {
  RowShuffles kShuffles{};
  for (uint32_t uiIndices = 0; uiIndices < 256; ++uiIndices) {
    for (uint32_t uiPixel = 0; uiPixel < 4; ++uiPixel) {
      const uint32_t uiColour = (uiIndices >> (2 * uiPixel)) & 3;
      for (uint32_t uiByte = 0; uiByte < 4; ++uiByte) {
        kShuffles.aaucOrder[uiIndices][4 * uiPixel + uiByte] = static_cast<uint8_t>(4 * uiColour + uiByte);
      }
    }
  }
  return kShuffles;
}

constexpr RowShuffles ROW_SHUFFLES = MakeRowShuffles();

// The four colours of a DXT1 block as one vector of pixels, worked out in
// 16-bit lanes (red, green, blue, alpha of the first colour, then of the
// second): the same values as the one-bit-alpha colours above.
__attribute__((target("ssse3"))) __m128i Dxt1Palette(const uint8_t* pucBlock) {
  const uint16_t usFirst = ReadU16(pucBlock);
  const uint16_t usSecond = ReadU16(pucBlock + 2);
  __m128i kEnds = _mm_cvtsi32_si128(static_cast<int>(usFirst | static_cast<uint32_t>(usSecond) << 16));
  kEnds = _mm_unpacklo_epi16(kEnds, kEnds);
  kEnds = _mm_unpacklo_epi32(kEnds, kEnds);
  // Red is the value shifted right by 8, green by 3, blue left by 3.
  const __m128i kRightShifted = _mm_mulhi_epu16(kEnds, _mm_setr_epi16(256, 8192, 0, 0, 256, 8192, 0, 0));
  const __m128i kLeftShifted = _mm_mullo_epi16(kEnds, _mm_setr_epi16(0, 0, 8, 0, 0, 0, 8, 0));
  const __m128i kEnds8 =
      _mm_or_si128(_mm_and_si128(_mm_or_si128(kRightShifted, kLeftShifted),
                                 _mm_setr_epi16(0xF8, 0xFC, 0xF8, 0, 0xF8, 0xFC, 0xF8, 0)),
                   _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255));
  const __m128i kSwapped = _mm_shuffle_epi32(kEnds8, _MM_SHUFFLE(1, 0, 3, 2));
  // Four colours: thirds of 2a + b and a + 2b (x * 0x5556 >> 16 is x / 3 for
  // every x up to 765).
  const __m128i kThirds =
      _mm_mulhi_epu16(_mm_add_epi16(_mm_add_epi16(kEnds8, kEnds8), kSwapped), _mm_set1_epi16(0x5556));
  // Three colours: the average, then the average with alpha 0.
  const __m128i kAverages = _mm_and_si128(_mm_srli_epi16(_mm_add_epi16(kEnds8, kSwapped), 1),
                                          _mm_setr_epi16(-1, -1, -1, -1, -1, -1, -1, 0));
  const __m128i kFourColours = _mm_set1_epi32(usSecond < usFirst ? -1 : 0);
  const __m128i kMixed = _mm_xor_si128(kAverages, _mm_and_si128(_mm_xor_si128(kAverages, kThirds), kFourColours));
  return _mm_packus_epi16(kEnds8, kMixed);
}

// A decoder made by a static constructor may ask before the runtime has
// looked at the processor.
bool ProcessorShufflesBytes() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("ssse3");
}

// A DXT1 level of whole blocks, each row one byte shuffle of the block's
// colours.
__attribute__((target("ssse3"))) void DecodeDxt1LevelShuffled(const uint8_t* pucBlocks, uint8_t* pucPixels,
                                                               uint32_t uiWidth, uint32_t uiHeight) {
  const size_t stPitch = static_cast<size_t>(uiWidth) * 4;
  for (uint32_t uiTop = 0; uiTop < uiHeight; uiTop += 4) {
    uint8_t* pucTarget = pucPixels + uiTop * stPitch;
    for (uint32_t uiLeft = 0; uiLeft < uiWidth; uiLeft += 4, pucBlocks += 8, pucTarget += 16) {
      const __m128i kColours = Dxt1Palette(pucBlocks);
      for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) {
        const auto* pkOrder = reinterpret_cast<const __m128i*>(ROW_SHUFFLES.aaucOrder[pucBlocks[4 + uiRow]]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pucTarget + uiRow * stPitch),
                         _mm_shuffle_epi8(kColours, _mm_load_si128(pkOrder)));
      }
    }
  }
}

void AddExplicitAlpha(const uint8_t* pucBlock, const Pixel (&auiNibbleAlpha)[16], BlockRows& akRows) {
  for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) {
    const uint8_t ucLeft = pucBlock[uiRow * 2];
    const uint8_t ucRight = pucBlock[uiRow * 2 + 1];
    akRows[uiRow] |= PixelRow{auiNibbleAlpha[ucLeft & 0xF], auiNibbleAlpha[ucLeft >> 4], auiNibbleAlpha[ucRight & 0xF],
                              auiNibbleAlpha[ucRight >> 4]};
  }
}

void AddInterpolatedAlpha(const uint8_t* pucBlock, BlockRows& akRows) {
  const uint32_t a0 = pucBlock[0];
  const uint32_t a1 = pucBlock[1];
  PixelRow akAlphas[8] = {Splat(AlphaPixel(static_cast<uint8_t>(a0))), Splat(AlphaPixel(static_cast<uint8_t>(a1)))};
  if (a1 < a0) {
    for (uint32_t i = 1; i < 7; ++i) {
      akAlphas[i + 1] = Splat(AlphaPixel(static_cast<uint8_t>(((7 - i) * a0 + i * a1) / 7)));
    }
  } else {
    for (uint32_t i = 1; i < 5; ++i) {
      akAlphas[i + 1] = Splat(AlphaPixel(static_cast<uint8_t>(((5 - i) * a0 + i * a1) / 5)));
    }
    akAlphas[6] = Splat(AlphaPixel(0));
    akAlphas[7] = Splat(AlphaPixel(255));
  }
  // Bytes 2-7 hold three bits a pixel, pixel 0 in the low bits: twelve a row.
  uint64_t ulBits = 0;
  for (uint32_t uiByte = 0; uiByte < 6; ++uiByte) ulBits |= static_cast<uint64_t>(pucBlock[2 + uiByte]) << (8 * uiByte);
  for (uint32_t uiRow = 0; uiRow < 4; ++uiRow) {
    const PixelRow kIndices = Splat(static_cast<uint32_t>(ulBits >> (12 * uiRow)) & 0xFFF);
    const PixelRow kBit0 = LanesWithBit(kIndices, PixelRow{1, 8, 64, 512});
    const PixelRow kBit1 = LanesWithBit(kIndices, PixelRow{2, 16, 128, 1024});
    const PixelRow kBit2 = LanesWithBit(kIndices, PixelRow{4, 32, 256, 2048});
    const PixelRow kLowFour = Select(kBit1, Select(kBit0, akAlphas[3], akAlphas[2]), Select(kBit0, akAlphas[1], akAlphas[0]));
    const PixelRow kHighFour = Select(kBit1, Select(kBit0, akAlphas[7], akAlphas[6]), Select(kBit0, akAlphas[5], akAlphas[4]));
    akRows[uiRow] |= Select(kBit2, kHighFour, kLowFour);
  }
}

// Decodes a level block by block, writing each block's rows straight into
// the level; blocks past the right or bottom edge give only the pixels that
// lie inside it.
template <typename DecodeBlock>
bool DecodeLevel(const uint8_t* pucBlocks, uint8_t* pucPixels, uint32_t uiWidth, uint32_t uiHeight,
                 uint32_t uiBlockBytes, DecodeBlock&& kDecodeBlock) {
  const size_t stPitch = static_cast<size_t>(uiWidth) * 4;
  BlockRows akBlock;
  for (uint32_t uiTop = 0; uiTop < uiHeight; uiTop += 4) {
    const uint32_t uiRows = std::min(4u, uiHeight - uiTop);
    uint8_t* pucRow = pucPixels + uiTop * stPitch;
    for (uint32_t uiLeft = 0; uiLeft < uiWidth; uiLeft += 4) {
      kDecodeBlock(pucBlocks, akBlock);
      pucBlocks += uiBlockBytes;
      uint8_t* pucTarget = pucRow + uiLeft * 4;
      // The block's rows up to the level's right and bottom edges.
      const size_t stRoom = static_cast<size_t>(uiWidth - uiLeft) * 4;
      const size_t stBytes = std::min<size_t>(stRoom, sizeof(akBlock[0]));
      for (uint32_t uiRow = 0; uiRow < uiRows; ++uiRow) {
        if (NiMemcpy(pucTarget + uiRow * stPitch, stRoom, &akBlock[uiRow], stBytes) != 0) return false;
      }
    }
  }
  return true;
}

}  // namespace

NiDxtBlockDecoder::NiDxtBlockDecoder() : NiDxtBlockDecoder(ProcessorShufflesBytes()) {}

NiDxtBlockDecoder::NiDxtBlockDecoder(bool bShuffleRows) : m_bShuffleRows(bShuffleRows) {
  for (uint32_t uiNibble = 0; uiNibble < 16; ++uiNibble) {
    m_auiNibbleAlpha[uiNibble] = AlphaPixel(static_cast<uint8_t>(static_cast<float>(uiNibble) * 255.0f / 15.0f));
  }
}

NiPixelData* NiDxtBlockDecoder::Decompress(const NiPixelData& kSource) const {
  const NiPixelFormatDesc::Kind eKind = kSource.GetPixelFormat().GetKind();
  if (eKind != NiPixelFormatDesc::PF_DXT1 && eKind != NiPixelFormatDesc::PF_DXT3 &&
      eKind != NiPixelFormatDesc::PF_DXT5) {
    return nullptr;
  }
  auto* pkResult = new NiPixelData(kSource.GetWidth(), kSource.GetHeight(), NiPixelFormatDesc::FMT_A8B8G8R8,
                                   kSource.GetNumMipmapLevels(), kSource.GetNumFaces());
  const auto kDxt1 = [](const uint8_t* pucBlock, BlockRows& auiPixels) { DecodeColours<true>(pucBlock, auiPixels); };
  const auto kDxt3 = [this](const uint8_t* pucBlock, BlockRows& auiPixels) {
    DecodeColours<false>(pucBlock + 8, auiPixels);
    AddExplicitAlpha(pucBlock, m_auiNibbleAlpha, auiPixels);
  };
  const auto kDxt5 = [](const uint8_t* pucBlock, BlockRows& auiPixels) {
    DecodeColours<false>(pucBlock + 8, auiPixels);
    AddInterpolatedAlpha(pucBlock, auiPixels);
  };
  for (uint32_t uiFace = 0; uiFace < pkResult->GetNumFaces(); ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < pkResult->GetNumMipmapLevels(); ++uiLevel) {
      const uint8_t* pucBlocks = kSource.GetPixels(uiLevel, uiFace);
      uint8_t* pucPixels = pkResult->GetPixels(uiLevel, uiFace);
      const uint32_t uiWidth = pkResult->GetWidth(uiLevel);
      const uint32_t uiHeight = pkResult->GetHeight(uiLevel);
      bool bDecoded = true;
      switch (eKind) {
        case NiPixelFormatDesc::PF_DXT1:
          if (m_bShuffleRows && uiWidth % 4 == 0 && uiHeight % 4 == 0) {
            DecodeDxt1LevelShuffled(pucBlocks, pucPixels, uiWidth, uiHeight);
            break;
          }
          bDecoded = DecodeLevel(pucBlocks, pucPixels, uiWidth, uiHeight, 8, kDxt1);
          break;
        case NiPixelFormatDesc::PF_DXT3:
          bDecoded = DecodeLevel(pucBlocks, pucPixels, uiWidth, uiHeight, 16, kDxt3);
          break;
        default:
          bDecoded = DecodeLevel(pucBlocks, pucPixels, uiWidth, uiHeight, 16, kDxt5);
          break;
      }
      if (!bDecoded) {
        delete pkResult;
        return nullptr;
      }
    }
  }
  return pkResult;
}
