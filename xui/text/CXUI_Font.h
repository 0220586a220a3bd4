#pragma once
// A font of the window library: the interface every text is measured and
// drawn with, and a working TrueType font over FreeType at one pixel size.
// Glyph metrics are cached per character code; a derived font (the game's
// emoticon font) replaces the measuring and drawing operations.
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

namespace XUI {

// One line of WrapText: its text, its width in pixels and whether a line
// break ended it.
struct tagTextLine {
  std::wstring text;
  int32_t width = 0;
  bool lineBreak = false;
};

class CXUI_Font {
 public:
  static constexpr int32_t STYLE_BOLD = 1;
  static constexpr int32_t STYLE_ITALIC = 2;
  static constexpr int32_t STYLE_UNDERLINE = 4;
  static constexpr uint32_t CHARMAP_UNICODE = 0x756e6963;  // 'unic'
  static constexpr uint32_t CHARMAP_WANSUNG = 0x77616e73;  // 'wans'

  explicit CXUI_Font(std::wstring name);
  CXUI_Font(const CXUI_Font&) = delete;
  CXUI_Font& operator=(const CXUI_Font&) = delete;
  virtual ~CXUI_Font();

  // Width of the first maxChars characters (all for 0 or more than the
  // text has); 0 for a negative maxChars.
  virtual int32_t TextWidth(const std::wstring& text, int32_t maxChars);
  // Breaks text into lines no wider than maxWidth; returns the line count.
  virtual int32_t WrapText(const std::wstring& text, std::wstring& out, std::vector<tagTextLine>& lines,
                           int32_t maxWidth);
  virtual int32_t CharWidth(wchar_t ch);
  virtual int32_t LineHeight();
  virtual int32_t CharHeight(wchar_t ch);
  virtual int32_t TextHeight(const std::wstring& text);
  // Whether the character is drawn as an animation (an emoticon of more
  // than one frame): never for a plain font. Text drawing asks it for each
  // character to draw animated ones apart.
  virtual bool IsAnimatedGlyph(wchar_t ch);
  // 0 for a plain font, 1 for the emoticon font; asked before a run is drawn.
  virtual int32_t GetFontKind();
  // Draws into 16-bit A4R4G4B4 pixels; pitch and bufferLen count pixels.
  virtual bool DrawText(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch,
                        const wchar_t* text, uint16_t color);
  // The advance in pixels, or -1 when the glyph cannot be loaded.
  virtual int32_t DrawChar(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch,
                           wchar_t ch, uint16_t color);

  // Takes ownership of a face already created for this font.
  void SetFace(FT_Face face);
  FT_Face* FaceSlot() { return &face_; }
  // Sets the pixel size and picks a character map; 0 on success.
  int32_t Load(const std::wstring& path, int32_t pixelSize);

  void SetStyle(int32_t flags) { styleFlags_ = flags; }
  void SetExtraStyle(int32_t flags) { extraFlags_ = flags; }
  int32_t GetStyle() const { return styleFlags_ | extraFlags_; }
  int32_t StyleFlags() const { return styleFlags_; }
  // A mode callers set for their own use (0 by default).
  void SetMode(int32_t mode) { mode_ = mode; }
  int32_t Mode() const { return mode_; }
  // Unstyled metrics styled with the current style; false when the glyph
  // cannot be loaded.
  bool GlyphMetrics(uint32_t code, std::pair<int32_t, int32_t>& advanceAndHeight);
  uint32_t MapChar(wchar_t ch) const;
  // A character's code under the Wansung map: its one or two bytes in code
  // page 949 (first x 256 + second), the digit zero for one the page lacks.
  static uint32_t WansungCode(wchar_t ch);

  const std::wstring& Name() const { return name_; }
  uint32_t CharMap() const { return charMap_; }
  int32_t PixelHeight() const { return pixelHeight_; }

 private:
  bool CachedMetrics(uint32_t code, std::pair<int32_t, int32_t>& metrics);

  int32_t styleFlags_ = 0;
  int32_t mode_ = 0;
  int32_t extraFlags_ = 0;
  int32_t boldWidth_ = 1;
  uint32_t charMap_ = 0;
  std::mutex lock_;
  std::map<uint16_t, std::pair<int32_t, int32_t>> glyphCache_;
  int32_t pixelWidth_ = -1;
  int32_t pixelHeight_ = -1;
  FT_Face face_ = nullptr;
  std::wstring name_;
};

}  // namespace XUI
