/*
 * Drives an actor's physics through an in-process physics backend and checks what comes out:
 * controller moves, contacts, facing, positions and the bytes sent to the server. A character is
 * placed first, which creates its controller; a test then sets a moving delta, runs UpdatePhysX
 * with a time and a frame length, and reads the recorded calls or the actor's state. Body
 * velocities need a further simulate and fetchResults on the scene. Tests share no state beyond
 * the recorder, which is reset around each of them. Two figures recur: a standing capsule has its
 * centre 25 above the floor, and jumps use a gravity of 800.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "base/util/ClockService.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdControllerHitCallBack.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdObject.h"
#include "client/actor/QdPilotMan.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ActorManagerFiles.h"
#include "client/actor/tests/ActorTestModel.h"
#include "client/actor/QdActorManager.h"
#include "client/world/actions/ActionStartUp.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionFSM_Act_Idle.h"
#include "client/world/actions/QdActionFSM_Act_Jump.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/tests/ActionScripts.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "engine/physics/NiPhysXMemoryAllocator.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxController.h"
#include "platform/physics/NxControllerManager.h"
#include "platform/physics/NxPhysicsSDK.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxUserReports.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"

namespace {

// Steep enough for a player to slide. The slope test turns it into the plane normal (sin 50, 0,
// cos 50), so downhill runs toward +x.
constexpr float kSlopeDegrees = 50.0f;

// Gives each test its own SDK and scene. Code under test gets the engine's wrapper, while the
// tests add boxes and planes straight to the raw scene behind it, so both must refer to the same
// NxScene.
class ActorPhysicsTest : public ActorTest {
 protected:
  ActorPhysicsTest() {
    PhysicsStandIn::Reset();
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, nullptr);
    nxScene = sdk->createScene(NxSceneDesc());
    scene = new NiPhysXScene;
    scene->SetPhysicsScene(nxScene);
    // Waits measured by this clock are separate from the times given to UpdatePhysX: a test that
    // needs half a second has to advance the clock itself.
    clock.SetTick(10000);
  }
  // The wrapper is let go before the SDK because it refers to a scene the SDK owns. Characters are
  // locals of the test body, so they are already gone by now.
  ~ActorPhysicsTest() override {
    scene = nullptr;
    sdk->release();
    PhysicsStandIn::Reset();
  }

  // A static box of the half extents at the centre.
  NxActor* AddBox(const NxVec3& halfExtents, const NxVec3& centre) {
    // With no body descriptor the created actor is static. The actor descriptor only points at the
    // shape descriptor, so both have to live until createActor returns.
    NxBoxShapeDesc box;
    box.dimensions = halfExtents;
    NxActorDesc desc;
    desc.globalPose.t = centre;
    desc.shapes.push_back(&box);
    return nxScene->createActor(desc);
  }
  // A ground whose top is at z = 0 from x = -50 to 50.
  NxActor* AddGround() { return AddBox(NxVec3(50, 50, 1), NxVec3(0, 0, -1)); }
  // The character in the scene with its capsule's centre at the point.
  void Place(ActorCharacter& character, const NiPoint3& centre) {
    // The node's translation has to be set before InitPhysX, since the controller is created where
    // the node stands. The 1 is the object group; attack volumes created with it land in group 2.
    character.actor->NiAVObject::SetTranslate(centre);
    character.actor->InitPhysX(scene, 1);
  }
  // The displacements of the controller moves since the last clear.
  static std::vector<NiPoint3> Moves() {
    std::vector<NiPoint3> moves;
    // The recorder holds calls of many kinds in order. Only controller moves are picked, and their
    // first three values are the displacement asked for, not the distance covered.
    for (const PhysicsCall& call : PhysicsStandIn::Recorder().Calls()) {
      if (call.name == "NxController::move") moves.emplace_back(call.values[0], call.values[1], call.values[2]);
    }
    return moves;
  }
  // Empties the whole recorder, not just the moves, so a test that reads the raw calls afterwards
  // also starts from nothing.
  static void ClearMoves() { PhysicsStandIn::Recorder().Clear(); }

  Kt::ManualClock clock;
  // Handed to the SDK at creation, so it must outlive it. It does: the destructor body releases
  // the SDK before any member is destroyed.
  NiPhysXMemoryAllocator allocator;
  NxPhysicsSDK* sdk = nullptr;
  NxScene* nxScene = nullptr;
  NiPointer<NiPhysXScene> scene;
};

// Copies the bytes because packet fields are not aligned; the stuck report's first float sits at
// offset 3. There is no bounds check, so callers assert the packet's size first: offset 11 needs
// 15 bytes.
float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) {
  float value = 0.0f;
  std::memcpy(&value, bytes.data() + offset, sizeof(value));
  return value;
}

}  // namespace

TEST_F(ActorPhysicsTest, AStepOnTheFloorPullsDownAndRecordsTheFloor) {
  NxActor* ground = AddGround();
  ActorCharacter mine;
  Place(mine, NiPoint3(0.0f, 0.0f, 25.05f));
  ActorPhysics& physics = mine.actor->GetPhysics();
  ASSERT_NE(physics.GetController(), nullptr);
  // An upward request is replaced by the pull while not jumping.
  mine.actor->SetMovingDelta(NiPoint3(0.0f, 0.0f, 500.0f));
  // Cleared after placing, so that the count below covers this one step only.
  ClearMoves();
  mine.actor->UpdatePhysX(1.0f, 0.1f);
  ASSERT_EQ(Moves().size(), 1u);
  // The moving delta is a speed: 500 for 0.1 s would have been a rise of 50. The step asks for 9.8
  // downward instead, although only 0.05 is free below the capsule.
  EXPECT_FLOAT_EQ(Moves()[0].z, -9.8f);
  EXPECT_TRUE(mine.actor->IsMeetFloor());
  ASSERT_NE(physics.kLastShapeHit.shape, nullptr);
  EXPECT_EQ(&physics.kLastShapeHit.shape->getActor(), ground);
  EXPECT_NEAR(mine.actor->GetPos().z, 25.0f, 0.01f);
  EXPECT_EQ(mine.actor->GetLastFloorPos(), mine.actor->GetPos(true));
  // The last delta keeps the displacement that was asked for, -9.8, and not the 0.05 actually
  // covered. The pending delta is zeroed, so a request lasts for one step and has to be set again
  // for the next.
  EXPECT_EQ(physics.kLastMovingDelta, NiPoint3(0.0f, 0.0f, -9.8f));
  EXPECT_EQ(physics.kMovingDelta, NiPoint3::ZERO);
  // The ray that looks for the floor and the controller's own contact must agree on the shape
  // beneath the actor.
  EXPECT_EQ(physics.kFloorRaycastHit.shape, physics.kLastShapeHit.shape);
}

// Runs the hit callback on a bare controller without an actor, so the record can be changed by
// nothing but contacts.
TEST_F(ActorPhysicsTest, TheHitReportKeepsOnlyStraightDownContacts) {
  NxBoxShapeDesc wall;
  // Half a thickness of 1 around x = 21 puts the near face at x = 20. The move of 20 from x = 10
  // would end at 30 and therefore has to meet it.
  wall.dimensions = NxVec3(1, 100, 100);
  NxActorDesc desc;
  desc.globalPose.t = NxVec3(21, 0, 0);
  desc.shapes.push_back(&wall);
  nxScene->createActor(desc);
  NxControllerShapeHit record;
  QdControllerHitCallBack callBack(&record);
  NxCapsuleControllerDesc capsule;
  capsule.position = {10, 0, 0};
  capsule.callback = &callBack;
  NxControllerManager manager;
  NxController* controller = manager.createController(nxScene, capsule);
  NxU32 flags = 0;
  controller->move(NxVec3(20, 0, 0), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_SIDES);
  // The controller did touch the wall, as the flags show, yet the record stays empty. If sideways
  // contacts were kept, a wall could pass for the floor an actor stands on.
  EXPECT_EQ(record.shape, nullptr);
  // Added only now, so that the sideways move before it could meet nothing but the wall.
  AddGround();
  controller->move(NxVec3(0, 0, -40), 0xFFFFFFFF, 0.000001f, flags);
  EXPECT_EQ(flags, NXCC_COLLISION_DOWN);
  EXPECT_NE(record.shape, nullptr);
  EXPECT_EQ(record.dir.z, -1.0f);
  // Without a record the contact is still answered with a push.
  QdControllerHitCallBack ownerless(nullptr);
  EXPECT_EQ(ownerless.onShapeHit(record), NX_ACTION_PUSH);
  // The controller lives in the fixture's scene and points at the callback on this stack, so it is
  // removed before either goes away.
  manager.purgeControllers();
}

// The first step lands the character and settles whether it slides; the steps after it show the
// slide's speed. That speed comes from the time since the slide began, not from summed frame
// lengths.
TEST_F(ActorPhysicsTest, PlayersSlideDownSteepSlopesAndMonstersDoNot) {
  const float angle = kSlopeDegrees * 3.14159265f / 180.0f;
  const float s = std::sin(angle);
  const float c = std::cos(angle);
  for (bool player : {true, false}) {
    PhysicsStandIn::Reset();
    NxPlaneShapeDesc slope;
    // The plane passes through the origin, so the character placed at z = 40 starts above it and
    // falls onto it in the first step.
    slope.normal = NxVec3(s, 0, c);
    NxActorDesc desc;
    desc.shapes.push_back(&slope);
    NxActor* plane = nxScene->createActor(desc);
    ActorCharacter character(player ? UT_PLAYER : UT_MONSTER);
    Place(character, NiPoint3(0.0f, 0.0f, 40.0f));
    character.actor->SetNoSlopeSlide(!player);
    // The slide's time counts from this step at 1.0. The next one at 1.05 therefore has 0.05 s
    // behind it.
    character.actor->UpdatePhysX(1.0f, 0.2f);
    ASSERT_TRUE(character.actor->IsMeetFloor()) << player;
    EXPECT_EQ(character.actor->IsSlide(), player);
    ClearMoves();
    character.actor->UpdatePhysX(1.05f, 0.05f);
    const std::vector<NiPoint3> moves = Moves();
    if (player) {
      // 800 per second for 0.05 s along the slope, for 0.05 s.
      ASSERT_EQ(moves.size(), 2u);
      // 800 times 0.05 s gives a speed of 40, and 40 for a frame of 0.05 s gives 2 along the
      // slope: about 1.29 in x and -1.53 in z.
      EXPECT_NEAR(moves[0].x, 40.0f * 0.05f * c, 1e-4f);
      EXPECT_NEAR(moves[0].z, -40.0f * 0.05f * s, 1e-4f);
      ClearMoves();
      // Two seconds after the start 800 a second would give 1600, so the cap of 100 applies.
      // Adding up the two frames instead would give only 80 and miss the cap.
      character.actor->UpdatePhysX(3.0f, 0.05f);
      ASSERT_FALSE(Moves().empty());
      EXPECT_NEAR(Moves()[0].x, 100.0f * 0.05f * c, 1e-4f);  // capped at 100
    } else {
      EXPECT_EQ(moves.size(), 1u);
      EXPECT_FALSE(character.actor->IsSlide());
    }
    // Both rounds use the same scene. The capsule and the plane are removed so that the second
    // character meets only its own slope.
    character.actor->ReleasePhysX();
    nxScene->releaseActor(*plane);
  }
}

// A step of 10 from x = 45 ends beyond the floor's edge at 50. The guard tries turned directions
// and takes one with floor under it, or drops the sideways move altogether.
TEST_F(ActorPhysicsTest, TheLedgeGuardBendsTheMoveTowardFloorOrStopsIt) {
  AddGround();
  AddBox(NxVec3(50, 25, 1), NxVec3(50, 25, -1));  // more floor beyond x = 50 for y from 0 to 50
  struct SCase {
    float fStartY;
    float fExpectedX;
    float fExpectedY;
  };
  // At 12.5 degrees a step of 10 shifts y by 2.16, from -2 to 0.16, just onto the second floor.
  // Half that angle shifts it by 1.09 and ends at -0.91, still over nothing.
  const float bend = 12.5f * 3.14159265f / 180.0f;
  const SCase kCases[] = {
      {-2.0f, 10.0f * std::cos(bend), 10.0f * std::sin(bend)},  // bent by the bisection to 12.5 degrees
      {-45.0f, 0.0f, 0.0f},                                      // nothing within 50 degrees: stopped
  };
  for (const SCase& entry : kCases) {
    ActorCharacter character;
    Place(character, NiPoint3(45.0f, entry.fStartY, 25.0f));
    // A first step without a request lets the actor record the floor it stands on before the
    // guarded move is measured.
    character.actor->UpdatePhysX(1.0f, 0.1f);
    ClearMoves();
    character.actor->SetMovingDelta(NiPoint3(100.0f, 0.0f, 0.0f));
    character.actor->UpdatePhysX(1.1f, 0.1f);
    ASSERT_EQ(Moves().size(), 1u);
    EXPECT_NEAR(Moves()[0].x, entry.fExpectedX, 1e-4f) << entry.fStartY;
    EXPECT_NEAR(Moves()[0].y, entry.fExpectedY, 1e-4f) << entry.fStartY;
  }
}

// Every actor falls where its floor ends, one that never slides included.
TEST_F(ActorPhysicsTest, ADeepDropStartsAFallAndAShallowOneKeepsTheFloor) {
  AddGround();
  // The centre rests at 25, so 31 leaves a gap of 6 below the feet and 40 a gap of 15. Each height
  // runs with and without the no-slide flag to show that the flag has no say in falling.
  const struct {
    float fCentre;
    bool bNoSlide;
    bool bFalls;
  } kCases[] = {{31.0f, false, false}, {40.0f, false, true}, {40.0f, true, true}, {31.0f, true, false}};
  for (const auto& entry : kCases) {
    ActorCharacter character;
    Place(character, NiPoint3(0.0f, 0.0f, entry.fCentre));
    character.actor->SetNoSlopeSlide(entry.bNoSlide);
    character.actor->UpdatePhysX(1.0f, 0.01f);
    // A fall counts as jumping too, but one that starts with no upward speed, so IsJumping alone
    // does not tell a leap from a drop.
    EXPECT_EQ(character.actor->IsJumping(), entry.bFalls) << entry.fCentre;
    EXPECT_EQ(character.actor->IsMeetFloor(), !entry.bFalls) << entry.fCentre;
    EXPECT_EQ(character.actor->GetPhysics().fJumpSpeed, 0.0f);
  }
}

TEST_F(ActorPhysicsTest, ACeilingEndsTheRiseAndTheJumpFallsFromThere) {
  AddGround();
  // The box's underside is at z = 59. With 25 of capsule above its centre, the actor can rise to
  // 34 and no further.
  AddBox(NxVec3(50, 50, 1), NxVec3(0, 0, 60));
  ActorCharacter character;
  Place(character, NiPoint3(0.0f, 0.0f, 25.01f));
  character.actor->StartJump(100.0f);
  // The start speed is the root of 2 * 800 * 100, which is 400. In a step of 0.1 s that asks for
  // far more than the 9 units free above the capsule.
  EXPECT_FLOAT_EQ(character.actor->GetPhysics().fJumpSpeed, 400.0f);
  character.actor->UpdatePhysX(1.0f, 0.1f);
  // Speed and time both restart at the ceiling, so the fall is computed from 34 with no speed
  // left. Were the old values kept, the actor would hang at the ceiling until the rise had run
  // out.
  EXPECT_EQ(character.actor->GetPhysics().fJumpSpeed, 0.0f);
  EXPECT_EQ(character.actor->GetPhysics().fJumpTime, 0.0f);
  EXPECT_TRUE(character.actor->IsJumping());
  EXPECT_NEAR(character.actor->GetPos().z, 34.0f, 0.01f);
}

// A blocked step sends one report at once, and further blocked steps add none. The report of being
// free waits until more than 500 ms have passed on the clock since the first one.
TEST_F(ActorPhysicsTest, TheLocalPlayerStuckAtAWallReportsAtOnceAndFreeAfterHalfASecond) {
  AddGround();
  AddBox(NxVec3(1, 50, 50), NxVec3(21, 0, 50));
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  Place(mine, NiPoint3(10.0f, 0.0f, 25.0f));
  mine.actor->UpdatePhysX(1.0f, 0.1f);
  mine.actor->SetMovingDelta(NiPoint3(100.0f, 0.0f, 0.0f));
  // The step asks for 10 but the wall's face is at x = 20, so the capsule stops with its centre at
  // 15 after 5.
  mine.actor->UpdatePhysX(1.1f, 0.1f);
  ASSERT_EQ(services.sent.size(), 1u);
  const std::vector<uint8_t>& stuck = services.sent[0];
  ASSERT_EQ(stuck.size(), 15u);
  // The third byte tells the two reports apart: 0 for stuck, 1 for free again. Three floats with
  // the position follow at offsets 3, 7 and 11.
  EXPECT_EQ(std::vector<uint8_t>(stuck.begin(), stuck.begin() + 3), (std::vector<uint8_t>{0xF4, 0x33, 0x00}));
  EXPECT_NEAR(FloatAt(stuck, 3), 15.0f, 0.01f);
  EXPECT_NEAR(FloatAt(stuck, 11), 0.0f, 0.01f);  // the feet
  clock.Advance(100);
  mine.actor->SetMovingDelta(NiPoint3(100.0f, 0.0f, 0.0f));
  // Blocked again 100 ms later without a second report. This step does not restart the wait: the
  // free report goes out 501 ms after the first report, which is only 401 ms after this step.
  mine.actor->UpdatePhysX(1.2f, 0.1f);
  clock.Advance(400);
  mine.actor->UpdatePhysX(1.3f, 0.1f);  // exactly 500 ms: not yet
  EXPECT_EQ(services.sent.size(), 1u);
  clock.Advance(1);
  mine.actor->UpdatePhysX(1.4f, 0.1f);
  ASSERT_EQ(services.sent.size(), 2u);
  EXPECT_EQ(services.sent[1][2], 0x01);
}

// Switching the attack volumes off has to survive a rebuild of the actor's physics, while another
// actor with the same volumes keeps its own.
TEST_F(ActorPhysicsTest, ReleasedAttackVolumesStayOffForThatActorOnly) {
  AddGround();
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLDOBJECT><ABV><SPHERE TO='Bip01' SIZE='3'/><SPHERE TO='Missing' SIZE='3'/>"
                               "<BOX TO='Bip01' SIZE='1, 2, 3'/></ABV></WORLDOBJECT>",
                               document));
  ActorCharacter first;
  ActorCharacter second;
  for (ActorCharacter* character : {&first, &second}) {
    auto* base = new QdIWorldObjectBase;
    base->ParseXml(document.RootElement(), character->actor, false);
    // Parsing is given the actor and may already have attached the object, so it is set only where
    // that has not happened.
    if (character->actor->GetWorldObjectBase() != base) character->actor->SetWorldObjectBase(base);
    // The bone has to hang on the actor before it is placed, because InitPhysX looks the volumes'
    // target names up among the nodes.
    auto* bone = new NiNode;
    bone->SetName("Bip01");
    bone->SetTranslate(NiPoint3(0.0f, 0.0f, 10.0f));
    character->actor->AttachChild(bone);
  }
  Place(first, NiPoint3(0.0f, 0.0f, 25.0f));
  ActorPhysics& physics = first.actor->GetPhysics();
  ASSERT_NE(physics.GetABVActor(0), nullptr);
  // A volume whose bone is not found still takes up its index, so the box stays at 2 as in the
  // XML.
  EXPECT_EQ(physics.GetABVActor(1), nullptr);  // its bone is missing
  ASSERT_NE(physics.GetABVActor(2), nullptr);
  // One above the object group given at creation: group 1 for the actor, 2 for its volumes.
  EXPECT_EQ(physics.GetABVActor(2)->getShapes()[0]->getGroup(), 2);
  EXPECT_TRUE(services.Has(services.errors, "QdActor::InitPhysX: Actor [] ABV TargetNode [Missing] Not Found."));
  first.actor->ReleaseABVShapes();
  EXPECT_EQ(physics.GetABVActor(0), nullptr);
  // Building the physics anew would normally create the volumes again. That they stay away shows
  // that the release is remembered by the actor and not just applied to the old shapes.
  first.actor->ReleasePhysX();
  first.actor->InitPhysX(scene, 1);
  EXPECT_EQ(physics.GetABVActor(0), nullptr);
  Place(second, NiPoint3(100.0f, 0.0f, 25.0f));
  EXPECT_NE(second.actor->GetPhysics().GetABVActor(0), nullptr);
  EXPECT_NE(second.actor->GetPhysics().GetABVActor(2), nullptr);
  // Out of range: the node's position.
  EXPECT_EQ(second.actor->GetABVShapeWorldPos(10), second.actor->NiAVObject::GetWorldTranslate());
}

TEST_F(ActorPhysicsTest, AttackVolumesFollowTheBonesOfARebuiltModelAndKeepTheirOwnWhereABoneIsMissing) {
  AddGround();
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLDOBJECT><ABV><SPHERE TO='Bip01' SIZE='3'/><SPHERE TO='Bip02' SIZE='3'/>"
                               "</ABV></WORLDOBJECT>",
                               document));
  ActorCharacter character;
  auto* base = new QdIWorldObjectBase;
  base->ParseXml(document.RootElement(), character.actor, false);
  if (character.actor->GetWorldObjectBase() != base) character.actor->SetWorldObjectBase(base);
  // These references keep the old bones alive after they are detached. The second volume goes on
  // following one of them, and the comparison at the end needs it to exist.
  NiPointer<NiNode> old[2];
  for (int i = 0; i < 2; ++i) {
    old[i] = new NiNode;
    old[i]->SetName(i == 0 ? "Bip01" : "Bip02");
    character.actor->AttachChild(old[i]);
  }
  Place(character, NiPoint3(0.0f, 0.0f, 25.0f));
  ActorPhysics& physics = character.actor->GetPhysics();
  ASSERT_NE(physics.GetABVActor(0), nullptr);
  ASSERT_NE(physics.GetABVActor(1), nullptr);
  // The new model has the first bone only.
  for (NiNode* bone : {old[0].operator NiNode*(), old[1].operator NiNode*()}) character.actor->DetachChild(bone);
  auto* rebuilt = new NiNode;
  rebuilt->SetName("Bip01");
  character.actor->AttachChild(rebuilt);
  // The count is taken before the reset to show that no source is added or lost while the volumes
  // are given their new bones.
  const uint32_t sources = scene->GetSourceCount();
  character.actor->ResetABVShapes();
  EXPECT_EQ(scene->GetSourceCount(), sources);
  // Finds the node a volume follows by searching the scene's sources for the one that drives this
  // actor. Sources of another type fail the cast and are skipped; null means that nothing drives
  // the volume.
  auto sourceOf = [this](NxActor* volume) -> NiAVObject* {
    for (uint32_t i = 0; i < scene->GetSourceCount(); ++i) {
      auto* source = NiDynamicCast<NiPhysXKinematicSrc>(scene->GetSourceAt(i));
      if (source != nullptr && source->GetTarget() == volume) return source->GetSource();
    }
    return nullptr;
  };
  EXPECT_EQ(sourceOf(physics.GetABVActor(0)), rebuilt);
  // The new model has no node of that name, so the volume keeps following the detached bone
  // instead of losing its source.
  EXPECT_EQ(sourceOf(physics.GetABVActor(1)), old[1]);
}

TEST_F(ActorPhysicsTest, JumpsGuardTheirRoots) {
  ActorCharacter character;
  // A negative height would put a negative number under the root. The jump is refused and the
  // speed stays 0.
  character.actor->StartJump(-5.0f);
  EXPECT_EQ(character.actor->GetPhysics().fJumpSpeed, 0.0f);
  // Without a controller the node's translation stands for the position.
  const float speed = character.actor->StartTeleJump(NiPoint3(300.0f, 0.0f, 50.0f), 20.0f);
  EXPECT_FLOAT_EQ(character.actor->GetPhysics().fJumpSpeed, std::sqrt(2.0f * 800.0f * 70.0f));
  const float rise = std::sqrt(2.0f * 800.0f * 70.0f) / 800.0f;
  const float fall = std::sqrt(2.0f * 20.0f / 800.0f);
  EXPECT_NEAR(speed, 300.0f / (rise + fall), 1e-3f);
  // No height and a lower target: no time in the air, no speed, no division by zero.
  EXPECT_EQ(character.actor->StartTeleJump(NiPoint3(100.0f, 0.0f, 0.0f), 0.0f), 0.0f);
}

// Facing flags are bits: 1 is -x, 2 is +x, 4 is +y and 8 is -y. With the facing locked to the path
// the result is 1 or 2, whatever bits are asked for.
TEST_F(ActorPhysicsTest, TheBidirectionLockKeepsTheFacingAlongThePath) {
  ActorCharacter character;
  Place(character, NiPoint3(0.0f, 0.0f, 25.0f));
  QdActor& actor = *character.actor;
  actor.SetLookingDirection(2, true);
  ASSERT_EQ(actor.GetLookingDirection(), 2);
  const struct {
    uint8_t byAsked;
    uint8_t byFacing;
  } kCases[] = {{4, 2}, {8, 2}, {7, 2}, {11, 2}, {3, 1}, {2, 2}, {5, 1}};
  for (const auto& entry : kCases) {
    actor.SetLookingDirection(entry.byAsked, true);
    EXPECT_EQ(actor.GetLookingDirection(), entry.byFacing) << int(entry.byAsked);
  }
  // Facing flag 1 (-x): a quarter turn about -z, applied to the node at once.
  actor.SetLookingDirection(1, true);
  NiQuaternion expected;
  // Half the angle goes into the quaternion, so w is about 0.707 and z about -0.707.
  expected.SetAxisAngle(3.14159265f / 2.0f, NiPoint3(0.0f, 0.0f, -1.0f));
  EXPECT_NEAR(actor.GetRotation().w, expected.w, 1e-6f);
  EXPECT_NEAR(actor.GetRotation().z, expected.z, 1e-6f);
  EXPECT_NEAR(actor.GetLookingDir().x, -1.0f, 1e-6f);
}

TEST_F(ActorPhysicsTest, LookingAtAPointTellsWhetherTheActorFacesAlongFlagOne) {
  ActorCharacter character;
  Place(character, NiPoint3(0.0f, 0.0f, 25.0f));
  QdActor& actor = *character.actor;
  // The point is also 10 off in y, which plays no part while the facing is locked to the path.
  EXPECT_TRUE(actor.LookAt(NiPoint3(-50.0f, 10.0f, 0.0f), true, false, false));
  EXPECT_EQ(actor.GetLookingDirection(), 1);
  // Already facing that way along the locked path: nothing to turn, unless forced.
  EXPECT_FALSE(actor.LookAt(NiPoint3(-60.0f, 0.0f, 0.0f), true, false, false));
  EXPECT_TRUE(actor.LookAt(NiPoint3(-60.0f, 0.0f, 0.0f), true, false, true));
  // The actor does turn here, yet the result is false because it now faces along flag 2. False
  // therefore does not mean that nothing happened; the facing has to be read for that.
  EXPECT_FALSE(actor.LookAt(NiPoint3(50.0f, 0.0f, 0.0f), true, false, false));
  EXPECT_EQ(actor.GetLookingDirection(), 2);
  // A unit that may not turn does not look.
  character.unit.Set(3181, 1);
  // The force flag is set in this call, so it does not override the unit's ability here.
  EXPECT_FALSE(actor.LookAt(NiPoint3(-50.0f, 0.0f, 0.0f), true, false, true));
  EXPECT_EQ(actor.GetLookingDirection(), 2);
}

// A direction set on the actor is passed on to its unit, and 0 is passed on as well, so the unit
// also learns that there is no direction any more.
TEST_F(ActorPhysicsTest, TheMovingDirectionReachesTheUnit) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  actor.SetDirection(2);
  actor.SetDirection(5);
  EXPECT_EQ(actor.GetDirection(), 5);
  EXPECT_EQ(character.unit.GetFrontDirection(), 5);
  actor.SetDirection(0);
  EXPECT_EQ(character.unit.GetFrontDirection(), 0);
}

TEST_F(ActorPhysicsTest, TheBodyStartsUnturned) {
  ActorCharacter character;
  NiQuaternion turned;
  turned.SetAxisAngle(1.0f, NiPoint3(0.0f, 0.0f, 1.0f));
  // The turn is set before placing so that InitPhysX has something to undo. Both the node and the
  // controller's body must then start without rotation.
  character.actor->NiAVObject::SetRotate(turned);
  Place(character, NiPoint3(0.0f, 0.0f, 25.0f));
  EXPECT_EQ(character.actor->NiAVObject::GetRotate(), NiMatrix3::IDENTITY);
  const NxQuat body = character.actor->GetPhysics().GetController()->getActor()->getGlobalOrientationQuat();
  EXPECT_NEAR(body.w, 1.0f, 1e-6f);
}

// The two-way form reads only the sign of x and ignores y and z. The eight-way form adds a bit for
// each axis and takes exact directions only.
TEST_F(ActorPhysicsTest, DirectionFlagsAndVectorsAlongThePath) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  EXPECT_EQ(actor.GetDirectionVector(1), NiPoint3(-1.0f, 0.0f, 0.0f));
  EXPECT_EQ(actor.GetDirectionVector(2), NiPoint3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(actor.GetDirectionVector(3), NiPoint3(-1.0f, 0.0f, 0.0f));  // 1 wins
  EXPECT_EQ(actor.GetDirFromMovingVector(NiPoint3(-3.0f, 1.0f, 0.0f)), 1);
  EXPECT_EQ(actor.GetDirFromMovingVector(NiPoint3(3.0f, 1.0f, 5.0f)), 2);
  const float h = std::sqrt(0.5f);
  EXPECT_EQ(actor.GetDirFromMovingVector8Way(NiPoint3(0.0f, 1.0f, 0.0f)), 4);
  // Both components are equal, so the bits for +x and +y add up: 2 + 4 = 6. The next line gives 1
  // + 8 = 9 in the same way.
  EXPECT_EQ(actor.GetDirFromMovingVector8Way(NiPoint3(h, h, 0.0f)), 6);
  EXPECT_EQ(actor.GetDirFromMovingVector8Way(NiPoint3(-h, -h, 0.0f)), 9);
  // A unit vector, but none of the eight directions, so there is no flag for it. The nearest
  // direction is not chosen instead.
  EXPECT_EQ(actor.GetDirFromMovingVector8Way(NiPoint3(0.6f, 0.8f, 0.0f)), 0);
}

// A synchronised move ends when its time limit is reached, and the limit is longer for monsters
// than for players. On arrival the actor stands exactly on the target.
TEST_F(ActorPhysicsTest, SyncMovesEndByTheirKindsTimeLimit) {
  AddGround();
  const struct {
    EUnitType eKind;
    float fFirst;
    bool bFirstArrives;
    // Time adds up over the calls: the monster's 0.05 + 0.025 and 0.0375 + 0.0375 both come to
    // 0.075 and both arrive, while 0.05 alone is enough for the player but not for the monster.
    float fSecond;
  } kCases[] = {{UT_PLAYER, 0.05f, true, 0.0f}, {UT_MONSTER, 0.05f, false, 0.025f}, {UT_MONSTER, 0.0375f, false, 0.0375f}};
  for (const auto& entry : kCases) {
    ActorCharacter character(entry.eKind);
    Place(character, NiPoint3(0.0f, 0.0f, 25.0f));
    character.actor->StartSyncMove(NiPoint3(0.0f, 0.0f, 25.0f), NiPoint3(40.0f, 0.0f, 25.0f));
    EXPECT_EQ(character.actor->UpdateMoveToActionStart(entry.fFirst), entry.bFirstArrives) << entry.eKind;
    if (!entry.bFirstArrives) {
      EXPECT_TRUE(character.actor->UpdateMoveToActionStart(entry.fSecond)) << entry.eKind;
    }
    EXPECT_FALSE(character.actor->IsSync());
    EXPECT_EQ(character.actor->GetPos(), NiPoint3(40.0f, 0.0f, 25.0f));
  }
}

// A mounted pet finishes its move in the first update and stays at x = 5 instead of going to 50.
// The finite checks catch a division by a zero time or distance.
TEST_F(ActorPhysicsTest, ARiddenPetSnapsAtOnceWithoutNaN) {
  ActorCharacter rider;
  ActorCharacter pet(UT_PET);
  Place(pet, NiPoint3(5.0f, 0.0f, 25.0f));
  pet.actor->SetMountActor(rider.actor);
  pet.actor->StartSyncMove(NiPoint3(5.0f, 0.0f, 25.0f), NiPoint3(50.0f, 0.0f, 25.0f));
  EXPECT_TRUE(pet.actor->UpdateMoveToActionStart(0.016f));
  const NiPoint3 pos = pet.actor->GetPos();
  EXPECT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(pos.z));
  EXPECT_EQ(pos, NiPoint3(5.0f, 0.0f, 25.0f));
  // Clears the link to the rider while both actors still exist.
  pet.actor->SetMountActor(nullptr);
}

TEST_F(ActorPhysicsTest, AKnockBackReportCarriesPilotPositionAndBothBytes) {
  ActorCharacter character;
  character.unit.SetID(Kt::GUID(std::string("01020304-0506-0708-090A-0B0C0D0E0F10")));
  Place(character, NiPoint3(1.0f, 2.0f, 25.5f));
  // Switching the status on sends nothing. The packet goes out when it is switched off, so a
  // single packet is expected after both calls.
  character.actor->SetSendBlowStatus(true, 0, 0);
  character.actor->SetSendBlowStatus(false, 1, 0);
  ASSERT_EQ(services.sent.size(), 1u);
  // Two leading bytes, then the 16 bytes of the GUID with its first three groups in little-endian
  // order, then the floats 1, 2 and 25.5, then the two arguments 1 and 0. The height is the
  // capsule's centre, not the feet as in the stuck report.
  const std::vector<uint8_t> expected = {0x90, 0x33, 0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07, 0x09, 0x0A,
                                         0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00,
                                         0x00, 0x40, 0x00, 0x00, 0xCC, 0x41, 0x01, 0x00};
  EXPECT_EQ(services.sent[0], expected);
  // Without a player of this client whose report it is stays as it was.
  EXPECT_TRUE(character.actor->GetSendBlowStatus());
  // With the arguments 0 and 1 the report is sent and the status ends, unlike the call with 1 and
  // 0 above.
  character.actor->SetSendBlowStatus(false, 0, 1);
  EXPECT_EQ(services.sent.size(), 2u);
  EXPECT_FALSE(character.actor->GetSendBlowStatus());
  // Off again without a report running: nothing more goes out.
  character.actor->SetSendBlowStatus(false, 1, 1);
  EXPECT_EQ(services.sent.size(), 2u);
}

// After a report that keeps it, whose client goes on reporting is decided
// anew from the unit's caller: the local player, or the player's summoned
// unit, entity or sub-player; anyone else's caller stops it.
TEST_F(ActorPhysicsTest, TheKnockBackReportGoesOnFromTheCallersPlayer) {
  ActorCharacter me;
  MakeLocalPlayer(me);
  ActorCharacter struck(UT_MONSTER);
  struck.unit.SetCaller(me.Guid());
  ActorCharacter entity(UT_ENTITY);
  entity.unit.SetCaller(me.Guid());
  // Registered so that the GUID stored as a caller can be traced back to the unit behind it.
  Register(entity);
  ActorCharacter summon(UT_SUMMONED);
  Register(summon);
  ActorCharacter stranger;
  Register(stranger);
  struct Case {
    const ActorCharacter* caller;
    bool mine;
    bool keeps;
  };
  // The summoned unit appears twice with only its place in the registry's summons changed, which
  // shows that ownership decides and not the unit's kind.
  const Case cases[] = {{&me, false, true}, {&entity, false, true}, {&summon, false, false},
                        {&summon, true, true}, {&stranger, false, false}};
  for (const Case& c : cases) {
    struck.unit.SetCaller(c.caller->Guid());
    // Emptied each round, because otherwise the summon made the player's own in one row would
    // still count as his in a later one.
    registry.summons.clear();
    if (c.mine) registry.summons.insert(summon.Guid());
    // Switched on again so that each round starts with a running report, even when the round
    // before ended it.
    struck.actor->SetSendBlowStatus(true, 0, 0);
    struck.actor->SetSendBlowStatus(false, 1, 0);
    EXPECT_EQ(struck.actor->GetSendBlowStatus(), c.keeps) << c.caller->unit.UnitType() << " " << c.mine;
  }
}

// Walk returns true while the target is still ahead. It only sets the moving delta, so the
// position does not change between the calls unless Walk itself snaps the actor to the target.
TEST_F(ActorPhysicsTest, WalkingToATargetStopsInRangeOrSnapsOnArrival) {
  AddGround();
  ActorCharacter character;
  Place(character, NiPoint3(0.0f, 0.0f, 25.0f));
  QdActor& actor = *character.actor;
  actor.SetWalkingTargetLoc(NiPoint3(0.0f, 0.0f, 25.0f), false, nullptr, false, -1.0f);
  EXPECT_FALSE(actor.GetWalkingToTarget());  // already there
  actor.SetWalkingTargetLoc(NiPoint3(30.0f, 0.0f, 0.0f), true, nullptr, false, -1.0f);
  ASSERT_TRUE(actor.GetWalkingToTarget());
  // A step of 100 * 0.1 = 10 falls short of the 30 to go, so the walk goes on. The target's z of 0
  // does not tilt the direction, although the actor is at 25.
  EXPECT_TRUE(actor.Walk(0, 100.0f, 0.1f, false));
  EXPECT_EQ(actor.GetMovingDelta(), NiPoint3(100.0f, 0.0f, 0.0f));
  EXPECT_EQ(actor.GetMovingDir(), NiPoint3(1.0f, 0.0f, 0.0f));
  actor.SetMovingDelta(NiPoint3::ZERO);
  EXPECT_FALSE(actor.Walk(0, 400.0f, 0.1f, false));  // 40 beyond 30: snapped, z kept
  EXPECT_FALSE(actor.GetWalkingToTarget());
  EXPECT_EQ(actor.GetPos(), NiPoint3(30.0f, 0.0f, 25.0f));
  // The last argument is a range within which the walk may stop. With -1, as above, the actor goes
  // on to the target itself.
  actor.SetWalkingTargetLoc(NiPoint3(100.0f, 0.0f, 25.0f), true, nullptr, false, 75.0f);
  EXPECT_FALSE(actor.Walk(0, 10.0f, 0.1f, false));  // 70 left, within 75
  EXPECT_FALSE(actor.GetWalkingToTarget());
  EXPECT_EQ(actor.GetPos(), NiPoint3(30.0f, 0.0f, 25.0f));
}

TEST_F(ActorPhysicsTest, APushAddsItsSpeedUntilTheDistanceIsUsed) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  actor.PushActor(false, 10.0f, 40.0f, 0.0f);
  // A speed of 40 for 0.125 s uses up 5 of the distance of 10, so 5 are left for the next update.
  actor.UpdatePush(0.125f);  // 5 of 10
  EXPECT_EQ(actor.GetMovingDelta(), NiPoint3(40.0f, 0.0f, 0.0f));
  // UpdatePush adds to the moving delta that is already there. It is cleared so that the next
  // value shows one update's share alone.
  actor.SetMovingDelta(NiPoint3::ZERO);
  actor.UpdatePush(0.25f);  // 10 more asked, 5 left: the last step covers 5 and the push ends
  EXPECT_EQ(actor.GetMovingDelta(), NiPoint3(5.0f, 0.0f, 0.0f));
  actor.SetMovingDelta(NiPoint3::ZERO);
  actor.UpdatePush(0.25f);
  EXPECT_EQ(actor.GetMovingDelta(), NiPoint3::ZERO);
  // The direction's length does not count: -2 is reduced to a unit vector and then multiplied by
  // the speed of 10.
  actor.PushActorDir(NiPoint3(0.0f, -2.0f, 0.0f), 100.0f, 10.0f, 0.0f);
  actor.UpdatePush(0.1f);
  EXPECT_EQ(actor.GetMovingDelta(), NiPoint3(0.0f, -10.0f, 0.0f));
}

// An action's push along the direction bits: with the flag the controller
// moves (what it meets stops it), without it the actor is placed there.
TEST_F(ActorPhysicsTest, MovingByDirectionGoesAlongThePathForTheDistanceTimesTheFactor) {
  ActorCharacter loose;
  loose.actor->NiAVObject::SetTranslate(NiPoint3(10.0f, 0.0f, 0.0f));
  IActionActor& looseFace = *loose.actor;
  // 30 * 0.5 = 15 is added to x = 10. Without a controller nothing can be swept, so the actor is
  // placed even though the flag asks for a move.
  looseFace.MoveByDirection(2, 30.0f, 0.5f, true);  // no controller: placed
  EXPECT_EQ(loose.actor->GetTranslate(), NiPoint3(25.0f, 0.0f, 0.0f));
  looseFace.MoveByDirection(0, 30.0f, 1.0f, true);
  EXPECT_EQ(loose.actor->GetTranslate(), NiPoint3(25.0f, 0.0f, 0.0f)) << "no direction, no move";

  AddGround();
  ActorCharacter held;
  Place(held, NiPoint3(0.0f, 0.0f, 25.05f));
  IActionActor& heldFace = *held.actor;
  ClearMoves();
  heldFace.MoveByDirection(1, 40.0f, 1.0f, true);
  // The distance goes to the controller in one piece. It is not a speed, so no frame time scales
  // it, and no pull to the floor is added.
  EXPECT_EQ(Moves(), std::vector<NiPoint3>{NiPoint3(-40.0f, 0.0f, 0.0f)});
  const NiPoint3 from = held.actor->GetPos();
  ClearMoves();
  heldFace.MoveByDirection(4, 40.0f, 1.0f, false);
  // No recorded move means the controller was set to the new place directly, so obstacles on the
  // way would not have stopped it.
  EXPECT_TRUE(Moves().empty());
  const NiPoint3 to = held.actor->GetPos();
  EXPECT_FLOAT_EQ(to.x, from.x);
  EXPECT_FLOAT_EQ(to.y, from.y + 40.0f);
  EXPECT_FLOAT_EQ(to.z, from.z);
}

// The conditions are added one at a time, with a check after each, so that a silent result can be
// put down to the one still missing. The packet and the reserved action appear once all of them
// hold.
TEST_F(ActorPhysicsTest, WalkingIntoAHurtfulMonsterSendsTheTriggerOnce) {
  TiXmlDocument document;
  ASSERT_TRUE(Kt::ParseXmlText("<WORLDOBJECT><ABV><SPHERE TO='Bip01' SIZE='10'/></ABV></WORLDOBJECT>", document));
  ActorCharacter monster(UT_MONSTER);
  monster.unit.SetID(Kt::GUID(std::string("01020304-0506-0708-090A-0B0C0D0E0F10")));
  auto* base = new QdIWorldObjectBase;
  base->ParseXml(document.RootElement(), monster.actor, false);
  if (monster.actor->GetWorldObjectBase() != base) monster.actor->SetWorldObjectBase(base);
  auto* bone = new NiNode;
  bone->SetName("Bip01");
  monster.actor->AttachChild(bone);
  // The monster stays at the origin, where the sphere on its bone reaches into the player's
  // capsule, which stands from z = 0 to 50.
  monster.actor->InitPhysX(scene, 2);  // monsters: object group 2, volumes in group 3
  ActorCharacter mine;
  MakeLocalPlayer(mine);
  Place(mine, NiPoint3(0.0f, 0.0f, 25.0f));
  for (ActorCharacter* character : {&mine, &monster}) character->unit.Set(101, 100);
  mine.unit.Set(813, 1);
  monster.unit.Set(813, 2);
  AddActionXml("a_touch_dmg", R"(<ACTION ID="a_touch_dmg"/>)");
  // The player's skill filter knows the damage reaction: the player does not ignore it.
  ActionSkillTable::SSkill reaction;
  reaction.iSkillNo = QdActor::kDamageReaction;
  skills.Add(reaction);
  skills.Build();
  monster.unit.Set(556, 1);
  mine.actor->CheckTouchDamage();
  EXPECT_TRUE(services.sent.empty()) << "the world does not hold the player's character";
  world.actors[mine.actor->GetPilotGuid()] = mine.actor;
  monster.unit.Set(556, 0);
  // The world now holds the player, so the monster's own setting is the only thing left that
  // prevents the trigger.
  mine.actor->CheckTouchDamage();
  EXPECT_TRUE(services.sent.empty());  // the monster does not hurt on contact
  monster.unit.Set(556, 1);
  mine.actor->CheckTouchDamage();
  ASSERT_EQ(services.sent.size(), 1u);
  const std::vector<uint8_t> expected = {0x8F, 0x30, 0x02, 0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08,
                                         0x07, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x10, 0x00, 0x00, 0x00};
  EXPECT_EQ(services.sent[0], expected);
  QdAction* touched = mine.actor->GetReservedTransitAction();
  ASSERT_NE(touched, nullptr);
  EXPECT_EQ(touched->GetID(), "a_touch_dmg");
  // A monster that lets only its second volume touch.
  monster.unit.Set(2500, 1);
  monster.unit.Set(2501, 2);
  mine.actor->CheckTouchDamage();
  EXPECT_EQ(services.sent.size(), 1u);
}

TEST_F(ActorPhysicsTest, AThrowSendsTheBodyBackwardsAndUpWithASpin) {
  ActorCharacter thrown;
  thrown.actor->Throw();  // no body yet: only the marks
  EXPECT_TRUE(thrown.actor->IsThrown());
  EXPECT_TRUE(thrown.actor->IsNoName()) << "it flies without its overhead texts";
  Place(thrown, NiPoint3(0.0f, 0.0f, 25.0f));
  NxActor* body = thrown.actor->GetPhysics().GetController()->getActor();
  ASSERT_NE(body, nullptr);
  // Thrown again because the first call came before there was a body and could set only the marks.
  thrown.actor->Throw();
  EXPECT_EQ(body->getShapes()[0]->getGroup(), 10);
  // A kinematic body ignores velocities, so the flag has to be off for the throw to move it.
  EXPECT_FALSE(body->readBodyFlag(NX_BF_KINEMATIC));
  // The path normal (0, 1, 0) backwards and up, at 500, plus offsets below 100.
  const NxVec3 velocity = body->getLinearVelocity();
  // Backwards and up are equal parts of a unit direction, so each gets 500 / sqrt(2), about 353.6.
  // The offsets are drawn at random, hence ranges instead of exact values.
  const float along = 500.0f / std::sqrt(2.0f);
  const float rounding = 0.001f;  // the unit direction's float error, when the offset drawn is 0
  EXPECT_LT(std::abs(velocity.x), 100.0f);
  EXPECT_GT(velocity.y, -along - 100.0f);
  EXPECT_LT(velocity.y, -along + 100.0f);
  EXPECT_GE(velocity.z, along - rounding);
  EXPECT_LT(velocity.z, along + 100.0f);
  EXPECT_GE(body->getAngularVelocity().x, 200.0f);
  EXPECT_LT(body->getAngularVelocity().x, 600.0f);
}

TEST_F(ActorPhysicsTest, TheVelocityIsTheBodysAndNoneWithoutOne) {
  ActorCharacter falling;
  falling.actor->GetPhysics().kLastMovingDelta = NiPoint3(1.0f, 2.0f, -3.0f);
  EXPECT_EQ(falling.actor->GetVelocity(), NiPoint3::ZERO) << "no body: no velocity, whatever the last move was";
  Place(falling, NiPoint3(0.0f, 0.0f, 25.05f));
  NxActor* body = falling.actor->GetPhysics().GetController()->getActor();
  ASSERT_NE(body, nullptr);
  // A step moves the controller by a displacement, not by a velocity.
  falling.actor->UpdatePhysX(1.0f, 0.1f);
  EXPECT_NE(falling.actor->GetPhysics().kLastMovingDelta, NiPoint3::ZERO);
  EXPECT_EQ(falling.actor->GetVelocity(), NiPoint3::ZERO);
  body->setLinearVelocity(NxVec3(4.0f, -5.0f, -60.0f));
  EXPECT_EQ(falling.actor->GetVelocity(), NiPoint3(4.0f, -5.0f, -60.0f));
}

// The body goes at the speed of the controller's moves from the scene's
// step on: along the floor without sinking, and down once the actor has
// walked off its edge onto the ground far below.
TEST_F(ActorPhysicsTest, WalkingOffALedgeGivesTheBodyAFallingVelocity) {
  AddGround();
  // This lower ground also decides the walk: the ledge test shows that a step out over nothing at
  // all is held back at the edge.
  AddBox(NxVec3(500, 500, 1), NxVec3(0, 0, -301));  // the ground below, its top at z = -300
  ActorCharacter walker;
  Place(walker, NiPoint3(30.0f, 0.0f, 25.0f));
  float fTime = 1.0f;
  const float fFrame = 0.1f;
  // The order is fixed: request, actor step, scene step, then reading. The velocity appears only
  // once the scene's results are fetched, and the request is set in each frame because a step uses
  // it up.
  auto frame = [&](const NiPoint3& kDelta) {
    walker.actor->SetMovingDelta(kDelta);
    fTime += fFrame;
    walker.actor->UpdatePhysX(fTime, fFrame);
    nxScene->simulate(fFrame);
    nxScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    return walker.actor->GetVelocity();
  };
  const NiPoint3 kStanding = frame(NiPoint3::ZERO);
  // The floor's closing-in leaves a rounding of the capsule's height.
  EXPECT_NEAR(kStanding.z, 0.0f, 0.05f) << "on the floor it does not sink";
  const NiPoint3 kWalking = frame(NiPoint3(100.0f, 0.0f, 0.0f));
  EXPECT_NEAR(kWalking.x, 100.0f, 1e-2f);
  EXPECT_NEAR(kWalking.z, 0.0f, 0.05f);
  EXPECT_TRUE(walker.actor->IsMeetFloor());
  int iFalling = -1;
  // At 10 a frame from x = 30 the edge at 50 is crossed within a few frames. The limit of 20 makes
  // the test fail instead of running forever when the actor never falls.
  for (int i = 0; i < 20 && iFalling < 0; ++i) {
    if (frame(NiPoint3(100.0f, 0.0f, 0.0f)).z < -1.0f) iFalling = i;
  }
  ASSERT_GE(iFalling, 0) << "walking off the edge the body falls";
  EXPECT_GT(walker.actor->GetPos().x, 50.0f);
  EXPECT_LT(walker.actor->GetPos().z, 25.0f);
  EXPECT_FALSE(walker.actor->IsMeetFloor());
}

namespace {

// One frame of an actor in the scene: its move, its step and the scene's.
class SceneFrames {
 public:
  SceneFrames(QdActor& actor, NxScene& scene) : m_kActor(actor), m_kScene(scene) {}
  void Step(const NiPoint3& kDelta) {
    m_kActor.SetMovingDelta(kDelta);
    // Advanced before the step, so Time() afterwards is the time the actor was updated with. The
    // first step runs at 1.1.
    m_fTime += kFrame;
    m_kActor.UpdatePhysX(m_fTime, kFrame);
    m_kScene.simulate(kFrame);
    m_kScene.fetchResults(NX_RIGID_BODY_FINISHED, true);
  }
  float Time() const { return m_fTime; }
  static constexpr float kFrame = 0.1f;

 private:
  QdActor& m_kActor;
  NxScene& m_kScene;
  float m_fTime = 1.0f;
};

// The function names begin with the name given in the action's FSM SCRIPT attribute. All three
// return true, so the script never stops the action from being entered or left.
constexpr const char* kFallActionScripts = R"(
function Act_Fall_Ok_OnCheckCanEnter(actor, action) return true end
function Act_Fall_Ok_OnEnter(actor, action) return true end
function Act_Fall_Ok_OnLeave(actor, action, cancel) return true end
)";

}  // namespace

// An idle actor pushed off the ledge falls: the body's downward velocity
// ends the idle for a falling jump (text 3 "fall_down"); on the floor the
// idle goes on.
TEST_F(ActorPhysicsTest, AnIdleActorOffTheLedgeFallsIntoAJump) {
  AddGround();
  AddBox(NxVec3(500, 500, 1), NxVec3(0, 0, -301));  // the ground below, its top at z = -300
  AddActionXml("a_idle", "<ACTION ID=\"a_idle\" TYPE=\"IDLE\"><SLOT NAME=\"Stand\"/></ACTION>");
  ActorCharacter walker;
  Place(walker, NiPoint3(30.0f, 0.0f, 25.0f));
  QdAction* idle = QdActionPool::Instance().CreateAction("a_idle");
  ASSERT_NE(idle, nullptr);
  QdActionFSM_Act_Idle fsm;
  SceneFrames frames(*walker.actor, *nxScene);
  frames.Step(NiPoint3::ZERO);
  ASSERT_TRUE(walker.actor->IsMeetFloor());
  // The state returns true while the idle goes on. Checked on the floor first, so that the false
  // later can be put down to the fall.
  EXPECT_TRUE(fsm.OnUpdate(walker.actor, idle, frames.Time(), SceneFrames::kFrame)) << "standing on the floor";
  bool bEnded = false;
  for (int i = 0; i < 20 && !bEnded; ++i) {
    frames.Step(NiPoint3(100.0f, 0.0f, 0.0f));
    // The state is asked after the scene's step, because the downward velocity it looks for is not
    // there before.
    bEnded = !fsm.OnUpdate(walker.actor, idle, frames.Time(), SceneFrames::kFrame);
  }
  ASSERT_TRUE(bEnded) << "off the ledge the idle ends";
  EXPECT_GT(walker.actor->GetPos().x, 50.0f);
  EXPECT_FALSE(walker.actor->IsMeetFloor());
  EXPECT_LT(walker.actor->GetVelocity().z, 0.0f);
  EXPECT_EQ(idle->GetNextActionName(), "a_jump");
  EXPECT_EQ(idle->GetParam(3), "fall_down");
  // The action was taken from the pool by hand and never given to the actor, so the test has to
  // return it.
  QdActionPool::Instance().ReleaseAction(idle);
}

// The jump's start waits on the floor while its animation plays and goes
// on to its rise once the body climbs faster than 70 a second.
TEST_F(ActorPhysicsTest, AJumpsStartGoesOnOnceTheBodyRises) {
  ActionScripts scripts{kFallActionScripts};
  ActorManagerFiles files;
  // Models are loaded from the test's own KFM file whatever name is asked for, so the actor gets
  // an animation manager to play its slots with.
  worldobject::Seams().loadActorManager = [&files](const std::string&) {
    return NiPointer<NiActorManager>(QdActorManager::Create(files.KFMPath().c_str(), false, true));
  };
  InstallActionSlotReader();
  ActionSkillTable::SSkill kJumpSkill;
  kJumpSkill.iSkillNo = 100;
  kJumpSkill.kActionName = L"a_jump";
  skills.Add(kJumpSkill);
  skills.Build();
  AddGround();
  AddActionXml("a_jump", "<ACTION ID=\"a_jump\" TYPE=\"MOVE\"><SLOT NAME=\"jump_start\"/><SLOT NAME=\"jump_rise\"/>"
                         "<FSM SCRIPT=\"Act_Fall_Ok\"/></ACTION>");
  ActorCharacter jumper;
  // The slot names must match those in the action's XML, since they connect the action's slots 0
  // and 1 to the model's animations 3 and 4.
  ReadTestModel(*jumper.actor, "<SLOT><ITEM NAME='jump_start' ANIMATION='3'/><ITEM NAME='jump_rise' ANIMATION='4'/></SLOT>");
  ASSERT_NE(jumper.actor->GetActorManager(), nullptr);
  Place(jumper, NiPoint3(0.0f, 0.0f, 25.05f));
  SceneFrames frames(*jumper.actor, *nxScene);
  frames.Step(NiPoint3::ZERO);
  ASSERT_TRUE(jumper.actor->IsMeetFloor());
  QdAction* jump = QdActionPool::Instance().CreateAction("a_jump");
  ASSERT_NE(jump, nullptr);
  jump->SetEnable(true);
  jump->SetActionParam(QdActor::PARAM_STEP);
  ASSERT_TRUE(jumper.actor->DoAction(jump, true));
  ASSERT_EQ(jumper.actor->GetAction(), jump);
  // With the animation still running, the later change of slot can only come from the body's
  // speed.
  ASSERT_FALSE(jumper.actor->IsAnimationDone());
  QdActionFSM_Act_Jump fsm;
  EXPECT_TRUE(fsm.OnUpdate(jumper.actor, jump, frames.Time(), SceneFrames::kFrame));
  EXPECT_EQ(jump->GetCurrentSlot(), 0) << "the body still: the start waits";
  // A height of 100 starts the rise at 400 a second, so the body is well above the limit of 70
  // after one step.
  jumper.actor->StartJump(100.0f);
  frames.Step(NiPoint3::ZERO);
  EXPECT_GT(jumper.actor->GetVelocity().z, 70.0f);
  EXPECT_TRUE(fsm.OnUpdate(jumper.actor, jump, frames.Time(), SceneFrames::kFrame));
  EXPECT_EQ(jump->GetCurrentSlot(), 1) << "rising: on to the rise";
}

TEST_F(ActorPhysicsTest, AForceReachesTheBodyOnlyWhenThereIsOne) {
  ActorCharacter pushed;
  // Without a body the force has nowhere to go. The call must simply do nothing.
  pushed.actor->AddForce(NiPoint3(1.0f, 2.0f, 3.0f));
  Place(pushed, NiPoint3(0.0f, 0.0f, 25.0f));
  ClearMoves();
  pushed.actor->AddForce(NiPoint3(1.0f, 2.0f, 3.0f));
  const std::vector<PhysicsCall>& calls = PhysicsStandIn::Recorder().Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().name, "NxActor::addForce");
  EXPECT_EQ(calls.back().values, (std::vector<float>{1.0f, 2.0f, 3.0f, 0.0f}));
}

// TraceFly moves the node itself and returns the straight distance to the target as it was before
// the move. Free movement is switched on even when the actor stays where it is.
TEST_F(ActorPhysicsTest, TheFlyTraceClosesInOnTheWalkingTarget) {
  struct Case {
    NiPoint3 target;
    float stop;
    float tolerance;
    NiPoint3 expected;
  };
  // From (0, 0, 25): speed 10, frame 0.5 s, approach 1, offset 0.
  const Case cases[] = {
      {{100.0f, 0.0f, 25.0f}, 20.0f, 1.0f, {45.0f, 0.0f, 25.0f}},  // 5 by speed, 40 by approach
      {{10.0f, 0.0f, 25.0f}, 20.0f, 1.0f, {0.0f, 0.0f, 25.0f}},    // within the stop distance: stays
      {{0.0f, 0.0f, 45.0f}, 50.0f, 1.0f, {0.0f, 0.0f, 35.0f}},     // rises by half the height left
      {{0.0f, 0.0f, 45.0f}, 50.0f, 30.0f, {0.0f, 0.0f, 25.0f}},    // within the height tolerance
  };
  for (const Case& c : cases) {
    ActorCharacter flyer;
    Place(flyer, NiPoint3(0.0f, 0.0f, 25.0f));
    flyer.actor->SetTraceFlyTargetLoc(c.target);
    const float distance = flyer.actor->TraceFly(10.0f, 0.5f, c.stop, 1.0f, c.tolerance, 0.0f, false);
    EXPECT_NEAR(distance, (c.target - NiPoint3(0.0f, 0.0f, 25.0f)).Length(), 0.01f);
    const NiPoint3 at = flyer.actor->NiAVObject::GetTranslate();
    EXPECT_NEAR(at.x, c.expected.x, 0.01f);
    EXPECT_NEAR(at.z, c.expected.z, 0.01f);
    EXPECT_TRUE(flyer.actor->GetPhysics().bFreeMove);
  }
}

namespace {

// A world that records its physics lock.
class LockRecordingWorld : public FakeActionWorld {
 public:
  void LockPhysX(bool enter) override { locks.push_back(enter); }
  std::vector<bool> locks;
};

}  // namespace

// Creation and step take the lock only while the global flag is set, but the release takes it even
// with the flag off. Each use must record true and then false, or the lock would stay held.
TEST_F(ActorPhysicsTest, TheStepAndCreationTakeTheWorldsLockWhileUnitsAreAddedAndReleaseAlways) {
  // No call hands this world over: constructing it is enough. It is declared before the character
  // so that it still exists when the character is destroyed.
  LockRecordingWorld lockWorld;
  const int32_t previous = g_iUseAddUnitThread;
  g_iUseAddUnitThread = 1;
  AddGround();
  ActorCharacter mine;
  Place(mine, NiPoint3(0.0f, 0.0f, 25.05f));
  EXPECT_EQ(lockWorld.locks, (std::vector<bool>{true, false}));
  mine.actor->UpdatePhysX(1.0f, 0.1f);
  EXPECT_EQ(lockWorld.locks.size(), 4u);
  g_iUseAddUnitThread = 0;
  mine.actor->UpdatePhysX(1.1f, 0.1f);
  EXPECT_EQ(lockWorld.locks.size(), 4u);
  mine.actor->ReleasePhysX();
  // Restored because the flag is global and would change the tests that follow. No assertion above
  // can leave the test early, so this line is reached.
  g_iUseAddUnitThread = previous;
  EXPECT_EQ(lockWorld.locks, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(ActorPhysicsTest, APlatformBelowCarriesTheActorUntilItLeavesIt) {
  // A ridable map object whose moving box (group 12) has its top at z = 0.
  auto* object = new QdObject;
  object->SetFlags(QdObject::FLAG_RIDABLE);
  ActorCharacter platform(UT_OBJECT, object);
  Register(platform);
  NxBodyDesc body;
  // The body descriptor makes the box movable, and the kinematic flag set below then keeps it from
  // falling under gravity.
  body.mass = 1.0f;
  NxBoxShapeDesc box;
  box.dimensions = NxVec3(50, 50, 1);
  box.group = 12;
  NxActorDesc desc;
  desc.globalPose.t = NxVec3(0, 0, -1);
  desc.body = &body;
  desc.shapes.push_back(&box);
  NxActor* moving = nxScene->createActor(desc);
  ASSERT_NE(moving, nullptr);
  moving->raiseBodyFlag(NX_BF_KINEMATIC);
  // The pointer is stored as void*, so it must be cast to the exact base type it is read back as.
  // With several bases the base's address can differ from the object's own.
  moving->getShapes()[0]->userData = static_cast<QdIWorldObject*>(object);

  ActorCharacter mine;
  Register(mine);
  Place(mine, NiPoint3(0.0f, 0.0f, 25.05f));
  ActorPhysics& physics = mine.actor->GetPhysics();
  mine.actor->UpdatePhysX(1.0f, 0.1f);
  ASSERT_TRUE(mine.actor->IsMeetFloor());
  EXPECT_EQ(physics.GetMovingObject(), object);
  EXPECT_TRUE(mine.actor->IsOnRidingObject());
  EXPECT_EQ(object->GetRiders().count(mine.Guid()), 1u);
  // A pet far behind its owner on the platform is not placed beside it.
  ActorCharacter pet(UT_PET, new QdActorPet);
  pet.unit.SetCaller(mine.Guid());
  auto& follower = static_cast<QdActorPet&>(*pet.actor);
  follower.SetTraceTargetLoc(NiPoint3(160.0f, 0.0f, 0.0f));
  follower.TraceGround(100.0f, 0.1f, 30.0f, 1.0f, false);
  EXPECT_NE(follower.NiAVObject::GetTranslate(), NiPoint3(160.0f, 0.0f, 0.0f));

  // Sunk 10 into the top: put back on it.
  physics.PlaceController(NiPoint3(0.0f, 0.0f, 15.0f));
  mine.actor->UpdatePhysX(1.1f, 0.1f);
  EXPECT_NEAR(mine.actor->GetPos(true).z, 25.0f, 0.01f);
  EXPECT_EQ(physics.GetMovingObject(), object);

  // Off the platform and high above the ground: it lets the actor go.
  AddBox(NxVec3(50, 50, 1), NxVec3(300, 0, -1));
  physics.PlaceController(NiPoint3(300.0f, 0.0f, 25.05f));
  mine.actor->UpdatePhysX(1.2f, 0.1f);
  EXPECT_EQ(physics.GetMovingObject(), nullptr);
  EXPECT_FALSE(mine.actor->IsOnRidingObject());
  EXPECT_TRUE(object->GetRiders().empty());
}

TEST_F(ActorPhysicsTest, EnteringAMovingObjectCarriesTheActorByItsLastStepOnce) {
  // The source is sampled by hand and drives no physics actor, which is why its target is null.
  // Its last two samples give the step that is passed on.
  NiPointer<NiNode> node = new NiNode;
  NiPointer<NiPhysXKinematicSrc> source = new NiPhysXKinematicSrc(node, nullptr);
  source->SetActive(true);
  NiTransform identity;
  identity.MakeIdentity();
  // The object's last step: from (1, 2, 3) to (4, 6, 3).
  node->SetTranslate(NiPoint3(1.0f, 2.0f, 3.0f));
  // The source reads world transforms, so each new translation has to be brought up to date before
  // it is sampled.
  node->Update(0.0f);
  source->SampleSceneGraph(1.0f, identity, 1.0f, false);
  node->SetTranslate(NiPoint3(4.0f, 6.0f, 3.0f));
  node->Update(0.0f);
  source->SampleSceneGraph(2.0f, identity, 1.0f, false);

  ActorCharacter mine;
  ActorPhysics& physics = mine.actor->GetPhysics();
  EXPECT_FALSE(mine.actor->ApplyMovingObject_OnEnter(nullptr));
  EXPECT_EQ(physics.kMovingObjectDelta, NiPoint3::ZERO);
  ASSERT_TRUE(mine.actor->ApplyMovingObject_OnEnter(source));
  EXPECT_EQ(physics.kMovingObjectDelta, NiPoint3(3.0f, 4.0f, 0.0f));
  ASSERT_TRUE(mine.actor->ApplyMovingObject_OnEnter(source));
  // Each call adds the step of (3, 4, 0) to what is already there, so entering twice doubles it.
  // The null source earlier was refused and added nothing.
  EXPECT_EQ(physics.kMovingObjectDelta, NiPoint3(6.0f, 8.0f, 0.0f));
}

namespace {

// A world with side-view path geometry, ladders and a camera at the
// origin looking along +x (up +y, right +z) whose view spans -1..1.
class GeometryWorld : public FakeActionWorld {
 public:
  GeometryWorld() {
    ladders->SetName("ladders");
    scene->AttachChild(ladders);
    // The planes at -1 and 1 apply at the near distance of 1, so the view widens with depth: at
    // distance d it spans from -d to d.
    camera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1000.0f, false));
    camera->Update(0.0f);
  }
  NiNode* GetSceneRoot() const override { return scene; }
  NiNode* GetPathRoot() const override { return paths; }
  NiNode* GetLadderRoot() const override { return ladders; }
  NiCamera* GetCamera() const override { return camera; }
  // A wall across x = at from y -50..50 and z -50..150, facing -x.
  static NiTriShape* Wall(float at) {
    // The winding 0, 2, 1 and 0, 3, 2 turns the front toward -x. It matters because the path rays
    // count only front faces. The arrays are handed over to the shape data.
    auto* positions = new NiPoint3[4]{NiPoint3(at, -50, -50), NiPoint3(at, 50, -50), NiPoint3(at, 50, 150),
                                      NiPoint3(at, -50, 150)};
    return new NiTriShape(
        new NiTriShapeData(4, positions, nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 2, 1, 0, 3, 2}));
  }
  void AddWall(NiNode* root, float at) {
    root->AttachChild(Wall(at));
    // Brings the world transforms and bounds up to date, without which a ray would test the wall
    // against stale ones.
    root->Update(0.0f);
  }
  NiNode* Ladders() const { return ladders; }

  NiPointer<NiNode> scene = new NiNode;
  NiPointer<NiNode> paths = new NiNode;
  NiPointer<NiNode> ladders = new NiNode;
  NiPointer<NiCamera> camera = new NiCamera;
};

}  // namespace

TEST_F(ActorPhysicsTest, ThePathNormalComesFromTheNearestPathWallAndTheActorFacesAlongIt) {
  GeometryWorld geometry;
  ActorCharacter mine;
  Place(mine, NiPoint3(0.0f, 0.0f, 25.0f));
  QdActor& actor = *mine.actor;
  EXPECT_FALSE(actor.TryFindPathNormal(false));  // no path geometry
  // The first ray goes along -x and meets only the back of the wall at -20;
  // the second meets the fronts of the walls at 60 and 20.
  geometry.AddWall(geometry.paths, -20.0f);
  // The farther wall is added first, so that the nearest hit cannot be mistaken for the first one
  // found.
  geometry.AddWall(geometry.paths, 60.0f);
  geometry.AddWall(geometry.paths, 20.0f);
  ASSERT_TRUE(actor.TryFindPathNormal(true));
  EXPECT_EQ(actor.GetPathNormal(), NiPoint3(-1.0f, 0.0f, 0.0f));
  EXPECT_NEAR(actor.GetPathPoint().x, 20.0f, 0.001f);
  // The hit lies 30 above the actor's centre at 25.
  EXPECT_NEAR(actor.GetPathPoint().z, 55.0f, 0.001f);
  actor.SetPathNormalValid(true);
  EXPECT_FALSE(actor.TryFindPathNormal(false));
  // Marked invalid again, so that the last search fails because the rays are gone and not because
  // a valid normal is already there.
  actor.SetPathNormalValid(false);
  actor.Terminate();  // the rays go with the actor's engine objects
  EXPECT_FALSE(actor.TryFindPathNormal(true));
}

TEST_F(ActorPhysicsTest, ALadderWithinThirtyCanBeClimbedAndASeenOneIsStoodTenFrom) {
  AddGround();
  GeometryWorld geometry;
  ActorCharacter mine;
  Place(mine, NiPoint3(-10.0f, 0.0f, 25.05f));
  QdActor& actor = *mine.actor;
  // Turns the actor toward +x, where the ladder will stand.
  actor.ConcilDirection(NiPoint3(1.0f, 0.0f, 0.0f), true);
  EXPECT_FALSE(actor.ClimbUpLadder());  // no ladder
  geometry.AddWall(geometry.Ladders(), 25.0f);
  geometry.scene->Update(0.0f);
  EXPECT_FALSE(actor.ClimbUpLadder());  // 35 away
  actor.SeeLadder();
  // Ten short of the ladder at 25. The ladder only had to be seen for this, while climbing needs
  // it within 30 and was refused at 35.
  EXPECT_NEAR(actor.GetPos().x, 15.0f, 0.01f);
  // No physics step runs in between, so the node is brought to the controller's new place by hand
  // before the ladder is looked for again.
  actor.NiAVObject::SetTranslate(actor.GetPos());
  EXPECT_TRUE(actor.ClimbUpLadder());
}

// Each call compares the position with the one from the call before and looks for a crossing of a
// plane at x = 201. The result is a point on the view, with 0 to 1 running left to right and top
// to bottom.
TEST_F(ActorPhysicsTest, AThrownActorCrossingThePlaneBeforeTheCameraIsFoundOnTheView) {
  GeometryWorld geometry;
  ActorCharacter mine;
  Place(mine, NiPoint3(150.0f, 100.5f, 0.0f));
  QdActor& actor = *mine.actor;
  float u = -1.0f;
  float v = -1.0f;
  EXPECT_FALSE(actor.CheckCollWithCamera(u, v));  // the first test only measures
  actor.GetPhysics().PlaceController(NiPoint3(250.0f, 100.5f, 0.0f));
  ASSERT_TRUE(actor.CheckCollWithCamera(u, v));
  // The view at x = 201 spans -201..201 both ways: crossing at
  // (201, 100.5, 0) is half way right, a quarter down.
  EXPECT_FLOAT_EQ(u, 0.5f);
  // At that depth 100.5 is half of the 201 from the middle to the top edge, so the point lies at
  // (1 - 0.5) / 2 = 0.25 from the top.
  EXPECT_FLOAT_EQ(v, 0.25f);
  actor.GetPhysics().PlaceController(NiPoint3(300.0f, 100.5f, 0.0f));
  EXPECT_FALSE(actor.CheckCollWithCamera(u, v));
  // Back across outside the view.
  actor.GetPhysics().PlaceController(NiPoint3(100.0f, 500.0f, 0.0f));
  EXPECT_FALSE(actor.CheckCollWithCamera(u, v));
}

namespace {

// The angle form keeps the turn as the stored facing; the plain turn moves
// only the node; ability 3181 refuses both unless forced.
TEST_F(ActorPhysicsTest, TurningByAnAngleKeepsTheFacing) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  const NiQuaternion start = actor.GetRotation();
  NiQuaternion half;
  half.SetAxisAngle(3.14159265f, NiPoint3(0.0f, 0.0f, 1.0f));
  actor.SetRotate(half, false);
  EXPECT_EQ(actor.GetRotation(), start) << "the node turned, the facing stays";
  // A longer axis weighs more before the quaternion is normalised.
  ASSERT_TRUE(actor.SetRotation(3.14159265f / 2.0f, NiPoint3(0.0f, 0.0f, 2.0f), false));
  EXPECT_NEAR(actor.GetRotation().w, 1.0f / std::sqrt(5.0f), 1e-6f);
  EXPECT_NEAR(actor.GetRotation().z, 2.0f / std::sqrt(5.0f), 1e-6f);
  // The result is a plain quarter turn, so this form replaces the stored facing instead of adding
  // to it.
  ASSERT_TRUE(actor.SetRotation(3.14159265f / 2.0f, NiPoint3(0.0f, 0.0f, 1.0f), false));
  NiQuaternion quarter;
  quarter.SetAxisAngle(3.14159265f / 2.0f, NiPoint3(0.0f, 0.0f, 1.0f));
  EXPECT_NEAR(actor.GetRotation().w, quarter.w, 1e-6f);
  EXPECT_NEAR(actor.GetRotation().z, quarter.z, 1e-6f);
  NiQuaternion node;
  node.FromRotation(actor.NiAVObject::GetRotate());
  // A quaternion and its negative are the same rotation, and the conversion from the matrix may
  // return either, so only the sizes are compared.
  EXPECT_NEAR(std::fabs(node.w), quarter.w, 1e-5f);
  EXPECT_NEAR(std::fabs(node.z), quarter.z, 1e-5f);
  character.unit.Set(3181, 1);
  EXPECT_FALSE(actor.SetRotation(1.0f, NiPoint3(0.0f, 0.0f, 1.0f), false));
  EXPECT_NEAR(actor.GetRotation().w, quarter.w, 1e-6f) << "refused: nothing changes";
}

}  // namespace

namespace {

// A further turn about the up axis multiplies onto the stored facing (a
// quarter turn about x at the start), on the node too.
TEST_F(ActorPhysicsTest, AFurtherTurnAboutTheUpAxisComposesWithTheFacing) {
  const float c = std::sqrt(0.5f);
  const float quarter = 3.14159265f / 2.0f;
  struct Case {
    std::vector<float> turns;
    NiQuaternion expected;
  } const cases[] = {
      {{0.0f}, NiQuaternion(c, c, 0.0f, 0.0f)},
      {{quarter}, NiQuaternion(0.5f, 0.5f, 0.5f, 0.5f)},
      {{-quarter}, NiQuaternion(0.5f, 0.5f, -0.5f, -0.5f)},
      {{quarter, quarter}, NiQuaternion(0.0f, 0.0f, c, c)},
      {{quarter, -quarter}, NiQuaternion(c, c, 0.0f, 0.0f)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.turns.size()) + " turns from " + std::to_string(k.turns.front()));
    ActorCharacter character;
    QdActor& actor = *character.actor;
    ASSERT_NEAR(actor.GetRotation().w, c, 1e-6f);
    ASSERT_NEAR(actor.GetRotation().x, c, 1e-6f);
    for (const float turn : k.turns) actor.AddRotation(turn);
    const NiQuaternion& facing = actor.GetRotation();
    EXPECT_NEAR(facing.w, k.expected.w, 1e-5f);
    EXPECT_NEAR(facing.x, k.expected.x, 1e-5f);
    EXPECT_NEAR(facing.y, k.expected.y, 1e-5f);
    EXPECT_NEAR(facing.z, k.expected.z, 1e-5f);
    NiQuaternion node;
    node.FromRotation(actor.NiAVObject::GetRotate());
    // The node's quaternion comes from a matrix and may have the opposite sign. It is flipped to
    // the expected side before the parts are compared.
    const float sign = NiQuaternion::Dot(node, k.expected) < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(sign * node.w, k.expected.w, 1e-5f);
    EXPECT_NEAR(sign * node.x, k.expected.x, 1e-5f);
    EXPECT_NEAR(sign * node.y, k.expected.y, 1e-5f);
    EXPECT_NEAR(sign * node.z, k.expected.z, 1e-5f);
  }
}

// Collects the user data of actors that enter a trigger volume and ignores the events for staying
// and leaving.
class TriggerEntries : public NxUserTriggerReport {
 public:
  void onTrigger(NxShape&, NxShape& other, NxTriggerFlag status) override {
    if (status == NX_TRIGGER_ON_ENTER_EVENT) entered.push_back(other.getActor().userData);
  }
  std::vector<void*> entered;
};

}  // namespace

// A trigger volume knows who entered it only by the entering actor's user
// data: the character's capsule carries its world object.
TEST_F(ActorPhysicsTest, ATriggerVolumeLearnsWhichCharacterEntersIt) {
  TriggerEntries entries;
  nxScene->setUserTriggerReport(&entries);
  // The box reaches from z = 0 to 120, so the capsule is inside it from the start and the first
  // simulated step already reports it.
  NxActor* volume = AddBox(NxVec3(50, 50, 60), NxVec3(0, 0, 60));
  volume->getShapes()[0]->setFlag(NX_TRIGGER_ENABLE, true);
  ActorCharacter mine;
  Place(mine, NiPoint3(0.0f, 0.0f, 25.05f));
  nxScene->simulate(0.1f);
  nxScene->fetchResults(NX_RIGID_BODY_FINISHED, true);
  // The report lives on this stack while the scene lives on in the fixture, so it is taken off
  // before it goes out of scope.
  nxScene->setUserTriggerReport(nullptr);
  // Compared as void*, so the cast to the same base type is needed for the addresses to match.
  const std::vector<void*> expected = {static_cast<QdIWorldObject*>(mine.actor)};
  EXPECT_EQ(entries.entered, expected);
}
