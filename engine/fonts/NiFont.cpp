/*
 * Reads NFF font files and answers glyph and text-size queries from the tables they give. Both
 * Load calls lead to Parse, which checks the magic and the version, lets the reader for that
 * version fill a Contents through NffReader, and calls Take only after the whole read succeeded,
 * so a failed load changes nothing but the last error. Queries go from a character code to a glyph
 * index and from there to a rectangle or a page. The measuring calls share Measure, which holds
 * the running extents and passes characters one by one to AccumulateGlyphExtent.
 */
#include "engine/fonts/NiFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiPath.h"

const NiTypeRecord NiFont::ms_kTypeRecord("NiFont", nullptr);

namespace {

constexpr uint32_t NFF_MAGIC = 0x0046464E;
constexpr uint32_t NFF_NEWEST_VERSION = 3;
constexpr uint32_t NFF_FILE_BUFFER = 32768;
// Glyph indices are 16-bit; texture pages sit in an array of 16-bit size.
constexpr uint32_t NFF_MAX_GLYPHS = 0x10000;
constexpr uint32_t NFF_MAX_PAGES = 0xFFFF;

// Little-endian reads over the bytes of a whole file; a read past the end
// fails and every later read fails too.
class NffReader {
 public:
  // Keeps a pointer into the vector, not a copy, so the bytes must outlive the reader and must not
  // be resized while it is in use.
  explicit NffReader(const std::vector<uint8_t>& kBytes) : m_pucData(kBytes.data()), m_stLeft(kBytes.size()) {}

  bool Good() const { return m_bGood; }
  size_t Left() const { return m_stLeft; }
  // Whether uiCount elements of uiSize bytes are left.
  bool Fits(uint64_t uiCount, uint64_t uiSize) {
    // The product is formed in 64 bits, so a huge count from a file cannot wrap to a small one:
    // 0xFFFFFFFF elements of 12 bytes stay about 51 billion and fail. A failed test marks the
    // reader bad although nothing was read.
    if (m_bGood && uiCount * uiSize <= m_stLeft) return true;
    m_bGood = false;
    return false;
  }
  bool Bytes(void* pvOut, size_t stSize) {
    if (!Fits(stSize, 1)) return false;
    if (stSize) std::memcpy(pvOut, m_pucData, stSize);
    m_pucData += stSize;
    m_stLeft -= stSize;
    return true;
  }
  template <class T>
  T Value() {
    // Stays zero when the read fails, so a caller may read several fields in a row and ask Good
    // once, before a count is used to allocate or to loop.
    T value{};
    Bytes(&value, sizeof(T));
    return value;
  }

 private:
  const uint8_t* m_pucData;
  size_t m_stLeft;
  bool m_bGood = true;
};

// A fraction of a page side as pixels: truncated, held within 16 bits.
uint16_t NffFractionToPixels(float fFraction, uint32_t uiSide) {
  const double dPixels = static_cast<double>(fFraction) * static_cast<double>(uiSide);
  // The negated comparison sends NaN to 0 along with zero and negative values, and the cap below
  // keeps the cast within range. 0.25 of a side of 256 gives 64; 0.3 of it is 76.8 and gives 76.
  if (!(dPixels > 0.0)) return 0;
  return dPixels >= 65535.0 ? 65535 : static_cast<uint16_t>(dPixels);
}

uint16_t SaturatedAdd(uint16_t usA, uint32_t uiB) {
  // The sum is formed in 32 bits and then capped, so 65530 plus 10 gives 65535 and not 4. Callers
  // keep uiB within 16 bits, so the sum itself cannot wrap.
  return static_cast<uint16_t>(std::min<uint32_t>(usA + uiB, 0xFFFF));
}

}  // namespace

// What a load builds before the font takes it.
struct NiFont::Contents {
  std::string kName;
  uint32_t uiHeight = 0, uiCharHeight = 0, uiFlags = 0, uiPageCount = 0, uiGlyphCount = 0;
  uint16_t usCellWidth = 0, usCellHeight = 0;
  std::unordered_map<uint16_t, uint16_t> kGlyphMap;
  std::vector<uint8_t> kGlyphPages;
  std::vector<uint16_t> kGlyphRects;
  std::vector<NiPointer<NiPixelData>> kPixels;
};

