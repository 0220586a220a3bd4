/*
 * Checks how NPC placements and their spoken lines are read from XML and found again by world id,
 * GUID and map number. The tagSayItem tests parse a single element through SayFrom. The
 * NpcFileTest tests hand a whole file to the manager through the recorder, which serves its text
 * by name and collects the errors reported while reading. Warnings and asserts go to engine log
 * channels instead, so those tests open an EngineLogCapture before they load anything.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <limits>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/world/objects/QdWorldNpcMgr.h"
#include "client/world/objects/tagSayItem.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

const char* const kNpcGuidA = "00112233-4455-6677-8899-AABBCCDDEEFF";
const char* const kNpcGuidB = "10000000-2000-3000-4000-500000000006";

// Returns the item even when ParseXml refuses it; a caller that cares passes read to learn the
// result. The document is gone on return, and the item is used without it.
tagSayItem SayFrom(const std::string& xml, bool* read = nullptr) {
  TiXmlDocument document;
  Kt::ParseXmlText(xml, document);
  tagSayItem item;
  const bool ok = item.ParseXml(document.RootElement());
  if (read != nullptr) *read = ok;
  return item;
}

Kt::GUID NpcGuid(const char* text) { return Kt::GUID(std::string(text)); }

TEST(tagSayItem, ReadsEveryFieldOfALine) {
  bool read = false;
  const tagSayItem item = SayFrom(
      "<SAY TYPE='TALK' TTW='700' UPTIME='2.5' DELAY='1' ACTION='a_talk' SOUND='s' FACE='f' FACE_ANI='3'"
      " MIN_LEVEL='10' MAX_LEVEL='20' COMPLETE_QUEST='10//20' NOT_COMPLETE_QUEST='30' CAM_POS='1/2/3'/>",
      &read);
  ASSERT_TRUE(read);
  EXPECT_EQ(item.iType, tagSayItem::TALK);
  EXPECT_EQ(item.iTextNo, 700);
  EXPECT_EQ(item.fUpTime, 2.5f);
  EXPECT_EQ(item.fDelay, 1.0f);
  EXPECT_EQ(item.kAction, "a_talk");
  EXPECT_EQ(item.iFaceAni, 3);
  EXPECT_EQ(item.iMaxLevel, 20);
  EXPECT_EQ(item.kCompleteQuests, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(item.kNotCompleteQuests, (std::vector<int32_t>{30}));
  EXPECT_EQ(item.kCamPos, NiPoint3(1, 2, 3));

  // A camera position needs three parts; with two, none of them is taken.
  EXPECT_EQ(SayFrom("<SAY TYPE='IDLE' CAM_POS='1/2'/>").kCamPos, NiPoint3(0, 0, 0));
}

TEST(tagSayItem, AWrongTypeDropsTheLine) {
  EngineLogCapture asserts(16);
  // Type names are matched by exact case, and a line without a TYPE is refused as well.
  for (const char* xml : {"<SAY TYPE='idle'/>", "<SAY TTW='5'/>"}) {
    bool read = true;
    SayFrom(xml, &read);
    EXPECT_FALSE(read) << xml;
  }
  EXPECT_TRUE(asserts.Saw("[ASSERT](tagSayItem::ParseXml-"));
  // A missing element is a plain failure, not a crash.
  EXPECT_FALSE(tagSayItem().ParseXml(nullptr));
}

// The first two lines differ only in their quests and camera, and still count as equal. The third
// differs in the case of its action, which is compared exactly.
TEST(tagSayItem, EqualityLeavesOutQuestsAndCamera) {
  const tagSayItem a = SayFrom("<SAY TYPE='CLICK' ACTION='Wave' COMPLETE_QUEST='1' CAM_POS='1/2/3'/>");
  const tagSayItem b = SayFrom("<SAY TYPE='CLICK' ACTION='Wave' NOT_COMPLETE_QUEST='9'/>");
  const tagSayItem c = SayFrom("<SAY TYPE='CLICK' ACTION='wave'/>");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  tagSayItem nan = a;
  nan.fDelay = std::numeric_limits<float>::quiet_NaN();
  // Floats are compared with ==, so an item holding NaN is not even equal to itself.
  EXPECT_FALSE(nan == nan);
}

class NpcFileTest : public ::testing::Test {
 protected:
  // Puts the body under a root element and serves it under the name that LoadFile asks for. A
  // second call replaces the file's text and loads into the same manager.
  QdWorldNpcMgr& Load(const std::string& body) {
    recorder.files["All_Npc.xml"] = "<TOTALNPC>" + body + "</TOTALNPC>";
    manager.LoadFile("All_Npc.xml");
    return manager;
  }

  ClientServicesRecorder recorder;
  QdWorldNpcMgr manager;
};

TEST_F(NpcFileTest, ReadsNpcsWithTheirLines) {
  // Attribute names and the NPC type are written in mixed case on purpose, as both are read
  // without regard to case. The hidden flags accept the word true as well as a number other than
  // zero, here 2.
  Load(std::string("<WORLD ID='w_town' MAPNO='9'><NPC name='100' KID='7' guid='") + kNpcGuidA +
       "' ACTOR='npc_smith' LOCATION='1.5, 2, 3' TYPE='creature' HIDDEN='true' HIDE_MINIMAP='2' GIVE_EFFECTNO='44'>"
       "<SAY TYPE='IDLE' TTW='1'/><SAY TYPE='WRONG'/><EXTRA TYPE='CLICK'/></NPC></WORLD>");
  const QdWorldNpcMgr::CONT_NPC* npcs = manager.FindWorld("w_town");
  ASSERT_NE(npcs, nullptr);
  ASSERT_EQ(npcs->size(), 1u);
  const tagNpcPlacement& npc = npcs->begin()->second;
  EXPECT_EQ(npc.iNameNo, 100);
  EXPECT_EQ(npc.iKindNo, 7);
  EXPECT_EQ(npc.kGuid, NpcGuid(kNpcGuidA));
  EXPECT_EQ(npc.kLocation, NiPoint3(1.5f, 2, 3));
  EXPECT_EQ(npc.iType, tagNpcPlacement::CREATURE);
  EXPECT_TRUE(npc.bHidden);
  EXPECT_TRUE(npc.bHideMinimap);
  EXPECT_EQ(npc.iGiveEffectNo, 44);
  // After the first SAY every sibling is a line, whatever its name.
  ASSERT_EQ(npc.kSayItems.size(), 2u);
  // The line of unknown type is dropped, so the CLICK line moves up to index 1.
  EXPECT_EQ(npc.kSayItems[1].iType, tagSayItem::CLICK);
}

TEST_F(NpcFileTest, PlacesAndTimesThatAreNotFiniteAreReportedAndNotTaken) {
  Load(std::string("<WORLD ID='w_town' MAPNO='9'><NPC GUID='") + kNpcGuidA +
       "' LOCATION='nan, inf, -inf' DIRECTION='0, 1e39, 0' location='1, 2, 3'>"
       "<SAY TYPE='IDLE' UPTIME='inf' DELAY='nan' CAM_POS='1/inf/2'/></NPC>"
       "<NPC GUID='" + kNpcGuidB + "' DIRECTION='1, -inf, 0'/></WORLD>");
  const QdWorldNpcMgr::CONT_NPC* npcs = manager.FindWorld("w_town");
  ASSERT_NE(npcs, nullptr);
  const tagNpcPlacement& npc = npcs->at(NpcGuid(kNpcGuidA));
  EXPECT_EQ(npc.kLocation, NiPoint3(1, 2, 3)) << "the refused text left the point to the next";
  // Compared with a new placement, so the test holds whatever the default direction is.
  EXPECT_EQ(npcs->at(NpcGuid(kNpcGuidB)).kDirection, tagNpcPlacement().kDirection);
  ASSERT_EQ(npc.kSayItems.size(), 1u);
  EXPECT_EQ(npc.kSayItems[0].fUpTime, 0.0f);
  EXPECT_EQ(npc.kSayItems[0].fDelay, 0.0f);
  EXPECT_EQ(npc.kSayItems[0].kCamPos, NiPoint3(0, 0, 0));
  const std::string npcFunction = "QdWorldNpcMgr::ParseNpcXml: ";
  // Errors come in document order, and each names the function, the attribute and the refused
  // text. The lines of an NPC are read after its own attributes.
  EXPECT_EQ(recorder.xmlErrors, (std::vector<std::string>{
                                    npcFunction + "NPC LOCATION 'nan, inf, -inf' is not a finite number",
                                    "tagSayItem::ParseXml: SAY UPTIME 'inf' is not a finite number",
                                    "tagSayItem::ParseXml: SAY DELAY 'nan' is not a finite number",
                                    "tagSayItem::ParseXml: SAY CAM_POS '1/inf/2' is not a finite number",
                                    npcFunction + "NPC DIRECTION '1, -inf, 0' is not a finite number"}));
  // One file name for each of the five errors, so the name must reach the errors of nested lines
  // too.
  EXPECT_EQ(recorder.xmlErrorFiles, std::vector<std::string>(5, "All_Npc.xml"));
}

// The first world of an id wins, and the later one is dropped with all its NPCs instead of being
// merged.
TEST_F(NpcFileTest, ASecondWorldOfOneIdIsDropped) {
  EngineLogCapture warnings(9);
  Load(std::string("<WORLD ID='w_a' MAPNO='3'><NPC GUID='") + kNpcGuidA + "'/></WORLD>" +
       "<WORLD ID='w_a' MAPNO='4'><NPC GUID='" + kNpcGuidB + "'/></WORLD>" + "<WORLD ID='w_b' MAPNO='5'/>");
  EXPECT_TRUE(warnings.Saw("[QdWorldNpcMgr::LoadFile] duplicate World ID =[w_a]\n"));
  ASSERT_NE(manager.FindWorld("w_a"), nullptr);
  EXPECT_EQ(manager.FindWorld("w_a")->count(NpcGuid(kNpcGuidA)), 1u);
  EXPECT_EQ(manager.FindWorld("w_a")->count(NpcGuid(kNpcGuidB)), 0u);
  ASSERT_NE(manager.FindWorld("w_b"), nullptr);
  // A world without NPCs is still kept: FindWorld gives an empty container for it, and null only
  // for an unknown id.
  EXPECT_TRUE(manager.FindWorld("w_b")->empty());
  tagNpcPlacement found;
  // The dropped world must not be reachable by its map number 4 either.
  manager.FindNpc(found, NpcGuid(kNpcGuidB), 4);
  EXPECT_TRUE(found.kGuid.IsNull());
}

TEST_F(NpcFileTest, CommentsBelowTheRootAreWorldsWithoutId) {
  EngineLogCapture warnings(9);
  // Neither comment carries an ID, so both get the same key and the second is reported as a
  // duplicate of the first.
  Load("<!-- one --><!-- two --><WORLD ID='w_a'/>");
  ASSERT_NE(manager.FindWorld(""), nullptr);
  EXPECT_TRUE(warnings.Saw("[QdWorldNpcMgr::LoadFile] duplicate World ID =[]\n"));
}

TEST_F(NpcFileTest, FindingByMapNumber) {
  Load(std::string("<WORLD ID='w_zero' MAPNO='0'><NPC NAME='1' GUID='") + kNpcGuidB + "'/></WORLD>" +
       "<WORLD ID='w_high' MAPNO='20'><NPC NAME='20' GUID='" + kNpcGuidA + "'/></WORLD>" +
       "<WORLD ID='w_low' MAPNO='10'><NPC NAME='0' GUID='" + kNpcGuidA + "'/></WORLD>");
  tagNpcPlacement found;
  // Map 0 asks for a search over all maps with a number. Map 10 comes before map 20 although it
  // stands later in the file, but its entry has name number 0 and is passed over.
  manager.FindNpc(found, NpcGuid(kNpcGuidA), 0);
  EXPECT_EQ(found.iNameNo, 20);  // map 10 holds it without a name number
  // With a map number given, that map alone decides, and an entry without a name number is good
  // enough.
  manager.FindNpc(found, NpcGuid(kNpcGuidA), 10);
  EXPECT_EQ(found.iNameNo, 0);
  EXPECT_EQ(found.kGuid, NpcGuid(kNpcGuidA));
  // The variable still holds the NPC found before, so a null GUID afterwards shows that a miss
  // clears the result.
  manager.FindNpc(found, NpcGuid(kNpcGuidB), 0);
  EXPECT_TRUE(found.kGuid.IsNull());  // map 0 is found by id only
  EXPECT_NE(manager.FindWorld("w_zero"), nullptr);
}

TEST_F(NpcFileTest, LocalBlocksAndUnknownNodes) {
  EngineLogCapture warnings(9);
  // Worlds may also sit in a NODE inside a LOCAL block and are found like the others. The TREE
  // element is reported and adds nothing to the world's one NPC.
  Load(std::string("<LOCAL><NODE NAME='DEFAULT'><WORLD ID='w_l' MAPNO='2'><NPC GUID='") + kNpcGuidA +
       "'/><TREE/></WORLD></NODE></LOCAL>");
  ASSERT_NE(manager.FindWorld("w_l"), nullptr);
  EXPECT_EQ(manager.FindWorld("w_l")->size(), 1u);
  EXPECT_TRUE(warnings.Saw("[QdWorldNpcMgr] unknown TREE node in w_l world\n"));
}

TEST_F(NpcFileTest, AnUnreadableFileIsReportedAndLeavesNoWorld) {
  Load("<WORLD ID='w_a'/>");
  // With its text gone the file cannot be read, and the world of the earlier load must vanish
  // instead of staying behind as old data.
  recorder.files.clear();
  manager.LoadFile("All_Npc.xml");
  EXPECT_EQ(manager.FindWorld("w_a"), nullptr);
  EXPECT_TRUE(ClientServicesRecorder::Has(recorder.errors, "QdWorldNpcMgr::LoadFile: Parse Failed [All_Npc.xml]"));
}

}  // namespace
