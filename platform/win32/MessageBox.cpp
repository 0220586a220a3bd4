#include "platform/win32/MessageBox.h"

namespace win32 {
namespace {

std::vector<ShownMessageBox>& Boxes() {
  static std::vector<ShownMessageBox> boxes;
  return boxes;
}

int& Answer() {
  static int answer = IDOK;
  return answer;
}

}  // namespace

int MessageBox::Show(const std::wstring& text, const std::wstring& caption, uint32_t style) {
  Boxes().push_back({text, caption, style});
  return Answer();
}

const std::vector<ShownMessageBox>& MessageBox::Shown() { return Boxes(); }

void MessageBox::ClearShown() { Boxes().clear(); }

void MessageBox::SetAnswer(int answer) { Answer() = answer; }

}  // namespace win32