namespace {

// One texture page: width, height, bits per pixel, then the rows of a
// 32-bit RGBA image (as many bytes as the bits say). Null when it does not
// fit the file or a 32-bit image.
NiPixelData* ReadNffPage(NffReader& kReader) {
  const uint32_t uiWidth = kReader.Value<uint32_t>();
  const uint32_t uiHeight = kReader.Value<uint32_t>();
  const uint32_t uiBits = kReader.Value<uint32_t>();
  if (!kReader.Good() || uiBits == 0 || uiBits > 32 || uiWidth > NiPixelData::MAX_SIDE ||
      uiHeight > NiPixelData::MAX_SIDE) {
    return nullptr;
  }
  // A page of 64 by 64 at 32 bits takes 16384 bytes. As the bits are at most 32, the count never
  // exceeds four bytes a pixel, the size of the image made below, and it is checked against the
  // file before that image is allocated.
  const uint64_t uiBytes = static_cast<uint64_t>(uiWidth) * uiHeight * uiBits / 8;
  if (!kReader.Fits(uiBytes, 1)) return nullptr;
  auto* pkPixels = new NiPixelData(uiWidth, uiHeight, NiPixelFormatDesc::FMT_A8B8G8R8, 1, 1);
  kReader.Bytes(pkPixels->GetPixels(), static_cast<size_t>(uiBytes));
  return pkPixels;
}

bool ReadNffPages(NffReader& kReader, uint32_t uiCount, std::vector<NiPointer<NiPixelData>>& kPixels) {
  // A page starts with three 32-bit numbers, 12 bytes, so a count that cannot fit is turned down
  // before the loop. When a later page fails, the ones already read stay in kPixels and go with
  // the caller's Contents.
  if (!kReader.Fits(uiCount, 12)) return false;
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiPixelData* pkPage = ReadNffPage(kReader);
    if (!pkPage) return false;
    kPixels.emplace_back(pkPage);
  }
  return true;
}

bool ReadNffVersion3(NffReader& kReader, NiFont::Contents& kFont) {
  const uint32_t uiNameLength = kReader.Value<uint32_t>();
  // The name takes one byte more than its length says: a length of 5 reads 6 bytes. The limit is
  // tested before 1 is added, so the sum cannot wrap.
  if (!kReader.Good() || uiNameLength > NiFont::MAX_NAME_LENGTH || !kReader.Fits(uiNameLength + 1u, 1)) return false;
  std::vector<char> kName(uiNameLength + 1u);
  kReader.Bytes(kName.data(), kName.size());
  // Ends the name at the first zero byte, should one come before the stated length.
  kFont.kName.assign(kName.data(), strnlen(kName.data(), uiNameLength));
  kFont.uiHeight = kReader.Value<uint32_t>();
  kFont.uiCharHeight = kReader.Value<uint32_t>();
  kFont.usCellWidth = kReader.Value<uint16_t>();
  kFont.usCellHeight = kReader.Value<uint16_t>();
  kFont.uiFlags = kReader.Value<uint32_t>();
  const uint32_t uiGlyphs = kReader.Value<uint32_t>();
  // A glyph needs 2 bytes of code, 1 of page and 8 of rectangle, so 100 glyphs need 1100 bytes.
  // Asking for them together bounds all three tables before they are sized.
  if (!kReader.Good() || uiGlyphs > NFF_MAX_GLYPHS || !kReader.Fits(uiGlyphs, 2 + 1 + 8)) return false;
  kFont.uiGlyphCount = uiGlyphs;
  // A glyph's index is its position in this list, and the page and rectangle tables follow the
  // same order. A code listed twice keeps the later glyph. The glyph limit makes 65535 the highest
  // index, which fits the cast.
  for (uint32_t i = 0; i < uiGlyphs; ++i) kFont.kGlyphMap[kReader.Value<uint16_t>()] = static_cast<uint16_t>(i);
  kFont.kGlyphPages.resize(uiGlyphs);
  kReader.Bytes(kFont.kGlyphPages.data(), uiGlyphs);
  kFont.kGlyphRects.resize(uiGlyphs * 4u);
  for (uint16_t& usValue : kFont.kGlyphRects) usValue = kReader.Value<uint16_t>();
  const uint32_t uiPages = kReader.Value<uint32_t>();
  if (!kReader.Good() || uiPages > NFF_MAX_PAGES) return false;
  // A glyph must lie on a page the file holds.
  for (uint8_t ucPage : kFont.kGlyphPages) {
    if (ucPage >= uiPages) return false;
  }
  kFont.uiPageCount = uiPages;
  return ReadNffPages(kReader, uiPages, kFont.kPixels);
}

