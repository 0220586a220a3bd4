#pragma once
// The application's one top-level window: its handle, caption and sizes, the
// fitting of its frame into the work area, and the main window procedure.
#include <cstdint>
#include <string>

#include "platform/win32/WindowTypes.h"

class NiAppWindow {
 public:
  static constexpr uint32_t STYLE_FRAMED = 0x10CA0000;
  static constexpr uint32_t STYLE_POPUP = 0x90000000;
  static constexpr uint32_t STYLE_BORDER = 0x10800000;

  NiAppWindow(const char* pcCaption, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiStatusPanes, uint32_t uiStyle);
  virtual ~NiAppWindow() = default;

  // Creates the window of the class "Deduduru Application": framed, or a
  // pop-up in full screen, for a pop-up application or when the framed
  // window does not fit the work area.
  virtual HWND CreateMainWindow(int iShowMode, HWND hParent);

  // Fits a window rectangle to the style and the work area (window
  // library's screen size, caption and dialog-frame metrics): see the
  // description of the fitting. The client rectangle comes back too.
  void AdjustWindowRect(win32::RECT& kRect, win32::RECT& kClient, uint32_t& uiStyle, bool& bTooBig, bool bCentre,
                        bool bKeepSize);
  // No status bar exists in this system.
  void SetStatusPaneText(uint32_t, const char*) {}

  HWND GetWindowReference() const { return m_hWindow; }
  HWND GetRenderWindowReference() const { return m_hRenderWindow; }
  const std::string& GetCaption() const { return m_kCaption; }
  uint32_t GetParentWidth() const { return m_uiInitialWidth; }
  uint32_t GetParentHeight() const { return m_uiInitialHeight; }
  uint32_t GetWidth() const { return m_uiWidth; }
  uint32_t GetHeight() const { return m_uiHeight; }
  void SetWidth(uint32_t uiWidth) { m_uiWidth = uiWidth; }
  void SetHeight(uint32_t uiHeight) { m_uiHeight = uiHeight; }
  uint32_t GetNumStatusPanes() const { return m_uiStatusPanes; }
  bool GetStatusPanesVisible() const { return m_bStatusShown; }
  uint32_t GetWindowStyle() const { return m_uiStyle; }

  // The main window procedure, for the window class.
  static win32::LRESULT MainWindowProc(HWND hWindow, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  // The question asked when the player closes the window; its yes answer
  // calls ConfirmClose. Without a question the window closes at once.
  using CloseQuestion = void (*)();
  static void SetCloseQuestion(CloseQuestion pfnAsk);
  static void ConfirmClose();
  // The window procedure's flags back to their start. For tests.
  static void ResetProcedureState();
  static bool IsAltSpaceHeld();
  static bool IsPausePending();
  static bool IsCloseConfirmed();

 private:
  HWND m_hWindow = nullptr;
  HWND m_hRenderWindow = nullptr;
  std::string m_kCaption;
  uint32_t m_uiInitialWidth;
  uint32_t m_uiWidth;
  uint32_t m_uiInitialHeight;
  uint32_t m_uiHeight;
  uint32_t m_uiStatusPanes;
  bool m_bStatusShown = false;
  uint32_t m_uiStyle;
};
