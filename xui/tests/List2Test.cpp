/*
 * Drives the keyed list and the tree through calls and mouse events, and checks scrolling,
 * selection, removal and the release of surfaces. List rows enter through AddItem with a key and a
 * policy that fills them in, take their window from the ELEMENT_ID template and are placed when
 * VDisplay lays the list out. Removed rows go at that same layout, so tests call VDisplay before
 * they count. The pointer is read from Globals().mousePos, which must be set before VPeekEvent.
 */
#include <string>

#include "XuiFixture.h"
#include "xui/widgets/CXUI_List2.h"
#include "xui/widgets/CXUI_Tree.h"

namespace {

using xuitest::XuiTest;
using namespace XUI;

class Row : public CXUI_List2_Item {
 public:
  explicit Row(const Kt::GUID& key) : CXUI_List2_Item(key) {}
  void Refresh() override { ++refreshed; }
  void OnSelect() override { selected = true; }
  void OnDeselect() override { selected = false; }
  std::wstring name;
  int refreshed = 0;
  bool selected = false;
};

// Carries the data of a row: the list uses Apply for a new key and again when the key is already
// there, which is how a second AddItem renames the same Row.
class Named : public CXUI_List2_CreatePolicy<Row> {
 public:
  explicit Named(std::wstring name) : name_(std::move(name)) {}
  void Apply(Row* row) const override { row->name = name_; }

 private:
  std::wstring name_;
};

// The digit completes the twelve of the last group, so n must lie between 0 and 9; 10 would make
// the text one character too long.
Kt::GUID Key(int n) { return Kt::GUID(L"00000000-0000-0000-0000-00000000000" + std::to_wstring(n)); }

// The list whose controls a script takes away, and the script doing it.
XUI::CXUI_Wnd*& List2Cleared() {
  static XUI::CXUI_Wnd* list = nullptr;
  return list;
}

// Ignores which script and window it is called for, so while a list is set any script run empties
// it.
bool ClearList2Controls(const std::string&, XUI::CXUI_Wnd*) {
  if (List2Cleared() != nullptr) List2Cleared()->VRemoveAllChild(false);
  return true;
}

class List2Test : public XuiTest {
 protected:
  // Rows are 20 high in a list of 50. Between the two buttons the thumb's top can travel from 10
  // to 30 in L and from 10 to 90 in LONG_TRACK. A failed assertion here keeps the test body from
  // running, so the tests use the list without checking it again.
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(R"(<XUI>
      <FORM ID="ROW" W="100" H="20"/>
      <LIST2 ID="L" W="120" H="50" ELEMENT_ID="ROW" BTN_UP="UP" BTN_DOWN="DOWN" BTN_MIDDLE="THUMB" WND_BAR="BAR"
             IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="UP" X="110" Y="0" W="10" H="10"/>
        <BUTTON ID="DOWN" X="110" Y="40" W="10" H="10"/>
        <BUTTON ID="THUMB" X="110" Y="10" W="10" H="10"/>
        <FORM ID="BAR" W="6" H="1"/>
      </LIST2>
      <LIST2 ID="LONG_TRACK" W="120" H="50" ELEMENT_ID="ROW" BTN_UP="UP" BTN_DOWN="DOWN" BTN_MIDDLE="THUMB"
             IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="UP" X="110" Y="0" W="10" H="10"/>
        <BUTTON ID="DOWN" X="110" Y="100" W="10" H="10"/>
        <BUTTON ID="THUMB" X="110" Y="10" W="10" H="10"/>
      </LIST2>
    </XUI>)"));
    list = static_cast<CXUI_List2*>(manager->Activate(L"L", false, L""));
    ASSERT_NE(list, nullptr);
  }

  CXUI_List2* list = nullptr;
};

TEST_F(List2Test, AScrollButtonRemovingTheListsControlsEndsTheScroll) {
  for (int i = 1; i <= 5; ++i) ASSERT_NE(list->AddItem(Key(i), Named(L"r")), nullptr);
  list->VDisplay();
  list->GetControl(L"UP")->RegistScript(L"ON_L_BTN_DOWN", L"clear");
  List2Cleared() = list;
  XUI::Globals().scriptHook = &ClearList2Controls;
  // The point lies on UP, so the press runs the script, which takes the buttons away while the
  // list is still handling that press. The list must not touch them afterwards; the second click
  // meets a list with no button left.
  Click(115, 5);
  EXPECT_EQ(list->GetChildCount(), 0u);
  Click(115, 5);
  // The static outlives this test's list, so it is emptied here.
  List2Cleared() = nullptr;
}

