/*
 * Checks the list, tree and builder parts of lwUIWnd, partly through script and partly through the
 * C++ wrapper on the same controls. Items come back as lwUIListItem values that a script may keep
 * after the item is gone, so much of the checking is about when such a value turns nil. Calls on a
 * control of another kind must add nothing and answer with nil, 0 or false. Each test starts with
 * an empty list and tree from SetUp.
 */
#include <string>

#include "client/uiscript/lwUIListItem.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/widgets/tagListItem.h"

namespace {

using uiscripttest::UIScriptTest;

class ListsAndTreesTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // Rows of the list and the tree are built from ROW20, 20 high, which the expanded tree's
    // height below depends on.
    LoadLayout(R"(<XUI>
      <FORM ID="ROW20" W="100" H="20"/>
      <FORM ID="FRM_LISTS" W="400" H="400">
        <LIST ID="LIST" W="120" H="50" ELEMENT_ID="ROW20"/>
        <TREE ID="TREE" W="200" H="30" ITEM_Y="30" ELEMENT_ID="ROW20"/>
        <BUILD ID="BUILD" X_COUNT="4" Y_COUNT="3" X_GAB="10" Y_GAB="5"/>
      </FORM>
    </XUI>)");
    form = Open(L"FRM_LISTS");
    ASSERT_NE(form, nullptr);
    Give("form", form);
    // Assigned without "local", so both names are Lua globals and stay known to the later script
    // calls of a test.
    RunScript("list = form:GetControl('LIST') tree = form:GetControl('TREE')");
    TakeLog();
  }
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(ListsAndTreesTest, ItemsAreAddedOnlyToTheirKindOfControl) {
  EXPECT_TRUE(Is("form:AddNewListItemChar('x'):IsNil() and form:GetListItemCount() == 0"));
  EXPECT_TRUE(Is("form:AddNewTreeItemChar('x'):IsNil() and tree:AddNewListItemChar('x'):IsNil()"));
  EXPECT_TRUE(Is("not list:AddNewListItemChar('alpha'):IsNil() and list:GetListItemCount() == 1"));
  EXPECT_TRUE(Is("TextOf(list:ListFirstItem():GetWnd():GetStaticText()) == 'alpha'"));
  // A new item already carries four bytes of custom data that read as 0, not an empty block.
  EXPECT_TRUE(Is("list:ListFirstItem():GetWnd():GetCustomDataAsInt() == 0 and "
                 "list:ListFirstItem():GetWnd():GetCustomDataSize() == 4"));
  // A nil text adds no item, so the count stays at 1.
  EXPECT_TRUE(Is("list:AddNewListItemChar(nil):IsNil() and list:GetListItemCount() == 1"));
}

// Exactly the count asked for: blank items added at the end, the surplus
// taken from the front; a window of another kind is left alone.
TEST_F(ListsAndTreesTest, TheItemCountIsMetAtTheEndOrFromTheFront) {
  // With i0, i1, i2 and a count of 1, i0 and i1 go and i2 is left as the first. Starting empty, a
  // count of 2 gives two blank items, and a negative count such as -4 works like 0.
  const struct {
    int32_t start;
    int32_t count;
    int32_t held;
    const wchar_t* first;  // the first item's text afterwards; null: none
  } cases[] = {{3, 5, 5, L"i0"}, {3, 3, 3, L"i0"}, {3, 1, 1, L"i2"}, {3, 0, 0, nullptr},
               {0, 2, 2, L""},   {2, -4, 0, nullptr}, {0, 0, 0, nullptr}};
  lwUIWnd list(form->GetControl(L"LIST"));
  for (const auto& c : cases) {
    // Packs the case into one number for failure messages: start 3 and count 5 show as 305, start
    // 2 and count -4 as 196.
    SCOPED_TRACE(c.start * 100 + c.count);
    // The same list serves every case, so what the case before left has to go first.
    list.ClearAllListItem();
    for (int32_t i = 0; i < c.start; ++i) list.AddNewListItemChar(("i" + std::to_string(i)).c_str());
    list.SetListItemCount(c.count);
    ASSERT_EQ(list.GetListItemCount(), c.held);
    XUI::tagListItem* first = list.ListFirstItem().GetItem();
    if (c.first == nullptr) {
      EXPECT_EQ(first, nullptr);
      continue;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pWnd->Text(), c.first);
    // Walks to the last item by asking for the next one until the answer is nil, because new blank
    // items must be at the end.
    XUI::tagListItem* last = first;
    while (list.ListNextItem(lwUIListItem(last)).GetItem() != nullptr) last = list.ListNextItem(lwUIListItem(last)).GetItem();
    if (c.count > c.start) EXPECT_EQ(last->pWnd->Text(), L"") << "added blank at the end";
  }
  // SetListItemCount is for lists only: the tree keeps its one item although 4 were asked for.
  lwUIWnd tree(form->GetControl(L"TREE"));
  tree.AddNewTreeItemChar("t");
  tree.SetListItemCount(4);
  EXPECT_EQ(tree.GetTreeItemCount(), 1);
  lwUIWnd(form).SetListItemCount(2);
  EXPECT_EQ(lwUIWnd(form).GetListItemCount(), 0);
}

