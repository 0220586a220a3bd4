/*
 * Decodes SGI images into RGB or RGBA bytes. ReadFileHeader checks the header and picks the output
 * format; DoReadFile then compares the claimed size with the bytes left, prepares a zeroed image
 * and hands it to ReadPlain or ReadRunLength. Both readers go through the file one channel at a
 * time and use PlacementOf to find each channel's byte in the pixel. CopyGrey runs last, as it
 * needs the decoded grey values.
 */
#include "engine/scene/NiSgiFileReader.h"

#include <cstring>

namespace {

constexpr uint16_t SGI_MAGIC = 474;
constexpr uint32_t SGI_HEADER_SIZE = 512;
// A count byte repeats or copies at most 127 values.
constexpr uint64_t MAX_VALUES_PER_BYTE = 127;

}  // namespace

bool NiSgiFileReader::ReadFileHeader(ImageFileStream& kStream, FileHeader& kFile) {
  // The file is big-endian, so swapping must be on before the first read: on a little-endian
  // machine the magic bytes 01 DA would otherwise give 55809 instead of 474. The row tables of
  // run-length files rely on this setting too.
  kStream.SetEndianSwap(true);
  uint16_t usMagic = 0, usDimension = 0, usWidth = 0, usHeight = 0, usChannels = 0;
  uint8_t ucStorage = 0, ucBytesPerChannel = 0;
  uint32_t uiMinimum = 0, uiMaximum = 0, uiColourMap = 0;
  // The reads and skips must add up to the 512 header bytes, as pixel data or row tables follow
  // directly: 20 bytes up to the maximum, 84 skipped, 4 for the colour map and 404 skipped.
  bool bRead = kStream.Read(usMagic) && usMagic == SGI_MAGIC && kStream.Read(ucStorage) &&
               kStream.Read(ucBytesPerChannel) && kStream.Read(usDimension) && kStream.Read(usWidth) &&
               kStream.Read(usHeight) && kStream.Read(usChannels) && kStream.Read(uiMinimum) &&
               kStream.Read(uiMaximum) && kStream.Skip(84) && kStream.Read(uiColourMap) && kStream.Skip(404);
  // At most four channels may pass, since the count later indexes the four entries of Placement.
  if (!bRead || ucStorage > 1 || usChannels < 1 || usChannels > 4) return false;
  if (ucBytesPerChannel != 1 && ucBytesPerChannel != 2) return false;
  if (!IsUsableSide(usWidth) || !IsUsableSide(usHeight)) return false;
  kFile.m_uiChannels = usChannels;
  kFile.m_uiBytesPerChannel = ucBytesPerChannel;
  kFile.m_bRunLength = ucStorage == 1;
  Header& kImage = kFile.m_kImage;
  kImage.m_uiWidth = usWidth;
  kImage.m_uiHeight = usHeight;
  bool bAlpha = usChannels == 2 || usChannels == 4;
  kImage.m_kFormat = bAlpha ? NiPixelFormatDesc::FMT_A8B8G8R8 : NiPixelFormatDesc::FMT_B8G8R8;
  return true;
}

NiPixelData* NiSgiFileReader::DoReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) {
  FileHeader kFile;
  if (!ReadFileHeader(kStream, kFile)) return nullptr;
  // For 256 by 256 pixels with three channels this gives 196608 values, so a plain file needs as
  // many bytes at one byte per value, and a run-length file at least 1548. Checking this first
  // avoids preparing a large image for a short file.
  uint64_t uiValues = uint64_t{kFile.m_kImage.m_uiWidth} * kFile.m_kImage.m_uiHeight * kFile.m_uiChannels;
  // Plain files hold every value; run-length files at least enough count
  // bytes and tables to describe them.
  uint64_t uiLeast = kFile.m_bRunLength ? uiValues / MAX_VALUES_PER_BYTE : uiValues * kFile.m_uiBytesPerChannel;
  if (uiLeast > kStream.GetRemaining()) return nullptr;

  NiPixelData* pkImage = PrepareImage(kFile.m_kImage, pkReuse);
  if (pkImage == nullptr) return nullptr;
  // Run-length rows may end early, and the pixels they don't reach stay zero.
  std::memset(pkImage->GetPixels(0, 0), 0, pkImage->GetSizeInBytes());
  bool bRead = kFile.m_bRunLength ? ReadRunLength(kStream, kFile, *pkImage) : ReadPlain(kStream, kFile, *pkImage);
  if (!bRead) return Discard(pkImage, pkReuse);
  CopyGrey(kFile, *pkImage);
  return pkImage;
}

// Grey goes to byte 0 and alpha to byte 3, leaving bytes 1 and 2 to CopyGrey. Entries not listed
// are zero and go unused, as the readers stop at the channel count.
NiSgiFileReader::Placement NiSgiFileReader::PlacementOf(const FileHeader& kFile) {
  switch (kFile.m_uiChannels) {
    case 1:
      return {3, {0}};
    case 2:
      return {4, {0, 3}};
    case 3:
      return {3, {0, 1, 2}};
    default:
      return {4, {0, 1, 2, 3}};
  }
}

