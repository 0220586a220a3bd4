#pragma once
// A font whose glyphs are GIF pictures, possibly animated: the character
// code is the emoticon id, and an animated glyph shows the frame of the
// current millisecond time. Read from a document of EMOTICON elements (ID,
// PATH) under a root with the font height (FONT_HEIGHT, 19 without it).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xui/text/CXUI_Font.h"

class CxImage;

class QdEmoticonFont : public XUI::CXUI_Font {
 public:
  static constexpr int32_t DEFAULT_HEIGHT = 19;
  static constexpr size_t MAX_PATH_CHARS = 511;

  // One decoded frame: A4R4G4B4 pixels, top row first.
  struct stImageCache {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint16_t> m_sColorBuffer;
  };

  struct stEmoticonData {
    stEmoticonData(int32_t iId, std::string kPath);
    ~stEmoticonData();

    int32_t id = 0;
    std::string path;
    std::unique_ptr<CxImage> m_pkImage;
    int32_t frameCount = 0;
    std::vector<std::unique_ptr<stImageCache>> frameCaches;
  };

  QdEmoticonFont(const std::wstring& kFontName, const std::string& kDocument);
  ~QdEmoticonFont() override;

  bool ParseXML(const std::string& kDocument);
  // Frame i of the emoticon's picture in the 16-bit form; null for an index
  // outside the frame count.
  static stImageCache* CacheImage(stEmoticonData& kData, int32_t index, const CxImage& kFrame);

  int32_t CharWidth(wchar_t ch) override;
  int32_t LineHeight() override { return m_iFontHeight; }
  int32_t CharHeight(wchar_t ch) override;
  int32_t TextHeight(const std::wstring& text) override;
  bool IsAnimatedGlyph(wchar_t ch) override;
  int32_t GetFontKind() override { return 1; }
  int32_t DrawChar(uint16_t* buffer, size_t bufferLen, int32_t x, int32_t y, int32_t pitch, wchar_t ch,
                   uint16_t color) override;

  // Which frame of the emoticon the millisecond time shows.
  static int32_t FrameAt(const CxImage& kImage, int32_t frameCount, uint32_t now);
  size_t EmoticonCount() const { return m_kEmoticons.size(); }

 private:
  const stEmoticonData* Find(wchar_t ch) const;

  int32_t m_iFontHeight = DEFAULT_HEIGHT;
  std::map<int32_t, std::unique_ptr<stEmoticonData>> m_kEmoticons;
};
