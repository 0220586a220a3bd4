#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/ui/EmotiPackets.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/TableWire.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/tables/tests/TableTestUtil.h"

namespace {

// Emotion 12 (two parameters, a repeated key, an empty keyword),
// emotion 13 without an icon, a later emotion 12 that must not win, and
// a balloon.
constexpr const char* kLineCommands = R"(<LINE_COMMAND>
  <EMOTION_KEYWORD>
    <EMOTION ID="12" ACTION_NAME="a_greet" INPUT="hi,,wave" ICON_PATH="ui/greet.tga">
      <PARAM KEY="INTERACTIVE" VALUE=""/>
      <ANY KEY="ACTION_NO" VALUE="100"/>
      <PARAM KEY="ACTION_NO" VALUE="999"/>
    </EMOTION>
    <EMOTION ID="13x" ACTION_NAME="a_sit" INPUT="sit"/>
    <NOTE ID="14"/>
    <EMOTION ID="12" ACTION_NAME="a_other" INPUT="other" ICON_PATH="ui/other.tga"/>
  </EMOTION_KEYWORD>
  <BALLOON_KEYWARD><BALLOON ID="1" INPUT="love,heart" ICON_PATH="ui/love.tga"/></BALLOON_KEYWARD>
</LINE_COMMAND>)";

class EmotionDefinitionsTest : public uitest::OverlayTest {
 protected:
  void TearDown() override {
    Emotions().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    OverlayTest::TearDown();
  }
  static QdEmotiMgr& Emotions() { return QdEmotiMgr::Instance(); }
  static bool Parse(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml);
    return Emotions().ParseXml(document.FirstChild());
  }
  // The two emotion tables as the dump holds them: a count, then per row
  // the kind byte, the item or sub-type number and the value.
  static void LoadTables(const vtest::Bytes& items, const vtest::Bytes& subTypes) {
    DefTables tables;
    Kt::Stream itemStream = tabletest::StreamOf(items);
    Kt::Stream subTypeStream = tabletest::StreamOf(subTypes);
    ASSERT_TRUE(TableWire::PopValue(itemStream, tabletest::At<131>(tables)));
    ASSERT_TRUE(TableWire::PopValue(subTypeStream, tabletest::At<132>(tables)));
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  static std::vector<int32_t> SubTypes(uint8_t kind) {
    std::vector<int32_t> ids;
    EXPECT_EQ(Emotions().GetSubTypeIds(kind, ids), kind <= 2);
    return ids;
  }
  static std::vector<int32_t> Items(uint8_t kind, int32_t subType) {
    std::vector<int32_t> ids;
    Emotions().GetSubTypeItems(kind, subType, ids);
    return ids;
  }
};

// Items: emotions 5 (sub type 3), 9 (0) and 7 (4, which has no sub-type
// row), emoticon 12 (0). Sub types: emotion 0 and 3, emoticon 0, and a row
// of kind 3.
const vtest::Bytes kItemRows = vtest::HexBytes(
    "04 00 00 00"
    " 00 0C 00 00 00 00 00 00 00"
    " 01 05 00 00 00 03 00 00 00"
    " 01 07 00 00 00 04 00 00 00"
    " 01 09 00 00 00 00 00 00 00");
const vtest::Bytes kSubTypeRows = vtest::HexBytes(
    "04 00 00 00"
    " 00 00 00 00 00 8E 03 00 00"
    " 01 00 00 00 00 84 03 00 00"
    " 01 03 00 00 00 87 03 00 00"
    " 03 01 00 00 00 01 00 00 00");

TEST_F(EmotionDefinitionsTest, TheTablesGroupTheItemsOfEachKindIntoSubTypes) {
  LoadTables(kItemRows, kSubTypeRows);
  ASSERT_TRUE(Parse(kLineCommands));
  EXPECT_EQ(SubTypes(0), (std::vector<int32_t>{0}));
  EXPECT_EQ(Items(0, 0), (std::vector<int32_t>{12}));
  EXPECT_EQ(SubTypes(1), (std::vector<int32_t>{0, 3}));
  EXPECT_EQ(Items(1, 0), (std::vector<int32_t>{9}));
  EXPECT_EQ(Items(1, 3), (std::vector<int32_t>{5}));
  EXPECT_TRUE(SubTypes(2).empty());
  SubTypes(3);
  std::vector<int32_t> kept = {77};
  EXPECT_FALSE(Emotions().GetSubTypeItems(1, 4, kept)) << "item 7's sub type has no row";
  EXPECT_EQ(kept, (std::vector<int32_t>{77}));

  // A group of another name leaves the sub types unbuilt.
  Emotions().Clear();
  EXPECT_FALSE(Parse("<LINE_COMMAND><EMOTION_KEYWORD/><CHAT_KEYWORD/></LINE_COMMAND>"));
  EXPECT_TRUE(SubTypes(1).empty());
  EXPECT_TRUE(SubTypes(0).empty());
}

