// The party finder list: the pages that fill it, the page drawn from it in
// the finder's order, and the join through a listed party's master, as the
// program's party balloon asks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientOverlayServices.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/PartyInstall.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/world/QdWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/ItemRecords.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/ui/tests/TenPixelFont.h"
#include "testing/Fixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::GuidOf;
using friendtest::Sent;
using partytest::GuidHex;

constexpr const char* kFinderLayout = R"(<XUI>
  <FORM ID="FIND_ROW" W="300" H="12">
    <FORM ID="FRM_NAME" W="100" H="12" FONT="TenPixels"/><FORM ID="FRM_AREA" W="400" H="12" FONT="TenPixels"/>
    <FORM ID="FRM_AREA_MARK" W="40" H="12"/><FORM ID="FRM_MEMBER" W="40" H="12"/>
    <FORM ID="FRM_STATUS_ANI01" W="8" H="8"/><FORM ID="FRM_STATUS_ANI02" W="8" H="8"/>
    <FORM ID="FRM_STATUS_ANI03" W="8" H="8"/>
  </FORM>
  <FORM ID="SFRM_PARTY_PART_FIND" W="300" H="200"><FORM ID="FRM_ITEM" W="300" H="200">
    <LIST ID="LST_PARTY_PART_LIST" W="300" H="150" ELEMENT_ID="FIND_ROW"/></FORM>
    <FORM ID="FRM_PAGE" W="40" H="12"/>
  </FORM>
</XUI>)";

// An unnamed member record (94 bytes): GUID 00..., level 1, HP and MP 0,
// class 1, ground 0, channel 0, counter 0, value 0, position 0, no home.
std::string EmptyMemberHex() {
  return GuidHex("00") + "01 00 00 00 00 00 01 00 00 00 " + "00 00 00 00 " + GuidHex("00") + "00 00 " +
         "00 00 00 00 " + "00 00 00 00 " + GuidHex("00") + "00 00 00 00 " + "00 00 00 00 00 00 00 00 00 00 00 00 " +
         "00 00 00 00 00 00 ";
}

struct Party {
  const char* guid;    // the party's GUID byte
  const char* master;  // the master's GUID byte
  const char* count;
  const char* max;
  const char* state;
  const char* level;   // the master's level
  const char* ground;  // the ground number's low byte
  const char* value2 = "00";  // the second value's low byte
};

// One finder entry: the party GUID, no name, the counts, option word
// 0x01030003, the second value (0 unless given), no comment, area kind 7, values 0, the state, the
// master, no master name, class 3, the level, the ground, three empty
// members.
std::string EntryHex(const Party& p) {
  return GuidHex(p.guid) + "00 00 00 00 " + p.count + " " + p.max + " " + "03 00 03 01 " + p.value2 + " 00 00 00 " +
         "00 00 00 00 " + "07 00 00 00 " + "00 00 00 00 " + "00 00 00 00 " + p.state + " " + GuidHex(p.master) +
         "00 00 00 00 " + "03 00 00 00 " + p.level + " 00 " + p.ground + " 00 00 00 " + EmptyMemberHex() +
         EmptyMemberHex() + EmptyMemberHex();
}

Kt::GUID GuidOfBytes(const char* byte) {
  Kt::Stream stream = friendtest::Packet(GuidHex(byte));
  Kt::GUID guid;
  stream.Pop(guid);
  return guid;
}

// A page of the list key (44... unless given): the page count, channel 2,
// the unused byte, the entry count and the entries.
std::string PageHex(const char* pages, const char* count, const std::string& entries,
                    const std::string& key = GuidHex("44")) {
  return key + pages + " 00 02 00 00 " + count + " 00 00 00 " + entries;
}

// Map rows: a ground number, its attribute word and its name's number.
struct GroundRow {
  int32_t ground;
  int32_t attr;
  int32_t name;
};

