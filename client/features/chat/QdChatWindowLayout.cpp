/*
 * Builds the chat window's child controls, lays them out, answers hit tests and cursor requests,
 * and paints the skin, buttons and chat lines. OnCreate makes the controls once, then
 * ApplySplitMode decides what shows and UpdateLayout decides where. UpdateLayout works from
 * m_iWidth, m_iHeight and m_kSplitterRect, so a change to one of these needs a call to it
 * afterwards; it also refreshes the rectangles that OnNcHitTest reads. PaintBackground draws the
 * skin through an offscreen bitmap, while OnDrawItem serves the owner-drawn list lines and
 * buttons.
 */
#include <string>

#include "client/features/chat/QdChatWindow.h"
#include "client/script/InterfaceText.h"
#include "platform/win32/User32.h"

namespace {

// Text id of the first tab's label. The tab index is added to it, so tabs 0 to 2 use 400159,
// 400160 and 400161, and these ids must stay consecutive.
constexpr int32_t kTabButtonText = 400159;
constexpr int32_t kCaptionText = 73;
constexpr win32::COLORREF kLayoutWhite = 0x00FFFFFF;
constexpr int32_t kInputLimit = 100;

// Turns the rectangle's right and bottom edges into the width and height that CreateWindowExW
// wants. For a child window the menu argument carries the control id, which later comes back in
// WM_COMMAND and in DRAWITEMSTRUCT's CtlID.
HWND MakeControl(const wchar_t* pcClass, uint32_t uiExStyle, uint32_t uiStyle, const win32::RECT& kRect, HWND hParent,
                 int32_t iId) {
  return win32::CreateWindowExW(uiExStyle, pcClass, L"", uiStyle, kRect.left, kRect.top, kRect.right - kRect.left,
                                kRect.bottom - kRect.top, hParent, static_cast<uintptr_t>(iId), nullptr, nullptr);
}

void Place(HWND hWnd, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight) {
  win32::MoveWindow(hWnd, x, y, iWidth, iHeight, true);
}

}  // namespace

// The sizes given here are only starting values; UpdateLayout sets the real ones. The parent is
// m_hWindow, so it must be set before this runs.
void QdChatWindow::CreateTabControls(int32_t iTab) {
  const uint32_t uiButton = win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN | win32::BS_OWNERDRAW |
                            (iTab == 2 ? win32::WS_GROUP : 0);
  stChatTab& kTab = m_akTabs[iTab];
  kTab.upperTabButton = MakeControl(L"button", 0, uiButton, {0, 0, 10, 10}, m_hWindow, ID_UPPER_TAB + iTab);
  SetUpTabButton(kTab.upperTabButton, iTab);
  // LBS_OWNERDRAWVARIABLE makes the list ask for each line's height through WM_MEASUREITEM and its
  // pixels through WM_DRAWITEM. LBS_NOINTEGRALHEIGHT keeps the exact height UpdateLayout sets
  // instead of rounding it to whole lines. The lists share one control id, so the id cannot tell
  // them apart.
  kTab.listBox = MakeControl(L"listbox", 0,
                             win32::WS_CHILD | win32::WS_BORDER | win32::WS_VSCROLL | win32::LBS_NOSEL |
                                 win32::LBS_NOINTEGRALHEIGHT | win32::LBS_OWNERDRAWVARIABLE | win32::LBS_NOTIFY,
                             {0, 0, 250, 300}, m_hWindow, ID_LIST);
  // Starts hidden because the lower row belongs to split mode; ApplySplitMode shows and hides it.
  m_ahLowerTabButtons[iTab] =
      MakeControl(L"button", 0, uiButton & ~win32::WS_VISIBLE, {0, 0, 10, 10}, m_hWindow, ID_LOWER_TAB + iTab);
  SetUpTabButton(m_ahLowerTabButtons[iTab], iTab);
}

// The skin shows through the owner-drawn tab buttons.
void QdChatWindow::SetUpTabButton(HWND hButton, int32_t iTab) {
  // This is a class value, so it applies to the whole button class in this process and not to this
  // one button.
  win32::SetClassLongPtrW(hButton, win32::GCLP_HBRBACKGROUND, win32::NULL_BRUSH);
  // DrawButton draws the visible label itself from the same text id, so a change of label has to
  // be made in both places.
  win32::SetWindowTextW(hButton, TTW(kTabButtonText + iTab));
  win32::SendMessageW(hButton, win32::WM_SETFONT, reinterpret_cast<win32::WPARAM>(m_hTabFont), 1);
}

