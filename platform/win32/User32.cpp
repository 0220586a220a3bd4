/*
 * Implements the window calls on top of WindowManager, where a handle is looked up to get its
 * WindowState. Changes to top-level windows are also passed to the backend when there is one,
 * while window procedures hear of changes through SendMessageW, a direct call. Posted messages
 * take a longer path: into the queue, out through PeekMessageW, and by DispatchMessageW to the
 * same SendMessageW. A procedure may destroy its window while it handles a message, so code that
 * needs the state after a send looks the handle up again.
 */
#include "platform/win32/User32.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/win32/WindowManager.h"

namespace win32 {
namespace {

// The two results of MsgWaitForMultipleObjects: a message is ready, or none came.
constexpr uint32_t kWaitObject0 = 0;
constexpr uint32_t kWaitTimeout = 258;
// The handle of the single monitor; GetMonitorInfoW accepts no other value.
constexpr uintptr_t kMonitorHandle = 0x20001;

WindowManager& Windows() { return WindowManager::Get(); }

// The frame that a style adds around the client area.
RECT FrameOf(uint32_t style) {
  const FrameMetrics& frames = Windows().Frames();
  int32_t edge = 0;
  // The first matching style decides the edge; the widths are not added together.
  if (style & WS_THICKFRAME) {
    edge = frames.sizingFrame;
  } else if (style & WS_DLGFRAME) {
    edge = frames.dialogFrame;
  } else if (style & WS_BORDER) {
    edge = frames.border;
  }
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a border alone
  // gets no caption. With a dialog frame of 3 and a caption of 20, WS_CAPTION gives {3, 23, 3, 3}.
  const int32_t caption = (style & WS_CAPTION) == WS_CAPTION ? frames.caption : 0;
  return RECT{edge, edge + caption, edge, edge};
}

// The result uses the same coordinates as window.rect: the screen's for a top-level window, the
// parent's client area for a window with a parent.
RECT ClientOf(const WindowState& window) {
  const RECT frame = FrameOf(window.style);
  return RECT{window.rect.left + frame.left, window.rect.top + frame.top, window.rect.right - frame.right,
              window.rect.bottom - frame.bottom};
}

// Both tests are needed: SetParent changes the parent but not the style, so a window without
// WS_CHILD can still lie inside another one.
bool IsTopLevel(const WindowState& window) { return (window.style & WS_CHILD) == 0 && window.parent == nullptr; }

// The client area in screen coordinates.
RECT ScreenClientOf(HWND handle) {
  WindowState* window = Windows().Find(handle);
  if (!window) return RECT{};
  RECT client = ClientOf(*window);
  // Climbs through the parents and adds each client origin. If the parent's client area starts at
  // (100, 120) on the screen, a frameless child at (10, 10) starts at (110, 130).
  if (window->parent) {
    RECT parent = ScreenClientOf(window->parent);
    client.left += parent.left;
    client.right += parent.left;
    client.top += parent.top;
    client.bottom += parent.top;
  }
  return client;
}

// The backend gets the client area, not the outer rectangle, and hears nothing about windows that
// have a parent.
void TellBackendPlace(HWND handle) {
  WindowState* window = Windows().Find(handle);
  WindowBackend* backend = Windows().Backend();
  if (window && backend && IsTopLevel(*window)) backend->OnPlace(handle, ScreenClientOf(handle), window->style);
}

void SetMinimized(HWND handle, bool minimized) {
  WindowState* window = Windows().Find(handle);
  if (!window || window->minimized == minimized) return;
  // The window's rect is left alone while it is minimised; only the message reports 0 by 0.
  // Restoring can therefore report the size from the rect again. A call that changes nothing sends
  // no message.
  window->minimized = minimized;
  const RECT client = ClientOf(*window);
  const int32_t width = minimized ? 0 : client.right - client.left;
  const int32_t height = minimized ? 0 : client.bottom - client.top;
  SendMessageW(handle, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(width, height));
}

void DestroyTree(HWND handle) {
  if (!Windows().Find(handle)) return;
  // The parent hears WM_DESTROY before its children and while its handle still works. The child
  // list is fetched afterwards, so it reflects what the handler did to it.
  SendMessageW(handle, WM_DESTROY, 0, 0);
  for (HWND child : Windows().Children(handle)) DestroyTree(child);
  // The handlers may already have removed this window, hence the new lookup. The backend is told
  // before Remove, because IsTopLevel needs the state.
  WindowState* window = Windows().Find(handle);
  if (window && IsTopLevel(*window) && Windows().Backend()) Windows().Backend()->OnDestroy(handle);
  Windows().Remove(handle);
}

}  // namespace

uint16_t RegisterClassExW(const WNDCLASSEXW& windowClass) { return Windows().RegisterClass(windowClass); }

HWND CreateWindowExW(uint32_t exStyle, const std::wstring& className, const std::wstring& text, uint32_t style,
                     int32_t x, int32_t y, int32_t width, int32_t height, HWND parent, uintptr_t menuOrId,
                     HINSTANCE instance, void* param) {
  WNDCLASSEXW windowClass;
  if (!Windows().FindClass(className, windowClass)) return nullptr;
  if (parent && !Windows().Find(parent)) return nullptr;
  auto window = std::make_unique<WindowState>();
  window->className = className;
  window->proc = windowClass.lpfnWndProc;
  window->style = style;
  window->exStyle = exStyle;
  // The caller gives a position and a size, but the state keeps edges: (10, 20) with 300 by 200 is
  // stored as {10, 20, 310, 220}.
  window->rect = RECT{x, y, x + width, y + height};
  window->text = text;
  // An owned pop-up stays a top-level window of the screen.
  window->parent = (style & WS_CHILD) ? parent : nullptr;
  // The argument is a control id only for a child window; for other windows it is not kept.
  window->id = (style & WS_CHILD) ? static_cast<int32_t>(menuOrId) : 0;
  window->instance = instance;
  window->visible = (style & WS_VISIBLE) != 0;
  // Worked out now because the next line moves the state into the manager and leaves this pointer
  // empty.
  const bool topLevel = IsTopLevel(*window);
  HWND handle = Windows().Add(std::move(window));
  // The backend learns of the window before WM_CREATE is sent, so a procedure that moves, shows or
  // renames the window while handling it refers to one the backend has been told about.
  if (topLevel && Windows().Backend())
    Windows().Backend()->OnCreate(handle, ScreenClientOf(handle), style, text, (style & WS_VISIBLE) != 0);
  // The procedure receives param itself as lParam. If it destroys the window during this message,
  // the lookup below fails and the caller gets null.
  SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(param));
  return Windows().Find(handle) ? handle : nullptr;
}

