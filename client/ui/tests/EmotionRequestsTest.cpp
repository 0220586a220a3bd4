/*
 * Checks the client's side of emotions in three parts: the bytes of the request, whether an actor
 * may perform an emotion now, and whether the player has unlocked it. The performing check works
 * on the emotion list and the action document that the fixture supplies. The unlock check works on
 * a definition table and the player's saved flags instead. The emotion list, the action pool and
 * the table manager are singletons, so teardown empties them before another test runs.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/ui/EmotiRequests.h"
#include "client/ui/QdEmotiMgr.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "testing/Fixture.h"

namespace {

class EmotionRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Emotion 7 has an icon and an action with a document, 8 an icon but an action without one,
    // and 9 that same missing action but no icon. Comparing 8 with 9 shows that the icon decides
    // whether the action is looked at.
    TiXmlDocument document;
    document.Parse(R"(<LINE_COMMAND><EMOTION_KEYWORD>
        <EMOTION ID="7" ACTION_NAME="a_greet" INPUT="wave" ICON_PATH="ui/wave.tga"/>
        <EMOTION ID="8" ACTION_NAME="a_none" INPUT="sit" ICON_PATH="ui/sit.tga"/>
        <EMOTION ID="9" ACTION_NAME="a_none" INPUT="nod"/>
      </EMOTION_KEYWORD></LINE_COMMAND>)");
    ASSERT_TRUE(QdEmotiMgr::Instance().ParseXml(document.FirstChild()));
    services_.AddDocument("a_greet", R"(<ACTION ID="a_greet"><FSM SCRIPT="Act_Greet"/></ACTION>)");
  }
  void TearDown() override {
    QdEmotiMgr::Instance().Clear();
    QdActionPool::Instance().Destroy();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  ClientServicesRecorder services_;
  FakeActionWorld world_;
  FakeActionActor actor_;
};

TEST_F(EmotionRequestsTest, TheRequestCarriesTheKindTheNumberAndThePositionLowered) {
  // After two fixed bytes come the kind in one byte, the number in four little-endian bytes and
  // three floats. The height alone changes: 30 goes out as 5 (00 00 A0 40) and 0 as -25 (00 00 C8
  // C1), so 25 is taken off.
  EXPECT_EQ(MakeEmotiRequest(1, 7, NiPoint3(1, 2, 30)).Data(),
            vtest::HexBytes("43 4A 01 07 00 00 00 00 00 80 3F 00 00 00 40 00 00 A0 40"));
  EXPECT_EQ(MakeEmotiRequest(2, 3, NiPoint3(0, 0, 0)).Data(),
            vtest::HexBytes("43 4A 02 03 00 00 00 00 00 00 00 00 00 00 00 00 00 C8 C1"));
}

// Down, blown up, in the air or riding stops an emotion; so does an action
// the pool cannot make. An emotion without its icon is not checked at all.
TEST_F(EmotionRequestsTest, TheActorsStateAndTheActionDecideAnEmotion) {
  EXPECT_TRUE(CheckCanDoEmotion(&actor_, 7));
  EXPECT_FALSE(CheckCanDoEmotion(nullptr, 7));
  EXPECT_FALSE(CheckCanDoEmotion(&actor_, 8)) << "no such action";
  const struct {
    const char* name;
    bool FakeActionActor::*state;
    bool value;
  } states[] = {
      {"down", &FakeActionActor::down, true},
      {"blown up", &FakeActionActor::blowUp, true},
      {"riding", &FakeActionActor::ridingPet, true},
      {"in the air", &FakeActionActor::onFloor, false},
  };
  for (const auto& s : states) {
    // A fresh actor for each row keeps the states apart; on a shared one the flag of an earlier
    // row would refuse the emotion for the later rows too.
    FakeActionActor actor;
    actor.*s.state = s.value;
    EXPECT_FALSE(CheckCanDoEmotion(&actor, 7)) << s.name;
    EXPECT_TRUE(CheckCanDoEmotion(&actor, 9)) << s.name << ": no icon";
    EXPECT_TRUE(CheckCanDoEmotion(&actor, 99)) << s.name << ": no entry";
  }
}

// The unlock flag of an emotion is numbered by the emotion, as the
// server's item change (kind 48) sets it: emotion 7's is bit 7 of byte 0.
TEST_F(EmotionRequestsTest, ChatAndScriptsNeedTheRowAndTheEmotionsOwnFlag) {
  DefTables tables;
  auto& items = tabletest::At<131>(tables);
  for (auto [id, subType] : {std::pair{7, 3}, std::pair{9, 0}}) {
    tagTblDefTable131Key key;
    key.m0 = 1;
    key.m1 = id;
    items[key] = subType;
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  QdPlayer player;
  SPlayerSavedSlot flags;
  flags.abyData[0] = 0x08;  // the sub type's flag only
  ASSERT_TRUE(player.SetEmotionSet(1, flags));
  EXPECT_FALSE(IsEmotionUnlocked(player, 7));
  EXPECT_TRUE(IsEmotionUnlocked(player, 9)) << "sub type 0 needs no flag";
  EXPECT_FALSE(IsEmotionUnlocked(player, 8)) << "no row";
  // 0x80 is bit 7, the emotion's own number. The earlier 0x08 is bit 3, the row's sub type, and
  // did not unlock it.
  flags.abyData[0] = 0x80;
  ASSERT_TRUE(player.SetEmotionSet(1, flags));
  EXPECT_TRUE(IsEmotionUnlocked(player, 7));
}

}  // namespace
