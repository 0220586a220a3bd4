/*
 * Pins the byte layout of the scene and SDK description blocks in their current and old forms,
 * then checks what a scene description does to the SDK scene it creates. The two block tests run
 * on descriptions alone, while the fixture's tests use the SDK that the manager starts and shuts
 * down around each of them. Each test that creates a scene releases it before that shutdown.
 */
#include "engine/physics/NiPhysXSceneDesc.h"

#include <gtest/gtest.h>

#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXSDKDesc.h"
#include "engine/physics/tests/BlockBytes.h"
#include "platform/physics/NxMaterial.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"

namespace {

constexpr uint32_t V20_2_0_7 = 0x14020007;

TEST(SceneDescBlock, CurrentAndOldFormsHoldTheSameSettings) {
  NiPointer<NiPhysXSceneDesc> desc = new NiPhysXSceneDesc;
  vtest::Bytes current = SaveBlock(*desc);
  ASSERT_EQ(current.size(), 1145u);
  NxSceneDesc settings = desc->GetSceneDesc();
  NxBounds3 bounds{{-1, -1, -1}, {1, 1, 1}};
  NxSceneLimits limits;
  // The settings hold plain pointers to these two locals, so both must live until SetSceneDesc has
  // read them.
  settings.maxBounds = &bounds;
  settings.limits = &limits;
  settings.simType = 1;
  desc->SetSceneDesc(settings);
  current = SaveBlock(*desc);
  // Bounds add six floats (24 bytes) and limits add 20, so the block grows from 1145 to 1189
  // bytes.
  ASSERT_EQ(current.size(), 1145u + 24u + 20u);
  // The reserved words after the simulation type repeat it.
  size_t simulation = 12 + 4 + 4 + 4 + 1 + 24 + 1 + 20;
  // The offset comes to 70, so bytes 70, 74 and 78 are read, the low byte of each little-endian
  // word.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(current[simulation + 4 * i], 1) << i;
  // The old form: a leading word, and one byte in place of the five flag words.
  vtest::Bytes old = {0, 0, 0, 0};
  // This is 84. The old block is then 4 + 84 + 1 + 1085 = 1174 bytes, as the 20 bytes of flag
  // words shrink to one.
  size_t flags = simulation + 12 + 2;
  old.insert(old.end(), current.begin(), current.begin() + flags);
  old.push_back(0);
  old.insert(old.end(), current.begin() + flags + 20, current.end());
  NiPointer<NiPhysXSceneDesc> loaded = new NiPhysXSceneDesc;
  // A result equal to the block's size shows that the loader took each field at its old width.
  EXPECT_EQ(LoadBlock(*loaded, old, V20_2_0_7), old.size());
  EXPECT_EQ(loaded->GetSceneDesc().simType, 1u);
  EXPECT_EQ(loaded->GetSceneDesc().maxBounds->max, NxVec3(1, 1, 1));
}

TEST(SDKDescBlock, OldFormLeavesOutParametersAndCreationWords) {
  NiPointer<NiPhysXSDKDesc> desc = new NiPhysXSDKDesc;
  desc->SetParameter(65, 3.0f);
  vtest::Bytes current = SaveBlock(*desc);
  EXPECT_EQ(current.size(), 304u);
  NiPointer<NiPhysXSDKDesc> loaded = new NiPhysXSDKDesc;
  EXPECT_EQ(LoadBlock(*loaded, current), 304u);
  EXPECT_TRUE(loaded->IsEqual(desc));
  vtest::Bytes old(current.begin(), current.begin() + 244);
  // Skips bytes 244 to 255 and ends before the last 16, which leaves 244 + 32 = 276 bytes.
  old.insert(old.end(), current.begin() + 256, current.begin() + 288);
  NiPointer<NiPhysXSDKDesc> oldLoaded = new NiPhysXSDKDesc;
  EXPECT_EQ(LoadBlock(*oldLoaded, old, V20_2_0_7), 276u);
  // The 3.0 saved above is not in the old form, so the parameter reads 0 after loading.
  EXPECT_EQ(oldLoaded->GetParameter(65), 0.0f);
  EXPECT_EQ(oldLoaded->GetCreationDesc().hwPageSize, 65536u);
}

class SceneDescTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsStandIn::Reset();
    // A fatal failure here makes the test framework skip the test body, so the tests can count on
    // a running SDK.
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
  }
  void TearDown() override { NiPhysXManager::GetPhysXManager()->Shutdown(); }
  NxPhysicsSDK& Sdk() { return *NiPhysXManager::GetPhysXManager()->GetPhysXSDK(); }
};

