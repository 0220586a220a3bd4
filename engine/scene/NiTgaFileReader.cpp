/*
 * Decodes a Targa image in one forward pass over the stream: the header is checked and turned into
 * a pixel format, the colour map is read, then row after row is read and converted into the image.
 * ReadFileHeader fills the FileHeader that the later steps rely on, so the depths and entry sizes
 * it lets through are the only ones they have to handle. DoReadFile keeps one RunState for the
 * whole image, and a failed read at any step makes the whole load fail.
 */
#include "engine/scene/NiTgaFileReader.h"

#include <cstring>

namespace {

constexpr uint8_t DESCRIPTOR_TOP_DOWN = 0x20;
constexpr uint32_t MAX_MAP_END = 16382;
// A packet header byte stands for at most 128 pixels.
constexpr uint64_t MAX_PIXELS_PER_PACKET = 128;

// Red sits in bits 10 to 14, green in 5 to 9 and blue in 0 to 4; each lands in the top five bits
// of its byte with the low three bits zero. 0x7FFF therefore gives 248, 248, 248 and not 255. The
// top bit is dropped and alpha is always 255.
NiPalette::Entry FromFiveFiveFive(uint8_t ucLow, uint8_t ucHigh) {
  return {static_cast<uint8_t>((ucHigh & 0x7C) << 1), static_cast<uint8_t>(((ucLow >> 2) & 0x38) | (ucHigh << 6)),
          static_cast<uint8_t>(ucLow << 3), 255};
}

// A colour map entry or a true-colour pixel of the given size, as red,
// green, blue and alpha.
NiPalette::Entry FromFile(const uint8_t* pucIn, uint32_t uiBits) {
  switch (uiBits) {
    case 8:
      return {pucIn[0], pucIn[0], pucIn[0], 255};
    case 15:
    case 16:
      return FromFiveFiveFive(pucIn[0], pucIn[1]);
    case 24:
      return {pucIn[2], pucIn[1], pucIn[0], 255};
    // Reached for 32 bits only, as ReadFileHeader refuses other sizes; the file stores blue,
    // green, red, alpha.
    default:
      return {pucIn[2], pucIn[1], pucIn[0], pucIn[3]};
  }
}

uint32_t BytesOf(uint32_t uiBits) { return (uiBits + 7) / 8; }

}  // namespace

bool NiTgaFileReader::ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile) {
  kStream.SetEndianSwap(false);
  uint8_t ucIdLength = 0, ucMapType = 0, ucEntrySize = 0, ucDepth = 0, ucDescriptor = 0;
  uint16_t usMapFirst = 0, usMapLength = 0, usOrigin = 0, usWidth = 0, usHeight = 0;
  // The fields are read in file order and the chain stops at the first failed read. Both origin
  // fields go into one variable because neither is used. Skipping the id text leaves the stream at
  // the colour map.
  bool bRead = kStream.Read(ucIdLength) && kStream.Read(ucMapType) && kStream.Read(kFile.m_ucImageType) &&
               kStream.Read(usMapFirst) && kStream.Read(usMapLength) && kStream.Read(ucEntrySize) &&
               kStream.Read(usOrigin) && kStream.Read(usOrigin) && kStream.Read(usWidth) && kStream.Read(usHeight) &&
               kStream.Read(ucDepth) && kStream.Read(ucDescriptor) && kStream.Skip(ucIdLength);
  if (!bRead || !IsUsableSide(usWidth) || !IsUsableSide(usHeight)) return false;
  switch (kFile.m_ucImageType) {
    case 1:
    case 9:
      kFile.m_bColourMapped = true;
      break;
    case 2:
    case 3:
    case 10:
    case 11:
      break;
    default:
      return false;
  }
  // The coded types are the plain ones plus 8 (9, 10 and 11 for 1, 2 and 3); the switch has
  // already refused everything else.
  kFile.m_bRunLength = kFile.m_ucImageType >= 9;
  kFile.m_bBottomUp = (ucDescriptor & DESCRIPTOR_TOP_DOWN) == 0;
  kFile.m_bHasMap = ucMapType == 1;
  kFile.m_uiMapFirst = usMapFirst;
  kFile.m_uiMapLength = usMapLength;
  kFile.m_uiMapEntrySize = ucEntrySize;
  kFile.m_uiPixelDepth = ucDepth;
  if (kFile.m_bHasMap) {
    if (kFile.m_uiMapFirst + kFile.m_uiMapLength > MAX_MAP_END) return false;
    if (ucEntrySize != 8 && ucEntrySize != 15 && ucEntrySize != 16 && ucEntrySize != 24 && ucEntrySize != 32) {
      return false;
    }
  }

  Header& kImage = kFile.m_kImage;
  kImage.m_uiWidth = usWidth;
  kImage.m_uiHeight = usHeight;
  kImage.m_bMipmaps = false;
  if (kFile.m_bColourMapped) {
    if (!kFile.m_bHasMap || kFile.m_uiMapLength == 0) return false;
    bool bAlpha = ucEntrySize == 32;
    switch (ucDepth) {
      case 4:
        // Half-byte pixels cannot be counted into run-length packets.
        if (kFile.m_bRunLength) return false;
        kImage.m_kFormat = bAlpha ? NiPixelFormatDesc::FMT_P4_ALPHA : NiPixelFormatDesc::FMT_P4;
        break;
      case 8:
        kImage.m_kFormat = bAlpha ? NiPixelFormatDesc::FMT_P8_ALPHA : NiPixelFormatDesc::FMT_P8;
        break;
      case 15:
      case 16:
        // Indices this wide are replaced by colours in ConvertRow, so the entry size decides about
        // alpha, not the depth.
        kImage.m_kFormat = bAlpha ? NiPixelFormatDesc::FMT_A8B8G8R8 : NiPixelFormatDesc::FMT_B8G8R8;
        break;
      default:
        return false;
    }
  } else {
    // Types 2 and 3 are not told apart from here on: an 8-bit image of either type is grey.
    if (ucDepth != 8 && ucDepth != 15 && ucDepth != 16 && ucDepth != 24 && ucDepth != 32) return false;
    kImage.m_kFormat = ucDepth == 32 ? NiPixelFormatDesc::FMT_A8B8G8R8 : NiPixelFormatDesc::FMT_B8G8R8;
  }
  // Zero marks packed half-byte pixels, since BytesOf(4) would give 1 and look like 8 bits. A
  // depth of 15 rounds up to 2 bytes.
  kFile.m_uiFileBytesPerPixel = ucDepth == 4 ? 0 : BytesOf(ucDepth);
  return true;
}

