/*
 * Parses a DDS header into two descriptions, the pixel layout in the file and the layout of the
 * image to build, then fills the image face by face and level by level. When both layouts agree,
 * the bytes are read straight into the image; otherwise ReadPackedLevel converts them using the
 * channel masks from the header. The header must be read first and in order, since it sets the
 * stream's byte order and leaves it at the first pixel. A failed read or an unsupported header
 * ends in a null result.
 */
#include "engine/scene/NiDdsFileReader.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t DDS_MAGIC = 0x20534444;  // "DDS "
constexpr uint32_t DDS_MAGIC_SWAPPED = 0x44445320;
constexpr uint32_t HEADER_SIZE = 124;
constexpr uint32_t REQUIRED_FLAGS = 0x1007;  // caps, height, width, pixel format
constexpr uint32_t FLAG_DEPTH = 0x800000;
constexpr uint32_t PIXEL_ALPHA = 0x1;
constexpr uint32_t PIXEL_FOURCC = 0x4;
constexpr uint32_t PIXEL_RGB = 0x40;
constexpr uint32_t CAPS_COMPLEX = 0x8;
constexpr uint32_t CAPS_TEXTURE = 0x1000;
constexpr uint32_t CAPS_MIPMAP = 0x400000;
constexpr uint32_t CAPS2_CUBEMAP = 0x200;
constexpr uint32_t CAPS2_ALL_FACES = 0xFC00;
constexpr uint32_t CAPS2_VOLUME = 0x200000;

// The first character lands in the lowest byte, as in a little-endian file: "DXT1" gives
// 0x31545844. The array size of 5 admits only four characters and the terminator, and the casts to
// uint8_t keep a negative char from spreading into the upper bytes.
constexpr uint32_t FourCC(const char (&acCode)[5]) {
  return uint32_t(uint8_t(acCode[0])) | uint32_t(uint8_t(acCode[1])) << 8 | uint32_t(uint8_t(acCode[2])) << 16 |
         uint32_t(uint8_t(acCode[3])) << 24;
}

// The floating-point formats put a plain number in the four-character field instead of letters, so
// one table serves both kinds.
const std::pair<uint32_t, const NiPixelFormatDesc*> g_akFourCCs[] = {
    {FourCC("DXT1"), &NiPixelFormatDesc::FMT_DXT1},
    {FourCC("DXT3"), &NiPixelFormatDesc::FMT_DXT3},
    {FourCC("DXT5"), &NiPixelFormatDesc::FMT_DXT5},
    {111, &NiPixelFormatDesc::FMT_R16F},
    {112, &NiPixelFormatDesc::FMT_G16R16F},
    {113, &NiPixelFormatDesc::FMT_A16B16G16R16F},
    {114, &NiPixelFormatDesc::FMT_R32F},
    {115, &NiPixelFormatDesc::FMT_G32R32F},
    {116, &NiPixelFormatDesc::FMT_A32B32G32R32F},
};

// A channel of a packed pixel widened to 8 bits: the value moves to the top
// and its high bits repeat in the bits freed below it.
struct PackedChannel {
  explicit PackedChannel(uint32_t uiMask) : m_uiMask(uiMask) {
    // The test of uiMask itself ends the loop for an absent channel, whose mask is 0; its shift
    // and bit count then stay 0.
    while (uiMask && (uiMask & 1) == 0) {
      uiMask >>= 1;
      ++m_uiShift;
    }
    m_uiBits = NiPixelFormatDesc::CountSetBits(m_uiMask);
  }
  uint8_t Widen(uint32_t uiPixel) const {
    uint32_t uiValue = (uiPixel & m_uiMask) >> m_uiShift;
    // Must come before the widening below: with 0 bits, uiFill would start at 0 and doubling would
    // never bring it to 8.
    if (m_uiBits == 0) return 0;
    // Wider channels lose their low bits; a 10-bit value is shifted down by 2.
    if (m_uiBits >= 8) return static_cast<uint8_t>(uiValue >> (m_uiBits - 8));
    uint32_t uiWide = uiValue << (8 - m_uiBits);
    // The filled part doubles each round, so full input gives 255. Five bits 0x12 become 0x90,
    // then 0x94; a single set bit goes 0x80, 0xC0, 0xF0, 0xFF.
    for (uint32_t uiFill = m_uiBits; uiFill < 8; uiFill *= 2) uiWide |= uiWide >> uiFill;
    return static_cast<uint8_t>(uiWide);
  }

  uint32_t m_uiMask;
  uint32_t m_uiShift = 0;
  uint32_t m_uiBits = 0;
};