TEST_F(List2Test, RowsAreKeyedUpdatedAndSelected) {
  Row* a = list->AddItem(Key(1), Named(L"a"));
  Row* b = list->AddItem(Key(2), Named(L"b"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(list->RowPitch(), 20);
  EXPECT_EQ(list->AddItem(Key(1), Named(L"a2")), a);
  EXPECT_EQ(a->name, L"a2");
  EXPECT_EQ(a->refreshed, 2);
  EXPECT_TRUE(list->SelectItem(Key(1)));
  EXPECT_TRUE(list->SelectItem(Key(2)));
  EXPECT_FALSE(a->selected);
  EXPECT_TRUE(b->selected);
  EXPECT_TRUE(list->RemoveItem(Key(2)));
  EXPECT_TRUE(list->SelectedKey() == Kt::GUID());
  list->VDisplay();
  EXPECT_EQ(list->ItemCount(), 1u) << "the removed row goes at the next layout";
  EXPECT_FALSE(list->SelectItem(Key(9)));
}

TEST_F(List2Test, ContentTallerThanTheListScrollsEvenWithAShortTrack) {
  for (int i = 1; i <= 4; ++i) list->AddItem(Key(i), Named(L"r"));
  list->SetScrollPos(30);
  EXPECT_TRUE(list->UpdateThumb());
  EXPECT_EQ(list->ScrollPos(), 30) << "80 pixels of rows in a 50-pixel list";
  list->VDisplay();
  // Four rows make 80 pixels, 30 more than the list. At offset 30 the first row is out of sight,
  // the second starts at 20 - 30 = -10, and the last two follow at 10 and 30.
  ASSERT_EQ(list->VisibleRows().size(), 3u);
  EXPECT_EQ(list->VisibleRows().front()->Location().y, -10);
  list->SetDisplayStartItem(9);
  // Index 9 is cut to the last row, 3 * 20 = 60; it takes UpdateThumb to bring the offset back
  // within the overflow of 30.
  EXPECT_EQ(list->ScrollPos(), 60);
  list->UpdateThumb();
  EXPECT_EQ(list->ScrollPos(), 30);
}

// The track runs from 10 to 90 (80 pixels) beside a list 50 high: rows
// taller than the list but no longer than the track are scrolled back to the
// top by every event pass that does not drag the thumb.
TEST_F(List2Test, AnEventPassScrollsBackContentNoLongerThanTheTrack) {
  auto* tall = static_cast<CXUI_List2*>(manager->Activate(L"LONG_TRACK", false, L""));
  ASSERT_NE(tall, nullptr);
  struct Case {
    int rows;
    int32_t offsetAfter;
  };
  // Three rows make 60 pixels and four make 80, both within the track's 80, so the offset falls to
  // 0. Five make 100 and keep their 10.
  for (const Case& c : {Case{3, 0}, Case{4, 0}, Case{5, 10}}) {
    SCOPED_TRACE(c.rows);
    tall->ClearItems();
    for (int i = 1; i <= c.rows; ++i) ASSERT_NE(tall->AddItem(Key(i), Named(L"r")), nullptr);
    tall->SetScrollPos(10);
    Globals().mousePos = POINT3INT(50, 20, 0);
    int32_t none = 0;
    tall->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(0, 0, 0), none);
    EXPECT_EQ(tall->ScrollPos(), c.offsetAfter);
  }
}

// A row removed and added again under its key before the next layout is a
// new item: the layout that drops the old one keeps the new one's index.
TEST_F(List2Test, ARowAddedAgainUnderItsKeyOutlivesTheOldOnesRemoval) {
  ASSERT_NE(list->AddItem(Key(1), Named(L"old")), nullptr);
  ASSERT_TRUE(list->RemoveItem(Key(1)));
  Row* again = list->AddItem(Key(1), Named(L"new"));
  ASSERT_NE(again, nullptr);
  list->VDisplay();
  EXPECT_EQ(list->ItemCount(), 1u);
  EXPECT_EQ(list->FindItem(Key(1)), again);
  ASSERT_EQ(list->VisibleRows().size(), 1u);
  EXPECT_EQ(list->VisibleRows().front(), again->Window());
}

TEST_F(List2Test, WheelStepsAndDetachAttach) {
  for (int i = 1; i <= 4; ++i) list->AddItem(Key(i), Named(L"r"));
  list->SetScrollPos(30);
  Globals().mousePos = POINT3INT(50, 20, 0);
  int32_t none = 0;
  // The third coordinate carries the wheel: one step up takes 3 off, 30 to 27. Once SCROLL_VALUE
  // is 20, one step down would give 47.
  list->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(0, 0, 1), none);
  EXPECT_EQ(list->ScrollPos(), 27);
  list->VRegistAttr(L"SCROLL_VALUE", L"20");
  list->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(0, 0, -1), none);
  EXPECT_EQ(list->ScrollPos(), 30) << "clamped to the overflow";

  list->SelectItem(Key(3));
  CXUI_List2::Contents held;
  list->DetachItems(held);
  EXPECT_EQ(list->ItemCount(), 0u);
  EXPECT_EQ(held.items.size(), 4u);
  list->AttachItems(held);
  EXPECT_EQ(list->ItemCount(), 4u);
  EXPECT_TRUE(list->SelectedKey() == Key(3));
}

}  // namespace