void FillGrounds(std::initializer_list<GroundRow> rows) {
  DefTables tables;
  for (const GroundRow& row : rows) {
    tagTblDefMap map;
    map.mapNo = row.ground;
    map.f2[1] = row.attr;
    map.f2[2] = row.name;
    tabletest::At<16>(tables).emplace(tagTBL_KEY<int>(row.ground), map);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
}

// A list key not used before in this process: the program's manager
// outlives the tests and keeps the key of its last list.
std::string FreshKey() {
  static int s_key = 0x100;
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X", ++s_key & 0xFF);
  return GuidHex(hex);
}

class PartyFinderListTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kFinderLayout));
    if (XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels") == nullptr) {
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
    }
    texts.SetText(400590, L"Green");
    texts.SetText(401344, L"plain");
    texts.SetText(401273, L"ch#NO# ");
    texts.SetText(710037, L"event");
    texts.SetText(700056, L"T700056");
    texts.SetText(700134, L"T700134");
    me->unit.SetClassOrLevelRaw(1, 30);
    g_kNetwork.SetConnectedChannel(2);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallParty();
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(Run("calls = '' function StartRecvPartyList(n) calls = calls .. n end "
                  "function GetSelectedListAttribute() return 0 end"),
              "");
  }
  void TearDown() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    QdClientPartyMgr::Instance().ClearPartyList();
    QdScripting::Terminate();
    PartyTest::TearDown();
  }
  XUI::CXUI_List* List() {
    return dynamic_cast<XUI::CXUI_List*>(
        manager->FindActive(L"SFRM_PARTY_PART_FIND")->GetControl(L"FRM_ITEM")->GetControl(L"LST_PARTY_PART_LIST"));
  }
  std::vector<std::wstring> Rows(const wchar_t* child) {
    std::vector<std::wstring> out;
    for (const XUI::tagListItem* item = List()->FirstItem(); item != nullptr; item = List()->NextItem(item))
      out.push_back(item->pWnd->GetControl(child)->Text());
    return out;
  }
  static bool Dispatch(uint16_t type, const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return QdPacketDispatcher::Instance().Handle(type, packet);
  }
  std::wstring PageText() { return manager->FindActive(L"SFRM_PARTY_PART_FIND")->GetControl(L"FRM_PAGE")->Text(); }
};

TEST_F(PartyFinderListTest, AnEntryIsReadFieldByFieldFromItsBytes) {
  const std::string hex = GuidHex("66") + "02 00 00 00 41 00 62 00 " + "02 04 " + "03 00 00 01 " + "09 00 00 00 " +
                          "01 00 00 00 43 00 " + "05 00 00 00 " + "0A 00 00 00 " + "0B 00 00 00 " + "01 " + GuidHex("33") +
                          "01 00 00 00 44 00 " + "03 00 00 00 " + "1E 00 " + "2C 01 00 00 " + EmptyMemberHex() +
                          partytest::MemberHex("22", "Ab") + EmptyMemberHex();
  EXPECT_EQ(vtest::HexBytes(EntryHex({"66", "33", "02", "04", "01", "1E", "05"})).size(), 359u);
  Kt::Stream stream = friendtest::Packet(hex);
  PartyFinder::SPartyListInfo entry;
  ASSERT_TRUE(entry.ReadFromPacket(stream));
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(entry.kPartyGuid, GuidOf(L'6'));
  EXPECT_EQ(entry.kPartyName, L"Ab");
  EXPECT_EQ(entry.byMemberCount, 2);
  EXPECT_EQ(entry.byMaxMember, 4);
  EXPECT_EQ(entry.dwValue1, 0x01000003u);
  EXPECT_EQ(entry.dwValue2, 9u);
  EXPECT_EQ(entry.kText, L"C");
  EXPECT_EQ(entry.iAreaKind, 5);
  EXPECT_EQ(entry.dwValue3, 10u);
  EXPECT_EQ(entry.dwValue4, 11u);
  EXPECT_EQ(entry.byState, 1);
  EXPECT_EQ(entry.kMasterGuid, GuidOf(L'3'));
  EXPECT_EQ(entry.kMasterName, L"D");
  EXPECT_EQ(entry.dwValue5, 3u);
  EXPECT_EQ(entry.usLevel, 30);
  EXPECT_EQ(entry.iGroundNo, 300);
  EXPECT_EQ(entry.kMember[1].Name, L"Ab");
  EXPECT_EQ(entry.kMember[1].Level, 7);
  Kt::Stream cut = friendtest::Packet(hex.substr(0, hex.size() - 6));
  EXPECT_FALSE(PartyFinder::SPartyListInfo().ReadFromPacket(cut));
}

