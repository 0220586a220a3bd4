/*
 * Reads image files through a list of readers, converts pixel data between formats and picks a
 * format for a target platform. ConvertPixelData takes the long path: it swaps byte order,
 * decompresses, adds mipmaps and derives a bump map where needed, then lets ConvertInto write the
 * pixels and the palette. ConvertForPreferences takes a short one through ChooseFormat,
 * CanConvertPixelData and ConvertInto. Both return null on failure, and on success may return an
 * image the caller passed in rather than a new one. The readers belong to the converter and are
 * shared by its file methods.
 */
#include "engine/scene/NiDevImageConverter.h"

#include <algorithm>
#include <initializer_list>

#include "engine/scene/NiBmpFileReader.h"
#include "engine/scene/NiDdsFileReader.h"
#include "engine/scene/NiSgiFileReader.h"
#include "engine/scene/NiTgaFileReader.h"
#include "engine/scene/PixelConversion.h"
#include "engine/system/NiDebugOutput.h"

namespace {

using F = NiPixelFormatDesc;

bool IsFormatOneOf(const F& kFormat, std::initializer_list<const F*> kFormats) {
  return std::any_of(kFormats.begin(), kFormats.end(), [&](const F* pkFormat) { return kFormat == *pkFormat; });
}

bool IsKindOneOf(const F& kFormat, std::initializer_list<F::Kind> kKinds) {
  return std::find(kKinds.begin(), kKinds.end(), kFormat.GetKind()) != kKinds.end();
}

bool HasBitsPerPixel(const F& kFormat, std::initializer_list<uint32_t> kBits) {
  return std::find(kBits.begin(), kBits.end(), kFormat.GetBitsPerPixel()) != kBits.end();
}

// A power of two shares no bit with its predecessor: 64 & 63 is 0, while 96 & 95 leaves 64. Zero
// would pass that test too, so it is excluded first.
bool IsPowerOfTwo(uint32_t uiValue) { return uiValue != 0 && (uiValue & (uiValue - 1)) == 0; }

bool IsPalettized(const F& kFormat) { return IsKindOneOf(kFormat, {F::PF_PAL, F::PF_PALA}); }

// A palette with alpha, an alpha channel or a compressed block.
bool HasSourceAlpha(const F& kFormat) {
  return kFormat.GetKind() == F::PF_PALA || kFormat.GetChannelBits(F::CHAN_ALPHA) != 0 || kFormat.IsCompressed();
}

// Rule 4 of the conversion table: 24-bit destinations are byte-ordered RGB.
bool IsByteOrderedRgb(const F& kFormat) {
  // Green must fill the middle byte; red may be the low or the high one, so both RGB and BGR order
  // pass.
  uint32_t uiRed = kFormat.GetChannelMask(F::CHAN_RED);
  return kFormat.GetChannelMask(F::CHAN_GREEN) == 0x00FF00 && (uiRed == 0x0000FF || uiRed == 0xFF0000);
}

// Here the caller's alpha code decides: 2 gives DXT5, any other value DXT1.
F CompressedFor(uint32_t uiAlphaFormat) { return uiAlphaFormat == 2 ? F::FMT_DXT5 : F::FMT_DXT1; }
// Here the suggested format decides instead. Compressed formats count as having alpha, so even a
// suggested DXT1 comes out as DXT5.
F CompressedForSource(const F& kSuggested) { return HasSourceAlpha(kSuggested) ? F::FMT_DXT5 : F::FMT_DXT1; }
F SixteenBitFor(const F& kSuggested) { return HasSourceAlpha(kSuggested) ? F::FMT_A4R4G4B4 : F::FMT_R5G6B5; }

// The 16-bit choice of layout code 6 by the alpha code; the one-bit alpha
// format differs by platform.
F SixteenBitByAlphaCode(uint32_t uiAlphaFormat, const F& kOneBit, const F& kSuggested) {
  switch (uiAlphaFormat) {
    case 0:
      return F::FMT_R5G6B5;
    case 1:
      return kOneBit;
    case 2:
      return F::FMT_A4R4G4B4;
    default:
      // Codes above 2 name no alpha type here, so the suggested format's own alpha decides.
      return SixteenBitFor(kSuggested);
  }
}

// Halves one level into the next by averaging 2x2 blocks per channel, rounding down: 10, 20, 30
// and 41 sum to 101 and give 25. Channels must be one byte each and rows unpadded, since both
// pointers are stepped by whole pixels.
void AverageLevel(const uint8_t* pucPrevious, uint32_t uiPreviousWidth, uint32_t uiPreviousHeight, uint8_t* pucLevel,
                  uint32_t uiWidth, uint32_t uiHeight, uint32_t uiChannels) {
  // A level one pixel wide or high has no 2x2 blocks, so only the two neighbours along its length
  // are averaged: 30 and 41 give 35.
  bool bLine = uiPreviousWidth == 1 || uiPreviousHeight == 1;
  auto At = [&](uint32_t x, uint32_t y) {
    // Clamping keeps all four addresses inside the previous level when it is only one pixel wide
    // or high.
    return pucPrevious + (static_cast<size_t>(std::min(y, uiPreviousHeight - 1)) * uiPreviousWidth +
                          std::min(x, uiPreviousWidth - 1)) * uiChannels;
  };
  for (uint32_t y = 0; y < uiHeight; ++y) {
    for (uint32_t x = 0; x < uiWidth; ++x, pucLevel += uiChannels) {
      const uint8_t* puc00 = At(2 * x, 2 * y);
      const uint8_t* puc10 = At(2 * x + 1, 2 * y);
      const uint8_t* puc01 = At(2 * x, 2 * y + 1);
      const uint8_t* puc11 = At(2 * x + 1, 2 * y + 1);
      for (uint32_t c = 0; c < uiChannels; ++c) {
        if (!bLine) pucLevel[c] = static_cast<uint8_t>((puc00[c] + puc10[c] + puc01[c] + puc11[c]) >> 2);
        else if (uiPreviousHeight == 1) pucLevel[c] = static_cast<uint8_t>((puc00[c] + puc10[c]) >> 1);
        else pucLevel[c] = static_cast<uint8_t>((puc00[c] + puc01[c]) >> 1);
      }
    }
  }
}

}  // namespace

