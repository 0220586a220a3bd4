#include <gtest/gtest.h>

#include "client/world/effects/QdNifParticle.h"
#include "client/world/effects/WorldObjectEffects.h"
#include "client/world/objects/WorldObjectSeams.h"

TEST(WorldObjectEffects, EffectInstancesAnswerTheWorldObjectsQuestions) {
  InstallWorldObjectEffects();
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
  EXPECT_FALSE(seams.isEffectFinished(plain));

  EXPECT_FALSE(seams.isFadingOut(effect));
  seams.addFadeOut(effect, 0.5f);
  EXPECT_TRUE(seams.isFadingOut(effect));
  seams.followNode(effect, plain);
  EXPECT_NE(effect->GetProcessor(QdParticle::PROCESSOR_ATTACH_TO_NODE), nullptr);
  worldobject::Seams() = WorldObjectSeams();
}