bool DestroyWindow(HWND window) {
  // The desktop window is refused, so it outlives the others.
  if (!Windows().Find(window) || window == Windows().Desktop()) return false;
  DestroyTree(window);
  return true;
}

bool IsWindow(HWND window) { return window != nullptr && Windows().Find(window) != nullptr; }

bool ShowWindow(HWND handle, int command) {
  WindowState* window = Windows().Find(handle);
  if (!window) return false;
  const bool wasVisible = window->visible;
  // Every command except SW_HIDE makes the window visible, including those that minimise it. The
  // earlier visibility is saved first because it is the return value.
  window->visible = command != SW_HIDE;
  if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED) SetMinimized(handle, true);
  if (command == SW_RESTORE || command == SW_SHOWNORMAL) SetMinimized(handle, false);
  // SetMinimized may have sent WM_SIZE, and its handler may have destroyed the window, so the old
  // pointer cannot be used any more.
  window = Windows().Find(handle);
  if (window && Windows().Backend() && IsTopLevel(*window))
    Windows().Backend()->OnShow(handle, window->visible, window->minimized);
  return wasVisible;
}

bool UpdateWindow(HWND window) { return IsWindow(window); }

bool SetWindowTextW(HWND handle, const std::wstring& text) {
  WindowState* window = Windows().Find(handle);
  if (!window) return false;
  window->text = text;
  if (Windows().Backend() && IsTopLevel(*window)) Windows().Backend()->OnText(handle, text);
  return true;
}

