// The coloured shadow of a party member: a shadow the member's actor does
// not take (its model has no "char_root") is let go on the memory worker,
// never dropped on the calling thread.
#include "client/features/party/PartyColorShadow.h"

#include <gtest/gtest.h>

#include <functional>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientWorkerThread.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "testing/FreshRun.h"

namespace {

using friendtest::GuidOf;

// The program's effect manager knows the party shadow, a scene file with
// a "char_root" node of its own; actors take the scene-file effects, as
// the program's actor services answer.
class PartyColorShadowTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    m_kKeptIsEffect = ActorServices::Get().isEffectParticle;
    ActorServices::Get().isEffectParticle = [](NiAVObject* pkObject) {
      return NiDynamicCast<QdNifParticle>(pkObject) != nullptr;
    };
  }
  void TearDown() override {
    ActorServices::Get().isEffectParticle = m_kKeptIsEffect;
    // No worker runs here: queued deletions go with the test.
    QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY).ClearAllWorks(true);
    // The effects' cache goes while the engine still runs.
    if (QdParticleMan::Exists()) QdParticleMan::Instance().Release();
    PartyTest::TearDown();
  }

  void DefineShadowEffect() {
    m_kFolder.SaveScene("Data/colorshadow_party.nif", effecttest::EffectFile("char_root"));
    m_kServices.files["effect.xml"] =
        "<EFFECT><ITEM ID=\"e_ef_colorshadow_party\" LOOP=\"true\">Data/colorshadow_party.nif</ITEM></EFFECT>";
    ASSERT_TRUE(QdParticleMan::Instance().ParseXml("effect.xml"));
    ASSERT_NE(QdParticleMan::Instance().GetScaledParticle("e_ef_colorshadow_party", 1.0f), nullptr)
        << "the shadow's effect is defined and builds";
  }

  effecttest::EffectFolder m_kFolder;
  ClientServicesRecorder m_kServices;
  FakeWorld m_kWorld;
  std::function<bool(NiAVObject*)> m_kKeptIsEffect;
};

struct ShadowCase {
  const char* pcWho;
  wchar_t cGuidDigit;
  size_t uiQueued;
};

TEST_F(PartyColorShadowTest, AShadowTheMembersActorRefusesWaitsOnTheMemoryWorker) {
  // The released particle manager does not come back: a fresh run each time.
  if (!vtest::InFreshRun()) return;
  ASSERT_NO_FATAL_FAILURE(DefineShadowEffect());
  const ShadowCase kCases[] = {
      {"Bryn, whose actor has no model yet", L'2', 1},
      {"a character with no pilot: no actor, no shadow made", L'5', 0},
  };
  QdClientWorkerThread& kMemory = QdClientWorkerThread::Group(QdClientWorkerThread::MEMORY);
  for (const ShadowCase& kCase : kCases) {
    SCOPED_TRACE(kCase.pcWho);
    const size_t uiWaiting = kMemory.WorksWaiting();
    AddPartyColorShadow(GuidOf(kCase.cGuidDigit));
    EXPECT_EQ(kMemory.WorksWaiting(), uiWaiting + kCase.uiQueued);
  }
  EXPECT_EQ(bryn->actor->GetAttachedObjects().count(kPartyShadowSlot), 0u) << "the refused shadow is not kept";
  EXPECT_EQ(bryn->actor->GetAttachedObjectsNoZTest().count(kPartyShadowSlot), 0u);
}

}  // namespace
