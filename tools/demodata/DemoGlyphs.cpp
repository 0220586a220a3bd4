/*
 * Finds the largest pixel size at which the whole text fits the box and then draws it glyph by
 * glyph into a coverage map. Each call opens the font anew and closes it on return. Measuring and
 * drawing add up the same whole-pixel advances, which is what keeps the drawn line centred.
 */
#include "tools/demodata/DemoGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace demodata {

namespace {

// The library and face for one text; released whatever the way out.
struct FontFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FontFace() {
    // The face goes before its library, because FT_Done_FreeType destroys the faces still open.
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

// The text's width in pixels at the face's size, and its ascent and descent.
bool Measure(FT_Face face, const std::string& text, int32_t& width, int32_t& ascent, int32_t& descent) {
  width = 0;
  ascent = 0;
  descent = 0;
  for (const unsigned char c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) return false;
    // FreeType counts in 64ths of a pixel, so an advance of 640 is 10 pixels.
    width += static_cast<int32_t>(face->glyph->advance.x >> 6);
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    ascent = std::max(ascent, static_cast<int32_t>(metrics.horiBearingY >> 6));
    descent = std::max(descent, static_cast<int32_t>((metrics.height - metrics.horiBearingY) >> 6));
  }
  return true;
}

}  // namespace

bool DemoGlyphs::Render(const std::string& text, int32_t w, int32_t h, std::vector<uint8_t>& coverage,
                        std::string& why) {
  FontFace font;
  if (FT_Init_FreeType(&font.library) != 0 || FT_New_Face(font.library, VAELORN_DEMO_FONT, 0, &font.face) != 0) {
    why = std::string("the font ") + VAELORN_DEMO_FONT + " cannot be read (fonts-dejavu-core)";
    return false;
  }
  // Bytes above 127 fail whether char is signed (below the space) or unsigned (above the tilde).
  if (std::any_of(text.begin(), text.end(), [](char c) { return c < ' ' || c > '~'; })) {
    why = "a text is plain ASCII";
    return false;
  }
  // The largest size whose line fits the box.
  int32_t width = 0, ascent = 0, descent = 0;
  for (int32_t size = h; size > 0; --size) {
    if (FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(size)) != 0 ||
        !Measure(font.face, text, width, ascent, descent)) {
      why = "the font has no glyph for the text";
      return false;
    }
    // Sizes run downwards, so the first fit is the largest. When none fits, size 1 stays set and
    // the drawing below is cut at the box.
    if (width <= w && ascent + descent <= h) break;
  }
  coverage.assign(static_cast<size_t>(w) * h, 0);
  int32_t penX = (w - width) / 2;
  // With h 32, ascent 20 and descent 4 the baseline is row (32 - 24) / 2 + 20 = 24.
  const int32_t baseline = (h - ascent - descent) / 2 + ascent;
  for (const unsigned char c : text) {
    if (FT_Load_Char(font.face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot glyph = font.face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    for (uint32_t row = 0; row < bitmap.rows; ++row) {
      for (uint32_t column = 0; column < bitmap.width; ++column) {
        const int32_t x = penX + glyph->bitmap_left + static_cast<int32_t>(column);
        const int32_t y = baseline - glyph->bitmap_top + static_cast<int32_t>(row);
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        uint8_t& cell = coverage[static_cast<size_t>(y) * w + x];
        // Where neighbouring glyphs overlap, the stronger coverage stays.
        cell = std::max(cell, bitmap.buffer[row * static_cast<uint32_t>(bitmap.pitch) + column]);
      }
    }
    penX += static_cast<int32_t>(glyph->advance.x >> 6);
  }
  return true;
}

}  // namespace demodata
