/*
 * Describes pixel formats as plain values and holds a table of the known ones. A record states its
 * kind, total size and byte order, while its slots give only widths, so a channel's position
 * follows from the widths of the slots before it. Code takes a predefined record, or fills one
 * from a legacy layout, channel masks or a stream, then asks it for strides, masks and shifts or
 * compares it with another. The predefined records are declared in the class and built after it at
 * compile time, through small helpers and a macro that is dropped at the end.
 */
#pragma once
// Description of how one pixel (or one compressed block) is laid out: its
// kind, size, byte order and up to four channel slots listed from the least
// significant bits of the pixel word upwards. A plain value, copied freely.
// The predefined records below are the formats images travel in.
#include <cstdint>

class NiNIFStream;

class NiPixelFormatDesc {
 public:
  // The kind says what the slots alone cannot: FMT_P8 and FMT_P8_ALPHA have the same slots and
  // size and differ only here. It also decides compression, since only the three DXT values make
  // IsCompressed true.
  enum Kind : uint32_t {
    PF_RGB = 0,
    PF_RGBA = 1,
    PF_PAL = 2,
    PF_PALA = 3,
    PF_DXT1 = 4,
    PF_DXT3 = 5,
    PF_DXT5 = 6,
    PF_BUMP = 8,
    PF_BUMPLUMA = 9,
    PF_ONE_CHANNEL = 11,
    PF_TWO_CHANNEL = 12,
    PF_DEPTH_STENCIL = 15,
    PF_INVALID = 16
  };

  // CHAN_PAD takes up bits and CHAN_EMPTY takes none. Unused bits below a channel must be listed
  // as padding or that channel would seem to start too low: in FMT_D24X4S4 the 4 stencil bits and
  // 4 padding bits put depth at bit 8.
  enum Channel : uint32_t {
    CHAN_RED = 0,
    CHAN_GREEN = 1,
    CHAN_BLUE = 2,
    CHAN_ALPHA = 3,
    CHAN_BLOCK = 4,
    CHAN_OFFSET_U = 5,
    CHAN_OFFSET_V = 6,
    CHAN_OFFSET_W = 7,
    CHAN_OFFSET_Q = 8,
    CHAN_LUMA = 9,
    CHAN_PAD = 14,
    CHAN_VALUE = 15,
    CHAN_INDEX = 16,
    CHAN_DEPTH = 17,
    CHAN_STENCIL = 18,
    CHAN_EMPTY = 19
  };

  // How the bits of a slot are read. Two formats may differ in nothing else: FMT_D24S8 and
  // FMT_D24FS8 have the same kind, channels and widths, but depth is REPR_UNORM in one and
  // REPR_FLOAT in the other.
  enum Representation : uint32_t {
    REPR_UNORM = 0,
    REPR_HALF_FLOAT = 1,
    REPR_FLOAT = 2,
    REPR_PALETTE_INDEX = 3,
    REPR_BLOCK = 4,
    REPR_NONE = 5
  };

  // A clear bit means big-endian. Only this bit is tested by IsLittleEndian, so other flag bits do
  // not affect the answer.
  static constexpr uint8_t FLAG_LITTLE_ENDIAN = 0x01;
  // A renderer format code that matches every other.
  static constexpr uint32_t ANY_RENDERER_FORMAT = 0xFFFFFFFF;
  // Also what FindSlot returns when no slot holds the channel, so a search result must be compared
  // with it before it is used as an index.
  static constexpr uint32_t SLOT_COUNT = 4;

  // One run of bits in the pixel word. It does not store its position: inserting, removing or
  // resizing a slot moves every slot after it.
  struct Slot {
    constexpr Slot(Channel eChannel, Representation eRepresentation, uint8_t ucBits, uint8_t ucFlag = 1)
        : m_eChannel(eChannel), m_eRepresentation(eRepresentation), m_ucBits(ucBits), m_ucFlag(ucFlag) {}
    // The flag counts too, so an empty slot with flag 0, like the last one of FMT_L6V5U5, is not
    // equal to EMPTY_SLOT, whose flag is 1.
    bool operator==(const Slot& kOther) const {
      return m_eChannel == kOther.m_eChannel && m_eRepresentation == kOther.m_eRepresentation &&
             m_ucBits == kOther.m_ucBits && m_ucFlag == kOther.m_ucFlag;
    }
    bool operator!=(const Slot& kOther) const { return !(*this == kOther); }

