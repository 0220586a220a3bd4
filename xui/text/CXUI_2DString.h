#pragma once
// A drawable laid-out text, made by the font table through the game's
// callback; the game implements the drawing.
#include <cstdint>
#include <string>

#include "base/util/POINT2.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/text/tagTextStyle.h"

namespace XUI {

class CXUI_2DString {
 public:
  virtual ~CXUI_2DString() = default;
  virtual void DrawToBuffer(void* target, int32_t x, int32_t y, uint32_t color, uint32_t outline, bool useOutline,
                            uint32_t flags) = 0;
  // Replaces the text and lays it out (maxWidth -1: no limit).
  virtual void SetStyledText(const CXUI_Style_String& text, int32_t maxWidth, bool byWords) = 0;
  virtual void SetText(const tagTextStyle& style, const std::wstring& text, int32_t maxWidth, bool byWords) = 0;
  virtual void SetTypingEffect(bool on) = 0;
  virtual void StartTypingEffect() = 0;
  virtual POINT2 GetSize() = 0;
  // The styled character under a screen point.
  virtual bool PickChar(int32_t x, int32_t y, tagStyleChar& out);

  const CXUI_Style_String& StyledText() const { return m_kText; }

 protected:
  CXUI_Style_String m_kText;
};

}  // namespace XUI
