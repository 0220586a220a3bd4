// Who has the keyboard: an edit that a window's call focused keeps it, and
// the typing ends when the line is sent, the window closes or another
// window takes the focus; Escape and a press on the world behind the
// windows leave it; the keys typed into an edit stay the edit's; a box
// called over an edit takes the keyboard and its closing gives it to no
// edit; a key a shown window scripts is that window's.
#include <string>

#include "XuiFixture.h"
#include "base/text/TextConvert.h"
#include "platform/ime/EditControl.h"
#include "platform/ime/InputSystem.h"
#include "xui/manager/CCSIME.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using namespace XUI;

CXUI_Manager* g_pkFocusTestManager = nullptr;

// The layouts' scripts: "focus_first" gives the window's first edit the
// keyboard (as a dialog's call does), "release" ends the typing (as a sent
// line does), "clear" empties the edit (as a cancelled line is) and
// "close:ID" closes a window.
bool RunFocusTestScript(const std::string& script, CXUI_Wnd* window) {
  xuitest::RecordScript(script, window);
  if (script == "focus_first") return window->VSetEditFocus(false);
  if (script == "release") return g_pkFocusTestManager->ReleaseEditFocus();
  if (script == "clear") {
    static_cast<CXUI_Edit*>(window)->SetEditText(L"", false);
    return true;
  }
  if (script.rfind("close:", 0) == 0) return g_pkFocusTestManager->Close(UNI(script.substr(6)));
  return true;
}

// Key messages as the game window gets them: the repeat bit set for a key
// already down.
constexpr intptr_t kFirstPress = 1;
constexpr intptr_t kRepeat = 1 | (1 << 30);

class FocusTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ime::InputSystem::Instance().Reset();
    static int window;
    ASSERT_TRUE(manager->CreateImeWindows(&window, &window));
    g_pkFocusTestManager = manager.get();
    Globals().scriptHook = &RunFocusTestScript;
    ASSERT_TRUE(Load(R"(<XUI>
      <FORM ID="Dlg" X="100" Y="100" W="300" H="200" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1" NO_FOCUS="1">
        <SCRIPT ID="ON_CALL">focus_first</SCRIPT>
        <EDIT ID="ID" X="10" Y="10" W="200" H="20">
          <SCRIPT ID="ON_KEY_ENTER">release</SCRIPT>
        </EDIT>
        <EDIT ID="PW" X="10" Y="50" W="200" H="20" EDIT_DONT_LOSTFOCUS="1"/>
      </FORM>
      <FORM ID="Box" X="400" Y="400" W="100" H="100" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="OK" X="10" Y="10" W="50" H="20">
          <SCRIPT ID="ON_L_BTN_UP">close:Box</SCRIPT>
        </BUTTON>
      </FORM>
      <FORM ID="Ask" X="600" Y="100" W="100" H="100" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <SCRIPT ID="1">close:Ask</SCRIPT>
        <BUTTON ID="YES" X="10" Y="10" W="50" H="20">
          <SCRIPT ID="28">close:Ask</SCRIPT>
        </BUTTON>
      </FORM>
      <FORM ID="Input" X="600" Y="300" W="200" H="60" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1" NO_FOCUS="1">
        <SCRIPT ID="ON_CALL">focus_first</SCRIPT>
        <EDIT ID="NAME" X="10" Y="10" W="150" H="20"/>
      </FORM>
      <FORM ID="Plain" X="600" Y="400" W="200" H="60" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <SCRIPT ID="ON_CALL">focus_first</SCRIPT>
        <EDIT ID="NAME" X="10" Y="10" W="150" H="20"/>
      </FORM>
      <FORM ID="Kept" X="600" Y="600" W="200" H="60" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <SCRIPT ID="ON_CALL">focus_first</SCRIPT>
        <EDIT ID="NAME" X="10" Y="10" W="150" H="20" EDIT_DONT_LOSTFOCUS="1"/>
      </FORM>
      <FORM ID="Notice" X="600" Y="500" W="100" H="40" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1" NO_FOCUS="1"/>
      <FORM ID="Chat" X="10" Y="700" W="300" H="40" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <EDIT ID="LINE" X="0" Y="10" W="300" H="20">
          <SCRIPT ID="1">clear</SCRIPT>
          <SCRIPT ID="ON_KEY_ENTER">send</SCRIPT>
        </EDIT>
      </FORM>
    </XUI>)"));
  }
  void TearDown() override {
    CXUI_Edit::SetEditingEdit(nullptr);
    CS::CCSIME::SingleLine().Destroy();
    CS::CCSIME::MultiLine().Destroy();
    ime::InputSystem::Instance().Reset();
    g_pkFocusTestManager = nullptr;
    XuiTest::TearDown();
  }

  CXUI_Wnd* Control(const wchar_t* id) { return manager->FindActive(L"Dlg")->GetControl(id); }
  // A key message to the game window: it reaches the edit being typed into.
  void KeyMessage(uint32_t message, uint32_t virtualKey, intptr_t lparam) {
    uintptr_t wparam = virtualKey;
    bool handled = false;
    manager->VProcessWindowMessage(nullptr, message, wparam, lparam, handled);
    CS::CCSIME::SingleLine().Control()->Pump();
  }
  void TapKey(uint32_t virtualKey) {
    KeyMessage(ime::WM_KEYDOWN, virtualKey, kFirstPress);
    KeyMessage(ime::WM_KEYUP, virtualKey, kFirstPress | (1u << 31));
  }
};

