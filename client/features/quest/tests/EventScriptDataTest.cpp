// Event scripts from their XML and from the cache file written beside it:
// the case rules of the XML, the cache's byte form, which of the two is read,
// and the program's cache of loaded scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/features/quest/EventScriptCache.h"
#include "client/features/quest/QdEventScriptData.h"
#include "client/features/quest/QdEventScriptInstance.h"
#include "client/features/quest/tests/EventScriptTestSupport.h"
#include "client/script/feature/QdEventScriptCmd.h"
#include "testing/Fixture.h"

namespace {

using questtest::ShownBoxes;

// Goes through the iterators because the bytes contain zeros, at which a C string would end.
std::string CacheBytes(const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  return std::string(kBytes.begin(), kBytes.end());
}

// WAIT with TIME "1".
const char kWaitCache[] = "00 00 00 00 01 00 04 57 41 49 54 01 00 04 54 49 4D 45 01 31";

// Covers the case rules in one text. The element names CMD, Cmd and cmd all count as commands,
// while NOTE does not, which gives three. Once names are raised to upper case, other and Other are
// the same attribute. The last command has no type at all.
const char kThreeCmdXml[] =
    "<EVENT><CMD type=\"wait\" time=\"1\" Func=\"MyFunc\" other=\"MyFunc\" Other=\"second\"/>"
    "<NOTE/><Cmd TYPE=\"say\"/><cmd/></EVENT>";

class EventScriptDataTest : public questtest::EventFolderTest {};

TEST_F(EventScriptDataTest, AHandMadeCacheGivesItsCommands) {
  // No XML is written for event 3, so the command can have come from nowhere but the cache.
  WriteEventBin(3, CacheBytes(kWaitCache));
  QdEventScriptData kScript;
  ASSERT_TRUE(kScript.LoadFromFile(3));
  ASSERT_EQ(kScript.GetCmdCount(), 1u);
  EXPECT_EQ(kScript.GetCmd(0)->GetType(), "WAIT");
  // Asked for in lower case although the cache holds TIME, so the lookup does not depend on case.
  EXPECT_EQ(kScript.GetCmd(0)->GetAttr("time"), "1");
  // The cache bytes hold no event number; the command gets it from the load.
  EXPECT_EQ(kScript.GetCmd(0)->GetEventNo(), 3);
}

TEST_F(EventScriptDataTest, TheXmlKeepsTheCaseOfScriptValuesOnlyAndIsCached) {
  WriteEventXml(4, kThreeCmdXml);
  QdEventScriptData kScript;
  ASSERT_TRUE(kScript.LoadFromFile(4));
  ASSERT_EQ(kScript.GetCmdCount(), 3u);
  const QdEventScriptCmd& kWait = *kScript.GetCmd(0);
  EXPECT_EQ(kWait.GetType(), "WAIT");
  // FUNC names a script function, and Lua names are case-sensitive, so its value must stay as
  // written. The same value under OTHER is raised to upper case.
  EXPECT_EQ(kWait.GetAttr("FUNC"), "MyFunc");
  EXPECT_EQ(kWait.GetAttr("OTHER"), "MYFUNC") << "a repeated name keeps its first value";
  EXPECT_EQ(kScript.GetCmd(1)->GetType(), "SAY");
  EXPECT_EQ(kScript.GetCmd(1)->GetCmdNo(), 1) << "the skipped element takes no number";
  EXPECT_EQ(kScript.GetCmd(2)->GetType(), "");
  // The unknown element is reported without failing the load, and the repeated attribute is not
  // reported.
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].find("XmlParse: Incoreect Tag 'NOTE'"), std::string::npos) << ShownBoxes()[0];
  // Version, three commands; names in byte order.
  EXPECT_EQ(ReadEventBin(4), CacheBytes("00 00 00 00 03 00 "
                                        "04 57 41 49 54 03 00 "
                                        "04 46 55 4E 43 06 4D 79 46 75 6E 63 "
                                        "05 4F 54 48 45 52 06 4D 59 46 55 4E 43 "
                                        "04 54 49 4D 45 01 31 "
                                        "03 53 41 59 00 00 "
                                        "00 00 00"));
}

