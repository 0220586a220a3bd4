/*
 * Describes how a pixel's channels are laid out, as an ordered list of slots, and derives bit
 * shifts, masks and comparisons from it. Slots run from the first channel upwards, and the
 * byte-order flag decides from which end of the pixel they are counted. Formats come from a stream
 * in slot form, or from older files as a kind plus colour masks, which FromLegacyLayout looks up
 * in a table. Saving writes the slot form only.
 */
#include "engine/scene/NiPixelFormatDesc.h"

#include <algorithm>

#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiDebugOutput.h"

namespace {

constexpr uint32_t V10_0_1_11 = 0x0A00010B;
constexpr uint32_t V10_3_0_3 = 0x0A030003;

// One older description and the format it stands for. Masks are in the order red, green, blue,
// alpha, and are ignored when bAnyMasks is set.
struct LegacyLayout {
  uint32_t uiKind;
  uint8_t ucBits;  // 0: any
  uint32_t auiMasks[4];
  bool bAnyMasks;
  const NiPixelFormatDesc* pkFormat;
};

// First row that fits wins.
const LegacyLayout g_akLegacyLayouts[] = {
    {0, 16, {0xF800, 0x07E0, 0x001F, 0}, false, &NiPixelFormatDesc::FMT_R5G6B5},
    {0, 24, {0x0000FF, 0x00FF00, 0xFF0000, 0}, false, &NiPixelFormatDesc::FMT_B8G8R8},
    {0, 24, {0xFF0000, 0x00FF00, 0x0000FF, 0}, false, &NiPixelFormatDesc::FMT_R8G8B8},
    {1, 16, {0x001F, 0x03E0, 0x7C00, 0x8000}, false, &NiPixelFormatDesc::FMT_A1B5G5R5},
    {1, 16, {0x7C00, 0x03E0, 0x001F, 0x8000}, false, &NiPixelFormatDesc::FMT_A1R5G5B5},
    {1, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}, false, &NiPixelFormatDesc::FMT_A4R4G4B4},
    {1, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, false, &NiPixelFormatDesc::FMT_A8R8G8B8},
    {1, 32, {}, true, &NiPixelFormatDesc::FMT_A8B8G8R8},
    {2, 8, {}, true, &NiPixelFormatDesc::FMT_P8},
    {3, 8, {}, true, &NiPixelFormatDesc::FMT_P8_ALPHA},
    {4, 0, {}, true, &NiPixelFormatDesc::FMT_DXT1},
    {5, 0, {}, true, &NiPixelFormatDesc::FMT_DXT3},
    {6, 0, {}, true, &NiPixelFormatDesc::FMT_DXT5},
    {8, 0, {}, true, &NiPixelFormatDesc::FMT_V8U8},
    {9, 0, {}, true, &NiPixelFormatDesc::FMT_X8L8V8U8},
};

}  // namespace

// Returns the first slot with the channel, or SLOT_COUNT when there is none; callers must test for
// that before indexing.
uint32_t NiPixelFormatDesc::FindSlot(Channel eChannel) const {
  for (uint32_t i = 0; i < SLOT_COUNT; ++i) {
    if (m_akSlots[i].m_eChannel == eChannel) return i;
  }
  return SLOT_COUNT;
}

uint32_t NiPixelFormatDesc::GetChannelBits(Channel eChannel) const {
  uint32_t uiSlot = FindSlot(eChannel);
  return uiSlot < SLOT_COUNT ? m_akSlots[uiSlot].m_ucBits : 0;
}

// Adds up the bits of the slots before the channel and, for big-endian formats, counts from the
// top instead. With four 8-bit slots in 32 bits, the second slot has shift 8 in little-endian and
// 32 - 16 = 16 in big-endian. A missing channel also gives 0, so GetChannelBits is needed to tell
// it from a channel at bit 0.
uint32_t NiPixelFormatDesc::GetChannelShift(Channel eChannel) const {
  uint32_t uiSlot = FindSlot(eChannel);
  if (uiSlot == SLOT_COUNT) return 0;
  uint32_t uiBelow = 0;
  for (uint32_t i = 0; i < uiSlot; ++i) uiBelow += m_akSlots[i].m_ucBits;
  if (IsLittleEndian()) return uiBelow;
  uint32_t uiUsed = uiBelow + m_akSlots[uiSlot].m_ucBits;
  // Slots that add up to more than the pixel give 0 instead of a wrapped subtraction.
  return uiUsed <= m_ucBitsPerPixel ? m_ucBitsPerPixel - uiUsed : 0;
}