TEST_F(PartyFinderListTest, ACompleteListIsDrawnInTheFindersOrder) {
  // Page one of two: nothing drawn until the list is complete.
  ASSERT_TRUE(Offer(15036, PageHex("02", "03",
                                   EntryHex({"61", "33", "04", "04", "01", "1E", "05"}) +   // full
                                       EntryHex({"62", "44", "01", "04", "03", "1E", "05"}) +  // takes nobody
                                       EntryHex({"63", "55", "01", "04", "02", "09", "05"}))));  // far level
  EXPECT_EQ(List()->VGetItemCount(), 0);
  EXPECT_EQ(Run("assert(calls == '0')"), "") << "a new key starts a list";
  ASSERT_TRUE(Offer(15036, PageHex("02", "02",
                                   EntryHex({"64", "66", "02", "04", "01", "1C", "05"}) +  // level 28
                                       EntryHex({"65", "00", "02", "04", "01", "1E", "05"}))));  // no master
  EXPECT_EQ(Run("assert(calls == '01')"), "") << "the last page ends it";
  EXPECT_EQ(PageText(), L"1/1");
  const std::vector<std::wstring> members = {L"2/4", L"1/4", L"4/4"};
  EXPECT_EQ(Rows(L"FRM_MEMBER"), members) << "near level, then the others, full last; state 3 and no master gone";
  EXPECT_EQ(Rows(L"FRM_AREA_MARK"), std::vector<std::wstring>(3, L"plain"));
  const std::wstring name = Rows(L"FRM_NAME")[0];
  EXPECT_TRUE(name == L"Red" || name == L"Green" || name == L"Blue") << "the default name of an unnamed party";
  const XUI::tagListItem* first = List()->FirstItem();
  EXPECT_EQ(first->pWnd->OwnerGuid(), GuidOf(L'6'));
  EXPECT_FALSE(first->pWnd->GetControl(L"FRM_STATUS_ANI01")->VIsVisible());
  EXPECT_TRUE(first->pWnd->GetControl(L"FRM_STATUS_ANI03")->VIsVisible()) << "state 1";
  const XUI::tagListItem* second = List()->NextItem(first);
  EXPECT_TRUE(second->pWnd->GetControl(L"FRM_STATUS_ANI01")->VIsVisible()) << "state 2";
  int32_t ground = 0;
  ASSERT_TRUE(first->pWnd->GetControl(L"FRM_AREA")->CopyCustomDataTo(&ground, sizeof(ground)));
  EXPECT_EQ(ground, 5);
  EXPECT_EQ(party->GetPartyListPageCount(), 1);
  party->FillPartyList(1, 0);
  EXPECT_EQ(List()->VGetItemCount(), 3) << "a page beyond the count draws nothing";
  party->FillPartyList(0, 2);
  EXPECT_EQ(List()->VGetItemCount(), 0) << "no party of area kind 2";
  EXPECT_EQ(PageText(), L"1/1");
}

