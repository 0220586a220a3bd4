/*
 * Feeds small XML documents to the world map and checks what it keeps and how its lookups answer.
 * One fixture reads a document of worlds and shards into its own map object; the fixture derived
 * from it adds the contents of two map files, the definition strings, a map row and a text table,
 * which together turn a map number or an NPC name into an answer. The tables, the text pointer and
 * the script services are global, so whatever is filled or set here is emptied or reset before the
 * next test. The bracket test at the end needs none of this.
 */
#include "client/features/maps/QdWorldMapUI.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// Holds entries that must be dropped beside those that must stay. A shard's key is the first id in
// its list: "/101//102/" gives key 101 with ids 101 and 102, so "101/103" meets a taken key and is
// lost whole, 103 included. The second ISLAND is lost the same way, which leaves ISLAND, FIELDS,
// LOOP_A and LOOP_B. LOOP_A and LOOP_B name each other as parent, so a walk up the parents has to
// end by itself.
constexpr const char* kWorldMapXml = R"(<WORLDMAP>
  <WORLD ID="ISLAND" TYPE="WORLD">
    <SHARD ID="/101//102/" IMG="a.tga" OVER_IMG="b.tga" IMG_X="1.5" IMG_Y="2" IMG_Z="3" IMG_WIDTH="40"
           IMG_HEIGHT="30" CHILD="FIELDS" TYPE="FIELD" NAME_DEFSTR="700" LOCATION_TTW="12"/>
    <SHARD ID="101/103" IMG="second.tga"/>
    <SHARD IMG="no-id.tga"/>
    <SHARD ID="" TYPE="field"/>
    <BGFORM ID="BG" IMG="bg.tga" OVER_IMG="ignored.tga" IMG_X="5"/>
    <BGFORM IMG="no-id.tga"/>
    <FONT TTW="55" POS_X="1" POS_Y="2" POS_Z="3"/>
    <FONT TTW="0"/>
    <FORM ID="F"/>
  </WORLD>
  <WORLD ID="ISLAND" TYPE="MAP"><SHARD ID="999"/></WORLD>
  <WORLD ID="FIELDS" TYPE="MAP" PARENT="ISLAND"><SHARD ID="201/202" IMG="field.tga"/></WORLD>
  <WORLD ID="LOOP_A" TYPE="MAP" PARENT="LOOP_B"><SHARD ID="301"/></WORLD>
  <WORLD ID="LOOP_B" TYPE="WORLD" PARENT="LOOP_A"><SHARD ID="400" CHILD="ELSEWHERE"/></WORLD>
  <OTHER/>
</WORLDMAP>)";

class WorldMapUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    TiXmlDocument kDocument;
    kDocument.Parse(kWorldMapXml);
    ASSERT_TRUE(worldMap.ParseXml(kDocument.FirstChildElement()));
  }
  // The derived fixture fills this shared manager with strings and a map row; left there, they
  // would reach later tests.
  void TearDown() override { Kt::TSingleton<CTableDataManager>::Instance().Clear(); }

  QdWorldMapUI worldMap;
};

TEST_F(WorldMapUITest, DocumentKeepsFirstWorldsShardsAndNamedImages) {
  const auto& kWorlds = worldMap.GetWorlds();
  ASSERT_EQ(kWorlds.size(), 4u);
  const SWorldMapWorld& kIsland = kWorlds.at(L"ISLAND");
  EXPECT_EQ(kIsland.TYPE, L"WORLD");
  // Of the four SHARD entries two remain, under keys 101 and the empty text. A missing ID drops a
  // shard, an empty one does not.
  ASSERT_EQ(kIsland.Shards.size(), 2u);
  const SWorldMapShard& kShard = kIsland.Shards.at(L"101");
  EXPECT_EQ(kShard.IDs, (std::list<std::string>{"101", "102"}));
  EXPECT_EQ(kShard.IMG, L"a.tga");
  EXPECT_EQ(kShard.OVER_IMG, L"b.tga");
  EXPECT_FLOAT_EQ(kShard.IMG_X, 1.5f);
  EXPECT_EQ(kShard.IMG_HEIGHT, 30);
  EXPECT_EQ(kShard.CHILD, L"FIELDS");
  EXPECT_EQ(kShard.TYPE, WMST_FIELD);
  EXPECT_EQ(kShard.NAME_DEFSTR, L"700");
  EXPECT_EQ(kShard.LOCATION_TTW, 12);
  // An empty ID is a key with one empty id; a lower-case type counts as none.
  EXPECT_EQ(kIsland.Shards.at(L"").IDs, (std::list<std::string>{""}));
  EXPECT_EQ(kIsland.Shards.at(L"").TYPE, WMST_NONE);
  // The BGFORM without an ID is dropped, and the OVER_IMG of the one kept is not read.
  ASSERT_EQ(kIsland.BgForms.size(), 1u);
  EXPECT_TRUE(kIsland.BgForms.at(L"BG").OVER_IMG.empty());
  EXPECT_FLOAT_EQ(kIsland.BgForms.at(L"BG").IMG_X, 5.0f);
  // The FONT is keyed by its TTW number as text, and the one with TTW 0 is dropped.
  ASSERT_EQ(kIsland.Fonts.size(), 1u);
  EXPECT_FLOAT_EQ(kIsland.Fonts.at(L"55").kPos.z, 3.0f);
}

