/*
 * Feeds hand-written party list packets to the dungeon functions and follows them to the rows of a
 * list window, the join packet and the sort button; a last test covers leaving an instance.
 * ReadPartyListPacket turns bytes into parties grouped by channel, and FillDungeonPartyList writes
 * them into the window if its owner GUID matches. The script functions then work on the filled
 * list, so a fill has to come before joining or sorting. Outgoing packets, chat lines and calls
 * are collected in script_.
 */
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/uiscript/UIDungeonGlobals.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using uiscripttest::UIScriptTest;

// One party record written field by field: entry GUID (16 bytes of the
// given byte), party GUID (16 bytes), empty text, two zero values, the map,
// the title "Ab", empty text, members, maximum, a zero value, the closed
// byte and three zero values.
std::string PartyRecordHex(const char* entryByte, const char* partyByte, const char* mapNo, const char* members,
                           const char* maximum, const char* closed) {
  // The arguments are two-digit hex bytes. The map is a four-byte little-endian number of which
  // just the low byte can be chosen. A full record comes to 79 bytes.
  std::string hex;
  for (int i = 0; i < 16; ++i) hex += std::string(entryByte) + " ";
  for (int i = 0; i < 16; ++i) hex += std::string(partyByte) + " ";
  hex += "00 00 00 00  00 00 00 00  00 00 00 00 ";
  hex += std::string(mapNo) + " 00 00 00 ";
  hex += "02 00 00 00 41 00 62 00  00 00 00 00 ";
  hex += std::string(members) + " " + maximum + " 00 00 00 00 " + closed + " ";
  hex += "00 00 00 00  00 00 00 00  00 00 00 00 ";
  return hex;
}

class DungeonGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="PARTY_ROW" W="200" H="20"><FORM ID="SFRM_ITEM" W="200" H="20">
        <FORM ID="SFRM_TITLE" W="100" H="20"/><FORM ID="SFRM_USER" W="50" H="20"/>
        <BUTTON ID="BTN_SELECT" W="200" H="20"><IMG ID="IMG_SELECT" W="200" H="20"/></BUTTON>
      </FORM></FORM>
      <FORM ID="SFRM_DUNGEON_PARTY" W="300" H="300">
        <FORM ID="FRM_LOADING" W="10" H="10"/>
        <LIST ID="LST_PARTY" W="200" H="200" ELEMENT_ID="PARTY_ROW"/>
        <BUTTON ID="BTN_SORT" W="10" H="10"/>
      </FORM>
    </XUI>)");
    // These texts and settings shape the rows compared later: members as 3/4, a channel prefix for
    // parties on a channel other than 2, and the difficulty name in front of parties on map 5, the
    // one map that has map information.
    texts_.SetText(401272, L"#NOW#/#MAX#");
    texts_.SetText(401273, L"Ch#NO# ");
    texts_.SetText(420059, L"Hard");
    script_.channel = 2;
    script_.mapInfos[5] = UIMapInfo{0, 5, L"m"};
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // The results go straight into the caller's variables, so a test can see what a refused packet
  // leaves in them.
  bool Read(const std::string& hex, Kt::GUID& owner, int32_t& kind, UIDungeonGlobals::PartyMap& parties) {
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    return UIDungeonGlobals::ReadPartyListPacket(packet, owner, kind, parties);
  }
  XUI::CXUI_List* List(XUI::CXUI_Wnd* window) {
    return dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LST_PARTY"));
  }
  // Joins title and member text of each row in list order, so one comparison covers content, order
  // and the parties left out.
  std::vector<std::wstring> Rows(XUI::CXUI_List* list) {
    std::vector<std::wstring> rows;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      XUI::CXUI_Wnd* body = item->pWnd->GetControl(L"SFRM_ITEM");
      rows.push_back(body->GetControl(L"SFRM_TITLE")->Text() + L"|" + body->GetControl(L"SFRM_USER")->Text());
    }
    return rows;
  }
};

const char* const kOwnerHex = "AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA AA ";