// At the list's end the grounds' definitions decide: a ground of the
// unlisted bits (0xD0000) leaves, the others take the area kind of their
// bits (0x4: 2, 0x100: 4, 0x1 or 0x400: 3, else 1, as without a
// definition); a plain defined ground clears its second value. The rows
// name the ground by its definition's name, labelled for the attribute
// words 5 and 517; a ground of bit 0x10 comes before the others.
TEST_F(PartyFinderListTest, TheGroundsDefinitionsDropAndMarkTheListedParties) {
  TiXmlDocument strings;
  strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="8801" Text="Mine"/><TEXT ID="8802" Text="Hall"/>
      <TEXT ID="8803" Text="Crypt"/><TEXT ID="8804" Text="Keep"/><TEXT ID="8806" Text="Field"/>
      <TEXT ID="8807" Text="Fort"/><TEXT ID="8808" Text="Glade"/><TEXT ID="8809" Text="Tower"/>
      </STRING_TABLE_LOCAL>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  for (const auto& text : std::vector<std::pair<int32_t, std::wstring>>{
           {401343, L"k0"}, {401344, L"k1"}, {401345, L"k2"}, {401346, L"k3"}, {401347, L"k4"}, {420059, L"A"},
           {420060, L"B"}}) {
    texts.SetText(text.first, text.second);
  }
  FillGrounds({{0x11, 0x4, 8801}, {0x12, 0x100, 8802}, {0x13, 0x401, 8803}, {0x14, 0x10000, 8804},
               {0x15, 0x80000, 8804}, {0x16, 0, 8806}, {0x17, 5, 8807}, {0x18, 517, 8808}, {0x19, 0x10, 8809}});
  std::string entries;
  for (const auto& [guid, ground] : std::vector<std::pair<const char*, const char*>>{
           {"A1", "11"}, {"A2", "12"}, {"A3", "13"}, {"A4", "14"}, {"A5", "15"}, {"A6", "16"}, {"A7", "17"},
           {"A8", "18"}, {"A9", "19"}, {"AA", "1A"}}) {
    // Every entry comes with area kind 7 and second value 9.
    entries += EntryHex({guid, guid, "01", "04", "01", "09", ground, "09"});
  }
  ASSERT_TRUE(Offer(15036, PageHex("01", "0A", entries, FreshKey())));
  EXPECT_EQ(Rows(L"FRM_AREA"), (std::vector<std::wstring>{L"Tower", L"Mine", L"Hall", L"Crypt", L"Field", L"[A]Fort",
                                                           L"[B]Glade", L""}))
      << "bit 0x10 first; 0x10000 and 0x80000 gone; the ground without a definition has no name";
  EXPECT_EQ(Rows(L"FRM_AREA_MARK"), (std::vector<std::wstring>{L"k1", L"k2", L"k4", L"k3", L"k1", L"k2", L"k2", L"k1"}))
      << "5 and 517 carry bit 0x4";
  PartyFinder::SPartyListInfo plain;
  ASSERT_TRUE(party->FindListedParty(GuidOfBytes("A6"), plain));
  EXPECT_EQ(plain.dwValue2, 0u);
  EXPECT_EQ(plain.iAreaKind, 1);
  PartyFinder::SPartyListInfo mine;
  ASSERT_TRUE(party->FindListedParty(GuidOfBytes("A1"), mine));
  EXPECT_EQ(mine.iAreaKind, 2);
  EXPECT_FALSE(party->FindListedParty(GuidOfBytes("A4"), mine));
  party->FillPartyList(0, 2);
  EXPECT_EQ(Rows(L"FRM_AREA"), (std::vector<std::wstring>{L"Mine", L"[A]Fort", L"[B]Glade"}));
  std::wstring tip;
  texts.SetText(799371, L"R $MAP$");
  ASSERT_TRUE(party->GetPartyAreaToolTip(GuidOfBytes("A2"), tip));
  EXPECT_EQ(tip, L"R Hall") << "the definition's name";
}

// A ground's own name number (its map ability 58) names it in the rows
// before its definition's name; the tooltip keeps the definition's name.
TEST_F(PartyFinderListTest, TheRowsNameAGroundByItsOwnNameNumberFirst) {
  TiXmlDocument strings;
  strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="8801" Text="Mine"/><TEXT ID="8802" Text="Hall"/>
      <TEXT ID="8901" Text="Deep Mine"/></STRING_TABLE_LOCAL>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  FillGrounds({{0x11, 0, 8801}, {0x12, 0, 8802}, {0x13, 0, 8801}});
  // 0x11 names 8901, 0x12 names 0 (its definition's name), 0x13 a number
  // without a string (no name).
  QdDefMapMgr::CONT_ROW maps;
  QdDefMapMgr::CONT_ABIL_ROW abils;
  for (const auto& [ground, own] : {std::pair{0x11, 8901}, std::pair{0x12, 0}, std::pair{0x13, 8999}}) {
    tagTblDefMap map;
    map.mapNo = ground;
    map.abilRows[0] = ground;
    maps.emplace(tagTBL_KEY<int>(ground), map);
    abils.emplace(tagTBL_KEY<int>(ground), AbilRowOf<tagTblDefMapAbil>(ground, {{58, own}}));
  }
  QdDefMapMgr& kMapDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetMapDefMgr();
  ASSERT_TRUE(kMapDefs.Build(maps, abils));
  std::string entries;
  for (const auto& [guid, ground] : std::vector<std::pair<const char*, const char*>>{{"B1", "11"}, {"B2", "12"},
                                                                                       {"B3", "13"}}) {
    entries += EntryHex({guid, guid, "01", "04", "01", "09", ground});
  }
  ASSERT_TRUE(Offer(15036, PageHex("01", "03", entries, FreshKey())));
  std::vector<std::wstring> kAreas = Rows(L"FRM_AREA");
  std::sort(kAreas.begin(), kAreas.end());
  EXPECT_EQ(kAreas, (std::vector<std::wstring>{L"", L"Deep Mine", L"Hall"}));
  std::wstring tip;
  texts.SetText(799371, L"$MAP$");
  EXPECT_TRUE(party->GetPartyAreaToolTip(GuidOfBytes("B1"), tip));
  EXPECT_EQ(tip, L"Mine");
  ASSERT_TRUE(kMapDefs.Build({}, {}));
}

