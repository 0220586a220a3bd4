#pragma once
// The native chat window: a borderless layered popup beside the main window
// while the game runs in a window, drawn from skin bitmaps, with an upper
// and a lower pane of chat lines (tabs), a splitter between them and one
// input line whose text goes to the chat manager. All on the main thread.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "base/gdi/CHBitmap.h"
#include "client/ui/Qd2DString.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/WindowTypes.h"
#include "xui/text/CXUI_Style_String.h"

class QdChatWindow {
 public:
  static constexpr int32_t CTT_MAX_WINDOW_TAB = 7;
  static constexpr size_t LINE_LIMIT = 500;
  static constexpr int32_t MIN_SIZE = 250;
  static constexpr int32_t SNAP_DISTANCE = 30;

  enum Skin : int32_t {
    BOX_LR, BOX_TB, BOX_CN, TAB_LR, TAB_BODY, LINE_BG, TOP_BG, CHECK_B, B01, B02, CLOSE_B, BOX_BODY,
    CHAT_BG, CHAT_BG2, CHAT_BG3, SKIN_COUNT
  };
  enum Control : int32_t {
    ID_LIST = 0, ID_UPPER_TAB = 1, ID_LOWER_TAB = 8, ID_SPLIT = 1001, ID_CLOSE = 1003, ID_SPLITTER = 1004,
    ID_INPUT = 1005
  };

  struct stChatLine {
    XUI::CXUI_Style_String text;
    std::unique_ptr<Qd2DString> rendered;
    int32_t textWidth = 0;
    int32_t textHeight = 0;
    win32::HBITMAP cachedBitmap = nullptr;
    ~stChatLine();
    // Laid out afresh at the width; the cached picture goes.
    void LayOut(int32_t iWrapWidth);
  };

  struct stChatTab {
    HWND listBox = nullptr;
    HWND upperTabButton = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    std::list<std::unique_ptr<stChatLine>> lines;
    void Rebuild();
    void Clear();
  };

  // The program's one window, g_kChatWindow.
  static QdChatWindow& Instance();
  QdChatWindow() = default;
  ~QdChatWindow();
  QdChatWindow(const QdChatWindow&) = delete;
  QdChatWindow& operator=(const QdChatWindow&) = delete;

  static void RegisterWindowClass(HINSTANCE hInstance, const win32::WNDCLASSEXW& kMainClass);
  void CreateChatWindow(HWND hParent);
  void AddNewString(int32_t iTab, const XUI::CXUI_Style_String& kText, bool bSkipDuplicate);
  void ClearText(int32_t iTab);
  void GetTextFromChatUI(int32_t iTab);
  void SetTab(int32_t iTab);
  void SetTab2(int32_t iTab);
  void SetInputText(const std::wstring& kText, win32::COLORREF uiColour);
  bool FocusInput();
  void TerminateWindow();
  // The main window moved: a snapped chat window follows it.
  void FollowMainWindow();
  // The main window centred on the screen and the in-game chat back.
  void RestoreMainWindow();

  bool IsOpen() const { return m_hWindow != nullptr; }
  HWND Window() const { return m_hWindow; }
  HWND Input() const { return m_hInput; }
  HWND Splitter() const { return m_hSplitterButton; }
  const stChatTab& Tab(int32_t iTab) const { return m_akTabs[iTab]; }
  int32_t UpperTab() const { return m_iUpperTab; }
  int32_t LowerTab() const { return m_iLowerTab; }
  bool IsSplit() const { return m_bSplitMode; }
  bool IsSnapped() const { return m_bSnapped; }
  int32_t Width() const { return m_iWidth; }
  int32_t Height() const { return m_iHeight; }
  const win32::RECT& SplitterRect() const { return m_kSplitterRect; }
  // The skin at the window's client size, into the context in one piece.
  void PaintBackground(win32::HDC hDC);

 private:
  static win32::LRESULT ChatWindowProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  static win32::LRESULT ChatInputProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  static win32::LRESULT ChatSplitterProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam,
                                         win32::LPARAM lParam);
  // The object whose window it is (kept with the window on WM_CREATE);
  // the children's procedures ask their parent.
  static QdChatWindow* FromWindow(HWND hWnd);
  win32::LRESULT OnMessage(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam);
  bool IsTab(int32_t iTab, const char* pcCaller) const;
  void LoadSkin();
  // The fonts and the input brush live while the window is open.
  void ReleaseGdiObjects();
  void OnCreate();
  void CreateTabControls(int32_t iTab);
  void SetUpTabButton(HWND hButton, int32_t iTab);
  void OnDrawItem(const win32::DRAWITEMSTRUCT& kItem);
  void DrawListLine(const win32::DRAWITEMSTRUCT& kItem);
  void DrawButton(const win32::DRAWITEMSTRUCT& kItem);
  void DrawSkin(win32::HDC hDC, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight);
  void UpdateLayout();
  win32::LRESULT OnNcHitTest(HWND hWnd, win32::LPARAM lParam);
  void OnSetCursor(HWND hUnder, win32::LRESULT iHitCode);
  void OnWindowPosChanging(win32::WINDOWPOS& kPlace);
  void OnExitSizeMove();
  void OnCommand(int32_t iId);
  void ApplySplitMode();
  void ShowTabList(int32_t iTab, bool bShow);
  void RepaintTabButtons(bool bUpper, bool bLower);
  int32_t ClampSplitterY(int32_t y) const;
  void OnSplitterDrag(int32_t y);
  void EndSplitterDrag(int32_t y);
  void FollowNewestLines(stChatTab& kTab);
  void SendInputLine();

  HWND m_hParent = nullptr;
  HWND m_hWindow = nullptr;
  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  int32_t m_iClientWidth = 0;
  int32_t m_iClientHeight = 0;
  stChatTab m_akTabs[CTT_MAX_WINDOW_TAB];
  HWND m_ahLowerTabButtons[CTT_MAX_WINDOW_TAB] = {};
  int32_t m_iUpperTab = 1;
  int32_t m_iLowerTab = 2;
  uintptr_t m_uiArrowCursor = 0;
  uintptr_t m_uiWestEastCursor = 0;
  uintptr_t m_uiNorthSouthCursor = 0;
  CHBitmap m_akSkin[SKIN_COUNT];
  // Left edge, top-left, top, top-right, right, bottom-right, bottom,
  // bottom-left; then the caption band.
  win32::RECT m_akHitRects[8];
  win32::RECT m_kCaptionRect;
  win32::RECT m_kSplitterRect;
  HWND m_hSplitButton = nullptr;
  HWND m_hSplitterButton = nullptr;
  HWND m_hCloseButton = nullptr;
  HWND m_hInput = nullptr;
  win32::COLORREF m_uiInputColour = 0;
  bool m_bSplitMode = false;
  bool m_bDragging = false;
  win32::WNDPROC m_pfnPrevSplitterProc = nullptr;
  win32::WNDPROC m_pfnPrevInputProc = nullptr;
  win32::HBRUSH m_hInputBrush = nullptr;
  win32::HFONT m_hTabFont = nullptr;
  win32::HFONT m_hInputFont = nullptr;
  bool m_bSnapped = true;
};