bool ReadNffOldVersion(NffReader& kReader, uint32_t uiVersion, NiFont::Contents& kFont) {
  // Version 0 has a 128-byte field here that must be passed over to reach the height. In all the
  // old versions the font's name stays empty.
  if (uiVersion == 0) {
    char acIgnoredName[128];
    kReader.Bytes(acIgnoredName, sizeof(acIgnoredName));
  }
  kFont.uiHeight = kReader.Value<uint32_t>();
  kFont.uiCharHeight = kReader.Value<uint32_t>();
  kFont.uiFlags = kReader.Value<uint32_t>();
  const uint32_t uiGlyphs = kReader.Value<uint32_t>();
  // One byte of character and four 4-byte fractions for each glyph.
  if (!kReader.Good() || uiGlyphs > NFF_MAX_GLYPHS || !kReader.Fits(uiGlyphs, 1 + 16)) return false;
  kFont.uiGlyphCount = uiGlyphs;
  for (uint32_t i = 0; i < uiGlyphs; ++i) {
    // The one-byte character is widened by the same CodeOf that the narrow queries use, so a
    // stored key and a later lookup agree for characters above 0x7F too.
    kFont.kGlyphMap[static_cast<uint16_t>(NiFont::CodeOf(kReader.Value<char>()))] = static_cast<uint16_t>(i);
  }
  const uint32_t uiPageWidth = kReader.Value<uint32_t>();
  const uint32_t uiPageHeight = kReader.Value<uint32_t>();
  // The value is dropped, but the read is needed to bring the reader to the fractions.
  kReader.Value<uint32_t>();
  kFont.kGlyphRects.resize(uiGlyphs * 4u);
  for (uint32_t i = 0; i < uiGlyphs * 4u; ++i) {
    // Even positions are left and right and scale by the width, odd ones are top and bottom and
    // scale by the height. On a page of 256 by 128 the fractions 0.25, 0.5, 0.5, 1.0 become 64,
    // 64, 128, 128.
    kFont.kGlyphRects[i] = NffFractionToPixels(kReader.Value<float>(), i % 2 == 0 ? uiPageWidth : uiPageHeight);
  }
  if (uiVersion < 2) {
    uint32_t auiIgnored[4];
    kReader.Bytes(auiIgnored, sizeof(auiIgnored));
  }
  kFont.usCellWidth = kFont.usCellHeight = static_cast<uint16_t>(kFont.uiCharHeight);
  // These versions hold a single page with no count before it. kGlyphPages stays empty, for which
  // GetGlyphPage answers 0, the index of that page.
  return kReader.Good() && ReadNffPages(kReader, 1, kFont.kPixels);
}

}  // namespace

NiFont* NiFont::Create(NiRenderer* pkRenderer, const char* pcFileName) {
  auto* pkFont = new NiFont(pkRenderer);
  if (pkFont->Load(pcFileName)) return pkFont;
  // The font has not been handed to anyone yet, so it is deleted directly. Its last error goes
  // with it; a caller who needs the error must construct a font and call Load.
  delete pkFont;
  return nullptr;
}

NiFont::NiFont(NiRenderer* pkRenderer) : m_spRenderer(pkRenderer) {}

// Defined here, where the renderer and texture types are complete, because destroying the
// NiPointer members releases those objects.
NiFont::~NiFont() = default;

NiRenderer* NiFont::GetRenderer() const { return m_spRenderer; }

NiTexture* NiFont::GetTexturePage(uint32_t uiPage) const {
  return uiPage < m_kPages.size() ? m_kPages[uiPage] : nullptr;
}

bool NiFont::Load(const char* pcFileName) {
  std::string kPath = pcFileName ? pcFileName : "";
  NiPath::UnifySeparators(kPath.data());
  // Straight from the disk: the data packs are not searched for fonts.
  NiFile kFile(pcFileName ? kPath.c_str() : nullptr, NiFile::READ_ONLY, NFF_FILE_BUFFER);
  if (!kFile.IsGood()) {
    m_uiLastError = ERR_BADFILE;
    return false;
  }
  kFile.SetEndianSwap(false);
  return Load(kFile);
}

