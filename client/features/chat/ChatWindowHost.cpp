/*
 * Carries out window requests by passing them to the interface manager, the native chat window and
 * Win32. The game and chat windows share two helpers, one reading a handle's place and one moving
 * it, so only the handle differs.
 */
#include "client/features/chat/ChatWindowHost.h"

#include "client/app/NiApplication.h"
#include "client/features/chat/QdChatWindow.h"
#include "platform/win32/User32.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Null until the application and its window object both exist; chat window creation is skipped in
// that case.
HWND MainWindow() {
  NiApplication* pkApp = NiApplication::ms_pkApplication;
  return pkApp != nullptr && pkApp->GetAppWindow() != nullptr ? pkApp->GetWindowReference() : nullptr;
}

QdIChatDialogHost::Rect RectOf(HWND hWnd) {
  win32::RECT kRect;
  if (!win32::GetWindowRect(hWnd, &kRect)) return QdIChatDialogHost::Rect{};
  // Win32 gives edges, the host wants sizes: left 100 and right 900 make a width of 800.
  return QdIChatDialogHost::Rect{kRect.left, kRect.top, kRect.right - kRect.left, kRect.bottom - kRect.top};
}

void MoveTo(HWND hWnd, int32_t x, int32_t y) {
  // The flags make Win32 ignore the zero size and the null insert-after handle, so only the
  // position changes.
  win32::SetWindowPos(hWnd, nullptr, x, y, 0, 0, win32::SWP_NOSIZE | win32::SWP_NOZORDER);
}

}  // namespace

void ChatWindowHost::CloseInGameChatWindows() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  for (const wchar_t* pcId : {L"ChatOut", L"ChatBar", L"SysChatOut", L"FRM_CHAT_TOOLTIP"}) pkManager->Close(pcId);
}

void ChatWindowHost::CreateChatWindow() {
  if (HWND hMain = MainWindow()) QdChatWindow::Instance().CreateChatWindow(hMain);
}

int32_t ChatWindowHost::GetScreenWidth() const { return win32::GetSystemMetrics(win32::SM_CXSCREEN); }

int32_t ChatWindowHost::GetScreenHeight() const { return win32::GetSystemMetrics(win32::SM_CYSCREEN); }

QdIChatDialogHost::Rect ChatWindowHost::GetGameWindowRect() const { return RectOf(MainWindow()); }

QdIChatDialogHost::Rect ChatWindowHost::GetChatWindowRect() const { return RectOf(QdChatWindow::Instance().Window()); }

void ChatWindowHost::MoveGameWindow(int32_t x, int32_t y) { MoveTo(MainWindow(), x, y); }

void ChatWindowHost::MoveChatWindow(int32_t x, int32_t y) { MoveTo(QdChatWindow::Instance().Window(), x, y); }
