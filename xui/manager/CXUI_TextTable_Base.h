#pragma once
// The text back-end: texts of the game by number.
#include <cstdint>
#include <string>

namespace XUI {

class CXUI_TextTable_Base {
 public:
  virtual ~CXUI_TextTable_Base() = default;
  virtual std::wstring VText(int32_t number) = 0;
};

}  // namespace XUI