// A window's call that gives its edit the keyboard: the window's own focus
// takes it away again unless the window takes no focus (NO_FOCUS) or the
// edit keeps its focus (EDIT_DONT_LOSTFOCUS).
TEST_F(FocusTest, TheEditThatTheCallFocusedKeepsTheKeyboardOnlyByItsAttributes) {
  const struct {
    const wchar_t* window;
    bool kept;
  } cases[] = {{L"Plain", false}, {L"Kept", true}, {L"Input", true}};
  for (const auto& c : cases) {
    CXUI_Wnd* window = manager->Activate(c.window, false, L"");
    ASSERT_NE(window, nullptr);
    CXUI_Wnd* name = window->GetControl(L"NAME");
    EXPECT_EQ(Globals().editingEdit == name, c.kept) << MB(c.window);
    EXPECT_EQ(Globals().focused, c.kept ? name : window) << MB(c.window);
    CXUI_Edit::SetEditingEdit(nullptr);
    Globals().focused = nullptr;
    manager->Close(c.window);
    manager->VDisplay();
  }
}

// The dialog's call gives its first edit the keyboard; showing the dialog,
// which takes no focus, does not take it away again, at its first opening
// nor when it opens again from its buffer.
TEST_F(FocusTest, TheEditThatTheCallFocusedKeepsTheKeyboard) {
  for (int opening = 0; opening < 2; ++opening) {
    ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
    EXPECT_EQ(Globals().editingEdit, Control(L"ID")) << opening;
    EXPECT_EQ(Globals().focused, Control(L"ID")) << opening;
    manager->Close(L"Dlg");
    EXPECT_EQ(Globals().editingEdit, nullptr) << "closing the window ends the typing";
    manager->VDisplay();
  }
  ASSERT_NE(manager->Call(L"Dlg", false, L""), nullptr);
  EXPECT_EQ(Globals().editingEdit, Control(L"ID"));
  // A window without an edit to focus takes the focus itself.
  CXUI_Wnd* box = manager->Activate(L"Box", false, L"");
  EXPECT_EQ(Globals().focused, box);
  EXPECT_EQ(Globals().editingEdit, nullptr);
}

// A click on the world behind the windows leaves the edit typing; a click
// on a window other than the edit ends it (the edit loses the focus); an
// edit that keeps its focus keeps the keyboard.
TEST_F(FocusTest, APressOnTheWorldLeavesTheTyping) {
  ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
  ASSERT_NE(manager->Activate(L"Box", false, L""), nullptr);
  manager->VDisplay();
  Click(150, 115);
  ASSERT_EQ(Globals().editingEdit, Control(L"ID"));
  Click(900, 700);
  EXPECT_EQ(Globals().editingEdit, Control(L"ID"));
  EXPECT_EQ(Globals().focused, Control(L"ID"));
  TapKey('A');
  manager->VTickActive();
  EXPECT_EQ(static_cast<CXUI_Edit*>(Control(L"ID"))->EditText(), L"a") << "the key typed there";
  Click(420, 415);
  EXPECT_EQ(Globals().editingEdit, nullptr) << "the box's button took the focus";
  Click(150, 155);
  ASSERT_EQ(Globals().editingEdit, Control(L"PW"));
  Click(900, 700);
  EXPECT_EQ(Globals().editingEdit, Control(L"PW")) << "EDIT_DONT_LOSTFOCUS";
}