    Channel m_eChannel;
    Representation m_eRepresentation;
    uint8_t m_ucBits;
    // 1 unless stated otherwise. Among the predefined records only FMT_X8L8V8U8 and FMT_L6V5U5
    // clear it, both from the luma slot onwards.
    uint8_t m_ucFlag;
  };
  // Only declared here: the constexpr constructor of Slot cannot be evaluated until the enclosing
  // class is complete, so the value is given after the class.
  static const Slot EMPTY_SLOT;
  static constexpr Slot NoChannel() { return Slot(CHAN_EMPTY, REPR_NONE, 0); }

  // An 8-bit palette index.
  constexpr NiPixelFormatDesc()
      : m_ucFlags(FLAG_LITTLE_ENDIAN),
        m_ucBitsPerPixel(8),
        m_eKind(PF_PAL),
        m_uiLayout(0),
        m_uiRendererFormat(ANY_RENDERER_FORMAT),
        m_uiRendererExtra(0),
        m_akSlots{{CHAN_INDEX, REPR_PALETTE_INDEX, 8}, NoChannel(), NoChannel(), NoChannel()} {}
  // Little-endian, with the bits per pixel summed over the given channels.
  constexpr NiPixelFormatDesc(Kind eKind, Slot kSlot0, Slot kSlot1 = NoChannel(), Slot kSlot2 = NoChannel(),
                              Slot kSlot3 = NoChannel())
      : NiPixelFormatDesc(FLAG_LITTLE_ENDIAN,
                          static_cast<uint8_t>(kSlot0.m_ucBits + kSlot1.m_ucBits + kSlot2.m_ucBits + kSlot3.m_ucBits),
                          eKind, 0, ANY_RENDERER_FORMAT, 0, kSlot0, kSlot1, kSlot2, kSlot3) {}
  // Stores all values as given and does not check the bit count against the slots. The compressed
  // records need this, as they state 0 bits. The other two constructors always leave the layout
  // word and the extra word at 0 and the renderer format at "any".
  constexpr NiPixelFormatDesc(uint8_t ucFlags, uint8_t ucBitsPerPixel, Kind eKind, uint32_t uiLayout,
                              uint32_t uiRendererFormat, uint32_t uiRendererExtra, Slot kSlot0, Slot kSlot1,
                              Slot kSlot2, Slot kSlot3)
      : m_ucFlags(ucFlags),
        m_ucBitsPerPixel(ucBitsPerPixel),
        m_eKind(eKind),
        m_uiLayout(uiLayout),
        m_uiRendererFormat(uiRendererFormat),
        m_uiRendererExtra(uiRendererExtra),
        m_akSlots{kSlot0, kSlot1, kSlot2, kSlot3} {}

  uint8_t GetFlags() const { return m_ucFlags; }
  // Replaces the whole byte, byte order included, so to change another bit start from GetFlags.
  // Only the description changes; no pixel data is swapped.
  void SetFlags(uint8_t ucFlags) { m_ucFlags = ucFlags; }
  bool IsLittleEndian() const { return (m_ucFlags & FLAG_LITTLE_ENDIAN) != 0; }
  // The stated size, not a sum over the slots. It is 0 for the DXT records and for
  // FMT_DEVICE_OTHER, so check it before dividing by it.
  uint8_t GetBitsPerPixel() const { return m_ucBitsPerPixel; }
  Kind GetKind() const { return m_eKind; }
  // 0 in every predefined record. There is no setter, and the value takes part in Matches, so
  // records with different layouts never match.
  uint32_t GetLayout() const { return m_uiLayout; }
  uint32_t GetRendererFormat() const { return m_uiRendererFormat; }
  // A record starts with ANY_RENDERER_FORMAT, which matches every code. Setting a specific code
  // narrows that: it then matches only the same code or "any".
  void SetRendererFormat(uint32_t uiFormat) { m_uiRendererFormat = uiFormat; }
  uint32_t GetRendererExtra() const { return m_uiRendererExtra; }
  // Matches leaves this word out, and so does operator==, so two records that compare equal may
  // still carry different extra words.
  void SetRendererExtra(uint32_t uiExtra) { m_uiRendererExtra = uiExtra; }
  // The index must be below SLOT_COUNT; it is not checked. The reference points into this record
  // and lasts only as long as the record does.
  const Slot& GetSlot(uint32_t uiIndex) const { return m_akSlots[uiIndex]; }

  // DXT1, DXT3 or DXT5 blocks.
  bool IsCompressed() const { return m_eKind == PF_DXT1 || m_eKind == PF_DXT3 || m_eKind == PF_DXT5; }
  // Whole bytes per pixel; 0 for block-compressed kinds.
  uint32_t GetPixelStride() const { return IsCompressed() ? 0 : m_ucBitsPerPixel / 8u; }

