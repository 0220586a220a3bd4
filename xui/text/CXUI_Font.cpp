/*
 * Measures, wraps and draws text with one FreeType face. A face has to be set before Load, which
 * fixes the pixel size and picks the character map. Measuring goes through GlyphMetrics, which
 * adds the style to plain metrics cached per code; drawing renders the glyph anew and writes it
 * into a caller's buffer of 16-bit pixels.
 */
#include "xui/text/CXUI_Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>

#include "base/text/CodePageText.h"
#include "platform/win32/MessageBox.h"

namespace XUI {
namespace {

constexpr int32_t kInvalidFace = 0x23;  // FreeType's invalid face handle error

// Whether the pixel indices [first, last] lie inside a buffer of `length`.
bool InBuffer(int64_t first, int64_t last, size_t length) {
  return first >= 0 && last < static_cast<int64_t>(length);
}

}  // namespace

CXUI_Font::CXUI_Font(std::wstring name) : name_(std::move(name)) {}

CXUI_Font::~CXUI_Font() {
  if (face_ != nullptr) FT_Done_Face(face_);
}

// The font owns the face and frees the old one. Setting the same face again must not free it, or
// face_ would be left dangling.
void CXUI_Font::SetFace(FT_Face face) {
  if (face_ != nullptr && face_ != face) FT_Done_Face(face_);
  face_ = face;
}

int32_t CXUI_Font::Load(const std::wstring& path, int32_t pixelSize) {
  if (face_ == nullptr) return kInvalidFace;
  // FreeType takes sizes in 1/64 units, so 12 becomes 768. With both resolutions 0 it assumes 72
  // dpi, where a point is a pixel.
  const FT_F26Dot6 size = static_cast<FT_F26Dot6>(pixelSize) * 64;
  const FT_Error error = FT_Set_Char_Size(face_, size, size, 0, 0);
  if (error != 0) return error;
  pixelWidth_ = pixelHeight_ = pixelSize;
  if (FT_Select_Charmap(face_, FT_ENCODING_UNICODE) == 0) {
    charMap_ = CHARMAP_UNICODE;
  } else if (FT_Select_Charmap(face_, FT_ENCODING_WANSUNG) == 0) {
    charMap_ = CHARMAP_WANSUNG;
  } else {
    // Without either map MapChar gives 0 for every character. Load still returns 0 after the
    // message box.
    charMap_ = 0;
    win32::MessageBox::Show(L"Font Loading Failed", path, win32::MB_OK);
  }
  return 0;
}

uint32_t CXUI_Font::MapChar(wchar_t ch) const {
  if (charMap_ == CHARMAP_UNICODE) return static_cast<uint32_t>(ch);
  return charMap_ == CHARMAP_WANSUNG ? WansungCode(ch) : 0;
}

// The character's bytes in code page 949; one the page cannot show becomes
// the digit zero.
uint32_t CXUI_Font::WansungCode(wchar_t ch) {
  std::u16string unit;
  // Where wchar_t has 32 bits, such a character needs a surrogate pair: 0x1F600 leaves 0xF600,
  // giving 0xD83D and 0xDE00.
  if (static_cast<uint32_t>(ch) > 0xFFFF) {
    const uint32_t rest = static_cast<uint32_t>(ch) - 0x10000;
    unit = {static_cast<char16_t>(0xD800 + (rest >> 10)), static_cast<char16_t>(0xDC00 + (rest & 0x3FF))};
  } else {
    unit = {static_cast<char16_t>(ch)};
  }
  std::string bytes;
  if (!Utf16ToCodePage(unit, "CP949", bytes)) bytes = "0";
  if (bytes.size() == 1) return static_cast<uint8_t>(bytes[0]);
  // The lead byte goes on top: bytes 0xB0 and 0xA1 become 0xB0A1.
  if (bytes.size() == 2) return static_cast<uint32_t>(static_cast<uint8_t>(bytes[0])) * 256 + static_cast<uint8_t>(bytes[1]);
  return 0;
}

bool CXUI_Font::CachedMetrics(uint32_t code, std::pair<int32_t, int32_t>& metrics) {
  std::lock_guard<std::mutex> hold(lock_);
  const auto found = glyphCache_.find(code);
  if (found != glyphCache_.end()) {
    metrics = found->second;
    return true;
  }
  // A failed load is not cached, so the next call tries again.
  if (face_ == nullptr || FT_Load_Char(face_, code, FT_LOAD_RENDER) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  metrics.first = static_cast<int32_t>(slot->advance.x / 64);
  // The height runs from the top of the line to the lowest glyph row: at size 12, with the top at
  // 9 and 11 rows, it is 3 + 11 = 14.
  metrics.second = std::max(0, pixelHeight_ - slot->bitmap_top) + static_cast<int32_t>(slot->bitmap.rows);
  glyphCache_.emplace(code, metrics);
  return true;
}

bool CXUI_Font::GlyphMetrics(uint32_t code, std::pair<int32_t, int32_t>& advanceAndHeight) {
  if (!CachedMetrics(code, advanceAndHeight)) return false;
  const int32_t style = GetStyle();
  // Applied after the cache, so a change of style needs no new entries. An underline replaces the
  // glyph's height, it does not add to it.
  if (style & STYLE_BOLD) advanceAndHeight.first += boldWidth_;
  if (style & STYLE_UNDERLINE) advanceAndHeight.second = pixelHeight_ + 2;
  return true;
}

int32_t CXUI_Font::TextWidth(const std::wstring& text, int32_t maxChars) {
  // A negative limit measures nothing, 0 means the whole text.
  if (maxChars < 0) return 0;
  size_t count = text.size();
  if (maxChars > 0 && static_cast<size_t>(maxChars) < count) count = static_cast<size_t>(maxChars);
  int32_t width = 0;
  for (size_t i = 0; i < count; ++i) width += CharWidth(text[i]);
  return width;
}

int32_t CXUI_Font::WrapText(const std::wstring& text, std::wstring& out, std::vector<tagTextLine>& lines,
                            int32_t maxWidth) {
  // Empty text counts as one line but adds none to the list. Both outputs are appended to, so
  // callers pass them in empty if they want this text alone.
  if (text.empty()) return 1;
  tagTextLine line;
  int32_t count = 1;
  bool endedWithBreak = false;
  for (size_t i = 0; i < text.size();) {
    const wchar_t ch = text[i];
    endedWithBreak = false;
    if (ch == L'\n') {
      out += ch;
      line.lineBreak = true;
      lines.push_back(line);
      line = tagTextLine();
      ++count;
      endedWithBreak = true;
      ++i;
      continue;
    }
    if (ch == L'\r') {
      ++i;
      continue;
    }
    const int32_t width = CharWidth(ch);
    // A character too wide for any line stands alone rather than breaking
    // again and again.
    if (line.width + width > maxWidth && !line.text.empty()) {
      line.width += width;
      lines.push_back(line);
      line = tagTextLine();
      ++count;
      continue;
    }
    line.width += width;
    out += ch;
    line.text += ch;
    ++i;
  }
  // A final line break leaves an empty last line that must be listed too: "a\n" gives two lines
  // and a count of 2.
  if (!line.text.empty() || endedWithBreak) lines.push_back(line);
  return count;
}

int32_t CXUI_Font::CharWidth(wchar_t ch) {
  std::pair<int32_t, int32_t> metrics;
  return GlyphMetrics(static_cast<uint32_t>(ch), metrics) ? metrics.first : 0;
}

int32_t CXUI_Font::LineHeight() { return pixelHeight_ + 4; }

int32_t CXUI_Font::CharHeight(wchar_t ch) {
  std::pair<int32_t, int32_t> metrics;
  return GlyphMetrics(static_cast<uint32_t>(ch), metrics) ? metrics.second : 0;
}

int32_t CXUI_Font::TextHeight(const std::wstring& text) {
  // Starting from the line height gives empty or blank text one full line.
  int32_t height = LineHeight();
  for (const wchar_t ch : text) {
    const uint32_t code = MapChar(ch);
    std::pair<int32_t, int32_t> metrics;
    if (code != L' ' && GlyphMetrics(code, metrics)) height = std::max(height, metrics.second);
  }
  return height;
}

bool CXUI_Font::IsAnimatedGlyph(wchar_t) { return false; }

int32_t CXUI_Font::GetFontKind() { return 0; }

bool CXUI_Font::DrawText(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch,
                         const wchar_t* text, uint16_t color) {
  for (const wchar_t* p = text; *p != 0; ++p) x += DrawChar(buffer, bufferLen, x, y, pitch, *p, color);
  return true;
}

// Returns the advance in pixels, or -1 if the glyph cannot be loaded. bufferLen counts pixels, not
// bytes, and pitch is the pixels from one row to the next.
int32_t CXUI_Font::DrawChar(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch, wchar_t ch,
                            uint16_t color) {
  if (face_ == nullptr || FT_Load_Char(face_, MapChar(ch), FT_LOAD_RENDER) != 0) return -1;
  const FT_GlyphSlot slot = face_->glyph;
  const int32_t adv = static_cast<int32_t>(slot->advance.x / 64);
  int32_t left = static_cast<int32_t>(slot->metrics.horiBearingX / 64);
  const int32_t top = std::max(0, pixelHeight_ - slot->bitmap_top);
  int32_t skipped = 0;
  // Columns left of the buffer's edge are dropped: with a bearing of -2 at x 0, two columns are
  // skipped and drawing starts at 0.
  if (left < 0 && x + left < 0) {
    skipped = -left;
    left = 0;
  }
  const int32_t style = GetStyle();
  // Emboldening replaces the bitmap's memory, so the slot has to own it first. The strength is in
  // 1/64 pixels: a boldWidth_ of 2 adds one pixel.
  if ((style & STYLE_BOLD) && FT_GlyphSlot_Own_Bitmap(slot) == 0) {
    FT_Bitmap_Embolden(slot->library, &slot->bitmap, boldWidth_ * 32, 0);
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  const int64_t rows = bitmap.rows;
  const int64_t width = bitmap.width;
  const int64_t row0 = static_cast<int64_t>(y) + top;
  int64_t first = left + static_cast<int64_t>(pitch) * row0 + x;
  int64_t last = left + static_cast<int64_t>(pitch) * (row0 + rows - 1) + x + width - skipped - 1;
  const int64_t underline = x + static_cast<int64_t>(pitch) * (static_cast<int64_t>(y) + pixelHeight_ + 2);
  // The underline lies below the glyph's line, so the range to check has to include it.
  if (style & STYLE_UNDERLINE) {
    first = std::min(first, underline);
    last = std::max(last, underline + adv - 1);
  }
  // A space has no rows, so without an underline it touches no pixel and its range is not checked.
  // A glyph that fails the check is left out whole but still advances x.
  const bool drawsPixels = (rows > 0 && width > skipped) || (style & STYLE_UNDERLINE);
  if (drawsPixels && !InBuffer(first, last, bufferLen)) return adv;
  for (int64_t i = 0; i < rows; ++i) {
    const uint8_t* source = bitmap.buffer + i * bitmap.pitch;
    for (int64_t j = skipped; j < width; ++j) {
      uint16_t& pixel = buffer[x + left + (j - skipped) + pitch * (row0 + i)];
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        // The leftmost pixel is the highest bit: column 10 is bit 5 of byte 1.
        const bool set = (source[j / 8] >> (7 - j % 8)) & 1;
        pixel |= set ? static_cast<uint16_t>(color | 0xF000) : static_cast<uint16_t>(color & 0x0FFF);
      } else {
        // The coverage becomes the alpha nibble; the colour nibbles stay the colour's.
        pixel |= static_cast<uint16_t>((color & 0x0FFF) | ((source[j] >> 4) << 12));
      }
    }
  }
  if (style & STYLE_UNDERLINE) {
    // The underline is opaque white whatever the text colour, and overwrites the pixels instead of
    // merging with them.
    for (int32_t i = 0; i < adv; ++i) buffer[underline + i] = 0xFFFF;
  }
  return adv;
}

}  // namespace XUI