// Reads through a 512-byte buffer, which holds 256 pixels of 16 bits or 128 of 32; 300 pixels of
// 16 bits take a piece of 256 and one of 44. A failed read leaves the output partly written, and
// the caller must discard it.
template <class T>
bool ConvertPixels(ImageFileStream& kStream, const uint32_t (&auiMasks)[4], uint32_t uiOutStride, uint8_t* pucOut,
                   uint32_t uiPixels) {
  const PackedChannel akChannels[4] = {PackedChannel(auiMasks[0]), PackedChannel(auiMasks[1]),
                                       PackedChannel(auiMasks[2]), PackedChannel(auiMasks[3])};
  T aPiece[512 / sizeof(T)];
  while (uiPixels > 0) {
    uint32_t uiCount = std::min<uint32_t>(uiPixels, sizeof(aPiece) / sizeof(T));
    if (!kStream.ReadArray(aPiece, uiCount)) return false;
    for (uint32_t i = 0; i < uiCount; ++i, pucOut += uiOutStride) {
      for (uint32_t c = 0; c < 3; ++c) pucOut[c] = akChannels[c].Widen(aPiece[i]);
      // A file without an alpha mask gives opaque pixels, not the 0 that Widen returns for an
      // empty channel.
      if (uiOutStride == 4) pucOut[3] = akChannels[3].m_uiBits ? akChannels[3].Widen(aPiece[i]) : 255;
    }
    uiPixels -= uiCount;
  }
  return true;
}

}  // namespace

bool NiDdsFileReader::ReadPixelFormat(ImageFileStream& kStream, FileHeader& kFile) {
  uint32_t uiSize = 0, uiFlags = 0, uiFourCC = 0;
  if (!kStream.Read(uiSize) || !kStream.Read(uiFlags) || !kStream.Read(uiFourCC)) return false;
  Header& kImage = kFile.m_kImage;
  if (uiFlags & PIXEL_FOURCC) {
    const auto* pkFound = std::find_if(std::begin(g_akFourCCs), std::end(g_akFourCCs),
                                       [uiFourCC](const auto& kEntry) { return kEntry.first == uiFourCC; });
    if (pkFound == std::end(g_akFourCCs)) return false;
    kImage.m_kFormat = kFile.m_kFileFormat = *pkFound->second;
    // Passes over the bit count and the four masks, five 4-byte fields that the other branch
    // reads, so both branches leave the stream at the same place.
    return kStream.Skip(20);
  }
  uint32_t uiBitCount = 0;
  if ((uiFlags & PIXEL_RGB) == 0 || !kStream.Read(uiBitCount) || !kStream.ReadArray(kFile.m_auiMasks, 4)) return false;
  if (uiBitCount != 16 && uiBitCount != 24 && uiBitCount != 32) return false;
  // Without the alpha flag the mask is not to be relied on; clearing it makes ConvertPixels write
  // 255.
  if ((uiFlags & PIXEL_ALPHA) == 0) kFile.m_auiMasks[3] = 0;
  const uint32_t* puiMasks = kFile.m_auiMasks;
  kFile.m_kFileFormat.FromChannelMasks(static_cast<uint8_t>(uiBitCount), puiMasks[0], puiMasks[1], puiMasks[2],
                                       puiMasks[3]);
  // 32-bit pixels become RGBA even without alpha, 16-bit ones only when they have an alpha mask:
  // 5-6-5 becomes RGB, 1-5-5-5 with alpha RGBA. 24-bit pixels become RGB.
  bool bRgba = uiBitCount == 32 || (uiBitCount == 16 && puiMasks[3] != 0);
  kImage.m_kFormat = bRgba ? NiPixelFormatDesc::FMT_A8B8G8R8 : NiPixelFormatDesc::FMT_B8G8R8;
  return true;
}

