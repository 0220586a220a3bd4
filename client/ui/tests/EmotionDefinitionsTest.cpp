#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/ui/EmotiPackets.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/ui/tests/OverlayTestSupport.h"

namespace {

// Emotion 12 (two parameters, a repeated key, an empty keyword),
// emotion 13 without an icon, a later emotion 12 that must not win, and
// the balloon group beside them.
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
  <BALLOON_KEYWARD><BALLOON ID="1" INPUT="love" ICON_PATH="ui/love.tga"/></BALLOON_KEYWARD>
</LINE_COMMAND>)";

class EmotionDefinitionsTest : public uitest::OverlayTest {
 protected:
  void TearDown() override {
    Emotions().Clear();
    OverlayTest::TearDown();
  }
  static QdEmotiMgr& Emotions() { return QdEmotiMgr::Instance(); }
  static bool Parse(const char* xml) {
    TiXmlDocument document;
    document.Parse(xml);
    return Emotions().ParseXml(document.FirstChild());
  }
};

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
