#pragma once
// Script class "StyleString": a copy of a styled text; scripts read its
// plain characters.
#include "xui/text/CXUI_Style_String.h"

class lwWString;
struct lua_State;

class lwStyleString {
 public:
  lwStyleString() = default;
  explicit lwStyleString(const XUI::CXUI_Style_String& text) : text_(text) {}

  static bool RegisterWrapper(lua_State* L);

  // The character of every styled character, in order; markup adds none.
  lwWString GetNormalText() const;
  bool IsNil() const { return false; }
  const XUI::CXUI_Style_String& GetStyleString() const { return text_; }

 private:
  XUI::CXUI_Style_String text_;
};
