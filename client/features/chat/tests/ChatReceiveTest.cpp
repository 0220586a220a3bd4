#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdOption.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/chat/tests/ChatTestSupport.h"
#include "client/world/QdWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// The sender bob: GUID 11..11, name "bob" (count 3, UTF-16).
constexpr const char* kBob = "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 03 00 00 00 62 00 6F 00 62 00";
constexpr const char* kTextHi = "02 00 00 00 68 00 69 00";
constexpr const char* kWhite = "FF FF FF FF";
constexpr const char* kNoLinks = "00 00 00 00";

std::string Join(std::initializer_list<const char*> parts) {
  std::string out;
  for (const char* part : parts) out += std::string(part) + " ";
  return out;
}

// Map 5 named by definition string 77, "Meadow", and the further
// definition strings given; emptied again at the end of the scope.
class MeadowTables {
 public:
  explicit MeadowTables(std::initializer_list<std::pair<int32_t, const wchar_t*>> strings = {}) {
    DefTables tables;
    tagTblDefMap& row = tabletest::At<16>(tables)[tagTBL_KEY<int>(5)];
    row.mapNo = 5;
    row.f2[2] = 77;
    auto& texts = tabletest::At<tablepos::kDefStrings>(tables);
    for (const auto& [number, text] : strings) {
      tagTblDefStrings string;
      string.textNo = number;
      string.text = text;
      texts.emplace(tagTBL_KEY<int>(number), string);
    }
    tagTblDefStrings name;
    name.textNo = 77;
    name.text = L"Meadow";
    texts.emplace(tagTBL_KEY<int>(77), name);
    filled = tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables);
  }
  ~MeadowTables() { tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()); }
  bool filled = false;
};

class ChatReceiveTest : public chattest::ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    for (uint8_t mode = 0; mode < 32; ++mode) QdChatMgrUtil::ChatFilterAdd(1, mode, L"LST_ALL");
    QdChatMgrUtil::NoticeLevelColor_Add(0, 0xFF000000, 0xFF000000, 0);
    Open(L"ChatOut");
    Open(L"SysChatOut");
    for (int32_t number : {400106, 700013}) texts.SetText(number, L"T" + std::to_wstring(number));
  }
  void TearDown() override {
    QdOption::Instance().SetValue("ETC", "DENY_CHAT_PARTY", 0, nullptr);
    ChatTest::TearDown();
  }
  Kt::Stream Body(const std::string& hex) {
    Kt::Stream packet;
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    packet.Push(bytes.data(), bytes.size());
    return packet;
  }
  bool Receive(const std::string& hex) {
    Kt::Stream packet = Body(hex);
    return chat.RecvChat(packet);
  }
  std::vector<std::wstring> Lines() { return ListTexts(L"ChatOut", L"LST_ALL"); }
  bool LastLineHas(const std::wstring& text) {
    const auto lines = Lines();
    return !lines.empty() && lines.back().find(text) != std::wstring::npos;
  }

  // The line is read and shows the text as the newest line; null: no line.
  void ExpectReceived(const std::string& hex, const wchar_t* shown) {
    const size_t before = Lines().size();
    EXPECT_TRUE(Receive(hex)) << hex;
    if (shown == nullptr) {
      EXPECT_EQ(Lines().size(), before) << hex;
    } else {
      ASSERT_EQ(Lines().size(), before + 1) << hex;
      EXPECT_TRUE(LastLineHas(shown)) << hex;
    }
  }

  QdChatMgrClient chat;
};

TEST_F(ChatReceiveTest, EachModeReadsItsFieldsAndShowsWhatItSays) {
  texts.SetText(900, L"got %d");
  texts.SetText(901, L"name %s");
  struct Case {
    std::string hex;
    const wchar_t* shown;  // null: no line
  };
  const Case cases[] = {
      {"00 02", L"T700013"},
      {Join({"02", kBob, kTextHi, kWhite, kNoLinks}), L"{O=U/}{EP=0/}bob{END=0/}{O=0/} : hi"},
      {Join({"1D 84 03 00 00 05 00 00 00"}), L"got 5"},
      {Join({"0E", kTextHi}), L"hi"},
      {Join({"1D 85 03 00 00 05 00 00 00"}), nullptr},
      {Join({"29", kBob, kTextHi, kWhite, kNoLinks}), L"[T400106]"},
      {Join({"07 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 02"}), nullptr},
      {Join({"14 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 01 00 00 00"}), nullptr},
  };
  for (const Case& c : cases) ExpectReceived(c.hex, c.shown);
  // The sender is now a known user.
  Kt::GUID guid;
  EXPECT_TRUE(chat.NameToGuid(L"bob", guid));
}