TEST_F(DungeonGlobalsTest, PartyListFromThePacketLeavesOutFullAndClosedParties) {
  // After the owner come kind 1 and a channel count of 2. Each channel has a two-byte number and a
  // four-byte party count: channel 2 with four parties, then channel 7 with one. Entry 02 is full
  // at 4 of 4, and entry 04 has its closed byte set.
  const std::string hex =
      std::string(kOwnerHex) + "01 00 00 00  02 00 00 00 " + "02 00 04 00 00 00 " +
      PartyRecordHex("03", "13", "05", "03", "04", "00") + PartyRecordHex("01", "11", "07", "01", "04", "00") +
      PartyRecordHex("02", "12", "07", "04", "04", "00") + PartyRecordHex("04", "14", "07", "01", "04", "01") +
      "07 00 01 00 00 00 " + PartyRecordHex("05", "15", "07", "02", "05", "00");
  Kt::GUID owner;
  int32_t kind = 0;
  UIDungeonGlobals::PartyMap parties;
  ASSERT_TRUE(Read(hex, owner, kind, parties));
  EXPECT_EQ(kind, 1);
  ASSERT_EQ(parties.size(), 2u);
  // Reading keeps all four parties; the full and the closed one are left out later, when the list
  // is filled.
  EXPECT_EQ(parties[2].size(), 4u);
  EXPECT_EQ(parties[2][0].title, L"Ab");

  XUI::CXUI_Wnd* window = Open(L"SFRM_DUNGEON_PARTY");
  UIDungeonGlobals::FillDungeonPartyList(owner, parties);
  EXPECT_TRUE(Rows(List(window)).empty()) << "a list for another owner";
  window->SetOwnerGuid(owner);
  UIDungeonGlobals::FillDungeonPartyList(owner, parties);
  EXPECT_FALSE(window->GetControl(L"FRM_LOADING")->VIsVisible());
  // Without sorting, the rows follow the packet's order inside a channel, which is why entry 03
  // comes before entry 01.
  EXPECT_EQ(Rows(List(window)), (std::vector<std::wstring>{L"[Hard]Ab|3/4", L"Ab|1/4", L"Ch7 Ab|2/5"}));

  // Joining sends the selected row's channel and party.
  XUI::tagListItem* second = List(window)->NextItem(List(window)->FirstItem());
  Give("form", window);
  // A row counts as selected while its IMG_SELECT is visible. This shows the image on the chosen
  // row and hides it on the others; nullptr hides it everywhere.
  const auto select = [&](const XUI::tagListItem* chosen) {
    for (XUI::tagListItem* item = List(window)->FirstItem(); item; item = List(window)->NextItem(item)) {
      item->pWnd->GetControl(L"SFRM_ITEM")
          ->GetControl(L"BTN_SELECT")
          ->GetControl(L"IMG_SELECT")
          ->VVisible(item == chosen);
    }
  };
  select(nullptr);
  RunScript("OnEnter_DungeonParty(form)");
  EXPECT_TRUE(script_.sent.empty()) << "nothing selected";
  select(second);
  RunScript("OnEnter_DungeonParty(form)");
  ASSERT_EQ(script_.sent.size(), 1u);
  // The channel is sent as 02 00, followed by the party GUID of 11 bytes and not by the entry GUID
  // of 01 bytes.
  EXPECT_EQ(script_.sent[0], vtest::HexBytes("07 53 02 00 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11"));

  // Sorted by members, then by entry; the button's data reverses the order.
  Give("sort", window->GetControl(L"BTN_SORT"));
  // The button holds no data yet, so the order is ascending: 1, 2 and 3 members.
  RunScript("OnSort_DungeonPartyList(sort, 1)");
  EXPECT_EQ(Rows(List(window)), (std::vector<std::wstring>{L"Ab|1/4", L"Ch7 Ab|2/5", L"[Hard]Ab|3/4"}));
  // A stored 1 gives 3, 2 and 1 members. The further call with 3 as its second argument leaves
  // that order as it was.
  RunScript("sort:SetCustomDataAsInt(1) OnSort_DungeonPartyList(sort, 1) OnSort_DungeonPartyList(sort, 3)");
  EXPECT_EQ(Rows(List(window)), (std::vector<std::wstring>{L"[Hard]Ab|3/4", L"Ch7 Ab|2/5", L"Ab|1/4"}));

  // The constellation dungeon's list refills in its own way, in the same
  // order.
  script_.calls.clear();
  RunScript("OnSort_DungeonPartyList(sort, 2)");
  EXPECT_TRUE(Rows(List(window)).empty());
  // The recorded numbers are the channels of the parties with 3, 2 and 1 members.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"AddConstellationPartyItem 2", "AddConstellationPartyItem 7",
                                                      "AddConstellationPartyItem 2"}));
}

TEST_F(DungeonGlobalsTest, PacketsThatClaimMoreThanTheyHoldAreRefused) {
  Kt::GUID owner;
  int32_t kind = 0;
  UIDungeonGlobals::PartyMap parties;
  // An entry planted under channel 9 shows whether a refused read has touched the caller's map.
  parties[9].resize(1);
  // In order: a channel count of 2147483647 with nothing behind it, the same number as a party
  // count, a record cut off just before its closed byte, and a kind with two of its four bytes.
  const std::string cases[] = {
      std::string(kOwnerHex) + "01 00 00 00 FF FF FF 7F",
      std::string(kOwnerHex) + "01 00 00 00 01 00 00 00 02 00 FF FF FF 7F",
      std::string(kOwnerHex) + "01 00 00 00 01 00 00 00 02 00 01 00 00 00 " +
          PartyRecordHex("01", "11", "07", "01", "04", "00").substr(0, 200),
      std::string(kOwnerHex) + "01 00",
  };
  for (const std::string& hex : cases) {
    EXPECT_FALSE(Read(hex, owner, kind, parties)) << hex;
    EXPECT_EQ(parties.count(9), 1u) << "nothing kept from a refused packet";
  }
}

TEST_F(DungeonGlobalsTest, LeavingAnInstanceAsksFirstUnlessAnEventBlocks) {
  LoadLayout(R"(<XUI><MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="80"/>
      <BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/></MSG_BOX></XUI>)");
  texts_.SetText(402013, L"Leave?");
  texts_.SetText(799223, L"Not now");
  // While an event blocks, a chat line takes the place of the question. The recorded line joins
  // the text with the number 12 passed along with it.
  script_.eventBlocking = true;
  RunScript("ReqExitInstanceDungeon()");
  EXPECT_EQ(script_.chatLog, (std::vector<std::wstring>{L"Not now|12"}));
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_95"), nullptr);
  script_.chatLog.clear();
  script_.eventBlocking = false;
  RunScript("ReqExitInstanceDungeon()");
  // The box is laid out as OK_CANCEL_BOX but becomes active under a name with the suffix _95, so a
  // search needs the full name.
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_95");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Leave?");
  EXPECT_TRUE(script_.chatLog.empty());
}

}  // namespace