// Runs on WM_CREATE, after OnMessage has stored m_hWindow. ApplySplitMode must come before
// UpdateLayout, because it settles m_iUpperTab and m_iLowerTab, which choose the list heights.
void QdChatWindow::OnCreate() {
  const uint32_t uiChild = win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN;
  ReleaseGdiObjects();
  m_hTabFont = win32::CreateFontW(12, 0, 0, 0, win32::FW_DONTCARE, 0, 0, 0, win32::DEFAULT_CHARSET,
                                  win32::OUT_STROKE_PRECIS, win32::CLIP_STROKE_PRECIS, win32::DRAFT_QUALITY,
                                  win32::FF_ROMAN | win32::VARIABLE_PITCH, L"MS PGothic");
  m_hInputFont = win32::CreateFontW(12, 0, 0, 0, win32::FW_NORMAL, 0, 0, 0, win32::DEFAULT_CHARSET,
                                    win32::OUT_TT_PRECIS, win32::CLIP_DEFAULT_PRECIS, win32::DEFAULT_QUALITY,
                                    win32::DEFAULT_PITCH, L"MS Shell Dlg");
  for (int32_t iTab = 0; iTab < 3; ++iTab) CreateTabControls(iTab);
  const int32_t iTopHeight = m_akSkin[TOP_BG].GetCellHeight();
  // A bar 4 pixels high around the middle, raised by half the title band: with m_iHeight 400 and a
  // 20 pixel band it spans y 188 to 192.
  m_kSplitterRect = {3, m_iHeight / 2 - 2 - iTopHeight / 2, m_iWidth - 3, m_iHeight / 2 + 2 - iTopHeight / 2};
  m_hSplitButton = MakeControl(L"button", 0, uiChild | win32::BS_OWNERDRAW, {0, 0, 21, 21}, m_hWindow, ID_SPLIT);
  m_hCloseButton = MakeControl(L"button", 0, uiChild | win32::BS_OWNERDRAW, {0, 0, 24, 24}, m_hWindow, ID_CLOSE);
  m_hSplitterButton = MakeControl(L"button", win32::WS_EX_TOPMOST, win32::WS_CHILD | win32::BS_OWNERDRAW,
                                  m_kSplitterRect, m_hWindow, ID_SPLITTER);
  m_hInput = MakeControl(L"edit", 0, uiChild | win32::ES_AUTOHSCROLL, {0, 0, 14, 13}, m_hWindow, ID_INPUT);
  win32::SendMessageW(m_hInput, win32::EM_LIMITTEXT, kInputLimit, 0);
  win32::SendMessageW(m_hInput, win32::WM_SETFONT, reinterpret_cast<win32::WPARAM>(m_hInputFont), 1);
  // The previous procedures are kept because ChatSplitterProc and ChatInputProc pass on to them
  // whatever they do not handle themselves.
  m_pfnPrevSplitterProc = reinterpret_cast<win32::WNDPROC>(win32::SetWindowLongPtrW(
      m_hSplitterButton, win32::GWLP_WNDPROC, reinterpret_cast<intptr_t>(&QdChatWindow::ChatSplitterProc)));
  m_pfnPrevInputProc = reinterpret_cast<win32::WNDPROC>(win32::SetWindowLongPtrW(
      m_hInput, win32::GWLP_WNDPROC, reinterpret_cast<intptr_t>(&QdChatWindow::ChatInputProc)));
  // Kept as a member because WM_CTLCOLOREDIT hands the same brush back at each request, so it has
  // to outlive this call.
  m_hInputBrush = win32::CreateSolidBrush(0x0000FFFF);
  m_bSplitMode = true;
  ApplySplitMode();
  UpdateLayout();
  for (int32_t iTab = 0; iTab < 3; ++iTab) GetTextFromChatUI(iTab);
}