  // Where a channel lies in the pixel word: its mask (0 when the format has
  // no such channel), the position of its lowest bit and its bit count.
  uint32_t GetChannelMask(Channel eChannel) const;
  // For FMT_R5G6B5 the slots are blue 5, green 6 and red 5, so red starts at bit 5 + 6 = 11, is 5
  // bits wide and has the mask 0xF800. A channel's value is the pixel word masked and then shifted
  // down by this amount.
  uint32_t GetChannelShift(Channel eChannel) const;
  uint32_t GetChannelBits(Channel eChannel) const;

  // Everything but the byte order and the renderer extra word is equal;
  // the renderer format codes may also differ when either is "any".
  bool Matches(const NiPixelFormatDesc& kOther) const;
  // Matches, and the same byte order.
  bool operator==(const NiPixelFormatDesc& kOther) const;
  // Equality is not transitive, because of the "any" renderer format: a record with code 1 equals
  // one with "any", which equals one with code 2, yet the first and last differ. Do not use it to
  // sort records into groups or as the equality of a hash key.
  bool operator!=(const NiPixelFormatDesc& kOther) const { return !(*this == kOther); }
  // Matches with the byte order the only difference.
  bool DiffersOnlyInByteOrder(const NiPixelFormatDesc& kOther) const;

  // The predefined record of a pre-10.3.0.3 file's layout, or a record of
  // kind PF_INVALID (reported) when none fits.
  void FromLegacyLayout(uint32_t uiLegacyKind, uint8_t ucBitsPerPixel, uint32_t uiRed, uint32_t uiGreen,
                        uint32_t uiBlue, uint32_t uiAlpha);
  // Colour channels in order of their masks, alpha last.
  void FromChannelMasks(uint8_t ucBitsPerPixel, uint32_t uiRed, uint32_t uiGreen, uint32_t uiBlue,
                        uint32_t uiAlpha);
  static uint32_t CountSetBits(uint32_t uiValue);

  void LoadFromStream(NiNIFStream& kStream);
  void SaveToStream(NiNIFStream& kStream) const;

  // These are of the class's own type, which is still incomplete here, so they can only be
  // declared. Each needs a matching NI_PIXEL_FORMAT line below; without it, any use of the record
  // fails to link. The definitions are inline, so all sources that include this header share one
  // object per format.
  static const NiPixelFormatDesc FMT_P4;
  static const NiPixelFormatDesc FMT_P4_ALPHA;
  static const NiPixelFormatDesc FMT_P8;
  static const NiPixelFormatDesc FMT_P8_ALPHA;
  static const NiPixelFormatDesc FMT_B8G8R8;
  static const NiPixelFormatDesc FMT_A8B8G8R8;
  static const NiPixelFormatDesc FMT_V8U8;
  static const NiPixelFormatDesc FMT_X8L8V8U8;
  static const NiPixelFormatDesc FMT_A1B5G5R5;
  static const NiPixelFormatDesc FMT_A1R5G5B5;
  static const NiPixelFormatDesc FMT_DXT1;
  static const NiPixelFormatDesc FMT_DXT3;
  static const NiPixelFormatDesc FMT_DXT5;
  static const NiPixelFormatDesc FMT_R16F;
  static const NiPixelFormatDesc FMT_R32F;
  static const NiPixelFormatDesc FMT_G16R16F;
  static const NiPixelFormatDesc FMT_G32R32F;
  static const NiPixelFormatDesc FMT_A16B16G16R16F;
  static const NiPixelFormatDesc FMT_A32B32G32R32F;
  static const NiPixelFormatDesc FMT_R16F_BE;
  static const NiPixelFormatDesc FMT_R32F_BE;
  static const NiPixelFormatDesc FMT_G16R16F_BE;
  static const NiPixelFormatDesc FMT_G32R32F_BE;
  static const NiPixelFormatDesc FMT_A16B16G16R16F_BE;
  static const NiPixelFormatDesc FMT_A32B32G32R32F_BE;
  static const NiPixelFormatDesc FMT_A1B5G5R5_BE;
  static const NiPixelFormatDesc FMT_A1R5G5B5_BE;
  static const NiPixelFormatDesc FMT_A4R4G4B4_BE;
  static const NiPixelFormatDesc FMT_R5G6B5_BE;
  static const NiPixelFormatDesc FMT_V8;
  static const NiPixelFormatDesc FMT_A8;
  static const NiPixelFormatDesc FMT_R3G3B2;
  static const NiPixelFormatDesc FMT_A8R3G3B2;
  static const NiPixelFormatDesc FMT_X1B5G5R5;
  static const NiPixelFormatDesc FMT_X1R5G5B5;
  static const NiPixelFormatDesc FMT_R5G6B5;
  static const NiPixelFormatDesc FMT_A4R4G4B4;
  static const NiPixelFormatDesc FMT_X4R4G4B4;
  static const NiPixelFormatDesc FMT_A2B10G10R10;
  static const NiPixelFormatDesc FMT_A2R10G10B10;
  static const NiPixelFormatDesc FMT_A2B10G10R10F;
  static const NiPixelFormatDesc FMT_G16R16;
  static const NiPixelFormatDesc FMT_R8G8B8;
  static const NiPixelFormatDesc FMT_A8R8G8B8;
  static const NiPixelFormatDesc FMT_X8R8G8B8;
  static const NiPixelFormatDesc FMT_X8B8G8R8;
  static const NiPixelFormatDesc FMT_B8G8R8A8;
  static const NiPixelFormatDesc FMT_L6V5U5;
  static const NiPixelFormatDesc FMT_A8P8;
  static const NiPixelFormatDesc FMT_L8;
  static const NiPixelFormatDesc FMT_L16;
  static const NiPixelFormatDesc FMT_A8L8;
  static const NiPixelFormatDesc FMT_A4L4;
  static const NiPixelFormatDesc FMT_Q8W8V8U8;
  static const NiPixelFormatDesc FMT_V16U16;
  static const NiPixelFormatDesc FMT_A2W10V10U10;
  static const NiPixelFormatDesc FMT_A2W10V10U10_SIGNED;
  static const NiPixelFormatDesc FMT_DEVICE_OTHER;
  static const NiPixelFormatDesc FMT_OPAQUE16;
  static const NiPixelFormatDesc FMT_OPAQUE32;
  static const NiPixelFormatDesc FMT_OPAQUE64;
  static const NiPixelFormatDesc FMT_D16;
  static const NiPixelFormatDesc FMT_D32;
  static const NiPixelFormatDesc FMT_D15S1;
  static const NiPixelFormatDesc FMT_D24S8;
  static const NiPixelFormatDesc FMT_D24FS8;
  static const NiPixelFormatDesc FMT_D24X8;
  static const NiPixelFormatDesc FMT_D24X4S4;