// Each reader goes in at the head, so the list runs in reverse of these lines: the NIF reader
// comes first and the BMP reader last.
NiDevImageConverter::NiDevImageConverter() {
  m_kReaders.AddHead(new NiBmpFileReader);
  m_kReaders.AddHead(new NiDdsFileReader);
  m_kReaders.AddHead(new NiSgiFileReader);
  m_kReaders.AddHead(new NiTgaFileReader);
  m_kReaders.AddHead(new NiNifFileReader);
}

// Deletes every reader in the list, those handed to AddReader included.
NiDevImageConverter::~NiDevImageConverter() {
  while (!m_kReaders.IsEmpty()) delete m_kReaders.RemovePos(m_kReaders.GetHeadPos());
}

// The vector is a flat array of the list's pointers for the reader helpers. It owns nothing and is
// valid only as long as the readers stay in the list.
std::vector<NiImageFileReader*> NiDevImageConverter::ReadersInOrder() const {
  std::vector<NiImageFileReader*> kReaders;
  for (NiTListIterator kPos = m_kReaders.GetHeadPos(); kPos; kPos = m_kReaders.GetNextPos(kPos)) {
    kReaders.push_back(m_kReaders.Get(kPos));
  }
  return kReaders;
}

bool NiDevImageConverter::ReadImageFileInfo(const char* pcFileName, NiPixelFormatDesc& kFormat, bool& bMipmaps,
                                            uint32_t& uiWidth, uint32_t& uiHeight, uint32_t& uiFaces) {
  std::vector<NiImageFileReader*> kReaders = ReadersInOrder();
  return DescribeWithReaders(pcFileName, kReaders.data(), static_cast<uint32_t>(kReaders.size()), kFormat, bMipmaps,
                             uiWidth, uiHeight, uiFaces);
}

NiPixelData* NiDevImageConverter::ReadImageFile(const char* pcFileName, NiPixelData* pkReuse) {
  std::vector<NiImageFileReader*> kReaders = ReadersInOrder();
  return ReadWithReaders(pcFileName, pkReuse, kReaders.data(), static_cast<uint32_t>(kReaders.size()));
}

bool NiDevImageConverter::IsAnImageFile(const char* pcFileName) {
  std::vector<NiImageFileReader*> kReaders = ReadersInOrder();
  // The callback accepts at once without touching the stream, so no pixels are decoded for the
  // answer.
  return RunReaders(pcFileName, kReaders.data(), static_cast<uint32_t>(kReaders.size()),
                    [](NiImageFileReader&, ImageFileStream&) { return true; });
}

// Ownership passes to the converter, so the reader must come from new and be added only once, or
// the destructor would delete it twice. It lands ahead of the built-in readers. Null is ignored.
void NiDevImageConverter::AddReader(NiImageFileReader* pkReader) {
  if (pkReader) m_kReaders.AddHead(pkReader);
}