TEST_F(ChatReceiveTest, BlockedAndRefusedLinesLeaveNoTrace) {
  chat.AddBlockUser(L"bob", 1);
  EXPECT_FALSE(Receive(Join({"04", kBob, kTextHi, kWhite, kNoLinks})));
  QdOption::Instance().SetValue("ETC", "DENY_CHAT_PARTY", 1, nullptr);
  EXPECT_TRUE(Receive(Join({"03", kBob, kTextHi, kWhite, kNoLinks})));
  EXPECT_TRUE(Lines().empty());
  Kt::GUID guid;
  EXPECT_FALSE(chat.NameToGuid(L"bob", guid));
  // A link count the bytes cannot hold drops the packet.
  EXPECT_TRUE(Receive(Join({"02", kBob, kTextHi, kWhite, "05 00 00 00"})));
  EXPECT_TRUE(Lines().empty());
}

// Only a whisper by GUID that names its sender and is not marked
// alternate makes the sender the newest partner.
TEST_F(ChatReceiveTest, AWhisperByGuidMakesItsSenderTheNewestPartner) {
  chat.AddWhisperList(L"bob", false);
  chat.AddWhisperList(L"amy", false);
  EXPECT_TRUE(Receive(Join({"0A", kBob, kTextHi, kWhite, kNoLinks})));
  EXPECT_EQ(chat.WhisperHistory(), (std::list<std::wstring>{L"amy", L"bob"}));
  SChatLog alternate(10);
  alternate.name = L"cat";
  alternate.alternate = true;
  SChatLog byName(4);
  byName.name = L"dan";
  for (const SChatLog& line : {alternate, byName}) chat.RouteChatLine(line, false, false);
  EXPECT_EQ(chat.WhisperHistory(), (std::list<std::wstring>{L"amy", L"bob"}));
}

// The register's tail takes the normal chat of the expedition's members,
// the name in the team's colour, without the mode's label.
TEST_F(ChatReceiveTest, TheExpeditionTailShowsItsMembersNormalChatInTheirTeamsColour) {
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_EXPEDITION_REGISTER" W="300" H="200"><FORM ID="FRM_TAIL" W="300" H="150">
    <LIST ID="LST_ALL" W="300" H="150" ELEMENT_ID="LOG_ITEM"/></FORM></FORM></XUI>)"));
  XUI::CXUI_Wnd* pkRegister = Open(L"FRM_EXPEDITION_REGISTER");
  ASSERT_NE(pkRegister, nullptr);
  auto* pkTail = dynamic_cast<XUI::CXUI_List*>(pkRegister->GetControl(L"FRM_TAIL")->GetControl(L"LST_ALL"));
  ASSERT_NE(pkTail, nullptr);
  const auto savedHook = ChatSeams::Get().expeditionTeam;
  const Kt::GUID bob(L"11111111-1111-1111-1111-111111111111");
  ChatSeams::Get().expeditionTeam = [bob](const Kt::GUID& member, int32_t& team, bool& leader) {
    team = 3;
    leader = false;
    return member == bob;
  };
  // amy: GUID 22..22, not of the expedition.
  const char* kAmy = "22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 03 00 00 00 61 00 6D 00 79 00";
  Receive(Join({"02", kBob, kTextHi, kWhite, kNoLinks}));
  Receive(Join({"03", kBob, kTextHi, kWhite, kNoLinks}));
  Receive(Join({"02", kAmy, kTextHi, kWhite, kNoLinks}));
  ChatSeams::Get().expeditionTeam = savedHook;
  ASSERT_EQ(pkTail->VGetItemCount(), 1);
  EXPECT_EQ(pkTail->VGetItemAt(0)->pWnd->Text(), L"{C=0xffffffff/}{C=0xff90d8ff/}{O=U/}{EP=0/}bob{END=0/}{O=0/} : hi");
  EXPECT_EQ(Lines().size(), 3u) << "the output shows all three";
}

