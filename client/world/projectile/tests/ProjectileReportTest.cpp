// The hit report sent to the map server and the server's answer, also when
// the answer arrives before its projectile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdInput.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/projectile/tests/ProjectileTestSupport.h"
#include "testing/Fixture.h"

namespace {

const Kt::GUID kReportCaster("00112233-4455-6677-8899-AABBCCDDEEFF");
const Kt::GUID kReportTarget("A0A1A2A3-B0B1-C0C1-D0D1-D2D3D4D5D6D7");

class ProjectileReportTest : public ProjectileTest {
 protected:
  // A projectile of action 1000101, instance 7, fired at time 1.
  NiPointer<QdProjectile> Reporting() {
    NiPointer<QdProjectile> projectile = Flying(R"(<PARAM SPEED="10"/>)", 1000101);
    projectile->SetParentPilotGuid(kReportCaster);
    projectile->SetUID(0);
    world.accumTime = 1.0f;
    projectile->Fire(true);
    world.accumTime = 1.5f;
    return projectile;
  }
};

TEST_F(ProjectileReportTest, AReportHasTheKeyTheFlightTimeAndEachTargetsShape) {
  NiPointer<QdProjectile> projectile = Reporting();
  QdActionTargetList targets;
  targets.Add(QdActionTargetInfo(kReportTarget, 2));
  g_kProjectileMan.BroadCast_PAction(projectile, targets);
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], vtest::HexBytes("50 00"
                                              "33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF"
                                              "A5 42 0F 00  07 00 00 00  00 00 00 00  00 00 00 00"
                                              "00 00 00 3F"
                                              "01"
                                              "A3 A2 A1 A0 B1 B0 C1 C0 D0 D1 D2 D3 D4 D5 D6 D7"
                                              "02"));
  EXPECT_TRUE(projectile->GetBroadcasted());
  // A single-hit projectile reports once.
  g_kProjectileMan.BroadCast_PAction(projectile, targets);
  EXPECT_EQ(services.sent.size(), 1u);
}

TEST_F(ProjectileReportTest, AReportNamesAtMost255Targets) {
  NiPointer<QdProjectile> projectile = Reporting();
  QdActionTargetList targets;
  for (int i = 0; i < 300; ++i) targets.Add(QdActionTargetInfo(kReportTarget, 1));
  g_kProjectileMan.BroadCast_PAction(projectile, targets);
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0].at(38), 0xFF);
  EXPECT_EQ(services.sent[0].size(), 39u + 255u * 17u);
}

TEST_F(ProjectileReportTest, InSingleModeTheProjectileTakesItsTargetsAtOnce) {
  ActionSeams::Get().singleMode = [] { return true; };
  NiPointer<QdProjectile> projectile = Reporting();
  QdActionTargetList targets;
  targets.Add(QdActionTargetInfo(player.Guid(), 0));
  g_kProjectileMan.BroadCast_PAction(projectile, targets);
  EXPECT_EQ(projectile->GetTargetCount(), 1);
  EXPECT_EQ(projectile->GetState(), QdProjectile::STATE_ARRIVED);
}

class ProjectileAnswerTest : public ProjectileReportTest {
 protected:
  ProjectileAnswerTest() {
    action.SetActionNo(1001);
    action.SetActionInstanceID(7);
    caster.actor.current = &action;
  }
  ~ProjectileAnswerTest() override { caster.actor.current = nullptr; }

  // An answer: the key (caster, action 1001, instance 7, projectile 0,
  // penetration 0), one result for the player (value 5, remaining HP given
  // and 0, no abilities or effects), then the time 0.
  Kt::Stream Answer(size_t keepBytes = 1000) {
    std::vector<uint8_t> bytes = GuidBytes(caster.Guid());
    Append(bytes, vtest::HexBytes("E9 03 00 00  07 00 00 00  00 00 00 00  00 00 00 00  01"));
    Append(bytes, GuidBytes(player.Guid()));
    Append(bytes, vtest::HexBytes("80 00  00 00 00 00  00 00 00 00  05 00 00 00  00 00 00 00  00 00 00 00"
                                  "00  00 00 00 00  00  00 00 00 00"));
    if (keepBytes < bytes.size()) bytes.resize(keepBytes);
    Kt::Stream packet;
    packet.Resize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), packet.Data().begin());
    packet.PosAdjust();
    return packet;
  }
  static std::vector<uint8_t> GuidBytes(const Kt::GUID& guid) {
    std::vector<uint8_t> bytes(sizeof(guid));
    std::memcpy(bytes.data(), &guid, sizeof(guid));
    return bytes;
  }
  static void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
  }

  // The answer of that many bytes comes first and waits; then the action
  // makes the projectile of the id.
  QdProjectile* MadeAfterItsAnswer(size_t keepBytes, const std::string& id) {
    Kt::Stream answer = Answer(keepBytes);
    g_kProjectileMan.Notify_PAction(answer);
    EXPECT_EQ(g_kProjectileMan.GetPendingCount(), 1u);
    AddDefinition(id, R"(<PARAM SPEED="10"/>)");
    return g_kProjectileMan.CreateNewProjectile(id, &action, caster.Guid());
  }

  QdAction action;
};