// Escape, which the input window keeps, neither ends the typing nor types
// anything, in an edit that keeps its focus or not.
TEST_F(FocusTest, EscapeLeavesTheTyping) {
  ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
  TapKey('A');
  TapKey(ime::VK_ESCAPE);
  EXPECT_EQ(Globals().editingEdit, Control(L"ID"));
  TapKey('B');
  manager->VTickActive();
  EXPECT_EQ(static_cast<CXUI_Edit*>(Control(L"ID"))->EditText(), L"ab");
  ASSERT_TRUE(Control(L"PW")->VSetEditFocus(false));
  TapKey(ime::VK_ESCAPE);
  EXPECT_EQ(Globals().editingEdit, Control(L"PW"));
}

// A window called over an edit being typed into takes the keyboard from it,
// and its closing gives the keyboard to no edit: the edit that another click
// gave it meanwhile keeps it, the earlier edit does not get it back.
TEST_F(FocusTest, AWindowCalledOverAnEditTakesTheKeyboardAndItsClosingGivesItToNoEdit) {
  struct Case {
    const char* meanwhile;
    const wchar_t* typing;  // the edit typed into once the box closed
  };
  const Case cases[] = {{"nothing", nullptr},
                        {"a click on the other edit", L"PW"},
                        {"the edit's window closed", nullptr},
                        {"the edit hidden", nullptr},
                        {"the edit gone", nullptr}};
  for (const Case& c : cases) {
    const std::string meanwhile = c.meanwhile;
    ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
    TapKey('A');
    manager->VTickActive();
    ASSERT_NE(manager->Activate(L"Box", false, L""), nullptr);
    EXPECT_EQ(Globals().editingEdit, nullptr) << meanwhile << ": the box took the keyboard";
    if (meanwhile == "a click on the other edit") Click(150, 155);
    if (meanwhile == "the edit's window closed") manager->Close(L"Dlg");
    if (meanwhile == "the edit hidden") Control(L"ID")->VVisible(false);
    if (meanwhile == "the edit gone") manager->FindActive(L"Dlg")->RemoveChild(L"ID");
    manager->Close(L"Box");
    const CXUI_Wnd* expected = c.typing == nullptr ? nullptr : Control(c.typing);
    EXPECT_EQ(Globals().editingEdit, expected) << meanwhile;
    if (meanwhile == "nothing") {
      EXPECT_EQ(static_cast<CXUI_Edit*>(Control(L"ID"))->EditText(), L"a") << "the text is kept";
      EXPECT_EQ(Globals().focused, nullptr);
    }
    if (meanwhile == "the edit hidden") Control(L"ID")->VVisible(true);
    CXUI_Edit::SetEditingEdit(nullptr);
    manager->Close(L"Dlg");
    manager->VDisplay();
  }
}

// A window whose call focuses its own edit (an input box) ends the typing
// as it closes, the earlier edit left without the keyboard; a window that
// takes no focus (a notice) leaves the typing alone.
TEST_F(FocusTest, AnInputBoxEndsTheTypingAsItClosesAndANoticeLeavesIt) {
  ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
  ASSERT_NE(manager->Activate(L"Input", false, L""), nullptr);
  CXUI_Wnd* name = manager->FindActive(L"Input")->GetControl(L"NAME");
  ASSERT_EQ(Globals().editingEdit, name);
  TapKey('B');
  manager->Close(L"Input");
  EXPECT_EQ(Globals().editingEdit, nullptr);
  ASSERT_TRUE(Control(L"ID")->VSetEditFocus(true));
  ASSERT_NE(manager->Activate(L"Notice", false, L""), nullptr);
  EXPECT_EQ(Globals().editingEdit, Control(L"ID")) << "NO_FOCUS";
  ASSERT_TRUE(Control(L"PW")->VSetEditFocus(false));
  manager->Close(L"Notice");
  EXPECT_EQ(Globals().editingEdit, Control(L"PW"));
}

