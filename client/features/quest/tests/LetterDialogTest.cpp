// The letter dialog: a text of the text table in pages split at "%%", the
// page counter and the page turning.
#include <gtest/gtest.h>

#include <string>

#include "client/features/quest/QdLetterDialog.h"
#include "client/script/QdTextLookup.h"
#include "xui/tests/XuiFixture.h"

namespace {

// The dialog finds its text and its page counter by these IDs, so the tests can read both back
// through Control.
constexpr const char* kLetterLayout = R"(<XUI>
  <FORM ID="FRM_LETTER_1" W="300" H="200">
    <FORM ID="FRM_PAGE" W="60" H="12"/>
    <FORM ID="FRM_TEXT" W="280" H="160"/>
  </FORM>
</XUI>)";

class LetterDialogTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLetterLayout));
    // The doubled separator leaves an empty piece between "friend," and "farewell". Empty pieces
    // make no page, so this text has three pages and not four.
    m_kTexts.SetText(1, L"Dear%%friend,%%%%farewell");
    m_kTexts.SetText(2, L"One page");
    // Nothing but a separator: both pieces are empty, which leaves a letter of no pages.
    m_kTexts.SetText(3, L"%%");
    g_pkTT = &m_kTexts;
  }
  void TearDown() override {
    // The global points into this fixture, so it is cleared before the fixture and its texts are
    // destroyed.
    g_pkTT = nullptr;
    XuiTest::TearDown();
  }
  XUI::CXUI_Wnd* Control(const wchar_t* pcName) {
    // The window is looked up on each call, and null comes back while no letter is open.
    XUI::CXUI_Wnd* pkLetter = manager->FindActive(L"FRM_LETTER_1");
    return pkLetter != nullptr ? pkLetter->GetControl(pcName) : nullptr;
  }

  QdTextLookup m_kTexts;
  QdLetterDialog m_kLetter;
};

TEST_F(LetterDialogTest, ThreePiecesMakeThreePagesTurnedOneAtATime) {
  ASSERT_TRUE(m_kLetter.CallNewLetter(1));
  ASSERT_NE(Control(L"FRM_TEXT"), nullptr);
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"Dear");
  EXPECT_EQ(Control(L"FRM_PAGE")->Text(), L"{C=0xFF2d6ea5/} 1{C=0xFF482e26/}/ 3");
  EXPECT_TRUE(Control(L"FRM_PAGE")->VIsVisible());
  // A marker the dialog would overwrite on any redraw. If it survives the next call, the page was
  // not drawn again.
  Control(L"FRM_TEXT")->VSetText(L"untouched");
  m_kLetter.PrevPage();
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"untouched") << "no page before the first, no redraw";
  m_kLetter.NextPage();
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"friend,");
  m_kLetter.NextPage();
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"farewell") << "two separators in a row add no page";
  EXPECT_EQ(Control(L"FRM_PAGE")->Text(), L"{C=0xFF2d6ea5/} 3{C=0xFF482e26/}/ 3");
  Control(L"FRM_TEXT")->VSetText(L"untouched");
  m_kLetter.NextPage();
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"untouched");
  // The page index counts from 0 while the counter on screen counts from 1, so index 2 is the page
  // shown as "3/ 3".
  EXPECT_EQ(m_kLetter.GetCurPage(), 2);
}

TEST_F(LetterDialogTest, AOnePageLetterHidesTheCounter) {
  ASSERT_TRUE(m_kLetter.CallNewLetter(2));
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"One page");
  EXPECT_FALSE(Control(L"FRM_PAGE")->VIsVisible());
}

TEST_F(LetterDialogTest, ALetterWithoutPagesIsRefusedAndTheDialogStays) {
  ASSERT_TRUE(m_kLetter.CallNewLetter(1));
  // Moving to the second page first makes a reset visible: a refused letter that still touched the
  // dialog would put the index back to 0 or change the text.
  m_kLetter.NextPage();
  EXPECT_FALSE(m_kLetter.CallNewLetter(3)) << "the separator alone";
  EXPECT_FALSE(m_kLetter.CallNewLetter(4)) << "no text";
  EXPECT_EQ(m_kLetter.GetCurPage(), 1);
  EXPECT_EQ(Control(L"FRM_TEXT")->Text(), L"friend,");
}

}  // namespace

TEST(LetterTextFormatTest, FormatsIntoTheLetterBufferAndRefusesWhatDoesNotFit) {
  wchar_t buffer[QdLetterDialog::kLetterTextUnits];
  // Windows wide-printf: %s is wide text, %S narrow.
  EXPECT_EQ(QdLetterDialog::FormatLetterText(buffer, L"%s has %d of %S", L"Mina", 3, "7"), 15);
  EXPECT_EQ(std::wstring(buffer), L"Mina has 3 of 7");

  struct Case {
    const char* name;
    std::wstring text;
  };
  // 1023 characters and the terminator fill the buffer; one more is refused.
  const Case cases[] = {{"fills the buffer", std::wstring(1023, L'a')}, {"one too many", std::wstring(1024, L'a')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int written = QdLetterDialog::FormatLetterText(buffer, L"%s", c.text.c_str());
    // The terminator needs a unit of its own, so a text fits only while its length is below the
    // buffer's size: 1023 passes and 1024 does not.
    if (c.text.size() < QdLetterDialog::kLetterTextUnits) {
      EXPECT_EQ(written, static_cast<int>(c.text.size()));
      EXPECT_EQ(std::wstring(buffer), c.text);
    } else {
      EXPECT_EQ(written, -1);
      // A refused text leaves an empty string, not the part that would have fitted.
      EXPECT_EQ(std::wstring(buffer), L"");
    }
  }

  // A conversion without its argument never reads past the arguments.
  EXPECT_EQ(QdLetterDialog::FormatLetterText(buffer, L"%s and %s", L"one"), -1);
  // Nothing of the part already formatted, "one and ", is left behind.
  EXPECT_EQ(std::wstring(buffer), L"");
}
