// The help book: its pages of ten objects, five pages a group, moved by the
// navigation and page buttons, and the navigation shown only for more than
// one group.
#include "client/features/help/HelpBook.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "client/features/help/QdHelpSystem.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

std::string BookLayout() {
  std::string slots;
  // The IDs run from BTN_HELP_SLOT0 to BTN_HELP_SLOT9, one for each object on a page.
  for (int i = 0; i < 10; ++i) slots += "<BUTTON ID='BTN_HELP_SLOT" + std::to_string(i) + "' W='10' H='10'/>";
  return "<XUI><FORM ID='FRM_HELP_BOOK' W='400' H='400'><BUILD ID='BLD_BTN' X_COUNT='2' Y_COUNT='5'/>" + slots +
         "<FORM ID='FRM_PAGE' W='100' H='10'><CHECK_BUTTON ID='BTN_PAGE' W='10' H='10'/>"
         "<CHECK_BUTTON ID='CBTN_NUM' W='10' H='10'/>"
         "<BUILD ID='BLD_PAGENUM' TARGET_ID='CBTN_NUM' X_COUNT='5' Y_COUNT='1' X_GAB='12'/></FORM>"
         "<BUTTON ID='BTN_FIRST' W='10' H='10'/><BUTTON ID='BTN_END_BG' W='10' H='10'/></FORM></XUI>";
}

// Objects 101 on; the first one's title is text 7.
void LoadBook(int count) {
  std::string book = "<BOOK>";
  // Slot s of page p, both counted from 0, holds ID 101 + 10 * p + s: slot 9 of page 7 holds 180.
  for (int i = 1; i <= count; ++i) {
    book += "<HELP_OBJECT ID='" + std::to_string(100 + i) + "'" + (i == 1 ? " Title='7'" : "") + "/>";
  }
  TiXmlDocument document;
  document.Parse((book + "</BOOK>").c_str());
  g_kHelpSystem.Initialize(nullptr, &document);
}

class HelpBookTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(BookLayout()));
    texts.SetText(7, L"Guide");
    // The global lookup is kept here and put back in TearDown, because texts dies with the test
    // and the global must not point at it afterwards.
    keptTexts = g_pkTT;
    g_pkTT = &texts;
    book = manager->Activate(L"FRM_HELP_BOOK", false, L"");
    ASSERT_NE(book, nullptr);
  }
  // The page stays with the help system between openings of the book.
  void TearDown() override {
    g_kHelpSystem.GetPageControl().First();
    g_kHelpSystem.Clear();
    g_pkTT = keptTexts;
    XuiTest::TearDown();
  }
  // The IDs the page's buttons keep.
  std::vector<int32_t> Shown() {
    std::vector<int32_t> ids;
    for (int i = 0; i < 10; ++i) {
      // If nothing is copied, the -1 stays and tells such a button from a blank one, which keeps
      // 0.
      int32_t id = -1;
      book->GetControl(L"BTN_HELP_SLOT" + std::to_wstring(i))->CopyCustomDataTo(&id, sizeof(id));
      ids.push_back(id);
    }
    return ids;
  }
  // The page-number buttons as "text" for a shown one, "text*" for the
  // checked one, "-" for a hidden one.
  std::vector<std::wstring> Numbers() {
    std::vector<std::wstring> numbers;
    XUI::CXUI_Wnd* pages = book->GetControl(L"FRM_PAGE");
    for (int i = 0; i < 5; ++i) {
      auto* number = dynamic_cast<XUI::CXUI_CheckButton*>(pages->GetControl(L"CBTN_NUM" + std::to_wstring(i)));
      // A missing control, or one of another type, gives an empty list, so the comparison in the
      // test fails instead of a null pointer being used.
      if (number == nullptr) return {};
      numbers.push_back(!number->VIsVisible() ? L"-" : number->Text() + (number->GetCheckState() ? L"*" : L""));
    }
    return numbers;
  }
  static int32_t Page() { return g_kHelpSystem.GetPageControl().GetCurrentPage(); }

  QdTextLookup texts;
  XUI::CXUI_Wnd* book = nullptr;
  QdTextLookup* keptTexts = nullptr;
};