// Accepts exactly the formats for which GenerateMipmaps has a working format; the two must stay in
// step.
bool NiDevImageConverter::CanMakeMipmaps(const NiPixelFormatDesc& kFormat) const {
  return IsAlphaFormat(kFormat) || IsOpaqueFormat(kFormat);
}

bool NiDevImageConverter::IsAlphaFormat(const NiPixelFormatDesc& kFormat) const {
  return IsFormatOneOf(kFormat, {&F::FMT_P4_ALPHA, &F::FMT_P8_ALPHA, &F::FMT_A8B8G8R8});
}

bool NiDevImageConverter::IsOpaqueFormat(const NiPixelFormatDesc& kFormat) const {
  return IsFormatOneOf(kFormat, {&F::FMT_P4, &F::FMT_P8, &F::FMT_B8G8R8});
}

// Answers from the formats alone. The order of the tests matters: equal formats pass before
// compressed destinations are refused, and a difference in byte order settles the answer before
// any layout is looked at. After that the first source group that matches decides.
bool NiDevImageConverter::CanConvertPixelData(const NiPixelFormatDesc& kSource,
                                              const NiPixelFormatDesc& kDest) const {
  if (kSource == kDest) return true;
  if (kDest.IsCompressed()) return false;
  if (kSource.IsLittleEndian() != kDest.IsLittleEndian()) return kSource.DiffersOnlyInByteOrder(kDest);
  if (kDest.GetBitsPerPixel() == 24 && !IsByteOrderedRgb(kDest)) return false;
  const bool bColourDest = IsKindOneOf(kDest, {F::PF_RGB, F::PF_RGBA});
  const bool bBumpDest = IsKindOneOf(kDest, {F::PF_BUMP, F::PF_BUMPLUMA});
  // A 4-bit palettized source expands to 24 or 32 bits but not to 16, which the 8-bit group below
  // does allow.
  if (IsFormatOneOf(kSource, {&F::FMT_P4, &F::FMT_P4_ALPHA})) {
    return (bColourDest && HasBitsPerPixel(kDest, {24, 32})) || IsFormatOneOf(kDest, {&F::FMT_P4, &F::FMT_P4_ALPHA});
  }
  if (IsFormatOneOf(kSource, {&F::FMT_P8, &F::FMT_P8_ALPHA})) {
    return (bColourDest && HasBitsPerPixel(kDest, {16, 24, 32})) ||
           IsFormatOneOf(kDest, {&F::FMT_P8, &F::FMT_P8_ALPHA});
  }
  if (IsFormatOneOf(kSource, {&F::FMT_B8G8R8, &F::FMT_A8B8G8R8}) || kSource.IsCompressed()) {
    return (bColourDest || bBumpDest) && HasBitsPerPixel(kDest, {16, 24, 32});
  }
  if (IsFormatOneOf(kSource, {&F::FMT_V8U8, &F::FMT_X8L8V8U8})) {
    return bBumpDest && HasBitsPerPixel(kDest, {16, 24, 32});
  }
  // With one alpha bit, the only change allowed is exchanging red and blue: alpha must stay at
  // 0x8000 and green at 0x03E0, with red and blue at 0x001F and 0x7C00 in either order.
  if (IsFormatOneOf(kSource, {&F::FMT_A1B5G5R5, &F::FMT_A1R5G5B5})) {
    uint32_t uiRed = kDest.GetChannelMask(F::CHAN_RED);
    uint32_t uiBlue = kDest.GetChannelMask(F::CHAN_BLUE);
    return kDest.GetBitsPerPixel() == 16 && kDest.GetChannelMask(F::CHAN_ALPHA) == 0x8000 &&
           kDest.GetChannelMask(F::CHAN_GREEN) == 0x03E0 &&
           ((uiRed == 0x001F && uiBlue == 0x7C00) || (uiRed == 0x7C00 && uiBlue == 0x001F));
  }
  // The three 32-bit orders convert among themselves. A source in FMT_A8B8G8R8 was already decided
  // further up, so only the other two get this far as sources.
  const std::initializer_list<const F*> kByteOrders = {&F::FMT_A8R8G8B8, &F::FMT_B8G8R8A8, &F::FMT_A8B8G8R8};
  return IsFormatOneOf(kSource, kByteOrders) && IsFormatOneOf(kDest, kByteOrders);
}

