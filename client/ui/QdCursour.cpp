/*
 * Hides or activates the library's "Cursor" window, but only when the caller names the state the
 * cursor is in now; m_bHidden changes only when a call succeeds.
 */
#include "client/ui/QdCursour.h"

#include "client/ui/QdUIReport.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

XUI::CXUI_Cursor* LibraryCursor() { return &XUI::CXUI_Cursor::Instance(); }

}  // namespace

QdCursour::QdCursour() : m_pfnSource(&LibraryCursor) {}

// A null source counts as no cursor; the caller's name becomes the message box title.
XUI::CXUI_Cursor* QdCursour::Cursor(const char* pcCaller) {
  XUI::CXUI_Cursor* pkCursor = m_pfnSource ? m_pfnSource() : nullptr;
  if (!pkCursor) QdUIReport::MessageBox(pcCaller, "CXUI_Cursor::GetInstance() is NULL");
  return pkCursor;
}

bool QdCursour::HideCursor(int32_t iState) {
  XUI::CXUI_Cursor* pkCursor = Cursor("QdCursour::HideCursor()");
  if (!pkCursor || iState != pkCursor->CursorState()) return false;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"Cursor");
  if (!pkWindow) return false;
  pkWindow->VVisible(false);
  m_bHidden = true;
  return true;
}

bool QdCursour::ShowCursor(int32_t iState) {
  XUI::CXUI_Cursor* pkCursor = Cursor("QdCursour::ShowCursor()");
  if (!pkCursor || iState != pkCursor->CursorState()) return false;
  // An already active window is not activated again, and the call reports false.
  if (XUI::CXUI_Manager::Instance().FindActive(L"Cursor")) return false;
  XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L"");
  m_bHidden = false;
  return true;
}