bool NiTgaFileReader::ReadColourMap(ImageFileStream& kStream, const FileHeader& kFile,
                                    std::vector<NiPalette::Entry>& kMap) {
  if (!kFile.m_bHasMap) return true;
  // A map in a true-colour file is read as well, so that the stream then stands at the first
  // pixel.
  uint32_t uiEntryBytes = BytesOf(kFile.m_uiMapEntrySize);
  std::vector<uint8_t> kBytes(static_cast<size_t>(kFile.m_uiMapLength) * uiEntryBytes);
  if (!kStream.ReadArray(kBytes.data(), static_cast<uint32_t>(kBytes.size()))) return false;
  kMap.resize(kFile.m_uiMapLength);
  for (uint32_t i = 0; i < kFile.m_uiMapLength; ++i) kMap[i] = FromFile(&kBytes[i * uiEntryBytes], kFile.m_uiMapEntrySize);
  return true;
}

NiPixelData* NiTgaFileReader::DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) {
  FileHeader kFile;
  std::vector<NiPalette::Entry> kMap;
  if (!ReadFileHeader(kStream, kFile) || !ReadColourMap(kStream, kFile, kMap)) return nullptr;
  const Header& kImage = kFile.m_kImage;
  uint64_t uiPixels = uint64_t{kImage.m_uiWidth} * kImage.m_uiHeight;
  uint32_t uiFileRow = kFile.m_uiFileBytesPerPixel ? kImage.m_uiWidth * kFile.m_uiFileBytesPerPixel
                                                   : kImage.m_uiWidth / 2;
  // The fewest bytes the pixels can take: one header and one pixel for every 128 pixels when
  // run-length coded. For 256 x 256 at 24 bits that is 65536 * 4 / 128 = 2048 bytes. A file with
  // less left is refused before memory is set aside for the size it claims.
  uint64_t uiLeast = kFile.m_bRunLength ? uiPixels * (1 + kFile.m_uiFileBytesPerPixel) / MAX_PIXELS_PER_PACKET
                                        : uint64_t{uiFileRow} * kImage.m_uiHeight;
  if (uiLeast > kStream.GetRemaining()) return nullptr;

  NiPixelData* pkImage = PrepareImage(kImage, pkReuse);
  if (pkImage == nullptr) return nullptr;
  const uint32_t uiOutRow = kFile.m_uiFileBytesPerPixel ? kImage.m_uiWidth * pkImage->GetPixelStride() : uiFileRow;
  std::vector<uint8_t> kRow(uiFileRow);
  RunState kRun;
  for (uint32_t uiLine = 0; uiLine < kImage.m_uiHeight; ++uiLine) {
    if (!ReadRow(kStream, kFile, kRun, kRow.data())) return Discard(pkImage, pkReuse);
    // With 4 rows stored bottom-up, file row 0 goes to image row 3.
    uint32_t uiTarget = kFile.m_bBottomUp ? kImage.m_uiHeight - 1 - uiLine : uiLine;
    ConvertRow(kFile, kMap, kRow.data(), pkImage->GetPixels(0, 0) + static_cast<size_t>(uiTarget) * uiOutRow,
               uiOutRow);
  }
  // Images with 15- or 16-bit indices already hold colours at this point and get no palette.
  if (kFile.m_bColourMapped && kImage.m_kFormat.GetKind() != NiPixelFormatDesc::PF_RGB &&
      kImage.m_kFormat.GetKind() != NiPixelFormatDesc::PF_RGBA) {
    pkImage->SetPalette(new NiPalette(kFile.m_uiMapEntrySize == 32, kFile.m_uiMapLength, kMap.data()));
  }
  return pkImage;
}