// Each step below may replace pkWork with a new image. Storing that image in spTemporary drops the
// one before it, which is why a step finishes reading pkWork before the assignment. The caller
// gets either pkReuse or a new image.
NiPixelData* NiDevImageConverter::ConvertPixelData(NiPixelData& kSource, const NiPixelFormatDesc& kDest,
                                                   NiPixelData* pkReuse, bool bMipmaps) {
  // The image being worked on: the source, the reused image or one of ours
  // (held by spTemporary until we are done).
  NiPixelData* pkWork = &kSource;
  NiPointer<NiPixelData> spTemporary;
  const NiPixelFormatDesc& kSourceFormat = kSource.GetPixelFormat();
  if (kSourceFormat.IsLittleEndian() != kDest.IsLittleEndian()) {
    if (!kSourceFormat.DiffersOnlyInByteOrder(kDest)) {
      NiDebugOutput(
          "NiDevImageConverter::Error>> Cannot convert between little and big endian pixel formats if they are "
          "not otherwise identical\n");
      return nullptr;
    }
    // The swap works in place, so it is done on a copy unless the source is also the image to
    // reuse; in that case the source itself is changed.
    if (pkReuse != &kSource) pkWork = spTemporary = new NiPixelData(kSource);
    if (!pkWork->SwapByteOrder()) return nullptr;
  }
  // A source already of the destination's compressed kind stays as it is; ConvertInto can then
  // copy its levels if the formats are equal.
  if (pkWork->GetPixelFormat().IsCompressed() && pkWork->GetPixelFormat().GetKind() != kDest.GetKind()) {
    pkWork = spTemporary = m_kDecoder.Decompress(*pkWork);
    if (pkWork == nullptr) return nullptr;
  }
  // A chain is built only when one is asked for and missing, and both sides are powers of two.
  // Failure is not fatal: the conversion goes on with the levels there are.
  if (bMipmaps && pkWork->GetNumMipmapLevels() <= 1 && IsPowerOfTwo(pkWork->GetWidth()) &&
      IsPowerOfTwo(pkWork->GetHeight()) && IsKindOneOf(kDest, {F::PF_RGB, F::PF_RGBA, F::PF_BUMP, F::PF_BUMPLUMA})) {
    if (NiPixelData* pkChain = GenerateMipmaps(*pkWork, pkReuse)) {
      // The reused image belongs to the caller, so spTemporary takes hold only of a chain made
      // here.
      if (pkChain != pkReuse) spTemporary = pkChain;
      pkWork = pkChain;
    }
  }
  // If the chain was built in the reused image and the format already fits, there is nothing left
  // to convert. If converting into it fails, for example because the sizes differ, a new image is
  // tried below.
  if (pkReuse && pkReuse->GetPixelFormat() == kDest && (!bMipmaps || pkReuse->GetNumMipmapLevels() > 1)) {
    if (pkReuse == pkWork || ConvertInto(*pkReuse, *pkWork, -1)) return pkReuse;
  }
  if (IsKindOneOf(kDest, {F::PF_BUMP, F::PF_BUMPLUMA})) {
    // Null means the image is not a usable height map, perhaps because it holds bump data already;
    // it is then converted directly.
    if (NiPixelData* pkBump = MakeBumpMap(*pkWork, kDest)) pkWork = spTemporary = pkBump;
  }
  // Taking size, levels and faces from the working image meets the shape checks in ConvertInto.
  auto* pkResult = new NiPixelData(pkWork->GetWidth(), pkWork->GetHeight(), kDest, pkWork->GetNumMipmapLevels(),
                                   pkWork->GetNumFaces());
  if (ConvertInto(*pkResult, *pkWork, -1)) return pkResult;
  delete pkResult;
  return nullptr;
}

