/*
 * Decodes a bitmap in one forward pass over the stream. ReadFileHeader checks the headers and
 * fills a FileHeader, DoReadFile takes the palette and moves on to the pixels, and ReadRows
 * converts them line by line into the image. Each step relies on the stream standing exactly where
 * the one before left it, so even fields of no interest are read or skipped.
 */
#include "engine/scene/NiBmpFileReader.h"

#include <algorithm>
#include <vector>

#include "engine/system/NiMemcpy.h"

namespace {

constexpr uint16_t BMP_MAGIC = 0x4D42;  // "BM"
constexpr uint32_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t MAX_COLOURS = 256;

// Rows in the file are filled up to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes
// and are stored as 16.
uint32_t PaddedRow(uint64_t uiBytes) { return static_cast<uint32_t>((uiBytes + 3) & ~uint64_t{3}); }

}  // namespace

bool NiBmpFileReader::ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile) {
  kStream.SetEndianSwap(false);
  uint16_t usMagic = 0, usReserved = 0, usPlanes = 0, usBitCount = 0;
  uint32_t uiFileSize = 0, uiCompression = 0, uiImageSize = 0, uiColours = 0, uiImportant = 0;
  int32_t iWidth = 0, iHeight = 0, iResolution = 0;
  if (!kStream.Read(usMagic) || usMagic != BMP_MAGIC) return false;
  // The order of the reads is the file's layout; the reserved and resolution fields come in pairs
  // and are read only to get past them.
  bool bRead = kStream.Read(uiFileSize) && kStream.Read(usReserved) && kStream.Read(usReserved) &&
               kStream.Read(kFile.m_uiPixelOffset) && kStream.Read(kFile.m_uiInfoSize) && kStream.Read(iWidth) &&
               kStream.Read(iHeight) && kStream.Read(usPlanes) && kStream.Read(usBitCount) &&
               kStream.Read(uiCompression) && kStream.Read(uiImageSize) && kStream.Read(iResolution) &&
               kStream.Read(iResolution) && kStream.Read(uiColours) && kStream.Read(uiImportant);
  // The lower limit also keeps the subtraction below from wrapping; a 124-byte info header leaves
  // 84 bytes to skip.
  if (!bRead || kFile.m_uiInfoSize < INFO_HEADER_SIZE) return false;
  // Later info headers are longer; what follows them is read from its place.
  if (!kStream.Skip(kFile.m_uiInfoSize - INFO_HEADER_SIZE)) return false;

  Header& kImage = kFile.m_kImage;
  switch (usBitCount) {
    case 4:
    case 8:
      kImage.m_kFormat = NiPixelFormatDesc::FMT_P8;
      break;
    case 24:
      kImage.m_kFormat = NiPixelFormatDesc::FMT_B8G8R8;
      break;
    case 32:
      kImage.m_kFormat = NiPixelFormatDesc::FMT_A8B8G8R8;
      break;
    default:
      return false;
  }
  // Codes 1 and 2 are the run-length codings for 8 and 4 bits.
  if (uiCompression == 1 || uiCompression == 2) return false;
  // Held in 64 bits because the most negative 32-bit height has no positive 32-bit counterpart. A
  // negative height marks an image stored from the top row down.
  int64_t iRows = iHeight;
  kFile.m_bBottomUp = iRows >= 0;
  if (!IsUsableSide(static_cast<uint64_t>(iWidth < 0 ? 0 : iWidth)) || !IsUsableSide(iRows < 0 ? -iRows : iRows)) {
    return false;
  }
  // A count of 0 stands for the full palette: 16 colours for 4 bits, 256 for 8 bits.
  if (uiColours == 0 && usBitCount <= 8) uiColours = 1u << usBitCount;
  // DoReadFile reads this many entries into an array of MAX_COLOURS, so the limit must hold before
  // it gets there.
  if (usBitCount <= 8 && uiColours > MAX_COLOURS) return false;
  kFile.m_uiBitCount = usBitCount;
  kFile.m_uiColours = uiColours;
  kImage.m_uiWidth = static_cast<uint32_t>(iWidth);
  kImage.m_uiHeight = static_cast<uint32_t>(iRows < 0 ? -iRows : iRows);
  kImage.m_bMipmaps = true;
  return true;
}