TEST_F(ProjectileAnswerTest, AnEarlyAnswerWaitsForItsProjectile) {
  QdProjectile* projectile = MadeAfterItsAnswer(1000, "p_early");
  ASSERT_NE(projectile, nullptr);
  EXPECT_EQ(projectile->GetUID(), 0);
  EXPECT_EQ(g_kProjectileMan.GetPendingCount(), 0u);
  // Time 0 from the server keeps the projectile a tenth of a second.
  EXPECT_FLOAT_EQ(projectile->GetHomingTime(), 0.1f);
  EXPECT_FALSE(projectile->GetClearTargetOnFire());
  ASSERT_EQ(projectile->GetTargetCount(), 1);
  EXPECT_EQ(projectile->GetActionTargetInfo(0)->kTarget, player.Guid());
  EXPECT_EQ(projectile->GetActionTargetInfo(1), nullptr);
  EXPECT_EQ(action.GetTargetList().size(), 1);
  // The action's counter numbers the next one.
  EXPECT_EQ(g_kProjectileMan.CreateNewProjectile("p_early", &action, caster.Guid())->GetUID(), 1);
}

TEST_F(ProjectileAnswerTest, ThePilotRegistryHandsItsProjectileNoticesToTheManager) {
  StartUpProjectiles();
  // The registry made first takes over as the current one; the fixture's
  // pilots answer again.
  QdPilotMan& pilots = Kt::TSingleton<QdPilotMan>::Instance();
  IPilotRegistry::SetCurrent(&registry);
  Kt::Stream answer = Answer();
  QdInput notice;
  notice.SetUKey(100081);
  notice.SetPacket(&answer);
  pilots.ProcessInput(&notice);
  EXPECT_EQ(g_kProjectileMan.GetPendingCount(), 1u);
  ActorServices::Get().projectileNotice = nullptr;
}

TEST_F(ProjectileAnswerTest, AnAnswerCutShortIsDroppedWhole) {
  for (const size_t keep : {size_t{32}, size_t{40}, size_t{60}}) {
    Kt::Stream answer = Answer(keep);
    g_kProjectileMan.Notify_PAction(answer);
    EXPECT_EQ(g_kProjectileMan.GetPendingCount(), 0u) << keep;
  }
}

// Only the time is missing: the answer still waits, with the time of 0.
TEST_F(ProjectileAnswerTest, AnEarlyAnswerWithoutItsTimeStillWaits) {
  QdProjectile* projectile = MadeAfterItsAnswer(77, "p_untimed");
  ASSERT_NE(projectile, nullptr);
  EXPECT_FLOAT_EQ(projectile->GetHomingTime(), 0.1f);
  EXPECT_EQ(projectile->GetTargetCount(), 1);
}

TEST_F(ProjectileAnswerTest, AnAnswerReachesItsLiveProjectile) {
  AddDefinition("p_live", R"(<PARAM SPEED="10"/>)");
  QdProjectile* projectile = g_kProjectileMan.CreateNewProjectile("p_live", &action, caster.Guid());
  ASSERT_NE(projectile, nullptr);
  projectile->SetTargetLoc(NiPoint3(1.0f, 2.0f, 3.0f));
  ActionScripts scripts("function _OnTargetListModified(p) Record('modified') return true end");
  Kt::Stream answer = Answer();
  g_kProjectileMan.Notify_PAction(answer);
  EXPECT_EQ(g_kProjectileMan.GetPendingCount(), 0u);
  EXPECT_EQ(projectile->GetTargetCount(), 1);
  // The answer keeps the location the projectile flies to.
  EXPECT_EQ(projectile->GetTargetLoc(), NiPoint3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(scripts.Calls(), "modified");
}

// A target left at no HP is named once for the exact 0 and once for the
// HP at or below 0.
TEST_F(ProjectileAnswerTest, ATargetLeftAtNoHPIsLogged) {
  ClientServices& kClient = Kt::TSingleton<ClientServices>::Instance();
  auto fnSaved = kClient.outputDebug;
  std::vector<std::string> kLines;
  kClient.outputDebug = [&kLines](const std::string& kText) { kLines.push_back(kText); };
  Kt::Stream answer = Answer();
  g_kProjectileMan.Notify_PAction(answer);
  kClient.outputDebug = fnSaved;
  const std::string kRemain = "[QdProjectileMan::Notify_PAction] RemainHP Is 0, Attacker : " + MB(caster.Guid().str()) +
                              " Target : " + MB(player.Guid().str()) + "\n";
  EXPECT_EQ(std::count(kLines.begin(), kLines.end(), kRemain), 2);
}

// Waiting answers have no limit: each stays until its projectile comes.
TEST_F(ProjectileAnswerTest, EveryEarlyAnswerWaits) {
  for (int i = 0; i < 70; ++i) {
    Kt::Stream answer = Answer();
    g_kProjectileMan.Notify_PAction(answer);
  }
  EXPECT_EQ(g_kProjectileMan.GetPendingCount(), 70u);
}

}  // namespace