// Converts between images of equal size and face count. A negative iLevel means every level of the
// destination, so the source needs at least as many: 3 from 5 works, 3 from 1 fails. Otherwise
// only that one level is converted, at the same index in both. A failure partway can leave some
// levels already written.
bool NiDevImageConverter::ConvertInto(NiPixelData& kDest, const NiPixelData& kSource, int32_t iLevel) {
  if (kDest.GetWidth() != kSource.GetWidth() || kDest.GetHeight() != kSource.GetHeight() ||
      kDest.GetNumFaces() != kSource.GetNumFaces() || kDest.GetPixels() == nullptr) {
    return false;
  }
  uint32_t uiFirst = 0;
  uint32_t uiLevels = kDest.GetNumMipmapLevels();
  if (iLevel < 0) {
    if (kSource.GetNumMipmapLevels() < uiLevels) return false;
  } else {
    uiFirst = static_cast<uint32_t>(iLevel);
    uiLevels = 1;
    if (uiFirst >= kDest.GetNumMipmapLevels() || uiFirst >= kSource.GetNumMipmapLevels()) return false;
  }
  const F& kDestFormat = kDest.GetPixelFormat();
  const F& kSourceFormat = kSource.GetPixelFormat();
  if (kDestFormat == kSourceFormat) {
    return CopyLevels(kDest, kSource, uiFirst, uiLevels);
  }
  if (kDestFormat.IsCompressed()) return false;
  if (kDestFormat.GetBitsPerPixel() == 24 && !IsByteOrderedRgb(kDestFormat)) return false;
  const NiPalette* pkPalette = kSource.GetPalette();
  PixelConversion kConversion(kSourceFormat, kDestFormat, pkPalette);
  if (!kConversion.IsValid()) return false;
  for (uint32_t uiFace = 0; uiFace < kDest.GetNumFaces(); ++uiFace) {
    for (uint32_t uiLevel = uiFirst; uiLevel < uiFirst + uiLevels; ++uiLevel) {
      if (!kConversion.Run(kDest.GetWidth(uiLevel), kDest.GetHeight(uiLevel), kSource.GetPixels(uiLevel, uiFace),
                           kSource.GetSizeInBytes(uiLevel), kDest.GetPixels(uiLevel, uiFace),
                           kDest.GetSizeInBytes(uiLevel)))
        return false;
    }
  }
  // The pixels are done; what remains is the palette, as the conversion object asks for it.
  switch (kConversion.GetPaletteStep()) {
    case PixelConversion::PaletteStep::NONE:
      break;
    case PixelConversion::PaletteStep::COPY_WITH_OPAQUE_FIRST:
      CopyPalette(kDest, pkPalette);
      // The copied palette is changed afterwards, so the source's first entry keeps its own alpha.
      if (kDest.GetPalette()->GetNumEntries() > 0) kDest.GetPalette()->GetEntries()[0].m_ucAlpha = 255;
      break;
    case PixelConversion::PaletteStep::DROP_ALPHA: {
      uint32_t uiEntries = kDestFormat.GetBitsPerPixel() == 4 ? 16 : 256;
      auto* pkOpaque = new NiPalette(false, uiEntries);
      // The source palette may be shorter than the new one, so the rest is zeroed first: with 200
      // entries copied into 256, the last 56 stay zero.
      std::fill(pkOpaque->GetEntries(), pkOpaque->GetEntries() + uiEntries, NiPalette::Entry{0, 0, 0, 0});
      std::copy_n(pkPalette->GetEntries(), std::min(uiEntries, pkPalette->GetNumEntries()), pkOpaque->GetEntries());
      kDest.SetPalette(pkOpaque);
      break;
    }
  }
  return true;
}

// Expands level 0 to one byte per channel, since palette indices cannot be averaged, and builds
// the smaller levels from it. Returns pkReuse if its format, levels and faces suit, else a new
// image the caller must take over; null for other formats.
NiPixelData* NiDevImageConverter::GenerateMipmaps(NiPixelData& kSource, NiPixelData* pkReuse) {
  const F* pkWorking = nullptr;
  if (IsOpaqueFormat(kSource.GetPixelFormat())) pkWorking = &F::FMT_B8G8R8;
  else if (IsAlphaFormat(kSource.GetPixelFormat())) pkWorking = &F::FMT_A8B8G8R8;
  else return nullptr;

  NiPixelData* pkResult = pkReuse;
  if (!pkReuse || pkReuse->GetPixelFormat() != *pkWorking || pkReuse->GetNumMipmapLevels() <= 1 ||
      pkReuse->GetNumFaces() != kSource.GetNumFaces()) {
    pkResult = new NiPixelData(kSource.GetWidth(), kSource.GetHeight(), *pkWorking, 0, kSource.GetNumFaces());
  }
  // Only level 0 is converted, as the rest is computed from it. When the result is the source
  // itself, that level is already in place.
  if (pkResult != &kSource && !ConvertInto(*pkResult, kSource, 0)) {
    if (pkResult != pkReuse) delete pkResult;
    return nullptr;
  }
  const uint32_t uiChannels = pkWorking->GetPixelStride();
  for (uint32_t uiFace = 0; uiFace < pkResult->GetNumFaces(); ++uiFace) {
    // Levels must be built in rising order, because each one is averaged from the level just
    // before it.
    for (uint32_t uiLevel = 1; uiLevel < pkResult->GetNumMipmapLevels(); ++uiLevel) {
      AverageLevel(pkResult->GetPixels(uiLevel - 1, uiFace), pkResult->GetWidth(uiLevel - 1),
                   pkResult->GetHeight(uiLevel - 1), pkResult->GetPixels(uiLevel, uiFace), pkResult->GetWidth(uiLevel),
                   pkResult->GetHeight(uiLevel), uiChannels);
    }
  }
  return pkResult;
}

