// Definition strings from XML: UTF-8 texts, duplicate and empty entries,
// the encoding switch, folder loads, and the lookups with the text-number
// display.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/tests/TableLogCapture.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

const char kUtf8Strings[] = "rules/tables/tests/data/defstrings/strings_utf8.xml";
const char kLatin1Strings[] = "rules/tables/tests/data/defstrings/latin1_bytes.xml";

// False also when the file cannot be loaded. The document is destroyed on return, so the lookups
// made afterwards rely on texts the manager holds itself.
bool Parse(CTableDataManager& manager, const char* fixture) {
  TiXmlDocument document;
  if (!document.LoadFile(vtest::RepoPath(fixture).c_str())) return false;
  return manager.ParseDefStringNode(document.FirstChild());
}

// The marker lets one comparison tell a number with no string from a wrong text.
std::wstring Text(const CTableDataManager& manager, int number) {
  std::wstring text;
  return manager.GetDefString(number, text) ? text : L"<absent>";
}

TEST(DefStringTest, Utf8DocumentKeepsTheFirstOfDuplicateNumbers) {
  tabletest::TableLogCapture log;
  CTableDataManager manager;
  ASSERT_TRUE(Parse(manager, kUtf8Strings));
  EXPECT_EQ(Text(manager, 100), L"\u00c9p\u00e9e longue");
  // Attribute names in any case; a text that looks like a format is a text.
  EXPECT_EQ(Text(manager, 101), L"\u706b\u306e\u5263 %s%n");
  EXPECT_EQ(Text(manager, 104), L"nested");
  // Number 0, an empty or missing text, and elements under other parents.
  EXPECT_EQ(manager.Table<tablepos::kDefStrings>().size(), 3u);
  EXPECT_TRUE(log.Saw(L"[CTableDataManager::ParseTEXTElement]-["));
  EXPECT_TRUE(log.Saw(L"] DefString Duplicated StringNo[100]"));
  // Entries dropped for number 0 or for an empty text must not be logged as duplicates, hence
  // exactly one line.
  EXPECT_EQ(log.Count(L"Duplicated"), 1);
}

TEST(DefStringTest, Utf8DeclarationHoldsForLaterDocuments) {
  // Without it the text goes through the code page, which refuses the byte.
  CTableDataManager plain;
  // A refused text does not fail the parse: the call still returns true and only the entry is
  // missing.
  ASSERT_TRUE(Parse(plain, kLatin1Strings));
  EXPECT_EQ(Text(plain, 200), L"<absent>");

  // Order matters here: the document that declares UTF-8 goes first, and the manager carries that
  // setting into the next one. The byte that is not valid UTF-8 then becomes U+FFFD instead of
  // costing the whole entry.
  CTableDataManager utf8;
  ASSERT_TRUE(Parse(utf8, kUtf8Strings));
  ASSERT_TRUE(Parse(utf8, kLatin1Strings));
  EXPECT_EQ(Text(utf8, 200), L"caf\ufffd");
}

TEST(DefStringTest, FolderLoadReadsEachXmlFileAndReportsBrokenOnes) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "strings.xml", vtest::ReadFile(vtest::RepoPath(kUtf8Strings)));
  // Well-formed, so only its name with a second dot can keep it out. The files use different
  // numbers, so a lookup shows which of them was read.
  vtest::WriteFile(dir / "two.dots.xml", "<TEXT ID=\"300\" Text=\"skipped\"/>");
  // The element is never closed. The load error is logged, yet the folder load as a whole still
  // succeeds.
  vtest::WriteFile(dir / "broken.xml", "<TEXT ID=\"301\" Text=\"x\">");
  vtest::WriteFile(dir / "notes.txt", "<TEXT ID=\"302\" Text=\"not xml\"/>");
  tabletest::TableLogCapture log;
  CTableDataManager manager;
  ASSERT_TRUE(manager.LoadAllDefStringXMLInFolder(vtest::Wide(dir.Path() + "/")));
  EXPECT_EQ(Text(manager, 100), L"\u00c9p\u00e9e longue");
  EXPECT_EQ(Text(manager, 300), L"<absent>");
  EXPECT_EQ(Text(manager, 302), L"<absent>");
  EXPECT_TRUE(log.Saw(L"broken.xml XML Load Error : "));

  vtest::TempDir empty;
  EXPECT_FALSE(manager.LoadAllDefStringXMLInFolder(vtest::Wide(empty.Path() + "/")));
  EXPECT_TRUE(log.Saw(L"Exist no file in directory"));
}

