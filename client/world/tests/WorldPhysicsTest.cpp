/*
 * Drives a world's physics scene through its setup, stepping, triggers and queries and checks what
 * comes out. The fixture starts a world over a root with three named nodes; a test then registers
 * triggers from XML, puts volumes and balls into the scene and steps it with Update. Touch events
 * reach the recording services as script calls, which are logged as short strings for the test to
 * compare. Node names and trigger IDs are the same strings, and that match ties a trigger to its
 * volumes and its physics source. Camera triggers are run directly, without a step, and judged by
 * the recorded parameters and camera values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>
#include <vector>

#include <tinyxml.h>

#include "base/files/XmlText.h"
#include "client/world/QdTrigger.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxActorDesc.h"
#include "platform/physics/NxBodyDesc.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"
#include "platform/physics/PhysicsStandIn.h"
#include "platform/physics/RecordingPhysicsBackend.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

// What the trigger services saw, with whether the physics lock was free.
class TriggerServices : public RecordingWorldServices {
 public:
  // Records the scripts a touch trigger of script "S" runs.
  bool CallTriggerScript(const std::string& kFunction, QdTrigger& kTrigger, QdIWorldObject*,
                         const STriggerCall& kCall) override {
    // Shortens the script function to an event word: S_OnEnter on trg_a is logged as
    // "enter:trg_a". A name not in the table is logged as it came, so an unexpected call still
    // shows in the log.
    static const std::map<std::string, std::string> kEventNames = {
        {"S_OnEnter", "enter"}, {"S_OnLeave", "leave"}, {"S_OnUpdate", "stay"}};
    auto kName = kEventNames.find(kFunction);
    std::string kLine = (kName != kEventNames.end() ? kName->second : kFunction) + ":" + kTrigger.GetID();
    // A leave caused by entering another trigger names that one too, as in "leave:trg_a>trg_b".
    if (kCall.pkNext != nullptr) kLine += ">" + kCall.pkNext->GetID();
    triggerRuns.push_back(kLine);
    // Once false it stays false, so a single check at the end of a test covers all the runs before
    // it.
    lockFree = lockFree && NiPhysXManager::GetPhysXManager()->GetSDKLockCount() == 0;
    return true;
  }
  // An object not seen before gets a null entry, which reads as standing in no trigger.
  QdTrigger* GetCurrentTrigger(QdIWorldObject& kObject) override { return currents[&kObject]; }
  void SetCurrentTrigger(QdIWorldObject& kObject, QdTrigger* pkTrigger) override { currents[&kObject] = pkTrigger; }
  QdIWorldObject* GetRidingLink(QdIWorldObject& kObject) override {
    auto kFound = ridingLinks.find(&kObject);
    return kFound == ridingLinks.end() ? nullptr : kFound->second;
  }
  // The object is ignored: all actors share one set of parameters, so a test that reads them
  // should use a single actor. A name never set reads as an empty string.
  std::string GetActorParam(QdIWorldObject&, const std::string& kName) override { return params[kName]; }
  void SetActorParam(QdIWorldObject&, const std::string& kName, const std::string& kValue) override {
    params[kName] = kValue;
  }
  bool SetFollowCameraAdjust(const NiPoint3& kWidthZoomUp, const NiPoint3& kTarget) override {
    // One entry per call here against six in values, so the size of adjustments is the number of
    // calls and call n starts at values[6 * n].
    adjustments.push_back(kWidthZoomUp.x);
    values.insert(values.end(), {kWidthZoomUp.x, kWidthZoomUp.y, kWidthZoomUp.z, kTarget.x, kTarget.y, kTarget.z});
    return followCamera;
  }

  // Runs in the order they happened, as "event:trigger", with ">next" added when the call names a
  // next trigger.
  std::vector<std::string> triggerRuns;
  bool lockFree = true;
  // The trigger each object is in. The world writes it through SetCurrentTrigger, and a test may
  // preset it to stage a situation.
  std::map<QdIWorldObject*, QdTrigger*> currents;
  // Keyed by the ridden pet, with its rider as the value.
  std::map<QdIWorldObject*, QdIWorldObject*> ridingLinks;
  std::map<std::string, std::string> params;
  std::vector<float> adjustments;
  std::vector<float> values;
  bool followCamera = true;
};

// The ID equals the name of a node made in SetUp, and the script name S is the prefix of the
// functions the services know, such as S_OnEnter.
const char* const kTouchA =
    "<TRIGGER ID='trg_a' TYPE='PORTAL'><CONDITION TYPE='touch'/><ACTION SCRIPT='S'/></TRIGGER>";

class WorldPhysics : public PhysicsWorldTest {
 protected:
  // The nodes must hang under the root before the world starts, as triggers and volumes are
  // matched to them by name later.
  void SetUp() override {
    NiNode* pkRoot = new NiNode;
    for (const char* pcName : {"trg_a", "trg_b", "trg_cam"}) {
      NiNode* pkNode = new NiNode;
      pkNode->SetName(pcName);
      pkRoot->AttachChild(pkNode);
    }
    StartWorld(pkRoot);
  }

  // Returns null if the world made no trigger of the XML, so callers assert on the result before
  // using it.
  QdTrigger* AddTrigger(const char* pcXml) {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText(pcXml, kDocument));
    QdTrigger* pkTrigger = nullptr;
    world->ParseXmlForTrigger(*kDocument.RootElement(), pkTrigger);
    return pkTrigger;
  }
  // A trigger volume: a box of half size 10 around x.
  NxActor* AddVolume(float fX, void* pvOwner, NxCollisionGroup uiGroup = 15) {
    NxBoxShapeDesc kBox;
    kBox.dimensions = NxVec3(10, 10, 10);
    kBox.group = uiGroup;
    // Added to the default flags rather than replacing them. The flag makes the shape report what
    // enters and leaves it instead of colliding.
    kBox.shapeFlags |= NX_TRIGGER_ENABLE;
    NxActorDesc kDesc;
    // The descriptor keeps the address of kBox, so the box must live until createActor has
    // returned.
    kDesc.shapes.push_back(&kBox);
    kDesc.globalPose.t = NxVec3(fX, 0, 0);
    NxActor* pkActor = scene->createActor(kDesc);
    // Sets by hand the link from volume to trigger that LoadPhysXTrigger makes for volumes found
    // by node name.
    pkActor->userData = pvOwner;
    return pkActor;
  }
  // Adds an object steered by the caller's pilot. The pilot is kept by address, so it must outlive
  // the object or be taken off with SetPilot(nullptr). The local smart pointer lets go on return,
  // so the raw pointer given back is good only while the world holds the object.
  WorldTestObject* PlaceWithPilot(const Kt::GUID& kGuid, int32_t iGroup, QdPilot& kPilot) {
    NiPointer<WorldTestObject> spObject = new WorldTestObject;
    spObject->SetPilot(&kPilot);
    NiPoint3 kPosition(0, 0, 0);
    EXPECT_TRUE(world->AddObject({kGuid, spObject, &kPosition, iGroup}));
    return spObject;
  }
  // Jumps the actor to x with y and z at 0 and keeps its rotation. Nothing is reported until the
  // next Update steps the scene.
  void MoveTo(NxActor* pkActor, float fX) {
    NxMat34 kPose = pkActor->getGlobalPose();
    kPose.t = NxVec3(fX, 0, 0);
    pkActor->setGlobalPose(kPose);
  }

  ClientServicesRecorder clientServices;
  TriggerServices services;
  float time = 0.0f;
};

}  // namespace

TEST_F(WorldPhysics, TheSceneIsSetUpForTheMap) {
  EXPECT_EQ(scene->getGravity().z, -490.0f);
  EXPECT_NE(scene->getUserTriggerReport(), nullptr);
  EXPECT_NE(scene->getUserContactReport(), nullptr);
  EXPECT_EQ(scene->getActorGroupPairFlags(2, 3), 14u);
  // The three outputs start with values other than the expected ones, so a getTiming that left
  // them untouched would fail the checks.
  NxReal fStep = 0;
  NxU32 uiIterations = 0;
  NxTimeStepMethod eMethod = NX_TIMESTEP_FIXED;
  scene->getTiming(fStep, uiIterations, eMethod);
  EXPECT_FLOAT_EQ(fStep, 1.0f / 60.0f);
  EXPECT_EQ(uiIterations, 1u);
  EXPECT_EQ(eMethod, NX_TIMESTEP_VARIABLE);
}

// Any value but 0 of the fixed-step setting steps in fixed steps. A time
// step setting of 0 gives the map's scene a step of 0, which the physics
// library refuses: it keeps its own step and iterations.
TEST_F(WorldPhysics, AnyFixedStepSettingButZeroStepsInFixedSteps) {
  // The iteration setting is 3 in both cases. With 30 steps per second the library takes 1/30 and
  // 3; with 0 it stays at 1/60 and 8, while the scene itself still reports 0.
  const struct {
    int32_t iStepsPerSecond;
    float fSceneStep;
    float fLibraryStep;
    uint32_t uiIterations;
  } kCases[] = {{30, 1.0f / 30.0f, 1.0f / 30.0f, 3u}, {0, 0.0f, 1.0f / 60.0f, 8u}};
  for (const auto& kCase : kCases) {
    // The old world goes before the settings change, and a new one is built under the settings of
    // this case.
    world.reset();
    // 2 rather than 1, to show that the setting is tested against 0 and not compared with 1.
    services.config["Debug/PhysX.FixedStep"] = 2;
    services.config["Debug/PhysX.TimeStep"] = kCase.iStepsPerSecond;
    services.config["Debug/PhysX.MaxIter"] = 3;
    world = std::make_unique<QdWorld>();
    world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
    world->CreatePhysXScene();
    ASSERT_TRUE(world->LoadPhysX(true));
    // The fixture's scene pointer belonged to the world just destroyed, so it has to be fetched
    // again.
    scene = world->GetPhysXScene()->GetPhysXScene();
    ASSERT_NE(scene, nullptr);
    NxReal fStep = 1;
    NxU32 uiIterations = 0;
    NxTimeStepMethod eMethod = NX_TIMESTEP_VARIABLE;
    scene->getTiming(fStep, uiIterations, eMethod);
    EXPECT_FLOAT_EQ(world->GetPhysXScene()->GetTimestep(), kCase.fSceneStep) << kCase.iStepsPerSecond;
    EXPECT_TRUE(world->GetPhysXScene()->TestFlag(NiPhysXScene::FIXED_TIMESTEP)) << kCase.iStepsPerSecond;
    EXPECT_FLOAT_EQ(fStep, kCase.fLibraryStep) << kCase.iStepsPerSecond;
    EXPECT_EQ(uiIterations, kCase.uiIterations) << kCase.iStepsPerSecond;
    EXPECT_EQ(eMethod, NX_TIMESTEP_FIXED) << kCase.iStepsPerSecond;
  }
}

// The physics debug switch has the map's scene draw its shapes under the
// world's scene root, or stop.
TEST_F(WorldPhysics, TheDebugSwitchDrawsTheShapesUnderTheSceneRoot) {
  NiPhysXScene* pkScene = world->GetPhysXScene();
  EXPECT_FALSE(pkScene->IsDebugDrawing());
  EXPECT_EQ(pkScene->GetDebugRoot(), nullptr);
  // Read through the drawing base class, whose answer follows the switch at once; the scene itself
  // is checked after LoadPhysX has passed the switch on.
  const QdDrawWorld& kDrawn = *world;
  EXPECT_FALSE(kDrawn.IsPhysXDebug());
  services.physXDebug = true;
  EXPECT_TRUE(kDrawn.IsPhysXDebug()) << "the drawing culls the whole scene root then";
  ASSERT_TRUE(world->LoadPhysX(true));
  EXPECT_TRUE(pkScene->IsDebugDrawing());
  ASSERT_NE(pkScene->GetDebugRoot(), nullptr);
  EXPECT_EQ(pkScene->GetDebugRoot()->GetParent(), world->GetSceneRoot());
  services.physXDebug = false;
  // Loading again on the same world must also take the debug root away. pkScene is still used
  // afterwards, so the reload has to keep the scene object.
  ASSERT_TRUE(world->LoadPhysX(true));
  EXPECT_FALSE(pkScene->IsDebugDrawing());
  EXPECT_EQ(pkScene->GetDebugRoot(), nullptr);
}

TEST_F(WorldPhysics, QueriesAnswerTheWorldThreadOnly) {
  NxPlaneShapeDesc kGround;
  kGround.normal = NxVec3(0, 0, 1);
  NxActorDesc kGroundDesc;
  kGroundDesc.shapes.push_back(&kGround);
  scene->createActor(kGroundDesc);
  // Starts 10 above the ground plane and points down, so the hit lies well within the distance
  // limit of 100.
  const NxRay kDown{NxVec3(0, 0, 10), NxVec3(0, 0, -1)};
  NxRaycastHit kHit;
  EXPECT_NE(world->Raycast(kDown, NX_STATIC_SHAPES, kHit, 0xFFFFFFFF, 100.0f, 3), nullptr);
  // Starts as the shape just hit, so the null found afterwards must come from the call on the
  // other thread. The thread is joined at once, so the two never use the world at the same time.
  NxShape* pkElsewhere = kHit.shape;
  std::thread([&] { pkElsewhere = world->Raycast(kDown, NX_STATIC_SHAPES, kHit, 0xFFFFFFFF, 100.0f, 3); }).join();
  EXPECT_EQ(pkElsewhere, nullptr);
}

TEST_F(WorldPhysics, TriggerEventsRunAfterTheStepInOrder) {
  QdTrigger* pkA = AddTrigger(kTouchA);
  QdTrigger* pkB = AddTrigger(
      "<TRIGGER ID='trg_b' TYPE='PORTAL'><CONDITION TYPE='touch'/><ACTION SCRIPT='S'/></TRIGGER>");
  ASSERT_NE(pkA, nullptr);
  ASSERT_NE(pkB, nullptr);
  QdPilot kPlayerPilot, kMonsterPilot;
  const Kt::GUID kPlayer = Kt::GUID::Create();
  // Makes this object the local player. The monster gets no such mark, which is why its ball in
  // trg_b runs no script.
  services.myPlayer = kPlayer;
  WorldTestObject* pkPlayer = PlaceWithPilot(kPlayer, QdWorld::OGT_PLAYER, kPlayerPilot);
  WorldTestObject* pkMonster = PlaceWithPilot(Kt::GUID::Create(), QdWorld::OGT_MONSTER, kMonsterPilot);
  // The volumes span x from -10 to 10 and from 90 to 110. They do not overlap, so a ball centred
  // at 0 or 100 is in one of them and at 300 in neither.
  AddVolume(0.0f, pkA);
  AddVolume(100.0f, pkB);
  NxActor* pkBall = AddBall(0.0f, pkPlayer);
  AddBall(100.0f, pkMonster);

  world->Update(0.0f, 0.1f);
  auto Saw = [this](const char* pcRun) {
    return std::count(services.triggerRuns.begin(), services.triggerRuns.end(), pcRun);
  };
  EXPECT_EQ(Saw("enter:trg_a"), 1);
  EXPECT_EQ(Saw("enter:trg_b"), 0) << "the monster in trg_b runs nothing";
  services.triggerRuns.clear();
  MoveTo(pkBall, 100.0f);
  world->Update(0.0f, 0.1f);
  // From A into B in one step: A's leave comes before B's enter.
  std::vector<std::string> kRuns;
  // Stay runs are left out, since this check is about the order of leaves and enters. rfind with
  // position 0 matches at the start of the string only, so it is a prefix test.
  for (const std::string& kRun : services.triggerRuns) {
    if (kRun.rfind("stay", 0) != 0) kRuns.push_back(kRun);
  }
  EXPECT_EQ(kRuns, (std::vector<std::string>{"leave:trg_a", "enter:trg_b"}));
  // Entering a trigger while the actor still stands in another lets that
  // one see the leave first.
  MoveTo(pkBall, 300.0f);
  // Steps once with the ball outside both volumes, so the leave from trg_b happens here and is
  // cleared from the log with the rest.
  world->Update(0.0f, 0.1f);
  services.triggerRuns.clear();
  // Claims that the player is still in trg_a although its ball is far away. The leave that follows
  // thus comes from this record, not from a physics event, and names trg_b as the next trigger.
  services.currents[pkPlayer] = pkA;
  MoveTo(pkBall, 100.0f);
  world->Update(0.0f, 0.1f);
  kRuns.clear();
  for (const std::string& kRun : services.triggerRuns) {
    if (kRun.rfind("stay", 0) != 0) kRuns.push_back(kRun);
  }
  EXPECT_EQ(kRuns, (std::vector<std::string>{"leave:trg_a>trg_b", "enter:trg_b"}));
  EXPECT_TRUE(services.lockFree) << "no trigger runs inside the fetch";
  // The pilots are locals and die before the fixture's world, so they are taken off the objects
  // first.
  pkPlayer->SetPilot(nullptr);
  pkMonster->SetPilot(nullptr);
}

// A registered trigger follows the physics source of its node's name (a
// moving platform's); without a physics scene it finds none.
TEST_F(WorldPhysics, ATriggerFindsThePhysicsSourceOfItsName) {
  NiAVObject* pkGate = world->GetSceneRoot()->FindByName("trg_b");
  ASSERT_NE(pkGate, nullptr);
  // Registered ahead of the matching source, so a lookup that took the first source instead of
  // comparing names would fail.
  NiPointer<NiPhysXKinematicSrc> spOther = new NiPhysXKinematicSrc(world->GetSceneRoot()->FindByName("trg_a"), nullptr);
  NiPointer<NiPhysXKinematicSrc> spSource = new NiPhysXKinematicSrc(pkGate, nullptr);
  world->GetPhysXScene()->AddSource(spOther);
  world->GetPhysXScene()->AddSource(spSource);
  // The sources are added before this, because registering the trigger is what looks for its
  // source; the test makes no lookup call of its own.
  QdTrigger* pkTrigger = AddTrigger("<TRIGGER ID='trg_b' TYPE='PORTAL'/>");
  ASSERT_NE(pkTrigger, nullptr);
  EXPECT_EQ(pkTrigger->GetPhysXSource(), spSource);
  // Not registered with the world, so it can still be used once the world is gone.
  QdTrigger kLoose;
  kLoose.SetID("trg_cam");
  world.reset();
  EXPECT_FALSE(kLoose.FindPhysXSource()) << "no world";
}

TEST_F(WorldPhysics, OnlyThePlayerOrARiddenPetActs) {
  QdTrigger* pkA = AddTrigger(kTouchA);
  ASSERT_NE(pkA, nullptr);
  QdTotalObjectMgr& kUnits = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  {
    // The inner block ends the pilots' lives before ReleaseFlush below, so the units they give
    // back are there to be flushed.
    QdPilot kPlayerPilot, kPetPilot, kOtherPetPilot;  // the pets' pilots give their units back
    const Kt::GUID kPlayer = Kt::GUID::Create();
    services.myPlayer = kPlayer;
    WorldTestObject* pkPlayer = PlaceWithPilot(kPlayer, QdWorld::OGT_PLAYER, kPlayerPilot);
    CUnit* pkPetUnit = kUnits.CreateUnit(UT_PET, Kt::GUID::Create());
    CUnit* pkOtherUnit = kUnits.CreateUnit(UT_PET, Kt::GUID::Create());
    ASSERT_NE(pkPetUnit, nullptr);
    ASSERT_NE(pkOtherUnit, nullptr);
    kPetPilot.SetUnit(pkPetUnit);
    kOtherPetPilot.SetUnit(pkOtherUnit);
    // The pet's world object carries the same GUID as its unit.
    WorldTestObject* pkPet = PlaceWithPilot(pkPetUnit->GetID(), QdWorld::OGT_PET, kPetPilot);
    WorldTestObject* pkOtherPet = PlaceWithPilot(pkOtherUnit->GetID(), QdWorld::OGT_PET, kOtherPetPilot);
    WorldTestObject* pkStranger = PlaceWithPilot(Kt::GUID::Create(), QdWorld::OGT_PLAYER, kPlayerPilot);
    services.ridingLinks[pkPet] = pkPlayer;
    services.ridingLinks[pkOtherPet] = pkStranger;
    // The player has no ball of its own, so an enter can only come from the two pets or the
    // stranger. Two are expected: the pet under the player and the pet under the stranger, but not
    // the stranger's own ball.
    AddVolume(0.0f, pkA);
    AddBall(0.0f, pkPet);
    AddBall(0.0f, pkOtherPet);
    AddBall(0.0f, pkStranger);
    world->Update(0.0f, 0.1f);
    EXPECT_EQ(std::count(services.triggerRuns.begin(), services.triggerRuns.end(), "enter:trg_a"), 2)
        << "each ridden pet acts for its rider; another player on foot does not";
    // The objects hold the addresses of the pilots above, so they leave the world before the block
    // ends.
    world->RemoveAllObject(false);
  }
  kUnits.ReleaseFlush();
}

// A camera zone takes its group and its values from its description's
// camera adjustment; a named parameter of the same name is not read.
TEST_F(WorldPhysics, CameraTriggersAndTheirOutTrigger) {
  QdTrigger kZone, kOtherGroupOut, kOut, kNoId;
  // Parses into a trigger the world does not know. A failed ASSERT here leaves the lambda only,
  // and the test goes on.
  const auto Describe = [](QdTrigger& kTrigger, const std::string& kXml) {
    TiXmlDocument kDocument;
    ASSERT_TRUE(Kt::ParseXmlText(kXml, kDocument));
    ASSERT_TRUE(kTrigger.ParseXml(kDocument.FirstChild()));
  };
  // The PROPERTY values 99 and 7 are decoys. The group 2.9 becomes 2, which is what lets cam_out_2
  // with group 2 end this zone while cam_out_1 with group 1 cannot.
  Describe(kZone,
           "<TRIGGER ID='cam_zone' CAMERA_TYPE='IN'><PROPERTY WIDTH='99' GROUP='7'/>"
           "<CAMERA_ADJUST GROUP='2.9' WIDTH='5' ZOOM='6' UP='1.5' TARGET_X='1' TARGET_Y='2' TARGET_Z='3'/></TRIGGER>");
  Describe(kOtherGroupOut, "<TRIGGER ID='cam_out_1' CAMERA_TYPE='OUT'><CAMERA_ADJUST GROUP='1' UP='0' ZOOM='0'/></TRIGGER>");
  Describe(kOut,
           "<TRIGGER ID='cam_out_2' CAMERA_TYPE='OUT'><CAMERA_ADJUST GROUP='2' WIDTH='7' ZOOM='8' UP='4'/></TRIGGER>");
  Describe(kNoId, "<TRIGGER CAMERA_TYPE='IN'><CAMERA_ADJUST UP='0' ZOOM='0'/></TRIGGER>");
  // Proves that the decoy width was really read as a parameter, so the 5 recorded later shows that
  // it was passed over.
  ASSERT_STREQ(kZone.GetParam("WIDTH"), "99");
  WorldTestObject kActor;

  EXPECT_TRUE(world->ExecuteCameraTrigger(&kOut, &kActor)) << "an OUT without adjustment changes nothing";
  EXPECT_TRUE(services.adjustments.empty());
  // Drops earlier message boxes, so the comparison below sees those of the next call alone.
  clientServices.boxes.clear();
  EXPECT_FALSE(world->ExecuteCameraTrigger(&kNoId, &kActor));
  EXPECT_EQ(clientServices.boxes,
            std::vector<std::string>{"CameraTrigger Execute Error: Something is wrong. check camera trigger ID"});
  EXPECT_TRUE(world->ExecuteCameraTrigger(&kZone, &kActor));
  EXPECT_EQ(services.params["LastCameraTriggerID"], "cam_zone");
  EXPECT_EQ(services.params["LastCameraTriggerType"], "IN");
  EXPECT_EQ(services.params["LAST_CAMTRG_GROUP"], "2") << "the group truncated";
  EXPECT_EQ(services.values, (std::vector<float>{5.0f, 6.0f, 1.5f, 1.0f, 2.0f, 3.0f}));
  // The calls build on each other through the shared parameters: the last type is now IN, so
  // another IN is refused. The refused OUT after it must leave the recorded zone in place, or the
  // matching OUT would have nothing to end.
  EXPECT_FALSE(world->ExecuteCameraTrigger(&kZone, &kActor)) << "the same type again";
  EXPECT_FALSE(world->ExecuteCameraTrigger(&kOtherGroupOut, &kActor)) << "an OUT of another group";
  EXPECT_EQ(services.params["LastCameraTriggerID"], "cam_zone");
  EXPECT_TRUE(world->ExecuteCameraTrigger(&kOut, &kActor));
  EXPECT_EQ(services.params["LastCameraTriggerID"], "");
  EXPECT_EQ(services.params["LastCameraTriggerType"], "");
  // Two adjustments in all, the zone's width 5 and the OUT's width 7; the refused calls added
  // none.
  EXPECT_EQ(services.adjustments, (std::vector<float>{5.0f, 7.0f}));
  // Skips the six values of the zone. The OUT describes no target, so its three target values
  // arrive as 0.
  EXPECT_EQ(std::vector<float>(services.values.begin() + 6, services.values.end()),
            (std::vector<float>{7.0f, 8.0f, 4.0f, 0.0f, 0.0f, 0.0f}));
}

// A trigger model's own physics joins the map's as a slaved scene: its
// volume is bound as the map's own are.
TEST_F(WorldPhysics, TriggerVolumesOfASlavedSceneAreBound) {
  QdTrigger* pkA = AddTrigger(kTouchA);
  ASSERT_NE(pkA, nullptr);
  // Neither the trigger flag nor an owner is set here, so both must come from LoadPhysXTrigger.
  NxBoxShapeDesc kBox;
  NxActorDesc kDesc;
  kDesc.shapes.push_back(&kBox);
  NxActor* pkActor = scene->createActor(kDesc);
  NiPointer<NiPhysXScene> spModel = new NiPhysXScene;
  spModel->AttachToParent(world->GetPhysXScene(), NxMat34());
  // The destination pairs the actor with the node trg_a, and that node's name is how the volume
  // finds its trigger. It has to be in place before LoadPhysXTrigger searches.
  spModel->AddDestination(new NiPhysXTransformDest(world->GetSceneRoot()->FindByName("trg_a"), pkActor, nullptr));
  world->LoadPhysXTrigger();
  EXPECT_EQ(pkActor->userData, pkA);
  EXPECT_TRUE(pkActor->getShapes()[0]->getFlag(NX_TRIGGER_ENABLE));
}

TEST_F(WorldPhysics, TriggerVolumesByGroup) {
  QdTrigger* pkA = AddTrigger(kTouchA);
  ASSERT_NE(pkA, nullptr);
  struct SCase {
    NxCollisionGroup uiGroup;
    bool bResult;
    // Only group 0 is replaced by the 15 passed to GetPhysXActor. Group 3 is accepted and kept,
    // while 8 and 12 are refused and left as they were.
    NxCollisionGroup uiAfter;
  } kCases[] = {{0, true, 15}, {3, true, 3}, {8, false, 8}, {12, false, 12}};
  for (const SCase& kCase : kCases) {
    NxBoxShapeDesc kBox;
    kBox.group = kCase.uiGroup;
    NxActorDesc kDesc;
    kDesc.shapes.push_back(&kBox);
    NxActor* pkActor = scene->createActor(kDesc);
    NiPointer<NiPhysXTransformDest> spDest = new NiPhysXTransformDest;
    spDest->SetActor(pkActor);
    spDest->SetTarget(world->GetSceneRoot()->FindByName("trg_a"));
    NiAVObject* pkNode = nullptr;
    NxActor* pkFound = nullptr;
    EXPECT_EQ(QdWorld::GetPhysXActor(spDest, pkNode, pkFound, 15), kCase.bResult) << kCase.uiGroup;
    NxShape* pkShape = pkActor->getShapes()[0];
    EXPECT_EQ(pkShape->getGroup(), kCase.uiAfter);
    EXPECT_EQ(pkShape->getFlag(NX_TRIGGER_ENABLE), kCase.bResult) << kCase.uiGroup;
    // The actor is handed back for refused groups as well, so a caller must go by the return value
    // and not by a non-null actor.
    EXPECT_EQ(pkFound, pkActor);
    world->GetPhysXScene()->AddDestination(spDest);
  }
  // Volumes of a trigger's node name carry it; others keep no owner.
  world->LoadPhysXTrigger();
  // The indices follow the order of creation and so match kCases. This relies on the fixture's
  // scene starting without actors.
  EXPECT_EQ(scene->Actors()[0]->userData, pkA);
  EXPECT_EQ(scene->Actors()[1]->userData, pkA);
  EXPECT_EQ(scene->Actors()[2]->userData, nullptr) << "group 8 is no trigger";
  NiPointer<NiNode> spNotADest = new NiNode;
  NiAVObject* pkNode = nullptr;
  NxActor* pkActor = nullptr;
  EXPECT_FALSE(QdWorld::GetPhysXActor(spNotADest, pkNode, pkActor, 15));

  // Overwrites the groups of accepted and refused shapes alike: 15, 3, 8 and 12 all become 9.
  QdWorld::SetPhysXSceneGroup(world->GetPhysXScene(), 9);
  for (NxActor* pkEach : scene->Actors()) EXPECT_EQ(pkEach->getShapes()[0]->getGroup(), 9u);
}

// A trigger takes the rigid-body source whose node carries its ID; no such
// source is no failure, and it has found nothing.
TEST_F(WorldPhysics, ATriggerFindsTheSourceOfItsNameOrNone) {
  QdTrigger* pkA = AddTrigger(kTouchA);
  ASSERT_NE(pkA, nullptr);
  NiPointer<NiNode> spOther = new NiNode;
  spOther->SetName("trg_other");
  world->GetPhysXScene()->AddSource(new NiPhysXKinematicSrc(spOther, nullptr));
  // True means that the search could be made, not that it found something; callers have to check
  // GetPhysXSource for null. Without a world the same call returns false.
  EXPECT_TRUE(pkA->FindPhysXSource());
  EXPECT_EQ(pkA->GetPhysXSource(), nullptr);
  NiPointer<NiPhysXRigidBodySrc> spOwn = new NiPhysXKinematicSrc(world->GetSceneRoot()->FindByName("trg_a"), nullptr);
  world->GetPhysXScene()->AddSource(spOwn);
  // The search is run again because the matching source was added after the first one.
  EXPECT_TRUE(pkA->FindPhysXSource());
  EXPECT_EQ(pkA->GetPhysXSource(), spOwn.operator->());
}

TEST_F(WorldPhysics, OverlapQueriesFindShapesOnTheWorldThreadOnly) {
  AddBall(0.0f, nullptr);
  NxShape* apkShapes[4] = {};
  NxSphere kSphere;
  kSphere.center = NxVec3(0, 0, 0);
  kSphere.radius = 5;
  NxBox kBox;
  kBox.extents = NxVec3(5, 5, 5);
  EXPECT_EQ(world->OverlapSphereShapes(kSphere, NX_ALL_SHAPES, 4, apkShapes, nullptr, 0xFFFFFFFF), 1u);
  EXPECT_EQ(world->OverlapOBBShapes(kBox, NX_ALL_SHAPES, 4, apkShapes, nullptr, 0xFFFFFFFF), 1u);
  // The report callback is handed on: each query reports the ball to it.
  struct CountingShapeReport : NxUserEntityReport<NxShape*> {
    bool onEvent(NxU32 count, NxShape** shapes) override {
      // Gathers the shapes of all queries in one list. Returning true asks the library to go on
      // reporting.
      for (NxU32 i = 0; i < count; ++i) reported.push_back(shapes[i]);
      return true;
    }
    std::vector<NxShape*> reported;
  } kReport;
  NxCapsule kCapsule;
  kCapsule.p0 = NxVec3(0, 0, -5);
  kCapsule.p1 = NxVec3(0, 0, 5);
  kCapsule.radius = 5;
  EXPECT_EQ(world->OverlapSphereShapes(kSphere, NX_ALL_SHAPES, 4, apkShapes, &kReport, 0xFFFFFFFF), 1u);
  EXPECT_EQ(world->OverlapOBBShapes(kBox, NX_ALL_SHAPES, 4, apkShapes, &kReport, 0xFFFFFFFF), 1u);
  EXPECT_EQ(world->OverlapCapsuleShapes(kCapsule, NX_ALL_SHAPES, 4, apkShapes, &kReport, 0xFFFFFFFF), 1u);
  // Three queries with one ball each. The results also land in apkShapes, so both ways must name
  // the same shape.
  ASSERT_EQ(kReport.reported.size(), 3u);
  EXPECT_EQ(kReport.reported[0], apkShapes[0]);
  EXPECT_EQ(kReport.reported[2], apkShapes[0]);
  // Starts at 1, so the 0 below is the answer of the query on the other thread and not the initial
  // value.
  uint32_t uiElsewhere = 1;
  std::thread([&] { uiElsewhere = world->OverlapOBBShapes(kBox, NX_ALL_SHAPES, 4, apkShapes, nullptr, 0xFFFFFFFF); }).join();
  EXPECT_EQ(uiElsewhere, 0u);
}

TEST_F(WorldPhysics, StatisticsWhenTheWorldGoes) {
  // Must exist before the world is destroyed, since the statistics are logged at that moment.
  EngineLogCapture statistics(15);
  // The ID is printed in the statistics' heading, and the two updates below account for "count 2".
  world->SetID("w_stats");
  world->Update(0.0f, 0.1f);
  world->Update(0.0f, 0.1f);
  world.reset();
  EXPECT_TRUE(statistics.Saw("--------------- w_stats world physx statistics ---------------\n"));
  EXPECT_TRUE(statistics.Saw(", count 2, avg "));
  EXPECT_TRUE(statistics.Saw("--------------- physx statistics end ---------------\n"));
  EXPECT_EQ(PhysicsStandIn::Recorder().Count("NxControllerManager::printStats"), 1u)
      << "the character controllers' statistics go with the scene's";
}