// Turns the first byte of each pixel into a height and stores the slopes across and down. The
// result may differ from kDest: a source with alpha gives FMT_X8L8V8U8 even if FMT_V8U8 is wanted,
// and ConvertPixelData converts it afterwards. Only face 0 is read, and the result has one face.
NiPixelData* NiDevImageConverter::MakeBumpMap(const NiPixelData& kHeightMap, const NiPixelFormatDesc& kDest) {
  const F& kSourceFormat = kHeightMap.GetPixelFormat();
  const F* pkResultFormat = &F::FMT_V8U8;
  bool bLuma = kSourceFormat == F::FMT_A8B8G8R8;
  if (bLuma || (kSourceFormat == F::FMT_B8G8R8 && kDest == F::FMT_X8L8V8U8)) {
    pkResultFormat = &F::FMT_X8L8V8U8;
    if (!bLuma) NiDebugOutput("Warning: Creating a BUMPLUMA32 image from\nRGB24.  All luma values will be 1.\n");
  } else if (kSourceFormat != F::FMT_B8G8R8) {
    return nullptr;
  }
  auto* pkResult = new NiPixelData(kHeightMap.GetWidth(), kHeightMap.GetHeight(), *pkResultFormat,
                                   kHeightMap.GetNumMipmapLevels(), 1);
  const uint32_t uiIn = kSourceFormat.GetPixelStride();
  const uint32_t uiOut = pkResultFormat->GetPixelStride();
  for (uint32_t uiLevel = 0; uiLevel < pkResult->GetNumMipmapLevels(); ++uiLevel) {
    const uint32_t uiWidth = pkResult->GetWidth(uiLevel);
    const uint32_t uiHeight = pkResult->GetHeight(uiLevel);
    const uint8_t* pucHeights = kHeightMap.GetPixels(uiLevel, 0);
    auto Height = [&](uint32_t x, uint32_t y) { return pucHeights[(static_cast<size_t>(y) * uiWidth + x) * uiIn]; };
    uint8_t* pucOut = pkResult->GetPixels(uiLevel, 0);
    for (uint32_t y = 0; y < uiHeight; ++y) {
      for (uint32_t x = 0; x < uiWidth; ++x, pucOut += uiOut) {
        int iAcross = 0, iDown = 0;
        // The slope is the next height minus this one; the last column or row has no next and
        // repeats the step before it. Heights 100, 90, 95 give -10, 5, 5, and -10 is stored as
        // byte 246. A side of one pixel gives slope 0.
        if (uiWidth > 1) iAcross = x + 1 < uiWidth ? Height(x + 1, y) - Height(x, y) : Height(x, y) - Height(x - 1, y);
        if (uiHeight > 1) iDown = y + 1 < uiHeight ? Height(x, y + 1) - Height(x, y) : Height(x, y) - Height(x, y - 1);
        pucOut[0] = static_cast<uint8_t>(iAcross);
        pucOut[1] = static_cast<uint8_t>(iDown);
        // The two-byte format holds only the slopes; the four-byte one adds luma, from the source
        // alpha or full, and the height itself.
        if (uiOut < 4) continue;
        const uint8_t* pucPixel = pucHeights + (static_cast<size_t>(y) * uiWidth + x) * uiIn;
        pucOut[2] = bLuma ? pucPixel[3] : 255;
        pucOut[3] = pucPixel[0];
      }
    }
  }
  return pkResult;
}

