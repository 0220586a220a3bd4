// The guild's emporia globals as the scripts call them: the join request
// by key and ground, refused in a party or with the input locked; its
// follow-up four seconds before the battle; giving the emporia up; the
// kept functions; the countdown notice in the chat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/ClockService.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/pvp/QdEmporiaStateUI.h"
#include "client/features/pvp/tests/EmporiaDefScope.h"
#include "client/features/pvp/tests/PvPFixture.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/features/pvp/tests/SendServiceScope.h"
#include "client/features/pvp/tests/WorldSceneScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/feature/QdEventTimer.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "rules/player/QdPlayer.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace emporia_guild_scripts_test {

float s_timerNow = 0.0f;
float TimerNow() { return s_timerNow; }

class EmporiaGuildScriptsTest : public PvPFixture {
 protected:
  void SetUp() override {
    PvPFixture::SetUp();
    texts_.SetText(19013, L"in a party");
    texts_.SetText(400858, L"input locked");
    Kt::TSingleton<ClientServices>::Instance().sendPacket = [this](Kt::Stream& packet) {
      sent_.push_back(Hex(packet.Data().data(), packet.Size()));
      return true;
    };
    savedReport_ = Ports().report;
    Ports().report = &report_;
    QdEventTimer::SetClock(&TimerNow);
    s_timerNow = 10.0f;
    me_ = dynamic_cast<QdPlayer*>(AddPlayer('5'));
    ASSERT_NE(me_, nullptr);
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(GuidNo('5')));
    world_ = std::make_unique<QdWorld>();
    // Emporia 'E', join value 7, key 1.
    SGuildEmporiaInfo& emporia = QdClientGuildMgr::Instance().GetEmporiaInfo();
    emporia.emporia = GuidNo('E');
    emporia.joinValue = 7;
    emporia.state = 1;
  }
  void TearDown() override {
    QdEventTimer::Instance().DelAllTimer();
    QdEventTimer::SetClock(nullptr);
    world_.reset();
    QdPilotMan::Get().SetInputLocked(false);
    QdPilotMan::Get().ClearPlayer();
    QdPilotMan::Get().RemovePilot(GuidNo('5'));
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    QdClientGuildMgr::Instance().Clear();
    QdEmporiaStateUI::Instance().ClearFunctions();
    Ports().report = savedReport_;
    PvPFixture::TearDown();
  }
  static void SetKey(uint8_t key) { QdClientGuildMgr::Instance().GetEmporiaInfo().state = key; }

  // 30812 (0x785C): the emporia and its join value.
  const std::string kJoin = "5C78" + GuidHex('E') + "07";
  Kt::ManualClock clock_;  // the game clock stands still
  SendServiceScope sendScope_;
  std::vector<std::string> sent_;
  ReportRecorder report_;
  IDispatchReport* savedReport_ = nullptr;
  QdPlayer* me_ = nullptr;
  std::unique_ptr<QdWorld> world_;
};

TEST_F(EmporiaGuildScriptsTest, TheJoinRequestGoesWhenTheKeyFitsTheGround) {
  const struct {
    uint8_t key;
    int32_t ground;
    bool joins;
  } cases[] = {
      {1, 35, true}, {4, 35, false}, {5, 65, true}, {4, 66, true}, {1, 3, false}, {2, 0, false}, {0, 65, false},
  };
  for (const auto& c : cases) {
    sent_.clear();
    SetKey(c.key);
    world_->SetAttr(c.ground);
    EXPECT_EQ(Is("Req_JoinEmporia() == true"), c.joins) << int(c.key) << " on " << c.ground;
    EXPECT_EQ(sent_, c.joins ? std::vector<std::string>{kJoin} : std::vector<std::string>{})
        << int(c.key) << " on " << c.ground;
  }
  EXPECT_TRUE(report_.lines.empty()) << "a wrong key or ground says nothing";
  EXPECT_TRUE(Is("GetMyEmporiaKey() == 0"));
}

TEST_F(EmporiaGuildScriptsTest, APartyOrALockedInputRefusesTheJoinWithAWarning) {
  world_->SetAttr(35);
  me_->SetPartyGuid(GuidNo('6'));
  EXPECT_TRUE(Is("Req_JoinEmporia() == false"));
  me_->SetPartyGuid(Kt::GUID());
  QdPilotMan::Get().SetInputLocked(true);
  EXPECT_TRUE(Is("Req_JoinEmporia() == false"));
  EXPECT_EQ(report_.lines, (std::vector<std::wstring>{L"warn in a party", L"warn input locked"}));
  // In a party the warning comes before the key is looked at.
  SetKey(2);
  me_->SetPartyGuid(GuidNo('6'));
  EXPECT_TRUE(Is("Req_JoinEmporia() == false"));
  EXPECT_EQ(report_.lines.back(), L"warn in a party");
  EXPECT_TRUE(sent_.empty());
}

// The follow-up runs the join as script text: a script's own join is the
// one asked.
TEST_F(EmporiaGuildScriptsTest, TheFollowUpRunsTheScriptsJoin) {
  world_->SetAttr(35);
  WorldSceneScope scene;
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime = now + 64 * 10000000LL;
  Run("asked = 0; native_join = Req_JoinEmporia; function Req_JoinEmporia() asked = asked + 1; return true end");
  Run("Req_FollowEmporiaStartJoin()");
  s_timerNow += 60.05f;
  QdEventTimer::Instance().Update(QdEventTimer::Now());
  EXPECT_TRUE(Is("asked == 1"));
  EXPECT_TRUE(sent_.empty()) << "the script's join sends nothing";
  EXPECT_FALSE(QdEventTimer::Instance().IsTimer("EVENT_EMPORIA_START_JOIN")) << "one run";
  Run("Req_JoinEmporia = native_join");
}