TEST_F(ListsAndTreesTest, SearchesFindTheFirstItemOfAText) {
  lwUIWnd list(form->GetControl(L"LIST"));
  // Equal texts are allowed and give two separate items; a search returns the one added first.
  XUI::tagListItem* first = list.AddNewListItemChar("same").GetItem();
  XUI::tagListItem* second = list.AddNewListItemChar("same").GetItem();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(list.ListFindItem("same").GetItem(), first);
  EXPECT_EQ(list.ListNextItem(lwUIListItem(first)).GetItem(), second);
  // Stepping past the last item and stepping from a nil item both end in nil, so a loop can stop
  // on IsNil.
  EXPECT_TRUE(list.ListNextItem(lwUIListItem(second)).IsNil());
  EXPECT_TRUE(list.ListNextItem(lwUIListItem()).IsNil());
  EXPECT_TRUE(list.ListFindItem("").IsNil());
  // The search minds upper and lower case: 'Same' does not match 'same'.
  EXPECT_TRUE(Is("list:ListFindItem('Same'):IsNil() and not list:ListFindItem('same'):IsNil()"));
}

TEST_F(ListsAndTreesTest, ValuesOfDeletedOrClearedItemsReadNil) {
  RunScript("a = list:AddNewListItemChar('a') b = list:AddNewListItemChar('b')");
  // The second delete gets a value whose item is already gone; it must do nothing, which leaves b
  // as the one item.
  RunScript("list:ListDeleteItem(a) list:ListDeleteItem(a)");
  EXPECT_TRUE(Is("a:IsNil() and a:GetWnd():IsNil() and list:GetListItemCount() == 1 and not b:IsNil()"));
  // The window is taken before the clear, so the check below covers a window value outliving its
  // item as well as the item value itself.
  RunScript("bw = b:GetWnd() list:ClearAllListItem()");
  EXPECT_TRUE(Is("b:IsNil() and bw:IsNil() and list:GetListItemCount() == 0 and list:ListFirstItem():IsNil()"));
  // The list's running numbers start again after a clear.
  lwUIWnd value(form->GetControl(L"LIST"));
  EXPECT_EQ(value.AddNewListItemChar("c").GetItem()->iNo, 0);
  RunScript("t = tree:AddNewTreeItemChar('t') tree:ClearAllTreeItem()");
  EXPECT_TRUE(Is("t:IsNil() and tree:GetTreeItemCount() == 0"));
}

TEST_F(ListsAndTreesTest, ATreeGrowsByItsItemsWhenExpanded) {
  RunScript("for i = 1, 3 do tree:AddNewTreeItemChar('row' .. i) end");
  EXPECT_TRUE(Is("tree:GetTreeItemCount() == 3 and not tree:IsExpandTree()"));
  RunScript("tree:ExpandTree()");
  // The closed tree is 30 high and each of the three rows adds 20, so 30 + 3 * 20 = 90. The width
  // stays at 200.
  EXPECT_TRUE(Is("tree:IsExpandTree() and tree:GetSize():GetX() == 200 and tree:GetSize():GetY() == 90"));
  RunScript("tree:CollapseTree()");
  EXPECT_TRUE(Is("not tree:IsExpandTree() and tree:GetSize():GetY() == 30"));
  EXPECT_TRUE(Is("TextOf(tree:TreeFirstItem():GetWnd():GetStaticText()) == 'row1'"));
  // Deleting the first item moves the start to row2, and the link from there to row3 must survive.
  RunScript("tree:TreeDeleteItem(tree:TreeFirstItem())");
  EXPECT_TRUE(Is("TextOf(tree:TreeFirstItem():GetWnd():GetStaticText()) == 'row2' and "
                 "TextOf(tree:TreeNextItem(tree:TreeFirstItem()):GetWnd():GetStaticText()) == 'row3'"));
  EXPECT_TRUE(Is("form:GetTreeItemCount() == 0 and not form:IsExpandTree() and form:TreeFirstItem():IsNil()"));
  // The tree calls on a form answer neutrally but leave an assertion in the log; only the start of
  // that line is compared.
  EXPECT_NE(TakeLog().find("[ASSERT](lwUIWnd::GetTreeItemCount-"), std::string::npos);
}

TEST_F(ListsAndTreesTest, BuildersAnswerTheirGrid) {
  // The grid has 4 columns and 3 rows, so 4 * 3 = 12 places.
  EXPECT_TRUE(Is("form:GetControl('BUILD'):GetBuildNumberCount() == 12 and form:GetBuildNumberCount() == 0"));
  EXPECT_TRUE(Is("form:GetControl('BUILD'):GetBuildCount():GetX() == 4 and "
                 "form:GetControl('BUILD'):GetBuildGab():GetY() == 5 and form:GetBuildGab():GetX() == 0"));
  // The build index is kept by a plain form too, unlike the grid values, which read 0 there.
  RunScript("form:SetBuildIndex(7)");
  EXPECT_TRUE(Is("form:GetBuildIndex() == 7"));
  EXPECT_TRUE(Is("form:GetSelectGuid():IsNil() and not form:SetSelect(GUID())"));
}

}  // namespace