// Builds one image from a file per level. The first file must be named even when pkLevel0 is
// given, since its header sets the size and format; pkLevel0 then only saves reading its pixels.
NiPixelData* NiDevImageConverter::LoadMipmapFiles(const char* const* ppcFileNames, uint32_t uiCount,
                                                  NiPixelData* pkLevel0) {
  if (ppcFileNames == nullptr || ppcFileNames[0] == nullptr || uiCount == 0 || uiCount > NiPixelData::MAX_LEVELS) {
    return nullptr;
  }
  NiPixelFormatDesc kFormat;
  bool bMipmaps = false;
  uint32_t uiWidth = 0, uiHeight = 0, uiFaces = 0;
  if (!ReadImageFileInfo(ppcFileNames[0], kFormat, bMipmaps, uiWidth, uiHeight, uiFaces) || uiFaces != 1) {
    return nullptr;
  }
  auto* pkResult = new NiPixelData(uiWidth, uiHeight, kFormat, uiCount, 1);
  // A chain too large to allocate comes back without levels.
  if (pkResult->GetNumMipmapLevels() != uiCount) {
    delete pkResult;
    return nullptr;
  }
  for (uint32_t uiLevel = 0; uiLevel < uiCount; ++uiLevel) {
    // Holds the file's image for one round of the loop. pkLevel0 is never put in it and stays the
    // caller's.
    NiPointer<NiPixelData> spFile;
    NiPixelData* pkFile = pkLevel0;
    if (ppcFileNames[uiLevel] && (uiLevel > 0 || pkLevel0 == nullptr)) {
      pkFile = spFile = ReadImageFile(ppcFileNames[uiLevel], nullptr);
    }
    // Each file must hold as many bytes as its level: after a 256x256 first file, level 2 needs
    // the bytes of a 64x64 image. One missing or unfit file discards the whole result.
    if (ppcFileNames[uiLevel] == nullptr || pkFile == nullptr ||
        pkFile->GetSizeInBytes(0) != pkResult->GetSizeInBytes(uiLevel)) {
      delete pkResult;
      return nullptr;
    }
    std::copy_n(pkFile->GetPixels(0, 0), pkFile->GetSizeInBytes(0), pkResult->GetPixels(uiLevel, 0));
    if (uiLevel == 0 && IsPalettized(kFormat)) pkResult->SetPalette(pkFile->GetPalette());
  }
  return pkResult;
}

// Only a known target sets kResult; for any other it is left as it was and the call returns false.
bool NiDevImageConverter::ChooseFormat(uint32_t uiTarget, uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                       const NiPixelFormatDesc& kSuggested, NiPixelFormatDesc& kResult) const {
  switch (uiTarget) {
    case TARGET_AS_SUGGESTED:
      kResult = kSuggested;
      if (uiPixelLayout == 4 && (IsPalettized(kSuggested) || kSuggested.GetBitsPerPixel() == 16)) {
        kResult = F::FMT_A8B8G8R8;
      }
      return true;
    case TARGET_XENON:
      kResult = ChooseFormatXenon(uiPixelLayout, uiAlphaFormat, kSuggested);
      return true;
    case TARGET_PS3:
      kResult = ChooseFormatPS3(uiPixelLayout, uiAlphaFormat, kSuggested);
      return true;
    case TARGET_DX9:
      kResult = ChooseFormatDX9(uiPixelLayout, uiAlphaFormat, kSuggested);
      return true;
    default:
      return false;
  }
}

NiPixelData* NiDevImageConverter::ConvertForPreferences(uint32_t uiTarget, uint32_t uiPixelLayout,
                                                        uint32_t uiAlphaFormat, NiPixelData& kSource,
                                                        const NiPixelFormatDesc& kSuggested) {
  NiPixelFormatDesc kChosen;
  if (!ChooseFormat(uiTarget, uiPixelLayout, uiAlphaFormat, kSuggested, kChosen)) return nullptr;
  // The caller gets its own source back here, not a copy, so it must compare pointers before
  // disposing of either.
  if (kChosen == kSource.GetPixelFormat()) return &kSource;
  // Compressed formats can be chosen but not produced: an uncompressed source for which DXT1 is
  // picked ends here with null.
  if (!CanConvertPixelData(kSource.GetPixelFormat(), kChosen)) return nullptr;
  auto* pkResult = new NiPixelData(kSource.GetWidth(), kSource.GetHeight(), kChosen, kSource.GetNumMipmapLevels(),
                                   kSource.GetNumFaces());
  if (ConvertInto(*pkResult, kSource, -1)) return pkResult;
  delete pkResult;
  return nullptr;
}

