// The character under creation in a world made for the test: a player of
// level 1 with the class and gender asked, at the node named for it.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/SelectStageWorld.h"
#include "client/features/login/lwSelectStage.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiViewFrustum.h"
#include "engine/scene/NiNode.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

class SelectStageNewActorTest : public WorldFixture {
 protected:
  SelectStageNewActorTest() {
    RegisterUnitKinds(Kt::TSingleton<QdTotalObjectMgr>::Instance());
    // The class table is served from memory under this file name, so it must be filled in before
    // ReadClassID asks for it. Class 2 is the one the cases create.
    clientServices.files["ClassNo.xml"] = "<CLASS><ITEM NO='2' ID='mage'/></CLASS>";
    Pilots().ReadClassID("ClassNo.xml");
    Kt::TSingleton<PilotSeams>::Instance().createWorldObject = [this](const std::string&, int32_t,
                                                                     const char*) -> QdIWorldObject* {
      // Keeps a counted reference to each actor made, so a case can tell how many were asked for
      // and look at them later.
      made.push_back(new NameRecordingActor);
      return made.back();
    };
    // The floor lies far below the node's height of 60, which shows whether an actor was put on
    // the floor or left at the node.
    services.floorZ = -5.0f;
    Load("<WORLD/>");
    NiPointer<NiNode> spRoot = new NiNode;
    auto* pkNode = new NiNode;
    pkNode->SetName("new_char_node");
    pkNode->SetTranslate(NiPoint3(40.0f, 50.0f, 60.0f));
    spRoot->AttachChild(pkNode);
    // Works out the node's world place from its own translation and its parent's. Without this
    // step the new translation would not reach the world transform.
    spRoot->Update(0.0f, true);
    world->SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
  }
  ~SelectStageNewActorTest() override {
    // The world goes first, while the actors, pilots and units it may refer to still exist.
    world.reset();
    // Each actor lets go of its pilot before the registry is cleared, so none is left with a stale
    // pointer. The units are flushed after the pilots, and the seams are restored at the very end.
    for (NameRecordingActor* pkActor : made) pkActor->SetPilot(nullptr);
    made.clear();
    Pilots().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  SelectStageWorld stageWorld;
  std::vector<NiPointer<NameRecordingActor>> made;
};

TEST_F(SelectStageNewActorTest, ANewPlayerOfLevelOneStandsAtTheNamedNode) {
  const Kt::GUID guid = stageWorld.AddNewActor(2, 1, "new_char_node");
  ASSERT_FALSE(guid.IsNull());
  const QdPilot* pilot = Pilots().FindPilot(guid);
  ASSERT_NE(pilot, nullptr);
  const auto* player = dynamic_cast<const QdPlayer*>(pilot->GetUnit());
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetID(), guid);
  EXPECT_EQ(player->GetAbil(2), 2);
  EXPECT_EQ(player->GetAbil(1), 1);
  EXPECT_EQ(player->GetAbil(3), 1);
  EXPECT_EQ(player->GetAbil(101), 10);
  EXPECT_EQ(player->GetAbil(7001), 10) << "the class record's first field";
  ASSERT_EQ(made.size(), 1u);
  // x and y come from the node at (40, 50, 60), z from the floor at -5.
  EXPECT_EQ(made[0]->GetTranslate(), NiPoint3(40.0f, 50.0f, -5.0f));
  EXPECT_TRUE(stageWorld.IsActor(guid));
}

TEST_F(SelectStageNewActorTest, ARenameNamesThePilotAndClearsTheRenameMark) {
  const Kt::GUID guid = stageWorld.AddNewActor(2, 1, "new_char_node");
  QdPilot* pilot = Pilots().FindPilot(guid);
  ASSERT_NE(pilot, nullptr);
  auto* player = dynamic_cast<QdPlayer*>(pilot->GetUnit());
  ASSERT_NE(player, nullptr);
  // The mark is set by hand first, so that finding it gone below is the work of Rename.
  player->SetFlagBits(0x4, true);
  ASSERT_EQ(made.size(), 1u);
  // Counted from here because making the actor may already have recorded names; the rename must
  // add exactly one.
  const size_t namesBefore = made[0]->names.size();
  stageWorld.Rename(guid, L"Renamed");
  EXPECT_EQ(pilot->GetName(), L"Renamed");
  EXPECT_FALSE(player->HasFlagBits(0x4));
  EXPECT_EQ(made[0]->names.size(), namesBefore + 1);
  stageWorld.Rename(Kt::GUID::Create(), L"Nobody");  // no such actor: nothing
}

