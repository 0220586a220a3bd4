/*
 * Opens two FreeType faces once and lets any number of fonts, each a size and a weight, share
 * them. A face holds one size at a time, so Create, Width and Draw go through Select, which checks
 * the handle and sets the size again before glyphs are loaded. Advances are added up in FreeType's
 * 1/64 pixel units and rounded only where whole pixels are needed.
 */
#include "platform/browser/HtmlFonts.h"

#include <algorithm>

#include "platform/browser/HtmlCanvas.h"
#include "platform/browser/BrowserText.h"

namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

FT_Face OpenFace(FT_Library pkLibrary, const char* pcFile) {
  FT_Face pkFace = nullptr;
  if (pkLibrary && FT_New_Face(pkLibrary, pcFile, 0, &pkFace) != 0) return nullptr;
  return pkFace;
}

// Rounds 1/64 pixels to the nearest whole one: 95 gives (95 + 32) >> 6 = 1, 96 gives 2.
int32_t Pixels(FT_Pos iValue) { return static_cast<int32_t>((iValue + 32) >> 6); }

}  // namespace

HtmlFonts::HtmlFonts() {
  if (FT_Init_FreeType(&m_pkLibrary) != 0) m_pkLibrary = nullptr;
  m_pkRegular = OpenFace(m_pkLibrary, kRegularFile);
  m_pkBold = OpenFace(m_pkLibrary, kBoldFile);
}

HtmlFonts::~HtmlFonts() {
  // The faces belong to the library, so they are released before it.
  if (m_pkBold) FT_Done_Face(m_pkBold);
  if (m_pkRegular) FT_Done_Face(m_pkRegular);
  if (m_pkLibrary) FT_Done_FreeType(m_pkLibrary);
}

uintptr_t HtmlFonts::Create(int32_t iSize, bool bBold, Metrics& kMetrics) {
  m_kFonts.push_back({std::clamp(iSize, 1, 512), bBold, {}});
  const uintptr_t uiFont = m_kFonts.size();
  kMetrics = {};
  // Without a face the metrics stay zero, but the handle is still given out.
  if (FT_Face pkFace = Select(uiFont)) {
    const FT_Size_Metrics& kSize = pkFace->size->metrics;
    kMetrics.iAscent = Pixels(kSize.ascender);
    // FreeType's descender is negative below the baseline; here it is kept as a positive distance.
    kMetrics.iDescent = Pixels(-kSize.descender);
    kMetrics.iHeight = Pixels(kSize.height);
    kMetrics.iXHeight = kMetrics.iAscent / 2;
    if (FT_Load_Char(pkFace, 'x', FT_LOAD_DEFAULT) == 0) kMetrics.iXHeight = Pixels(pkFace->glyph->metrics.height);
  }
  m_kFonts.back().kMetrics = kMetrics;
  return uiFont;
}

int32_t HtmlFonts::Descent(uintptr_t uiFont) const {
  return uiFont == 0 || uiFont > m_kFonts.size() ? 0 : m_kFonts[uiFont - 1].kMetrics.iDescent;
}

FT_Face HtmlFonts::Select(uintptr_t uiFont) {
  if (uiFont == 0 || uiFont > m_kFonts.size()) return nullptr;
  const Font& kFont = m_kFonts[uiFont - 1];
  // A bold font falls back to the regular face when the bold file did not open.
  FT_Face pkFace = kFont.bBold && m_pkBold ? m_pkBold : m_pkRegular;
  if (!pkFace || FT_Set_Pixel_Sizes(pkFace, 0, static_cast<FT_UInt>(kFont.iSize)) != 0) return nullptr;
  return pkFace;
}

int32_t HtmlFonts::Width(uintptr_t uiFont, const char* pcUtf8) {
  FT_Face pkFace = Select(uiFont);
  if (!pkFace) return 0;
  FT_Pos iAdvance = 0;
  for (wchar_t wc : browser::Utf8ToWide(pcUtf8 ? pcUtf8 : ""))
    if (FT_Load_Char(pkFace, static_cast<FT_ULong>(wc), FT_LOAD_DEFAULT) == 0) iAdvance += pkFace->glyph->advance.x;
  // Rounded once, over the sum: three advances of 666 make 1998 and so 31 pixels, where rounding
  // each would give 30.
  return Pixels(iAdvance);
}

void HtmlFonts::Draw(HtmlCanvas& kCanvas, uintptr_t uiFont, const char* pcUtf8, int32_t iX, int32_t iBaseline,
                     uint32_t uiColour) {
  FT_Face pkFace = Select(uiFont);
  if (!pkFace) return;
  FT_Pos iPen = static_cast<FT_Pos>(iX) * 64;
  for (wchar_t wc : browser::Utf8ToWide(pcUtf8 ? pcUtf8 : "")) {
    if (FT_Load_Char(pkFace, static_cast<FT_ULong>(wc), FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot pkGlyph = pkFace->glyph;
    const FT_Bitmap& kBitmap = pkGlyph->bitmap;
    // bitmap_top counts upwards from the baseline, while the canvas's y grows downwards.
    const int32_t iLeft = Pixels(iPen) + pkGlyph->bitmap_left, iTop = iBaseline - pkGlyph->bitmap_top;
    if (kBitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      for (uint32_t y = 0; y < kBitmap.rows; ++y)
        for (uint32_t x = 0; x < kBitmap.width; ++x)
          kCanvas.Blend(iLeft + static_cast<int32_t>(x), iTop + static_cast<int32_t>(y), uiColour,
                        kBitmap.buffer[static_cast<size_t>(y) * static_cast<size_t>(std::abs(kBitmap.pitch)) + x]);
    }
    iPen += pkGlyph->advance.x;
  }
}
