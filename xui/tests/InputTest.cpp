#include <string>

#include "XuiFixture.h"
#include "base/text/TextConvert.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using xuitest::XuiTest;
using XUI::CXUI_Wnd;

class InputTest : public XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(R"(<XUI>
      <GLOBAL_HOTKEY_HOLDER/>
      <FORM ID="back" X="0" Y="0" W="300" H="300" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <SCRIPT ID="ON_L_BTN_DOWN">back_down</SCRIPT>
        <SCRIPT ID="ON_PICK_UP">back_pick</SCRIPT>
      </FORM>
      <FORM ID="modal" X="500" Y="500" W="100" H="100" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <SCRIPT ID="ON_L_BTN_DOWN">modal_down</SCRIPT>
      </FORM>
      <MSG_BOX ID="box" X="600" Y="100" W="100" H="100" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <SCRIPT ID="28">box_enter</SCRIPT>
      </MSG_BOX>
      <FORM ID="keys" X="0" Y="0" W="10" H="10" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <GLOBAL_HOTKEY ID="-4">left_anywhere</GLOBAL_HOTKEY>
        <GLOBAL_HOTKEY ID="88">key_x</GLOBAL_HOTKEY>
      </FORM>
    </XUI>)"));
  }
  // The layout's global hot keys come with the window that holds them.
  void RegisterGlobalHotKeys() {
    ASSERT_NE(manager->Activate(L"keys", false, L""), nullptr);
    manager->Close(L"keys");
    manager->VDisplay();
  }
};

TEST_F(InputTest, PressReachesThePickedWindowInOrder) {
  manager->Activate(L"back", false, L"");
  xuitest::ScriptRuns().clear();
  Click(50, 50);
  EXPECT_EQ(xuitest::ScriptLog(), "back_pick@BACK back_down@BACK ");
}

TEST_F(InputTest, ModalWindowBlocksEverythingBehindIt) {
  manager->Activate(L"back", false, L"");
  CXUI_Wnd* modal = manager->Activate(L"modal", true, L"");
  ASSERT_NE(modal, nullptr);
  EXPECT_EQ(manager->PickTopWnd(POINT3INT(50, 50, 0), false), nullptr);
  xuitest::ScriptRuns().clear();
  Click(50, 50);
  EXPECT_EQ(xuitest::ScriptLog(), "");
  Click(550, 550);
  EXPECT_EQ(xuitest::ScriptLog(), "modal_down@MODAL ");
}

TEST_F(InputTest, UnhandledLeftPressRunsTheGlobalHotKey) {
  ASSERT_NE(manager->Activate(L"keys", false, L""), nullptr);
  manager->Close(L"keys");
  manager->VDisplay();
  xuitest::ScriptRuns().clear();
  Click(900, 700);
  EXPECT_EQ(xuitest::ScriptLog(), "left_anywhere@ ");

  int32_t key = 88;
  EXPECT_FALSE(manager->VProcessInput(4, POINT3INT(), 88, &key));
  EXPECT_EQ(xuitest::ScriptLog(), "left_anywhere@ key_x@ ");
  manager->SetGlobalHotKeyBlocked(true);
  manager->VProcessInput(4, POINT3INT(), 88, &key);
  manager->SetGlobalHotKeyBlocked(false);

  XUI::CXUI_Edit edit;
  XUI::Globals().editingEdit = &edit;
  XUI::Globals().focused = &edit;
  xuitest::ScriptRuns().clear();
  EXPECT_TRUE(manager->VProcessInput(4, POINT3INT(), 88, &key));
  EXPECT_EQ(xuitest::ScriptLog(), "");
  // The press on no window leaves the edit typing and runs no hot key; the
  // next key is still the edit's.
  manager->VProcessInput(XUI::MSG_BUTTON_DOWN, POINT3INT(), XUI::BUTTON_LEFT, nullptr);
  EXPECT_EQ(xuitest::ScriptLog(), "");
  EXPECT_EQ(XUI::Globals().editingEdit, &edit);
  EXPECT_TRUE(manager->VProcessInput(4, POINT3INT(), 88, &key));
  EXPECT_EQ(xuitest::ScriptLog(), "");
  XUI::Globals().editingEdit = nullptr;
  XUI::Globals().focused = nullptr;
}