TEST_F(EmotionDefinitionsTest, APlayerSeesTheSubTypesWhoseFlagIsSet) {
  LoadTables(kItemRows, kSubTypeRows);
  ASSERT_TRUE(Parse(kLineCommands));
  std::vector<int32_t> all;
  EXPECT_TRUE(GetAvailableEmotiSubTypes(1, all, nullptr)) << "no player: unfiltered";
  EXPECT_EQ(all, (std::vector<int32_t>{0, 3}));

  QdPlayer player;
  SPlayerSavedSlot flags;
  flags.abyData[0] = 0x08;  // flag 3 set, flag 0 clear
  ASSERT_TRUE(player.SetEmotionSet(1, flags));
  std::vector<int32_t> available;
  EXPECT_TRUE(GetAvailableEmotiSubTypes(1, available, &player));
  EXPECT_EQ(available, (std::vector<int32_t>{3}));
  std::vector<int32_t> balloons;
  EXPECT_FALSE(GetAvailableEmotiSubTypes(2, balloons, &player));
  std::vector<int32_t> other;
  EXPECT_FALSE(GetAvailableEmotiSubTypes(3, other, &player));
}

TEST_F(EmotionDefinitionsTest, TheLongestKeywordAtThePositionWins) {
  ASSERT_TRUE(Parse(R"(<LINE_COMMAND><EMOTION_KEYWORD>
      <EMOTION ID="9" INPUT="hi" ICON_PATH="i"/>
      <EMOTION ID="4" INPUT="yo,hihi" ICON_PATH="i"/>
      <EMOTION ID="6" INPUT="ab" ICON_PATH="i"/>
      <EMOTION ID="3" INPUT="xy,ab" ICON_PATH="i"/>
    </EMOTION_KEYWORD>
    <BALLOON_KEYWARD>
      <BALLOON ID="8" INPUT="lovely" ICON_PATH="b"/>
      <BALLOON ID="2" INPUT="x,love" ICON_PATH="b"/>
    </BALLOON_KEYWARD></LINE_COMMAND>)"));
  const struct {
    const wchar_t* text;
    int32_t position;
    int32_t emotion;  // 0: none
  } cases[] = {
      {L"/hihi", 1, 4}, {L"/hi", 1, 9},  {L"/ahi", 1, 0},    {L"say hi", -1, 9}, {L"/Hi", 1, 0},
      {L"/ab", 1, 3},   {L"/hiya", 1, 9}, {L"/yo", 1, 4},    {L"", -1, 0},
  };
  for (const auto& c : cases) {
    int32_t id = 0;
    EXPECT_EQ(Emotions().FindEmotionByText(c.text, id, c.position), c.emotion != 0) << c.text;
    EXPECT_EQ(id, c.emotion) << c.text;
  }
  // Balloons: the first match, whatever its length.
  int32_t balloon = 0;
  EXPECT_TRUE(Emotions().FindBalloonByText(L"@lovely", balloon, 1));
  EXPECT_EQ(balloon, 2);
  EXPECT_FALSE(Emotions().FindBalloonByText(L"@hate", balloon, 1));
}

TEST_F(EmotionDefinitionsTest, KeywordsAreSplitAtCommasAndShownWithTheirKindsSign) {
  ASSERT_TRUE(Parse(R"(<LINE_COMMAND><EMOTION_KEYWORD>
      <EMOTION ID="2" INPUT="a,,b, c" ICON_PATH="i"/>
      <EMOTION ID="5" INPUT="hi,hello" ICON_PATH="i"/>
    </EMOTION_KEYWORD>
    <BALLOON_KEYWARD><BALLOON ID="1" INPUT="love,heart" ICON_PATH="ui/love.tga"/></BALLOON_KEYWARD>
    </LINE_COMMAND>)"));
  EXPECT_EQ(Emotions().GetEmotion(2).m_kInputList, (std::list<std::wstring>{L"a", L"b", L" c"}));
  EXPECT_EQ(Emotions().GetKeywordText(0, 12), L"#12");
  EXPECT_EQ(Emotions().GetKeywordText(1, 5), L"/hi, /hello");
  EXPECT_EQ(Emotions().GetKeywordText(2, 1), L"@love, @heart");
  EXPECT_EQ(Emotions().GetKeywordText(1, 99), L"");
  EXPECT_EQ(Emotions().GetKeywordText(2, 5), L"");
  EXPECT_EQ(Emotions().GetKeywordText(3, 5), L"");
  EXPECT_EQ(Emotions().GetBalloonIconPath(1), L"ui/love.tga");
  EXPECT_EQ(Emotions().GetBalloonIconPath(2), L"");
}

// The entries' own setters answer what the parser relies on.
TEST(EmotionEntryTest, KeywordsAppendAndAParameterKeyIsTakenOnce) {
  QdEmotiMgr::tagEmotion entry;
  EXPECT_FALSE(entry.SetInput(L",,")) << "only empty keywords";
  EXPECT_TRUE(entry.SetInput(L"a,,b"));
  EXPECT_TRUE(entry.SetInput(L" c"));
  EXPECT_EQ(entry.GetInputList(), (std::list<std::wstring>{L"a", L"b", L" c"}));
  EXPECT_TRUE(entry.AddParam(L"ACTION_NO", L"100"));
  EXPECT_FALSE(entry.AddParam(L"ACTION_NO", L"999"));
  EXPECT_EQ(entry.GetParamMap().at(L"ACTION_NO"), L"100");
  entry.SetID(7);
  entry.SetActionName(L"a_wave");
  EXPECT_TRUE(entry.IsEmpty()) << "no icon yet";
  entry.SetIconPath(L"ui/wave.tga");
  EXPECT_FALSE(entry.IsEmpty());
  EXPECT_EQ(entry.GetID(), 7);
  EXPECT_EQ(entry.GetActionName(), L"a_wave");
  EXPECT_EQ(entry.GetIconPath(), L"ui/wave.tga");
}

TEST_F(EmotionDefinitionsTest, TheFirstEmotionOfANumberKeepsItsFirstParameterOfAKey) {
  ASSERT_TRUE(Parse(kLineCommands));
  const QdEmotiMgr::tagEmotion& greet = Emotions().GetEmotion(12);
  EXPECT_FALSE(greet.IsEmpty());
  EXPECT_EQ(greet.m_kActionName, L"a_greet");
  EXPECT_EQ(greet.m_kInputList, (std::list<std::wstring>{L"hi", L"wave"}));
  EXPECT_EQ(greet.m_kParamMap, (std::map<std::wstring, std::wstring>{{L"ACTION_NO", L"100"}, {L"INTERACTIVE", L""}}));
  const QdEmotiMgr::tagEmotion& sit = Emotions().GetEmotion(13);
  EXPECT_EQ(sit.m_kActionName, L"a_sit");
  EXPECT_TRUE(sit.IsEmpty()) << "no icon";
  EXPECT_TRUE(Emotions().GetEmotion(14).IsEmpty());
  EXPECT_EQ(Emotions().GetEmotion(14).m_iID, 0);

  EXPECT_FALSE(Parse("<LINE_COMMAND><EMOTION_KEYWORD/><CHAT_KEYWORD/></LINE_COMMAND>"))
      << "a group of another name";
}

// The notification after its type: the actor's GUID, kind, emotion number.
TEST_F(EmotionDefinitionsTest, AnEmotionNoticeHandsTheParametersOverThenQueuesTheAction) {
  ASSERT_TRUE(Parse(kLineCommands));
  FakeActor& actor = Actor(NiPoint3(10, 0, 0));
  const struct {
    bool known;
    std::vector<uint8_t> tail;
    std::vector<std::string> params;
    std::vector<std::string> reserved;
  } notices[] = {
      {true, {0x01, 0x0C, 0x00, 0x00, 0x00}, {"ACTION_NO=100", "INTERACTIVE="}, {"a_greet"}},
      {true, {0x01, 0x0D, 0x00, 0x00, 0x00}, {}, {}},  // an empty emotion
      {true, {0x01, 0x63, 0x00, 0x00, 0x00}, {}, {}},  // no emotion of the number
      {true, {0x03, 0x0C, 0x00, 0x00, 0x00}, {}, {}},  // no such kind
      {false, {0x01, 0x0C, 0x00, 0x00, 0x00}, {}, {}},
  };
  for (const auto& n : notices) {
    actor.params.clear();
    actor.reserved.clear();
    const Kt::GUID guid = n.known ? actor.guid : Kt::GUID::Create();
    Kt::Stream notice;
    notice.Push(&guid, 16);
    notice.Push(n.tail.data(), n.tail.size());
    RecvEmotiPacket(19013, notice);
    EXPECT_EQ(actor.params, n.params) << int(n.tail[0]) << " " << int(n.tail[1]);
    EXPECT_EQ(actor.reserved, n.reserved) << int(n.tail[0]) << " " << int(n.tail[1]);
  }
}

}  // namespace
