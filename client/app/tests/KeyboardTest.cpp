/*
 * Sends key messages through QdInputSystem and checks which keys its keyboard holds down, which
 * messages it uses and which actions it reports. The fixture maps a few keys to action numbers; a
 * report pairs such a number with 1 for a press or 0 for a release. HandleWindowMessage returns
 * true for a message the game used and false for one left to others. Reports pile up until they
 * are drained, so a test that cares only about later ones drains first.
 */
#include <gtest/gtest.h>

#include "client/app/KeyCodes.h"
#include "client/app/NiInputStatus.h"
#include "client/app/QdInputKeyboard.h"
#include "client/app/QdInputSystem.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/win32/User32.h"
#include "platform/win32/WindowManager.h"
#include "xui/manager/CCSIME.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using apptest::Reported;

// Bits 16 to 23 carry the scan code and the low word a repeat count of 1, so 0x1E gives
// 0x001E0001. The bits for a previous press and for a release stay 0, even on key-up messages, so
// the message number alone tells a press from a release.
win32::LPARAM KeyLParam(uint32_t uiScan) { return static_cast<win32::LPARAM>((uiScan << 16) | 1); }

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    NiInputSystem::CreateParams kParams;
    kParams.SetActionMap(apptest::KeyActionMap({{KEY_A, 3030},
                                                {KEY_NUMPAD7, 3071},
                                                {KeyCodeOfVirtualKey(0x24), 3120},
                                                {KEY_CAPITAL, 3058},
                                                {KeyCodeOfVirtualKey(0x6A), 3055},
                                                {KEY_LMENU, 3056}}));
    m_spSystem = new QdInputSystem(&kParams);
    m_spSystem->OpenKeyboard();
    // A plain pointer to the system's own keyboard, usable only while m_spSystem holds the system.
    m_pkKeyboard = NiDynamicCast<QdInputKeyboard>(m_spSystem->GetKeyboard());
    ASSERT_NE(m_pkKeyboard, nullptr);
  }
  void TearDown() override { win32::WindowManager::Get().Reset(); }

  bool Key(uint32_t uiMessage, uint32_t uiVirtualKey, uint32_t uiScan) {
    return m_spSystem->HandleWindowMessage(uiMessage, uiVirtualKey, KeyLParam(uiScan));
  }

  NiPointer<QdInputSystem> m_spSystem;
  QdInputKeyboard* m_pkKeyboard = nullptr;
};

TEST_F(KeyboardTest, TheScanCodeNamesTheKeyOnEveryLayoutButNotOnTheNumericPad) {
  // The key at the place of A arrives as Q on another layout.
  EXPECT_TRUE(Key(win32::WM_KEYDOWN, 0x51, 0x1E));
  // 0x51 is Q, but scan code 0x1E is the place of A, and the place decides.
  EXPECT_TRUE(m_pkKeyboard->KeyIsDown(KEY_A));
  // NUMPAD7 keeps its virtual key although scan code 71 would make it HOME.
  EXPECT_TRUE(Key(win32::WM_KEYDOWN, 0x67, 71));
  EXPECT_TRUE(m_pkKeyboard->KeyIsDown(KEY_NUMPAD7));
  // HOME has an action of its own, 3120, so a key taken for HOME would also show up in the reports
  // below.
  EXPECT_FALSE(m_pkKeyboard->KeyIsDown(KeyCodeOfVirtualKey(0x24)));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3030, 1}, {3071, 1}}));
}

TEST_F(KeyboardTest, HoldingCapsLockFlipsItOnce) {
  EXPECT_TRUE(Key(win32::WM_KEYDOWN, 0x14, 58));
  // This message is identical to the one before it. Only the key's state, already down, can tell
  // it from a new press.
  EXPECT_FALSE(Key(win32::WM_KEYDOWN, 0x14, 58));  // repeated while held
  EXPECT_TRUE(m_pkKeyboard->GetCapsLock());
  EXPECT_TRUE(Key(win32::WM_KEYUP, 0x14, 58));
  EXPECT_TRUE(m_pkKeyboard->GetCapsLock());
  EXPECT_TRUE(Key(win32::WM_KEYDOWN, 0x14, 58));
  EXPECT_FALSE(m_pkKeyboard->GetCapsLock());
  // The lock is off again, but its key has had no key-up since the last press, and the modifiers
  // read 0x100.
  EXPECT_EQ(m_pkKeyboard->GetModifiers(), 0x100u);
}

