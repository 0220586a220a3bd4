// What the actor tells the world and takes from it as it runs: its spot
// light among the world's particles, its position, its downward pass.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"
#include "engine/scene/NiNode.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// A world that keeps its particles under a node of its own and hears the
// actors' positions.
class NoticedWorld : public FakeActionWorld {
 public:
  NoticedWorld() : particles(new NiNode) {}
  void AttachToObjectGroup(NiAVObject* object, int32_t group) override {
    groups.push_back(group);
    particles->AttachChild(object);
  }
  void NotifyActorPosition(NiAVObject* actor, bool moved) override { notices.emplace_back(actor, moved); }

  NiPointer<NiNode> particles;
  std::vector<int32_t> groups;
  std::vector<std::pair<NiAVObject*, bool>> notices;
};

class ActorWorldNoticesTest : public ActorTest {
 protected:
  ActorWorldNoticesTest() {
    ActorServices::Get().particle = [this](const std::string& name) -> NiAVObject* {
      made.push_back(name);
      return new NiNode;
    };
    worldobject::Seams().followNode = [this](NiAVObject* effect, NiAVObject* node) { follows.emplace_back(effect, node); };
    worldobject::Seams().updateEffect = [this](NiAVObject* effect, float time, float frameTime) {
      updates.push_back({effect, time, frameTime});
    };
  }
  // A character whose model has the node the light follows.
  static NiNode* AddCharRoot(ActorCharacter& character) {
    NiNode* root = new NiNode;
    root->SetName("char_root");
    character.actor->AttachChild(root);
    return root;
  }

  struct SUpdate {
    NiAVObject* effect;
    float time;
    float frameTime;
  };
  NoticedWorld world;
  std::vector<std::string> made;
  std::vector<std::pair<NiAVObject*, NiAVObject*>> follows;
  std::vector<SUpdate> updates;
};

}  // namespace

// Only the local player's character gets the light; it hangs among the
// world's particles, follows "char_root", is stepped with the actor and
// leaves the world with the actor.
TEST_F(ActorWorldNoticesTest, TheLocalPlayersLightFollowsItsRootAmongTheWorldsParticles) {
  ActorCharacter other;
  AddCharRoot(other);
  other.actor->DoLoadingComplete();
  EXPECT_TRUE(made.empty()) << "another character has no light";

  ActorCharacter mine;
  MakeLocalPlayer(mine);
  NiNode* charRoot = AddCharRoot(mine);
  mine.actor->DoLoadingComplete();
  EXPECT_EQ(made, std::vector<std::string>{"e_spotlight"});
  NiAVObject* light = mine.actor->GetSpotLight();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(follows, (std::vector<std::pair<NiAVObject*, NiAVObject*>>{{light, charRoot}}));
  EXPECT_EQ(light->GetParent(), world.particles.operator->());
  EXPECT_EQ(world.groups, std::vector<int32_t>{12});

  mine.actor->Update(2.0f, 0.25f);
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].effect, light);
  EXPECT_EQ(updates[0].time, 2.0f);
  EXPECT_EQ(updates[0].frameTime, 0.25f);

  mine.actor->BeforeCleanUp();
  EXPECT_EQ(mine.actor->GetSpotLight(), nullptr);
  EXPECT_EQ(world.particles->GetChildCount(), 0u) << "the world keeps no light of a gone actor";
}

TEST_F(ActorWorldNoticesTest, ACharacterWithoutItsRootNodeGetsNoLight) {
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  mine.actor->DoLoadingComplete();
  EXPECT_EQ(mine.actor->GetSpotLight(), nullptr);
  EXPECT_EQ(world.particles->GetChildCount(), 0u);
}

// Every second at rest, every 0.3 s while it moves; the moved flag goes
// along.
TEST_F(ActorWorldNoticesTest, ThePositionGoesToTheWorldMoreOftenWhileMoving) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  const struct {
    float time;
    bool moving;
    bool told;
  } steps[] = {{0.5f, false, false}, {1.0f, false, false}, {1.01f, false, true}, {1.3f, true, false},
               {1.32f, true, true},  {1.5f, false, false}, {2.4f, false, true}};
  size_t told = 0;
  for (const auto& step : steps) {
    actor.GetPhysics().bPosChanged = step.moving;
    actor.NotifyPosition(step.time);
    if (step.told) ++told;
    ASSERT_EQ(world.notices.size(), told) << step.time;
    if (step.told) EXPECT_EQ(world.notices.back(), std::make_pair(static_cast<NiAVObject*>(&actor), step.moving));
  }
}

// A second downward pass in one application frame is logged and still runs.
TEST_F(ActorWorldNoticesTest, ASecondDownwardPassInOneFrameIsLogged) {
  int32_t frame = 5;
  ActorServices::Get().frameNumber = [&frame] { return frame; };
  ActorCharacter character;
  QdActor& actor = *character.actor;
  EngineLogCapture log(9);
  const std::string line = "[QdActor] " + MB(actor.GetGuid().str()) + " Update 5 frame more than twice(";
  // The engine's scene-graph update, not the actor's frame step.
  NiAVObject& node = actor;
  node.SetTranslate(NiPoint3(1.0f, 0.0f, 0.0f));
  node.Update(1.0f, true);
  EXPECT_FALSE(log.Saw(line));
  node.SetTranslate(NiPoint3(2.0f, 0.0f, 0.0f));
  node.Update(1.0f, true);
  EXPECT_TRUE(log.Saw(line));
  EXPECT_EQ(actor.GetWorldTranslate(), NiPoint3(2.0f, 0.0f, 0.0f)) << "the repeated pass still runs";
  frame = 6;
  node.Update(1.1f, true);
  EXPECT_FALSE(log.Saw("Update 6 frame"));
}

// Without the program's frame counter every pass would look like the same frame.
TEST_F(ActorWorldNoticesTest, WithoutAFrameCounterNoPassIsTakenForARepeat) {
  ActorServices::Get().frameNumber = nullptr;
  ActorCharacter character;
  EngineLogCapture log(9);
  NiAVObject& node = *character.actor;
  for (int32_t i = 0; i < 100; ++i) node.Update(1.0f + 0.01f * static_cast<float>(i), true);
  EXPECT_FALSE(log.Saw("frame more than twice"));
}
