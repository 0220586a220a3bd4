#pragma once
// The page engine's fonts: DejaVu Sans (regular and bold) through FreeType,
// at any pixel size. A font is a handle the layout keeps; text is measured
// by the glyphs' advances and drawn as their anti-aliased coverage. Where
// the font files are missing, text measures 0 and draws nothing.
#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

class HtmlCanvas;

class HtmlFonts {
 public:
  struct Metrics {
    int32_t iHeight = 0;
    int32_t iAscent = 0;
    int32_t iDescent = 0;
    int32_t iXHeight = 0;
  };

  HtmlFonts();
  HtmlFonts(const HtmlFonts&) = delete;
  HtmlFonts& operator=(const HtmlFonts&) = delete;
  ~HtmlFonts();

  // A handle (never 0) for the size in pixels, clamped to 1..512.
  uintptr_t Create(int32_t iSize, bool bBold, Metrics& kMetrics);
  int32_t Width(uintptr_t uiFont, const char* pcUtf8);
  int32_t Descent(uintptr_t uiFont) const;
  // The text with its baseline at y, in the colour 0xAARRGGBB.
  void Draw(HtmlCanvas& kCanvas, uintptr_t uiFont, const char* pcUtf8, int32_t iX, int32_t iBaseline,
            uint32_t uiColour);

 private:
  struct Font {
    int32_t iSize;
    bool bBold;
    Metrics kMetrics;
  };

  // The face sized for the font; null without one.
  FT_Face Select(uintptr_t uiFont);

  FT_Library m_pkLibrary = nullptr;
  FT_Face m_pkRegular = nullptr;
  FT_Face m_pkBold = nullptr;
  std::vector<Font> m_kFonts;
};