NiPixelFormatDesc NiDevImageConverter::ChooseFormatDX9(uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                                       const NiPixelFormatDesc& kSuggested) const {
  switch (uiPixelLayout) {
    case 0:
    case 5:
      return CompressedFor(uiAlphaFormat);
    case 1:
      return uiAlphaFormat == 1 ? F::FMT_A1R5G5B5 : uiAlphaFormat == 2 ? F::FMT_A4R4G4B4 : F::FMT_R5G6B5;
    case 2:
      return uiAlphaFormat == 0 ? F::FMT_X8R8G8B8 : F::FMT_A8R8G8B8;
    case 3:
      return kSuggested.IsCompressed() ? kSuggested : CompressedFor(uiAlphaFormat);
    case 4:
      return F::FMT_X8L8V8U8;
    case 6:
      if (kSuggested.IsCompressed()) return kSuggested;
      // Palettized formats must be caught before the depth tests, or an 8-bit one would be
      // returned unchanged as not being 32-bit.
      if (IsPalettized(kSuggested)) return CompressedFor(uiAlphaFormat);
      if (kSuggested.GetBitsPerPixel() == 16) return SixteenBitByAlphaCode(uiAlphaFormat, F::FMT_A1R5G5B5, kSuggested);
      if (kSuggested.GetBitsPerPixel() != 32) return kSuggested;
      if (uiAlphaFormat == 0) return F::FMT_X8R8G8B8;
      if (uiAlphaFormat <= 2) return F::FMT_A8R8G8B8;
      // Alpha codes above 2 keep whatever alpha the suggested 32-bit format has, and leave kinds
      // other than RGB and RGBA alone.
      if (kSuggested.GetKind() == F::PF_RGB) return F::FMT_X8R8G8B8;
      return kSuggested.GetKind() == F::PF_RGBA ? F::FMT_A8R8G8B8 : kSuggested;
    case 7:
      return uiAlphaFormat != 0 ? F::FMT_A8 : F::FMT_L8;
    case 8:
      return F::FMT_R16F;
    case 9:
      return F::FMT_R32F;
    case 10:
      return F::FMT_G16R16F;
    case 11:
      return F::FMT_G32R32F;
    case 12:
    case 13:
      return F::FMT_A16B16G16R16F;
    case 14:
      return F::FMT_A32B32G32R32F;
    default:
      return kSuggested;
  }
}

// The alpha code is ignored on this target; wherever alpha matters, the suggested format decides.
NiPixelFormatDesc NiDevImageConverter::ChooseFormatXenon(uint32_t uiPixelLayout, uint32_t,
                                                         const NiPixelFormatDesc& kSuggested) const {
  switch (uiPixelLayout) {
    case 0:
    case 5:
      return CompressedForSource(kSuggested);
    case 1:
      return SixteenBitFor(kSuggested);
    case 3:
      return kSuggested.IsCompressed() ? kSuggested : CompressedForSource(kSuggested);
    case 4:
      return F::FMT_X8L8V8U8;
    case 6:
      if (kSuggested.IsCompressed()) return kSuggested;
      if (IsPalettized(kSuggested)) return CompressedForSource(kSuggested);
      if (kSuggested.GetBitsPerPixel() == 16) return SixteenBitFor(kSuggested);
      if (kSuggested.GetBitsPerPixel() == 64) return F::FMT_A16B16G16R16F;
      return kSuggested.GetBitsPerPixel() == 128 ? F::FMT_A32B32G32R32F : F::FMT_A8R8G8B8;
    case 13:
      return F::FMT_A16B16G16R16F;
    case 14:
      return F::FMT_A32B32G32R32F;
    default:
      return F::FMT_A8R8G8B8;
  }
}

NiPixelFormatDesc NiDevImageConverter::ChooseFormatPS3(uint32_t uiPixelLayout, uint32_t uiAlphaFormat,
                                                       const NiPixelFormatDesc& kSuggested) const {
  switch (uiPixelLayout) {
    case 0:
    case 5:
      return CompressedFor(uiAlphaFormat);
    case 1:
      return SixteenBitFor(kSuggested);
    case 3:
      return kSuggested.IsCompressed() ? kSuggested : CompressedFor(uiAlphaFormat);
    case 4:
      return F::FMT_X8L8V8U8;
    case 6:
      if (kSuggested.IsCompressed()) return kSuggested;
      if (IsPalettized(kSuggested)) return CompressedFor(uiAlphaFormat);
      // With FMT_A4R4G4B4 passed as the one-bit choice, alpha codes 1 and 2 give the same format
      // here.
      if (kSuggested.GetBitsPerPixel() == 16) return SixteenBitByAlphaCode(uiAlphaFormat, F::FMT_A4R4G4B4, kSuggested);
      // Either byte order of a float format leads to the big-endian one.
      if (IsFormatOneOf(kSuggested, {&F::FMT_A16B16G16R16F, &F::FMT_A16B16G16R16F_BE})) return F::FMT_A16B16G16R16F_BE;
      if (IsFormatOneOf(kSuggested, {&F::FMT_A32B32G32R32F, &F::FMT_A32B32G32R32F_BE})) return F::FMT_A32B32G32R32F_BE;
      return F::FMT_B8G8R8A8;
    case 12:
    case 13:
      return F::FMT_A16B16G16R16F_BE;
    case 14:
      return F::FMT_A32B32G32R32F_BE;
    default:
      return F::FMT_B8G8R8A8;
  }
}