// Map 202 belongs to FIELDS. Asked from ISLAND, the search finds that FIELDS has ISLAND as parent
// and answers with ISLAND's shard whose CHILD is FIELDS, hence a.tga instead of field.tga.
TEST_F(WorldMapUITest, ShardOfAMapIsItsOwnOrTheLinkInAnAncestor) {
  struct Case {
    int32_t iMapNo;
    const wchar_t* pwcWorld;
    bool bFound;
    const wchar_t* pwcImage;
  };
  const Case akCases[] = {
      {202, L"FIELDS", true, L"field.tga"},  // the map's own world
      {202, L"ISLAND", true, L"a.tga"},      // the link shard in the parent
      {202, L"LOOP_A", false, L""},          // another world of the same type
      {301, L"LOOP_B", false, L""},          // a PARENT cycle without a link
      {0, L"FIELDS", false, L""},
      {999, L"ISLAND", false, L""},  // the dropped world's shard
  };
  for (const Case& kCase : akCases) {
    // A fresh shard for each case, so that no image from the case before can pass for a result.
    SWorldMapShard kShard;
    EXPECT_EQ(worldMap.FindShardOfMap(kShard, kCase.iMapNo, kCase.pwcWorld), kCase.bFound) << kCase.iMapNo;
    if (kCase.bFound) EXPECT_EQ(kShard.IMG, kCase.pwcImage);
  }
  std::wstring kImage;
  // Any id of a shard finds its image, not just the key: 102 stands second in the list of shard
  // 101.
  ASSERT_TRUE(worldMap.GetShardImage(kImage, L"102"));
  EXPECT_EQ(kImage, L"a.tga");
  EXPECT_FALSE(worldMap.GetShardImage(kImage, L"103"));
}

// A map file: its description, its NPCs and its minimap picture.
constexpr const char* kMapFileXml = R"(<WORLD description="77">
  <NPC name="500" Guid="11111111-2222-3333-4444-555555555555" TYPE="creature"/>
  <NPC NAME="0" GUID="AAAAAAAA-2222-3333-4444-555555555555"/>
  <NPC NAME="501"/>
  <MINIMAP></MINIMAP>
  <MINIMAP>../Data/6_UI/map/mm01.tga</MINIMAP>
  <OTHER><MINIMAP>ignored.tga</MINIMAP></OTHER>
</WORLD>)";

