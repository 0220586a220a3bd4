/*
 * Creates the main window, fits its rectangle to the work area and routes its messages.
 * MainWindowProc offers each message to the window library first, then handles a few itself,
 * passes others to the application's OnDefault and ends in default processing unless the message
 * was handled. The flags it needs between messages are static, not part of the window object,
 * because the procedure itself is static. Closing takes two passes when a question is set: the
 * first WM_CLOSE asks, and ConfirmClose posts the second.
 */
#include "client/app/NiAppWindow.h"

#include "base/text/TextConvert.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/NiApplication.h"
#include "client/app/ServiceRegionOf.h"
#include "engine/system/NiLogger.h"
#include "platform/ime/EditControl.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int kWindowLogChannel = 21;
constexpr int32_t kRegionWithImeCharacters = 16;
constexpr uint32_t kExtendedKeyBit = 0x1000000;
constexpr wchar_t kMainWindowClass[] = L"Deduduru Application";

// State that must outlast a single message. The question survives ResetProcedureState; the flags
// do not.
struct ProcedureState {
  bool bAltSpaceHeld = false;
  bool bPausePending = false;
  bool bCloseConfirmed = false;
  NiAppWindow::CloseQuestion pfnAskToClose = nullptr;
};

ProcedureState& Procedure() {
  static ProcedureState kState;
  return kState;
}

// The rest of the procedure: default processing, unless the window library
// handled the message; the space key's first parameter is dropped while
// Alt+Space is held so that the system menu does not open.
win32::LRESULT ProcedureTail(HWND hWindow, uint32_t uiMessage, win32::WPARAM wParam, win32::LPARAM lParam,
                             bool bHandled) {
  if (bHandled) return 0;
  if (Procedure().bAltSpaceHeld) wParam = 0;
  return win32::DefWindowProcW(hWindow, uiMessage, wParam, lParam);
}

}  // namespace

// Only stores the values; no window exists until CreateMainWindow. The initial and the current
// size start equal, and a null or empty caption gets the default text.
NiAppWindow::NiAppWindow(const char* pcCaption, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiStatusPanes,
                         uint32_t uiStyle)
    : m_kCaption(pcCaption && *pcCaption ? pcCaption : "Deduduru Application"),
      m_uiInitialWidth(uiWidth),
      m_uiWidth(uiWidth),
      m_uiInitialHeight(uiHeight),
      m_uiHeight(uiHeight),
      m_uiStatusPanes(uiStatusPanes),
      m_uiStyle(uiStyle) {}

// Needs the application object for the full-screen and pop-up choice; without one the window
// starts as framed. Both parameters are ignored.
HWND NiAppWindow::CreateMainWindow(int, HWND) {
  NiApplication* pkApp = NiApplication::ms_pkApplication;
  const bool bFullScreen = pkApp && pkApp->GetFullscreen();
  uint32_t uiStyle = bFullScreen || (pkApp && pkApp->GetPopupWindow()) ? STYLE_POPUP : STYLE_FRAMED;
  win32::RECT kRect{0, 0, static_cast<int32_t>(m_uiInitialWidth), static_cast<int32_t>(m_uiInitialHeight)};
  win32::RECT kClient;
  bool bTooBig = false;
  AdjustWindowRect(kRect, kClient, uiStyle, bTooBig, false, false);
  // Reached with bTooBig set only for the framed style, since AdjustWindowRect clears it for a
  // pop-up.
  if (bTooBig && !bFullScreen) uiStyle = STYLE_POPUP;
  m_hWindow = win32::CreateWindowExW(0, kMainWindowClass, UNI(m_kCaption), uiStyle, kRect.left, kRect.top,
                                     kRect.right - kRect.left, kRect.bottom - kRect.top, nullptr, 0,
                                     NiApplication::GetInstanceHandle(), nullptr);
  m_hRenderWindow = m_hWindow;
  NiLogger(kWindowLogChannel, "MainWindow handle is %#X\n",
           static_cast<unsigned int>(reinterpret_cast<uintptr_t>(m_hWindow)));
  return m_hWindow;
}

