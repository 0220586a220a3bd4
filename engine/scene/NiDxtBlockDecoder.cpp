#include "engine/scene/NiDxtBlockDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

struct Colour {
  uint8_t r, g, b, a;
};

uint16_t ReadU16(const uint8_t* pucBytes) { return static_cast<uint16_t>(pucBytes[0] | pucBytes[1] << 8); }

Colour Expand565(uint16_t usValue) {
  return {static_cast<uint8_t>((usValue >> 8) & 0xF8), static_cast<uint8_t>((usValue >> 3) & 0xFC),
          static_cast<uint8_t>((usValue << 3) & 0xF8), 255};
}

uint8_t Mix(uint8_t ucFirst, uint8_t ucSecond, uint32_t uiFirstWeight, uint32_t uiSecondWeight) {
  return static_cast<uint8_t>((ucFirst * uiFirstWeight + ucSecond * uiSecondWeight) /
                              (uiFirstWeight + uiSecondWeight));
}

Colour MixColour(const Colour& kFirst, const Colour& kSecond, uint32_t uiFirstWeight, uint32_t uiSecondWeight) {
  return {Mix(kFirst.r, kSecond.r, uiFirstWeight, uiSecondWeight),
          Mix(kFirst.g, kSecond.g, uiFirstWeight, uiSecondWeight),
          Mix(kFirst.b, kSecond.b, uiFirstWeight, uiSecondWeight), 255};
}

// Bytes 4-7 of a colour block hold one row each, pixel 0 in the low bits.
uint32_t ColourIndex(const uint8_t* pucBlock, uint32_t uiPixel) {
  return (pucBlock[4 + uiPixel / 4] >> (2 * (uiPixel % 4))) & 3;
}

// The pixels of a colour block. With one-bit alpha a first colour not above
// the second selects three colours and a transparent fourth, and the colours
// carry their alpha; otherwise the alpha already in the pixels stays.
void DecodeColours(const uint8_t* pucBlock, bool bOneBitAlpha, uint8_t* pucPixels) {
  uint16_t usFirst = ReadU16(pucBlock);
  uint16_t usSecond = ReadU16(pucBlock + 2);
  Colour akColours[4] = {Expand565(usFirst), Expand565(usSecond)};
  if (!bOneBitAlpha || usSecond < usFirst) {
    akColours[2] = MixColour(akColours[0], akColours[1], 2, 1);
    akColours[3] = MixColour(akColours[0], akColours[1], 1, 2);
  } else {
    akColours[2] = MixColour(akColours[0], akColours[1], 1, 1);
    akColours[3] = akColours[2];
    akColours[3].a = 0;
  }
  const size_t stBytes = bOneBitAlpha ? 4 : 3;
  for (uint32_t uiPixel = 0; uiPixel < 16; ++uiPixel) {
    std::memcpy(pucPixels + uiPixel * 4, &akColours[ColourIndex(pucBlock, uiPixel)], stBytes);
  }
}

}  // namespace

NiDxtBlockDecoder::NiDxtBlockDecoder() {
  for (uint32_t uiByte = 0; uiByte < 256; ++uiByte) {
    m_aaucNibbleAlpha[uiByte][0] = static_cast<uint8_t>(static_cast<float>(uiByte & 0xF) * 255.0f / 15.0f);
    m_aaucNibbleAlpha[uiByte][1] = static_cast<uint8_t>(static_cast<float>(uiByte >> 4) * 255.0f / 15.0f);
  }
}