uint32_t NiPixelFormatDesc::GetChannelMask(Channel eChannel) const {
  uint32_t uiBits = GetChannelBits(eChannel);
  uint32_t uiShift = GetChannelShift(eChannel);
  // Shifting a 32-bit value by 32 or more is undefined, so channels that start beyond bit 31 of a
  // wide pixel report no mask.
  if (uiBits == 0 || uiShift >= 32) return 0;
  // For 6 bits at shift 5 this gives 0x3F, returned as 0x07E0.
  uint32_t uiMask = uiBits >= 32 ? 0xFFFFFFFFu : (1u << uiBits) - 1;
  return uiMask << uiShift;
}

// Compares everything that matters except byte order, which the two callers below judge for
// themselves. The renderer's extra value is not compared.
bool NiPixelFormatDesc::Matches(const NiPixelFormatDesc& kOther) const {
  if (m_eKind != kOther.m_eKind) return false;
  if ((m_ucFlags & ~FLAG_LITTLE_ENDIAN) != (kOther.m_ucFlags & ~FLAG_LITTLE_ENDIAN)) return false;
  if (m_uiLayout != kOther.m_uiLayout || m_ucBitsPerPixel != kOther.m_ucBitsPerPixel) return false;
  // ANY_RENDERER_FORMAT on either side matches every renderer format. Equality is therefore not
  // transitive: two formats with different renderer values can both equal a third that has the
  // wildcard.
  if (m_uiRendererFormat != kOther.m_uiRendererFormat && m_uiRendererFormat != ANY_RENDERER_FORMAT &&
      kOther.m_uiRendererFormat != ANY_RENDERER_FORMAT) {
    return false;
  }
  return std::equal(m_akSlots, m_akSlots + SLOT_COUNT, kOther.m_akSlots);
}

bool NiPixelFormatDesc::operator==(const NiPixelFormatDesc& kOther) const {
  return Matches(kOther) && m_ucFlags == kOther.m_ucFlags;
}

bool NiPixelFormatDesc::DiffersOnlyInByteOrder(const NiPixelFormatDesc& kOther) const {
  return Matches(kOther) && IsLittleEndian() != kOther.IsLittleEndian();
}

void NiPixelFormatDesc::FromLegacyLayout(uint32_t uiLegacyKind, uint8_t ucBitsPerPixel, uint32_t uiRed,
                                         uint32_t uiGreen, uint32_t uiBlue, uint32_t uiAlpha) {
  const uint32_t auiMasks[4] = {uiRed, uiGreen, uiBlue, uiAlpha};
  for (const LegacyLayout& kRow : g_akLegacyLayouts) {
    if (kRow.uiKind != uiLegacyKind) continue;
    if (kRow.ucBits != 0 && kRow.ucBits != ucBitsPerPixel) continue;
    // Row order counts here: kind 1 at 32 bits with red in 0xFF0000 and the other masks to suit
    // finds FMT_A8R8G8B8, and other masks fall through to the catch-all row after it.
    if (!kRow.bAnyMasks && !std::equal(auiMasks, auiMasks + 4, kRow.auiMasks)) continue;
    *this = *kRow.pkFormat;
    return;
  }
  *this = NiPixelFormatDesc();
  // An unknown layout does not stop the load; the format is marked invalid and keeps only its bit
  // count.
  m_eKind = PF_INVALID;
  m_ucBitsPerPixel = ucBitsPerPixel;
  NiDebugOutput("Invalid Pre-Deduduru 2.0 pixel format found!\nPlease re-export this asset.\n");
}