// Only the splitter's left and right edges are derived here. Its top and bottom are inputs, set by
// OnCreate, EndSplitterDrag and OnExitSizeMove.
void QdChatWindow::UpdateLayout() {
  const int32_t W = m_iWidth;
  const int32_t H = m_iHeight;
  // Half the corner bitmap serves as the margin around the lists and as the size of the corner
  // grips; a 32 by 32 bitmap gives 16 and 16.
  const int32_t cw = m_akSkin[BOX_CN].GetWidth() / 2;
  const int32_t ch = m_akSkin[BOX_CN].GetHeight() / 2;
  const int32_t iTabBody = m_akSkin[TAB_BODY].GetCellHeight();
  const int32_t iTopBg = m_akSkin[TOP_BG].GetCellHeight();
  const int32_t iCorner = m_akSkin[BOX_CN].GetHeight();
  const int32_t iChatBg = m_akSkin[CHAT_BG].GetHeight();
  m_kSplitterRect.left = 3;
  m_kSplitterRect.right = W - 3;
  m_kCaptionRect = {3, 3, W - 3, iTopBg};
  Place(m_hSplitButton, W - 29, iTabBody + 7, 21, 21);
  Place(m_hCloseButton, m_kCaptionRect.right - 28, m_kCaptionRect.top + 4, 24, 24);
  Place(m_hSplitterButton, m_kSplitterRect.left, m_kSplitterRect.top, m_kSplitterRect.right - m_kSplitterRect.left,
        m_kSplitterRect.bottom - m_kSplitterRect.top);
  const int32_t iInputLeft = m_akSkin[CHAT_BG].GetWidth() + 2;
  // The box fills the gap between the two end pieces that DrawSkin paints. With W 300 and end
  // pieces 40 and 50 wide it starts at x 42 and is 206 wide, ending at 248, where the right piece
  // begins.
  Place(m_hInput, iInputLeft, H + 7 - m_akSkin[CHAT_BG2].GetHeight(),
        W - 4 - m_akSkin[CHAT_BG].GetWidth() - m_akSkin[CHAT_BG3].GetWidth(), 13);
  for (int32_t i = 0; i < CTT_MAX_WINDOW_TAB; ++i) {
    stChatTab& kTab = m_akTabs[i];
    Place(kTab.upperTabButton, cw + 65 * i, iTabBody + 7, 60, 20);
    Place(m_ahLowerTabButtons[i], cw + 65 * i, m_kSplitterRect.top + 7, 60, 20);
    kTab.width = W - m_akSkin[BOX_CN].GetWidth();
    int32_t y = iTabBody + ch + iTopBg;
    // In split mode a tab in neither pane keeps its earlier height. SetTab and SetTab2 call this
    // method again once they have put a tab into a pane, so it is sized then.
    if (!m_bSplitMode) {
      kTab.height = H - iTabBody - iTopBg - iCorner - iChatBg;
    } else if (i == m_iUpperTab) {
      // The list stops ch above the splitter: with the splitter's top at 188, y 70 and ch 16 it is
      // 102 pixels high.
      kTab.height = m_kSplitterRect.top - y - ch;
    } else if (i == m_iLowerTab) {
      // The lower list starts below the splitter and its own title band. With the splitter's
      // bottom at 192, ch 16 and a 20 pixel band, y is 228; with H 400, a 32 pixel corner bitmap
      // and a 30 pixel input piece the height is 126, so the list ends at 354, 16 above that
      // piece's height.
      y = m_kSplitterRect.bottom + ch + iTopBg;
      kTab.height = H - m_kSplitterRect.bottom - iCorner - iChatBg - iTopBg;
    }
    Place(kTab.listBox, cw, y, kTab.width, kTab.height);
  }
  // The order runs clockwise from the left edge and must match kCodes in OnNcHitTest, which pairs
  // the two arrays by index.
  m_akHitRects[0] = {0, 3, 3, H - 3};
  m_akHitRects[1] = {0, 0, cw, ch};
  m_akHitRects[2] = {3, 0, W - 3, 3};
  m_akHitRects[3] = {W - cw, 0, W, ch};
  m_akHitRects[4] = {W - 3, 3, W, H - 3};
  m_akHitRects[5] = {W - cw, H - ch, W, H};
  m_akHitRects[6] = {3, H - 3, W - 3, H};
  m_akHitRects[7] = {0, H - ch, cw, H};
}