NiPixelData* NiDxtBlockDecoder::Decompress(const NiPixelData& kSource) const {
  BlockRoutine pfnAlpha = nullptr;
  BlockRoutine pfnColour = &NiDxtBlockDecoder::DecodeFourColours;
  uint32_t uiBlockBytes = 16;
  switch (kSource.GetPixelFormat().GetKind()) {
    case NiPixelFormatDesc::PF_DXT1:
      pfnColour = &NiDxtBlockDecoder::DecodeColourWithOneBitAlpha;
      uiBlockBytes = 8;
      break;
    case NiPixelFormatDesc::PF_DXT3:
      pfnAlpha = &NiDxtBlockDecoder::DecodeExplicitAlpha;
      break;
    case NiPixelFormatDesc::PF_DXT5:
      pfnAlpha = &NiDxtBlockDecoder::DecodeInterpolatedAlpha;
      break;
    default:
      return nullptr;
  }
  auto* pkResult = new NiPixelData(kSource.GetWidth(), kSource.GetHeight(), NiPixelFormatDesc::FMT_A8B8G8R8,
                                   kSource.GetNumMipmapLevels(), kSource.GetNumFaces());
  for (uint32_t uiFace = 0; uiFace < pkResult->GetNumFaces(); ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < pkResult->GetNumMipmapLevels(); ++uiLevel) {
      DecodeLevel(kSource.GetPixels(uiLevel, uiFace), pkResult->GetPixels(uiLevel, uiFace),
                  pkResult->GetWidth(uiLevel), pkResult->GetHeight(uiLevel), uiBlockBytes, pfnAlpha, pfnColour);
    }
  }
  return pkResult;
}

void NiDxtBlockDecoder::DecodeLevel(const uint8_t* pucBlocks, uint8_t* pucPixels, uint32_t uiWidth,
                                    uint32_t uiHeight, uint32_t uiBlockBytes, BlockRoutine pfnAlpha,
                                    BlockRoutine pfnColour) const {
  const size_t stPitch = static_cast<size_t>(uiWidth) * 4;
  Scratch aucScratch;
  for (uint32_t uiTop = 0; uiTop < uiHeight; uiTop += 4) {
    uint32_t uiRows = std::min(4u, uiHeight - uiTop);
    for (uint32_t uiLeft = 0; uiLeft < uiWidth; uiLeft += 4) {
      if (pfnAlpha) (this->*pfnAlpha)(pucBlocks, aucScratch);
      (this->*pfnColour)(pucBlocks + uiBlockBytes - 8, aucScratch);
      pucBlocks += uiBlockBytes;
      uint32_t uiColumns = std::min(4u, uiWidth - uiLeft);
      for (uint32_t uiRow = 0; uiRow < uiRows; ++uiRow) {
        std::memcpy(pucPixels + (uiTop + uiRow) * stPitch + uiLeft * 4, aucScratch + uiRow * 16, uiColumns * 4);
      }
    }
  }
}

void NiDxtBlockDecoder::DecodeColourWithOneBitAlpha(const uint8_t* pucBlock, Scratch& aucPixels) const {
  DecodeColours(pucBlock, true, aucPixels);
}

void NiDxtBlockDecoder::DecodeFourColours(const uint8_t* pucBlock, Scratch& aucPixels) const {
  DecodeColours(pucBlock, false, aucPixels);
}

void NiDxtBlockDecoder::DecodeExplicitAlpha(const uint8_t* pucBlock, Scratch& aucPixels) const {
  for (uint32_t uiByte = 0; uiByte < 8; ++uiByte) {
    aucPixels[uiByte * 8 + 3] = m_aaucNibbleAlpha[pucBlock[uiByte]][0];
    aucPixels[uiByte * 8 + 7] = m_aaucNibbleAlpha[pucBlock[uiByte]][1];
  }
}

void NiDxtBlockDecoder::DecodeInterpolatedAlpha(const uint8_t* pucBlock, Scratch& aucPixels) const {
  uint32_t a0 = pucBlock[0];
  uint32_t a1 = pucBlock[1];
  uint8_t aucAlphas[8] = {static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
  if (a1 < a0) {
    for (uint32_t i = 1; i < 7; ++i) aucAlphas[i + 1] = static_cast<uint8_t>(((7 - i) * a0 + i * a1) / 7);
  } else {
    for (uint32_t i = 1; i < 5; ++i) aucAlphas[i + 1] = static_cast<uint8_t>(((5 - i) * a0 + i * a1) / 5);
    aucAlphas[6] = 0;
    aucAlphas[7] = 255;
  }
  for (uint32_t uiGroup = 0; uiGroup < 2; ++uiGroup) {
    const uint8_t* pucBits = pucBlock + 2 + uiGroup * 3;
    uint32_t uiBits = pucBits[0] | pucBits[1] << 8 | pucBits[2] << 16;
    for (uint32_t i = 0; i < 8; ++i) aucPixels[(uiGroup * 8 + i) * 4 + 3] = aucAlphas[(uiBits >> (3 * i)) & 7];
  }
}
