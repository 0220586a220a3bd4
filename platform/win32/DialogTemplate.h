#pragma once
// The standard Windows dialog template in memory (the layout that
// DialogBoxIndirectParamW takes): a header of style, extended style, item
// count, position and size, then menu, class and title as UTF-16 texts (or
// 0xFFFF and an ordinal), the point size and face name with DS_SETFONT, then
// each item aligned to 4 bytes: style, extended style, position, size and
// id, class and title, and a counted block of creation data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

constexpr uint32_t DS_SETFONT = 0x40;

// A text field, or an ordinal when isOrdinal.
struct DialogName {
  bool isOrdinal = false;
  uint16_t ordinal = 0;
  std::u16string text;
};

struct DialogItem {
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint16_t id = 0;
  DialogName className;
  DialogName title;
  std::vector<uint8_t> creationData;
};

struct DialogTemplate {
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  DialogName menu;
  DialogName className;
  std::u16string title;
  uint16_t pointSize = 0;
  std::u16string font;
  std::vector<DialogItem> items;
};

// False when the bytes end before the template does.
bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate& out);

// A built-in control class by its ordinal (0x0080 button ... 0x0085 combo
// box), or the class text.
std::wstring DialogClassName(const DialogName& name);

}  // namespace win32
