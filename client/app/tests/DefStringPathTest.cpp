/*
 * Checks how the client finds and loads its definition strings through an index file that maps ids
 * to string files. Each test writes the index and the string files into the XML folder of a
 * temporary working folder, calls LoadAllDefStringXML and reads the strings back from the
 * CTableDataManager singleton. The tests use different string numbers, so a string kept there by
 * one cannot pass for that of another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/app/QdOskavel.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/win32/WindowManager.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/TempDir.h"
#include "testing/ServiceRegionScope.h"

namespace {

class DefStringPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win32::WindowManager::Get().Reset();
    m_spApp = std::make_unique<QdOskavel>();
  }
  void TearDown() override {
    // The client goes before the window manager is reset, the reverse of the order in SetUp.
    m_spApp.reset();
    win32::WindowManager::Get().Reset();
  }
  // Files land in XML/, yet the tests hand the loader the bare name, so the loader has to add that
  // folder itself.
  void WriteXml(const std::string& kName, const std::string& kText) {
    vtest::WriteFile(m_kFolder.Above("XML/" + kName), kText);
  }
  // A definition-string file of one string.
  void WriteStrings(const std::string& kName, int iNumber, const std::string& kText) {
    // The text goes into the attribute unescaped, so callers must keep quotes, ampersands and
    // angle brackets out of it.
    WriteXml(kName, "<STRING_TABLE_LOCAL><TEXT ID=\"" + std::to_string(iNumber) + "\" Text=\"" + kText +
                        "\"/></STRING_TABLE_LOCAL>");
  }
  static std::wstring DefString(int iNumber) {
    std::wstring kText;
    // The call's result is dropped; a number that was not loaded is recognised by its empty text.
    Kt::TSingleton<CTableDataManager>::Instance().GetDefString(iNumber, kText);
    return kText;
  }

  apptest::WorkingFolder m_kFolder;
  std::unique_ptr<QdOskavel> m_spApp;
};

TEST_F(DefStringPathTest, TheFirstPathOfAnIdWinsWhateverTheCase) {
  // "Class" and "CLASS" count as one id. Both files exist, so the empty text of 710002 shows that
  // the second path was left unread, not that it could not be found.
  WriteXml("DefStringPath.xml",
           "<DEF_STRING_PATH><DEF_STRING ID=\"Class\">first.xml</DEF_STRING>"
           "<DEF_STRING ID=\"CLASS\">second.xml</DEF_STRING></DEF_STRING_PATH>");
  WriteStrings("first.xml", 710001, "first");
  WriteStrings("second.xml", 710002, "second");
  EXPECT_TRUE(m_spApp->LoadAllDefStringXML("DefStringPath.xml"));
  EXPECT_EQ(DefString(710001), L"first");
  EXPECT_EQ(DefString(710002), L"");
}

// The fallback works id by id, not block by block. ITEM has its regional file, so item.xml is not
// read; the regional file of SKILL is never written, so skill.xml is read although the JAPAN node
// names another.
TEST_F(DefStringPathTest, ALocalBlockTakesTheRegionsFilesAndFallsBackToTheDefaultOnes) {
  vtest::ServiceRegionScope kRegion("JAPAN");
  WriteXml("DefStringPath.xml",
           "<DEF_STRING_PATH><LOCAL>"
           "<NODE LOCAL=\"JAPAN\"><DEF_STRING ID=\"ITEM\">jp_item.xml</DEF_STRING>"
           "<DEF_STRING ID=\"SKILL\">jp_skill_missing.xml</DEF_STRING></NODE>"
           "<NODE LOCAL=\"DEFAULT\"><DEF_STRING ID=\"ITEM\">item.xml</DEF_STRING>"
           "<DEF_STRING ID=\"SKILL\">skill.xml</DEF_STRING></NODE>"
           "</LOCAL></DEF_STRING_PATH>");
  WriteStrings("jp_item.xml", 720001, "regional item");
  WriteStrings("item.xml", 720002, "default item");
  WriteStrings("skill.xml", 720003, "default skill");
  EXPECT_TRUE(m_spApp->LoadAllDefStringXML("DefStringPath.xml"));
  EXPECT_EQ(DefString(720001), L"regional item");
  EXPECT_EQ(DefString(720002), L"") << "the regional file of the id was read instead";
  EXPECT_EQ(DefString(720003), L"default skill") << "the regional file is missing";
}

TEST_F(DefStringPathTest, ALocalBlockWithOnlyItsDefaultUsesThosePaths) {
  // The index has no node for this region, so the DEFAULT node has to serve.
  vtest::ServiceRegionScope kRegion("KOREA");
  WriteXml("DefStringPath.xml",
           "<DEF_STRING_PATH><LOCAL><NODE LOCAL=\"DEFAULT\"><DEF_STRING ID=\"QUEST\">quest.xml</DEF_STRING></NODE>"
           "</LOCAL></DEF_STRING_PATH>");
  WriteStrings("quest.xml", 730001, "default quest");
  EXPECT_TRUE(m_spApp->LoadAllDefStringXML("DefStringPath.xml"));
  EXPECT_EQ(DefString(730001), L"default quest");
}

TEST_F(DefStringPathTest, AMissingPathFileIsAFailureAndAMissingStringFileIsPassedOver) {
  // The index has not been written yet, which is the one failure reported. Afterwards gone.xml is
  // absent as well, but the load still returns true and goes on to there.xml.
  EXPECT_FALSE(m_spApp->LoadAllDefStringXML("DefStringPath.xml"));
  WriteXml("DefStringPath.xml",
           "<DEF_STRING_PATH><DEF_STRING ID=\"A\">gone.xml</DEF_STRING><DEF_STRING ID=\"B\">there.xml</DEF_STRING>"
           "</DEF_STRING_PATH>");
  WriteStrings("there.xml", 740001, "there");
  EXPECT_TRUE(m_spApp->LoadAllDefStringXML("DefStringPath.xml"));
  EXPECT_EQ(DefString(740001), L"there");
}

}  // namespace
