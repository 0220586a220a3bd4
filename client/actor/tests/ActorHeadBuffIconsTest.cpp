#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/RecordingHeadBuffIconList.h"
#include "engine/scene/NiNode.h"

namespace {

class ActorHeadBuffIconsTest : public ActorTest {
 protected:
  ActorHeadBuffIconsTest() { record.Install(ActorServices::Get()); }

  // The local player's actor (updated at every frame) at (100, 0, 0),
  // whose name node, when asked for, stands at (1, 2, 30) in its space.
  std::unique_ptr<ActorCharacter> Make(bool nameNode) {
    auto character = std::make_unique<ActorCharacter>(UT_PLAYER);
    MakeLocalPlayer(*character);
    if (nameNode) {
      NiNode* star = new NiNode;
      star->SetName("p_ef_star");
      star->SetTranslate(NiPoint3(1.0f, 2.0f, 30.0f));
      character->actor->AttachChild(star);
    }
    character->actor->NiAVObject::SetTranslate(NiPoint3(100.0f, 0.0f, 0.0f));
    character->actor->Update(0.0f, 0.0f);
    character->actor->NiAVObject::Update(0.0f);
    return character;
  }

  RecordingHeadBuffRows record;
  std::vector<std::string>& log = record.log;
  bool& enabled = record.enabled;
};

TEST_F(ActorHeadBuffIconsTest, TheRowLivesFromUseToCleanUpAndChangesOnlyWhileTheManagerAllows) {
  auto character = Make(true);
  QdActor& actor = *character->actor;
  actor.AddHeadBuffIcon(7);
  EXPECT_TRUE(log.empty()) << "no row before the actor is in use";

  ASSERT_TRUE(actor.BeforeUse());
  EXPECT_EQ(actor.GetHeadBuffIconList(), record.rows.at(0).get());
  actor.AddHeadBuffIcon(7);
  actor.RemoveHeadBuffIcon(8);
  actor.RemoveAllHeadBuffIcons();
  enabled = false;
  actor.AddHeadBuffIcon(9);
  actor.RemoveHeadBuffIcon(9);
  actor.RemoveAllHeadBuffIcons();
  enabled = true;
  // A pooled actor taken into use again gives its old row back first.
  ASSERT_TRUE(actor.BeforeUse());
  actor.AddHeadBuffIcon(10);
  actor.BeforeCleanUp();
  EXPECT_EQ(actor.GetHeadBuffIconList(), nullptr);
  actor.AddHeadBuffIcon(11);
  actor.DrawHeadBuffIconList(nullptr, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"row1 made", "row1 add 7", "row1 remove 8", "row1 remove all",
                                           "row1 given back", "row2 made", "row2 add 10", "row2 given back"}));
}

// At shut-down the manager stops and frees every row while actors still
// hold theirs: drawing such an actor must not reach its row.
TEST_F(ActorHeadBuffIconsTest, AfterTheManagerStopsTheActorDrawsNoRow) {
  auto character = Make(true);
  ASSERT_TRUE(character->actor->BeforeUse());
  log.clear();
  enabled = false;
  record.rows.at(0).reset();
  character->actor->DrawImmediate(nullptr, reinterpret_cast<NiCamera*>(this), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(ActorHeadBuffIconsTest, TheRowIsDrawnTwentyAboveTheNameNodeOrAtTheActorWithoutOne) {
  struct Case {
    bool nameNode;
    const char* at;
  };
  for (const Case& c : {Case{true, "row1 at 101,2,50"}, Case{false, "row1 at 100,0,0"}}) {
    SCOPED_TRACE(c.nameNode ? "name node" : "no name node");
    record.rows.clear();
    log.clear();
    auto character = Make(c.nameNode);
    ASSERT_TRUE(character->actor->BeforeUse());
    log.clear();
    NiCamera* camera = reinterpret_cast<NiCamera*>(this);
    character->actor->DrawImmediate(nullptr, camera, 0);
    EXPECT_EQ(log, (std::vector<std::string>{c.at, "row1 draw"}));
    character->actor->BeforeCleanUp();
  }
}

TEST_F(ActorHeadBuffIconsTest, AHiddenActorDrawsNoRow) {
  auto character = Make(true);
  ASSERT_TRUE(character->actor->BeforeUse());
  character->actor->SetHide(true);
  log.clear();
  character->actor->DrawImmediate(nullptr, reinterpret_cast<NiCamera*>(this), 0);
  EXPECT_TRUE(log.empty());
  character->actor->BeforeCleanUp();
}

// The name node is kept between frames; a model taken off (even one still
// alive elsewhere) gives way to the node of the model put on, and one put
// back is found again.
TEST_F(ActorHeadBuffIconsTest, TheOverheadObjectsFollowTheNameNodeOfANewModel) {
  auto character = Make(false);
  QdActor& actor = *character->actor;
  auto model = [](float z) {
    NiPointer<NiNode> root = new NiNode;
    NiNode* star = new NiNode;
    star->SetName("p_ef_star");
    star->SetTranslate(NiPoint3(0.0f, 0.0f, z));
    root->AttachChild(star);
    return root;
  };
  NiPointer<NiNode> first = model(10.0f);
  NiPointer<NiNode> second = model(30.0f);
  ASSERT_TRUE(actor.BeforeUse());
  const struct {
    NiNode* on;
    const char* at;
  } steps[] = {{first, "row1 at 100,0,30"}, {second, "row1 at 100,0,50"}, {first, "row1 at 100,0,30"}};
  NiNode* worn = nullptr;
  for (const auto& step : steps) {
    if (worn != nullptr) actor.DetachChild(worn);
    actor.AttachChild(step.on);
    worn = step.on;
    actor.NiAVObject::Update(0.0f);
    EXPECT_EQ(actor.GetNameRootNode(), step.on->GetAt(0));
    log.clear();
    actor.DrawHeadBuffIconList(nullptr, nullptr);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), step.at);
  }
  actor.DetachChild(worn);
  EXPECT_EQ(actor.GetNameRootNode(), nullptr) << "no model, no name node";
  actor.BeforeCleanUp();
}

}  // namespace
