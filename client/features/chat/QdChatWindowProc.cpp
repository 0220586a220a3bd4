/*
 * Routes the messages of the chat window and of its subclassed edit box and splitter to the
 * methods that keep tabs, size and position in step. ChatWindowProc looks up the object and hands
 * over to OnMessage, while the two child procedures find it through their parent window. Size
 * changes in two stages: WM_SIZE only records the client size, and OnExitSizeMove commits it to
 * m_iWidth and m_iHeight. After a change to the tabs, the split mode or the splitter, UpdateLayout
 * places the controls again.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/app/NiApplication.h"
#include "client/app/QdClientHooks.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatWindow.h"
#include "client/uiscript/UIChatWindowGlobals.h"
#include "platform/win32/User32.h"

namespace {

constexpr size_t kInputBufferUnits = 1024;
// Pixels kept free between the splitter and the parts above and below it, both while dragging and
// after a resize.
constexpr int32_t kSplitterMargin = 50;

}  // namespace

win32::LRESULT QdChatWindow::ChatWindowProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam,
                                            win32::LPARAM lParam) {
  if (uiMessage == win32::WM_CREATE) win32::SetWindowLongPtrW(hWnd, win32::GWLP_USERDATA, lParam);
  QdChatWindow* pkWindow = FromWindow(hWnd);
  // Some messages, such as WM_NCCREATE, arrive before WM_CREATE, so having no object yet is a
  // normal case.
  if (pkWindow == nullptr) return win32::DefWindowProcW(hWnd, uiMessage, wParam, lParam);
  return pkWindow->OnMessage(hWnd, uiMessage, wParam, lParam);
}

// Cases that return have answered the message in full; cases that break go on to DefWindowProcW as
// well.
win32::LRESULT QdChatWindow::OnMessage(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam) {
  switch (uiMessage) {
    case win32::WM_CREATE:
      m_hWindow = hWnd;
      OnCreate();
      return 0;
    case win32::WM_SIZE:
      // Recorded only; the controls stay where they are until WM_EXITSIZEMOVE.
      m_iClientWidth = win32::LOWORD(static_cast<uintptr_t>(lParam));
      m_iClientHeight = win32::HIWORD(static_cast<uintptr_t>(lParam));
      win32::InvalidateRect(hWnd, nullptr, false);
      break;
    case win32::WM_ACTIVATE:
      if (win32::LOWORD(wParam) != win32::WA_INACTIVE && ClientHooks().activationSound)
        ClientHooks().activationSound(true);
      break;
    case win32::WM_NCACTIVATE:
      if (wParam == 0 && ClientHooks().activationSound) ClientHooks().activationSound(false);
      break;
    case win32::WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<win32::HDC>(wParam));
      return 0;
    case win32::WM_CLOSE:
      // Cleared before DefWindowProcW destroys the window, so PaintBackground and
      // FollowMainWindow, which test the handle, do nothing from here on.
      m_hWindow = nullptr;
      break;
    case win32::WM_SETCURSOR:
      // The hit code is a signed 16 bit value, HTERROR being negative, so it is widened through
      // int16_t.
      OnSetCursor(reinterpret_cast<HWND>(wParam), static_cast<int16_t>(win32::LOWORD(static_cast<uintptr_t>(lParam))));
      return 0;
    case win32::WM_DRAWITEM:
      if (lParam != 0) OnDrawItem(*reinterpret_cast<const win32::DRAWITEMSTRUCT*>(lParam));
      return 1;
    case win32::WM_MEASUREITEM: {
      auto* pkMeasure = reinterpret_cast<win32::MEASUREITEMSTRUCT*>(lParam);
      const auto* pkLine = pkMeasure != nullptr ? reinterpret_cast<const stChatLine*>(pkMeasure->itemData) : nullptr;
      if (pkLine != nullptr) {
        // These sizes must agree with the bitmap that DrawListLine copies, or lines would overlap
        // or leave gaps.
        pkMeasure->itemWidth = static_cast<uint32_t>(pkLine->textWidth);
        pkMeasure->itemHeight = static_cast<uint32_t>(pkLine->textHeight);
      }
      return 1;
    }
    case win32::WM_WINDOWPOSCHANGING:
      // The structure is edited in place, and the break lets DefWindowProcW see the adjusted
      // position.
      if (lParam != 0) OnWindowPosChanging(*reinterpret_cast<win32::WINDOWPOS*>(lParam));
      break;
    case win32::WM_NCHITTEST: return OnNcHitTest(hWnd, lParam);
    case win32::WM_KEYDOWN:
    case win32::WM_KEYUP:
    case win32::WM_SYSKEYDOWN:
    case win32::WM_SYSKEYUP:
      // Keys go to the main window, so it still receives them while the chat window has the focus.
      win32::SendMessageW(m_hParent, uiMessage, wParam, lParam);
      return 1;
    case win32::WM_COMMAND:
      OnCommand(win32::LOWORD(wParam));
      return 0;
    case win32::WM_CTLCOLOREDIT: {
      auto hDC = reinterpret_cast<win32::HDC>(wParam);
      win32::SetBkColor(hDC, 0x0096EAF7);
      win32::SetTextColor(hDC, m_uiInputColour);
      return reinterpret_cast<win32::LRESULT>(m_hInputBrush);
    }
    case win32::WM_CTLCOLORLISTBOX: return reinterpret_cast<win32::LRESULT>(win32::GetStockObject(win32::BLACK_BRUSH));
    case win32::WM_CTLCOLORSTATIC: return reinterpret_cast<win32::LRESULT>(win32::GetStockObject(win32::WHITE_BRUSH));
    case win32::WM_MOUSEMOVE: return 0;
    case win32::WM_EXITSIZEMOVE:
      OnExitSizeMove();
      break;
    default: break;
  }
  return win32::DefWindowProcW(hWnd, uiMessage, wParam, lParam);
}

// Enter is consumed here; everything else must reach the edit control's own procedure, or typing
// and drawing would stop. The parent window has to have its object, as the result is dereferenced
// at once.
win32::LRESULT QdChatWindow::ChatInputProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam,
                                           win32::LPARAM lParam) {
  QdChatWindow& kWindow = *FromWindow(win32::GetParent(hWnd));
  if (uiMessage == win32::WM_ERASEBKGND) kWindow.PaintBackground(reinterpret_cast<win32::HDC>(wParam));
  if (uiMessage == win32::WM_KEYDOWN && wParam == win32::VK_RETURN) {
    kWindow.SendInputLine();
    return 1;
  }
  return win32::CallWindowProcW(kWindow.m_pfnPrevInputProc, hWnd, uiMessage, wParam, lParam);
}

void QdChatWindow::SendInputLine() {
  const std::wstring kText = win32::GetWindowTextW(m_hInput);
  // Text of 1024 units or more stays in the box unsent, and 1023 still goes out. The focus returns
  // to the main window in either case.
  if (!kText.empty() && kText.size() < kInputBufferUnits) {
    QdChatMgrClient::Instance().SendFromChatWindow(kText);
    win32::SetWindowTextW(m_hInput, L"");
  }
  win32::SetFocus(m_hParent);
}

// A drag runs from button down, which sets m_bDragging and captures the mouse, through moves that
// shift the bar, to button up, which commits the position. Capture keeps the moves coming when the
// pointer leaves the thin bar, and y can then be negative, since it is relative to the bar.
win32::LRESULT QdChatWindow::ChatSplitterProc(HWND hWnd, uint32_t uiMessage, win32::WPARAM wParam,
                                              win32::LPARAM lParam) {
  QdChatWindow& kWindow = *FromWindow(win32::GetParent(hWnd));
  const int32_t y = win32::GET_Y_LPARAM(lParam);
  switch (uiMessage) {
    case win32::WM_MOUSEMOVE:
      if (kWindow.m_bDragging) kWindow.OnSplitterDrag(y);
      return 0;
    case win32::WM_LBUTTONDOWN:
      if (kWindow.m_bSplitMode) {
        kWindow.m_bDragging = true;
        win32::SetCapture(hWnd);
      }
      break;
    case win32::WM_LBUTTONUP:
      win32::ReleaseCapture();
      if (kWindow.m_bDragging) kWindow.EndSplitterDrag(y);
      break;
    default: break;
  }
  return win32::CallWindowProcW(kWindow.m_pfnPrevSplitterProc, hWnd, uiMessage, wParam, lParam);
}

// The pointer's y in the chat window's client area, kept clear of the title
// band and the input bar; when no room is left the lower end wins.
int32_t QdChatWindow::ClampSplitterY(int32_t y) const {
  // With two 20 pixel bands, a 32 pixel corner bitmap, a 40 pixel input bar and m_iHeight 400 the
  // range is 122 to 278, so 90 becomes 122 and 300 becomes 278.
  const int32_t iLow = m_akSkin[TAB_BODY].GetCellHeight() + m_akSkin[TOP_BG].GetCellHeight() +
                       m_akSkin[BOX_CN].GetHeight() + kSplitterMargin;
  const int32_t iHigh =
      m_iHeight - m_akSkin[BOX_CN].GetHeight() - m_akSkin[CHAT_BG2].GetHeight() - kSplitterMargin;
  // The outer min decides when the range is empty: with iLow 122 and iHigh 108 the result is 108.
  return std::min(std::max(y, iLow), iHigh);
}

// Moves only the button. m_kSplitterRect and the lists stay as they are until EndSplitterDrag. As
// y is relative to a bar that itself moves, it goes through screen coordinates into the chat
// window's.
void QdChatWindow::OnSplitterDrag(int32_t y) {
  win32::POINT kPoint{0, y};
  win32::ClientToScreen(m_hSplitterButton, &kPoint);
  win32::ScreenToClient(m_hWindow, &kPoint);
  win32::RECT kRect;
  win32::GetClientRect(m_hSplitterButton, &kRect);
  win32::MoveWindow(m_hSplitterButton, m_kSplitterRect.left, ClampSplitterY(kPoint.y) - 2, kRect.right, kRect.bottom,
                    true);
}

void QdChatWindow::EndSplitterDrag(int32_t y) {
  m_bDragging = false;
  win32::POINT kPoint{0, y};
  win32::ClientToScreen(m_hSplitterButton, &kPoint);
  win32::ScreenToClient(m_hWindow, &kPoint);
  const int32_t iTop = ClampSplitterY(kPoint.y) - 2;
  // Read before top is overwritten, so the bar keeps its height.
  const int32_t iHeight = m_kSplitterRect.bottom - m_kSplitterRect.top;
  m_kSplitterRect.top = iTop;
  m_kSplitterRect.bottom = iTop + iHeight;
  UpdateLayout();
}

// Snaps the window's top left corner to the main window's top right one when both distances are
// small enough. With that corner at (800, 100), a proposed (803, 98) becomes (800, 100) if
// SNAP_DISTANCE is at least 3. A pure resize leaves m_bSnapped as it was.
void QdChatWindow::OnWindowPosChanging(win32::WINDOWPOS& kPlace) {
  if ((kPlace.flags & win32::SWP_NOMOVE) != 0) return;
  win32::RECT kMain;
  if (!win32::GetWindowRect(m_hParent, &kMain)) return;
  m_bSnapped = std::abs(kMain.right - kPlace.x) <= SNAP_DISTANCE && std::abs(kMain.top - kPlace.y) <= SNAP_DISTANCE;
  if (!m_bSnapped) return;
  kPlace.x = kMain.right;
  kPlace.y = kMain.top;
}

void QdChatWindow::FollowMainWindow() {
  win32::RECT kMain;
  if (m_hWindow == nullptr || !m_bSnapped || !win32::GetWindowRect(m_hParent, &kMain)) return;
  // This call raises WM_WINDOWPOSCHANGING again, and at distance 0 the window stays snapped.
  win32::SetWindowPos(m_hWindow, nullptr, kMain.right, kMain.top, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
}

void QdChatWindow::OnExitSizeMove() {
  // Compared before the copy below, which makes the two widths equal.
  const bool bWidthChanged = m_iWidth != m_iClientWidth;
  m_iWidth = m_iClientWidth;
  m_iHeight = m_iClientHeight;
  if (m_iWidth < MIN_SIZE || m_iHeight < MIN_SIZE) {
    m_iWidth = std::max(m_iWidth, MIN_SIZE);
    m_iHeight = std::max(m_iHeight, MIN_SIZE);
    win32::SetWindowPos(m_hWindow, nullptr, 0, 0, m_iWidth, m_iHeight, win32::SWP_NOMOVE | win32::SWP_NOZORDER);
  }
  const int32_t iCorner = m_akSkin[BOX_CN].GetHeight();
  // When the window has become too short for the splitter, the bar moves up and keeps its 4
  // pixels: m_iHeight 300 and a 32 pixel corner bitmap give 218 to 222.
  if (m_iHeight < m_kSplitterRect.bottom + iCorner + kSplitterMargin)
    m_kSplitterRect = {m_kSplitterRect.left, m_iHeight - kSplitterMargin - iCorner, m_iWidth - 3,
                       m_iHeight - 46 - iCorner};
  UpdateLayout();
  if (!bWidthChanged) return;
  // Comes after UpdateLayout, which has by then stored each tab's new width.
  for (stChatTab& kTab : m_akTabs) kTab.Rebuild();
}

void QdChatWindow::RepaintTabButtons(bool bUpper, bool bLower) {
  for (int32_t i = 0; i < 3; ++i) {
    if (bUpper) win32::InvalidateRect(m_akTabs[i].upperTabButton, nullptr, true);
    if (bLower) win32::InvalidateRect(m_ahLowerTabButtons[i], nullptr, true);
  }
}

void QdChatWindow::OnCommand(int32_t iId) {
  if (iId >= ID_UPPER_TAB && iId < ID_UPPER_TAB + 3) {
    SetTab(iId - ID_UPPER_TAB);
    RepaintTabButtons(true, false);
  } else if (iId >= ID_LOWER_TAB && iId < ID_LOWER_TAB + 3) {
    SetTab2(iId - ID_LOWER_TAB);
    RepaintTabButtons(false, true);
  } else if (iId == ID_SPLIT) {
    // Flipped first, because ApplySplitMode and UpdateLayout both read the flag.
    m_bSplitMode = !m_bSplitMode;
    ApplySplitMode();
    UpdateLayout();
  } else if (iId == ID_CLOSE) {
    TerminateWindow();
    RestoreMainWindow();
  }
}

// Centres the main window at its present size: 800 pixels on a 1920 pixel screen give x 560. If an
// early check fails, CallChatWindow is skipped too.
void QdChatWindow::RestoreMainWindow() {
  const NiApplication* pkApp = NiApplication::ms_pkApplication;
  win32::RECT kMain;
  if (pkApp == nullptr || !pkApp->IsInitialized() || !win32::GetWindowRect(m_hParent, &kMain)) return;
  const int32_t iWidth = kMain.right - kMain.left;
  const int32_t iHeight = kMain.bottom - kMain.top;
  win32::SetWindowPos(m_hParent, nullptr, (win32::GetSystemMetrics(win32::SM_CXSCREEN) - iWidth) / 2,
                      (win32::GetSystemMetrics(win32::SM_CYSCREEN) - iHeight) / 2, 0, 0,
                      win32::SWP_NOSIZE | win32::SWP_NOZORDER);
  UIChatWindowGlobals::CallChatWindow(1);
}

void QdChatWindow::ShowTabList(int32_t iTab, bool bShow) {
  HWND hList = m_akTabs[iTab].listBox;
  if (hList == nullptr) return;
  // Moving the caret to the last line scrolls the newest text into view. The empty check matters
  // because size() - 1 would wrap to a huge index.
  if (bShow && !m_akTabs[iTab].lines.empty())
    win32::SendMessageW(hList, win32::LB_SETCARETINDEX, m_akTabs[iTab].lines.size() - 1, 0);
  win32::ShowWindow(hList, bShow ? win32::SW_SHOW : win32::SW_HIDE);
}

void QdChatWindow::SetTab(int32_t iTab) {
  if (!IsTab(iTab, "QdChatWindow::SetTab")) return;
  // Each tab has a single list box, so it cannot fill both panes; SetTab2 refuses the upper tab
  // for the same reason.
  if (m_bSplitMode && iTab == m_iLowerTab) return;
  if (iTab != m_iUpperTab) {
    // The old list is hidden while m_iUpperTab still names it.
    ShowTabList(m_iUpperTab, false);
    m_iUpperTab = iTab;
  }
  ShowTabList(iTab, true);
  UpdateLayout();
}

void QdChatWindow::SetTab2(int32_t iTab) {
  if (!IsTab(iTab, "QdChatWindow::SetTab2")) return;
  if (iTab == m_iUpperTab) return;
  if (iTab != m_iLowerTab) {
    ShowTabList(m_iLowerTab, false);
    m_iLowerTab = iTab;
  }
  ShowTabList(iTab, true);
  UpdateLayout();
}

void QdChatWindow::ApplySplitMode() {
  // The swap happens on every call. From upper 0 and lower 1, joining the panes leaves tab 1
  // showing, and splitting again brings back 0 and 1.
  std::swap(m_iUpperTab, m_iLowerTab);
  if (m_bSplitMode) {
    win32::ShowWindow(m_hSplitterButton, win32::SW_SHOW);
    // Both can be equal after a tab was picked in single mode. The upper one then gives way: 0 and
    // 0 become upper 2 and lower 0, while 2 and 2 become upper 1 and lower 2.
    if (m_iUpperTab == m_iLowerTab) m_iUpperTab = m_iLowerTab == 2 ? 1 : 2;
    for (int32_t i = 0; i < 3; ++i) win32::ShowWindow(m_ahLowerTabButtons[i], win32::SW_SHOW);
    for (int32_t i = 0; i < CTT_MAX_WINDOW_TAB; ++i) ShowTabList(i, i == m_iUpperTab || i == m_iLowerTab);
    RepaintTabButtons(true, true);
    return;
  }
  win32::ShowWindow(m_hSplitterButton, win32::SW_HIDE);
  for (int32_t i = 0; i < 3; ++i) {
    win32::ShowWindow(m_ahLowerTabButtons[i], win32::SW_HIDE);
    win32::EnableWindow(m_akTabs[i].upperTabButton, true);
  }
  for (int32_t i = 0; i < CTT_MAX_WINDOW_TAB; ++i) ShowTabList(i, false);
  ShowTabList(m_iUpperTab, true);
  RepaintTabButtons(true, false);
}