TEST_F(HelpBookTest, TheNavigationShowsOnlyBeyondOneGroupOfPages) {
  // Fifty objects fill five pages, exactly one group; the 51st opens a sixth page and with it a
  // second group.
  for (const auto& c : {std::pair<int, bool>{50, false}, {51, true}}) {
    LoadBook(c.first);
    HelpBook::InitHelpMain(book);
    EXPECT_EQ(book->GetControl(L"BTN_FIRST")->VIsVisible(), c.second) << c.first;
    EXPECT_EQ(book->GetControl(L"BTN_END_BG")->VIsVisible(), c.second) << c.first;
    g_kHelpSystem.Clear();
  }
}

TEST_F(HelpBookTest, GroupsMoveFivePagesAndTheLastPageEndsWithBlankButtons) {
  LoadBook(112);  // twelve pages, the last with two objects
  // The click functions get a button inside the book, as a script would pass it, and not the
  // book's form.
  XUI::CXUI_Wnd* slot = book->GetControl(L"BTN_HELP_SLOT3");
  HelpBook::OnClickHelpBeginPage(slot);
  EXPECT_EQ(Page(), 0);
  // From page 0 the steps land on 5 and 10. The next would be 15, which is held to the last page,
  // 11, and a further step stays there.
  for (int expected : {5, 10, 11, 11}) {
    HelpBook::OnClickHelpNextPage(slot, false);
    EXPECT_EQ(Page(), expected);
  }
  // Page 11 starts with the 111th object, so two IDs are left and the other eight buttons must be
  // reset to 0 rather than keep the page before.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{211, 212, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(book->GetControl(L"BTN_HELP_SLOT2")->Text(), L"");
  HelpBook::OnClickHelpNextPage(slot, true);
  // Page 11 belongs to the group that starts at 10, so going back lands on 5, the start of the
  // group before, and not on 11 - 5 = 6.
  EXPECT_EQ(Page(), 5);
  EXPECT_EQ(Shown()[0], 151);
  HelpBook::OnClickHelpBeginPage(slot);
  EXPECT_EQ(book->GetControl(L"BTN_HELP_SLOT0")->Text(), L"Guide");
  HelpBook::OnClickHelpEndPage(slot);
  EXPECT_EQ(Page(), 11);
}

TEST_F(HelpBookTest, EachRefillBringsThePageNumbersInLineWithTheGroupShown) {
  LoadBook(112);
  XUI::CXUI_Wnd* slot = book->GetControl(L"BTN_HELP_SLOT0");
  HelpBook::OnClickHelpNextPage(slot, false);
  // The buttons show the page index plus 1: the group from index 5 reads 6 to 10, with the current
  // page checked.
  EXPECT_EQ(Numbers(), (std::vector<std::wstring>{L"6*", L"7", L"8", L"9", L"10"}));
  HelpBook::OnClickHelpEndPage(slot);
  // The last group has only the indexes 10 and 11, so three number buttons are hidden.
  EXPECT_EQ(Numbers(), (std::vector<std::wstring>{L"11", L"12*", L"-", L"-", L"-"}));
}

TEST_F(HelpBookTest, APageButtonMovesWithinItsGroupUnlessItsPageIsShown) {
  LoadBook(112);
  auto* page = dynamic_cast<XUI::CXUI_CheckButton*>(book->GetControl(L"FRM_PAGE")->GetControl(L"BTN_PAGE"));
  ASSERT_NE(page, nullptr);
  HelpBook::OnClickHelpNextPage(page, false);
  // The build index is the button's place in the group: with the group starting at 5, index 2
  // means page 7. The checked state marks that page as already shown, so the first click moves
  // nothing.
  page->SetBuildIndex(2);
  page->SetCheckState(true);
  HelpBook::OnClickHelpPage(page);
  EXPECT_EQ(Page(), 5) << "its page is shown";
  page->SetCheckState(false);
  HelpBook::OnClickHelpPage(page);
  EXPECT_EQ(Page(), 7);
  EXPECT_EQ(Shown()[9], 180);
  HelpBook::OnClickHelpNextPage(page, false);
  // The step from page 7 went to 10, the start of the next group; index 4 would mean page 14,
  // beyond the last.
  page->SetBuildIndex(4);
  HelpBook::OnClickHelpPage(page);
  EXPECT_EQ(Page(), 11) << "held to the last page";
}

}  // namespace