TEST_F(ChatReceiveTest, ReceivedMarkupShowsAsWrittenUnlessAnItemLinkCarriesIt) {
  // "{C=1/}x" (count 7).
  const char* kMarkup = "07 00 00 00 7B 00 43 00 3D 00 31 00 2F 00 7D 00 78 00";
  Receive(Join({"02", kBob, kMarkup, kWhite, kNoLinks}));
  EXPECT_TRUE(LastLineHas(L" : {{C=1/}x"));
  // One group, one link: key "IT", empty value, no bytes.
  const char* kItemLink = "01 00 00 00 01 00 00 00 02 00 00 00 49 00 54 00 00 00 00 00 00 00 00 00";
  Receive(Join({"02", kBob, kMarkup, kWhite, kItemLink}));
  EXPECT_TRUE(LastLineHas(L" : {C=1/}x"));
}

// The line's link groups go with its list item; the name links to the
// last one, the sender's.
TEST_F(ChatReceiveTest, TheNameLinksToTheSendersGroupAfterTheLinesOwnLinks) {
  // One group, one link: key "IT", value "7", the bytes 01 02.
  const char* kItemLink = "01 00 00 00 01 00 00 00 02 00 00 00 49 00 54 00 01 00 00 00 37 00 02 00 00 00 01 02";
  ASSERT_TRUE(Receive(Join({"02", kBob, kTextHi, kWhite, kItemLink})));
  EXPECT_TRUE(LastLineHas(L"{O=U/}{EP=1/}bob{END=0/}{O=0/} : hi"));
  XUI::CXUI_Wnd* pkOut = manager->FindActive(L"ChatOut");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkOut->GetControl(L"LST_ALL"));
  ASSERT_TRUE(pkList != nullptr && pkList->VGetItemCount() == 1);
  const auto& kLists = pkList->VGetItemAt(0)->pWnd->StyleText().PropertyLists();
  ASSERT_EQ(kLists.size(), 2u);
  ASSERT_EQ(kLists[0].size(), 1u);
  EXPECT_EQ(kLists[0].front().kKey, L"IT");
  EXPECT_EQ(kLists[0].front().kValue, L"7");
  EXPECT_EQ(kLists[0].front().kData, (std::vector<uint8_t>{0x01, 0x02}));
  ASSERT_EQ(kLists[1].size(), 1u);
  EXPECT_EQ(kLists[1].front().kKey, L"CH");
  EXPECT_EQ(kLists[1].front().kValue, Kt::GUID(L"11111111-1111-1111-1111-111111111111").str());
}

// A house chat room's line goes to the room with its links and the
// sender's group; it is no chat-out line and makes no known user.
TEST_F(ChatReceiveTest, AHouseRoomTakesTheLineWithItsLinksAndSender) {
  std::vector<SChatLog> kRoomLines;
  ChatSeams::Get().houseChatLine = [&kRoomLines](const SChatLog& kLine) { kRoomLines.push_back(kLine); };
  const char* kItemLink = "01 00 00 00 01 00 00 00 02 00 00 00 49 00 54 00 01 00 00 00 37 00 00 00 00 00";
  ExpectReceived(Join({"21", kBob, kTextHi, kWhite, kItemLink}), nullptr);
  ChatSeams::Get().houseChatLine = nullptr;
  ASSERT_EQ(kRoomLines.size(), 1u);
  EXPECT_EQ(kRoomLines[0].text, L"hi");
  const auto& kGroups = kRoomLines[0].links.kGroups;
  ASSERT_EQ(kGroups.size(), 2u);
  EXPECT_EQ(kGroups[0].front().kFirstText, L"IT");
  EXPECT_EQ(kGroups[1].front().kFirstText, L"CH");
  Kt::GUID guid;
  EXPECT_FALSE(chat.NameToGuid(L"bob", guid));
}

