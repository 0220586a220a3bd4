// The scene graph component: loading through the store once per path,
// placement, inheritance of the path from a master.
#include <gtest/gtest.h>

#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiSceneGraphComponent.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/entity/tests/AssetFiles.h"
#include "engine/scene/NiNode.h"

namespace {

using SceneGraph = NiSceneGraphComponent;

// An entity with a transformation and the component.
struct Placed {
  // The graph may be new or a clone. Component holds a reference of its own beside the entity's,
  // so tests can query it directly.
  explicit Placed(SceneGraph* graph) : entity(new NiGeneralEntity("Rock", NiTemplateId(), 2)), component(graph) {
    entity->AddComponent(new NiTransformationComponent, false);
    entity->AddComponent(component, false);
  }
  // Hands the set's store and error collector to the update, so loads go through that store and
  // failures can be counted in the set.
  void Update(assettest::HandlerSet& set, float time = 0.0f) { entity->UpdateFrame(nullptr, time, set.errors, set.store); }

  NiPointer<NiGeneralEntity> entity;
  NiPointer<SceneGraph> component;
};

// Tests compare the result of one call with a path set from another, so repeated calls have to
// return the same path.
std::string RockPath() { return assettest::WriteFixture("engine/entity/tests/data/root_node.nif.hex", "rock.nif"); }

TEST(SceneGraphComponent, InheritedPathLoadsAndTheSameValueKeepsItInherited) {
  assettest::HandlerSet set;
  NiPointer<SceneGraph> master = new SceneGraph;
  ASSERT_TRUE(master->SetString(SceneGraph::NIF_FILE_PATH, RockPath().c_str(), 0));
  // The inheriting clone stores no path itself; it reads the master's, and the own flag stays
  // false. Clone returns the general interface, hence the cast.
  Placed placed(static_cast<SceneGraph*>(master->Clone(true)));
  NiFixedString path;
  ASSERT_TRUE(placed.component->GetString(SceneGraph::NIF_FILE_PATH, path, 0));
  EXPECT_EQ(std::string(path), RockPath());
  bool own = true;
  placed.component->IsPropertyOwn(SceneGraph::NIF_FILE_PATH, own);
  EXPECT_FALSE(own);

  // The load works from the inherited path, with nothing written to the clone.
  placed.Update(set);
  NiObject* root = nullptr;
  ASSERT_TRUE(placed.component->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, root, 0));
  ASSERT_TRUE(root);
  EXPECT_STREQ(static_cast<NiAVObject*>(root)->GetName(), "Root");
  EXPECT_FALSE(placed.component->HasAnimation());

  // Writing the value already inherited succeeds but does not make it the clone's own. The scene
  // root stays the same object, so nothing is loaded again.
  ASSERT_TRUE(placed.component->SetString(SceneGraph::NIF_FILE_PATH, path, 0));
  placed.component->IsPropertyOwn(SceneGraph::NIF_FILE_PATH, own);
  EXPECT_FALSE(own);
  EXPECT_EQ(placed.component->GetSceneRoot(), root);
  EXPECT_EQ(set.errors->GetErrorCount(), 0u);
}

TEST(SceneGraphComponent, AFailedLoadIsReportedOnceAndNotRetriedForTheSamePath) {
  assettest::HandlerSet set;
  Placed placed(new SceneGraph);
  const std::string missing = assettest::AssetPath("no_rock.nif");
  placed.component->SetString(SceneGraph::NIF_FILE_PATH, missing.c_str(), 0);
  placed.Update(set);
  // The path has not changed since the failed load, so this update neither tries again nor
  // reports.
  placed.Update(set);
  // The handler's report, then the component's.
  ASSERT_EQ(set.errors->GetErrorCount(), 2u);
  EXPECT_STREQ(set.errors->GetErrorMessage(1), "NIF file load failed.");
  EXPECT_EQ(std::string(set.errors->GetErrorDescription(1)), missing);
  EXPECT_STREQ(set.errors->GetEntityName(1), "Rock");
  EXPECT_STREQ(set.errors->GetPropertyName(1), "NIF File Path");

  // The clone takes over the knowledge that this path failed, so its first update leaves the count
  // at 2.
  Placed copy(static_cast<SceneGraph*>(placed.component->Clone(false)));
  copy.Update(set);
  EXPECT_EQ(set.errors->GetErrorCount(), 2u);

  // A different path ends that state, and the next update loads normally.
  copy.component->SetString(SceneGraph::NIF_FILE_PATH, RockPath().c_str(), 0);
  copy.Update(set);
  EXPECT_TRUE(copy.component->GetSceneRoot());
}

