/*
 * Runs the XML loader and the object factory against small files written into a scratch working
 * folder. The fixture's SetUp closes the packs, destroys the loader, refills the factory and
 * writes path.xml with the documents it lists, so a loader that a test gets afterwards reads this
 * index. Objects come back as RecordingObject instances, whose kind, element and read count tell
 * which creator ran and what was read. Error reports are checked through channel captures, which
 * have to be opened before the call that is expected to write to them. The factory test at the end
 * uses a factory of its own instead of the fixture.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "base/files/QdDataPackManager.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdIXmlObject.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "client/app/tests/AppTestSupport.h"
#include "platform/win32/MessageBox.h"
#include "testing/TempDir.h"
#include "testing/ServiceRegionScope.h"

namespace {

// An object that keeps what it read.
class RecordingObject : public QdIXmlObject {
 public:
  explicit RecordingObject(std::string kKind = "") : m_kKind(std::move(kKind)) {}
  // Fails just for a node whose value is BROKEN, which is how a test brings about a failed parse.
  // A null node, or one without a value, counts as an empty name and succeeds. The read is counted
  // before the result is decided, so a failed parse raises m_iReads as well.
  bool ParseXml(const TiXmlNode* pkNode, void*, bool bUtf8) override {
    m_kElement = pkNode && pkNode->Value() ? pkNode->Value() : "";
    m_bUtf8 = bUtf8;
    ++m_iReads;
    return m_kElement != "BROKEN";
  }
  std::string m_kKind;
  std::string m_kElement;
  bool m_bUtf8 = false;
  int m_iReads = 0;
};

// One static record stands in for an object that lives outside the loader. It must not be deleted,
// and what it recorded stays from one test to the next.
RecordingObject& SharedRecord() {
  static RecordingObject kRecord("shared");
  return kRecord;
}

class XmlLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loose files first, whatever an application made before left behind.
    ClientSwitches().bUsePack = false;
    Kt::QdDataPackManager::CloseAllPacks();
    // With the old loader gone, the next Get makes one that reads the path.xml written below
    // instead of keeping the index of an earlier test.
    QdXmlLoader::Destroy();
    QdXmlObjectFactory::Instance().Clear();
    QdXmlObjectFactory& kFactory = QdXmlObjectFactory::Instance();
    kFactory.Register("THING", [] { return static_cast<QdIXmlObject*>(new RecordingObject("new")); }, false);
    kFactory.Register("BROKEN", [] { return static_cast<QdIXmlObject*>(new RecordingObject("new")); }, false);
    // True marks an object that is not newly made: this creator hands out the same static record
    // each time. The creators above allocate on every call and pass false.
    kFactory.Register("TABLE", [] { return static_cast<QdIXmlObject*>(&SharedRecord()); }, true);
    for (const char* pcKind : {"ACTOR", "NPC", "MONSTER", "PET", "OBJECT", "MYHOME", "SUMMONED", "SUB_PLAYER"}) {
      // The lambda captures this string by value, so each creator still has its own kind after the
      // loop has ended.
      const std::string kKind = pcKind;
      kFactory.RegisterActorKind(kKind, [kKind] { return static_cast<QdIXmlObject*>(new RecordingObject(kKind)); });
    }
    win32::MessageBox::ClearShown();
    // The entries set up the cases of the tests: two ids that differ only in case, an attribute
    // NAME that gets reported, two ITEM entries whose TYPE differs in case, a file whose parse
    // fails, and a LOCAL block. In that block LOC_A stands in both variants, LOC_B only under
    // JAPAN and LOC_C only under DEFAULT.
    WriteXml("path.xml",
             "<PATH>"
             "<THING ID=\"Thing_One\">one.xml</THING>"
             "<THING ID=\"THING_ONE\">second.xml</THING>"
             "<THING ID=\"Utf\" NAME=\"x\">utf.xml</THING>"
             "<ITEM ID=\"TAB_A\" TYPE=\"TABLE\">a.xml</ITEM>"
             "<ITEM ID=\"TAB_B\" TYPE=\"table\">b.xml</ITEM>"
             "<THING ID=\"Broken\">broken.xml</THING>"
             "<LOCAL><NODE LOCAL=\"JAPAN\"><THING ID=\"LOC_A\">jp_a.xml</THING><THING ID=\"LOC_B\">jp_b.xml</THING></NODE>"
             "<NODE LOCAL=\"DEFAULT\"><THING ID=\"LOC_A\">def_a.xml</THING><THING ID=\"LOC_C\">def_c.xml</THING></NODE>"
             "</LOCAL>"
             "</PATH>");
    // Two files of the index are left out on purpose of the cases below: second.xml, whose id is a
    // duplicate, and jp_a.xml, whose absence the regional fallback needs.
    WriteXml("one.xml", "<THING/>");
    WriteXml("utf.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><THING/>");
    WriteXml("a.xml", "<TABLE/>");
    WriteXml("b.xml", "<TABLE/>");
    WriteXml("broken.xml", "<BROKEN/>");
    WriteXml("jp_b.xml", "<THING/>");
    WriteXml("def_a.xml", "<THING/>");
    WriteXml("def_c.xml", "<THING/>");
  }
  // Runs before the fixture's members are destroyed, so packs and loader are let go while the
  // scratch folder still exists.
  void TearDown() override {
    Kt::QdDataPackManager::CloseAllPacks();
    QdXmlLoader::Destroy();
    QdXmlObjectFactory::Instance().Clear();
  }
  // The XML folder lies beside the working folder, which matches the ../XML/ path in the loader's
  // not-found report.
  void WriteXml(const std::string& kName, const std::string& kText) {
    vtest::WriteFile(m_kFolder.Above("XML/" + kName), kText);
  }

  apptest::WorkingFolder m_kFolder;
};

// Asked for thing_one, the loader finds the entry Thing_One, yet GetID answers thing_one, the
// spelling of the call. Paths come back in upper case, so one.xml is compared as ONE.XML.
TEST_F(XmlLoaderTest, IdsMatchWhateverTheirCaseAndTheObjectKeepsTheCallersId) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  std::unique_ptr<QdIXmlObject> spObject(pkLoader->CreateObject("thing_one"));
  ASSERT_NE(spObject, nullptr);
  EXPECT_EQ(spObject->GetID(), "thing_one");
  EXPECT_EQ(static_cast<RecordingObject*>(spObject.get())->m_kKind, "new");
  EXPECT_STREQ(pkLoader->GetPathByID("THING_ONE"), "ONE.XML") << "the first entry of an id stays";
}

// Two ids are quiet nulls, a null pointer trips a check that names pcID, and an id the index lacks
// is reported as an error. The quiet calls have to come first, because the error capture must
// still be empty after them.
TEST_F(XmlLoaderTest, EmptyAndZeroIdsGiveNothingAndAnUnknownIdIsReported) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  apptest::ChannelCapture kChecks(16);
  apptest::ChannelCapture kErrors(8);
  EXPECT_EQ(pkLoader->CreateObject("0"), nullptr);
  EXPECT_EQ(pkLoader->CreateObject(""), nullptr);
  EXPECT_EQ(kErrors.Text(), "");
  EXPECT_EQ(pkLoader->CreateObject(nullptr), nullptr);
  EXPECT_TRUE(kChecks.Contains("pcID"));
  EXPECT_EQ(pkLoader->CreateObject("NOPE"), nullptr);
  EXPECT_TRUE(kErrors.Contains("CreateObject(NOPE) failed, can't find xml path"));
  EXPECT_EQ(pkLoader->GetXmlDocumentByID("nope"), nullptr);
  EXPECT_TRUE(kErrors.Contains("GetXmlDocumentById Can't find nope ID"));
}

TEST_F(XmlLoaderTest, ADeclarationNamingUtf8SetsTheFlagAndAnUnknownAttributeIsReported) {
  // Opened before Get, since the NAME attribute is reported while the index is read and not when
  // the object is created.
  apptest::ChannelCapture kErrors(8);
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  EXPECT_TRUE(kErrors.Contains("Incoreect Attr 'NAME'"));
  std::unique_ptr<QdIXmlObject> spObject(pkLoader->CreateObject("UTF"));
  ASSERT_NE(spObject, nullptr);
  EXPECT_TRUE(static_cast<RecordingObject*>(spObject.get())->m_bUtf8);
}

// The BROKEN object is newly allocated, so once its ParseXml returns false the loader has to
// delete it and the caller gets null.
TEST_F(XmlLoaderTest, AFailedParseDestroysOnlyANewObject) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  EXPECT_EQ(pkLoader->CreateObject("BROKEN"), nullptr);
  // The shared record may already have been read, so the count is compared with its value before
  // the call. The type matches in either case: TAB_A with TABLE and TAB_B with table are both
  // parsed, which makes two reads.
  const int iBefore = SharedRecord().m_iReads;
  pkLoader->CreateObjectByType("table");
  EXPECT_EQ(SharedRecord().m_iReads, iBefore + 2) << "both documents of the type feed the one object";
}

// The default stands in for a missing file, but the two lists are not merged. LOC_A names the
// absent jp_a.xml and gets def_a.xml, LOC_B keeps its existing jp_b.xml, and LOC_C stays unknown
// under JAPAN although def_c.xml exists.
TEST_F(XmlLoaderTest, TheRegionalVariantFallsBackToTheDefaultFileItLacks) {
  // The scope is opened before Get, so the region is already in force when the loader reads
  // path.xml.
  vtest::ServiceRegionScope kRegion("JAPAN");
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  EXPECT_STREQ(pkLoader->GetPathByID("LOC_A"), "DEF_A.XML") << "jp_a.xml exists nowhere";
  EXPECT_STREQ(pkLoader->GetPathByID("LOC_B"), "JP_B.XML");
  EXPECT_EQ(pkLoader->GetPathByID("LOC_C"), nullptr) << "only the default lists it";
}

// The index has no NODE for KOREA, so the DEFAULT list serves as a whole and LOC_C, unknown under
// JAPAN, now has a path.
TEST_F(XmlLoaderTest, WithoutAMatchingRegionTheDefaultVariantServes) {
  vtest::ServiceRegionScope kRegion("KOREA");
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  EXPECT_STREQ(pkLoader->GetPathByID("LOC_A"), "DEF_A.XML");
  EXPECT_STREQ(pkLoader->GetPathByID("LOC_C"), "DEF_C.XML");
}

TEST_F(XmlLoaderTest, AReleasedDocumentLivesOnForItsReaderAndIsReadAgainNextTime) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  QdXmlLoader::Document spHeld = pkLoader->GetXmlDocumentByID("THING_ONE");
  ASSERT_NE(spHeld, nullptr);
  // Drops only the cache's hold on the document. The one in spHeld keeps the tree alive, as the
  // root read below shows.
  pkLoader->ReleaseXmlDocumentInCacheByID("thing_one");
  EXPECT_EQ(pkLoader->CacheSize(), 0u);
  ASSERT_NE(spHeld->RootElement(), nullptr);
  EXPECT_STREQ(spHeld->RootElement()->Value(), "THING");
  // The first document must still be held here. Had it been freed, the new one could land at the
  // same address, and comparing the pointers would prove nothing.
  QdXmlLoader::Document spAgain = pkLoader->GetXmlDocumentByID("THING_ONE");
  ASSERT_NE(spAgain, nullptr);
  EXPECT_NE(spAgain, spHeld) << "read from the file again";
}

// The two spellings of the path stand for one cache entry. Whichever thread comes first, both must
// get the same document and the cache must end with one entry, not two.
TEST_F(XmlLoaderTest, TwoThreadsLoadingOnePathShareOneCachedDocument) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  // Each thread writes its own element and the test reads them after both joins, so the array
  // needs no lock.
  QdXmlLoader::Document aspSeen[2];
  std::thread kFirst([&] { aspSeen[0] = pkLoader->GetXmlDocumentInCacheByPath("ONE.XML", nullptr); });
  std::thread kSecond([&] { aspSeen[1] = pkLoader->GetXmlDocumentInCacheByPath("one.xml", nullptr); });
  kFirst.join();
  kSecond.join();
  ASSERT_NE(aspSeen[0], nullptr);
  EXPECT_EQ(aspSeen[0], aspSeen[1]);
  EXPECT_EQ(pkLoader->CacheSize(), 1u);
}

TEST_F(XmlLoaderTest, PathsAreCheckedBeforeTheyArePrepared) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  ASSERT_NE(pkLoader, nullptr);
  EXPECT_EQ(pkLoader->GetXmlDocumentInCacheByPath(".", nullptr), nullptr);
  EXPECT_FALSE(pkLoader->PrepareXmlDocument(".", 0, false));
  EXPECT_FALSE(pkLoader->PrepareXmlDocument("notes.txt", 0, false));
  // Accepted although the file was written as one.xml: the upper-case form is the one GetPathByID
  // returns.
  EXPECT_TRUE(pkLoader->PrepareXmlDocument("ONE.XML", 0, false));
}

// The file goes into xmlsrc and not into XML, so the loose lookup fails and the pack built from
// that folder answers. This works with bUsePack false. The loose failure is reported even though
// LoadFile returns true, so an error line alone does not mean that the load failed.
TEST_F(XmlLoaderTest, APackedDocumentServesWhenTheLooseOneIsMissing) {
  vtest::WriteFile(m_kFolder.Above("xmlsrc/packed.xml"), "<THING/>");
  ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "xmlsrc", "XML.DAT"));
  TiXmlDocument kDocument;
  apptest::ChannelCapture kErrors(8);
  ASSERT_TRUE(QdXmlLoader::LoadFile(kDocument, L"packed.xml"));
  EXPECT_TRUE(kErrors.Contains("[QdXmlLoader] ")) << "the loose failure is reported";
  ASSERT_NE(kDocument.RootElement(), nullptr);
  EXPECT_STREQ(kDocument.RootElement()->Value(), "THING");
}

// A pack entry that cannot be read is told as one that failed to parse,
// whether the pack holds it or not; one that does not parse says where.
TEST_F(XmlLoaderTest, AFileNeitherLooseNorPackedAndAPackedOneThatDoesNotParseAreReported) {
  // The cases are no pack at all, a pack that lacks the file, and a pack that holds it with text
  // that does not parse. The first two expect the same line.
  const struct {
    bool pack;
    const char* path;
    const char* line;
  } cases[] = {{false, "absent.xml", "[QdXmlLoader] LoadFromPack failed, absent.xml xml parse failed\n"},
               {true, "absent.xml", "[QdXmlLoader] LoadFromPack failed, absent.xml xml parse failed\n"},
               {true, "bad.xml", "[QdXmlLoader] failed to loading bad.xml(7,8)"}};
  for (const auto& c : cases) {
    // Closing the packs keeps one opened for an earlier case from answering in place of the one
    // made next.
    Kt::QdDataPackManager::CloseAllPacks();
    if (c.pack) {
      vtest::WriteFile(m_kFolder.Above("xmlsrc/bad.xml"), "<THING ");
      ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "xmlsrc", "XML.DAT"));
    }
    TiXmlDocument kDocument;
    apptest::ChannelCapture kErrors(8);
    EXPECT_FALSE(QdXmlLoader::LoadFile(kDocument, vtest::Wide(c.path))) << c.path;
    EXPECT_TRUE(kErrors.Contains("[QdXmlLoader] not found, ")) << kErrors.Text();
    EXPECT_TRUE(kErrors.Contains(std::string(" ../XML/") + c.path + "\n")) << kErrors.Text();
    EXPECT_TRUE(kErrors.Contains(c.line)) << kErrors.Text();
  }
}

// The file exists, so the report has to carry the parse error and not the not-found line. The
// expected text is built from the document's own ErrorDesc, which keeps the test free of TinyXML's
// wording.
TEST_F(XmlLoaderTest, ALooseFileThatDoesNotParseIsReportedWithItsParseError) {
  WriteXml("torn.xml", "<THING");
  TiXmlDocument kDocument;
  apptest::ChannelCapture kErrors(8);
  EXPECT_FALSE(QdXmlLoader::LoadFile(kDocument, L"torn.xml"));
  EXPECT_FALSE(kErrors.Contains("[QdXmlLoader] not found, ")) << kErrors.Text();
  EXPECT_TRUE(kErrors.Contains(std::string("[QdXmlLoader] ") + kDocument.ErrorDesc() + ", ")) << kErrors.Text();
}

// Quest, realm-quest, event and world files: one nested past what the XML
// reading takes is reported as one that does not parse, loose or packed,
// and read no further.
TEST_F(XmlLoaderTest, AFileNestedTooDeepIsReportedAsOneThatDoesNotParse) {
  // Builds 200001 elements, each inside the one before, with no closing tags.
  std::string kDeep = "<QUEST>";
  for (int i = 0; i < 200000; ++i) kDeep += "<REALM_QUEST_EVENT>";
  WriteXml("deep.xml", kDeep);
  TiXmlDocument kLoose;
  apptest::ChannelCapture kLooseErrors(8);
  EXPECT_FALSE(QdXmlLoader::LoadFile(kLoose, L"deep.xml"));
  EXPECT_TRUE(kLooseErrors.Contains(std::string("[QdXmlLoader] ") + kLoose.ErrorDesc() + ", "))
      << kLooseErrors.Text();
  // Not even the root QUEST may remain: a refused file leaves an empty document and no partial
  // tree.
  EXPECT_EQ(kLoose.FirstChild(), nullptr);

  // The name differs from the loose deep.xml, so the loose lookup misses it and the pack is really
  // read.
  vtest::WriteFile(m_kFolder.Above("xmlsrc/deeppack.xml"), kDeep);
  Kt::QdDataPackManager::CloseAllPacks();
  ASSERT_TRUE(apptest::MakePack(m_kFolder.Above(""), "xmlsrc", "XML.DAT"));
  TiXmlDocument kPacked;
  apptest::ChannelCapture kPackedErrors(8);
  EXPECT_FALSE(QdXmlLoader::LoadFile(kPacked, L"deeppack.xml"));
  EXPECT_TRUE(kPackedErrors.Contains("[QdXmlLoader] failed to loading deeppack.xml(")) << kPackedErrors.Text();
  EXPECT_EQ(kPacked.FirstChild(), nullptr);
}

// Element names are compared as written, so World does not find WORLD. Kinds ignore case and need
// only begin with a registered name: monster_boss gives MONSTER. A null kind gives ACTOR.
TEST(XmlObjectFactoryTest, ElementNamesAreExactAndActorKindsMatchByTheirStart) {
  QdXmlObjectFactory kFactory;
  kFactory.Register("WORLD", [] { return static_cast<QdIXmlObject*>(new RecordingObject("world")); }, false);
  for (const char* pcKind : {"ACTOR", "NPC", "MONSTER", "SUMMONED"}) {
    const std::string kKind = pcKind;
    kFactory.RegisterActorKind(kKind, [kKind] { return static_cast<QdIXmlObject*>(new RecordingObject(kKind)); });
  }
  // The factory refuses a kind it does not know, so this creator is not kept and asking for TREE
  // further down is reported as an error.
  EXPECT_FALSE(kFactory.RegisterActorKind("TREE", [] { return static_cast<QdIXmlObject*>(nullptr); }));
  bool bNew = false;
  EXPECT_EQ(kFactory.Create("World", nullptr, bNew), nullptr);
  struct Case {
    const char* pcKind;
    const char* pcExpected;
  };
  const Case akCases[] = {{nullptr, "ACTOR"}, {"monster_boss", "MONSTER"}, {"Npc", "NPC"}, {"SUMMONED", "SUMMONED"}};
  for (const Case& kCase : akCases) {
    std::unique_ptr<QdIXmlObject> spActor(kFactory.Create("ACTOR", kCase.pcKind, bNew));
    ASSERT_NE(spActor, nullptr) << (kCase.pcKind ? kCase.pcKind : "none");
    EXPECT_TRUE(bNew);
    EXPECT_EQ(static_cast<RecordingObject*>(spActor.get())->m_kKind, kCase.pcExpected);
  }
  apptest::ChannelCapture kErrors(8);
  EXPECT_EQ(kFactory.Create("ACTOR", "TREE", bNew), nullptr);
  EXPECT_TRUE(kErrors.Contains("Can't find correct Type of actor(TREE)"));
}

}  // namespace
