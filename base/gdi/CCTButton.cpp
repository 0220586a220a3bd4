/*
 * Creates a native button the size of its bitmap and paints it when the owner passes on a draw
 * request. Create keeps the caption and the bitmap pointer, and Draw later composes both in a
 * memory device context. The finished picture reaches the screen in one copy, so the bitmap never
 * shows without its caption.
 */
#include "base/gdi/CCTButton.h"

#include "base/gdi/CHBitmap.h"
#include "platform/win32/User32.h"

namespace {

// A grey: all three colour bytes are equal.
constexpr win32::COLORREF kPressedText = 0x007D7D7D;

}  // namespace

void CCTButton::Create(HINSTANCE hInstance, HWND hParent, uint32_t uiId, int32_t x, int32_t y,
                       const std::wstring& kCaption, const CHBitmap* pkBitmap, uint32_t uiStyle) {
  m_hParent = hParent;
  m_uiId = uiId;
  m_iX = x;
  m_iY = y;
  m_kCaption = kCaption;
  m_pkBitmap = pkBitmap;
  // The window text stays empty because Draw paints the caption itself. The 10 by 10 size is
  // provisional; MoveWindow below sets the real place and size, which is 0 by 0 without a bitmap.
  m_hWnd = win32::CreateWindowExW(0, L"button", L"",
                                  uiStyle | win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN, 0, 0, 10, 10,
                                  hParent, uiId, hInstance, nullptr);
  const int32_t iWidth = pkBitmap != nullptr ? pkBitmap->GetWidth() : 0;
  const int32_t iHeight = pkBitmap != nullptr ? pkBitmap->GetHeight() : 0;
  win32::MoveWindow(m_hWnd, x, y, iWidth, iHeight, true);
}

void CCTButton::CreateAutoRadio(HINSTANCE hInstance, HWND hParent, uint32_t uiId, int32_t x, int32_t y,
                                const std::wstring& kCaption, const CHBitmap* pkBitmap, uint32_t uiStyle) {
  Create(hInstance, hParent, uiId, x, y, kCaption, pkBitmap, uiStyle | win32::BS_AUTORADIOBUTTON);
}

void CCTButton::Draw(const win32::DRAWITEMSTRUCT& kItem) const {
  // An owner receives the requests of all its owner-drawn controls, so the ID picks out this
  // button's own.
  if (kItem.CtlID != m_uiId || m_pkBitmap == nullptr) return;
  const int32_t iWidth = m_pkBitmap->GetWidth();
  const int32_t iHeight = m_pkBitmap->GetHeight();
  win32::HDC hMemory = win32::CreateCompatibleDC(kItem.hDC);
  // The canvas is made from the target context: a new memory context holds a monochrome bitmap,
  // and one compatible with it would lose the colours.
  win32::HBITMAP hCanvas = win32::CreateCompatibleBitmap(kItem.hDC, iWidth, iHeight);
  win32::HBITMAP hOldBitmap = win32::SelectObject(hMemory, hCanvas);
  win32::HFONT hFont = win32::CreateFontW(12, 0, 0, 0, win32::FW_NORMAL, 0, 0, 0, win32::DEFAULT_CHARSET,
                                          win32::OUT_TT_PRECIS, win32::CLIP_DEFAULT_PRECIS, win32::DEFAULT_QUALITY,
                                          win32::DEFAULT_PITCH, L"MS Shell Dlg");
  win32::HFONT hOldFont = win32::SelectObject(hMemory, hFont);
  win32::SetBkMode(hMemory, win32::TRANSPARENT);
  // Otherwise the text keeps a new context's default colour, black.
  if ((kItem.itemState & win32::ODS_SELECTED) != 0) win32::SetTextColor(hMemory, kPressedText);
  m_pkBitmap->Draw(hMemory, 0, 0, win32::SRCCOPY);
  // Starting at 3 moves the centred caption down: at a height of 21 its middle is 12 instead of
  // 10.5.
  const win32::RECT kText{0, 3, iWidth, iHeight};
  win32::DrawTextW(hMemory, m_kCaption, &kText, win32::DT_CENTER | win32::DT_VCENTER | win32::DT_SINGLELINE);
  win32::BitBlt(kItem.hDC, 0, 0, iWidth, iHeight, hMemory, 0, 0, win32::SRCCOPY);
  // The old objects go back first, because GDI does not delete a font or bitmap properly while a
  // context still has it selected.
  win32::SelectObject(hMemory, hOldFont);
  win32::SelectObject(hMemory, hOldBitmap);
  win32::DeleteObject(hFont);
  win32::DeleteObject(hCanvas);
  win32::DeleteDC(hMemory);
}
