#pragma once
// Shows and hides the window library's cursor window ("Cursor") for the
// cursor state given. Without a cursor object each call fails and says so
// in a message box.
#include <cstdint>

namespace XUI {
class CXUI_Cursor;
}

class QdCursour {
 public:
  using CursorSource = XUI::CXUI_Cursor* (*)();

  QdCursour();

  bool HideCursor(int32_t iState);
  bool ShowCursor(int32_t iState);
  bool IsHidden() const { return m_bHidden; }
  // Where the cursor object comes from (the library's by default).
  void SetCursorSource(CursorSource pfnSource) { m_pfnSource = pfnSource; }

 private:
  XUI::CXUI_Cursor* Cursor(const char* pcCaller);

  CursorSource m_pfnSource;
  bool m_bHidden = false;
};