// A child moved after the load shows whether the root was updated: a
// negative scale never matches the stored absolute value, so the root is
// updated on every frame; an unchanged positive one leaves it alone.
TEST(SceneGraphComponent, ANegativeScaleIsAppliedAsItsAbsoluteValueEveryFrame) {
  for (float scale : {-2.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    assettest::HandlerSet set;
    Placed placed(new SceneGraph);
    placed.component->SetString(SceneGraph::NIF_FILE_PATH, RockPath().c_str(), 0);
    placed.entity->SetFloat(NiTransformationComponent::SCALE, scale, 0);
    placed.Update(set);
    auto* root = NiDynamicCast<NiNode>(placed.component->GetSceneRoot());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetScale(), 2.0f);
    NiPointer<NiNode> child = new NiNode;
    root->AttachChild(child);
    // Runs before the child is moved, so the child's world x is still 0 whether or not the root is
    // updated here.
    placed.Update(set);
    child->SetTranslate(NiPoint3(1, 0, 0));
    placed.Update(set);
    // A local x of 1 under a root scale of 2 gives 2 once the root is updated. At scale +2 the
    // root is left alone, and the child keeps its old world x of 0.
    EXPECT_EQ(child->GetWorldTranslate().x, scale < 0 ? 2.0f : 0.0f);
  }
}

TEST(SceneGraphComponent, MastersAreFollowedUntilThePathIsOwnAndCyclesAreRefused) {
  NiPointer<SceneGraph> top = new SceneGraph, middle = new SceneGraph, bottom = new SceneGraph;
  top->SetString(SceneGraph::NIF_FILE_PATH, "\\top.nif", 0);
  // The chain runs from bottom through middle to top. Middle has no path of its own, so a read at
  // the bottom has to go two steps up.
  middle->SetMaster(top);
  bottom->SetMaster(middle);
  NiFixedString path;
  bottom->GetString(SceneGraph::NIF_FILE_PATH, path, 0);
  EXPECT_STREQ(path, "\\top.nif");

  // This would close the chain into a ring, where a search for a path that nobody owns would never
  // end. The call is refused and top stays without a master.
  top->SetMaster(bottom);
  EXPECT_EQ(top->GetMaster(), nullptr);

  bool canRevert = true;
  bottom->SetString(SceneGraph::NIF_FILE_PATH, "\\own.nif", 0);
  ASSERT_TRUE(bottom->CanRevertProperty(SceneGraph::NIF_FILE_PATH, canRevert));
  EXPECT_TRUE(canRevert);
  // Reverting drops the bottom's own path, and the one from the top shows through again.
  ASSERT_TRUE(bottom->RevertProperty(SceneGraph::NIF_FILE_PATH));
  bottom->GetString(SceneGraph::NIF_FILE_PATH, path, 0);
  EXPECT_STREQ(path, "\\top.nif");

  // Dropping the master freezes the stored value, empty before any update.
  NiPointer<SceneGraph> fresh = new SceneGraph(top);
  fresh->SetMaster(nullptr);
  fresh->GetString(SceneGraph::NIF_FILE_PATH, path, 0);
  // The variable still held the top path, so an empty result proves that the getter wrote it.
  EXPECT_FALSE(path.Exists());
  bool own = false;
  fresh->IsPropertyOwn(SceneGraph::NIF_FILE_PATH, own);
  // Without a master there is nothing to inherit from, so even an empty path counts as own.
  EXPECT_TRUE(own);
}

}  // namespace