// The player stands on ground 0x20, whose row links ground 0x21 by its own
// list and, through its linked entry 700, the link row's two stages: 801
// (valid, holding 0x22) and 802 (third value 0, holding 0x23).
void FillLinkedGrounds() {
  DefTables tables;
  tagTblDefMap map;
  map.mapNo = 0x20;
  map.f20[0] = {700};
  map.f20[1] = {0x21};
  tabletest::At<16>(tables).emplace(tagTBL_KEY<int>(0x20), map);
  tagTblDefTable056 link;
  link.m0[0] = 801;
  link.m0[1] = 802;
  tabletest::At<56>(tables).emplace(tagTBL_KEY<int>(700), link);
  for (const auto& [stageNo, valid, ground] : {std::tuple{801, 1, 0x22}, std::tuple{802, 0, 0x23}}) {
    tagTblDefTable058 stage;
    stage.m0[2] = valid;
    const int32_t grounds[8] = {0x30, ground};
    std::memcpy(stage.m12, grounds, sizeof grounds);
    tabletest::At<58>(tables).emplace(tagTBL_KEY<int>(stageNo), stage);
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
}

// After the player's own ground come the grounds its row links, by its own
// list or through a valid stage of a linked entry, in the list's order; a
// ground of an invalid stage is not linked.
TEST_F(PartyFinderListTest, GroundsLinkedToThePlayersComeRightAfterIt) {
  FillLinkedGrounds();
  QdWorld world;
  world.SetMapNo(0x20);
  std::string entries;
  for (const auto& [guid, ground] : std::vector<std::pair<const char*, const char*>>{
           {"B1", "23"}, {"B2", "22"}, {"B3", "21"}, {"B4", "20"}, {"B5", "24"}}) {
    entries += EntryHex({guid, guid, "01", "04", "01", "09", ground});
  }
  ASSERT_TRUE(Offer(15036, PageHex("01", "05", entries, FreshKey())));
  std::vector<int32_t> grounds;
  for (const XUI::tagListItem* item = List()->FirstItem(); item != nullptr; item = List()->NextItem(item)) {
    int32_t ground = 0;
    item->pWnd->GetControl(L"FRM_AREA")->CopyCustomDataTo(&ground, sizeof ground);
    grounds.push_back(ground);
  }
  EXPECT_EQ(grounds, (std::vector<int32_t>{0x20, 0x22, 0x21, 0x23, 0x24}));
}

// A join through a row of a defined ground, which asks for no join item,
// goes out with the entry's channel.
TEST_F(PartyFinderListTest, AJoinFromARowOfADefinedGroundIsSent) {
  FillGrounds({{0x05, 0, 0}});
  ASSERT_TRUE(Offer(15036, PageHex("01", "01", EntryHex({"61", "33", "02", "04", "01", "1E", "05"}), FreshKey())));
  Sent().clear();
  party->JoinPartyFromList(GuidOf(L'3'));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("07 53 02 00 " + GuidHex("33")));
}