// Only points that DefWindowProcW calls client area are looked at again. Answering with a caption
// or edge code makes Windows run its own move or resize loop, which ends in WM_EXITSIZEMOVE and so
// in OnExitSizeMove.
win32::LRESULT QdChatWindow::OnNcHitTest(HWND hWnd, win32::LPARAM lParam) {
  const win32::LRESULT iDefault = win32::DefWindowProcW(hWnd, win32::WM_NCHITTEST, 0, lParam);
  if (iDefault != win32::HTCLIENT) return iDefault;
  // Screen coordinates can be negative on a monitor left of or above the primary one, and these
  // macros keep the sign where LOWORD and HIWORD would lose it.
  win32::POINT kPoint{win32::GET_X_LPARAM(lParam), win32::GET_Y_LPARAM(lParam)};
  win32::ScreenToClient(hWnd, &kPoint);
  if (win32::PtInRect(m_kCaptionRect, kPoint)) return win32::HTCAPTION;
  static constexpr win32::LRESULT kCodes[8] = {win32::HTLEFT,        win32::HTTOPLEFT, win32::HTTOP,
                                               win32::HTTOPRIGHT,    win32::HTRIGHT,   win32::HTBOTTOMRIGHT,
                                               win32::HTBOTTOM,      win32::HTBOTTOMLEFT};
  // The first match wins where rectangles overlap. With 16 pixel corners the point (1, 5) gives
  // HTLEFT, because the left edge is tested before the corner, while (5, 1) gives HTTOPLEFT,
  // because the corner is tested before the top edge.
  for (int32_t i = 0; i < 8; ++i) {
    if (win32::PtInRect(m_akHitRects[i], kPoint)) return kCodes[i];
  }
  return win32::HTCLIENT;
}

// Walks up the parents so that the window's own controls count as well. Reaching null means the
// pointer is over some other window, whose cursor is left alone. Codes other than the four
// straight edges get the arrow.
void QdChatWindow::OnSetCursor(HWND hUnder, win32::LRESULT iHitCode) {
  HWND hAbove = hUnder;
  while (hAbove != nullptr && hAbove != m_hWindow) hAbove = win32::GetParent(hAbove);
  if (hAbove == nullptr) return;
  if (iHitCode == win32::HTLEFT || iHitCode == win32::HTRIGHT) {
    win32::SetCursor(m_uiWestEastCursor);
  } else if (iHitCode == win32::HTTOP || iHitCode == win32::HTBOTTOM) {
    win32::SetCursor(m_uiNorthSouthCursor);
  } else {
    win32::SetCursor(m_uiArrowCursor);
  }
}

