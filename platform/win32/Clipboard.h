#pragma once
// The clipboard's text: one process-wide slot that a caller opens, reads
// and closes, as the Windows clipboard is used. Opening fails while another
// caller holds it open, or when a test made it unavailable.
#include <string>

namespace win32 {

class Clipboard {
 public:
  static bool Open();
  static void Close();
  // False when the clipboard is not open by the caller or holds no text.
  static bool GetText(std::wstring& out);
  // Replaces the content; an empty text leaves the clipboard without text.
  static void SetText(const std::wstring& text);
  static void SetAvailable(bool available);
};

}  // namespace win32