namespace {

using xuitest::XuiTest;
using namespace XUI;

TEST_F(XuiTest, TreeExpandsToItsItemsAndTicksThemCollapsed) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="R20" W="100" H="20"><SCRIPT ID="ON_TICK">tick</SCRIPT></FORM>
    <FORM ID="R30" W="100" H="30"/>
    <TREE ID="T" W="120" H="24" ITEM_Y="24" ELEMENT_ID="R20" IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1"/>
  </XUI>)"));
  auto* tree = static_cast<CXUI_Tree*>(manager->Activate(L"T", false, L""));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->GetChildCount(), 1u) << "the expansion button";
  tagListItem* first = tree->AddItem(L"ignored", 5);
  tree->VRegistAttr(L"ELEMENT_ID", L"R30");
  ASSERT_NE(first, nullptr);
  tagListItem* second = tree->AddItem(L"", 6);
  tree->VRegistAttr(L"ELEMENT_ID", L"R20");
  tagListItem* third = tree->AddItem(L"", 7);
  tree->SetExpand(true);
  // The tree's own 24 plus rows of 20, 30 and 20.
  EXPECT_EQ(tree->Height(), 94);
  tree->SetExpand(false);
  EXPECT_EQ(tree->Height(), 24);
  renderer.sprites.clear();
  xuitest::ScriptRuns().clear();
  tree->VTick(tree->LastTickTime() + 1);
  // Both R20 items tick although the tree is collapsed; R30 declares no script.
  EXPECT_EQ(xuitest::ScriptLog(), "tick@R20 tick@R20 ");
  EXPECT_EQ(tree->NextItem(third), nullptr);
  EXPECT_EQ(tree->PrevItem(second), first);
  EXPECT_EQ(tree->DeleteItem(third), nullptr);
  EXPECT_EQ(tree->GetItemCount(), 2);
  tree->ClearItems();
  // The numbers 0 to 2 were given out before. ClearItems does not start again at 0, unlike
  // VClearAllItem of CXUI_List.
  EXPECT_EQ(tree->AddItem(L"", 0)->iNo, 3) << "numbers keep rising";
}

// Rows and tree items hang off their list by the parent pointer only, so a
// surface they hold is given up by the list's own release.
TEST_F(XuiTest, ListRowsAndTreeItemsGiveUpTheirOffscreenSurfaces) {
  ASSERT_TRUE(Load(R"(<XUI>
    <FORM ID="ROW" W="100" H="20" USE_OFFSCREEN="1"/>
    <LIST2 ID="L" W="120" H="50" ELEMENT_ID="ROW"/>
    <TREE ID="T" W="120" H="24" ITEM_Y="24" ELEMENT_ID="ROW"/>
  </XUI>)"));
  auto* list = static_cast<CXUI_List2*>(manager->Activate(L"L", false, L""));
  auto* tree = static_cast<CXUI_Tree*>(manager->Activate(L"T", false, L""));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(tree, nullptr);
  Row* row = list->AddItem(Key(1), Named(L"a"));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Window(), nullptr);
  tagListItem* item = tree->AddItem(L"", 1);
  ASSERT_NE(item, nullptr);
  row->Window()->SetOffscreenSurface(41);
  item->pWnd->SetOffscreenSurface(42);
  resources.released.clear();
  list->VReleaseOffscreen();
  tree->VReleaseOffscreen();
  EXPECT_EQ(resources.released, (std::vector<XUI::ResourceHandle>{41, 42}));
  EXPECT_EQ(row->Window()->OffscreenSurface(), 0);
  EXPECT_EQ(item->pWnd->OffscreenSurface(), 0);
}

}  // namespace