// The program-wide display and manager, put back as they were.
class DefStringLookupTest : public testing::Test {
 protected:
  // Runs before each test on the shared manager. When several tests run in one process, 7001 and
  // 7002 are already there from the second test on, and the first texts stay.
  void SetUp() override {
    TiXmlDocument document;
    document.Parse(u8"<TEXT ID=\"7001\" Text=\"Sword %d\"/><TEXT ID=\"7002\" Text=\"Burn\"/>");
    Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
  }
  // The singletons outlive the test, so switches, kept texts and installed seams would otherwise
  // leak into the next one.
  void TearDown() override {
    display.SetVisibleClassNo(false);
    display.SetTextDebug(false);
    display.SetQuestTextDebug(false);
    display.Clear();
    seams = TableDataSeams();
  }

  DecoratedTexts& display = Kt::TSingleton<DecoratedTexts>::Instance();
  TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
};

TEST_F(DefStringLookupTest, TextsComeDecoratedOnlyWhenTheSwitchIsOn) {
  const wchar_t* text = L"unchanged";
  EXPECT_FALSE(GetDefString(7999, text));
  // A failed lookup returns false and leaves the caller's pointer alone.
  EXPECT_STREQ(text, L"unchanged");
  ASSERT_TRUE(GetDefString(7001, text));
  EXPECT_STREQ(text, L"Sword %d");

  // This switch alone decorates definition strings; visible numbers, which interface texts also
  // need, stay off. The manager's own lookup below still gives the plain text.
  display.SetTextDebug(true);
  ASSERT_TRUE(GetDefString(7001, text));
  EXPECT_STREQ(text, L"D7001.Sword %d");
  std::wstring plain;
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().GetDefString(7001, plain));
  EXPECT_EQ(plain, L"Sword %d");
}

TEST_F(DefStringLookupTest, InterfaceTextsShowNumbersOnlyWhileNumbersAreVisible) {
  struct Case {
    bool visible, text, quest;
    int number;
    const wchar_t* shown;
  };
  // Nothing is decorated unless numbers are visible. Then the number picks the switch: 1234
  // follows the text switch and 550000 the quest switch. 599999 still follows the quest switch,
  // while 600000 with the same switches comes back plain.
  const Case cases[] = {
      {false, true, true, 1234, L"OK"},
      {false, true, true, 550000, L"OK"},
      {true, true, false, 1234, L"T1234.OK"},
      {true, true, false, 550000, L"OK"},
      {true, false, true, 550000, L"T550000.OK"},
      {true, false, true, 1234, L"OK"},
      {true, true, true, 499999, L"T499999.OK"},
      {true, false, true, 599999, L"T599999.OK"},
      {true, false, true, 600000, L"OK"},
  };
  const std::wstring text = L"OK";
  for (const Case& c : cases) {
    display.SetVisibleClassNo(c.visible);
    display.SetTextDebug(c.text);
    display.SetQuestTextDebug(c.quest);
    EXPECT_EQ(DecorateTextTableText(c.number, text), c.shown) << c.visible << c.text << c.quest << " " << c.number;
  }
  display.SetVisibleClassNo(false);
  // An undecorated result is a reference to the argument, so the string passed in must outlive its
  // use.
  EXPECT_EQ(&DecorateTextTableText(1234, text), &text) << "undecorated, the text itself";
}

TEST_F(DefStringLookupTest, DecoratedTextsAreKeptUntilCleared) {
  display.SetVisibleClassNo(true);
  display.SetTextDebug(true);
  // The argument is a temporary, but with both switches on the reference is to the kept text. That
  // text is found by number, so passing "new" for 42 still gives "T42.old" until the texts are
  // cleared.
  const std::wstring& first = DecorateTextTableText(42, L"old");
  EXPECT_EQ(DecorateTextTableText(42, L"new"), L"T42.old");
  EXPECT_EQ(&DecorateTextTableText(42, L"new"), &first);
  ClearDecoratedTexts();
  EXPECT_EQ(DecorateTextTableText(42, L"new"), L"T42.new");
}

TEST_F(DefStringLookupTest, ItemAndEffectNamesGoThroughTheirDefinitions) {
  const wchar_t* name = nullptr;
  // With no seam installed the item has no name number, so the lookup fails.
  EXPECT_FALSE(GetItemName(1, name));
  // Sets the name number for any item but returns true only for item 1, so the failure for item 2
  // shows that the return value decides.
  seams.itemNameNo = [](int itemNo, int& nameNo) {
    nameNo = 7001;
    return itemNo == 1;
  };
  // Succeeds with 7999, which has no definition string, so the effect name fails at the second
  // step, the text lookup.
  seams.effectNameNo = [](int, int& nameNo) {
    nameNo = 7999;
    return true;
  };
  ASSERT_TRUE(GetItemName(1, name));
  EXPECT_STREQ(name, L"Sword %d");
  EXPECT_FALSE(GetItemName(2, name));
  EXPECT_FALSE(GetEffectName(5, name));
}

}  // namespace