std::wstring GetWindowTextW(HWND handle) {
  WindowState* window = Windows().Find(handle);
  return window ? window->text : std::wstring();
}

int32_t GetWindowLongW(HWND handle, int index) {
  WindowState* window = Windows().Find(handle);
  if (!window) return 0;
  if (index == GWL_STYLE) return static_cast<int32_t>(window->style);
  if (index == GWL_EXSTYLE) return static_cast<int32_t>(window->exStyle);
  return 0;
}

int32_t SetWindowLongW(HWND handle, int index, int32_t value) {
  WindowState* window = Windows().Find(handle);
  if (!window) return 0;
  // Any other index leaves the field null, and the call then returns 0 without a change. A
  // previous value of 0 looks the same to the caller.
  uint32_t* field = index == GWL_STYLE ? &window->style : index == GWL_EXSTYLE ? &window->exStyle : nullptr;
  if (!field) return 0;
  const uint32_t previous = *field;
  *field = static_cast<uint32_t>(value);
  // Keeps the separate visible flag in step with the new style; the backend is not told here.
  if (index == GWL_STYLE) window->visible = (window->style & WS_VISIBLE) != 0;
  return static_cast<int32_t>(previous);
}

intptr_t GetWindowLongPtrW(HWND handle, int index) {
  WindowState* window = Windows().Find(handle);
  if (window && index == GWLP_USERDATA) return window->userData;
  if (!window || index != GWLP_WNDPROC) return 0;
  return reinterpret_cast<intptr_t>(window->proc);
}

intptr_t SetWindowLongPtrW(HWND handle, int index, intptr_t value) {
  WindowState* window = Windows().Find(handle);
  if (window && index == GWLP_USERDATA) return std::exchange(window->userData, value);
  if (!window || index != GWLP_WNDPROC) return 0;
  // The caller gets the old procedure back so that its replacement can hand messages on through
  // CallWindowProcW.
  const WNDPROC previous = window->proc;
  window->proc = reinterpret_cast<WNDPROC>(value);
  return reinterpret_cast<intptr_t>(previous);
}

uintptr_t GetClassLongPtrW(HWND handle, int index) {
  WindowState* window = Windows().Find(handle);
  WNDCLASSEXW windowClass;
  if (!window || index != GCLP_HBRBACKGROUND || !Windows().FindClass(window->className, windowClass)) return 0;
  return windowClass.hbrBackground;
}

uintptr_t SetClassLongPtrW(HWND handle, int index, uintptr_t value) {
  WindowState* window = Windows().Find(handle);
  if (!window || index != GCLP_HBRBACKGROUND) return 0;
  // The brush is stored under the class name, not in this window, so GetClassLongPtrW reads the
  // new one for other windows of the class too.
  return Windows().SetClassBackground(window->className, static_cast<uint32_t>(value));
}

