#pragma once
// A child push button that shows a bitmap with its caption centred on it,
// drawn when the owner window passes on the control's draw request. The
// button takes the bitmap's size.
#include <cstdint>
#include <string>

#include "platform/win32/Gdi.h"
#include "platform/win32/WindowTypes.h"

class CHBitmap;

class CCTButton {
 public:
  CCTButton() = default;
  virtual ~CCTButton() = default;
  CCTButton(const CCTButton&) = delete;
  CCTButton& operator=(const CCTButton&) = delete;

  // The bitmap is not owned and must outlive the button's drawing.
  void Create(HINSTANCE hInstance, HWND hParent, uint32_t uiId, int32_t x, int32_t y, const std::wstring& kCaption,
              const CHBitmap* pkBitmap, uint32_t uiStyle);
  void CreateAutoRadio(HINSTANCE hInstance, HWND hParent, uint32_t uiId, int32_t x, int32_t y,
                       const std::wstring& kCaption, const CHBitmap* pkBitmap, uint32_t uiStyle);
  // Nothing for another control's request.
  void Draw(const win32::DRAWITEMSTRUCT& kItem) const;

  HWND Window() const { return m_hWnd; }

 private:
  HWND m_hWnd = nullptr;
  HWND m_hParent = nullptr;
  uint32_t m_uiId = 0;
  int32_t m_iX = 0;
  int32_t m_iY = 0;
  std::wstring m_kCaption;
  const CHBitmap* m_pkBitmap = nullptr;
};
