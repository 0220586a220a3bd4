/*
 * Checks the hooks through which world objects reach the effects, and the options a particle
 * manager applies to the effects it makes. InstallWorldObjectEffects fills a table shared by the
 * whole process, so the tests that call it put an empty table back at the end. The options test
 * uses its own manager with files it supplies, while the last test goes through the program's
 * shared manager.
 */
#include <gtest/gtest.h>

#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/effects/tests/EffectTestSupport.h"
#include "client/world/effects/WorldObjectEffects.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "testing/Fixture.h"

TEST(WorldObjectEffects, EffectInstancesAnswerTheWorldObjectsQuestions) {
  InstallWorldObjectEffects();
  // A reference to the shared table, so the reset at the end empties this one too.
  WorldObjectSeams& seams = worldobject::Seams();
  NiPointer<QdNifParticle> effect = new QdNifParticle;
  NiPointer<NiNode> plain = new NiNode;
  EXPECT_TRUE(seams.isEffect(effect));
  EXPECT_FALSE(seams.isEffect(plain));

  effect->SetZTest(true);
  EXPECT_TRUE(seams.isEffectZTest(effect));
  EXPECT_FALSE(seams.isEffectFinished(effect));
  effect->SetFinished(true);
  EXPECT_TRUE(seams.isEffectFinished(effect));
  // A node that is no effect gets a plain false instead of being treated as one.
  EXPECT_FALSE(seams.isEffectFinished(plain));

  EXPECT_FALSE(seams.isFadingOut(effect));
  seams.addFadeOut(effect, 0.5f);
  EXPECT_TRUE(seams.isFadingOut(effect));
  seams.followNode(effect, plain);
  // Following shows up as a processor on the effect itself.
  EXPECT_NE(effect->GetProcessor(QdParticle::PROCESSOR_ATTACH_TO_NODE), nullptr);
  worldobject::Seams() = WorldObjectSeams();
}

TEST(WorldObjectEffects, NewEffectsTakeTheOptionsTheirMaskNames) {
  ClientServicesRecorder services;
  // The definitions and the scene have to be in place before ParseXml and GetParticle ask for
  // them.
  services.files["effect.xml"] = vtest::ReadFile(vtest::RepoPath("client/world/effects/tests/data/effect.xml"));
  effecttest::EffectFolder folder;
  folder.SaveScene("Data/loop.nif", effecttest::EffectFile("Dummy01", 0.5f));
  QdParticleMan man;
  ASSERT_TRUE(man.ParseXml("effect.xml"));
  // The definition loops: a scaled copy keeps it, as does an unchanged one.
  NiPointer<QdParticle> scaled = man.GetParticle("ef_loop", EffectOptions::Scaled(2.0f));
  ASSERT_NE(scaled, nullptr);
  EXPECT_TRUE(scaled->IsLoop());
  EXPECT_FLOAT_EQ(scaled->GetEffectScale(), 2.0f);
  EXPECT_TRUE(man.GetParticle("ef_loop", EffectOptions::Unchanged())->IsLoop());
  // Every setting: looping, depth test and the rest as given.
  EffectOptions all = EffectOptions::Scaled(3.0f);
  // With every bit set the fields left at their defaults count too. iLoop was not touched, so the
  // copy stops looping although its definition loops.
  all.uiMask = EffectOptions::ALL;
  all.iZTest = 0;
  all.bUseAppAccumTime = true;
  all.bNoFollowParentRotation = true;
  NiPointer<QdParticle> set = man.GetParticle("ef_loop", all);
  ASSERT_NE(set, nullptr);
  EXPECT_FALSE(set->IsLoop());
  EXPECT_FALSE(set->IsZTest());
  EXPECT_TRUE(set->IsUseAppAccumTime());
  EXPECT_TRUE(set->IsNoFollowParentRotation());
  EXPECT_FLOAT_EQ(set->GetEffectScale(), 3.0f);
  all.iLoop = 1;
  EXPECT_TRUE(man.GetParticle("ef_loop", all)->IsLoop());
  // An unknown name gives null, whatever the options.
  EXPECT_EQ(man.GetParticle("ef_nothing", all), nullptr);
}

// The world objects' hook asks the program's manager.
TEST(WorldObjectEffects, TheHookMakesEffectsThroughTheProgramsManager) {
  ClientServicesRecorder services;
  InstallWorldObjectEffects();
  // Read before the hook runs. When the test is repeated in one process, the release at its end
  // has already taken the cache away; the hook still returns null, but no error is logged. The log
  // check therefore expects the message only if a cache was there.
  const bool bAsked = QdParticleMan::Instance().GetCache() != nullptr;  // not yet released by a repeat
  EXPECT_EQ(worldobject::Seams().makeEffect("ef_nothing", EffectOptions::Scaled(1.0f)), nullptr);
  EXPECT_EQ(ClientServicesRecorder::Has(services.errors,
                                        "QdParticleCache::CreateParticle: Incorrect Effect Name : [ef_nothing]"),
            bAsked);
  worldobject::Seams() = WorldObjectSeams();
  QdParticleMan::Instance().Release();
}
