/*
 * Converts one image level between two pixel formats. The constructor does all the deciding: it
 * picks a routine for the pair, describes where the channels lie on both sides, and prepares a
 * palette table or a byte-move table where the routine can use one. Run only reads that state, so
 * one converter can serve many levels of the same pair. Run does not test for a missing routine;
 * the caller asks IsValid first.
 */
#include "engine/scene/PixelConversion.h"

#include <algorithm>

#include "engine/system/NiMemcpy.h"

namespace {

using F = NiPixelFormatDesc;

bool IsColour(const F& kFormat) { return kFormat.GetKind() == F::PF_RGB || kFormat.GetKind() == F::PF_RGBA; }
bool IsBump(const F& kFormat) { return kFormat.GetKind() == F::PF_BUMP || kFormat.GetKind() == F::PF_BUMPLUMA; }
bool IsOneOf(const F& kFormat, std::initializer_list<const F*> kFormats) {
  return std::any_of(kFormats.begin(), kFormats.end(), [&](const F* pkFormat) { return kFormat == *pkFormat; });
}
bool HasBits(const F& kFormat, std::initializer_list<uint32_t> kBits) {
  return std::find(kBits.begin(), kBits.end(), kFormat.GetBitsPerPixel()) != kBits.end();
}

// The first byte is the lowest whatever the host's byte order: 0x34, 0x12 reads as 0x1234.
// WriteWord is the exact reverse.
uint32_t ReadWord(const uint8_t* pucPixel, uint32_t uiBytes) {
  uint32_t uiWord = 0;
  for (uint32_t i = 0; i < uiBytes; ++i) uiWord |= uint32_t{pucPixel[i]} << (8 * i);
  return uiWord;
}

void WriteWord(uint8_t* pucPixel, uint32_t uiBytes, uint32_t uiWord) {
  for (uint32_t i = 0; i < uiBytes; ++i) pucPixel[i] = static_cast<uint8_t>(uiWord >> (8 * i));
}

}  // namespace

PixelConversion::PixelConversion(const NiPixelFormatDesc& kSource, const NiPixelFormatDesc& kDest,
                                 const NiPalette* pkPalette)
    : m_uiSourceStride(kSource.GetPixelStride()),
      m_uiDestStride(kDest.GetPixelStride()),
      m_bSourceNibbles(kSource.GetBitsPerPixel() == 4) {
  m_eRoutine = ChooseRoutine(kSource, kDest, m_ePaletteStep);
  bool bPaletteSource = kSource.GetKind() == F::PF_PAL || kSource.GetKind() == F::PF_PALA;
  // This covers the plain index copies too, and it keeps the dereference for BuildLookup from
  // meeting a null palette.
  if (bPaletteSource && pkPalette == nullptr) m_eRoutine = Routine::NONE;
  // Both descriptions must be ready before the steps below: BuildLookup packs with the
  // destination's channels, and DescribeByteMoves compares the two sides.
  DescribeChannels(kSource, m_akSource);
  DescribeChannels(kDest, m_akDest);
  if (m_eRoutine == Routine::PALETTE) BuildLookup(*pkPalette, kSource.GetKind() == F::PF_PALA);
  if (m_eRoutine == Routine::CHANNELS) m_bByteMoves = DescribeByteMoves();
}

// The first row of the converter's table that fits the pair.
PixelConversion::Routine PixelConversion::ChooseRoutine(const F& kSource, const F& kDest, PaletteStep& eStep) {
  const bool bColourDest = IsColour(kDest);
  if (kSource == F::FMT_P4 || kSource == F::FMT_P4_ALPHA) {
    const F& kOther = kSource == F::FMT_P4 ? F::FMT_P4_ALPHA : F::FMT_P4;
    if (bColourDest && HasBits(kDest, {24, 32})) return Routine::PALETTE;
    // Only the twin format with or without alpha is copied, so P4 to P4 itself finds no routine.
    // The 8-bit block below follows the same rule.
    if (kDest != kOther) return Routine::NONE;
    eStep = kSource == F::FMT_P4 ? PaletteStep::COPY_WITH_OPAQUE_FIRST : PaletteStep::DROP_ALPHA;
    return Routine::COPY;
  }
  if (kSource == F::FMT_P8 || kSource == F::FMT_P8_ALPHA) {
    const F& kOther = kSource == F::FMT_P8 ? F::FMT_P8_ALPHA : F::FMT_P8;
    if (bColourDest && HasBits(kDest, {16, 24, 32})) return Routine::PALETTE;
    if (kDest != kOther) return Routine::NONE;
    eStep = kSource == F::FMT_P8 ? PaletteStep::COPY_WITH_OPAQUE_FIRST : PaletteStep::DROP_ALPHA;
    return Routine::COPY;
  }
  const std::initializer_list<const F*> kByteOrders = {&F::FMT_A8R8G8B8, &F::FMT_B8G8R8A8, &F::FMT_A8B8G8R8};
  if (kSource == F::FMT_B8G8R8) return bColourDest && HasBits(kDest, {16, 24, 32}) ? Routine::CHANNELS : Routine::NONE;
  // This row must stand before the next one, which would otherwise decide A8B8G8R8 by destination
  // depth alone.
  if (IsOneOf(kSource, kByteOrders) && IsOneOf(kDest, kByteOrders)) return Routine::CHANNELS;
  if (kSource == F::FMT_A8B8G8R8) return bColourDest && HasBits(kDest, {16, 24, 32}) ? Routine::CHANNELS : Routine::NONE;
  if (kSource == F::FMT_V8U8 || kSource == F::FMT_X8L8V8U8) {
    return IsBump(kDest) && HasBits(kDest, {16, 32}) ? Routine::CHANNELS : Routine::NONE;
  }
  if ((kSource == F::FMT_A1B5G5R5 && kDest == F::FMT_A1R5G5B5) ||
      (kSource == F::FMT_A1R5G5B5 && kDest == F::FMT_A1B5G5R5)) {
    return Routine::CHANNELS;
  }
  // Any other colour source can reach just these two destinations, so the rows above have to list
  // the wider choices first.
  if (IsColour(kSource) && HasBits(kSource, {16, 24, 32}) && (kDest == F::FMT_A8B8G8R8 || kDest == F::FMT_B8G8R8)) {
    return Routine::CHANNELS;
  }
  return Routine::NONE;
}