// Gives the map number the path of its file, the link by which a lookup by number reaches what was
// read under that path.
void FillMapRow(int32_t iMapNo, const wchar_t* pwcPath) {
  DefTables kTables;
  tagTblDefMap kRow;
  kRow.mapNo = iMapNo;
  kRow.f11 = pwcPath;
  tabletest::At<16>(kTables).emplace(tagTBL_KEY<int>(iMapNo), kRow);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

// Answers from the fields below, which a test changes between calls to move the player to another
// map or to open maps.
class RecordingMapServices : public QdUIScriptServices {
 public:
  int32_t WorldMapNo() override { return worldMapNo; }
  CUnit* PlayerUnit() override { return &player; }
  bool IsOpenGround(int32_t iMapNo) override { return opened.count(iMapNo) != 0; }

  int32_t worldMapNo = 0;
  FakeUnit player;
  std::set<int32_t> opened;
};

class WorldMapFilesTest : public WorldMapUITest {
 protected:
  void SetUp() override {
    WorldMapUITest::SetUp();
    TiXmlDocument kStrings;
    kStrings.Parse(R"(<TEXT ID="500" Text="Merchant Ria"/>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()));
    FillMapRow(7, L"xml/Map01.xml");
    texts.SetText(77, L"A quiet harbour");
    g_pkTT = &texts;
    // The same file content is read under two spellings of one path, for maps 7 and 8. What is
    // stored by path must fall together, what is stored by NPC must stay apart.
    for (const auto& [pcPath, iMapNo] : {std::pair<const char*, int32_t>{"xml/Map01.xml", 7}, {"XML/MAP01.XML", 8}}) {
      TiXmlDocument kMap;
      kMap.Parse(kMapFileXml);
      ASSERT_TRUE(worldMap.ReadMapXml(kMap.FirstChildElement(), pcPath, iMapNo));
    }
  }
  // The global pointer refers to a member of this fixture and must not outlive it.
  void TearDown() override {
    g_pkTT = nullptr;
    WorldMapUITest::TearDown();
  }

  QdTextLookup texts;
};

TEST_F(WorldMapFilesTest, MapFilesGiveDescriptionsMiniMapsAndNamedNpcs) {
  EXPECT_EQ(worldMap.GetMapDescriptions().size(), 1u);
  EXPECT_EQ(worldMap.GetMapDescriptions().at(L"XML/MAP01.XML"), 77);
  std::wstring kText;
  // Map 7 leads through its row to xml/Map01.xml, through the capitalised path to number 77, and
  // from there to the text. Map 9 has no row, so the chain breaks at once.
  ASSERT_TRUE(worldMap.GetMapDescription(7, kText, L""));
  EXPECT_EQ(kText, L"A quiet harbour");
  EXPECT_FALSE(worldMap.GetMapDescription(9, kText, L""));
  std::wstring kMiniMap;
  // The empty MINIMAP and the one nested in OTHER do not count.
  ASSERT_TRUE(worldMap.GetMiniMapPath(7, kMiniMap));
  EXPECT_EQ(kMiniMap, L"../Data/6_UI/map/mm01.tga");
  EXPECT_EQ(worldMap.MiniMapPathOf(L"Xml/map01.xml"), L"../Data/6_UI/map/mm01.tga");
  // Only the NPC with a named definition string is kept, once per file.
  const auto& kByName = worldMap.GetNpcMapsByName();
  ASSERT_EQ(kByName.size(), 2u);
  EXPECT_EQ(kByName.begin()->first, L"MERCHANT RIA");
  EXPECT_EQ(kByName.begin()->second, 7);
  EXPECT_EQ(worldMap.GetNpcMapsByGuid().count(Kt::GUID(std::wstring(L"11111111-2222-3333-4444-555555555555"))), 2u);
}

// A named NPC is announced with the record its attributes give, names in
// any letter case; an unknown type keeps the type read so far and a GUID
// text cut short gives the null GUID.
TEST_F(WorldMapFilesTest, ANamedNpcIsAnnouncedWithItsRecord) {
  std::vector<std::pair<SNpcCreateInfo, std::wstring>> kAnnounced;
  // Set after SetUp has read its map files, so those NPCs are not announced and the list holds
  // just the ones read below. The records are copied, as the references need not outlive the call.
  worldMap.SetNpcNameRegistration(
      [&kAnnounced](const SNpcCreateInfo& kNpc, const std::wstring& kName) { kAnnounced.emplace_back(kNpc, kName); });
  TiXmlDocument kMap;
  kMap.Parse(R"(<WORLD><NPC actor="npc_ria" Name="500" GUID="11111111-2222-3333-4444-555555555555" KID="4"
      location="1.5, -2, 30.25" DIRECTION="0, 1, 0" TYPE="dynamic" script="ria_talk" Description="9" HIDE_MINIMAP="2"/>
    <NPC NAME="500" TYPE="flying" GUID="1234ABCD-22"/><NPC NAME="501" ACTOR="x"/></WORLD>)");
  // Three NPCs give two announcements, because 501 has no definition string to name it.
  ASSERT_TRUE(worldMap.ReadMapXml(kMap.FirstChildElement(), "xml/Map02.xml", 12));
  ASSERT_EQ(kAnnounced.size(), 2u);
  const SNpcCreateInfo& kRia = kAnnounced[0].first;
  EXPECT_EQ(kAnnounced[0].second, L"Merchant Ria");
  EXPECT_EQ(kRia.Name, L"Merchant Ria");
  EXPECT_EQ(kRia.GUID, Kt::GUID(std::wstring(L"11111111-2222-3333-4444-555555555555")));
  EXPECT_EQ(kRia.ACTOR, L"npc_ria");
  EXPECT_EQ(kRia.SCRIPT, L"ria_talk");
  EXPECT_EQ(kRia.KID, 4);
  EXPECT_EQ(kRia.DESCRIPTION, 9);
  EXPECT_EQ(kRia.TYPE, 2);
  EXPECT_TRUE(kRia.HIDE_MINIMAP);
  EXPECT_FLOAT_EQ(kRia.Location.x, 1.5f);
  EXPECT_FLOAT_EQ(kRia.Location.y, -2.0f);
  EXPECT_FLOAT_EQ(kRia.Location.z, 30.25f);
  // This NPC follows one of type 2 with a location and a hide flag. Type 1, a zero location and a
  // cleared flag show that nothing is carried over from the record before.
  const SNpcCreateInfo& kPlain = kAnnounced[1].first;
  EXPECT_EQ(kPlain.TYPE, 1) << "an unknown type keeps the fixed default";
  EXPECT_TRUE(kPlain.GUID.IsNull()) << "a GUID text that does not parse gives none";
  EXPECT_FALSE(kPlain.HIDE_MINIMAP);
  EXPECT_EQ(kPlain.Location.x, 0.0f);
}

TEST_F(WorldMapFilesTest, NpcNameFindsTheCurrentMapOrTheLargestOpenOne) {
  ASSERT_TRUE(QdScripting::Init());
  RecordingMapServices kServices;
  // The services are a local object behind a global pointer. The checks from here on are EXPECTs,
  // which run on after a failure; an ASSERT would return before the pointer is reset and the
  // scripting ended.
  SetUIScriptServices(&kServices);
  QdScripting::DoString("function IsInGroundPosTable(n) return n ~= 9 end", EScriptSource::Literal);
  EXPECT_EQ(worldMap.GetMapNoFromNpcName(L"merchant ria"), 0);  // no world
  kServices.worldMapNo = 8;
  EXPECT_EQ(worldMap.GetMapNoFromNpcName(L"merchant ria"), 8);
  kServices.worldMapNo = 3;
  EXPECT_EQ(worldMap.GetMapNoFromNpcName(L"merchant ria"), 7);  // the first, none open
  // With the player still on map 3, where the NPC is not, both its maps are now open and the
  // larger number wins.
  kServices.opened = {7, 8};
  EXPECT_EQ(worldMap.GetMapNoFromNpcName(L"Merchant Ria"), 8);
  EXPECT_EQ(worldMap.GetMapNoFromNpcName(L"nobody"), 0);
  std::list<int32_t> kMaps;
  EXPECT_TRUE(worldMap.GetGroundMapsOfNpc(Kt::GUID(std::wstring(L"11111111-2222-3333-4444-555555555555")), kMaps));
  EXPECT_EQ(kMaps, (std::list<int32_t>{7, 8}));
  SetUIScriptServices(nullptr);
  QdScripting::Terminate();
}

// Without an opening bracket the text starts at the beginning; without a closing one the call
// fails and leaves the output alone. A closing bracket that comes first does not end the text, so
// "a]b[c" gives all that follows the opening one.
TEST(ExtractBracketTextTest, TextBetweenTheFirstBrackets) {
  struct Case {
    const wchar_t* pwcText;
    bool bFound;
    const wchar_t* pwcOut;
  };
  const Case akCases[] = {{L"Ria [Merchant]", true, L"Merchant"},
                          {L"Ria [Merchant", false, L"unchanged"},
                          {L"Merchant] Ria", true, L"Merchant"},
                          {L"a]b[c", true, L"c"}};
  for (const Case& kCase : akCases) {
    std::wstring kOut = L"unchanged";
    EXPECT_EQ(ExtractBracketText(kCase.pwcText, kOut), kCase.bFound) << kCase.pwcText;
    EXPECT_EQ(kOut, kCase.pwcOut);
  }
}

}  // namespace