// The follow-up's timer belongs to the world it was set in: none without a
// world, and it goes with that world's timers.
TEST_F(EmporiaGuildScriptsTest, TheFollowUpsTimerGoesWithItsWorld) {
  world_->SetAttr(35);
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime = now + 64 * 10000000LL;
  Run("Req_FollowEmporiaStartJoin()");
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("EVENT_EMPORIA_START_JOIN")) << "no world";
  WorldSceneScope scene("w_square");
  Run("Req_FollowEmporiaStartJoin()");
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("EVENT_EMPORIA_START_JOIN"));
  QdEventTimer::Instance().DelWorldTimers("w_other");
  EXPECT_TRUE(QdEventTimer::Instance().IsTimer("EVENT_EMPORIA_START_JOIN"));
  QdEventTimer::Instance().DelWorldTimers("w_square");
  EXPECT_FALSE(QdEventTimer::Instance().IsGlobalTimer("EVENT_EMPORIA_START_JOIN"));
}

TEST_F(EmporiaGuildScriptsTest, TheFollowUpJoinsFourSecondsBeforeTheStart) {
  world_->SetAttr(35);
  WorldSceneScope scene;
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(1);
  const struct {
    int64_t startIn;  // seconds
    float joinAfter;
  } cases[] = {{64, 60.0f}, {3, 0.1f}, {-30, 0.1f}};
  for (const auto& c : cases) {
    sent_.clear();
    QdClientGuildMgr::Instance().GetEmporiaInfo().battleTime = now + c.startIn * 10000000LL;
    Run("Req_FollowEmporiaStartJoin()");
    s_timerNow += c.joinAfter - 0.05f;
    QdEventTimer::Instance().Update(QdEventTimer::Now());
    EXPECT_TRUE(sent_.empty()) << c.startIn;
    s_timerNow += 0.1f;
    QdEventTimer::Instance().Update(QdEventTimer::Now());
    EXPECT_EQ(sent_, std::vector<std::string>{kJoin}) << c.startIn;
  }
}

TEST_F(EmporiaGuildScriptsTest, GivingUpKeptFunctionsAndTheCountdownNotice) {
  Run("EmporiaGiveUp()");
  // 50101 (0xC3B5), guild command 28, the byte 1.
  EXPECT_EQ(sent_, std::vector<std::string>{"B5C31C01"});
  // Functions 3 and 7 kept: each a start, an expiry and eight unread bytes.
  const std::string record(48, '0');
  ASSERT_TRUE(ReceiveHex(30808, "02000000 0300 " + record + "0700 " + record));
  EXPECT_TRUE(Is("IsHaveEmporiaFunc(3) == true and IsHaveEmporiaFunc(7) == true and IsHaveEmporiaFunc(4) == false"));
  // The notice goes to the chat as a system line.
  Run("NoticeEmporiaBattleRemainTime(WideString('5 minutes to the battle'))");
  EXPECT_EQ(report_.lines, std::vector<std::wstring>{L"11 5 minutes to the battle"});
}

// The challenge cost limit is that of the board's emporia.
TEST_F(EmporiaGuildScriptsTest, TheChallengeCostLimitIsTheBoardEmporias) {
  const EmporiaDefScope tables(GuidNo('E'), {}, 25000);
  ASSERT_TRUE(tables.Loaded());
  ASSERT_TRUE(ReceiveHex(30802, "00000000 " + GuidHex('D') + " 09000000"));
  EXPECT_TRUE(Is("GetEmporiaChallengeLimitCost() == 0")) << "no definition of the board's emporia";
  ASSERT_TRUE(ReceiveHex(30802, "00000000 " + GuidHex('E') + " 09000000"));
  EXPECT_TRUE(Is("GetEmporiaChallengeLimitCost() == 25000"));
}

// Keeping a function opens the calculator with its request: kind 6, the
// function's number as the parameter (sign-extended from 16 bits), ten at
// most; the rest the calculator's defaults.
TEST_F(EmporiaGuildScriptsTest, KeepingAFunctionAsksTheCalculatorForItsWeeks) {
  static const bool kLoaded = ReadLayouts("<XUI><FORM ID=\"SFRM_CALCULATOR\" W=\"10\" H=\"10\"/></XUI>");
  ASSERT_TRUE(kLoaded);
  for (const auto& [number, parameter] : {std::pair<int, const char*>{3, "03000000"}, {-2, "FEFFFFFF"}}) {
    Run("KeepEmporiaFunc(" + std::to_string(number) + ")");
    XUI::CXUI_Wnd* calculator = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_CALCULATOR");
    ASSERT_NE(calculator, nullptr);
    std::vector<uint8_t> data;
    ASSERT_TRUE(calculator->GetCustomDataVector(data));
    EXPECT_EQ(Hex(data.data(), data.size()), "06000000" + std::string(16 + 64 + 8 + 4, '0') + "0A000000" + parameter + "00")
        << number;
  }
}

}  // namespace emporia_guild_scripts_test