// Takes kRect as the wanted client area and returns it as the outer window rectangle. It may also
// change uiStyle, so the caller must create the window with the style it gets back.
void NiAppWindow::AdjustWindowRect(win32::RECT& kRect, win32::RECT& kClient, uint32_t& uiStyle, bool& bTooBig,
                                   bool bCentre, bool bKeepSize) {
  const POINT2 kScreen = XUI::Globals().screenSize;
  const int32_t iCaption = win32::GetSystemMetrics(win32::SM_CYCAPTION);
  const int32_t iFrameX = win32::GetSystemMetrics(win32::SM_CXDLGFRAME);
  const int32_t iFrameY = win32::GetSystemMetrics(win32::SM_CYDLGFRAME);
  win32::MONITORINFO kMonitor;
  win32::GetMonitorInfoW(win32::MonitorFromWindow(m_hWindow, 2), &kMonitor);
  const int32_t iWorkW = kMonitor.rcWork.right - kMonitor.rcWork.left;
  const int32_t iWorkH = kMonitor.rcWork.bottom - kMonitor.rcWork.top;

  // The size is recorded before the frame is added below, so it remains a client size;
  // CreateRenderer later reads it as the parent size.
  if (!bKeepSize) {
    m_uiInitialWidth = static_cast<uint32_t>(kRect.right - kRect.left);
    m_uiInitialHeight = static_cast<uint32_t>(kRect.bottom - kRect.top);
  }
  win32::AdjustWindowRect(&kRect, uiStyle, false);
  // This bit is WS_POPUP, which STYLE_POPUP contains. Such a window covers the whole desktop
  // whatever size was asked for, and has no frame to take off.
  if (uiStyle & 0x80000000) {
    win32::GetWindowRect(win32::GetDesktopWindow(), &kRect);
    kClient = kRect;
    bTooBig = false;
    return;
  }
  auto kInset = [&](const win32::RECT& kOuter) {
    return win32::RECT{kOuter.left + iFrameX, kOuter.top + iFrameY + iCaption, kOuter.right - iFrameX,
                       kOuter.bottom - iFrameY};
  };
  kClient = kInset(kRect);
  // The needed size comes from the window library's screen size, not from kRect. With a screen of
  // 1280x720, frames of 3 and a caption of 22 it is 1286x748. The comparison is strict, so a work
  // area of just that size counts as too small.
  const int32_t iNeededW = kScreen.x + 2 * iFrameX;
  const int32_t iNeededH = kScreen.y + 2 * iFrameY + iCaption;
  bTooBig = !(iWorkH > iNeededH && iWorkW > iNeededW);
  // A client area equal to the work area counts as fitting, though its frame would not; when
  // centring, the window is then laid over the work area with the border style.
  const bool bExact = kClient.right - kClient.left == iWorkW && kClient.bottom - kClient.top == iWorkH;
  if (bExact) bTooBig = false;
  if (!bCentre) return;
  if (!bTooBig) {
    int32_t iLeft = iWorkW / 2 - (kRect.right - kRect.left) / 2;
    int32_t iTop = iWorkH / 2 - (kRect.bottom - kRect.top) / 2;
    int32_t iWidth = iNeededW;
    int32_t iHeight = iNeededH;
    if (bExact) {
      iLeft = iTop = 0;
      iWidth = iWorkW;
      iHeight = iWorkH;
      uiStyle = STYLE_BORDER;
    }
    kRect = win32::RECT{iLeft, iTop, iLeft + iWidth, iTop + iHeight};
    return;
  }
  // Scales the client down in the screen's proportions, multiplying first to keep precision. For a
  // 1600x1200 screen, a 1280x984 work area, frames of 3 and a caption of 24, iFitW is 1272 and
  // iFitH 955. The full width would need a height of 985, so the full height is used and the
  // window spans 1 to 1279. Both screen sizes must be non-zero.
  const int32_t iFitW = (iWorkH - 2 * iFrameY - iCaption) * kScreen.x / kScreen.y;
  const int32_t iFitH = (iWorkW - 2 * iFrameX) * kScreen.y / kScreen.x;
  // The full width only when the caption and the frames fit above and below
  // the client too: a window taller than the work area would lose its bottom.
  if (iWorkH >= iFitH + 2 * iFrameY + iCaption) {
    const int32_t iTop = (iWorkH - iFitH - 2 * iFrameY - iCaption) / 2;
    kRect = win32::RECT{0, iTop, iWorkW, iTop + iFitH + iCaption + 2 * iFrameY};
  } else {
    const int32_t iLeft = (iWorkW - iFitW) / 2 - iFrameX;
    kRect = win32::RECT{iLeft, 0, iLeft + iFitW + 2 * iFrameX, iWorkH};
  }
  // The rectangle was replaced, so the client area taken from the old one no longer holds.
  kClient = kInset(kRect);
}

void NiAppWindow::SetCloseQuestion(CloseQuestion pfnAsk) { Procedure().pfnAskToClose = pfnAsk; }

void NiAppWindow::ConfirmClose() {
  // The flag must be set before the message arrives, or WM_CLOSE would ask the question again.
  Procedure().bCloseConfirmed = true;
  if (NiApplication::ms_pkApplication)
    win32::PostMessageW(NiApplication::ms_pkApplication->GetWindowReference(), win32::WM_CLOSE, 0, 0);
}

