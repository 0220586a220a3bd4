#pragma once
// A text with a font, a colour, a direction and flags, kept measured: its
// line count, the width of each line and the extent of the whole. The text
// is held wide for measuring and drawing, and narrow as last set in narrow
// form.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "engine/fonts/NiFont.h"
#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPointer.h"
#include "platform/crt/Format.h"

class NiFontString : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;

  // As flags: keep the current ones (0 at construction).
  static constexpr uint32_t KEEP_FLAGS = 0xFFFFFFFF;
  // Flag bits: draw in the string's colour (else white); centre the text on
  // its position.
  static constexpr uint32_t COLORED = 0x1;
  static constexpr uint32_t CENTERED = 0x2;
  // The longest text a formatted setting gives, terminator excluded.
  static constexpr size_t MAX_FORMATTED_LENGTH = 2047;

  // Buffers of at least the requested size; a null text is empty and has
  // length 0.
  NiFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const char* pcText, const NiColorA& kColor,
               uint8_t ucDirection);
  NiFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const wchar_t* pwcText, const NiColorA& kColor,
               uint8_t ucDirection);
  ~NiFontString() override;

  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // The same text again changes nothing but the flags.
  void SetText(const char* pcText, uint32_t uiFlags = KEEP_FLAGS);
  void SetText(const wchar_t* pwcText, uint32_t uiFlags = KEEP_FLAGS);
  // Formats through the project formatter (conversions checked against the
  // arguments) and sets the result, cut to MAX_FORMATTED_LENGTH; the flags
  // stay. The narrow format is UTF-8.
  template <class... Args>
  void SetTextFormatted(const wchar_t* pwcFormat, const Args&... args);
  template <class... Args>
  void SetTextFormatted(const char* pcFormat, const Args&... args);
  // Marks the string changed only when a component differs.
  void SetColor(const NiColorA& kColor);

  NiFont* GetFont() const { return m_spFont; }
  uint32_t GetFlags() const { return m_uiFlags; }
  uint32_t GetBufferSize() const { return m_uiBufferSize; }
  // Characters with the terminator; 0 when no text was ever given.
  uint32_t GetLength() const { return m_uiLength; }
  const wchar_t* GetText() const { return m_kWide.data(); }
  const char* GetNarrowText() const { return m_kNarrow.data(); }
  const NiColorA& GetColor() const { return m_kColor; }
  uint8_t GetDirection() const { return m_ucDirection; }
  uint32_t GetLineCount() const { return m_uiLineCount; }
  float GetLineWidth(uint32_t uiLine) const { return uiLine < m_kLineWidths.size() ? m_kLineWidths[uiLine] : 0.0f; }
  float GetWidth() const { return m_fWidth; }
  float GetHeight() const { return m_fHeight; }
  bool IsModified() const { return m_bModified; }

 protected:
  void SetModified(bool bModified) { m_bModified = bModified; }

 private:
  // Both buffers of the size, the text copied (a narrow one widened by
  // sign extension).
  void Allocate(uint32_t uiBufferSize);
  void CopyIn(const char* pcText);
  void CopyIn(const wchar_t* pwcText);
  void FreeBuffers();
  // Lines counted and measured; carriage returns of a text of several
  // lines become blanks.
  void UpdateExtents();
  void SetFormatted(std::wstring& kText);

  NiPointer<NiFont> m_spFont;
  uint32_t m_uiFlags = 0;
  uint32_t m_uiBufferSize = 0;
  uint32_t m_uiLength = 0;
  std::vector<wchar_t> m_kWide;
  std::vector<char> m_kNarrow;
  NiColorA m_kColor;
  uint8_t m_ucDirection = 0;
  uint32_t m_uiLineCount = 0;
  std::vector<float> m_kLineWidths;
  float m_fWidth = 0.0f;
  float m_fHeight = 0.0f;
  bool m_bModified = false;
};

template <class... Args>
void NiFontString::SetTextFormatted(const wchar_t* pwcFormat, const Args&... args) {
  std::wstring kText;
  crt::TryFormat(kText, pwcFormat, args...);
  SetFormatted(kText);
}

template <class... Args>
void NiFontString::SetTextFormatted(const char* pcFormat, const Args&... args) {
  const std::wstring kFormat = UTF8ToUNI(pcFormat ? pcFormat : "");
  SetTextFormatted(kFormat.c_str(), args...);
}
