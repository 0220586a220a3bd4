#pragma once
// A text drawn in a frame: either a text the window laid out already, or
// the object's own text laid out from the font name and the text.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"
#include "client/ui/Qd2DString.h"
#include "client/ui/QdUIDrawObject.h"

namespace XUI {
class CXUI_2DString;
class CXUI_FontManager;
}  // namespace XUI

class QdUITextObject : public QdUIDrawObject {
 public:
  explicit QdUITextObject(XUI::CXUI_FontManager& kFonts) : m_kFonts(kFonts) {}

  void Draw(QdRenderer* pkContext) override;
  int32_t GetType() const override { return TYPE_TEXT; }

  // Flags: 0x08 outline, 0x10 centred on x, 0x20 ending at x.
  void SetFlags(uint32_t uiFlags) { m_uiFlags = uiFlags; }
  uint32_t GetFlags() const { return m_uiFlags; }
  const std::wstring& GetText() const { return m_kText; }
  const std::wstring& GetFontName() const { return m_kFontName; }
  void SetFontName(const std::wstring& kName) { m_kFontName = kName; }
  void Setup(POINT2 kPosition, const std::wstring& kText, uint32_t uiTextColor, uint32_t uiOutlineColor,
             XUI::CXUI_2DString* pkTextToDraw);

 private:
  XUI::CXUI_FontManager& m_kFonts;
  uint32_t m_uiFlags = 0;
  POINT2 m_kPosition;
  std::wstring m_kText;
  uint32_t m_uiTextColor = 0xFFFFFFFF;
  uint32_t m_uiOutlineColor = 0xFF000000;
  std::wstring m_kFontName;
  XUI::CXUI_2DString* m_pkTextToDraw = nullptr;
  Qd2DString m_kOwnText;
};
