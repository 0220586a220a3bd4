#pragma once
// The Win32 window functions the program calls, over the window core
// (WindowManager.h). Headless unless a backend is set: windows are then
// state, and tests post the messages a user would cause. Behaviour callers
// rely on is Windows': WM_CLOSE reaching the default processing destroys
// the window (WM_DESTROY follows), Alt+F4 asks to close, Alt+Space opens the
// system menu only while the first parameter still names the space key,
// moving or sizing sends WM_MOVE and WM_SIZE, and a quit request comes out
// of the queue after every posted message. Characters are not made from key
// messages: the display's text input posts WM_CHAR itself.
#include <cstdint>
#include <string>

#include "platform/win32/WindowTypes.h"

namespace win32 {

uint16_t RegisterClassExW(const WNDCLASSEXW& windowClass);
// Sends WM_CREATE. Null for an unknown class. The parent of a window that
// is not a child is its owner: it stays a top-level window.
HWND CreateWindowExW(uint32_t exStyle, const std::wstring& className, const std::wstring& text, uint32_t style,
                     int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, uintptr_t menuOrId,
                     HINSTANCE instance, void* param);
// Sends WM_DESTROY to the window, then to its children.
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);
bool ShowWindow(HWND window, int command);
bool UpdateWindow(HWND window);
bool SetWindowTextW(HWND window, const std::wstring& text);
std::wstring GetWindowTextW(HWND window);
int32_t GetWindowLongW(HWND window, int index);
int32_t SetWindowLongW(HWND window, int index, int32_t value);
// GWLP_WNDPROC: the window procedure, replaced to subclass a window;
// GWLP_USERDATA: a value the window's owner keeps with it. The previous
// one comes back. Other indexes: 0.
intptr_t GetWindowLongPtrW(HWND window, int index);
intptr_t SetWindowLongPtrW(HWND window, int index, intptr_t value);
// GCLP_HBRBACKGROUND: the background of the window's class (shared by every
// window of it), a stock brush index as in WNDCLASSEXW. The previous one
// comes back. Other indexes: 0.
uintptr_t GetClassLongPtrW(HWND window, int index);
uintptr_t SetClassLongPtrW(HWND window, int index, uintptr_t value);
// The procedure, or the default processing for none.
LRESULT CallWindowProcW(WNDPROC proc, HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Sends WM_WINDOWPOSCHANGING first; the place it leaves in the record is
// the one taken.
bool SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags);
bool MoveWindow(HWND window, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint);
bool GetWindowRect(HWND window, RECT* rect);
bool GetClientRect(HWND window, RECT* rect);
bool ClientToScreen(HWND window, POINT* point);
bool ScreenToClient(HWND window, POINT* point);
// Grows a client rectangle by the frame of the style (caption, frame or
// border, from the system metrics).
bool AdjustWindowRect(RECT* rect, uint32_t style, bool menu);
int32_t GetSystemMetrics(int index);
HWND GetDesktopWindow();
HMONITOR MonitorFromWindow(HWND window, uint32_t flags);
bool GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetForegroundWindow();
bool SetForegroundWindow(HWND window);
HWND GetParent(HWND window);
// Makes the window a child of the new parent (a top-level window for null);
// the previous parent, null for a window that does not exist.
HWND SetParent(HWND window, HWND newParent);
// The first window after childAfter among the children of the parent (the
// top-level windows for null) whose class and title match those given (null
// matches any).
HWND FindWindowExW(HWND parent, HWND childAfter, const wchar_t* className, const wchar_t* windowName);
// Nothing is painted here: true for a window that exists.
bool InvalidateRect(HWND window, const RECT* rect, bool erase);
bool IsChild(HWND parent, HWND window);
bool IsWindowVisible(HWND window);
// The previous state: true when the window was disabled.
bool EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);
// The mouse goes to the window until released; the previous capture.
HWND SetCapture(HWND window);
bool ReleaseCapture();
HWND GetCapture();
// The colour key and constant alpha of a WS_EX_LAYERED window; false for
// another window.
bool SetLayeredWindowAttributes(HWND window, uint32_t colourKey, uint8_t alpha, uint32_t flags);
bool GetLayeredWindowAttributes(HWND window, uint32_t* colourKey, uint8_t* alpha, uint32_t* flags);
bool IsIconic(HWND window);

LRESULT DefWindowProcW(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once; 0 for a window that does not exist.
LRESULT SendMessageW(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Queues the message; any thread. False for a window that does not exist.
bool PostMessageW(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Only the whole queue is served: the filter arguments must be 0.
bool PeekMessageW(MSG* message, HWND filter, uint32_t first, uint32_t last, uint32_t remove);
// Waits for a message; false for WM_QUIT.
bool GetMessageW(MSG* message, HWND filter, uint32_t first, uint32_t last);
// Waits, without handles, up to the time for a message: 0 (WAIT_OBJECT_0)
// when one waits, 258 (WAIT_TIMEOUT) otherwise.
uint32_t MsgWaitForMultipleObjects(uint32_t count, const void* handles, bool waitAll, uint32_t timeoutMs,
                                   uint32_t wakeMask);
// True for key messages; characters come as messages of their own.
bool TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);

// High bit set while the key is down.
int16_t GetAsyncKeyState(int32_t key);
// What the keyboard (or a test) reports to the asynchronous key table.
void SetAsyncKeyState(int32_t key, bool down);
// The key as of the last key message taken from the queue: high bit set
// while down, low bit while toggled.
int16_t GetKeyState(int32_t key);
// The 256 bytes of those states.
bool GetKeyboardState(uint8_t* keyState);
bool SetKeyboardState(const uint8_t* keyState);

// The sticky-keys record of SPI_GETSTICKYKEYS and SPI_SETSTICKYKEYS (8
// bytes; the size must be given in the record and as the parameter). Other
// actions are refused.
bool SystemParametersInfoW(uint32_t action, uint32_t param, void* value, uint32_t winIni);

// Cursor handles are numbers; 0 hides the cursor. A standard cursor's
// handle is its IDC number.
uintptr_t LoadCursorW(HINSTANCE instance, uintptr_t cursorId);
uintptr_t SetCursor(uintptr_t cursor);
int ShowCursor(bool show);

}  // namespace win32