// The line that a key sent from an edit took the keyboard away in the
// key's own messages: its press and release, read by the game after them,
// are still the edit's. Its next press is the game's.
TEST_F(KeyboardTest, AKeyTypedIntoAnEditStaysTheEdits) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  static int s_iWindow;
  ASSERT_TRUE(kManager.CreateImeWindows(&s_iWindow, &s_iWindow));
  XUI::CXUI_Edit kEdit;
  // The press must reach the manager while this edit is the editing one; that is what makes the
  // key the edit's. Clearing the editing edit before the game reads the same press shows that the
  // claim outlives the editing, and it also keeps the pointer from outliving the local edit.
  XUI::CXUI_Edit::SetEditingEdit(&kEdit);
  uint32_t uiMessage = win32::WM_KEYDOWN;
  uintptr_t uiKey = 0x41;
  intptr_t iParam = KeyLParam(0x1E);
  bool bHandled = false;
  kManager.VProcessWindowMessage(nullptr, uiMessage, uiKey, iParam, bHandled);
  XUI::CXUI_Edit::SetEditingEdit(nullptr);
  EXPECT_FALSE(Key(win32::WM_KEYDOWN, 0x41, 0x1E));
  EXPECT_FALSE(Key(win32::WM_KEYUP, 0x41, 0x1E));
  EXPECT_TRUE(apptest::DrainReports(*m_spSystem).empty());
  EXPECT_TRUE(Key(win32::WM_KEYDOWN, 0x41, 0x1E));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3030, 1}}));
  // The input method objects are shared by the whole process, so the windows made above are
  // destroyed here.
  CS::CCSIME::SingleLine().Destroy();
  CS::CCSIME::MultiLine().Destroy();
}

// Windows closes the window in its default handling of WM_SYSKEYDOWN, which a message gets only if
// the game returns it unused.
TEST_F(KeyboardTest, AltF4IsLeftToTheWindow) {
  EXPECT_FALSE(Key(win32::WM_SYSKEYDOWN, win32::VK_F4, 0x3E));
  EXPECT_TRUE(apptest::DrainReports(*m_spSystem).empty());
}

// The key-ups of print screen and of the numeric-pad multiply key are not
// used: the multiply key stays down until all input is released.
TEST_F(KeyboardTest, TheNumericPadMultiplyKeyStaysDownUntilAllInputIsReleased) {
  ASSERT_TRUE(Key(win32::WM_KEYDOWN, 0x6A, 0x37));
  EXPECT_FALSE(Key(win32::WM_KEYUP, 0x6A, 0x37));
  EXPECT_TRUE(m_pkKeyboard->KeyIsDown(KeyCodeOfVirtualKey(0x6A)));
  // Print screen shares scan code 0x37 with the multiply key, so its key-up must not release that
  // key either.
  EXPECT_FALSE(Key(win32::WM_KEYUP, win32::VK_SNAPSHOT, 0x37));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3055, 1}}));
  m_spSystem->ReleaseAllInput();
  EXPECT_FALSE(m_pkKeyboard->KeyIsDown(KeyCodeOfVirtualKey(0x6A)));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3055, 0}}));
}

// The messages below are for A, yet they also press and release the left Alt key, whose state
// comes from the asynchronous key state and not from a message of its own. The modifier is
// reported ahead of the key that carried it: 3056 before 3030, on the press and on the release.
TEST_F(KeyboardTest, ModifierKeysFollowTheAsynchronousKeyStateOnEveryKeyMessage) {
  win32::SetAsyncKeyState(win32::VK_LMENU, true);
  Key(win32::WM_SYSKEYDOWN, 0x41, 0x1E);
  EXPECT_TRUE(m_pkKeyboard->KeyIsDown(KEY_LMENU));
  EXPECT_EQ(m_pkKeyboard->GetModifiers(), 0x4u);
  win32::SetAsyncKeyState(win32::VK_LMENU, false);
  Key(win32::WM_SYSKEYUP, 0x41, 0x1E);
  EXPECT_FALSE(m_pkKeyboard->KeyIsDown(KEY_LMENU));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem),
            (std::vector<Reported>{{3056, 1}, {3030, 1}, {3056, 0}, {3030, 0}}));
}

TEST_F(KeyboardTest, KeysWithoutActionsAreNotUsedAndKeyCodeZeroIsNeverDown) {
  EXPECT_FALSE(Key(win32::WM_KEYDOWN, 0x42, 0x30));
  // Even a direct KeyDown must leave code 0 up.
  m_pkKeyboard->KeyDown(0);
  EXPECT_FALSE(m_pkKeyboard->KeyIsDown(0));
}

TEST_F(KeyboardTest, ReleasingAllInputReleasesEveryKeyDownWithItsReport) {
  Key(win32::WM_KEYDOWN, 0x41, 0x1E);
  Key(win32::WM_KEYDOWN, 0x67, 71);
  // Takes away the two press reports, so only the releases are left to compare.
  apptest::DrainReports(*m_spSystem);
  m_spSystem->ReleaseAllInput();
  EXPECT_FALSE(m_pkKeyboard->KeyIsDown(KEY_A));
  EXPECT_EQ(apptest::DrainReports(*m_spSystem), (std::vector<Reported>{{3030, 0}, {3071, 0}}));
}

}  // namespace