LRESULT CallWindowProcW(WNDPROC proc, HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  // Without a procedure the default one answers, the same rule as in SendMessageW.
  return proc ? proc(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

bool SetWindowPos(HWND handle, HWND insertAfter, int32_t x, int32_t y, int32_t width, int32_t height,
                  uint32_t flags) {
  // The procedure gets a pointer to this record and may change the position and size, which are
  // read back below. The flags are not read back; the caller's still decide what is applied.
  WINDOWPOS place{handle, insertAfter, x, y, width, height, flags};
  SendMessageW(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&place));
  x = place.x;
  y = place.y;
  width = place.cx;
  height = place.cy;
  // Looked up only now, since the handler may have destroyed the window. For an unknown handle the
  // send above did nothing and the call fails here.
  WindowState* window = Windows().Find(handle);
  if (!window) return false;
  const RECT before = window->rect;
  const RECT clientBefore = ClientOf(*window);
  RECT after = before;
  // A move keeps the size: {10, 10, 110, 60} moved to (30, 40) becomes {30, 40, 130, 90}. The size
  // step must come second, because it measures from the new left and top edges.
  if (!(flags & SWP_NOMOVE)) {
    after.right = x + (before.right - before.left);
    after.bottom = y + (before.bottom - before.top);
    after.left = x;
    after.top = y;
  }
  if (!(flags & SWP_NOSIZE)) {
    after.right = after.left + width;
    after.bottom = after.top + height;
  }
  if (flags & SWP_SHOWWINDOW) window->visible = true;
  window->rect = after;
  const RECT clientAfter = ClientOf(*window);
  // The backend learns the new place before the window's own handlers run.
  TellBackendPlace(handle);
  // The messages describe the client area and go out only when its origin or its size really
  // changed. They work from copies taken earlier, so a WM_MOVE handler that destroys the window
  // does no harm to the size comparison.
  if (clientAfter.left != clientBefore.left || clientAfter.top != clientBefore.top)
    SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(clientAfter.left, clientAfter.top));
  const int32_t newWidth = clientAfter.right - clientAfter.left;
  const int32_t newHeight = clientAfter.bottom - clientAfter.top;
  if (newWidth != clientBefore.right - clientBefore.left || newHeight != clientBefore.bottom - clientBefore.top)
    SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(newWidth, newHeight));
  return true;
}

bool MoveWindow(HWND window, int32_t x, int32_t y, int32_t width, int32_t height, bool) {
  return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER);
}

bool GetWindowRect(HWND handle, RECT* rect) {
  WindowState* window = Windows().Find(handle);
  if (!window || !rect) return false;
  *rect = window->rect;
  // A stored rect with a parent counts from that parent's client area; adding the client origin
  // turns it into screen coordinates.
  if (window->parent) {
    const RECT parent = ScreenClientOf(window->parent);
    rect->left += parent.left;
    rect->right += parent.left;
    rect->top += parent.top;
    rect->bottom += parent.top;
  }
  return true;
}

bool GetClientRect(HWND handle, RECT* rect) {
  WindowState* window = Windows().Find(handle);
  if (!window || !rect) return false;
  const RECT client = ClientOf(*window);
  *rect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
  return true;
}

bool ClientToScreen(HWND handle, POINT* point) {
  if (!Windows().Find(handle) || !point) return false;
  // Adds the client origin on the screen; ScreenToClient subtracts the same one, so the two calls
  // undo each other while the window stays in place.
  const RECT client = ScreenClientOf(handle);
  point->x += client.left;
  point->y += client.top;
  return true;
}

bool ScreenToClient(HWND handle, POINT* point) {
  if (!Windows().Find(handle) || !point) return false;
  const RECT client = ScreenClientOf(handle);
  point->x -= client.left;
  point->y -= client.top;
  return true;
}

bool AdjustWindowRect(RECT* rect, uint32_t style, bool) {
  if (!rect) return false;
  // The reverse of ClientOf: it adds the frame that ClientOf takes off. With a frame of {3, 23, 3,
  // 3}, a wanted client area of {0, 0, 640, 480} becomes {-3, -23, 643, 483}. The last argument
  // plays no part.
  const RECT frame = FrameOf(style);
  rect->left -= frame.left;
  rect->top -= frame.top;
  rect->right += frame.right;
  rect->bottom += frame.bottom;
  return true;
}

int32_t GetSystemMetrics(int index) {
  const FrameMetrics& frames = Windows().Frames();
  switch (index) {
    case SM_CXSCREEN: return Windows().Screen().width;
    case SM_CYSCREEN: return Windows().Screen().height;
    case SM_CYCAPTION: return frames.caption;
    case SM_CXBORDER:
    case SM_CYBORDER: return frames.border;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return frames.dialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return frames.sizingFrame;
    default: return 0;
  }
}

HWND GetDesktopWindow() { return Windows().Desktop(); }

// There is one screen, so every window gets the same monitor, whatever the arguments.
HMONITOR MonitorFromWindow(HWND, uint32_t) { return reinterpret_cast<HMONITOR>(kMonitorHandle); }