void NiAppWindow::ResetProcedureState() {
  const CloseQuestion pfnAsk = Procedure().pfnAskToClose;
  Procedure() = ProcedureState{};
  Procedure().pfnAskToClose = pfnAsk;
}

bool NiAppWindow::IsAltSpaceHeld() { return Procedure().bAltSpaceHeld; }
bool NiAppWindow::IsPausePending() { return Procedure().bPausePending; }
bool NiAppWindow::IsCloseConfirmed() { return Procedure().bCloseConfirmed; }

// Messages that arrive before the application object exists or after it is gone get default
// processing only.
win32::LRESULT NiAppWindow::MainWindowProc(HWND hWindow, uint32_t uiMessage, win32::WPARAM wParam,
                                           win32::LPARAM lParam) {
  NiApplication* pkApp = NiApplication::ms_pkApplication;
  if (!pkApp) return win32::DefWindowProcW(hWindow, uiMessage, wParam, lParam);
  bool bHandled = false;
  XUI::CXUI_Manager::Instance().VProcessWindowMessage(hWindow, uiMessage, wParam, lParam, bHandled);
  ProcedureState& kState = Procedure();
  if (wParam == win32::VK_PAUSE) kState.bPausePending = true;
  switch (uiMessage) {
    case win32::WM_DESTROY:
      pkApp->SetQuitting(true);
      pkApp->OnWindowDestroy(nullptr, false);
      // Puts WM_QUIT in the queue, on which NiApplication::Process returns false and the main loop
      // ends.
      win32::PostQuitMessage(0);
      return 0;
    case win32::WM_SIZE:
      if (pkApp->OnResize(win32::LOWORD(static_cast<uintptr_t>(lParam)), win32::HIWORD(static_cast<uintptr_t>(lParam)),
                          static_cast<uint32_t>(wParam), nullptr))
        return 0;
      return ProcedureTail(hWindow, uiMessage, wParam, lParam, bHandled);
    case win32::WM_CLOSE:
      // Default processing of WM_CLOSE destroys the window, which brings WM_DESTROY. With a
      // question pending the message stops here and the window stays open.
      if (kState.bCloseConfirmed || !kState.pfnAskToClose)
        return ProcedureTail(hWindow, uiMessage, wParam, lParam, bHandled);
      kState.pfnAskToClose();
      return 0;
    case win32::WM_SETCURSOR:
      // The first parameter is the window under the cursor. Returning without default processing
      // keeps the class cursor from being set again.
      if (reinterpret_cast<HWND>(wParam) == hWindow) win32::SetCursor(0);
      return 0;
    case win32::WM_SYSKEYDOWN:
    case win32::WM_SYSKEYUP:
      if (wParam == win32::VK_SPACE) {
        // Held from the key's press to its release; ProcedureTail reads it for the messages in
        // between as well.
        kState.bAltSpaceHeld = uiMessage == win32::WM_SYSKEYDOWN;
        return ProcedureTail(hWindow, uiMessage, wParam, lParam, bHandled);
      }
      break;
    case win32::WM_IME_SETCONTEXT:
      // The second parameter carries the flags for the input method's own windows; zero keeps the
      // system from showing them.
      return ProcedureTail(hWindow, uiMessage, wParam, 0, bHandled);
    case win32::WM_IME_NOTIFY:
      // These two notifications end here; the others go through the same test as typed characters.
      if (wParam == 3 || wParam == 5) return 1;
      [[fallthrough]];
    case win32::WM_CHAR:
      // The message goes to the input method's edit control only in this region, and only with the
      // extended-key bit or a pending Pause, which one delivery uses up.
      if (CurrentServiceRegion() == kRegionWithImeCharacters &&
          ((static_cast<uint32_t>(lParam) & kExtendedKeyBit) || kState.bPausePending)) {
        // Before the input method starts, or after it failed, there is no
        // window to send to: the message goes on as any other.
        ime::EditControl* pkIme = XUI::CXUI_Manager::Instance().ActiveIme().Control();
        if (pkIme != nullptr) {
          kState.bPausePending = false;
          return pkIme->Send(uiMessage, wParam, lParam);
        }
      }
      break;
    default:
      break;
  }
  const NiApplication::EventRecord kRecord{hWindow, uiMessage, wParam, lParam};
  // OnDefault sees the message even when the window library has handled it.
  if (pkApp->OnDefault(&kRecord) || bHandled) return 0;
  return ProcedureTail(hWindow, uiMessage, wParam, lParam, bHandled);
}

NEUTRAL_HOOK(NiAppWindow, SetCloseQuestion, [] { return Procedure().pfnAskToClose != nullptr; });