// A message box, modal or not, holds the keys pressed while it stands: the
// press, its repeats and its release are taken (the game gets none of
// them) and no hot key runs, though the box's own key script still answers
// its key. A plain window holds none; a modal one stops the keys' walk
// (no hot key runs behind it) but leaves them to the game. A key pressed
// before the box came keeps its release for the game, and a key whose
// press the box held is taken on release even when the box has gone.
TEST_F(InputTest, AMessageBoxHoldsTheKeysPressedWhileItStands) {
  const struct {
    const wchar_t* id;
    bool modal;
    bool holds;
    const char* hotKey;  // what the release of 88 runs
  } cases[] = {{L"box", false, true, ""},
               {L"box", true, true, ""},
               {L"modal", true, false, ""},
               {L"back", false, false, "key_x@ "}};
  RegisterGlobalHotKeys();
  for (const auto& c : cases) {
    const std::string what = MB(c.id) + (c.modal ? " (modal)" : "");
    int32_t x = 88, enter = 28, before = 57;
    EXPECT_FALSE(manager->VProcessInput(6, POINT3INT(), 57, &before)) << what << ": pressed before it came";
    CXUI_Wnd* window = manager->Activate(c.id, c.modal, L"");
    ASSERT_NE(window, nullptr) << what;
    xuitest::ScriptRuns().clear();
    EXPECT_EQ(manager->VProcessInput(6, POINT3INT(), 88, &x), c.holds) << what;
    EXPECT_EQ(manager->VProcessInput(5, POINT3INT(), 88, &x), c.holds) << what << ": its repeat";
    EXPECT_EQ(manager->VProcessInput(4, POINT3INT(), 88, &x), c.holds) << what;
    EXPECT_EQ(xuitest::ScriptLog(), c.hotKey) << what;
    EXPECT_FALSE(manager->VProcessInput(4, POINT3INT(), 57, &before)) << what << ": released while it stands";
    xuitest::ScriptRuns().clear();
    EXPECT_EQ(manager->VProcessInput(6, POINT3INT(), 28, &enter), c.holds) << what;
    EXPECT_EQ(manager->VProcessInput(4, POINT3INT(), 28, &enter), c.holds) << what;
    EXPECT_EQ(xuitest::ScriptLog(), std::wstring(c.id) == L"box" ? "box_enter@BOX " : "") << what;
    // Pressed while it stands, released after it went.
    EXPECT_EQ(manager->VProcessInput(6, POINT3INT(), 88, &x), c.holds) << what;
    manager->Close(window->ID());
    manager->VDisplay();
    xuitest::ScriptRuns().clear();
    EXPECT_EQ(manager->VProcessInput(4, POINT3INT(), 88, &x), c.holds) << what << ": after it went";
    EXPECT_EQ(xuitest::ScriptLog(), c.holds ? "" : "key_x@ ") << what;
    EXPECT_FALSE(manager->VProcessInput(6, POINT3INT(), 88, &x)) << what << ": gone";
    EXPECT_FALSE(manager->VProcessInput(4, POINT3INT(), 88, &x)) << what << ": gone";
  }
}

// A hidden message box holds no key; nor does one behind an edit being
// typed into, which takes every key first.
TEST_F(InputTest, AHiddenBoxHoldsNoKeyAndAnEditTakesItsKeysFirst) {
  RegisterGlobalHotKeys();
  CXUI_Wnd* box = manager->Activate(L"box", false, L"");
  ASSERT_NE(box, nullptr);
  box->VVisible(false);
  int32_t x = 88;
  EXPECT_FALSE(manager->VProcessInput(6, POINT3INT(), 88, &x));
  xuitest::ScriptRuns().clear();
  EXPECT_FALSE(manager->VProcessInput(4, POINT3INT(), 88, &x));
  EXPECT_EQ(xuitest::ScriptLog(), "key_x@ ");
  box->VVisible(true);
  XUI::CXUI_Edit edit;
  XUI::Globals().editingEdit = &edit;
  XUI::Globals().focused = &edit;
  xuitest::ScriptRuns().clear();
  EXPECT_TRUE(manager->VProcessInput(6, POINT3INT(), 88, &x));
  EXPECT_TRUE(manager->VProcessInput(4, POINT3INT(), 88, &x));
  EXPECT_EQ(xuitest::ScriptLog(), "");
  XUI::Globals().editingEdit = nullptr;
  XUI::Globals().focused = nullptr;
}

TEST_F(InputTest, MouseIsClampedToTheScreen) {
  MoveTo(1000, 10);
  manager->VProcessInput(XUI::MSG_MOUSE_MOVE, POINT3INT(100, -50, 2), 0, nullptr);
  EXPECT_EQ(XUI::Globals().mousePos, POINT3INT(1023, 0, 2));
}

TEST_F(InputTest, ModifierKeysAreTrackedAndKindZeroIsNotTaken) {
  modifiers.RegistModifier(17, L"CTRL");
  int32_t ctrl = 17;
  EXPECT_TRUE(manager->VProcessInput(6, POINT3INT(), 0, &ctrl));
  EXPECT_TRUE(modifiers.IsAnyModifierDown());
  EXPECT_TRUE(manager->VProcessInput(4, POINT3INT(), 0, &ctrl));
  EXPECT_FALSE(modifiers.IsAnyModifierDown());
  EXPECT_FALSE(manager->VProcessInput(0, POINT3INT(), 0, &ctrl));
  EXPECT_FALSE(manager->VProcessInput(5, POINT3INT(), 0, &ctrl));
}

}  // namespace
