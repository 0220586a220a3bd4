#pragma once
// Message boxes without a display: each box is recorded (text, caption,
// style), written to the debugger channel and answered at once with the
// answer set for it, so the calling thread never blocks and tests can see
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

  // The boxes shown since the last clear, oldest first.
  static std::vector<ShownMessageBox> Shown();
  static void ClearShown();
  static void SetAnswer(int answer);
};

// MessageBoxW's shape for the callers written against it.
inline int MessageBoxW(const void* /*owner*/, const std::wstring& text, const std::wstring& caption, uint32_t style) {
  return MessageBox::Show(text, caption, style);
}

}  // namespace win32