NiPixelData* NiBmpFileReader::DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) {
  FileHeader kFile;
  if (!ReadFileHeader(kStream, kFile)) return nullptr;

  NiPalette::Entry akPalette[MAX_COLOURS] = {};
  bool bPalette = kFile.m_uiBitCount <= 8;
  if (bPalette) {
    if (!kStream.ReadArray(reinterpret_cast<uint8_t*>(akPalette), kFile.m_uiColours * 4)) return nullptr;
    // The file stores blue first, hence the swap. The loop runs over the whole array, so entries
    // the file does not give become opaque black.
    for (NiPalette::Entry& kEntry : akPalette) {
      std::swap(kEntry.m_ucRed, kEntry.m_ucBlue);
      kEntry.m_ucAlpha = 255;
    }
  } else if (!kStream.Skip(static_cast<uint32_t>(std::min<uint64_t>(uint64_t{kFile.m_uiColours} * 4, UINT32_MAX)))) {
    return nullptr;
  }
  uint64_t uiHeaders = FILE_HEADER_SIZE + uint64_t{kFile.m_uiInfoSize} + uint64_t{kFile.m_uiColours} * 4;
  // Skips a gap between palette and pixels. With a 40-byte info header and 256 colours the headers
  // end at 14 + 40 + 1024 = 1078, so an offset of 1100 skips 22 bytes.
  if (kFile.m_uiPixelOffset > uiHeaders && !kStream.Skip(static_cast<uint32_t>(kFile.m_uiPixelOffset - uiHeaders))) {
    return nullptr;
  }

  const Header& kImage = kFile.m_kImage;
  uint64_t uiRowBytes = kFile.m_uiBitCount == 4 ? (kImage.m_uiWidth + 1) / 2
                                                : uint64_t{kImage.m_uiWidth} * (kFile.m_uiBitCount / 8);
  // Checked before the image is prepared, so a short file with large stated sides costs no pixel
  // memory.
  if (uint64_t{PaddedRow(uiRowBytes)} * kImage.m_uiHeight > kStream.GetRemaining()) return nullptr;

  NiPixelData* pkImage = PrepareImage(kImage, pkReuse);
  if (pkImage == nullptr) return nullptr;
  if (!ReadRows(kStream, kFile, *pkImage)) return Discard(pkImage, pkReuse);
  if (bPalette) pkImage->SetPalette(new NiPalette(false, MAX_COLOURS, akPalette));
  return pkImage;
}

bool NiBmpFileReader::ReadRows(ImageFileStream& kStream, const FileHeader& kFile, NiPixelData& kImage) {
  const uint32_t uiWidth = kImage.GetWidth();
  const uint32_t uiHeight = kImage.GetHeight();
  const uint32_t uiStride = kImage.GetPixelStride();
  const uint32_t uiFileRow = kFile.m_uiBitCount == 4 ? (uiWidth + 1) / 2 : uiWidth * uiStride;
  // Holds a whole stored row; the padding is read with it but not copied to the image.
  std::vector<uint8_t> kRow(PaddedRow(uiFileRow));
  for (uint32_t uiLine = 0; uiLine < uiHeight; ++uiLine) {
    if (!kStream.ReadArray(kRow.data(), static_cast<uint32_t>(kRow.size()))) return false;
    // In a bottom-up image of height 4 the first stored line goes to row 3.
    uint32_t uiTarget = kFile.m_bBottomUp ? uiHeight - 1 - uiLine : uiLine;
    uint8_t* pucOut = kImage.GetPixels(0, uiTarget, 0, 0);
    if (kFile.m_uiBitCount == 4) {
      // The left pixel of each pair sits in the high four bits. A width of 5 uses 3 bytes, and the
      // low half of the last is ignored.
      for (uint32_t x = 0; x < uiWidth; ++x) pucOut[x] = x % 2 ? kRow[x / 2] & 0x0F : kRow[x / 2] >> 4;
      continue;
    }
    if (NiMemcpy(pucOut, static_cast<size_t>(uiWidth) * uiStride, kRow.data(), uiFileRow) != 0) return false;
    // One-byte pixels are palette indices and have no channels to swap.
    if (uiStride < 3) continue;
    // Exchanges blue and red; a fourth byte stays in place.
    for (uint32_t x = 0; x < uiWidth; ++x) std::swap(pucOut[x * uiStride], pucOut[x * uiStride + 2]);
  }
  return true;
}