bool GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
  if (monitor != reinterpret_cast<HMONITOR>(kMonitorHandle) || !info) return false;
  const ScreenSetup screen = Windows().Screen();
  info->rcMonitor = RECT{0, 0, screen.width, screen.height};
  info->rcWork = screen.work;
  info->dwFlags = 1;
  return true;
}

HWND SetFocus(HWND window) {
  if (window && !Windows().Find(window)) return nullptr;
  HWND previous = Windows().Focus();
  if (previous == window) return previous;
  // The new focus is stored before either message goes out, so a handler that calls GetFocus sees
  // the new window. The loser is told first, and each message names the other window in wParam.
  // Setting the focus to its current owner sends nothing; null takes it away from everyone.
  Windows().SetFocusHandle(window);
  if (previous) SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  if (window) SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return Windows().Focus(); }

HWND GetForegroundWindow() { return Windows().Active(); }

bool SetForegroundWindow(HWND window) {
  if (!Windows().Find(window)) return false;
  Windows().SetActiveHandle(window);
  return true;
}

HWND GetParent(HWND handle) {
  WindowState* window = Windows().Find(handle);
  return window ? window->parent : nullptr;
}

HWND SetParent(HWND handle, HWND newParent) {
  WindowState* window = Windows().Find(handle);
  if (!window || (newParent && !IsWindow(newParent))) return nullptr;
  // A window without a parent reports the desktop, so null is left to mean failure. The stored
  // rect is not converted: its numbers now count from the new parent's client area.
  const HWND previous = window->parent;
  window->parent = newParent;
  return previous ? previous : Windows().Desktop();
}

HWND FindWindowExW(HWND parent, HWND childAfter, const wchar_t* className, const wchar_t* windowName) {
  const std::vector<HWND> candidates = parent ? Windows().Children(parent) : Windows().TopLevelWindows();
  // The search starts after childAfter, so passing the last result continues it: with children A,
  // B and C and childAfter A, only B and C are tested. If childAfter is not among the candidates,
  // nothing is found. A null class or window name matches any.
  bool started = childAfter == nullptr;
  for (HWND candidate : candidates) {
    if (!started) {
      started = candidate == childAfter;
      continue;
    }
    const WindowState* window = Windows().Find(candidate);
    if (!window || (className && window->className != className) || (windowName && window->text != windowName))
      continue;
    return candidate;
  }
  return nullptr;
}

bool InvalidateRect(HWND window, const RECT*, bool) { return IsWindow(window); }

bool IsChild(HWND parent, HWND window) {
  // The walk begins at the window's parent, so a window does not count as its own child, while
  // grandchildren and deeper ones do count.
  for (HWND above = GetParent(window); above; above = GetParent(above)) {
    if (above == parent) return true;
  }
  return false;
}

bool IsWindowVisible(HWND handle) {
  WindowState* window = Windows().Find(handle);
  return window && window->visible;
}

bool EnableWindow(HWND handle, bool enable) {
  WindowState* window = Windows().Find(handle);
  if (!window) return false;
  // The result tells whether the window was disabled before, not whether the call worked.
  const bool wasDisabled = window->disabled;
  window->disabled = !enable;
  return wasDisabled;
}

bool IsWindowEnabled(HWND handle) {
  WindowState* window = Windows().Find(handle);
  return window && !window->disabled;
}

HWND SetCapture(HWND window) {
  const HWND previous = Windows().Capture();
  // An unknown window leaves the capture where it was, and the caller still gets the current
  // holder. ReleaseCapture is the call that clears it.
  if (IsWindow(window)) Windows().SetCaptureHandle(window);
  return previous;
}

bool ReleaseCapture() {
  Windows().SetCaptureHandle(nullptr);
  return true;
}

HWND GetCapture() { return Windows().Capture(); }

bool SetLayeredWindowAttributes(HWND handle, uint32_t colourKey, uint8_t alpha, uint32_t flags) {
  WindowState* window = Windows().Find(handle);
  // The attributes can be set and read only while the extended style has WS_EX_LAYERED.
  if (!window || !(window->exStyle & WS_EX_LAYERED)) return false;
  window->colourKey = colourKey;
  window->alpha = alpha;
  window->layeredFlags = flags;
  return true;
}

