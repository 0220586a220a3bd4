#include <gtest/gtest.h>

#include <array>

#include "platform/win32/KeyboardLayout.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"

namespace win32 {
namespace {

LRESULT IgnoringProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// The character a key types with the given keys held (VK_CAPITAL toggled).
wchar_t Typed(uint32_t key, std::initializer_list<uint32_t> held, bool capsLock = false) {
  std::array<uint8_t, 256> state{};
  for (uint32_t down : held) state[down] = 0x80;
  if (capsLock) state[VK_CAPITAL] |= 1;
  wchar_t character = 0;
  return ToUnicode(key, 0, state.data(), &character, 1, 0) == 1 ? character : L'\0';
}

TEST(KeyboardLayoutTest, KeysTypeTheUsLayoutsCharacters) {
  struct Case {
    uint32_t key;
    std::initializer_list<uint32_t> held;
    bool capsLock;
    wchar_t typed;
  };
  const Case cases[] = {
      {'A', {}, false, L'a'},
      {'A', {VK_LSHIFT}, false, L'A'},
      {'A', {}, true, L'A'},
      {'A', {VK_SHIFT}, true, L'a'},  // Shift undoes Caps Lock for letters
      {'3', {}, false, L'3'},
      {'3', {VK_RSHIFT}, false, L'#'},
      {'3', {}, true, L'3'},  // Caps Lock leaves digits alone
      {'0', {VK_SHIFT}, false, L')'},
      {0xBF, {}, false, L'/'},
      {0xBF, {VK_SHIFT}, false, L'?'},
      {0xDE, {VK_SHIFT}, false, L'"'},
      {0xDC, {}, false, L'\\'},
      {0x65, {VK_SHIFT}, false, L'5'},  // the keypad's 5
      {VK_SPACE, {VK_SHIFT}, false, L' '},
      {'C', {VK_LCONTROL}, false, L'\x03'},  // a control code, typed as no text by an edit
      {'3', {VK_CONTROL}, false, L'\0'},
      {VK_BACK, {VK_CONTROL}, false, L'\b'},
      {VK_RETURN, {}, false, L'\r'},
      {VK_F4, {}, false, L'\0'},
      {VK_LSHIFT, {VK_LSHIFT}, false, L'\0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " caps " << c.capsLock);
    EXPECT_EQ(Typed(c.key, c.held, c.capsLock), c.typed);
  }
  uint8_t state[256] = {};
  wchar_t character = L'x';
  EXPECT_EQ(ToUnicode('A', 0, nullptr, &character, 1, 0), 0);
  EXPECT_EQ(ToUnicode('A', 0, state, &character, 0, 0), 0);
  EXPECT_EQ(ToUnicode(0x1041, 0, state, &character, 1, 0), 0);
  EXPECT_EQ(character, L'x');
}

class KeyStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowManager::Get().Reset();
    WNDCLASSEXW windowClass;
    windowClass.lpszClassName = L"Key State Window";
    windowClass.lpfnWndProc = IgnoringProc;
    ASSERT_NE(RegisterClassExW(windowClass), 0);
    window_ = CreateWindowExW(0, L"Key State Window", L"", WS_VISIBLE, 0, 0, 100, 100, nullptr, 0, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override { WindowManager::Get().Reset(); }
  void Post(uint32_t message, uint32_t key) { ASSERT_TRUE(PostMessageW(window_, message, key, 1)); }
  void Take() {
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  }
  HWND window_ = nullptr;
};

// The state follows the key messages taken from the queue, not those still
// waiting: a shift released in the queue behind a key still holds for it.
TEST_F(KeyStateTest, TheStateIsThatOfTheMessagesTaken) {
  Post(WM_KEYDOWN, VK_LSHIFT);
  Post(WM_KEYDOWN, '3');
  Post(WM_KEYUP, VK_LSHIFT);
  Take();
  Take();
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0x8000);
  EXPECT_EQ(GetKeyState(VK_LSHIFT) & 0x8000, 0x8000);
  MSG peeked;
  ASSERT_TRUE(PeekMessageW(&peeked, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0x8000) << "a look without taking changes nothing";
  Take();
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  // Both sides held: the shared key stays down until the last goes up.
  Post(WM_KEYDOWN, VK_LSHIFT);
  Post(WM_KEYDOWN, VK_RSHIFT);
  Post(WM_KEYUP, VK_LSHIFT);
  Take();
  Take();
  Take();
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0x8000);
}

TEST_F(KeyStateTest, CapsLockTogglesOnEachPressNotOnItsRepeats) {
  for (uint32_t message : {WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP}) Post(message, VK_CAPITAL);
  for (int i = 0; i < 3; ++i) Take();
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
  Post(WM_KEYDOWN, VK_CAPITAL);
  Take();
  EXPECT_EQ(static_cast<uint16_t>(GetKeyState(VK_CAPITAL)), 0x8000u);
  uint8_t state[256] = {};
  ASSERT_TRUE(GetKeyboardState(state));
  EXPECT_EQ(state[VK_CAPITAL], 0x80);
  state[VK_CAPITAL] = 1;
  ASSERT_TRUE(SetKeyboardState(state));
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(GetKeyState(256), 0);
}

}  // namespace
}  // namespace win32