// Runs through which file exists, which is newer and whether the pack is in use, with one load per
// case.
TEST_F(EventScriptDataTest, TheNewerFileIsRead) {
  // The XML holds no command, the cache one: the count tells which was read.
  enum Read { kXmlRead, kCacheRead, kNothingRead };
  struct Case {
    const char* pcName;
    bool bXml, bBin, bPack;
    // In pack mode lXmlTime is the time of xml.dat, which then stands in for the loose XML in the
    // comparison.
    long lXmlTime, lBinTime;
    Read eRead;
  };
  // Equal times go to the cache. In "pack newer" the XML side wins with 200 against 100, but
  // xml.dat holds no readable pack, so the load fails and does not fall back to the cache.
  const std::vector<Case> kCases = {
      {"cache newer", true, true, false, 100, 200, kCacheRead}, {"xml newer", true, true, false, 200, 100, kXmlRead},
      {"equal", true, true, false, 100, 100, kCacheRead},       {"xml alone", true, false, false, 100, 0, kXmlRead},
      {"cache alone", false, true, false, 0, 100, kCacheRead},  {"neither", false, false, false, 0, 0, kNothingRead},
      {"pack newer", true, true, true, 200, 100, kNothingRead},  {"pack older", true, true, true, 50, 100, kCacheRead},
  };
  // The files of the case before are deleted first. That includes the cache, because reading an
  // XML writes one.
  for (const Case& kCase : kCases) {
    ::unlink(XmlFile("EventScript/Event5.XML").c_str());
    ::unlink(XmlFile("EventScript/Event5.BIN").c_str());
    ::unlink((m_kDir / "xml.dat").c_str());
    ClientSwitches().bUsePack = kCase.bPack;
    if (kCase.bXml) WriteEventXml(5, "<E/>");
    if (kCase.bPack) vtest::WriteFile(m_kDir / "xml.dat", "no pack");
    if (kCase.bBin) WriteEventBin(5, CacheBytes(kWaitCache));
    // In pack mode the loose XML's time plays no part.
    if (kCase.bXml) SetFileTime(XmlFile("EventScript/Event5.XML"), kCase.bPack ? 500 : kCase.lXmlTime);
    // Times are set after all files are written, as writing would renew them. The loose XML's 500
    // is later than the cache's 100, so "pack older" reads the cache only if that 500 is ignored
    // and the pack's 50 counts.
    if (kCase.bPack) SetFileTime(m_kDir / "xml.dat", kCase.lXmlTime);
    if (kCase.bBin) SetFileTime(XmlFile("EventScript/Event5.BIN"), kCase.lBinTime);
    QdEventScriptData kScript;
    const bool bLoaded = kScript.LoadFromFile(5);
    // An XML without commands still loads successfully, so a count of 0 means the XML and a failed
    // load means neither.
    const Read eRead = !bLoaded ? kNothingRead : kScript.GetCmdCount() == 1 ? kCacheRead : kXmlRead;
    EXPECT_EQ(eRead, kCase.eRead) << kCase.pcName;
  }
}

// The two files disagree on purpose, one command against three, so the count shows which was used.
TEST_F(EventScriptDataTest, ANewerCacheWinsOverALongerXmlUntilTheXmlChanges) {
  WriteEventXml(6, kThreeCmdXml);
  WriteEventBin(6, CacheBytes(kWaitCache));
  SetFileTime(XmlFile("EventScript/Event6.XML"), 100);
  SetFileTime(XmlFile("EventScript/Event6.BIN"), 200);
  QdEventScriptData kCached;
  ASSERT_TRUE(kCached.LoadFromFile(6));
  EXPECT_EQ(kCached.GetCmdCount(), 1u);
  // 300 is later than the cache's 200, so the second load parses the XML again.
  SetFileTime(XmlFile("EventScript/Event6.XML"), 300);
  QdEventScriptData kParsed;
  ASSERT_TRUE(kParsed.LoadFromFile(6));
  EXPECT_EQ(kParsed.GetCmdCount(), 3u);
  // The command count follows the four bytes of the version, low byte first: 3 is 03 00.
  EXPECT_EQ(ReadEventBin(6).substr(4, 2), CacheBytes("03 00")) << "rewritten";
}

TEST_F(EventScriptDataTest, ABadOrShortCacheFallsBackToTheXmlAndIsRewritten) {
  const std::vector<std::string> kBadCaches = {
      "01 00 00 00 01 00 04 57 41 49 54 00 00",        // another version
      "00 00 00 00 02 00 04 57 41 49 54 00 00",        // one command of two
      "00 00 00 00 01 00 04 57 41 49 54 01 00 04 54",  // cut inside a name
      "00 00 00",                                      // cut inside the version
  };
  for (const std::string& kBad : kBadCaches) {
    // Both files are written anew for each bad cache, because the round before replaced its cache
    // with a good one.
    WriteEventXml(7, "<E><CMD TYPE=\"SAY\"/></E>");
    WriteEventBin(7, CacheBytes(kBad));
    // The cache is dated later so that it is tried first; what is wrong inside it is then the
    // reason for turning to the XML.
    SetFileTime(XmlFile("EventScript/Event7.XML"), 100);
    SetFileTime(XmlFile("EventScript/Event7.BIN"), 200);
    QdEventScriptData kScript;
    ASSERT_TRUE(kScript.LoadFromFile(7)) << kBad;
    // The cache that promises two commands holds one whole WAIT. A count of 1 with type SAY shows
    // that nothing read before the failure is left over.
    ASSERT_EQ(kScript.GetCmdCount(), 1u) << kBad;
    EXPECT_EQ(kScript.GetCmd(0)->GetType(), "SAY") << kBad;
    EXPECT_EQ(ReadEventBin(7), CacheBytes("00 00 00 00 01 00 03 53 41 59 00 00")) << kBad;
  }
}

