#include "client/script/actor/tests/ActorScriptFixture.h"

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/actor/ActorScriptStartUp.h"
#include "client/world/effects/QdParticleMan.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// The effect cache is an engine object: it must go before the engine's
// shut-down, not with the program-wide manager at exit.
class ParticleCacheRelease : public ::testing::EmptyTestEventListener {
  void OnEnvironmentsTearDownStart(const ::testing::UnitTest&) override { QdParticleMan::Instance().Release(); }
};

[[maybe_unused]] const bool g_bParticleCacheRelease = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ParticleCacheRelease);
  return true;
}();

}  // namespace

void ActorScriptFixture::SetUp() {
  ActionScriptFixture::SetUp();
  StartUpActorScripts();
  // The registrations run on the next state; reopen it with ours.
  ScriptFixture::TearDown();
  ScriptFixture::SetUp();
}

void ActorScriptFixture::TearDown() {
  ActionScriptFixture::TearDown();
  // The start-up's actor hooks go with the test that installed them.
  ActorServices::Get() = ActorServices();
  for (QdActor* actor : actors) actor->SetPilot(nullptr);
  Kt::TSingleton<QdPilotMan>::Instance().ClearAllPilots();
  actors.clear();
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  g_iUseAddUnitThread = 0;
  // A test's effect templates go with it, as a map's go when it is left.
  QdParticleMan::Instance().RemoveCacheBySourceType("FX");
  QdParticleMan::Instance().RemoveCacheBySourceType("NIF");
}

Kt::GUID ActorScriptFixture::Guid(uint8_t id) {
  Kt::GUID guid;
  guid.Data4[7] = id;
  return guid;
}

QdPilot* ActorScriptFixture::AddCharacter(uint8_t id, EUnitType type, bool withActor) {
  auto* pilot = new QdPilot;
  pilot->SetUnit(Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(type, Guid(id)));
  if (withActor) {
    actors.push_back(new QdActor);
    actors.back()->SetPilot(pilot);
    pilot->SetWorldObject(actors.back());
  }
  g_iUseAddUnitThread = 1;
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().InsertPilot(Guid(id), pilot));
  return pilot;
}