// Paints from back to front, so later pieces cover earlier ones and the order is part of the look:
// body, edges, corners, tab strip, title band, input bar, caption, then the splitter.
void QdChatWindow::DrawSkin(win32::HDC hDC, int32_t x, int32_t y, int32_t W, int32_t H) {
  const uint32_t kCopy = win32::SRCCOPY;
  const CHBitmap& kLR = m_akSkin[BOX_LR];
  const CHBitmap& kTB = m_akSkin[BOX_TB];
  const CHBitmap& kCN = m_akSkin[BOX_CN];
  m_akSkin[BOX_BODY].StretchDraw(hDC, x, y, W, H, kCopy, false, 0);
  kLR.StretchDraw(hDC, x, y, kLR.GetCellWidth(), H, kCopy, true, 0);
  kLR.StretchDraw(hDC, x + W - kLR.GetCellWidth(), y, kLR.GetCellWidth(), H, kCopy, true, 1);
  kTB.StretchDraw(hDC, x, y, W, kTB.GetCellHeight(), kCopy, true, 0);
  kTB.StretchDraw(hDC, x, y + H - kTB.GetCellHeight(), W, kTB.GetCellHeight(), kCopy, true, 1);
  // Cells 0 to 3 are the top left, top right, bottom left and bottom right corners, drawn over the
  // ends of the stretched edges.
  kCN.DrawCell(hDC, x, y, 0, kCopy);
  kCN.DrawCell(hDC, x + W - kCN.GetCellWidth(), y, 1, kCopy);
  kCN.DrawCell(hDC, x, y + H - kCN.GetCellHeight(), 2, kCopy);
  kCN.DrawCell(hDC, x + W - kCN.GetCellWidth(), y + H - kCN.GetCellHeight(), 3, kCopy);
  const CHBitmap& kTabBody = m_akSkin[TAB_BODY];
  const CHBitmap& kTabLR = m_akSkin[TAB_LR];
  kTabBody.StretchDraw(hDC, x + 3, y + 3, W - 6, kTabBody.GetCellHeight(), kCopy, false, 0);
  kTabLR.DrawCell(hDC, x + 3, y + 3, 0, kCopy);
  kTabLR.DrawCell(hDC, x + W - kTabLR.GetCellWidth() - 3, y + 3, 1, kCopy);
  const CHBitmap& kTopBg = m_akSkin[TOP_BG];
  kTopBg.StretchDraw(hDC, x + 3, y + 3 + kTabBody.GetHeight(), W - 6, kTopBg.GetCellHeight(), kCopy, false, 0);
  // Each piece of the input bar sits 2 pixels above the bottom by its own height.
  const CHBitmap& kBar = m_akSkin[CHAT_BG2];
  kBar.StretchDraw(hDC, x + 2, y + H - kBar.GetHeight() - 2, W - 4, kBar.GetHeight(), kCopy, false, 0);
  const CHBitmap& kBarLeft = m_akSkin[CHAT_BG];
  const CHBitmap& kBarRight = m_akSkin[CHAT_BG3];
  kBarLeft.StretchDraw(hDC, x + 2, y + H - kBarLeft.GetHeight() - 2, kBarLeft.GetWidth(), kBarLeft.GetHeight(), kCopy,
                       false, 0);
  kBarRight.StretchDraw(hDC, x + W - kBarRight.GetWidth() - 2, y + H - kBarRight.GetHeight() - 2,
                        kBarRight.GetWidth(), kBarRight.GetHeight(), kCopy, false, 0);
  win32::HFONT hCaptionFont = win32::CreateFontW(20, 0, 0, 0, win32::FW_DONTCARE, 0, 0, 0, win32::DEFAULT_CHARSET,
                                                 win32::OUT_STROKE_PRECIS, win32::CLIP_STROKE_PRECIS,
                                                 win32::DRAFT_QUALITY, win32::FF_SWISS | win32::VARIABLE_PITCH,
                                                 L"arial");
  win32::HFONT hOld = win32::SelectObject(hDC, hCaptionFont);
  win32::SetTextColor(hDC, kLayoutWhite);
  win32::SetBkMode(hDC, win32::TRANSPARENT);
  win32::TextOutW(hDC, x + m_kCaptionRect.left + 8, y + m_kCaptionRect.top + 4, TTW(kCaptionText));
  // The old font goes back first, because a GDI object must not be deleted while it is selected
  // into a device context.
  win32::SelectObject(hDC, hOld);
  win32::DeleteObject(hCaptionFont);
  if (!m_bSplitMode) return;
  const win32::RECT& kSplit = m_kSplitterRect;
  m_akSkin[LINE_BG].StretchDraw(hDC, x + kSplit.left, y + kSplit.top, kSplit.right - kSplit.left,
                                kSplit.bottom - kSplit.top, kCopy, false, 0);
  // The second title band fills the space that UpdateLayout leaves between the splitter and the
  // lower list.
  kTopBg.StretchDraw(hDC, x + 3, y + 3 + kSplit.top, W - 6, kTopBg.GetCellHeight(), kCopy, false, 0);
}

// Takes the live client size and not m_iWidth and m_iHeight, so the skin follows a resize while
// the controls wait for UpdateLayout. Copying the finished picture in one BitBlt keeps half-drawn
// stages off the screen.
void QdChatWindow::PaintBackground(win32::HDC hDC) {
  if (m_hWindow == nullptr || hDC == nullptr) return;
  win32::RECT kClient;
  win32::GetClientRect(m_hWindow, &kClient);
  const int32_t W = kClient.right;
  const int32_t H = kClient.bottom;
  if (W <= 0 || H <= 0) return;
  win32::HDC hOffscreen = win32::CreateCompatibleDC(hDC);
  // Made from hDC, because a new memory context holds a monochrome bitmap and would yield another
  // monochrome one.
  win32::HBITMAP hBitmap = win32::CreateCompatibleBitmap(hDC, W, H);
  win32::HBITMAP hOld = win32::SelectObject(hOffscreen, hBitmap);
  DrawSkin(hOffscreen, 0, 0, W, H);
  win32::BitBlt(hDC, 0, 0, W, H, hOffscreen, 0, 0, win32::SRCCOPY);
  win32::SelectObject(hOffscreen, hOld);
  win32::DeleteObject(hBitmap);
  win32::DeleteDC(hOffscreen);
}