void PixelConversion::DescribeChannels(const F& kFormat, Channel (&akChannels)[4]) {
  const F::Channel aaePlaces[4][2] = {{F::CHAN_RED, F::CHAN_OFFSET_U},
                                      {F::CHAN_GREEN, F::CHAN_OFFSET_V},
                                      {F::CHAN_BLUE, F::CHAN_OFFSET_W},
                                      {F::CHAN_ALPHA, F::CHAN_LUMA}};
  // A format from a file may claim channels wider than a pixel word or lying
  // past it: those keep their empty mask, and their shifts stay inside the
  // word so that no conversion step shifts by 32 or more.
  for (uint32_t i = 0; i < 4; ++i) {
    // A place without colour bits falls back to its bump channel: in a format with no red, offset
    // U travels in the red place. If neither exists the bit count is 0, which the later steps
    // treat as absent.
    F::Channel eChannel = kFormat.GetChannelBits(aaePlaces[i][0]) ? aaePlaces[i][0] : aaePlaces[i][1];
    uint32_t uiShift = kFormat.GetChannelShift(eChannel);
    akChannels[i] = {kFormat.GetChannelMask(eChannel), uiShift < 32 ? uiShift : 0,
                     std::min(kFormat.GetChannelBits(eChannel), 32u)};
  }
}

uint32_t PixelConversion::Pack(const uint8_t (&aucRgba)[4]) const {
  uint32_t uiWord = 0;
  for (uint32_t i = 0; i < 4; ++i) {
    const Channel& kChannel = m_akDest[i];
    if (kChannel.m_uiBits == 0) continue;
    // Narrow channels keep the top bits and wide ones are filled with zeros below: 200 becomes 25
    // in 5 bits and 800 in 10 bits. The 64-bit value leaves room for both shifts, at most 24 and
    // 31 places on an 8-bit number.
    uint64_t uiValue = kChannel.m_uiBits <= 8 ? uint64_t{aucRgba[i]} >> (8 - kChannel.m_uiBits)
                                              : uint64_t{aucRgba[i]} << (kChannel.m_uiBits - 8);
    uiWord |= static_cast<uint32_t>(uiValue << kChannel.m_uiPosition) & kChannel.m_uiMask;
  }
  return uiWord;
}

void PixelConversion::BuildLookup(const NiPalette& kPalette, bool bPaletteAlpha) {
  // The table has 256 entries. Indices past the end of a shorter palette keep the value 0 and so
  // give an all-zero pixel.
  uint32_t uiEntries = std::min<uint32_t>(kPalette.GetNumEntries(), 256);
  for (uint32_t i = 0; i < uiEntries; ++i) {
    const NiPalette::Entry& kEntry = kPalette.GetEntries()[i];
    const uint8_t aucRgba[4] = {kEntry.m_ucRed, kEntry.m_ucGreen, kEntry.m_ucBlue,
                                bPaletteAlpha ? kEntry.m_ucAlpha : uint8_t{255}};
    m_auiLookup[i] = Pack(aucRgba);
  }
}