bool GetLayeredWindowAttributes(HWND handle, uint32_t* colourKey, uint8_t* alpha, uint32_t* flags) {
  WindowState* window = Windows().Find(handle);
  if (!window || !(window->exStyle & WS_EX_LAYERED)) return false;
  if (colourKey) *colourKey = window->colourKey;
  if (alpha) *alpha = window->alpha;
  if (flags) *flags = window->layeredFlags;
  return true;
}

bool IsIconic(HWND handle) {
  WindowState* window = Windows().Find(handle);
  return window && window->minimized;
}

LRESULT DefWindowProcW(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      RECT rect;
      if (!GetWindowRect(window, &rect)) return HTNOWHERE;
      // lParam holds screen coordinates, and so does the rectangle from GetWindowRect. The frame
      // counts as client area here too.
      return PtInRect(rect, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) ? HTCLIENT : HTNOWHERE;
    }
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSKEYDOWN:
      // Closing by key goes in steps: this posts SC_CLOSE, WM_SYSCOMMAND turns it into WM_CLOSE,
      // and WM_CLOSE destroys the window. A window procedure can stop it at any step by not
      // passing the message on.
      if (wParam == VK_F4) PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      if (wParam == VK_SPACE) Windows().CountSystemMenu();
      return 0;
    case WM_SYSCOMMAND:
      // Windows keeps the low four bits of the command for itself, so they are masked off: 0xF061
      // still matches SC_CLOSE, 0xF060.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageW(window, WM_CLOSE, 0, 0);
      if ((wParam & 0xFFF0) == SC_MINIMIZE) ShowWindow(window, SW_MINIMIZE);
      return 0;
    case WM_ACTIVATE:
      // As on Windows, the window made active takes the keyboard unless it
      // lies minimised: whatever reads the keys by the focus finds it.
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) SetFocus(window);
      return 0;
    case WM_NCACTIVATE:
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

LRESULT SendMessageW(HWND handle, uint32_t message, WPARAM wParam, LPARAM lParam) {
  WindowState* window = Windows().Find(handle);
  if (!window) return 0;
  // Calls the procedure at once on the calling thread, without the queue, so the result is ready
  // on return. An unknown handle gives 0.
  WNDPROC proc = window->proc;
  return proc ? proc(handle, message, wParam, lParam) : DefWindowProcW(handle, message, wParam, lParam);
}

bool PostMessageW(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  // A null window is allowed: the message is queued for whoever reads the queue, and
  // DispatchMessageW passes it to no window.
  if (window && !IsWindow(window)) return false;
  MSG posted;
  posted.hwnd = window;
  posted.message = message;
  posted.wParam = wParam;
  posted.lParam = lParam;
  Windows().Queue().Post(posted);
  // Woken only after the message is in the queue, so that a thread waiting in the backend finds it
  // when it looks again.
  if (WindowBackend* backend = Windows().Backend()) backend->Wake();
  return true;
}

void PostQuitMessage(int exitCode) {
  Windows().Queue().PostQuit(exitCode);
  if (WindowBackend* backend = Windows().Backend()) backend->Wake();
}

bool PeekMessageW(MSG* message, HWND, uint32_t, uint32_t, uint32_t remove) {
  if (!message) return false;
  // Pumping first lets the backend deliver waiting input before the queue is examined. The window
  // and range arguments are not used, so the next message is taken whatever it is.
  if (WindowBackend* backend = Windows().Backend()) backend->Pump();
  if (!Windows().Queue().Take(*message, (remove & PM_REMOVE) != 0)) return false;
  // Noted only on removal, so a key message that is peeked at first and removed later counts once.
  if (remove & PM_REMOVE) Windows().NoteKeyMessage(message->message, static_cast<uint32_t>(message->wParam));
  return true;
}

// Peeks again after each wait of up to 1000 ms until a message comes. The result is false only for
// WM_QUIT, which ends the usual message loop.
bool GetMessageW(MSG* message, HWND filter, uint32_t first, uint32_t last) {
  while (!PeekMessageW(message, filter, first, last, PM_REMOVE)) MsgWaitForMultipleObjects(0, nullptr, false, 1000, 0);
  return message->message != WM_QUIT;
}