// The join item the player holds: the first of the first list the bags
// hold, then of the second; none held gives the first of the first list.
TEST_F(PartyFinderListTest, TheOwnedJoinItemIsTheFirstTheBagsHold) {
  dungeontest::ItemDefs defs;
  for (const int32_t itemNo : {9001, 9002, 9003, 9004}) defs.Add(itemNo, {});
  defs.Build();
  QdBase_Item scroll;
  scroll.SetItemNo(9002);
  scroll.SetCount(1);
  ASSERT_EQ(me->unit.GetInven()->SetItemDirect(scroll, SItemPos(1, 0)), 0);
  int32_t item = -1;
  EXPECT_TRUE(PartyChecks::FindOwnedJoinItem({9001, 9003}, {9002}, item));
  EXPECT_EQ(item, 9002);
  EXPECT_FALSE(PartyChecks::FindOwnedJoinItem({9001}, {9004}, item));
  EXPECT_EQ(item, 9001);
  EXPECT_FALSE(PartyChecks::FindOwnedJoinItem({}, {}, item));
  EXPECT_EQ(item, 0);
  std::vector<int32_t> first = {1};
  std::vector<int32_t> second = {2};
  EXPECT_FALSE(PartyChecks::GetGroundJoinItems(0x05, first, second)) << "no definition";
  FillGrounds({{0x05, 0, 0}});
  EXPECT_TRUE(PartyChecks::GetGroundJoinItems(0x05, first, second));
  EXPECT_TRUE(first.empty() && second.empty());
  // The row's third and fourth lists are its join items.
  DefTables tables;
  tagTblDefMap map;
  map.mapNo = 0x06;
  map.f20[0] = {0x07};
  map.f20[1] = {0x08};
  map.f20[2] = {9001, 9003};
  map.f20[3] = {9002};
  tabletest::At<16>(tables).emplace(tagTBL_KEY<int>(0x06), map);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  EXPECT_FALSE(PartyChecks::GetGroundJoinItems(0x06, first, second)) << "a join item is asked for";
  EXPECT_EQ(first, (std::vector<int32_t>{9001, 9003}));
  EXPECT_EQ(second, std::vector<int32_t>{9002});
  dungeontest::ItemDefs().Build();
}

TEST_F(PartyFinderListTest, AnotherChannelIsNamedBeforeTheGround) {
  std::string page = GuidHex("45") + "01 00 64 00 00 01 00 00 00 " + EntryHex({"61", "33", "01", "04", "01", "1E", "05"});
  ASSERT_TRUE(Offer(15036, page));
  EXPECT_EQ(Rows(L"FRM_AREA")[0], L"[event]");
  page = GuidHex("46") + "01 00 03 00 00 01 00 00 00 " + EntryHex({"61", "33", "01", "04", "01", "1E", "05"});
  ASSERT_TRUE(Offer(15036, page));
  EXPECT_EQ(Rows(L"FRM_AREA")[0], L"ch3 ");
}

// A party name wider than the row's name field less 20 pixels (80 of the
// ten-pixel font) loses two characters at a time, then ends with "...";
// one that fits stays whole.
TEST_F(PartyFinderListTest, ALongPartyNameIsCutTwoCharactersAtATime) {
  const struct {
    const char* key;
    const char* name;  // its length and UTF-16 letters
    const wchar_t* shown;
  } cases[] = {
      {"47", "08 00 00 00 49 00 72 00 6F 00 6E 00 63 00 6C 00 61 00 64 00 ", L"Ironclad"},
      {"48", "09 00 00 00 4E 00 69 00 67 00 68 00 74 00 66 00 61 00 6C 00 6C 00 ", L"Nightfa..."},
      {"49", "0A 00 00 00 57 00 61 00 6E 00 64 00 65 00 72 00 65 00 72 00 73 00 21 00 ", L"Wanderer..."},
  };
  for (const auto& c : cases) {
    std::string entry = EntryHex({"61", "33", "01", "04", "01", "1E", "05"});
    // The name follows the party's GUID, in place of the empty one.
    entry.replace(GuidHex("61").size(), std::string("00 00 00 00 ").size(), c.name);
    ASSERT_TRUE(Offer(15036, PageHex("01", "01", entry, GuidHex(c.key)))) << c.key;
    ASSERT_EQ(Rows(L"FRM_NAME").size(), 1u) << c.key;
    EXPECT_EQ(Rows(L"FRM_NAME")[0], c.shown) << c.key;
  }
}