bool PixelConversion::DescribeByteMoves() {
  // The move tables have four entries, one for each possible destination byte.
  if (m_uiSourceStride > 4 || m_uiDestStride > 4) return false;
  // The byte of a whole-byte channel, -1 for an absent one, -2 for any other.
  auto ByteOf = [](const Channel& kChannel, uint32_t uiStride) {
    if (kChannel.m_uiBits == 0) return -1;
    const bool bWhole = kChannel.m_uiBits == 8 && kChannel.m_uiPosition % 8 == 0 &&
                        kChannel.m_uiPosition / 8 < uiStride && kChannel.m_uiMask == 0xFFu << kChannel.m_uiPosition;
    return bWhole ? static_cast<int>(kChannel.m_uiPosition / 8) : -2;
  };
  uint32_t uiTaken = 0;
  for (uint32_t c = 0; c < 4; ++c) {
    const int iDest = ByteOf(m_akDest[c], m_uiDestStride);
    const int iSource = ByteOf(m_akSource[c], m_uiSourceStride);
    if (iDest == -2 || iSource == -2) return false;
    if (iDest == -1) continue;
    // Two channels in one byte are or-ed together: the channel walk does that.
    if (uiTaken & (1u << iDest)) return false;
    uiTaken |= 1u << iDest;
    // With red in source byte 0 and destination byte 2, entry 2 becomes 0. Entries written before
    // a later channel returns false are not used, as Run reads the tables only on success.
    m_acByteSource[iDest] = static_cast<int8_t>(iSource);
    // An absent source channel reads as 0, alpha as opaque.
    if (iSource == -1) m_aucByteFill[iDest] = c == 3 ? 255 : 0;
  }
  return true;
}

void PixelConversion::MoveBytes(uint64_t uiPixels, const uint8_t* pucSource, uint8_t* pucDest) const {
  for (uint64_t i = 0; i < uiPixels; ++i, pucSource += m_uiSourceStride, pucDest += m_uiDestStride) {
    // A destination byte that no channel claims still has its initial -1 and fill 0, so it is
    // written as 0, just as Pack would leave it.
    for (uint32_t b = 0; b < m_uiDestStride; ++b)
      pucDest[b] = m_acByteSource[b] < 0 ? m_aucByteFill[b] : pucSource[m_acByteSource[b]];
  }
}

bool PixelConversion::Run(uint32_t uiWidth, uint32_t uiHeight, const uint8_t* pucSource, uint32_t uiSourceBytes,
                          uint8_t* pucDest, uint32_t uiDestBytes) const {
  if (m_eRoutine == Routine::COPY) {
    // The dimensions play no part in a copy: the smaller of the two sizes decides, and a zero
    // result from NiMemcpy means success.
    return NiMemcpy(pucDest, uiDestBytes, pucSource, std::min(uiSourceBytes, uiDestBytes)) == 0;
  }
  // The product is taken in 64 bits, since 65536 by 65536 would wrap to 0 in 32. The stride is
  // raised to at least 1 to avoid dividing by zero.
  uint64_t uiPixels = std::min<uint64_t>(uint64_t{uiWidth} * uiHeight, uiDestBytes / std::max(m_uiDestStride, 1u));
  if (m_eRoutine == Routine::PALETTE) {
    // A 4-bit image with an odd pixel count has no byte for its last pixel.
    uiPixels = std::min<uint64_t>(uiPixels, m_bSourceNibbles ? uint64_t{uiSourceBytes} * 2 : uiSourceBytes);
    for (uint64_t i = 0; i < uiPixels; ++i, pucDest += m_uiDestStride) {
      // The high nibble comes first: the byte 0x5A gives index 5, then index 10.
      uint32_t uiIndex = m_bSourceNibbles ? (pucSource[i / 2] >> (i % 2 ? 0 : 4)) & 0x0F : pucSource[i];
      WriteWord(pucDest, m_uiDestStride, m_auiLookup[uiIndex]);
    }
    return true;
  }
  uiPixels = std::min<uint64_t>(uiPixels, uiSourceBytes / std::max(m_uiSourceStride, 1u));
  if (m_bByteMoves) {
    MoveBytes(uiPixels, pucSource, pucDest);
    return true;
  }
  for (uint64_t i = 0; i < uiPixels; ++i, pucSource += m_uiSourceStride, pucDest += m_uiDestStride) {
    uint32_t uiWord = ReadWord(pucSource, m_uiSourceStride);
    uint8_t aucRgba[4];
    for (uint32_t c = 0; c < 4; ++c) {
      const Channel& kChannel = m_akSource[c];
      // Each channel is brought to 8 bits by shifting: 31 in a 5-bit channel becomes 248, and 1023
      // in a 10-bit one becomes 255. Packing 248 back into 5 bits gives 31 again.
      uint32_t uiValue = (uiWord & kChannel.m_uiMask) >> kChannel.m_uiPosition;
      if (kChannel.m_uiBits == 0) aucRgba[c] = c == 3 ? 255 : 0;
      else if (kChannel.m_uiBits <= 8) aucRgba[c] = static_cast<uint8_t>(uiValue << (8 - kChannel.m_uiBits));
      else aucRgba[c] = static_cast<uint8_t>(uiValue >> (kChannel.m_uiBits - 8));
    }
    WriteWord(pucDest, m_uiDestStride, Pack(aucRgba));
  }
  return true;
}