bool NiTgaFileReader::ReadRow(ImageFileStream& kStream, const FileHeader& kFile, RunState& kRun, uint8_t* pucRow) {
  const uint32_t uiWidth = kFile.m_kImage.m_uiWidth;
  const uint32_t uiPixelBytes = kFile.m_uiFileBytesPerPixel;
  if (!kFile.m_bRunLength) return kStream.ReadArray(pucRow, uiPixelBytes ? uiWidth * uiPixelBytes : uiWidth / 2);
  for (uint32_t x = 0; x < uiWidth; ++x, pucRow += uiPixelBytes) {
    if (kRun.m_uiRemaining == 0) {
      uint8_t ucPacket = 0;
      if (!kStream.Read(ucPacket)) return false;
      kRun.m_bRun = (ucPacket & 0x80) != 0;
      // The low seven bits hold the count less one: 0x80 is a run of 1 and 0xFF a run of 128,
      // while 0x00 to 0x7F announce 1 to 128 separate pixels.
      kRun.m_uiRemaining = kRun.m_bRun ? ucPacket - 127u : ucPacket + 1u;
      if (kRun.m_bRun && !kStream.ReadArray(kRun.m_aucPixel, uiPixelBytes)) return false;
    }
    if (kRun.m_bRun) {
      std::memcpy(pucRow, kRun.m_aucPixel, uiPixelBytes);
    } else if (!kStream.ReadArray(pucRow, uiPixelBytes)) {
      return false;
    }
    --kRun.m_uiRemaining;
  }
  return true;
}

void NiTgaFileReader::ConvertRow(const FileHeader& kFile, const std::vector<NiPalette::Entry>& kMap,
                                 const uint8_t* pucIn, uint8_t* pucOut, uint32_t uiOutBytes) {
  const uint32_t uiFirst = kFile.m_uiMapFirst;
  const uint32_t uiDepth = kFile.m_uiPixelDepth;
  if (kFile.m_bColourMapped && uiDepth <= 8) {
    for (uint32_t i = 0; i < uiOutBytes; ++i) pucOut[i] = static_cast<uint8_t>(pucIn[i] - uiFirst);
    return;
  }
  const uint32_t uiOutStride = kFile.m_kImage.m_kFormat.GetPixelStride();
  const uint32_t uiInStride = kFile.m_uiFileBytesPerPixel;
  for (uint32_t uiOut = 0; uiOut < uiOutBytes; uiOut += uiOutStride, pucIn += uiInStride) {
    NiPalette::Entry kColour = {0, 0, 0, 0};
    if (kFile.m_bColourMapped) {
      // The subtraction is unsigned, so an index below the first entry wraps to a huge number and
      // fails the same test as one past the end: with first entry 10, index 3 is out of range.
      // Such pixels stay 0, 0, 0, 0.
      uint32_t uiIndex = static_cast<uint32_t>(pucIn[0] | pucIn[1] << 8) - uiFirst;
      if (uiIndex < kMap.size()) kColour = kMap[uiIndex];
    } else {
      kColour = FromFile(pucIn, uiDepth);
    }
    // Entry bytes run red, green, blue, alpha, so a stride of 3 copies the colour and leaves out
    // alpha.
    std::memcpy(pucOut + uiOut, &kColour, uiOutStride);
  }
}