// The world camera at the origin looking down its x axis: a point straight
// ahead is the screen's centre; one behind it has no screen place.
TEST_F(SelectStageNewActorTest, ASlotsScreenPlaceIsTheWorldCamerasProjection) {
  int32_t x = -1;
  int32_t y = -1;
  EXPECT_FALSE(stageWorld.ProjectToScreen({100.0f, 0.0f, 0.0f}, x, y));  // no camera, no renderer
  vtest::ClientRenderer renderer{128, 96, false};
  NiPointer<NiCamera> camera = new NiCamera;
  // The view reaches 0.5 to each side at distance 1, so 50 at distance 100. A point 25 off the
  // axis is therefore halfway to the edge: on the 128 by 96 screen that is y = 48 - 24 = 24, or x
  // = 64 + 32 = 96.
  camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 1000.0f, false));
  // The camera's world transform and projection follow from this update, so it has to come before
  // the first projection.
  camera->Update(0.0f);
  world->GetCameraMan().SetCamera(camera);
  ASSERT_TRUE(stageWorld.ProjectToScreen({100.0f, 0.0f, 0.0f}, x, y));
  EXPECT_EQ(x, 64);
  EXPECT_EQ(y, 48);
  // A quarter of the distance up (the camera's y) is the middle of the top
  // half, screen y counting down; a quarter to the right (its z) the middle
  // of the right half.
  ASSERT_TRUE(stageWorld.ProjectToScreen({100.0f, 25.0f, 0.0f}, x, y));
  EXPECT_EQ(x, 64);
  EXPECT_EQ(y, 24);
  ASSERT_TRUE(stageWorld.ProjectToScreen({100.0f, 0.0f, 25.0f}, x, y));
  EXPECT_EQ(x, 96);
  EXPECT_EQ(y, 48);
  EXPECT_FALSE(stageWorld.ProjectToScreen({-100.0f, 0.0f, 0.0f}, x, y));
  // The world belongs to the fixture and outlives this body, so the camera is taken out before the
  // local camera pointer and renderer go.
  world->GetCameraMan().SetCamera(static_cast<NiCamera*>(nullptr));
}

// Scripts hand the character under creation around as its actor.
TEST_F(SelectStageNewActorTest, TheScriptValueGivesAndTakesTheNewCharacterAsItsActor) {
  QdSelectStage& stage = QdSelectStage::Instance();
  // The stage is one object for the whole program. Its former world is kept and put back at the
  // end, after Clear, so that later cases do not meet this fixture's world.
  ISelectStageWorld* previous = stage.World();
  stage.SetWorld(&stageWorld);
  lwSelectStage value = lwSelectStage::Make(true);
  const lwActor actor = value.AddNewActor(2, 1, "new_char_node");
  ASSERT_FALSE(actor.IsNil());
  ASSERT_EQ(made.size(), 1u);
  // The inner cast takes the plain pointer out of the counted one; the outer one turns it into the
  // interface pointer that the script actor holds, so the two addresses can be compared.
  EXPECT_EQ(actor.Get(), static_cast<IActionActor*>(static_cast<NameRecordingActor*>(made[0])));
  value.SetNewActor(actor);
  // The stage keeps the GUID and not the actor; the script value finds the same actor again from
  // it.
  EXPECT_EQ(stage.GetNewActor(), actor.Get()->GetPilotGuid());
  EXPECT_EQ(value.GetNewActor().Get(), actor.Get());
  value.SetNewActor(lwActor());
  EXPECT_TRUE(stage.GetNewActor().IsNull()) << "nil clears it";
  EXPECT_TRUE(value.GetNewActor().IsNil());
  // A null GUID from the world reaches the script as nil.
  EXPECT_TRUE(value.AddNewActor(2, 1, "no_such_node").IsNil());
  stage.Clear();
  stage.SetWorld(previous);
}

TEST_F(SelectStageNewActorTest, WithoutThePlaceNothingIsMade) {
  EXPECT_TRUE(stageWorld.AddNewActor(2, 1, "no_such_node").IsNull());
  // No world object was asked for, so a missing node is noticed before an actor is made.
  EXPECT_TRUE(made.empty());
  // The node name used next was valid until now, so the null answer is due to the missing world
  // alone.
  world.reset();
  EXPECT_TRUE(stageWorld.AddNewActor(2, 1, "new_char_node").IsNull());
}

}  // namespace