TEST_F(ChatReceiveTest, SystemNoticesByNumberAndAnUnknownOneEndsTheBatch) {
  texts.SetText(71081, L"grade #GRADE#");
  texts.SetText(71046, L"champion");
  texts.SetText(70091, L"open");
  // 71018: time 0, grade 100, two empty guild names.
  Kt::Stream grade100 = Body("6A 15 01 00 00 00 00 00 00 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_TRUE(chat.RecvSystemNotice(grade100));
  EXPECT_TRUE(LastLineHas(L"grade champion"));
  Kt::Stream grade7 = Body("6A 15 01 00 00 00 00 00 00 00 00 00 07 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_TRUE(chat.RecvSystemNotice(grade7));
  EXPECT_EQ(Lines().size(), 1u);
  // An unknown number, then 71017 set: nothing after the unknown one is read.
  Kt::Stream batch = Body("01 00 00 00 69 15 01 00 01");
  EXPECT_FALSE(chat.RecvSystemNotice(batch));
  EXPECT_EQ(batch.RemainSize(), 0u);
  Kt::Stream flag = Body("69 15 01 00 01");
  EXPECT_TRUE(chat.RecvSystemNotice(flag));
  EXPECT_TRUE(LastLineHas(L"open"));
}

// 80101 gives its text whole; a known map's name goes before it, maps 1 to 3
// being named by texts 113 to 115.
TEST_F(ChatReceiveTest, AMapsTextNoticeIsToldUnderTheMapsName) {
  MeadowTables tables;
  ASSERT_TRUE(tables.filled);
  texts.SetText(113, L"Town");
  texts.SetText(115, L"Harbour");
  const struct {
    const char* bytes;
    std::wstring shown;
    const wchar_t* name;  // null: no map name
  } cases[] = {
      // Map 0, "hi".
      {"E5 38 01 00 00 00 00 00 02 00 00 00 68 00 69 00", L"hi", nullptr},
      {"E5 38 01 00 05 00 00 00 02 00 00 00 68 00 69 00", L"Meadow hi", L"Meadow"},
      // Map 6 has no row: the text alone.
      {"E5 38 01 00 06 00 00 00 02 00 00 00 68 00 69 00", L"hi", nullptr},
      // Maps 1 and 3 by their texts.
      {"E5 38 01 00 01 00 00 00 02 00 00 00 68 00 69 00", L"Town hi", L"Town"},
      {"E5 38 01 00 03 00 00 00 02 00 00 00 68 00 69 00", L"Harbour hi", L"Harbour"},
      // An empty text is still told under the map's name.
      {"E5 38 01 00 05 00 00 00 00 00 00 00", L"Meadow ", L"Meadow"},
  };
  for (const auto& kCase : cases) {
    Kt::Stream notice = Body(kCase.bytes);
    EXPECT_TRUE(chat.RecvSystemNotice(notice));
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    const std::wstring& kLast = lines.back();
    ASSERT_GE(kLast.size(), kCase.shown.size());
    EXPECT_EQ(kLast.substr(kLast.size() - kCase.shown.size()), kCase.shown) << kCase.bytes;
    for (const wchar_t* kName : {L"Meadow", L"Town", L"Harbour"}) {
      const bool bNamed = kCase.name != nullptr && std::wstring(kCase.name) == kName;
      EXPECT_EQ(kLast.find(kName) != std::wstring::npos, bNamed) << kCase.bytes;
    }
  }
}

// Modes 20 and 21 tell where a monster was seen: the loaded map's name and
// the monster's, and for 21 who saw it; without either name nothing.
TEST_F(ChatReceiveTest, ASightingNamesTheLoadedMapAndTheMonster) {
  MeadowTables tables({{701, L"Slime"}});
  ASSERT_TRUE(tables.filled);
  CMonsterDefMgr& monsters = Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr();
  CMonsterDefMgr::CONT_ROW rows;
  rows[tagTBL_KEY<int>(9100)].monsterNo = 9100;
  rows[tagTBL_KEY<int>(9100)].nameNo = 701;
  ASSERT_TRUE(monsters.Build(rows, {}));
  struct Cleared {
    ~Cleared() { Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Clear(); }
  } cleared;
  texts.SetText(4001000, L"%s: %s seen");
  texts.SetText(4001001, L"%s at %s saw %s");
  // GUID 11..11; monster 9100 (8C 23) or 9101 (8D 23); name "amy".
  const std::string guid = "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11";
  const std::string amy = "03 00 00 00 61 00 6D 00 79 00";
  // No map is loaded yet.
  EXPECT_TRUE(Receive("14 " + guid + " 8C 23 00 00"));
  EXPECT_TRUE(Lines().empty());
  QdWorld world;
  world.SetMapNo(5);
  const struct {
    std::string hex;
    const wchar_t* shown;  // null: no line
  } cases[] = {
      {"14 " + guid + " 8C 23 00 00", L"Meadow: Slime seen"},
      {"14 " + guid + " 8D 23 00 00", nullptr},
      {"15 " + guid + " 8C 23 00 00 " + amy, L"amy at Meadow saw Slime"},
      // The name is cut off.
      {"15 " + guid + " 8C 23 00 00 03 00 00 00 61 00", nullptr},
  };
  for (const auto& c : cases) ExpectReceived(c.hex, c.shown);
  // Map 2 is named by text 114.
  texts.SetText(114, L"Port");
  world.SetMapNo(2);
  ExpectReceived("14 " + guid + " 8C 23 00 00", L"Port: Slime seen");
  ExpectReceived("15 " + guid + " 8C 23 00 00 " + amy, L"amy at Port saw Slime");
  // A text that does not take two names shows nothing.
  texts.SetText(4001000, L"%d seen");
  ExpectReceived("14 " + guid + " 8C 23 00 00", nullptr);
}

// 80001 tells what a player won, when the item is known and the flag set.
TEST_F(ChatReceiveTest, AWinNoticeNamesThePlayerTheItemAndTheCount) {
  MeadowTables tables({{702, L"Sword"}});
  ASSERT_TRUE(tables.filled);
  auto& seams = Kt::TSingleton<TableDataSeams>::Instance();
  const auto previous = seams.itemNameNo;
  seams.itemNameNo = [](int itemNo, int& nameNo) {
    nameNo = 702;
    return itemNo == 500;
  };
  struct Restored {
    std::function<bool(int, int&)> names;
    ~Restored() { Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = names; }
  } restored{previous};
  texts.SetText(404008, L"%s won %s x%u%s");
  texts.SetText(404010, L"!");
  // 80001, "bob", item 500 (F4 01) or 501 (F5 01), value 3, flag.
  const std::string bob = "81 38 01 00 03 00 00 00 62 00 6F 00 62 00 ";
  const struct {
    std::string hex;
    bool shown;
  } cases[] = {
      {bob + "F4 01 00 00 03 00 00 00 01", true},
      {bob + "F4 01 00 00 03 00 00 00 00", false},
      {bob + "F5 01 00 00 03 00 00 00 01", false},
  };
  for (const auto& c : cases) {
    const size_t before = Lines().size();
    Kt::Stream notice = Body(c.hex);
    EXPECT_TRUE(chat.RecvSystemNotice(notice)) << c.hex;
    EXPECT_EQ(notice.RemainSize(), 0u) << c.hex;
    EXPECT_EQ(Lines().size(), before + (c.shown ? 1 : 0)) << c.hex;
  }
  EXPECT_TRUE(LastLineHas(L"bob won Sword x3!"));
}

// On grounds that keep quiet the emporia results add no line.
TEST_F(ChatReceiveTest, EmporiaResultsStayQuietOnQuietGrounds) {
  texts.SetText(71081, L"grade #GRADE#");
  texts.SetText(71046, L"champion");
  QdWorld world;
  world.SetAttr(32);
  Kt::Stream grade100 = Body("6A 15 01 00 00 00 00 00 00 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_TRUE(chat.RecvSystemNotice(grade100));
  EXPECT_EQ(grade100.RemainSize(), 0u);
  EXPECT_TRUE(Lines().empty());
  world.SetAttr(16);
  Kt::Stream again = Body("6A 15 01 00 00 00 00 00 00 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_TRUE(chat.RecvSystemNotice(again));
  EXPECT_TRUE(LastLineHas(L"grade champion"));
}

}  // namespace