 private:
  // Index of the first slot holding the channel, or SLOT_COUNT.
  uint32_t FindSlot(Channel eChannel) const;

  uint8_t m_ucFlags;
  // The largest predefined format, four 32-bit floats, needs 128, which fits. A sum of 256 would
  // wrap to 0 in this byte.
  uint8_t m_ucBitsPerPixel;
  Kind m_eKind;
  uint32_t m_uiLayout;
  uint32_t m_uiRendererFormat;
  uint32_t m_uiRendererExtra;
  // Filled from the front, lowest bits first. In the predefined records the slots left over are
  // CHAN_EMPTY with 0 bits, so they add nothing to any position.
  Slot m_akSlots[SLOT_COUNT];
};

inline constexpr NiPixelFormatDesc::Slot NiPixelFormatDesc::EMPTY_SLOT = NiPixelFormatDesc::NoChannel();

// The predefined records. Shorthands keep the table readable: channels are
// listed from the least significant bits up; F marks a slot flag of 0.
namespace NiPixelFormatRecords {
using F = NiPixelFormatDesc;
using S = NiPixelFormatDesc::Slot;

constexpr S Unorm(F::Channel eChannel, uint8_t ucBits, uint8_t ucFlag = 1) {
  return S(eChannel, F::REPR_UNORM, ucBits, ucFlag);
}
constexpr S Half(F::Channel eChannel) { return S(eChannel, F::REPR_HALF_FLOAT, 16); }
// The width may be below 32: FMT_A2B10G10R10F has 10-bit float colours and FMT_D24FS8 a 24-bit
// float depth.
constexpr S Float(F::Channel eChannel, uint8_t ucBits = 32) { return S(eChannel, F::REPR_FLOAT, ucBits); }
constexpr S Index(uint8_t ucBits) { return S(F::CHAN_INDEX, F::REPR_PALETTE_INDEX, ucBits); }
// Gives REPR_NONE. A few records, such as FMT_X4R4G4B4 and FMT_D24X8, write their padding as
// Unorm(CHAN_PAD, ...) instead, and such a slot does not compare equal to one made here, even at
// the same width.
constexpr S Pad(uint8_t ucBits, uint8_t ucFlag = 1) { return S(F::CHAN_PAD, F::REPR_NONE, ucBits, ucFlag); }
// Has 0 bits because a compressed block holds no separate channel bits for a single pixel; the
// slot only marks the data as blocks.
constexpr S Block() { return S(F::CHAN_BLOCK, F::REPR_BLOCK, 0); }
// With the flag left at 1 this is the same value as NoChannel and EMPTY_SLOT.
constexpr S Empty(uint8_t ucFlag = 1) { return S(F::CHAN_EMPTY, F::REPR_NONE, 0, ucFlag); }

// The bit count is passed in rather than summed, so when a record's slots change its count must be
// changed by hand. A big-endian record gets flags of 0.
constexpr F Make(F::Kind eKind, uint8_t ucBits, bool bLittleEndian, S k0, S k1 = Empty(), S k2 = Empty(),
                 S k3 = Empty()) {
  return F(bLittleEndian ? F::FLAG_LITTLE_ENDIAN : 0, ucBits, eKind, 0, F::ANY_RENDERER_FORMAT, 0, k0, k1, k2, k3);
}
}  // namespace NiPixelFormatRecords