TEST_F(PartyFinderListTest, APageCountingMoreEntriesThanItHoldsOrEndingEarlyChangesNothing) {
  ASSERT_TRUE(Offer(15036, PageHex("01", "01", EntryHex({"61", "33", "01", "04", "01", "1E", "05"}))));
  const std::string two = EntryHex({"62", "44", "01", "04", "01", "1E", "05"});
  for (const std::string& hex :
       {PageHex("01", "02", two), PageHex("01", "01", two.substr(0, two.size() - 3)), GuidHex("47") + "01 00"}) {
    EXPECT_TRUE(Offer(15036, hex)) << "still taken";
    EXPECT_EQ(party->GetPartyListEntryChannel(GuidOf(L'3')), 2);
    EXPECT_EQ(party->GetPartyListEntryChannel(GuidOf(L'4')), 0xFFFF);
  }
  EXPECT_EQ(Rows(L"FRM_MEMBER"), std::vector<std::wstring>{L"1/4"});
}

TEST_F(PartyFinderListTest, TheBalloonJoinsAListedPartyThroughItsMaster) {
  ASSERT_TRUE(Dispatch(15036, PageHex("01", "01", EntryHex({"66", "33", "02", "04", "01", "1E", "00"}), FreshKey())));
  QdClientOverlayServices services;
  SListedGroup listed;
  EXPECT_FALSE(services.FindListedParty(GuidOf(L'7'), listed));
  ASSERT_TRUE(services.FindListedParty(GuidOf(L'6'), listed));
  EXPECT_EQ(listed.members, 2);
  EXPECT_EQ(listed.maxMembers, 4);
  EXPECT_EQ(listed.option, 0x01030003u);
  Sent().clear();
  services.RequestJoinParty(GuidOf(L'6'));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("07 53 02 00 " + GuidHex("33"))) << "type 21255, the entry's channel, the master";
  // The server says the master was asked too soon: the guard holds five seconds.
  ASSERT_TRUE(Dispatch(15003, "0E 00 00 00 " + GuidHex("33") + "00 00 00 00"));
  SetNow(4.9f);
  services.RequestJoinParty(GuidOf(L'6'));
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(LastText(), L"T700134");
  SetNow(5.0f);
  QdClientPartyMgr::SetExpeditionQuery([] { return true; });
  services.RequestJoinParty(GuidOf(L'6'));
  QdClientPartyMgr::SetExpeditionQuery(nullptr);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(LastText(), L"T700056") << "in an expedition";
  services.RequestJoinParty(GuidOf(L'7'));
  EXPECT_EQ(Sent().size(), 1u) << "a party not listed is not asked";
  services.RequestJoinParty(GuidOf(L'6'));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(PartyFinderListTest, AJoinFromARowOnAGroundThatNamesNoJoinItemSendsNothing) {
  ASSERT_TRUE(Offer(15036, PageHex("01", "01", EntryHex({"61", "33", "02", "04", "01", "1E", "05"}))));
  Sent().clear();
  party->JoinPartyFromList(GuidOf(L'3'));
  EXPECT_TRUE(Sent().empty());
  party->JoinPartyFromList(GuidOf(L'9'));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("07 53 FF FF " + GuidHex("99"))) << "not listed: channel 0xFFFF";
}

