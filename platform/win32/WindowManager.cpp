/*
 * Keeps the process's window state in one object: classes by folded name, windows by handle, and
 * the input and cursor state beside them. A window enters through Add, which gives it its handle,
 * is reached through Find and leaves through Remove. The class and window maps are used under one
 * mutex that is not recursive, so methods that need each other's locked work call it after their
 * own guard has ended. With a backend set, the screen size comes from it and cursor changes go to
 * it.
 */
#include "platform/win32/WindowManager.h"

#include "platform/win32/CaseFold.h"
#include "platform/win32/SystemControls.h"

namespace win32 {
namespace {

// Window handles are numbers of their own, away from small integers.
constexpr uintptr_t kFirstWindowHandle = 0x10010;
// Handles are counted up and not reused until Reset, so a stale handle finds nothing instead of a
// newer window.
constexpr uintptr_t kWindowHandleStep = 4;

// Class names compare without regard to case.
std::wstring FoldedClassName(const std::wstring& name) {
  std::wstring folded = name;
  for (wchar_t& c : folded) c = FoldCase(c);
  return folded;
}

}  // namespace

WindowManager& WindowManager::Get() {
  static WindowManager manager;
  return manager;
}

WindowManager::WindowManager() { Reset(); }

std::unique_ptr<WindowState> WindowManager::MakeDesktop() {
  auto desktop = std::make_unique<WindowState>();
  desktop->className = L"#32769";
  desktop->rect = RECT{0, 0, m_kScreen.width, m_kScreen.height};
  desktop->visible = true;
  return desktop;
}

// The backend is moved out under the lock but destroyed after it is released, so its destructor
// can call back into the manager without a deadlock and finds no backend set.
void WindowManager::Reset() {
  std::unique_ptr<WindowBackend> backend;
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_kClasses.clear();
    m_kWindows.clear();
    m_uiNextHandle = kFirstWindowHandle;
    backend = std::move(m_spBackend);
    m_kScreen = ScreenSetup{};
    m_kFrames = FrameMetrics{};
    m_hFocus = nullptr;
    m_hActive = nullptr;
    m_hCapture = nullptr;
    m_iCursorCount = 0;
    m_uiCursor = 0;
    m_uiSystemMenus = 0;
    m_uiStickyKeys = SKF_DEFAULT;
    m_kStickyKeyChanges.clear();
  }
  for (auto& key : m_kKeys) key.store(false);
  m_kKeyStates.fill(0);
  m_kQueue.Clear();
  backend.reset();
  // Add and RegisterClass take the lock themselves, so they must stay outside the block above. The
  // desktop comes first and gets handle 0x10010; the next window gets 0x10014.
  m_hDesktop = Add(MakeDesktop());
  for (const WNDCLASSEXW& control : SystemControlClasses()) RegisterClass(control);
}

uint16_t WindowManager::RegisterClass(const WNDCLASSEXW& windowClass) {
  std::lock_guard<std::mutex> guard(m_kLock);
  const std::wstring key = FoldedClassName(windowClass.lpszClassName);
  // An empty name or one already taken, in whatever case, leaves the existing entry unchanged.
  if (key.empty() || m_kClasses.count(key) != 0) return 0;
  m_kClasses.emplace(key, windowClass);
  // The size is read after the insertion, so the first class yields 0xC001 and a success differs
  // from the 0 of a refusal.
  return static_cast<uint16_t>(0xC000 + m_kClasses.size());
}

bool WindowManager::FindClass(const std::wstring& name, WNDCLASSEXW& out) const {
  std::lock_guard<std::mutex> guard(m_kLock);
  auto it = m_kClasses.find(FoldedClassName(name));
  if (it == m_kClasses.end()) return false;
  // A copy, so the caller holds nothing that depends on the lock.
  out = it->second;
  return true;
}

uint32_t WindowManager::SetClassBackground(const std::wstring& name, uint32_t brush) {
  std::lock_guard<std::mutex> guard(m_kLock);
  auto it = m_kClasses.find(FoldedClassName(name));
  if (it == m_kClasses.end()) return 0;
  return std::exchange(it->second.hbrBackground, brush);
}

HWND WindowManager::Add(std::unique_ptr<WindowState> window) {
  std::lock_guard<std::mutex> guard(m_kLock);
  HWND handle = reinterpret_cast<HWND>(m_uiNextHandle);
  m_uiNextHandle += kWindowHandleStep;
  window->handle = handle;
  m_kWindows.emplace(handle, std::move(window));
  return handle;
}

// Drops the window's own entry and the handles that point to it. Windows that name it as their
// parent stay in the map.
void WindowManager::Remove(HWND window) {
  // Declared before the guard so that it is destroyed after it: the window's state is freed with
  // the lock released.
  std::unique_ptr<WindowState> gone;
  std::lock_guard<std::mutex> guard(m_kLock);
  auto it = m_kWindows.find(window);
  if (it == m_kWindows.end()) return;
  gone = std::move(it->second);
  m_kWindows.erase(it);
  if (m_hFocus == window) m_hFocus = nullptr;
  HWND hActive = window;
  // Clears the active window in one atomic step if it is still this one. A separate test and store
  // could erase a window another thread activates in between.
  m_hActive.compare_exchange_strong(hActive, nullptr);
  if (m_hCapture == window) m_hCapture = nullptr;
}