// Only ODA_DRAWENTIRE draws, since the lists are made with LBS_NOSEL and have no selection to
// show. Lines without rendered text or with an empty size are skipped.
void QdChatWindow::DrawListLine(const win32::DRAWITEMSTRUCT& kItem) {
  auto* pkLine = reinterpret_cast<stChatLine*>(kItem.itemData);
  if (pkLine == nullptr || kItem.itemAction != win32::ODA_DRAWENTIRE || !pkLine->rendered) return;
  if (pkLine->textWidth <= 0 || pkLine->textHeight <= 0) return;
  win32::HDC hMemory = win32::CreateCompatibleDC(kItem.hDC);
  // The line is rendered on its first paint and only copied afterwards. The bitmap stays with the
  // line, so code that changes the text or its size must also drop cachedBitmap, or the old
  // picture keeps showing.
  if (pkLine->cachedBitmap == nullptr) {
    pkLine->cachedBitmap = win32::CreateCompatibleBitmap(kItem.hDC, pkLine->textWidth, pkLine->textHeight);
    win32::HBITMAP hOld = win32::SelectObject(hMemory, pkLine->cachedBitmap);
    pkLine->rendered->DrawToDC(*hMemory, pkLine->textWidth + 10, pkLine->textHeight + 10, 0, 0,
                               NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    win32::SelectObject(hMemory, hOld);
  }
  win32::HBITMAP hOld = win32::SelectObject(hMemory, pkLine->cachedBitmap);
  win32::BitBlt(kItem.hDC, kItem.rcItem.left, kItem.rcItem.top, pkLine->textWidth, pkLine->textHeight, hMemory, 0, 0,
                win32::SRCCOPY);
  win32::SelectObject(hMemory, hOld);
  win32::DeleteDC(hMemory);
}

// Tab buttons show their state from m_iUpperTab and m_iLowerTab and not from ODS_SELECTED, so a
// row must be invalidated when its tab changes; RepaintTabButtons does that.
void QdChatWindow::DrawButton(const win32::DRAWITEMSTRUCT& kItem) {
  const auto iId = static_cast<int32_t>(kItem.CtlID);
  const bool bPressed = (kItem.itemState & win32::ODS_SELECTED) != 0;
  const bool bUpperRow = iId >= ID_UPPER_TAB && iId < ID_UPPER_TAB + 3;
  const bool bLowerRow = iId >= ID_LOWER_TAB && iId < ID_LOWER_TAB + 3;
  if (bUpperRow || bLowerRow) {
    const int32_t iTab = bUpperRow ? iId - ID_UPPER_TAB : iId - ID_LOWER_TAB;
    const bool bSelected = iTab == (bUpperRow ? m_iUpperTab : m_iLowerTab);
    win32::SetBkMode(kItem.hDC, win32::TRANSPARENT);
    win32::SetTextColor(kItem.hDC, kLayoutWhite);
    m_akSkin[CHECK_B].DrawCell(kItem.hDC, 0, 0, bSelected ? 1 : 0, win32::SRCCOPY);
    win32::HFONT hOld = win32::SelectObject(kItem.hDC, m_hTabFont);
    win32::TextOutW(kItem.hDC, 24, 4, TTW(kTabButtonText + iTab));
    win32::SelectObject(kItem.hDC, hOld);
  } else if (iId == ID_SPLIT || iId == ID_CLOSE) {
    m_akSkin[iId == ID_SPLIT ? B01 : CLOSE_B].DrawCell(kItem.hDC, 0, 0, bPressed ? 2 : 0, win32::SRCCOPY);
  } else if (iId == ID_SPLITTER) {
    m_akSkin[LINE_BG].StretchDraw(kItem.hDC, 0, 0, kItem.rcItem.right - kItem.rcItem.left,
                                  kItem.rcItem.bottom - kItem.rcItem.top, win32::SRCCOPY, false, 0);
  }
}

void QdChatWindow::OnDrawItem(const win32::DRAWITEMSTRUCT& kItem) {
  if (kItem.CtlType == win32::ODT_LISTBOX) {
    DrawListLine(kItem);
  } else {
    DrawButton(kItem);
  }
}