TEST_F(PartyFinderListTest, TheTooltipsTellThePlaceAndTheMembersOfAListedParty) {
  TiXmlDocument strings;
  strings.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="7777" Text="Hill"/></STRING_TABLE_LOCAL>)");
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()));
  for (const auto& text : std::vector<std::pair<int32_t, std::wstring>>{
           {401350, L"T"}, {401354, L"$CLASS$ $CHAR_NAME$ $LEVEL$"}, {401359, L"L"}, {401353, L"N"},
           {401008, L"order"}, {799371, L"R $MAP$"}, {799369, L"S $MAP$"}, {799395, L"Z"}}) {
    texts.SetText(text.first, text.second);
  }
  // Party "Ab" of three recruiting on ground 7777: master "D" (33..., class
  // 3, level 30), items by order, comment "C", the member "Ab" and an
  // unnamed one of class 1, level 1.
  const std::string named = GuidHex("66") + "02 00 00 00 41 00 62 00 " + "03 04 " + "03 00 01 01 " + "00 00 00 00 " +
                            "01 00 00 00 43 00 " + "07 00 00 00 " + "00 00 00 00 " + "00 00 00 00 " + "01 " +
                            GuidHex("33") + "01 00 00 00 44 00 " + "03 00 00 00 " + "1E 00 " + "61 1E 00 00 " +
                            partytest::MemberHex("22", "Ab") + EmptyMemberHex() + EmptyMemberHex();
  // An unnamed party of one on no ground, master 44..., item rule 2.
  const std::string alone = GuidHex("67") + "00 00 00 00 " + "01 04 " + "03 00 02 01 " + "00 00 00 00 " +
                            "00 00 00 00 " + "07 00 00 00 " + "00 00 00 00 " + "00 00 00 00 " + "02 " +
                            GuidHex("44") + "00 00 00 00 " + "03 00 00 00 " + "1E 00 " + "00 00 00 00 " +
                            EmptyMemberHex() + EmptyMemberHex() + EmptyMemberHex();
  ASSERT_TRUE(Offer(15036, PageHex("01", "02", named + alone)));
  std::wstring text;
  ASSERT_TRUE(party->GetPartyAreaToolTip(GuidOf(L'3'), text));
  EXPECT_EQ(text, L"R Hill") << "recruiting: the second template";
  ASSERT_TRUE(party->GetPartyAreaToolTip(GuidOf(L'4'), text));
  EXPECT_EQ(text, L"Z");
  ASSERT_TRUE(party->GetPartyMemberToolTip(GuidOf(L'3'), text));
  EXPECT_EQ(text, L"T\nAb\nKnight D 30\nKnight Ab 7\n  1\nL order\nN C");
  ASSERT_TRUE(party->GetPartyMemberToolTip(GuidOf(L'4'), text));
  const std::wstring defaultName = party->GetDefaultPartyName(GuidOfBytes("67"));
  EXPECT_EQ(text, L"T\n" + defaultName + L"\nKnight  30\nL \n") << "the master alone; no rule text for 2";
  text = L"old";
  EXPECT_FALSE(party->GetPartyMemberToolTip(GuidOf(L'5'), text));
  EXPECT_EQ(text, L"");
  EXPECT_FALSE(party->GetPartyAreaToolTip(GuidOf(L'5'), text));
  EXPECT_EQ(Run("assert(GetPartyListStateToolTip(GUID('55555555-5555-5555-5555-555555555555')):GetStr() == '')"), "");
}

TEST_F(PartyFinderListTest, TheScriptsAskForTheListAndReadItsPages) {
  Sent().clear();
  ASSERT_EQ(Run("Send_RequestPartyListInfo(1, 2, 3)"), "");
  ASSERT_EQ(Sent().size(), 1u);
  const vtest::Bytes sent = Sent()[0];
  ASSERT_EQ(sent.size(), 30u) << "the type, a new key and the three values";
  EXPECT_EQ(vtest::Bytes(sent.begin(), sent.begin() + 2), vtest::HexBytes("BB 3A"));
  EXPECT_EQ(vtest::Bytes(sent.begin() + 18, sent.end()), vtest::HexBytes("01 00 00 00 02 00 00 00 03 00 00 00"));
  std::string entries;
  for (const char* guid : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "AA"}) {
    entries += EntryHex({guid, "33", "01", "04", "01", "1E", "05"});
  }
  ASSERT_TRUE(Dispatch(15036, PageHex("01", "0A", entries, FreshKey())));
  EXPECT_EQ(Run("assert(PartyListMaxPage() == 2) assert(PartyListNowPage() == 0) "
                "PartyListViewRefresh(1, 0) assert(PartyListNowPage() == 1) "
                "SetPartyListSortMethod(4) assert(GetPartyListSortMethod() == 4)"),
            "");
  EXPECT_EQ(Rows(L"FRM_MEMBER"), std::vector<std::wstring>{L"1/4"}) << "the tenth party on page two";
  ASSERT_EQ(Run("SetPartyListInit() assert(PartyListMaxPage() == 1)"), "");
  SListedGroup listed;
  EXPECT_FALSE(QdClientOverlayServices().FindListedParty(GuidOf(L'6'), listed));
}

}  // namespace