// The lock covers the lookup, not the use of the result. The pointer stays good while other
// windows come and go, but ends with Remove of this window or Reset.
WindowState* WindowManager::Find(HWND window) {
  std::lock_guard<std::mutex> guard(m_kLock);
  auto it = m_kWindows.find(window);
  return it == m_kWindows.end() ? nullptr : it->second.get();
}

std::vector<HWND> WindowManager::Children(HWND parent) const {
  std::lock_guard<std::mutex> guard(m_kLock);
  std::vector<HWND> children;
  for (const auto& entry : m_kWindows) {
    // A null parent gives an empty list; without the test it would collect the top-level windows
    // and the desktop, whose parent is null too.
    if (entry.second->parent == parent && parent != nullptr) children.push_back(entry.first);
  }
  return children;
}

std::vector<HWND> WindowManager::TopLevelWindows() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  std::vector<HWND> windows;
  for (const auto& entry : m_kWindows) {
    if (entry.second->parent == nullptr && entry.first != m_hDesktop) windows.push_back(entry.first);
  }
  return windows;
}

void WindowManager::SetBackend(std::unique_ptr<WindowBackend> backend) {
  std::unique_ptr<WindowBackend> previous;
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    previous = std::move(m_spBackend);
    m_spBackend = std::move(backend);
  }
  // Find and Screen may lock, so the block above must have ended. The old backend lives until the
  // function returns.
  WindowState* desktop = Find(m_hDesktop);
  const ScreenSetup screen = Screen();
  if (desktop) desktop->rect = RECT{0, 0, screen.width, screen.height};
}

ScreenSetup WindowManager::Screen() {
  if (m_spBackend) return m_spBackend->Screen();
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_kScreen;
}

void WindowManager::SetScreen(const ScreenSetup& screen) {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_kScreen = screen;
  }
  if (WindowState* desktop = Find(m_hDesktop)) desktop->rect = RECT{0, 0, screen.width, screen.height};
}

void WindowManager::SetKeyDown(uint32_t key, bool down) {
  if (key < m_kKeys.size()) m_kKeys[key].store(down);
}

void WindowManager::NoteKeyMessage(uint32_t message, uint32_t key) {
  const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if ((!down && message != WM_KEYUP && message != WM_SYSKEYUP) || key >= m_kKeyStates.size()) return;
  // Bit 7 is down, bit 0 toggled. From 0x00 a press gives 0x81, a repeat 0x81, the release 0x01
  // and the next press 0x80.
  uint8_t& state = m_kKeyStates[key];
  // A press toggles; a repeat while down does not.
  if (down && (state & 0x80) == 0) state ^= 1;
  state = static_cast<uint8_t>(down ? state | 0x80 : state & 0x7F);
  // The side keys also move the shared one.
  const auto shared = [this](uint32_t shared, uint32_t left, uint32_t right) {
    // With both shift keys held, releasing the left one leaves VK_SHIFT down because the right one
    // still has its high bit. The toggle bit of the shared key is not touched here.
    const bool either = ((m_kKeyStates[left] | m_kKeyStates[right]) & 0x80) != 0;
    m_kKeyStates[shared] = static_cast<uint8_t>(either ? m_kKeyStates[shared] | 0x80 : m_kKeyStates[shared] & 0x7F);
  };
  if (key == VK_LSHIFT || key == VK_RSHIFT) shared(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  if (key == VK_LCONTROL || key == VK_RCONTROL) shared(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  if (key == VK_LMENU || key == VK_RMENU) shared(VK_MENU, VK_LMENU, VK_RMENU);
}

int WindowManager::ShowCursor(bool show) {
  m_iCursorCount += show ? 1 : -1;
  // The cursor shows while the count is 0 or more, so visibility can change just on reaching 0 or
  // -1. Going from -1 to -2 reports nothing.
  if (m_spBackend && (m_iCursorCount == 0 || m_iCursorCount == -1))
    m_spBackend->OnCursorShown(m_iCursorCount >= 0);
  return m_iCursorCount;
}

uintptr_t WindowManager::SetCursor(uintptr_t cursor) {
  const uintptr_t previous = m_uiCursor;
  m_uiCursor = cursor;
  if (m_spBackend) m_spBackend->OnCursorShown(cursor != 0 && m_iCursorCount >= 0);
  return previous;
}

// Each call is recorded, even when the flags equal those already set.
void WindowManager::SetStickyKeyFlags(uint32_t flags) {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_uiStickyKeys = flags;
  m_kStickyKeyChanges.push_back(flags);
}

std::vector<uint32_t> WindowManager::StickyKeyChanges() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return m_kStickyKeyChanges;
}

}  // namespace win32