TEST_F(SceneDescTest, StoredMaterialsGetEveryIndexUpToTheHighest) {
  NiPointer<NiPhysXSceneDesc> desc = new NiPhysXSceneDesc;
  NxMaterialDesc bouncy;
  bouncy.restitution = 0.75f;
  desc->SetMaterial(3, NxMaterialDesc());
  desc->SetMaterial(7, bouncy);
  NxScene* scene = desc->CreateScene(NxMat34(), true, nullptr, 0);
  ASSERT_NE(scene, nullptr);
  // Only 3 and 7 were stored, so a highest index of 7 shows that indices are kept and not packed
  // to 1 and 2.
  EXPECT_EQ(scene->getHighestMaterialIndex(), 7);
  NxMaterialDesc back;
  scene->getMaterialFromIndex(7)->saveToDesc(back);
  EXPECT_EQ(back.restitution, 0.75f);
  Sdk().releaseScene(*scene);

  NiPointer<NiPhysXSceneDesc> none = new NiPhysXSceneDesc;
  scene = none->CreateScene(NxMat34(), true, nullptr, 0);
  // With nothing stored, only the scene's own material at index 0 is there.
  EXPECT_EQ(scene->getHighestMaterialIndex(), 0);
  Sdk().releaseScene(*scene);
}

TEST_F(SceneDescTest, ChildScenesKeepTheRootsMaterials) {
  NiPointer<NiPhysXSceneDesc> root = new NiPhysXSceneDesc;
  NxMaterialDesc ice;
  ice.dynamicFriction = 0.01f;
  root->SetMaterial(1, ice);
  NxScene* scene = root->CreateScene(NxMat34(), true, nullptr, 0);
  NiPointer<NiPhysXSceneDesc> child = new NiPhysXSceneDesc;
  NxMaterialDesc mud;
  mud.dynamicFriction = 0.9f;
  child->SetMaterial(1, mud);
  // Given a parent scene, CreateScene adds to it and returns that same scene, so there is one
  // scene to release.
  ASSERT_EQ(child->CreateScene(NxMat34(), true, scene, 0), scene);
  NxMaterialDesc back;
  scene->getMaterialFromIndex(1)->saveToDesc(back);
  EXPECT_EQ(back.dynamicFriction, 0.01f);
  // Index 1 was taken by the root's ice, so the child's mud moved from its stored index 1 to 2.
  scene->getMaterialFromIndex(2)->saveToDesc(back);
  EXPECT_EQ(back.dynamicFriction, 0.9f);
  Sdk().releaseScene(*scene);
}

// The file's collision table and filters are kept with the description,
// not handed to the scene it creates: its groups keep the SDK's defaults.
TEST_F(SceneDescTest, CollisionTableAndFiltersStayWithTheDescription) {
  NiPointer<NiPhysXSceneDesc> desc = new NiPhysXSceneDesc;
  desc->SetGroupCollisionFlag(2, 3, false);
  NxScene* scene = desc->CreateScene(NxMat34(), true, nullptr, 0);
  ASSERT_TRUE(scene);
  EXPECT_FALSE(desc->GetGroupCollisionFlag(2, 3));
  EXPECT_TRUE(scene->getGroupCollisionFlag(2, 3));
  // A pair the description never touched, for comparison.
  EXPECT_TRUE(scene->getGroupCollisionFlag(2, 4));
  Sdk().releaseScene(*scene);
}

TEST_F(SceneDescTest, StatesAreCountedAndIndicesChecked) {
  NiPointer<NiPhysXSceneDesc> desc = new NiPhysXSceneDesc;
  // A wished index of 0 lets the description choose, and the first one it gives is 1.
  EXPECT_EQ(desc->AddMaterial(NxMaterialDesc(), 0), 1);
  EXPECT_EQ(desc->AddMaterial(NxMaterialDesc(), 0), 1);  // an equal one exists
  NxMaterialDesc other;
  other.restitution = 1;
  EXPECT_EQ(desc->AddMaterial(other, 5), 5);
  NxScene* scene = desc->CreateScene(NxMat34(), true, nullptr, 0);
  // The result is the number of states after the call, so the state just added has an index one
  // lower.
  EXPECT_EQ(desc->AddState(*scene, NxMat34()), 1u);
  EXPECT_EQ(desc->AddState(*scene, NxMat34()), 2u);
  EXPECT_EQ(desc->AddState(*scene, NxMat34()), 3u);  // the new material states have index 2
  EXPECT_EQ(desc->GetMaterials().at(5)->GetStateCount(), 3u);
  // Three states have the indices 0 to 2, so 3 is refused.
  EXPECT_FALSE(desc->RestoreState(*scene, 3, NxMat34()));
  EXPECT_TRUE(desc->RestoreState(*scene, 2, NxMat34()));
  // A state index out of range gives null even when a parent scene is passed, and the parent stays
  // usable.
  EXPECT_EQ(desc->CreateScene(NxMat34(), true, scene, 9), nullptr);
  Sdk().releaseScene(*scene);
}

TEST_F(SceneDescTest, DescriptionSurvivesAStreamRoundTrip) {
  NiPointer<NiPhysXSceneDesc> desc = new NiPhysXSceneDesc;
  desc->AddMaterial(NxMaterialDesc(), 0);
  desc->SetGroupCollisionFlag(0, 31, false);
  NiPointer<NiPhysXActorDesc> actor = new NiPhysXActorDesc;
  desc->AddActor(actor);
  NiPointer<NiObject> copy = desc->CloneByStreaming();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(desc->IsEqual(copy));
}

}  // namespace