// Takes variable arguments because the number of slots differs between records. The PF_ and CHAN_
// names need no prefix in the table, since the initializer of a static member is looked up in the
// scope of its class; the helpers live outside the class and are written in full.
#define NI_PIXEL_FORMAT(name, ...) \
  inline constexpr NiPixelFormatDesc NiPixelFormatDesc::name = NiPixelFormatRecords::Make(__VA_ARGS__)

// Two pixels share a byte, so GetPixelStride gives 4 / 8 = 0 although the format is not
// compressed. Row sizes must be worked out from the bits per pixel.
NI_PIXEL_FORMAT(FMT_P4, PF_PAL, 4, true, NiPixelFormatRecords::Index(4));
NI_PIXEL_FORMAT(FMT_P4_ALPHA, PF_PALA, 4, true, NiPixelFormatRecords::Index(4));
NI_PIXEL_FORMAT(FMT_P8, PF_PAL, 8, true, NiPixelFormatRecords::Index(8));
NI_PIXEL_FORMAT(FMT_P8_ALPHA, PF_PALA, 8, true, NiPixelFormatRecords::Index(8));
NI_PIXEL_FORMAT(FMT_B8G8R8, PF_RGB, 24, true, NiPixelFormatRecords::Unorm(CHAN_RED, 8),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 8), NiPixelFormatRecords::Unorm(CHAN_BLUE, 8));
// Names run from the highest bits down, slots from the lowest up. Red is in the lowest byte of the
// word, so in little-endian memory the bytes come as red, green, blue, alpha.
NI_PIXEL_FORMAT(FMT_A8B8G8R8, PF_RGBA, 32, true, NiPixelFormatRecords::Unorm(CHAN_RED, 8),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 8), NiPixelFormatRecords::Unorm(CHAN_BLUE, 8),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8));
NI_PIXEL_FORMAT(FMT_V8U8, PF_BUMP, 16, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 8),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 8));
NI_PIXEL_FORMAT(FMT_X8L8V8U8, PF_BUMPLUMA, 32, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 8),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 8), NiPixelFormatRecords::Unorm(CHAN_LUMA, 8, 0),
                NiPixelFormatRecords::Pad(8, 0));
NI_PIXEL_FORMAT(FMT_A1B5G5R5, PF_RGBA, 16, true, NiPixelFormatRecords::Unorm(CHAN_RED, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 5), NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 1));
// Blue takes bits 0 to 4, green 5 to 9, red 10 to 14 and alpha bit 15, which gives the masks
// 0x001F, 0x03E0, 0x7C00 and 0x8000. FMT_A1B5G5R5 has red and blue swapped.
NI_PIXEL_FORMAT(FMT_A1R5G5B5, PF_RGBA, 16, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 5), NiPixelFormatRecords::Unorm(CHAN_RED, 5),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 1));
// The size is 0 because a block covers several pixels. Memory for these formats has to be counted
// in blocks, not from the bits per pixel or the stride.
NI_PIXEL_FORMAT(FMT_DXT1, PF_DXT1, 0, true, NiPixelFormatRecords::Block());
NI_PIXEL_FORMAT(FMT_DXT3, PF_DXT3, 0, true, NiPixelFormatRecords::Block());
NI_PIXEL_FORMAT(FMT_DXT5, PF_DXT5, 0, true, NiPixelFormatRecords::Block());
NI_PIXEL_FORMAT(FMT_R16F, PF_ONE_CHANNEL, 16, true, NiPixelFormatRecords::Half(CHAN_RED));
NI_PIXEL_FORMAT(FMT_R32F, PF_ONE_CHANNEL, 32, true, NiPixelFormatRecords::Float(CHAN_RED));
NI_PIXEL_FORMAT(FMT_G16R16F, PF_TWO_CHANNEL, 32, true, NiPixelFormatRecords::Half(CHAN_RED),
                NiPixelFormatRecords::Half(CHAN_GREEN));