bool NiFont::Load(NiBinaryStream& kStream) {
  std::vector<uint8_t> kBytes;
  uint8_t aucChunk[4096];
  // A short read counts as the end: 10000 bytes arrive as 4096, 4096 and 1808. When the length is
  // a multiple of 4096, a read of 0 ends the loop instead.
  for (unsigned int uiRead; (uiRead = kStream.ReadArray(aucChunk, sizeof(aucChunk))) > 0;) {
    kBytes.insert(kBytes.end(), aucChunk, aucChunk + uiRead);
    if (uiRead < sizeof(aucChunk)) break;
  }
  return Parse(kBytes);
}

bool NiFont::Parse(const std::vector<uint8_t>& kBytes) {
  NffReader kReader(kBytes);
  // Input too short for this number reads as 0, which is not the magic, so it ends as ERR_BADFILE
  // too.
  if (kReader.Value<uint32_t>() != NFF_MAGIC) {
    m_uiLastError = ERR_BADFILE;
    return false;
  }
  const uint32_t uiVersion = kReader.Value<uint32_t>();
  if (uiVersion > NFF_NEWEST_VERSION) {
    m_uiLastError = ERR_BADVERSION;
    return false;
  }
  Contents kContents;
  const bool bRead = uiVersion == NFF_NEWEST_VERSION ? ReadNffVersion3(kReader, kContents)
                                                     : ReadNffOldVersion(kReader, uiVersion, kContents);
  if (!bRead || !kReader.Good()) {
    m_uiLastError = ERR_BADFILE;
    return false;
  }
  Take(kContents);
  return true;
}

void NiFont::Take(Contents& kContents) {
  m_kName = kContents.kName;
  m_uiHeight = kContents.uiHeight;
  m_uiCharHeight = kContents.uiCharHeight;
  m_usCellWidth = kContents.usCellWidth;
  m_usCellHeight = kContents.usCellHeight;
  m_uiFlags = kContents.uiFlags;
  m_uiPageCount = kContents.uiPageCount;
  m_uiGlyphCount = kContents.uiGlyphCount;
  // Swapping moves the tables without copying; the font's former ones end up in kContents and go
  // with it.
  m_kGlyphMap.swap(kContents.kGlyphMap);
  m_kGlyphPages.swap(kContents.kGlyphPages);
  m_kGlyphRects.swap(kContents.kGlyphRects);
  // Old pages must go first, since the page numbers of the new glyphs count from the start of this
  // list.
  m_kPages.clear();
  for (const NiPointer<NiPixelData>& spPixels : kContents.kPixels) AddTexturePage(spPixels);
  m_uiLastError = ERR_OK;
}

// A page whose texture cannot be made leaves an empty slot.
void NiFont::AddTexturePage(NiPixelData* pkPixels) {
  if (m_kPages.size() >= NFF_MAX_PAGES) return;
  // A failed page still takes its slot, so the pages after it keep the numbers that glyphs refer
  // to. Callers of GetTexturePage must therefore expect null even for an index in range.
  m_kPages.emplace_back(pkPixels ? NiSourceTexture::Create(pkPixels, NiTexture::GetDefaultFormatPreferences())
                                 : nullptr);
}

uint16_t NiFont::GetGlyphIndex(uint32_t uiCode) const {
  // Tested before the cast, which would fold 0x10041 onto 0x0041 and find the wrong glyph.
  if (uiCode > 0xFFFF) return 0;
  auto itGlyph = m_kGlyphMap.find(static_cast<uint16_t>(uiCode));
  return itGlyph == m_kGlyphMap.end() ? 0 : itGlyph->second;
}

const uint16_t* NiFont::RectOf(uint32_t uiCode) const {
  const uint32_t uiGlyph = GetGlyphIndex(uiCode);
  // Null when the table does not reach the glyph, as in an empty font, where even the fallback
  // glyph 0 has no rectangle.
  return uiGlyph * 4u + 4u <= m_kGlyphRects.size() ? &m_kGlyphRects[uiGlyph * 4u] : nullptr;
}