bool NiDdsFileReader::ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile) {
  // Swapping is off for the magic number, because the value it then shows decides the order for
  // all later fields.
  kStream.SetEndianSwap(false);
  uint32_t uiMagic = 0;
  if (!kStream.Read(uiMagic)) return false;
  if (uiMagic == DDS_MAGIC_SWAPPED) kStream.SetEndianSwap(true);
  else if (uiMagic != DDS_MAGIC) return false;

  uint32_t uiSize = 0, uiFlags = 0, uiHeight = 0, uiWidth = 0, uiPitch = 0, uiDepth = 0, uiMipmaps = 0;
  // These seven fields and the skip take 72 bytes, the pixel format 32, the two caps fields 8 and
  // the last skip 12: 124 in all, the value HEADER_SIZE demands.
  bool bRead = kStream.Read(uiSize) && kStream.Read(uiFlags) && kStream.Read(uiHeight) && kStream.Read(uiWidth) &&
               kStream.Read(uiPitch) && kStream.Read(uiDepth) && kStream.Read(uiMipmaps) && kStream.Skip(44);
  if (!bRead || uiSize != HEADER_SIZE || (uiFlags & REQUIRED_FLAGS) != REQUIRED_FLAGS) return false;
  if ((uiFlags & FLAG_DEPTH) && uiDepth != 0) return false;
  if (!IsUsableSide(uiWidth) || !IsUsableSide(uiHeight) || !ReadPixelFormat(kStream, kFile)) return false;

  uint32_t uiCaps = 0, uiCaps2 = 0;
  if (!kStream.Read(uiCaps) || !kStream.Read(uiCaps2) || !kStream.Skip(12)) return false;
  if ((uiCaps & (CAPS_COMPLEX | CAPS_TEXTURE | CAPS_MIPMAP)) == 0 || (uiCaps2 & CAPS2_VOLUME)) return false;
  Header& kImage = kFile.m_kImage;
  kImage.m_uiFaces = 1;
  if (uiCaps2 & CAPS2_CUBEMAP) {
    // The six face bits must all be set; a partial cube map is refused, so a face count is either
    // 1 or 6.
    if ((uiCaps2 & CAPS2_ALL_FACES) != CAPS2_ALL_FACES) return false;
    kImage.m_uiFaces = 6;
  }
  // Both caps bits are needed for a level chain, and a stated count of 1 is treated as a plain
  // image.
  kImage.m_bMipmaps = (uiCaps & (CAPS_MIPMAP | CAPS_COMPLEX)) == (CAPS_MIPMAP | CAPS_COMPLEX) && uiMipmaps != 1;
  kImage.m_uiLevels = kImage.m_bMipmaps ? uiMipmaps : 1;
  if (kImage.m_uiLevels > NiPixelData::MAX_LEVELS) return false;
  kImage.m_uiWidth = uiWidth;
  kImage.m_uiHeight = uiHeight;
  return true;
}

NiPixelData* NiDdsFileReader::DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) {
  FileHeader kFile;
  if (!ReadFileHeader(kStream, kFile)) return nullptr;
  const Header& kImage = kFile.m_kImage;
  uint64_t uiFileBytes = NiPixelBlock::ComputeFaceSize(kImage.m_uiWidth, kImage.m_uiHeight, kFile.m_kFileFormat,
                                                      kImage.m_uiLevels);
  // Checked before the image is prepared, so a header promising more pixels than the stream holds
  // costs no allocation. Dividing the remaining bytes avoids multiplying the face size: with 600
  // bytes left, each of six faces may take 100.
  if (uiFileBytes > kStream.GetRemaining() / kImage.m_uiFaces) return nullptr;

  NiPixelData* pkImage = PrepareImage(kImage, pkReuse, true);
  if (pkImage == nullptr) return nullptr;
  bool bStraight = kFile.m_kFileFormat == kImage.m_kFormat;
  // The file stores the whole level chain of one face before the next face, so faces must be the
  // outer loop.
  for (uint32_t uiFace = 0; uiFace < pkImage->GetNumFaces(); ++uiFace) {
    for (uint32_t uiLevel = 0; uiLevel < pkImage->GetNumMipmapLevels(); ++uiLevel) {
      uint8_t* pucLevel = pkImage->GetPixels(uiLevel, uiFace);
      bool bRead = bStraight ? kStream.ReadArray(pucLevel, pkImage->GetSizeInBytes(uiLevel))
                             : ReadPackedLevel(kStream, kFile, pucLevel,
                                               pkImage->GetWidth(uiLevel) * pkImage->GetHeight(uiLevel));
      if (!bRead) return Discard(pkImage, pkReuse);
    }
  }
  return pkImage;
}

bool NiDdsFileReader::ReadPackedLevel(ImageFileStream& kStream, const FileHeader& kFile, uint8_t* pucOut,
                                      uint32_t uiPixels) {
  uint32_t uiOutStride = kFile.m_kImage.m_kFormat.GetPixelStride();
  switch (kFile.m_kFileFormat.GetBitsPerPixel()) {
    case 16:
      return ConvertPixels<uint16_t>(kStream, kFile.m_auiMasks, uiOutStride, pucOut, uiPixels);
    case 32:
      return ConvertPixels<uint32_t>(kStream, kFile.m_auiMasks, uiOutStride, pucOut, uiPixels);
    default:
      // 24-bit pixels already have the output's three bytes each, so they are read in place
      // without a buffer.
      if (!kStream.ReadArray(pucOut, uiPixels * 3)) return false;
      // With red in the top byte of the mask, blue comes first in the file. The bytes 10, 20, 30
      // become 30, 20, 10.
      if (kFile.m_auiMasks[0] == 0xFF0000) {
        for (uint32_t i = 0; i < uiPixels; ++i) std::swap(pucOut[i * 3], pucOut[i * 3 + 2]);
      }
      return true;
  }
}