NI_PIXEL_FORMAT(FMT_G32R32F, PF_TWO_CHANNEL, 64, true, NiPixelFormatRecords::Float(CHAN_RED),
                NiPixelFormatRecords::Float(CHAN_GREEN));
NI_PIXEL_FORMAT(FMT_A16B16G16R16F, PF_RGBA, 64, true, NiPixelFormatRecords::Half(CHAN_RED),
                NiPixelFormatRecords::Half(CHAN_GREEN), NiPixelFormatRecords::Half(CHAN_BLUE),
                NiPixelFormatRecords::Half(CHAN_ALPHA));
NI_PIXEL_FORMAT(FMT_A32B32G32R32F, PF_RGBA, 128, true, NiPixelFormatRecords::Float(CHAN_RED),
                NiPixelFormatRecords::Float(CHAN_GREEN), NiPixelFormatRecords::Float(CHAN_BLUE),
                NiPixelFormatRecords::Float(CHAN_ALPHA));
// The big-endian records repeat the slots of their little-endian twins and differ only in the
// flag. The slots describe the pixel word, not the bytes in memory, so masks and shifts hold only
// once the bytes have been read in the right order.
NI_PIXEL_FORMAT(FMT_R16F_BE, PF_ONE_CHANNEL, 16, false, NiPixelFormatRecords::Half(CHAN_RED));
NI_PIXEL_FORMAT(FMT_R32F_BE, PF_ONE_CHANNEL, 32, false, NiPixelFormatRecords::Float(CHAN_RED));
NI_PIXEL_FORMAT(FMT_G16R16F_BE, PF_TWO_CHANNEL, 32, false, NiPixelFormatRecords::Half(CHAN_RED),
                NiPixelFormatRecords::Half(CHAN_GREEN));
NI_PIXEL_FORMAT(FMT_G32R32F_BE, PF_TWO_CHANNEL, 64, false, NiPixelFormatRecords::Float(CHAN_RED),
                NiPixelFormatRecords::Float(CHAN_GREEN));
NI_PIXEL_FORMAT(FMT_A16B16G16R16F_BE, PF_RGBA, 64, false, NiPixelFormatRecords::Half(CHAN_RED),
                NiPixelFormatRecords::Half(CHAN_GREEN), NiPixelFormatRecords::Half(CHAN_BLUE),
                NiPixelFormatRecords::Half(CHAN_ALPHA));
NI_PIXEL_FORMAT(FMT_A32B32G32R32F_BE, PF_RGBA, 128, false, NiPixelFormatRecords::Float(CHAN_RED),
                NiPixelFormatRecords::Float(CHAN_GREEN), NiPixelFormatRecords::Float(CHAN_BLUE),
                NiPixelFormatRecords::Float(CHAN_ALPHA));
NI_PIXEL_FORMAT(FMT_A1B5G5R5_BE, PF_RGBA, 16, false, NiPixelFormatRecords::Unorm(CHAN_RED, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 5), NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 1));
NI_PIXEL_FORMAT(FMT_A1R5G5B5_BE, PF_RGBA, 16, false, NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 5), NiPixelFormatRecords::Unorm(CHAN_RED, 5),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 1));
NI_PIXEL_FORMAT(FMT_A4R4G4B4_BE, PF_RGBA, 16, false, NiPixelFormatRecords::Unorm(CHAN_BLUE, 4),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 4), NiPixelFormatRecords::Unorm(CHAN_RED, 4),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 4));
NI_PIXEL_FORMAT(FMT_R5G6B5_BE, PF_RGB, 16, false, NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 6), NiPixelFormatRecords::Unorm(CHAN_RED, 5));
NI_PIXEL_FORMAT(FMT_V8, PF_ONE_CHANNEL, 8, true, NiPixelFormatRecords::Unorm(CHAN_VALUE, 8));
NI_PIXEL_FORMAT(FMT_A8, PF_ONE_CHANNEL, 8, true, NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8));
// Ten bits per pixel, as the record has always said, though the channels sum to eight.
NI_PIXEL_FORMAT(FMT_R3G3B2, PF_RGB, 10, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 2),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 3), NiPixelFormatRecords::Unorm(CHAN_RED, 3),
                NiPixelFormatRecords::Pad(2));
// 2 + 3 + 3 = 8 bits of colour fill the low byte and alpha the high one, so alpha starts at bit 8.
NI_PIXEL_FORMAT(FMT_A8R3G3B2, PF_RGBA, 16, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 2),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 3), NiPixelFormatRecords::Unorm(CHAN_RED, 3),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8));
NI_PIXEL_FORMAT(FMT_X1B5G5R5, PF_RGB, 16, true, NiPixelFormatRecords::Unorm(CHAN_RED, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 5), NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Pad(1));
NI_PIXEL_FORMAT(FMT_X1R5G5B5, PF_RGB, 16, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 5), NiPixelFormatRecords::Unorm(CHAN_RED, 5),
                NiPixelFormatRecords::Pad(1));
