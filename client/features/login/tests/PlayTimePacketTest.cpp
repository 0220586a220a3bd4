// The play-time packets reach the play-time display through the ports the
// road installs.
#include <gtest/gtest.h>

#include "client/app/QdClientNetwork.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/features/playtime/QdPlayTimeUI.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPlayerRecordPort.h"
#include "client/net/tests/NeutralDispatchRegistry.h"
#include "rules/quest/QdPlayerPlayTime.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace logintest {
namespace {

// Hands the packet handlers one real play-time record. The other lookups answer null, zero or
// false, so a case here can only rest on the record.
class PlayTimeRecordPort : public IPlayerRecordPort {
 public:
  // Gives the address of the member itself, so what a handler writes through the port can be read
  // straight from records.record afterwards.
  QdPlayerPlayTime* GetPlayTime() override { return &record; }
  QdAlramMission* GetAlramMission() override { return nullptr; }
  uint8_t* FindKeyedRecord(uint32_t) override { return nullptr; }
  int32_t GetJobSkillExpertness(int32_t) override { return 0; }
  int32_t GetJobSkillExpertnessLevel(int32_t, int32_t) override { return 0; }
  bool CheckJobSkillLevelUp(int32_t, int32_t, SJobSkillLevelInfo&) override { return false; }

  QdPlayerPlayTime record;
};

// Only the player's unit: the counters are read while the player exists.
class PlayerOnlyRegistry : public NeutralDispatchRegistry {
 public:
  CUnit* GetPlayerUnit() override { return &player; }

  FakeUnit player{UT_PLAYER, L"Mira"};
};

class PlayTimePacketTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    ASSERT_TRUE(PacketDispatchReady());
    InstallLoginRoad();
    Ports().player = &records;
    Ports().registry = &registry;
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
        R"(<XUI><FORM ID="SFRM_FATIGUE" W="40" H="40"/></XUI>)"));
  }

  // Answers what HandlePacket answers. The stream already stands behind the type, so the handler's
  // first read is the first byte of the body.
  static bool Dispatch(uint16_t usType, const vtest::Bytes& kBody) {
    Kt::Stream kPacket = ReceivedPacket(usType, kBody);
    return HandlePacket(usType, kPacket);
  }

  PlayTimeRecordPort records;
  PlayerOnlyRegistry registry;
};

// The blocked case runs first, while no form has been opened yet. Both packets answer true: a form
// held back by the channel change still counts as a handled packet.
TEST_F(PlayTimePacketTest, TheFatigueFormOpensUnlessTheChannelIsChanging) {
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);
  EXPECT_TRUE(Dispatch(13906, {}));
  EXPECT_EQ(Active(L"SFRM_FATIGUE"), nullptr);
  g_kNetwork.SetFlags(0);
  EXPECT_TRUE(Dispatch(13906, {}));
  EXPECT_NE(Active(L"SFRM_FATIGUE"), nullptr);
}

// Each date field is two bytes, low byte first: E9 07 is 0x07E9 = 2025 and 1E 00 is 30. Six such
// fields and four bytes of fraction make a body of 16 bytes.
TEST_F(PlayTimePacketTest, TheServerDateIsKeptForTheSelectionStage) {
  // year 2025, month 3, day 14, 09:30:05, fraction 0
  EXPECT_TRUE(Dispatch(13907, {0xE9, 0x07, 0x03, 0x00, 0x0E, 0x00, 0x09, 0x00, 0x1E, 0x00, 0x05, 0x00,
                               0x00, 0x00, 0x00, 0x00}));
  const Kt::TimeStamp kTime = QdPlayTimeUI::Instance().GetServerInfoTime();
  EXPECT_EQ(kTime.year, 2025);
  EXPECT_EQ(kTime.month, 3);
  EXPECT_EQ(kTime.day, 14);
  EXPECT_EQ(kTime.hour, 9);
  EXPECT_EQ(kTime.minute, 30);
  EXPECT_EQ(kTime.second, 5);
}

TEST_F(PlayTimePacketTest, NewDefinitionsOrCountersMakeTheNextNoticeDueAtOnce) {
  // The definitions: a 24-byte header, no rows, the next reset time, five
  // empty rate tables and no notices.
  vtest::Bytes kDefinitions(24, 0);
  kDefinitions.insert(kDefinitions.end(), {0, 0, 0, 0});  // rows
  kDefinitions.insert(kDefinitions.end(), {0, 0, 0, 0});  // next reset time
  // Six zero counts, five for the rate tables and one for the notices, bring the body to 24 + 4 +
  // 4 + 24 = 56 bytes.
  for (int i = 0; i < 6; ++i) kDefinitions.insert(kDefinitions.end(), {0, 0, 0, 0});
  // Starts from a value other than zero, so the zero checked below has to come from the packet.
  QdPlayTimeUI::Instance().ResetNotice(500);
  EXPECT_TRUE(Dispatch(19412, kDefinitions));
  EXPECT_EQ(QdPlayTimeUI::Instance().GetNextNoticeSecs(), 0u);

  // The counters: play seconds 3600, second counter 60, start time 0.
  QdPlayTimeUI::Instance().ResetNotice(500);
  // The counters are four bytes each, low byte first: 10 0E is 0x0E10 = 3600 and 3C is 60. The
  // start time fills the last eight bytes.
  EXPECT_TRUE(Dispatch(19413, {0x10, 0x0E, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(records.record.GetPlayTimeBase(), 3600);
  EXPECT_EQ(records.record.GetRestTimeBase(), 60);
  EXPECT_EQ(QdPlayTimeUI::Instance().GetNextNoticeSecs(), 0u);
}

}  // namespace
}  // namespace logintest
