#pragma once
// A bitmap font: glyph rectangles on one or more texture pages, read from
// an NFF file, a map from 16-bit character codes to glyphs, and the
// measuring that text layout needs. A font never draws anything itself.
//
// Narrow characters become codes by sign extension (0xE9 is 0xFFE9); a code
// the map lacks measures and draws as glyph 0. Extents are kept in 16 bits
// and stop at 65535.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiPointer.h"

class NiBinaryStream;
class NiDebugStringArray;
class NiPixelData;
class NiRenderer;
class NiTexture;

class NiFont : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;

  // Last errors.
  static constexpr uint32_t ERR_OK = 0;
  // The file does not open, is no font or does not hold what it says.
  static constexpr uint32_t ERR_BADFILE = 0x80000001;
  static constexpr uint32_t ERR_BADVERSION = 0x80000002;

  enum Direction : uint8_t {
    NIFONT_LEFT_TO_RIGHT = 0,
    NIFONT_RIGHT_TO_LEFT = 1,
    NIFONT_TOP_TO_BOTTOM = 2,
    NIFONT_BOTTOM_TO_TOP = 3
  };
  static constexpr uint32_t MAX_NAME_LENGTH = 127;

  // A new font for the renderer from the file, opened through the file
  // hook; null when it cannot be read.
  static NiFont* Create(NiRenderer* pkRenderer, const char* pcFileName);
  // An empty font.
  explicit NiFont(NiRenderer* pkRenderer = nullptr);
  ~NiFont() override;

  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }
  virtual void AddDebugStrings(NiDebugStringArray& kLines) const;

  // Reads a whole NFF file into the font; false (the font as it was, the
  // last error set) when it cannot.
  bool Load(const char* pcFileName);
  // The same from a stream, read to its end.
  bool Load(NiBinaryStream& kStream);
  // A texture page made of the pixel data, appended.
  void AddTexturePage(NiPixelData* pkPixels);

  // 0 for a code the map lacks.
  uint16_t GetGlyphIndex(uint32_t uiCode) const;
  void GetGlyphSize(char cChar, float& fWidth, float& fHeight) const;
  void GetGlyphSize(wchar_t wcChar, float& fWidth, float& fHeight) const;
  // Left, top, right, bottom in pixels of the glyph's page.
  void GetGlyphPixelRect(char cChar, uint16_t* pusRect) const;
  void GetGlyphPixelRect(wchar_t wcChar, uint16_t* pusRect) const;
  // The same as fractions of the page's size.
  void GetGlyphTexCoords(char cChar, float* pfCoords) const;
  void GetGlyphTexCoords(wchar_t wcChar, float* pfCoords) const;
  // The page a character's glyph lies on.
  uint32_t GetGlyphPage(uint32_t uiCode) const;

  // Directions 0 and 1 measure lines across and stack them by the char
  // height, 2 and 3 the other way round; other directions measure 0 by 0.
  void MeasureText(const char* pcText, float& fWidth, float& fHeight, uint8_t ucDirection) const;
  void MeasureText(const wchar_t* pwcText, float& fWidth, float& fHeight, uint8_t ucDirection) const;
  // Up to the first line feed.
  void MeasureFirstLine(const char* pcText, float& fWidth, float& fHeight, uint8_t ucDirection) const;
  void MeasureFirstLine(const wchar_t* pwcText, float& fWidth, float& fHeight, uint8_t ucDirection) const;
  // At most uiCount characters.
  void MeasureTextPrefix(const char* pcText, uint32_t uiCount, float& fWidth, float& fHeight,
                         uint8_t ucDirection) const;
  void MeasureTextPrefix(const wchar_t* pwcText, uint32_t uiCount, float& fWidth, float& fHeight,
                         uint8_t ucDirection) const;
  // Adds one character to extents the caller holds.
  void AccumulateGlyphExtent(wchar_t wcChar, uint16_t& usRunWidth, uint16_t& usRunHeight, uint16_t& usMaxWidth,
                             uint16_t& usMaxHeight, uint8_t ucDirection) const;

  const char* GetName() const { return m_kName.c_str(); }
  uint32_t GetHeight() const { return m_uiHeight; }
  uint32_t GetCharHeight() const { return m_uiCharHeight; }
  uint16_t GetCellWidth() const { return m_usCellWidth; }
  uint16_t GetCellHeight() const { return m_usCellHeight; }
  uint32_t GetFlags() const { return m_uiFlags; }
  uint32_t GetGlyphCount() const { return m_uiGlyphCount; }
  bool HasGlyphPages() const { return !m_kGlyphPages.empty(); }
  uint32_t GetTexturePageCount() const { return static_cast<uint32_t>(m_kPages.size()); }
  NiTexture* GetTexturePage(uint32_t uiPage) const;
  uint32_t GetLastError() const { return m_uiLastError; }
  NiRenderer* GetRenderer() const;

  // Narrow characters as codes: sign-extended.
  static uint32_t CodeOf(char cChar) { return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(cChar))); }
  static uint32_t CodeOf(wchar_t wcChar) { return static_cast<uint32_t>(wcChar); }

  // What a load reads before the font takes it.
  struct Contents;

 private:
  bool Parse(const std::vector<uint8_t>& kBytes);
  void Take(Contents& kContents);
  template <class C>
  void Measure(const C* pkText, uint32_t uiCount, bool bFirstLineOnly, float& fWidth, float& fHeight,
               uint8_t ucDirection) const;
  const uint16_t* RectOf(uint32_t uiCode) const;

  NiPointer<NiRenderer> m_spRenderer;
  std::string m_kName;
  uint32_t m_uiHeight = 0;
  uint32_t m_uiCharHeight = 0;
  uint16_t m_usCellHeight = 0;
  uint16_t m_usCellWidth = 0;
  uint32_t m_uiFlags = 0;
  uint32_t m_uiPageCount = 0;
  uint32_t m_uiGlyphCount = 0;
  std::unordered_map<uint16_t, uint16_t> m_kGlyphMap;
  std::vector<uint8_t> m_kGlyphPages;
  // Four per glyph: left, top, right, bottom.
  std::vector<uint16_t> m_kGlyphRects;
  std::vector<NiPointer<NiTexture>> m_kPages;
  uint32_t m_uiLastError = ERR_OK;
};