bool NiSgiFileReader::ReadPlain(ImageFileStream& kStream, const FileHeader& kFile, NiPixelData& kImage) {
  const uint32_t uiWidth = kImage.GetWidth();
  const uint32_t uiHeight = kImage.GetHeight();
  const uint32_t uiValueBytes = kFile.m_uiBytesPerChannel;
  const Placement kPlace = PlacementOf(kFile);
  std::vector<uint8_t> kRow(static_cast<size_t>(uiWidth) * uiValueBytes);
  for (uint32_t c = 0; c < kFile.m_uiChannels; ++c) {
    for (uint32_t uiFileRow = 0; uiFileRow < uiHeight; ++uiFileRow) {
      if (!kStream.ReadArray(kRow.data(), static_cast<uint32_t>(kRow.size()))) return false;
      // The first file row is the bottom one: at height 4, file row 0 lands in output row 3. With
      // three channels, channel 1 then fills bytes 1, 4, 7 and so on.
      uint8_t* pucOut = kImage.GetPixels(0, uiHeight - 1 - uiFileRow, 0, 0) + kPlace.m_auiByte[c];
      // Of a two-byte value only its first (most significant) byte is kept.
      for (uint32_t x = 0; x < uiWidth; ++x) pucOut[x * kPlace.m_uiStride] = kRow[x * uiValueBytes];
    }
  }
  return true;
}

bool NiSgiFileReader::ReadRunLength(ImageFileStream& kStream, const FileHeader& kFile, NiPixelData& kImage) {
  const uint32_t uiHeight = kImage.GetHeight();
  const uint32_t uiRows = uiHeight * kFile.m_uiChannels;
  // Each row of each channel has a 4-byte start and a 4-byte length. Checking their total first
  // keeps the two vectors within what the file can hold.
  if (uint64_t{uiRows} * 8 > kStream.GetRemaining()) return false;
  std::vector<uint32_t> kStarts(uiRows);
  std::vector<uint32_t> kLengths(uiRows);
  if (!kStream.ReadArray(kStarts.data(), uiRows) || !kStream.ReadArray(kLengths.data(), uiRows)) return false;
  uint64_t uiDataBytes = 0;
  for (uint32_t uiLength : kLengths) uiDataBytes += uiLength;
  uint64_t uiValues = uint64_t{kImage.GetWidth()} * uiHeight * kFile.m_uiChannels;
  if (uiDataBytes > kStream.GetRemaining() || uiValues > uiDataBytes * MAX_VALUES_PER_BYTE) return false;
  std::vector<uint8_t> kData(static_cast<size_t>(uiDataBytes));
  if (!kStream.ReadArray(kData.data(), static_cast<uint32_t>(uiDataBytes))) return false;

  // Row offsets count from the start of the file.
  const uint64_t uiDataStart = SGI_HEADER_SIZE + uint64_t{uiRows} * 8;
  const Placement kPlace = PlacementOf(kFile);
  for (uint32_t c = 0; c < kFile.m_uiChannels; ++c) {
    for (uint32_t uiFileRow = 0; uiFileRow < uiHeight; ++uiFileRow) {
      uint32_t uiIndex = c * uiHeight + uiFileRow;
      // With 768 rows the data starts at 512 + 6144 = 6656, so a start of 6656 means offset 0 in
      // kData. The lower bound is tested first because the subtraction would wrap for a smaller
      // start; the 64-bit sum then can't overflow.
      if (kStarts[uiIndex] < uiDataStart || kStarts[uiIndex] - uiDataStart + kLengths[uiIndex] > uiDataBytes) {
        return false;
      }
      uint8_t* pucOut = kImage.GetPixels(0, uiHeight - 1 - uiFileRow, 0, 0) + kPlace.m_auiByte[c];
      DecodeRow(kData.data() + (kStarts[uiIndex] - uiDataStart), kLengths[uiIndex], kFile, pucOut,
                kPlace.m_uiStride);
    }
  }
  return true;
}

// With one-byte values, 03 AA writes AA three times, while 83 copies the next three bytes. A zero
// count ends the row. Neither the input length nor the image width is exceeded, and a row that
// stops short is not reported as an error.
void NiSgiFileReader::DecodeRow(const uint8_t* pucRow, size_t stLength, const FileHeader& kFile, uint8_t* pucOut,
                                uint32_t uiOutStride) {
  const uint32_t uiWidth = kFile.m_kImage.m_uiWidth;
  const size_t stValue = kFile.m_uiBytesPerChannel;
  size_t stIn = 0;
  uint32_t x = 0;
  while (x < uiWidth && stIn < stLength) {
    uint8_t ucCount = pucRow[stIn++];
    uint32_t uiCount = ucCount & 0x7F;
    if (uiCount == 0) return;
    bool bCopy = (ucCount & 0x80) != 0;
    if (!bCopy && stIn + stValue > stLength) return;
    for (uint32_t i = 0; i < uiCount && x < uiWidth; ++i, ++x) {
      if (bCopy && stIn + stValue > stLength) return;
      pucOut[x * uiOutStride] = pucRow[stIn];
      if (bCopy) stIn += stValue;
    }
    if (!bCopy) stIn += stValue;
  }
}

// Only one and two channel images need this; alpha in byte 3 is left alone.
void NiSgiFileReader::CopyGrey(const FileHeader& kFile, NiPixelData& kImage) {
  if (kFile.m_uiChannels > 2) return;
  uint8_t* pucPixel = kImage.GetPixels(0, 0);
  const uint32_t uiStride = kImage.GetPixelStride();
  for (uint32_t i = 0; i < kImage.GetWidth() * kImage.GetHeight(); ++i, pucPixel += uiStride) {
    pucPixel[1] = pucPixel[2] = pucPixel[0];
  }
}