uint32_t NiFont::GetGlyphPage(uint32_t uiCode) const {
  const uint32_t uiGlyph = GetGlyphIndex(uiCode);
  return uiGlyph < m_kGlyphPages.size() ? m_kGlyphPages[uiGlyph] : 0;
}

void NiFont::GetGlyphSize(char cChar, float& fWidth, float& fHeight) const {
  GetGlyphSize(static_cast<wchar_t>(CodeOf(cChar)), fWidth, fHeight);
}

void NiFont::GetGlyphSize(wchar_t wcChar, float& fWidth, float& fHeight) const {
  const uint16_t* pusRect = RectOf(CodeOf(wcChar));
  // The subtraction is done in int, so a right edge lying before the left one gives a negative
  // width, not a wrapped one.
  fWidth = pusRect ? static_cast<float>(pusRect[2] - pusRect[0]) : 0.0f;
  fHeight = pusRect ? static_cast<float>(pusRect[3] - pusRect[1]) : 0.0f;
}

void NiFont::GetGlyphPixelRect(char cChar, uint16_t* pusRect) const {
  GetGlyphPixelRect(static_cast<wchar_t>(CodeOf(cChar)), pusRect);
}

void NiFont::GetGlyphPixelRect(wchar_t wcChar, uint16_t* pusRect) const {
  const uint16_t* pusGlyph = RectOf(CodeOf(wcChar));
  // With no rectangle the caller's four values stay as they were, so they should be set
  // beforehand.
  if (pusRect && pusGlyph) std::copy(pusGlyph, pusGlyph + 4, pusRect);
}

void NiFont::GetGlyphTexCoords(char cChar, float* pfCoords) const {
  GetGlyphTexCoords(static_cast<wchar_t>(CodeOf(cChar)), pfCoords);
}

// A glyph whose page has no texture of any size has no coordinates.
void NiFont::GetGlyphTexCoords(wchar_t wcChar, float* pfCoords) const {
  const uint16_t* pusGlyph = RectOf(CodeOf(wcChar));
  const NiTexture* pkPage = GetTexturePage(GetGlyphPage(CodeOf(wcChar)));
  // Leaves pfCoords untouched in all these cases; the zero sides are ruled out before the
  // divisions below.
  if (!pfCoords || !pusGlyph || !pkPage || pkPage->GetWidth() == 0 || pkPage->GetHeight() == 0) return;
  const float fWidth = static_cast<float>(pkPage->GetWidth());
  const float fHeight = static_cast<float>(pkPage->GetHeight());
  pfCoords[0] = pusGlyph[0] / fWidth;
  pfCoords[1] = pusGlyph[1] / fHeight;
  pfCoords[2] = pusGlyph[2] / fWidth;
  pfCoords[3] = pusGlyph[3] / fHeight;
}

// Works on one direction's run and stack. With a char height of 16 and widths 10, 12 and 7,
// "AB\nC" across runs 10, 22, back to 0, then 7, so the maximum width is 22, and the line feed
// raises a height that began at 16 to 32. Downwards, each character adds 16 to the run and a line
// feed adds 16 to the width.
void NiFont::AccumulateGlyphExtent(wchar_t wcChar, uint16_t& usRunWidth, uint16_t& usRunHeight, uint16_t& usMaxWidth,
                                   uint16_t& usMaxHeight, uint8_t ucDirection) const {
  const uint32_t uiCharHeight = std::min<uint32_t>(m_uiCharHeight, 0xFFFF);
  const bool bLineFeed = wcChar == L'\n';
  if (ucDirection == NIFONT_LEFT_TO_RIGHT || ucDirection == NIFONT_RIGHT_TO_LEFT) {
    if (bLineFeed) {
      // The stacked side grows only at a line feed, so a caller must start it at one char height,
      // as Measure does, or the first line is not counted.
      usRunWidth = 0;
      usMaxHeight = SaturatedAdd(usMaxHeight, uiCharHeight);
      return;
    }
    const uint16_t* pusRect = RectOf(CodeOf(wcChar));
    // Unlike in GetGlyphSize, a rectangle whose right edge is not beyond its left counts as 0, so
    // a run never shrinks.
    const uint32_t uiWidth = pusRect && pusRect[2] > pusRect[0] ? pusRect[2] - pusRect[0] : 0;
    usRunWidth = SaturatedAdd(usRunWidth, uiWidth);
    usMaxWidth = std::max(usMaxWidth, usRunWidth);
  } else if (ucDirection == NIFONT_TOP_TO_BOTTOM || ucDirection == NIFONT_BOTTOM_TO_TOP) {
    if (bLineFeed) {
      usRunHeight = 0;
      usMaxWidth = SaturatedAdd(usMaxWidth, uiCharHeight);
      return;
    }
    usRunHeight = SaturatedAdd(usRunHeight, uiCharHeight);
    usMaxHeight = std::max(usMaxHeight, usRunHeight);
  }
}

