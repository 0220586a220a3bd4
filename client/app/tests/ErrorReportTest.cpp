/*
 * Checks how the client reports faults: message boxes, XML fault positions, the error code table,
 * debug and console output, and texts from the message file. The fixture swaps the engine's
 * message box hook for a recorder, so a report that would open a box lands in a shared list that
 * the tests read back. Log output is caught separately by channel captures, which must exist
 * before the call they are to hear. Ini files are written into a working folder between calls to
 * change the outcome.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdErrorCodeTable.h"
#include "client/app/tests/AppTestSupport.h"
#include "engine/system/NiMessageBox.h"

namespace {

struct ShownReport {
  std::string kText;
  std::string kCaption;
};

// One list for the whole program, because the hook is a plain function pointer and can carry no
// state of its own. SetUp empties it, so the counts in a test cover that test alone.
std::vector<ShownReport>& ShownReports() {
  static std::vector<ShownReport> kShown;
  return kShown;
}

int RecordReportBox(const char* pcText, const char* pcCaption, unsigned int) {
  ShownReports().push_back({pcText, pcCaption});
  // An arbitrary non-zero answer: QdError hands it back when the box was shown and returns 0 when
  // it was not, so the two can be told apart.
  return 7;
}

class ErrorReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShownReports().clear();
    // The earlier hook must be read before the recorder replaces it, or TearDown would have
    // nothing to restore.
    m_pfnPrevious = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&RecordReportBox);
  }
  void TearDown() override { NiSetMessageBoxHook(m_pfnPrevious); }

  apptest::WorkingFolder m_kFolder;
  NiMessageBoxFunction m_pfnPrevious = nullptr;
};

TEST_F(ErrorReportTest, TheBoxIsShownOnlyWhileShowMessageBoxIsOne) {
  apptest::ChannelCapture kLog(8);
  EXPECT_EQ(QdError("Start", "failed %d", 3), 7);  // no file: shown
  vtest::WriteFile(m_kFolder.Above("Config.ini"), "[DEBUG]\nShowMessageBox=0\n");
  EXPECT_EQ(QdError("Start", "quiet"), 0);
  // The value 2 keeps the box away too, so the setting is compared with 1 and not merely tested
  // for being non-zero.
  vtest::WriteFile(m_kFolder.Above("Config.ini"), "[debug]\nShowMessageBox=2\n");
  EXPECT_EQ(QdError("Start", "still quiet"), 0);
  ASSERT_EQ(ShownReports().size(), 1u);
  EXPECT_EQ(ShownReports()[0].kText, "failed 3");
  EXPECT_EQ(ShownReports()[0].kCaption, "Start");
  // A suppressed box does not suppress the log line.
  EXPECT_TRUE(kLog.Contains("[QdError] Start - quiet\n"));
}

TEST_F(ErrorReportTest, XmlFaultsNameTheirLineAndColumn) {
  TiXmlDocument kDocument("layout.xml");
  kDocument.Parse("<A>\n\n    <B/>\n</A>");
  const TiXmlElement* pkB = kDocument.RootElement()->FirstChildElement("B");
  QdXmlError("Read", pkB, "bad %s", "tag");
  ASSERT_EQ(ShownReports().size(), 1u);
  EXPECT_EQ(ShownReports()[0].kText, "[layout.xml]  Line[3] row[5] :\n[bad tag]");
}

// An entry without a name is skipped silently, so 1006 has no text. A repeated number is reported,
// yet the later text wins: 1005 reads "Replaced".
TEST_F(ErrorReportTest, ErrorCodeTextsNeedANamedErrno) {
  TiXmlDocument kDocument;
  kDocument.Parse(
      "<ERROR><ERRNO value=\"1005\" name=\"E_FULL\"><DESCRIPTION>Inventory full</DESCRIPTION></ERRNO>"
      "<ERRNO value=\"1006\"><DESCRIPTION>unnamed</DESCRIPTION></ERRNO>"
      "<ERRNO value=\"1005\" name=\"again\"><DESCRIPTION>Replaced</DESCRIPTION></ERRNO></ERROR>");
  // A name no parser would let through, as a damaged file could still hold.
  TiXmlElement kOdd("ERRNO");
  kOdd.SetAttribute("value", "1007");
  kOdd.SetAttribute("name", "x");
  kOdd.SetAttribute("a%s%n", "1");
  TiXmlElement kDescription("DESCRIPTION");
  kDescription.InsertEndChild(TiXmlText("odd"));
  // TinyXML inserts a copy, so the description must be complete before it goes into kOdd, and kOdd
  // before it goes into the document.
  kOdd.InsertEndChild(kDescription);
  kDocument.RootElement()->InsertEndChild(kOdd);
  QdErrorCodeTable kTable;
  EXPECT_TRUE(kTable.ParseXml(kDocument.RootElement()));
  EXPECT_EQ(kTable.GetTextW(1005), L"Replaced");
  EXPECT_EQ(kTable.GetTextW(1006), L"");
  EXPECT_EQ(kTable.GetTextW(1007), L"odd");
  EXPECT_EQ(kTable.GetTextW(4), L"");
  ASSERT_EQ(ShownReports().size(), 2u);
  EXPECT_EQ(ShownReports()[0].kText, "Same Text Table ID [1005] Exist");
  // The attribute's name is shown as it is, never used as a format.
  EXPECT_EQ(ShownReports()[1].kText, "a%s%n");
}

TEST_F(ErrorReportTest, AListStartingWithACommentIsPassedOver) {
  TiXmlDocument kDocument;
  kDocument.Parse("<ROOT><!-- note --><ERRNO value=\"1\" name=\"n\"><DESCRIPTION>t</DESCRIPTION></ERRNO></ROOT>");
  QdErrorCodeTable kTable;
  // The comment node itself is handed over, not the root. ParseXml still returns true but stores
  // nothing, not even the ERRNO that follows the comment.
  EXPECT_TRUE(kTable.ParseXml(kDocument.RootElement()->FirstChild()));
  EXPECT_EQ(kTable.GetTextW(1), L"");
}

TEST_F(ErrorReportTest, DebugStringsFollowTheDebugLevelAndTheConsoleIsOffByDefault) {
  apptest::ChannelCapture kLog(12);
  apptest::ChannelCapture kConsole(19);
  ClientSwitches().iOutPutDebugLevel = 2;
  QdOutputDebugString("level %d\n", 1);
  // The switches are shared by the whole program, so each is set back to 0 right after its use.
  ClientSwitches().iOutPutDebugLevel = 0;
  EXPECT_TRUE(kLog.Contains("[QdOutputDebugString] level 1\n"));
  QdWriteConsole("%s", "not shown");
  EXPECT_EQ(kConsole.Text(), "");
  ClientSwitches().iUseDebugConsole = 2;
  QdWriteConsole("%s", std::string(300, 'c').c_str());
  ClientSwitches().iUseDebugConsole = 0;
  // Of the 300 characters a run of 255 is found but none of 256, which fixes the cut at exactly
  // 255.
  EXPECT_EQ(kConsole.Text().find(std::string(256, 'c')), std::string::npos);
  EXPECT_NE(kConsole.Text().find(std::string(255, 'c')), std::string::npos);
}

TEST_F(ErrorReportTest, MessageFileTextsFallBackToTheirDefaults) {
  std::wstring kText;
  // The result is the length of the text delivered, here the 8 characters of "Fallback".
  EXPECT_EQ(QdGetMessageIniString(L"MESSAGE", L"GameTitle", kText, L"Fallback"), 8);
  EXPECT_EQ(kText, L"Fallback");
  vtest::WriteFile(m_kFolder.Here("message.ini"), "[MESSAGE]\nGameTitle=Vaelorn Online\n");
  // The same key is asked for again once the file exists, so this also fails if the first fallback
  // were remembered.
  QdGetMessageIniString(L"MESSAGE", L"GameTitle", kText, L"Fallback");
  EXPECT_EQ(kText, L"Vaelorn Online");
}

}  // namespace