uint32_t MsgWaitForMultipleObjects(uint32_t, const void*, bool, uint32_t timeoutMs, uint32_t) {
  MessageQueue& queue = Windows().Queue();
  WindowBackend* backend = Windows().Backend();
  // Without a backend nothing needs pumping, and the queue itself can do the waiting.
  if (!backend) return queue.WaitUntilNotEmpty(timeoutMs) ? kWaitObject0 : kWaitTimeout;
  backend->Pump();
  // Input that was already pending must end the call before the wait, or the caller would sleep
  // with a message ready. After the wait a second pump collects what arrived, and the queue alone
  // decides the result. The handles passed in are not waited for.
  if (!queue.IsEmpty()) return kWaitObject0;
  backend->Wait(timeoutMs);
  backend->Pump();
  return queue.IsEmpty() ? kWaitTimeout : kWaitObject0;
}

bool TranslateMessage(const MSG* message) {
  // Reports whether this is a key message; it posts no character message.
  return message && (message->message == WM_KEYDOWN || message->message == WM_KEYUP ||
                     message->message == WM_SYSKEYDOWN || message->message == WM_SYSKEYUP);
}

LRESULT DispatchMessageW(const MSG* message) {
  if (!message || !message->hwnd) return 0;
  return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

int16_t GetAsyncKeyState(int32_t key) {
  // As a signed 16-bit value 0x8000 is negative, so callers may test the sign or the high bit.
  return Windows().IsKeyDown(static_cast<uint32_t>(key)) ? static_cast<int16_t>(0x8000) : 0;
}

void SetAsyncKeyState(int32_t key, bool down) { Windows().SetKeyDown(static_cast<uint32_t>(key), down); }

int16_t GetKeyState(int32_t key) {
  if (key < 0 || key > 0xFF) return 0;
  const uint8_t state = Windows().KeyStates()[static_cast<size_t>(key)];
  // Bit 7 of the stored byte means down and bit 0 is the toggle: 0x81 becomes 0x8001 and 0x01
  // becomes 1. A key outside 0 to 255 reads as up.
  return static_cast<int16_t>(((state & 0x80) != 0 ? 0x8000 : 0) | (state & 1));
}

bool GetKeyboardState(uint8_t* keyState) {
  if (keyState == nullptr) return false;
  std::copy(Windows().KeyStates().begin(), Windows().KeyStates().end(), keyState);
  return true;
}

bool SetKeyboardState(const uint8_t* keyState) {
  if (keyState == nullptr) return false;
  std::array<uint8_t, 256> states{};
  // No length is passed, so the caller's buffer must hold at least 256 bytes.
  std::copy(keyState, keyState + states.size(), states.begin());
  Windows().SetKeyStates(states);
  return true;
}

bool SystemParametersInfoW(uint32_t action, uint32_t param, void* value, uint32_t /*winIni*/) {
  auto* record = static_cast<STICKYKEYS*>(value);
  // The action is tested first because value may be another type of record for other actions;
  // cbSize is read only once the action, the pointer and param have passed.
  if ((action != SPI_GETSTICKYKEYS && action != SPI_SETSTICKYKEYS) || !record || param != sizeof(STICKYKEYS) ||
      record->cbSize != sizeof(STICKYKEYS))
    return false;
  if (action == SPI_GETSTICKYKEYS) {
    record->dwFlags = Windows().StickyKeyFlags();
  } else {
    Windows().SetStickyKeyFlags(record->dwFlags);
  }
  return true;
}

// The id itself serves as the cursor handle, so nothing is loaded and nothing needs freeing.
uintptr_t LoadCursorW(HINSTANCE, uintptr_t cursorId) { return cursorId; }

uintptr_t SetCursor(uintptr_t cursor) { return Windows().SetCursor(cursor); }

int ShowCursor(bool show) { return Windows().ShowCursor(show); }

}  // namespace win32
