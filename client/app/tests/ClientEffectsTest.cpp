// The program's effects: world objects update the effects they carry, the
// loader's particle step makes the effects runtime's manager and reads the
// particle table, and shut-down releases both.
#include <gtest/gtest.h>

#include "client/app/QdClientEffects.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/AppTestSupport.h"
#include "client/world/effects/QdFxStudio.h"
#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleCache.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/scene/NiNode.h"
#include "testing/FreshRun.h"

namespace {

class ClientEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallClientEffects(); }
  void TearDown() override {
    worldobject::Seams() = m_kSavedSeams;
    QdStartUpRegistry::Instance().Clear();
    QdShutDownRegistry::Instance().Clear();
    QdFxStudio::Instance().Terminate();
  }

  ClientServicesRecorder m_kFiles;
  WorldObjectSeams m_kSavedSeams = worldobject::Seams();
};

// The local player's spot light, updated by its actor, stands where the
// node it follows stands.
TEST_F(ClientEffectsTest, AnEffectAWorldObjectCarriesFollowsItsNode) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  ASSERT_TRUE(kSeams.followNode && kSeams.updateEffect && kSeams.isEffect);
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiNode> spFeet = new NiNode;
  spRoot->AttachChild(spFeet);
  spRoot->SetTranslate(NiPoint3(120.0f, 80.0f, 0.0f));
  spFeet->SetTranslate(NiPoint3(0.0f, 0.0f, 1.0f));
  spRoot->Update(0.0f);
  NiPointer<QdNifParticle> spLight = new QdNifParticle;
  EXPECT_TRUE(kSeams.isEffect(spLight));
  kSeams.followNode(spLight, spFeet);
  kSeams.updateEffect(spLight, 1.0f, 0.1f);
  EXPECT_EQ(spLight->GetWorldTranslate(), NiPoint3(120.0f, 80.0f, 1.0f));
}

// One road through the program-wide managers, as the program takes it: the
// released particle manager does not come back, so the road runs in a fresh
// run of the test program.
TEST_F(ClientEffectsTest, TheParticleStepReadsTheParticleTableAndShutDownReleasesTheEffects) {
  if (!vtest::InFreshRun()) return;
  QdStartUpRegistry& kSteps = QdStartUpRegistry::Instance();
  QdParticleMan& kParticles = QdParticleMan::Instance();
  ASSERT_NE(kParticles.GetCache(), nullptr);
  EXPECT_TRUE(kSteps.Run(QdStartUpRegistry::EFFECTS_RUNTIME, "QdOskavel::doInitializeWork"));
  EXPECT_NE(QdFxStudio::Instance().GetManager(), nullptr) << "made although the demo has no bank";
  {
    apptest::ChannelCapture kErrors(8);
    EXPECT_TRUE(kSteps.Run(QdStartUpRegistry::PARTICLES, "QdOskavel::doInitializeWork")) << "the step goes on";
    EXPECT_TRUE(kErrors.Contains("Can't Load Particle Info"));
  }
  EXPECT_TRUE(ClientServicesRecorder::Has(m_kFiles.errors, "QdParticleMan::ParseXml: Parse Failed [effect.xml]"));

  m_kFiles.files["effect.xml"] =
      "<EFFECT><ITEM ID=\"E_SpotLight\" LOOP=\"true\">../Data/5_Effect/Light/spot.nif</ITEM></EFFECT>";
  {
    apptest::ChannelCapture kErrors(8);
    EXPECT_TRUE(kSteps.Run(QdStartUpRegistry::PARTICLES, "QdOskavel::doInitializeWork"));
    EXPECT_FALSE(kErrors.Contains("Can't Load Particle Info"));
  }
  const SEffectDef* pkSpot = kParticles.GetCache()->FindEffectDef("e_spotlight");
  ASSERT_NE(pkSpot, nullptr);
  EXPECT_EQ(pkSpot->m_kPath, "../Data/5_Effect/Light/spot.nif");
  EXPECT_TRUE(pkSpot->m_bLoop);

  QdShutDownRegistry::Instance().Run(QdShutDownRegistry::PARTICLES);
  EXPECT_EQ(kParticles.GetCache(), nullptr);
  EXPECT_EQ(QdFxStudio::Instance().GetManager(), nullptr);
}

}  // namespace
