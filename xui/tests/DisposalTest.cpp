/*
 * Runs scripts that remove windows from inside those windows' own click, display and tick events,
 * and checks that the removal shows at once although the running event still needs the objects. A
 * test stores an action under a script's text; a click or a manager pass fires that script, the
 * script hook records the run and performs the action, and the destroyed hook notes the IDs that
 * go. The expectations compare destruction order, child counts and the script log. The tree and
 * edit tests remove controls directly instead.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "XuiFixture.h"
#include "base/text/TextConvert.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_Tree.h"

namespace {

using xuitest::XuiTest;
using XUI::CXUI_Wnd;

// What each script does, by its text, besides being recorded.
std::map<std::string, std::function<void(CXUI_Wnd*)>>& DisposalActions() {
  // Static because the script hook is a plain function pointer and cannot carry a test's captures;
  // the map outlives a test, so SetUp empties it.
  static std::map<std::string, std::function<void(CXUI_Wnd*)>> actions;
  return actions;
}

bool ActingScript(const std::string& script, CXUI_Wnd* window) {
  // Recorded before the action runs, so the log holds the script even when the action removes the
  // window it belongs to.
  xuitest::RecordScript(script, window);
  const auto found = DisposalActions().find(script);
  if (found != DisposalActions().end()) found->second(window);
  return true;
}

std::vector<std::wstring>& DestroyedIds() {
  static std::vector<std::wstring> ids;
  return ids;
}

// Copies the ID while the window can still answer; keeping the pointer would leave the list
// referring to freed windows.
void RecordDestroyedId(CXUI_Wnd* window) { DestroyedIds().push_back(window->ID()); }

// Scripts that take windows away while a window's own event runs: the
// windows must be gone for the scripts at once and never be touched after
// they are freed.
class DisposalTest : public XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    DisposalActions().clear();
    DestroyedIds().clear();
    XUI::Globals().scriptHook = &ActingScript;
    XUI::Globals().windowDestroyedHook = &RecordDestroyedId;
    // The windows stand apart so that a click reaches one of them, and controls are placed
    // relative to their window: UP at X 110 in SCROLLED at X 500 covers 610 to 620, which is why
    // that test clicks at 615. Only TOP is opened here; tests activate the others they need.
    ASSERT_TRUE(Load(R"(<XUI>
      <FORM ID="TOP" X="0" Y="0" W="200" H="200" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <FORM ID="PANEL" X="0" Y="0" W="200" H="100">
          <BUTTON ID="A" X="0" Y="0" W="50" H="50">
            <SCRIPT ID="ON_L_BTN_UP">a_up</SCRIPT>
            <SCRIPT ID="ON_DISPLAY">a_display</SCRIPT>
            <SCRIPT ID="ON_TICK">a_tick</SCRIPT>
            <SCRIPT ID="ON_CLOSE">a_close</SCRIPT>
          </BUTTON>
          <BUTTON ID="B" X="60" Y="0" W="50" H="50"/>
        </FORM>
      </FORM>
      <FORM ID="SLOT" W="50" H="50" Z="5"><SCRIPT ID="ON_L_BTN_UP">slot_up</SCRIPT></FORM>
      <FORM ID="ROW" W="100" H="20"><SCRIPT ID="ON_L_BTN_UP">row_up</SCRIPT></FORM>
      <LIST ID="LIST" X="300" Y="0" W="120" H="100" ITEM_X="0" ITEM_Y="0" ELEMENT_ID="ROW"
            IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
      <LIST ID="SCROLLED" X="500" Y="0" W="120" H="30" ITEM_X="0" ITEM_Y="0" ELEMENT_ID="ROW" BTN_UP="UP"
            BTN_DOWN="DOWN" BTN_MIDDLE="THUMB" WND_BAR="BAR" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="UP" X="110" Y="0" W="10" H="10"><SCRIPT ID="ON_L_BTN_DOWN">up_down</SCRIPT></BUTTON>
        <BUTTON ID="DOWN" X="110" Y="20" W="10" H="10"/>
        <BUTTON ID="THUMB" X="110" Y="10" W="10" H="10"/>
        <FORM ID="BAR" W="6" H="1"/>
      </LIST>
      <HSCROLL ID="SLIDER" X="700" Y="0" W="100" H="10" BTN="KNOB" MAX="10" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="KNOB" X="0" Y="0" W="10" H="10"><SCRIPT ID="ON_L_BTN_DOWN">knob_down</SCRIPT></BUTTON>
      </HSCROLL>
      <TREE ID="TREE" X="850" Y="0" W="120" H="24" ITEM_Y="24" ELEMENT_ID="ROW" IS_ABSOLUTE_X="1"
            IS_ABSOLUTE_Y="1"/>
      <FORM ID="TYPING" X="0" Y="300" W="200" H="50" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <EDIT ID="LINE" X="0" Y="0" W="200" H="20"/>
      </FORM>
    </XUI>)"));
    top = manager->Activate(L"TOP", false, L"");
    ASSERT_NE(top, nullptr);
    panel = top->GetControl(L"PANEL");
    ASSERT_NE(panel, nullptr);
    // Drops whatever opening TOP may have run, so a test's log begins with its own events.
    xuitest::ScriptRuns().clear();
  }
  // The destroyed windows that the scripts were told of, in order.
  std::string Destroyed() {
    std::string ids;
    // Every ID is followed by a space, so the expected strings end in one: "A B ".
    for (const std::wstring& id : DestroyedIds()) ids += MB(id) + " ";
    return ids;
  }

  // Borrowed from the manager. Once a test has removed PANEL or released TOP, the matching pointer
  // must not be used; such tests ask the remaining parent or the manager.
  CXUI_Wnd* top = nullptr;
  CXUI_Wnd* panel = nullptr;
};

TEST_F(DisposalTest, AChildsClickRemovingAllItsParentsControls) {
  std::string seen;
  size_t kept = 0;
  DisposalActions()["a_up"] = [&](CXUI_Wnd* window) {
    // The parent is PANEL, so this destroys A, whose script is still running, together with its
    // sibling B.
    window->Parent()->VRemoveAllChild(false);
    seen = Destroyed();
    kept = XUI::WndDisposal::KeptCount();
  };
  Click(25, 25);
  EXPECT_EQ(seen, "A B ") << "the scripts see them gone at once";
  EXPECT_EQ(kept, 2u) << "kept while the click is under way";
  EXPECT_EQ(XUI::WndDisposal::KeptCount(), 0u) << "freed once the input pass ends";
  EXPECT_EQ(panel->GetChildCount(), 0u);
  EXPECT_EQ(xuitest::ScriptLog(), "a_up@A a_close@A ");
}

// S1 lies over A at the clicked point, so its script runs instead of a_up. Only the child added
// from outside goes; A and B from the layout stay, hence the count of 2.
TEST_F(DisposalTest, AChildsClickClearingItsParentsOutsideChildren) {
  CXUI_Wnd* slot = manager->AddChildUI(panel, L"SLOT", L"S1", false);
  ASSERT_NE(slot, nullptr);
  DisposalActions()["slot_up"] = [](CXUI_Wnd* window) { window->Parent()->DeleteTemporaryChildren(); };
  Click(25, 25);
  EXPECT_EQ(panel->GetControl(L"S1"), nullptr);
  EXPECT_EQ(Destroyed(), "S1 ");
  EXPECT_EQ(panel->GetChildCount(), 2u);
}

// Closing differs from destroying: TOP can still be asked whether it is closed, while S1, added
// with true as the last argument, is destroyed with the closing.
TEST_F(DisposalTest, AChildsClickClosingTheWindowThatTakesItsChildrenAlong) {
  ASSERT_NE(manager->AddChildUI(panel, L"SLOT", L"S1", true), nullptr);
  DisposalActions()["slot_up"] = [this](CXUI_Wnd*) { manager->Close(L"TOP"); };
  Click(25, 25);
  EXPECT_TRUE(top->IsClosed());
  EXPECT_EQ(panel->GetControl(L"S1"), nullptr);
  EXPECT_EQ(Destroyed(), "S1 ");
}

TEST_F(DisposalTest, AChildsClickRemovingItsOwnParent) {
  // Two steps up from A is TOP, so PANEL goes along with its buttons. Children are destroyed
  // before their parent, which gives the order A, B, PANEL.
  DisposalActions()["a_up"] = [](CXUI_Wnd* window) { window->Parent()->Parent()->VRemoveAllChild(false); };
  Click(25, 25);
  EXPECT_EQ(top->GetChildCount(), 0u);
  EXPECT_EQ(Destroyed(), "A B PANEL ");
}

// TOP itself is destroyed here, so the checks go through the manager and the recorded IDs, not
// through the stored pointers.
TEST_F(DisposalTest, AChildsClickReleasingEveryWindow) {
  DisposalActions()["a_up"] = [this](CXUI_Wnd*) { manager->ReleaseAllControl(); };
  Click(25, 25);
  EXPECT_TRUE(manager->GetActiveList().empty());
  EXPECT_EQ(Destroyed(), "A B PANEL TOP ");
}

// The script removes A and B while PANEL is still being displayed, so the pass over the children
// must survive losing both the current one and the next.
TEST_F(DisposalTest, AChildRemovingItsSiblingsWhileDisplayed) {
  DisposalActions()["a_display"] = [](CXUI_Wnd* window) { window->Parent()->VRemoveAllChild(false); };
  manager->VDisplay();
  EXPECT_EQ(panel->GetChildCount(), 0u);
  EXPECT_EQ(Destroyed(), "A B ");
}

// The same removal during the tick, which reaches the children by a separate call.
TEST_F(DisposalTest, AChildRemovingItsSiblingsWhileTicked) {
  DisposalActions()["a_tick"] = [](CXUI_Wnd* window) { window->Parent()->VRemoveAllChild(false); };
  manager->VTickActive();
  EXPECT_EQ(panel->GetChildCount(), 0u);
  EXPECT_EQ(Destroyed(), "A B ");
}

TEST_F(DisposalTest, AListRowDeletingItselfFromItsOwnClick) {
  auto* list = static_cast<XUI::CXUI_List*>(manager->Activate(L"LIST", false, L""));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->AddItem(L"ROW", 1), nullptr);
  list->VDisplay();
  DisposalActions()["row_up"] = [list](CXUI_Wnd*) { list->DeleteItem(list->VGetItemAt(0)); };
  // LIST begins at X 300 and a row is 100 by 20, so this point lies in the first row.
  Click(310, 10);
  EXPECT_EQ(list->VGetItemAt(0), nullptr);
  EXPECT_EQ(xuitest::ScriptLog(), "row_up@ROW ");
}

// The script hangs on the press, not the release, so the list still has the rest of that press and
// the release to handle after its buttons are gone.
TEST_F(DisposalTest, AScrollButtonsScriptRemovingTheListsControls) {
  auto* list = static_cast<XUI::CXUI_List*>(manager->Activate(L"SCROLLED", false, L""));
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < 4; ++i) ASSERT_NE(list->AddItem(L"ROW", i), nullptr);
  list->VDisplay();
  DisposalActions()["up_down"] = [list](CXUI_Wnd*) { list->VRemoveAllChild(false); };
  Click(615, 5);
  EXPECT_EQ(list->GetChildCount(), 0u);
  EXPECT_EQ(xuitest::ScriptLog(), "up_down@UP ");
  Click(615, 5);
  EXPECT_EQ(xuitest::ScriptLog(), "up_down@UP ") << "the list scrolls no more";
}

// After the first press the slider has no thumb. The second click and the move to 720 would show a
// drag still bound to the removed one; the log must keep its single entry.
TEST_F(DisposalTest, ASlidersThumbRemovingItselfWithItsSiblings) {
  CXUI_Wnd* slider = manager->Activate(L"SLIDER", false, L"");
  ASSERT_NE(slider, nullptr);
  DisposalActions()["knob_down"] = [slider](CXUI_Wnd*) { slider->VRemoveAllChild(false); };
  Click(705, 5);
  EXPECT_EQ(slider->GetControl(L"KNOB"), nullptr);
  Click(705, 5);
  MoveTo(720, 5);
  EXPECT_EQ(xuitest::ScriptLog(), "knob_down@KNOB ");
}

TEST_F(DisposalTest, ATreeWhoseControlsAreRemovedHasNoExpansionButtonLeft) {
  CXUI_Wnd* tree = manager->Activate(L"TREE", false, L"");
  ASSERT_NE(tree, nullptr);
  tree->VRemoveAllChild(false);
  EXPECT_EQ(tree->GetChildCount(), 0u);
  EXPECT_FALSE(static_cast<XUI::CXUI_Tree*>(tree)->IsExpand());
  // Neither the display nor the click has an expectation of its own: they must simply run through
  // without the removed button.
  manager->VDisplay();
  Click(860, 10);
}

TEST_F(DisposalTest, RemovingTheEditBeingTypedIntoLeavesNoEditBehind) {
  CXUI_Wnd* form = manager->Activate(L"TYPING", false, L"");
  ASSERT_NE(form, nullptr);
  auto* edit = static_cast<XUI::CXUI_Edit*>(form->GetControl(L"LINE"));
  ASSERT_NE(edit, nullptr);
  XUI::CXUI_Edit::SetEditingEdit(edit);
  // From here on the edit pointer may be stale, so only the global editing state is examined,
  // directly and through the manager.
  form->VRemoveAllChild(false);
  EXPECT_EQ(XUI::Globals().editingEdit, nullptr);
  EXPECT_EQ(manager->FocusedEdit(), nullptr);
}

}  // namespace