void NiPixelFormatDesc::FromChannelMasks(uint8_t ucBitsPerPixel, uint32_t uiRed, uint32_t uiGreen, uint32_t uiBlue,
                                         uint32_t uiAlpha) {
  *this = NiPixelFormatDesc();
  m_eKind = uiAlpha ? PF_RGBA : PF_RGB;
  m_ucBitsPerPixel = ucBitsPerPixel;
  struct Masked {
    Channel eChannel;
    uint32_t uiMask;
  };
  Masked akColours[3] = {{CHAN_RED, uiRed}, {CHAN_GREEN, uiGreen}, {CHAN_BLUE, uiBlue}};
  // Sorting by mask value puts the colour in the lowest bits first, as long as masks do not
  // overlap. Masks 0xF800, 0x07E0 and 0x001F give the slots blue 5, green 6, red 5. The stable
  // sort keeps equal masks in red, green, blue order.
  std::stable_sort(akColours, akColours + 3, [](const Masked& a, const Masked& b) { return a.uiMask < b.uiMask; });
  uint32_t uiSlot = 0;
  for (const Masked& kColour : akColours) {
    // A colour without a mask takes no slot, so the used slots stay together at the front.
    if (kColour.uiMask == 0) continue;
    m_akSlots[uiSlot++] = Slot(kColour.eChannel, REPR_UNORM, static_cast<uint8_t>(CountSetBits(kColour.uiMask)));
  }
  if (uiAlpha) m_akSlots[uiSlot++] = Slot(CHAN_ALPHA, REPR_UNORM, static_cast<uint8_t>(CountSetBits(uiAlpha)));
  while (uiSlot < SLOT_COUNT) m_akSlots[uiSlot++] = EMPTY_SLOT;
}

uint32_t NiPixelFormatDesc::CountSetBits(uint32_t uiValue) {
  uint32_t uiCount = 0;
  // Each step clears the lowest set bit, so the loop runs once per set bit: 6 times for 0x07E0.
  for (; uiValue; uiValue &= uiValue - 1) ++uiCount;
  return uiCount;
}

void NiPixelFormatDesc::LoadFromStream(NiNIFStream& kStream) {
  if (kStream.GetFileVersion() < V10_3_0_3) {
    uint32_t uiLegacyKind = 0;
    uint32_t auiMasks[4] = {};
    uint32_t uiBits = 0;
    uint32_t auiIgnored[3] = {};
    kStream.ReadValue(uiLegacyKind);
    kStream.ReadValues(auiMasks, 4);
    kStream.ReadValue(uiBits);
    // These values are not used but must be read, or everything after them would be read from the
    // wrong place. There are three from V10_0_1_11 on and two before.
    kStream.ReadValues(auiIgnored, kStream.GetFileVersion() >= V10_0_1_11 ? 3 : 2);
    FromLegacyLayout(uiLegacyKind, static_cast<uint8_t>(uiBits), auiMasks[0], auiMasks[1], auiMasks[2], auiMasks[3]);
    return;
  }
  // The order and width of these reads must match SaveToStream field by field.
  kStream.ReadEnum(m_eKind);
  kStream.ReadValue(m_ucBitsPerPixel);
  kStream.ReadValue(m_uiRendererFormat);
  kStream.ReadValue(m_uiRendererExtra);
  kStream.ReadValue(m_ucFlags);
  kStream.ReadValue(m_uiLayout);
  for (Slot& kSlot : m_akSlots) {
    kStream.ReadEnum(kSlot.m_eChannel);
    kStream.ReadEnum(kSlot.m_eRepresentation);
    kStream.ReadValue(kSlot.m_ucBits);
    kStream.ReadValue(kSlot.m_ucFlag);
  }
}

// Writes the slot form whatever the format was loaded from, so a format read from an older file is
// saved in the newer layout.
void NiPixelFormatDesc::SaveToStream(NiNIFStream& kStream) const {
  kStream.WriteEnum(m_eKind);
  kStream.WriteValue(m_ucBitsPerPixel);
  kStream.WriteValue(m_uiRendererFormat);
  kStream.WriteValue(m_uiRendererExtra);
  kStream.WriteValue(m_ucFlags);
  kStream.WriteValue(m_uiLayout);
  for (const Slot& kSlot : m_akSlots) {
    kStream.WriteEnum(kSlot.m_eChannel);
    kStream.WriteEnum(kSlot.m_eRepresentation);
    kStream.WriteValue(kSlot.m_ucBits);
    kStream.WriteValue(kSlot.m_ucFlag);
  }
}
