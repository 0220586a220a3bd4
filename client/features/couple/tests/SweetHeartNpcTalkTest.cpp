// What the sweethearts' NPCs say: the log line and the balloon over the
// NPC named by its GUID text, the couple's names, and nothing without a
// world.
#include <gtest/gtest.h>

#include "client/features/couple/SweetHeartNpcTalk.h"
#include "client/features/couple/tests/CoupleTestWorld.h"

namespace {

using friendtest::GuidOf;

constexpr const wchar_t* kNpc = L"44444444-4444-4444-4444-444444444444";

class SweetHeartNpcTalkTest : public coupletest::CoupleTest {
 protected:
  void SetUp() override {
    CoupleTest::SetUp();
    texts.SetText(450138, L"Cupid");
    texts.SetText(777, L"Be kind");
    texts.SetText(450140, L"%s loves %s");
  }
};

TEST_F(SweetHeartNpcTalkTest, TheNpcSaysTheTextInTheLogAndItsBalloon) {
  SweetHeartNpcTalk::SweetHeartNPC_TalkCall(777, kNpc);
  EXPECT_TRUE(LastLineIs(L"Be kind"));
  ASSERT_EQ(world.balloons.size(), 1u);
  EXPECT_EQ(world.balloons[0].first, GuidOf(L'4'));
  EXPECT_EQ(world.balloons[0].second, L"Be kind");
}

TEST_F(SweetHeartNpcTalkTest, TheVillageNpcNamesTheCoupleInItsBalloonOnly) {
  const size_t before = LineCount();
  SweetHeartNpcTalk::SweetHeartVillageNPC_TalkCall(L"A", L"B", kNpc);
  SweetHeartNpcTalk::SweetHeartVillageNPC_TalkCall(L"A", L"", kNpc);
  ASSERT_EQ(world.balloons.size(), 1u);
  EXPECT_EQ(world.balloons[0].second, L"A loves B");
  EXPECT_EQ(LineCount(), before);
  // A text that will not take two names says nothing.
  texts.SetText(450140, L"%d");
  SweetHeartNpcTalk::SweetHeartVillageNPC_TalkCall(L"A", L"B", kNpc);
  EXPECT_EQ(world.balloons.size(), 1u);
}

TEST_F(SweetHeartNpcTalkTest, WithoutAWorldNothingIsSaid) {
  world.world = false;
  const size_t before = LineCount();
  SweetHeartNpcTalk::SweetHeartNPC_TalkCall(777, kNpc);
  SweetHeartNpcTalk::SweetHeartVillageNPC_TalkCall(L"A", L"B", kNpc);
  EXPECT_EQ(LineCount(), before);
  EXPECT_TRUE(world.balloons.empty());
}

}  // namespace
