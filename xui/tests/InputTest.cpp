#include <string>

#include "XuiFixture.h"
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
      <FORM ID="keys" X="0" Y="0" W="10" H="10" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <GLOBAL_HOTKEY ID="-4">left_anywhere</GLOBAL_HOTKEY>
        <GLOBAL_HOTKEY ID="88">key_x</GLOBAL_HOTKEY>
      </FORM>
    </XUI>)"));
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
  // The press on no window ends the typing, and runs no hot key itself.
  manager->VProcessInput(XUI::MSG_BUTTON_DOWN, POINT3INT(), XUI::BUTTON_LEFT, nullptr);
  EXPECT_EQ(xuitest::ScriptLog(), "");
  EXPECT_EQ(XUI::Globals().editingEdit, nullptr);
  EXPECT_FALSE(manager->VProcessInput(4, POINT3INT(), 88, &key));
  EXPECT_EQ(xuitest::ScriptLog(), "key_x@ ");
  XUI::Globals().editingEdit = nullptr;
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
