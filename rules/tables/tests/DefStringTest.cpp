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

bool Parse(CTableDataManager& manager, const char* fixture) {
  TiXmlDocument document;
  if (!document.LoadFile(vtest::RepoPath(fixture).c_str())) return false;
  return manager.ParseDefStringNode(document.FirstChild());
}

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
  EXPECT_EQ(log.Count(L"Duplicated"), 1);
}

TEST(DefStringTest, Utf8DeclarationHoldsForLaterDocuments) {
  // Without it the text goes through the code page, which refuses the byte.
  CTableDataManager plain;
  ASSERT_TRUE(Parse(plain, kLatin1Strings));
  EXPECT_EQ(Text(plain, 200), L"<absent>");

  CTableDataManager utf8;
  ASSERT_TRUE(Parse(utf8, kUtf8Strings));
  ASSERT_TRUE(Parse(utf8, kLatin1Strings));
  EXPECT_EQ(Text(utf8, 200), L"caf\ufffd");
}

TEST(DefStringTest, FolderLoadReadsEachXmlFileAndReportsBrokenOnes) {
  vtest::TempDir dir;
  vtest::WriteFile(dir / "strings.xml", vtest::ReadFile(vtest::RepoPath(kUtf8Strings)));
  vtest::WriteFile(dir / "two.dots.xml", "<TEXT ID=\"300\" Text=\"skipped\"/>");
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
  void SetUp() override {
    TiXmlDocument document;
    document.Parse(u8"<TEXT ID=\"7001\" Text=\"Sword %d\"/><TEXT ID=\"7002\" Text=\"Burn\"/>");
    Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
  }
  void TearDown() override {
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
  EXPECT_STREQ(text, L"unchanged");
  ASSERT_TRUE(GetDefString(7001, text));
  EXPECT_STREQ(text, L"Sword %d");

  display.SetTextDebug(true);
  ASSERT_TRUE(GetDefString(7001, text));
  EXPECT_STREQ(text, L"D7001.Sword %d");
  std::wstring plain;
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().GetDefString(7001, plain));
  EXPECT_EQ(plain, L"Sword %d");

  // Quest texts of the interface follow their own switch.
  const wchar_t quest[] = L"Find the key";
  EXPECT_EQ(DecorateTextTableText(550000, quest), quest);
  EXPECT_STREQ(DecorateTextTableText(1234, L"OK"), L"T1234.OK");
  display.SetQuestTextDebug(true);
  display.SetTextDebug(false);
  EXPECT_STREQ(DecorateTextTableText(550000, quest), L"T550000.Find the key");
  EXPECT_STREQ(DecorateTextTableText(1234, L"OK"), L"OK");
}

TEST_F(DefStringLookupTest, DecoratedTextsAreKeptUntilCleared) {
  display.SetTextDebug(true);
  const wchar_t* first = DecorateTextTableText(42, L"old");
  EXPECT_STREQ(DecorateTextTableText(42, L"new"), L"T42.old");
  EXPECT_EQ(DecorateTextTableText(42, L"new"), first);
  ClearDecoratedTexts();
  EXPECT_STREQ(DecorateTextTableText(42, L"new"), L"T42.new");
}

TEST_F(DefStringLookupTest, ItemAndEffectNamesGoThroughTheirDefinitions) {
  const wchar_t* name = nullptr;
  EXPECT_FALSE(GetItemName(1, name));
  seams.itemNameNo = [](int itemNo, int& nameNo) {
    nameNo = 7001;
    return itemNo == 1;
  };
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
