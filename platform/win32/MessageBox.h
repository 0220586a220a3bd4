#pragma once
// Message boxes without a display: each box is recorded (text, caption,
// style) and answered at once with the answer set for it, so tests can see
// what the user would have been shown.
#include <cstdint>
#include <string>
#include <vector>

namespace win32 {

constexpr uint32_t MB_OK = 0x00000000;
constexpr int IDOK = 1;

struct ShownMessageBox {
  std::wstring text;
  std::wstring caption;
  uint32_t style = 0;
};

class MessageBox {
 public:
  // Records the box and returns the answer (IDOK unless changed).
  static int Show(const std::wstring& text, const std::wstring& caption, uint32_t style);

  static const std::vector<ShownMessageBox>& Shown();
  static void ClearShown();
  static void SetAnswer(int answer);
};

}  // namespace win32