template <class C>
void NiFont::Measure(const C* pkText, uint32_t uiCount, bool bFirstLineOnly, float& fWidth, float& fHeight,
                     uint8_t ucDirection) const {
  if (!pkText) return;
  const uint16_t usCharHeight = static_cast<uint16_t>(std::min<uint32_t>(m_uiCharHeight, 0xFFFF));
  uint16_t usRunWidth = 0, usRunHeight = 0, usMaxWidth = 0, usMaxHeight = 0;
  // Counts the first line in advance, so an empty text across measures 0 wide and one char height
  // high. A null text has already returned with the caller's values unchanged.
  if (ucDirection <= NIFONT_RIGHT_TO_LEFT)
    usMaxHeight = usCharHeight;
  else if (ucDirection <= NIFONT_BOTTOM_TO_TOP)
    usMaxWidth = usCharHeight;
  // The count is tested before the character is read, so a prefix needs no terminator within its
  // count.
  for (uint32_t i = 0; i < uiCount && pkText[i]; ++i) {
    if (bFirstLineOnly && pkText[i] == '\n') break;
    AccumulateGlyphExtent(static_cast<wchar_t>(CodeOf(pkText[i])), usRunWidth, usRunHeight, usMaxWidth, usMaxHeight,
                          ucDirection);
  }
  fWidth = usMaxWidth;
  fHeight = usMaxHeight;
}

void NiFont::MeasureText(const char* pcText, float& fWidth, float& fHeight, uint8_t ucDirection) const {
  Measure(pcText, UINT32_MAX, false, fWidth, fHeight, ucDirection);
}

void NiFont::MeasureText(const wchar_t* pwcText, float& fWidth, float& fHeight, uint8_t ucDirection) const {
  Measure(pwcText, UINT32_MAX, false, fWidth, fHeight, ucDirection);
}

void NiFont::MeasureFirstLine(const char* pcText, float& fWidth, float& fHeight, uint8_t ucDirection) const {
  Measure(pcText, UINT32_MAX, true, fWidth, fHeight, ucDirection);
}

void NiFont::MeasureFirstLine(const wchar_t* pwcText, float& fWidth, float& fHeight, uint8_t ucDirection) const {
  Measure(pwcText, UINT32_MAX, true, fWidth, fHeight, ucDirection);
}

void NiFont::MeasureTextPrefix(const char* pcText, uint32_t uiCount, float& fWidth, float& fHeight,
                               uint8_t ucDirection) const {
  Measure(pcText, uiCount, false, fWidth, fHeight, ucDirection);
}

void NiFont::MeasureTextPrefix(const wchar_t* pwcText, uint32_t uiCount, float& fWidth, float& fHeight,
                               uint8_t ucDirection) const {
  Measure(pwcText, uiCount, false, fWidth, fHeight, ucDirection);
}

void NiFont::AddDebugStrings(NiDebugStringArray& kLines) const {
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_acName", m_kName.c_str()));
  kLines.Add(NiMakeDebugString("m_uiHeight", m_uiHeight));
  kLines.Add(NiMakeDebugString("m_uiCharHeight", m_uiCharHeight));
  kLines.Add(NiMakeDebugString("m_uiFlags", m_uiFlags));
  kLines.Add(NiMakeDebugString("m_uiGlyphCount", m_uiGlyphCount));
  // Empty slots are left out, so this can be lower than GetTexturePageCount.
  const auto uiTextures = static_cast<uint32_t>(std::count_if(
      m_kPages.begin(), m_kPages.end(), [](const NiPointer<NiTexture>& spPage) { return spPage != nullptr; }));
  kLines.Add(NiMakeDebugString("Num Textures", uiTextures));
}
