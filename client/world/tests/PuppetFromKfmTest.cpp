// A puppet made from an animation file: its model at the transform's scale
// and rotation, its identity and flags, the start sequence its target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/world/QdPuppet.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/tests/PuppetModel.h"
#include "engine/scene/NiNode.h"

namespace {

class PuppetFromKfm : public ::testing::Test {
 protected:
  PuppetFromKfm() {
    worldobject::Seams().loadActorManager = [this](const std::string& kPath) -> NiPointer<NiActorManager> {
      asked.push_back(kPath);
      if (kPath != "door.kfm") return nullptr;
      // The start sequence the puppet asks for.
      loaded = PuppetModel({7});
      return loaded;
    };
  }
  ~PuppetFromKfm() override { worldobject::Seams() = WorldObjectSeams(); }

  std::vector<std::string> asked;
  NiPointer<NiActorManager> loaded;
};

}  // namespace

TEST_F(PuppetFromKfm, ThePuppetStandsInItsModelAtTheTransform) {
  NiTransform kTransform;
  kTransform.MakeIdentity();
  kTransform.m_Rotate.SetRotationAboutZ(1.5707964f);
  kTransform.m_Translate = NiPoint3(10.0f, 20.0f, 30.0f);
  kTransform.m_fScale = 2.0f;
  NiPointer<QdPuppet> spPuppet = QdPuppet::CreateFromKFM("door_1", "door.kfm", 7, kTransform, true, false);
  ASSERT_NE(spPuppet, nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"door.kfm"});
  EXPECT_EQ(spPuppet->GetID(), "door_1");
  EXPECT_STREQ(static_cast<const char*>(spPuppet->GetName()), "door_1");
  EXPECT_EQ(spPuppet->GetObjectKind(), QdPuppet::PUPPET_KIND);
  EXPECT_TRUE(spPuppet->IsUsePhysX());
  EXPECT_FALSE(spPuppet->IsFixedCollisionGroup());
  ASSERT_NE(spPuppet->GetWorldObjectBase(), nullptr);
  EXPECT_FLOAT_EQ(spPuppet->GetWorldObjectBase()->GetScale(), 2.0f);
  ASSERT_EQ(spPuppet->GetActorManager(), loaded);
  EXPECT_EQ(loaded->GetTargetAnimation(), 7u);
  // The model hangs under the puppet, scaled and turned a quarter about z:
  // its x axis along +y.
  NiAVObject* pkRoot = loaded->GetNIFRoot();
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_EQ(pkRoot->GetParent(), spPuppet);
  EXPECT_FLOAT_EQ(pkRoot->GetScale(), 2.0f);
  const NiPoint3 kX = pkRoot->GetRotate() * NiPoint3(1.0f, 0.0f, 0.0f);
  EXPECT_NEAR(kX.x, 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(kX.y), 1.0f, 1e-5f);
  // Where the puppet stands is the world's to say.
  EXPECT_EQ(spPuppet->GetTranslate(), NiPoint3::ZERO);
}

TEST_F(PuppetFromKfm, AFileWithoutAnActorManagerGivesNoPuppet) {
  NiTransform kTransform;
  kTransform.MakeIdentity();
  EXPECT_EQ(QdPuppet::CreateFromKFM("gate", "missing.kfm", 0, kTransform, false, true), nullptr);
}

TEST_F(PuppetFromKfm, ScriptsSeeTheTargetSequenceAndTheFirstUpdateIsMarked) {
  NiTransform kTransform;
  kTransform.MakeIdentity();
  NiPointer<QdPuppet> spPuppet = QdPuppet::CreateFromKFM("door_2", "door.kfm", 7, kTransform, false, false);
  ASSERT_NE(spPuppet, nullptr);
  IScriptPuppet& kScript = *spPuppet;
  EXPECT_EQ(kScript.GetCurAnimation(), 7);
  EXPECT_FALSE(kScript.PlayAnimation(-1));
  EXPECT_FALSE(kScript.PlayAnimation(8));  // no such sequence
  EXPECT_TRUE(kScript.PlayAnimation(7));
  EXPECT_FALSE(kScript.TransitAction("open"));  // no action slot
  EXPECT_FALSE(spPuppet->IsFirstUpdateDone());
  spPuppet->Update(0.1f, 0.1f);
  EXPECT_TRUE(spPuppet->IsFirstUpdateDone());
}