NI_PIXEL_FORMAT(FMT_R5G6B5, PF_RGB, 16, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 5),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 6), NiPixelFormatRecords::Unorm(CHAN_RED, 5));
NI_PIXEL_FORMAT(FMT_A4R4G4B4, PF_RGBA, 16, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 4),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 4), NiPixelFormatRecords::Unorm(CHAN_RED, 4),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 4));
NI_PIXEL_FORMAT(FMT_X4R4G4B4, PF_RGB, 16, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 4),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 4), NiPixelFormatRecords::Unorm(CHAN_RED, 4),
                NiPixelFormatRecords::Unorm(CHAN_PAD, 4));
NI_PIXEL_FORMAT(FMT_A2B10G10R10, PF_RGBA, 32, true, NiPixelFormatRecords::Unorm(CHAN_RED, 10),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 10), NiPixelFormatRecords::Unorm(CHAN_BLUE, 10),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 2));
NI_PIXEL_FORMAT(FMT_A2R10G10B10, PF_RGBA, 32, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 10),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 10), NiPixelFormatRecords::Unorm(CHAN_RED, 10),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 2));
// Only the colours are floats; the 2 alpha bits stay REPR_UNORM, so the representation must be
// read slot by slot.
NI_PIXEL_FORMAT(FMT_A2B10G10R10F, PF_RGBA, 32, true, NiPixelFormatRecords::Float(CHAN_RED, 10),
                NiPixelFormatRecords::Float(CHAN_GREEN, 10), NiPixelFormatRecords::Float(CHAN_BLUE, 10),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 2));
NI_PIXEL_FORMAT(FMT_G16R16, PF_TWO_CHANNEL, 32, true, NiPixelFormatRecords::Unorm(CHAN_GREEN, 16),
                NiPixelFormatRecords::Unorm(CHAN_RED, 16));
NI_PIXEL_FORMAT(FMT_R8G8B8, PF_RGB, 24, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 8),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 8), NiPixelFormatRecords::Unorm(CHAN_RED, 8));
// Blue is in the lowest byte, so little-endian memory holds blue, green, red, alpha: red and blue
// trade places compared with FMT_A8B8G8R8.
NI_PIXEL_FORMAT(FMT_A8R8G8B8, PF_RGBA, 32, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 8),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 8), NiPixelFormatRecords::Unorm(CHAN_RED, 8),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8));
// The same colour positions as FMT_A8R8G8B8, but the top byte is padding and the kind is PF_RGB,
// so the alpha mask is 0 and the two do not match.
NI_PIXEL_FORMAT(FMT_X8R8G8B8, PF_RGB, 32, true, NiPixelFormatRecords::Unorm(CHAN_BLUE, 8),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 8), NiPixelFormatRecords::Unorm(CHAN_RED, 8),
                NiPixelFormatRecords::Pad(8));
NI_PIXEL_FORMAT(FMT_X8B8G8R8, PF_RGB, 32, true, NiPixelFormatRecords::Unorm(CHAN_RED, 8),
                NiPixelFormatRecords::Unorm(CHAN_GREEN, 8), NiPixelFormatRecords::Unorm(CHAN_BLUE, 8),
                NiPixelFormatRecords::Pad(8));
// Alpha is lowest here, so the colours start at bit 8 and little-endian memory holds alpha, red,
// green, blue.
NI_PIXEL_FORMAT(FMT_B8G8R8A8, PF_RGBA, 32, true, NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8),
                NiPixelFormatRecords::Unorm(CHAN_RED, 8), NiPixelFormatRecords::Unorm(CHAN_GREEN, 8),
                NiPixelFormatRecords::Unorm(CHAN_BLUE, 8));
NI_PIXEL_FORMAT(FMT_L6V5U5, PF_BUMPLUMA, 16, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 5),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 5), NiPixelFormatRecords::Unorm(CHAN_LUMA, 6, 0),
                NiPixelFormatRecords::Empty(0));
