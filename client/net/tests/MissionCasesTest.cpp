// Missions, boss results, the retry offer and the defence modes.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using nettest::PutGuid;
using nettest::Received;

class MissionCasesTest : public nettest::DispatchTest {};

TEST_F(MissionCasesTest, RetryOfferNamesTheKnownMembers) {
  Text(80020, L"retry: ");
  // A count of zero opens the window without a warning, as there is no member to name.
  Dispatch(13412, {0, 0, 0, 0});
  EXPECT_NE(OpenWindow(L"SFRM_RETRY_MISSION"), nullptr);
  EXPECT_EQ(ports.Log(), "");
  // Closes the window of the first packet, so that the second check can be met by the second
  // packet alone.
  XUI::CXUI_Manager::Instance().CloseAll();

  // GUID 2 gets a name and GUID 1 stays unknown. The warning skips the unknown member and becomes
  // "retry: Eve ", with a space behind the name.
  ports.pilots[nettest::FilledGuid(2)] = L"Eve";
  vtest::Bytes body;
  vtest::PutU32(body, 2);
  PutGuid(body, nettest::FilledGuid(1));
  PutGuid(body, nettest::FilledGuid(2));
  Dispatch(13412, body);
  EXPECT_EQ(ports.Log(), "warn(retry: Eve |0,0)");
  EXPECT_NE(OpenWindow(L"SFRM_RETRY_MISSION"), nullptr);

  vtest::Bytes tooMany;
  // Three GUIDs need 48 bytes and 16 follow. Not even the one member that is there and known is
  // named.
  vtest::PutU32(tooMany, 3);
  PutGuid(tooMany, nettest::FilledGuid(2));
  ports.log.clear();
  Dispatch(13412, tooMany);
  EXPECT_EQ(ports.Log(), "") << "a count the bytes cannot hold reads as no member";
}

TEST_F(MissionCasesTest, DefenceEffectsAndRelay) {
  RecordScripts({"DefenceMonsterZenEffect", "SetDefence7_DeadCount"});
  Text(401220, L"#NAME# fell");
  Text(401221, L"stage #STAGE#");
  Dispatch(13491, {3});
  // The relay window is called up first, otherwise the later check that it is gone would hold
  // without the packet doing anything.
  XUI::CXUI_Manager::Instance().Call(L"SFRM_DEFENCE7_RELAY", false, L"");
  vtest::Bytes relay;
  nettest::PutText(relay, u"Fay");
  vtest::PutU32(relay, 4);
  vtest::PutU32(relay, 1999);
  Dispatch(13527, relay);
  EXPECT_EQ(ScriptCalls(), "DefenceMonsterZenEffect(false) | DefenceMonsterZenEffect(true) | SetDefence7_DeadCount(1)");
  EXPECT_EQ(ports.Log(), "warn(Fay fell|0,0) | warn(stage 4|0,0) | unlockinput(1,0)");
  EXPECT_EQ(OpenWindow(L"SFRM_DEFENCE7_RELAY"), nullptr);
  EXPECT_NE(OpenWindow(L"FRM_DEFENCE_NEXT_DELAY"), nullptr);
}

TEST_F(MissionCasesTest, KeyedRecordTakesTwelveBytesOnlyWhenHeld) {
  vtest::Bytes body;
  vtest::PutU32(body, 9);
  for (uint8_t i = 1; i <= 12; ++i) body.push_back(i);
  Dispatch(13415, body);
  // Two bytes of type and four of key make 6. With the key held, the twelve record bytes follow
  // and the position ends at 18.
  EXPECT_EQ(ReadPosition(), 6u) << "key not held: the 12 bytes stay unread";
  // The held record starts as zeros, so the bytes 1 to 12 checked below can have come from the
  // packet alone.
  ports.keyedRecords[9] = std::vector<uint8_t>(12, 0);
  Dispatch(13415, body);
  EXPECT_EQ(ReadPosition(), 18u);
  EXPECT_EQ(ports.keyedRecords[9], (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(MissionCasesTest, ResultScreensAndSmallSteps) {
  RecordScripts({"CallMissionRankingRewardItem"});
  Texts({400978});
  Text(401192, L"#NUM#. #NAME#");
  Dispatch(13411, {1, 0, 0, 0});
  Dispatch(13420);
  vtest::Bytes member;
  PutGuid(member, nettest::FilledGuid(0x3C));
  Dispatch(13465, member);
  Dispatch(13487);
  Dispatch(13488);
  Dispatch(13490);
  Dispatch(13531, {2, 0, 0, 0});
  vtest::Bytes reward;
  vtest::PutU32(reward, 3);
  nettest::PutText(reward, u"Gil");
  Dispatch(13447, reward);
  // The entries stand in the order of the dispatches. The reward packet 13447 leaves no entry
  // here: its text, filled to "3. Gil", goes to the script checked at the end.
  EXPECT_EQ(ports.Log(), Received(EPacketReceiver::MissionResult, 13411, 1) +
                             " | resultflag(0) | beginresult | member(3C) | warn(T400978|1,0) | delay(16) | " +
                             Received(EPacketReceiver::AntiqueDefence, 13531, 2));
  ASSERT_EQ(ports.sent.size(), 1u);
  // A write position of 2 means the sent packet is its type and nothing more.
  EXPECT_EQ(ports.sent[0].WrPos(), 2u);
  // Puts the type together from its two bytes, low byte first, whatever the byte order of the
  // machine.
  EXPECT_EQ(ports.sent[0].Data()[0] | ports.sent[0].Data()[1] << 8, 13475);
  EXPECT_EQ(ScriptCalls(), "CallMissionRankingRewardItem(3. Gil)");
}

}  // namespace