TEST_F(EventScriptDataTest, ATextTooLongForTheCacheIsKeptWholeAndNotCached) {
  // One character more than 255, the most that a one-byte length can state. FUNC is used because
  // its value keeps its case; under another name the text would come back in upper case.
  const std::string kLong(256, 'x');
  WriteEventXml(8, "<E><CMD TYPE=\"SAY\" FUNC=\"" + kLong + "\"/></E>");
  QdEventScriptData kScript;
  ASSERT_TRUE(kScript.LoadFromFile(8));
  EXPECT_EQ(kScript.GetCmd(0)->GetAttr("FUNC"), kLong);
  // access gives -1 when the file is not there, so not even a partial cache was left behind.
  EXPECT_EQ(::access(XmlFile("EventScript/Event8.BIN").c_str(), F_OK), -1);
}

TEST_F(EventScriptDataTest, TheProgramsCacheLoadsOnceAndReportsWhatItCannotLoad) {
  WriteEventXml(9, "<E><CMD TYPE=\"SAY\"/></E>");
  // This load also writes a cache file, so both files are deleted below before the second call can
  // show that the script came from memory.
  QdEventScriptData* pkFirst = GetEventScriptData(9);
  ASSERT_NE(pkFirst, nullptr);
  ::unlink(XmlFile("EventScript/Event9.XML").c_str());
  ::unlink(XmlFile("EventScript/Event9.BIN").c_str());
  EXPECT_EQ(GetEventScriptData(9), pkFirst) << "no file is opened again";
  EXPECT_EQ(GetEventScriptData(10), nullptr);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back(), "GetEventScriptData Failed: Event 10 LoadFromFile Failed.");
  // A reload works on scripts already held, and the failed load of 10 did not add one.
  EXPECT_FALSE(ReloadEventScriptData(10)) << "not in the cache";
}

TEST_F(EventScriptDataTest, AReloadIsRefusedWhileTheScriptRuns) {
  WriteEventXml(11, "<E><CMD TYPE=\"SAY\"/></E>");
  QdEventScriptData* pkScript = GetEventScriptData(11);
  ASSERT_NE(pkScript, nullptr);
  // The file now has two commands where the loaded script has one, so the count tells whether a
  // reload took place.
  WriteEventXml(11, "<E><CMD TYPE=\"SAY\"/><CMD TYPE=\"WAIT\"/></E>");
  // The first load wrote this cache moments ago. Dating it back makes the new XML the later file;
  // with equal times the old cache would be read again.
  SetFileTime(XmlFile("EventScript/Event11.BIN"), 100);
  {
    // A live instance raises the script's count to 1, and the end of this block brings it back to
    // 0.
    QdEventScriptInstance kRunning(pkScript);
    ShownBoxes().clear();
    EXPECT_FALSE(ReloadEventScriptData(11));
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{
                                "QdEventScriptData::Reload Failed: InstanceCount of Event 11 should be 0. current : 1"}));
    // The refusal comes before the script is touched: its old command is still there for the
    // running instance.
    EXPECT_EQ(pkScript->GetCmdCount(), 1u);
  }
  EXPECT_EQ(pkScript->GetInstanceCount(), 0);
  EXPECT_TRUE(ReloadEventScriptData(11));
  // Read through the pointer obtained before the reload: the same object is refilled, so pointers
  // to the script stay good.
  EXPECT_EQ(pkScript->GetCmdCount(), 2u);
}

TEST_F(EventScriptDataTest, AMissingFileIsReported) {
  QdEventScriptData kScript;
  EXPECT_FALSE(kScript.LoadFromFile(12));
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_NE(ShownBoxes().back().find("QdEventScriptData::LoadFromXml LoadFile() Failed [EventScript/Event12.XML]"),
            std::string::npos)
      << ShownBoxes().back();
}

// An event file of 100,000 nested commands overflowed the stack when its
// quest was accepted: it is now refused as a damaged file, and no cache is
// written for it.
TEST_F(EventScriptDataTest, AFileNestedTooDeepIsReportedAsDamaged) {
  // Each CMD opens inside the one before it, and the closing tags below match them, so the depth
  // is the one thing wrong with the text.
  std::string kDeep = "<EVENT>";
  for (int i = 0; i < 100000; ++i) kDeep += "<CMD TYPE=\"WAIT\">";
  for (int i = 0; i < 100000; ++i) kDeep += "</CMD>";
  WriteEventXml(13, kDeep + "</EVENT>");
  QdEventScriptData kScript;
  EXPECT_FALSE(kScript.LoadFromFile(13));
  // No command read on the way down may remain in the script after the refusal.
  EXPECT_EQ(kScript.GetCmdCount(), 0u);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_NE(ShownBoxes().back().find("QdEventScriptData::LoadFromXml LoadFile() Failed [EventScript/Event13.XML]"),
            std::string::npos)
      << ShownBoxes().back();
  EXPECT_FALSE(std::filesystem::exists(XmlFile("EventScript/Event13.BIN")));
}

}  // namespace