// Holds a palette index in the low byte although its kind is PF_TWO_CHANNEL, so a test for the
// palette kinds alone does not find it; look for CHAN_INDEX.
NI_PIXEL_FORMAT(FMT_A8P8, PF_TWO_CHANNEL, 16, true, NiPixelFormatRecords::Index(8),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8));
NI_PIXEL_FORMAT(FMT_L8, PF_ONE_CHANNEL, 8, true, NiPixelFormatRecords::Unorm(CHAN_LUMA, 8));
NI_PIXEL_FORMAT(FMT_L16, PF_ONE_CHANNEL, 16, true, NiPixelFormatRecords::Unorm(CHAN_LUMA, 16));
NI_PIXEL_FORMAT(FMT_A8L8, PF_TWO_CHANNEL, 16, true, NiPixelFormatRecords::Unorm(CHAN_LUMA, 8),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 8));
NI_PIXEL_FORMAT(FMT_A4L4, PF_TWO_CHANNEL, 8, true, NiPixelFormatRecords::Unorm(CHAN_LUMA, 4),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 4));
NI_PIXEL_FORMAT(FMT_Q8W8V8U8, PF_BUMP, 32, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 8),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 8), NiPixelFormatRecords::Unorm(CHAN_OFFSET_W, 8),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_Q, 8));
NI_PIXEL_FORMAT(FMT_V16U16, PF_BUMP, 32, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 16),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 16));
NI_PIXEL_FORMAT(FMT_A2W10V10U10, PF_BUMP, 32, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 10),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 11), NiPixelFormatRecords::Unorm(CHAN_OFFSET_W, 11));
// 10 + 10 + 10 + 2 = 32 bits, so CHAN_OFFSET_W starts at bit 20. In the record above, with widths
// of 10, 11 and 11, it starts at bit 21 and there is no alpha.
NI_PIXEL_FORMAT(FMT_A2W10V10U10_SIGNED, PF_BUMP, 32, true, NiPixelFormatRecords::Unorm(CHAN_OFFSET_U, 10),
                NiPixelFormatRecords::Unorm(CHAN_OFFSET_V, 10), NiPixelFormatRecords::Unorm(CHAN_OFFSET_W, 10),
                NiPixelFormatRecords::Unorm(CHAN_ALPHA, 2));
// States no size at all, so its stride is 0 without being compressed.
NI_PIXEL_FORMAT(FMT_DEVICE_OTHER, PF_ONE_CHANNEL, 0, true, NiPixelFormatRecords::Pad(0));
// The opaque records tell only the size: their single slot is padding and no colour channel can be
// found in them. The stride still works, giving 2, 4 and 8 bytes.
NI_PIXEL_FORMAT(FMT_OPAQUE16, PF_ONE_CHANNEL, 16, true, NiPixelFormatRecords::Pad(16));
NI_PIXEL_FORMAT(FMT_OPAQUE32, PF_ONE_CHANNEL, 32, true, NiPixelFormatRecords::Pad(32));
NI_PIXEL_FORMAT(FMT_OPAQUE64, PF_ONE_CHANNEL, 64, true, NiPixelFormatRecords::Pad(64));
NI_PIXEL_FORMAT(FMT_D16, PF_DEPTH_STENCIL, 16, true, NiPixelFormatRecords::Unorm(CHAN_DEPTH, 16));
NI_PIXEL_FORMAT(FMT_D32, PF_DEPTH_STENCIL, 32, true, NiPixelFormatRecords::Unorm(CHAN_DEPTH, 32));
// Stencil is the lowest bit, so the depth value is the word shifted down by 1.
NI_PIXEL_FORMAT(FMT_D15S1, PF_DEPTH_STENCIL, 16, true, NiPixelFormatRecords::Unorm(CHAN_STENCIL, 1),
                NiPixelFormatRecords::Unorm(CHAN_DEPTH, 15));
NI_PIXEL_FORMAT(FMT_D24S8, PF_DEPTH_STENCIL, 32, true, NiPixelFormatRecords::Unorm(CHAN_STENCIL, 8),
                NiPixelFormatRecords::Unorm(CHAN_DEPTH, 24));
NI_PIXEL_FORMAT(FMT_D24FS8, PF_DEPTH_STENCIL, 32, true, NiPixelFormatRecords::Unorm(CHAN_STENCIL, 8),
                NiPixelFormatRecords::Float(CHAN_DEPTH, 24));
// The padding takes the place of the stencil bits, so depth stays at bit 8 as in FMT_D24S8 while
// the stencil mask is 0.
NI_PIXEL_FORMAT(FMT_D24X8, PF_DEPTH_STENCIL, 32, true, NiPixelFormatRecords::Unorm(CHAN_PAD, 8),
                NiPixelFormatRecords::Unorm(CHAN_DEPTH, 24));
NI_PIXEL_FORMAT(FMT_D24X4S4, PF_DEPTH_STENCIL, 32, true, NiPixelFormatRecords::Unorm(CHAN_STENCIL, 4),
                NiPixelFormatRecords::Unorm(CHAN_PAD, 4), NiPixelFormatRecords::Unorm(CHAN_DEPTH, 24));

#undef NI_PIXEL_FORMAT