// Escape in an edit runs none of the edit's scripts, its Escape key script
// included: the line stays as typed and keeps the keyboard.
TEST_F(FocusTest, EscapeRunsNoScriptOfTheEdit) {
  ASSERT_NE(manager->Activate(L"Chat", false, L""), nullptr);
  CXUI_Wnd* line = manager->FindActive(L"Chat")->GetControl(L"LINE");
  ASSERT_TRUE(line->VSetEditFocus(false));
  xuitest::ScriptRuns().clear();
  TapKey('H');
  TapKey(ime::VK_ESCAPE);
  manager->VTickActive();
  EXPECT_EQ(xuitest::ScriptLog(), "");
  EXPECT_EQ(static_cast<CXUI_Edit*>(line)->EditText(), L"h");
  EXPECT_EQ(Globals().editingEdit, line);
}

// A key's release is a shown window's when the window or one of its
// children holds a key script for it, unless a modal window without one
// stands in front: the game then leaves the key's press alone.
TEST_F(FocusTest, AShownWindowWithAKeyScriptTakesTheKey) {
  EXPECT_FALSE(manager->WindowTakesKey(28));
  ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
  EXPECT_FALSE(manager->WindowTakesKey(28)) << "the dialog holds no key script";
  CXUI_Wnd* ask = manager->Activate(L"Ask", false, L"");
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(manager->WindowTakesKey(28)) << "its button's";
  EXPECT_TRUE(manager->WindowTakesKey(1)) << "its own";
  EXPECT_FALSE(manager->WindowTakesKey(57));
  ask->GetControl(L"YES")->VVisible(false);
  EXPECT_FALSE(manager->WindowTakesKey(28)) << "a hidden button's";
  ask->GetControl(L"YES")->VVisible(true);
  ASSERT_NE(manager->Activate(L"Box", true, L""), nullptr);
  EXPECT_FALSE(manager->WindowTakesKey(28)) << "behind a modal window";
  manager->Close(L"Box");
  manager->VDisplay();
  EXPECT_TRUE(manager->WindowTakesKey(28)) << "the modal window gone";
  manager->Close(L"Ask");
  EXPECT_FALSE(manager->WindowTakesKey(28)) << "closed";
}

// The Enter that sends a line (and ends the typing in its key-up) is the
// edit's: the game's keys, read after the window's messages, leave its
// press and release alone. A key held since before the typing, or pressed
// with no edit focused, is the game's.
TEST_F(FocusTest, KeysTypedIntoAnEditStayTheEdits) {
  ASSERT_NE(manager->Activate(L"Dlg", false, L""), nullptr);
  KeyMessage(ime::WM_KEYDOWN, ime::VK_LEFT, kRepeat);
  TapKey(ime::VK_RETURN);
  EXPECT_EQ(xuitest::ScriptLog(), "focus_first@DLG release@ID ");
  EXPECT_EQ(Globals().editingEdit, nullptr);
  EXPECT_TRUE(manager->TakeEditKey(ime::VK_RETURN, true));
  EXPECT_TRUE(manager->TakeEditKey(ime::VK_RETURN, false));
  EXPECT_FALSE(manager->TakeEditKey(ime::VK_RETURN, true)) << "its release ended it";
  EXPECT_FALSE(manager->TakeEditKey(ime::VK_LEFT, false));
  TapKey('B');
  EXPECT_FALSE(manager->TakeEditKey('B', true)) << "no edit had the keyboard";
  EXPECT_FALSE(manager->TakeEditKey(999, true));
}

// The Enter whose press gave a line the keyboard (the chat bar opened on
// it) ends that press on the game's side: its release fires no Enter of
// the line and is the game's, so that the line's Enter is the next one.
TEST_F(FocusTest, TheReleaseOfAKeyPressedBeforeTheTypingIsNotTheEdits) {
  ASSERT_NE(manager->Activate(L"Chat", false, L""), nullptr);
  KeyMessage(ime::WM_KEYDOWN, ime::VK_RETURN, kFirstPress);
  ASSERT_TRUE(manager->SetEditFocus(L"Chat", L"LINE"));
  xuitest::ScriptRuns().clear();
  KeyMessage(ime::WM_KEYUP, ime::VK_RETURN, kFirstPress | (1u << 31));
  EXPECT_EQ(xuitest::ScriptLog(), "");
  EXPECT_FALSE(manager->TakeEditKey(ime::VK_RETURN, false)) << "the game's release";
  EXPECT_EQ(Globals().editingEdit, manager->FindActive(L"Chat")->GetControl(L"LINE"));
  TapKey(ime::VK_RETURN);
  EXPECT_EQ(xuitest::ScriptLog(), "send@LINE ");
}

}  // namespace
