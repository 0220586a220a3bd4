/*
 * Builds shine stones from small hand-made models and checks their life from placing to reset. A
 * services stub supplies each model and its physics according to a few switches, which a test sets
 * before the call that reads them. One fixture calls the stone directly in a world without a
 * physics scene; the other steps a physics world and finds a stone's actor through its userData. A
 * touch sends a request and makes the stone untouchable, the server's answer starts the rise, and
 * a reset brings it home. Requests, sounds and reported errors are read back from recorders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/world/QdShineStone.h"
#include "client/world/render/QdCircleShadow.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/physics/NiPhysXActorDesc.h"
#include "engine/physics/NiPhysXSceneDesc.h"
#include "engine/physics/NiPhysXShapeDesc.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiTimeController.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/NxShape.h"
#include "platform/physics/NxShapeDesc.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// By default a stone gets a physics scene without a snapshot, and a touch effect can be made.
// Tests change these switches to reach the other paths through BuildShineStone and Touch.
class StoneServices : public RecordingWorldServices {
 public:
  NiPointer<NiAVObject> MakeParticle(const std::string& kName, float) override {
    // A bare node is enough here, since the stone needs just a non-null effect to go on with a
    // touch.
    if (hasEffect) return new NiNode;
    calls.push_back("no:" + kName);
    return nullptr;
  }
  // The smart pointer takes a reference and drops it on return, so an object that nobody else
  // holds is deleted at once instead of later.
  void DeleteObjectLater(NiAVObject* pkObject) override { NiPointer<NiAVObject> spGone = pkObject; }
  void PlaySoundAt(const std::string& kSound, QdIWorldObject*) override { calls.push_back("sound:" + kSound); }
  bool IsSingleMode() override { return singleMode; }
  // A node of the stone's model is the target its volume places; the volume is a box
  // of half size 10 whose shape names a cooked mesh.
  bool BuildShineStone(QdShineStone& kStone) override {
    NiNode* pkModel = new NiNode;
    pkModel->SetName("Scene Root");
    NiNode* pkPlaced = new NiNode;
    pkModel->AttachChild(pkPlaced);
    // The model is set before any switch is looked at, so a stone without physics still has a
    // model and a glow.
    kStone.SetModel(pkModel, new NiNode);
    // Returning true means the build itself succeeded; the missing physics scene is left for
    // AddShineStone to notice.
    if (!hasPhysX) return true;
    NiPointer<NiPhysXScene> spPhysX = new NiPhysXScene;
    kStone.SetPhysXScene(spPhysX);
    if (!hasSnapshot) {
      // A volume of the map's own physics, placed by the model's node.
      if (volumeWithoutSnapshot) spPhysX->AddDestination(new NiPhysXTransformDest(pkPlaced, nullptr, nullptr));
      return true;
    }
    NxBoxShapeDesc kBox;
    kBox.dimensions = NxVec3(10, 10, 10);
    NiPointer<NiPhysXShapeDesc> spShape = new NiPhysXShapeDesc;
    spShape->FromBoxDesc(kBox);
    // The mesh description is left unnamed, so any name a test finds on it later was given while
    // the stone was placed.
    spShape->SetMeshDesc(new NiPhysXMeshDesc);
    NiPhysXActorDesc* pkActor = new NiPhysXActorDesc;
    pkActor->SetDescription("Stone", 0.0f, 0, 0, nullptr, {spShape});
    NiPhysXTransformDest* pkDest = new NiPhysXTransformDest;
    pkDest->SetTarget(pkPlaced);
    // The actor and the scene share one destination, which ties the actor to the placed node. The
    // actor goes into the snapshot, the destination straight into the scene.
    pkActor->SetDest(pkDest);
    NiPhysXSceneDesc* pkSnapshot = new NiPhysXSceneDesc;
    pkSnapshot->AddActor(pkActor);
    spPhysX->SetSnapshot(pkSnapshot);
    spPhysX->AddDestination(pkDest);
    return true;
  }
  bool hasPhysX = true;
  bool hasSnapshot = false;
  bool volumeWithoutSnapshot = false;
  bool hasEffect = true;
  bool singleMode = false;
};

class ShineStones : public ::testing::Test {
 protected:
  ShineStones() {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText("<WORLD ID='w'/>", kDocument));
    world.ParseXml(kDocument.RootElement());
    player = new WorldTestObject;
    player->SetTranslate(NiPoint3(0, 200, 0));
    // The same object serves as the services' local actor and as the argument of Touch, so a touch
    // by it counts as the local player's.
    services.myActor = player;
  }
  // A glow whose billboard carries a four-corner icon plate.
  static NiNode* MakeGlow(NiTriShape*& pkIcon) {
    // The plate is two triangles over corners 0, 1, 2 and 2, 1, 3, so corners 0 and 3 lie opposite
    // each other. Checking those two texture points pins down the whole icon cell.
    auto* pkUV = new NiPoint2[4];
    pkIcon = new NiTriShape(new NiTriShapeData(4, new NiPoint3[4], nullptr, nullptr, pkUV, 1, 0, 2,
                                               new uint16_t[6]{0, 1, 2, 2, 1, 3}));
    NiBillboardNode* pkBillboard = new NiBillboardNode;
    pkBillboard->AttachChild(pkIcon);
    // The tree is returned as a plain pointer, so the caller has to hand it to a parent or a stone
    // that keeps it. The icon pointer given back through the parameter is good as long as that
    // tree lives.
    NiNode* pkGlow = new NiNode;
    pkGlow->AttachChild(pkBillboard);
    return pkGlow;
  }

  ClientServicesRecorder clientServices;
  StoneServices services;
  QdWorld world;
  NiPointer<WorldTestObject> player;
};

// Stones in a world with a physics scene.
class ShineStoneVolumes : public PhysicsWorldTest {
 protected:
  // The constructor runs before SetUp, so the snapshot switch is already on when the world starts.
  ShineStoneVolumes() { services.hasSnapshot = true; }
  void SetUp() override { StartWorld(new NiNode); }
  // The actor that carries the stone, null when none does.
  NxActor* VolumeOf(const QdShineStone* pkStone) const {
    // The userData pointer is compared by address, so two stones at the same place are still told
    // apart.
    for (NxActor* pkActor : scene->Actors()) {
      if (pkActor->userData == pkStone) return pkActor;
    }
    return nullptr;
  }
  // The local player's character: a floating ball at x.
  NxActor* PlacePlayer(float fX) {
    const Kt::GUID kGuid = Kt::GUID::Create();
    // The services and the world must know the player by the same GUID, or the object would not
    // count as the local player.
    services.myPlayer = kGuid;
    playerObject = new WorldTestObject;
    playerObject->SetPilot(&pilot);
    NiPoint3 kAt(fX, 0, 0);
    EXPECT_TRUE(world->AddObject({kGuid, playerObject, &kAt, QdWorld::OGT_PLAYER}));
    return AddBall(fX, playerObject);
  }
  void TearDown() override {
    // The object keeps the plain address of this fixture's pilot. The pilot dies before the base
    // fixture's members, so the link is cut before the base takes its world down.
    if (playerObject != nullptr) playerObject->SetPilot(nullptr);
    PhysicsWorldTest::TearDown();
  }

  ClientServicesRecorder clientServices;
  StoneServices services;
  QdPilot pilot;
  NiPointer<WorldTestObject> playerObject;
};

}  // namespace

TEST_F(ShineStones, TheIconCellFollowsTheIconNumber) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  NiTriShape* pkIcon = nullptr;
  spStone->SetModel(new NiNode, MakeGlow(pkIcon));
  // This pointer is kept across the SetIcon calls below, so the checks also require the stone to
  // rewrite the plate's texture points in place.
  const NiPoint2* pkUV = pkIcon->GetModelData()->GetTextures();
  // Icon 78 is cell 0 of a picture four columns wide and two rows high, so a cell measures 0.25 by
  // 0.5.
  spStone->SetIcon(78);
  EXPECT_EQ(pkUV[3], NiPoint2(0.25f, 0.5f));
  // 83 - 78 = 5, with 5 % 4 = 1 for the column and 5 / 4 = 1 for the row, which puts the first
  // corner at (0.25, 0.5).
  spStone->SetIcon(83);
  EXPECT_EQ(pkUV[0], NiPoint2(0.25f, 0.5f)) << "cell 5: second column, second row";
  EXPECT_EQ(pkUV[3], NiPoint2(0.5f, 1.0f));
  // Icons outside the eight cells point outside the picture: the cell
  // index's remainder keeps its sign.
  struct Case {
    int32_t iIcon;
    const char *pcSound;
    NiPoint2 kFirst;
    NiPoint2 kLast;
  };
  // Icon 86 gives cell 8, column 0 and row 2, so v starts at 1.0. Icon 77 gives cell -1: -1 % 4 is
  // -1 and -1 / 4 is 0, so u starts at -0.25 in the first row. The sound's name carries the same
  // cell number.
  for (const Case &kCase :
       {Case{86, "sound:GetShineStone_8", NiPoint2(0.0f, 1.0f),
             NiPoint2(0.25f, 1.5f)},
        Case{77, "sound:GetShineStone_-1", NiPoint2(-0.25f, 0.0f),
             NiPoint2(0.0f, 0.5f)}}) {
    // Earlier SetIcon calls have recorded their own sounds, so the list is emptied to leave just
    // the one made next.
    services.calls.clear();
    spStone->SetIcon(kCase.iIcon);
    EXPECT_EQ(services.calls, std::vector<std::string>{kCase.pcSound});
    EXPECT_EQ(pkUV[0], kCase.kFirst) << kCase.iIcon;
    EXPECT_EQ(pkUV[3], kCase.kLast) << kCase.iIcon;
  }
}

TEST_F(ShineStones, ATouchAsksTheServerOnceAndTheAnswerLiftsTheStone) {
  ASSERT_TRUE(world.AddShineStone(Kt::GUID::Create(), NiPoint3(0, 0, 10)));
  // Group 1 holds the stones. With one stone placed, its first entry is that stone, which gives
  // back the GUID that was created inside the call above.
  QdShineStone* pkStone = world.FindShineStone(world.GetObjects(1).begin()->first);
  ASSERT_NE(pkStone, nullptr);
  EXPECT_TRUE(pkStone->Touch(player));
  // The first touch has already made the stone untouchable, so this one is turned down before a
  // second request goes out.
  EXPECT_FALSE(pkStone->Touch(player));
  ASSERT_EQ(clientServices.sent.size(), 1u);
  // 12431, the request 6, the stone's GUID, the value 0.
  std::vector<uint8_t> kExpected = {0x8F, 0x30, 0x06, 0x00, 0x00, 0x00};
  const Kt::GUID kGuid = pkStone->GetGuid();
  const auto* pbyGuid = reinterpret_cast<const uint8_t*>(&kGuid);
  kExpected.insert(kExpected.end(), pbyGuid, pbyGuid + 16);
  kExpected.insert(kExpected.end(), {0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(clientServices.sent[0], kExpected);

  // A stone whose touch effect cannot be made stays touched: no request.
  ASSERT_TRUE(world.AddShineStone(Kt::GUID::Create(), NiPoint3(0, 0, 10)));
  QdShineStone *pkOther = nullptr;
  // The map's order depends on the GUIDs, so the second stone is found as the entry that is not
  // the first one.
  for (const auto &kEntry : world.GetObjects(1)) {
    if (kEntry.first != kGuid)
      pkOther = world.FindShineStone(kEntry.first);
  }
  ASSERT_NE(pkOther, nullptr);
  services.hasEffect = false;
  EXPECT_FALSE(pkOther->Touch(player));
  EXPECT_FALSE(pkOther->IsTouchable()) << "the stone stays untouchable";
  // Making effects possible again does not revive the stone: the failed touch has already used it
  // up until a reset.
  services.hasEffect = true;
  EXPECT_FALSE(pkOther->Touch(player));
  EXPECT_EQ(clientServices.sent.size(), 1u);

  // The rise is timed from the world's clock when the answer arrives. With the clock at 1, the
  // stone's update at 1.2 is 0.2 s into the rise.
  world.Update(0.0f, 1.0f);  // the world clock at 1
  EXPECT_TRUE(world.OnShineStoneMessage(pkStone->GetGuid(), 0));
  EXPECT_EQ(pkStone->GetPhase(), QdShineStone::PHASE_RISING);
  pkStone->Update(1.2f, 0.2f);
  EXPECT_FLOAT_EQ(pkStone->GetTranslate().z, 10.0f + 63.5f) << "0.2 s into the rise";
  // The upper limit of 4.0 ends the loop even if the stone is not done, so a rise that hangs fails
  // the next check instead of blocking the run.
  for (float fTime = 1.5f; fTime < 4.0f && !pkStone->IsDone(); fTime += 0.1f) pkStone->Update(fTime, 0.1f);
  EXPECT_TRUE(pkStone->IsDone());
  EXPECT_FALSE(world.OnShineStoneMessage(Kt::GUID::Create(), 0)) << "an unknown stone";
  world.ResetShineStone();
  EXPECT_TRUE(pkStone->IsTouchable());
  EXPECT_EQ(pkStone->GetTranslate(), NiPoint3(0, 0, 10));
}

TEST_F(ShineStones, NumbersOfTheDefinitionBeyondTheirRangeAreReadSafely) {
  TiXmlDocument kDocument;
  // The ID is larger than 32 bits can hold and 1e39 is beyond the largest float, about 3.4e38.
  // Parsing still succeeds, because one bad number does not refuse the whole stone.
  ASSERT_TRUE(Kt::ParseXmlText("<STONE TYPE='touch' ID='99999999999' RATE='1e39' POSX='1e39' POSY='-1e39' POSZ='2.5x'/>",
                               kDocument));
  NiPointer<QdShineStone> spStone = new QdShineStone;
  EXPECT_TRUE(spStone->ParseXml(kDocument.RootElement(), nullptr, false));
  const NiPoint3& kHome = spStone->GetHomePosition();
  // A float the text cannot hold reads as none (0); a number's tail is ignored.
  EXPECT_EQ(kHome, NiPoint3(0.0f, 0.0f, 2.5f));
}

TEST_F(ShineStones, AHomeThatIsNotFiniteIsReportedAndNotTaken) {
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<STONE TYPE='touch' ID='1' POSX='nan' POSY='3' POSZ='-inf'/>", kDocument));
  NiPointer<QdShineStone> spStone = new QdShineStone;
  EXPECT_TRUE(spStone->ParseXml(kDocument.RootElement(), nullptr, false));
  // Each axis is judged on its own: x and z stay 0 while the good y of 3 is taken.
  EXPECT_EQ(spStone->GetHomePosition(), NiPoint3(0.0f, 3.0f, 0.0f));
  EXPECT_TRUE(ClientServicesRecorder::Has(clientServices.xmlErrors,
                                          "QdShineStone::ParseXml: STONE POSX 'nan' is not a finite number"));
  EXPECT_TRUE(ClientServicesRecorder::Has(clientServices.xmlErrors,
                                          "QdShineStone::ParseXml: STONE POSZ '-inf' is not a finite number"));
}

TEST_F(ShineStoneVolumes, AStoneStandsInItsVolumeAndIsTouchedOnce) {
  const Kt::GUID kGuid = Kt::GUID::Create();
  ASSERT_TRUE(world->AddShineStone(kGuid, NiPoint3(50, 0, 0)));
  QdShineStone* pkStone = world->FindShineStone(kGuid);
  ASSERT_NE(pkStone, nullptr);
  NxActor* pkVolume = VolumeOf(pkStone);
  ASSERT_NE(pkVolume, nullptr);
  // The volume stands at the stone's home, not at the origin where the snapshot describes it.
  EXPECT_EQ(pkVolume->getGlobalPose().t.x, 50.0f) << "built at the stone's home";
  NxShape* pkShape = pkVolume->getShapes()[0];
  EXPECT_EQ(pkShape->getGroup(), 16u);
  EXPECT_TRUE(pkShape->getFlag(NX_TRIGGER_ENABLE));
  // Child 0 of the model is the node the volume's destination targets. The stub leaves it unnamed,
  // so the name comes from placing the stone.
  EXPECT_EQ(MB(kGuid.str()), std::string(NiDynamicCast<NiNode>(pkStone->GetNIFRoot())->GetAt(0)->GetName())) << "the placed node takes the stone's GUID text";

  // The ball at 300 is far outside the volume, which reaches from 40 to 60 along x.
  NxActor* pkPlayer = PlacePlayer(300.0f);
  world->Update(0.0f, 0.1f);
  EXPECT_TRUE(clientServices.sent.empty()) << "nobody in the volume";
  // Another player's object in the volume touches nothing.
  QdPilot kOtherPilot;
  NiPointer<WorldTestObject> spOther = new WorldTestObject;
  NiPoint3 kOtherAt(50, 0, 0);
  ASSERT_TRUE(world->AddObject({Kt::GUID::Create(), spOther, &kOtherAt, QdWorld::OGT_PLAYER}));
  spOther->SetPilot(&kOtherPilot);
  AddBall(50.0f, spOther);
  world->Update(0.0f, 0.1f);
  EXPECT_TRUE(clientServices.sent.empty()) << "only the local player touches a stone";
  EXPECT_TRUE(pkStone->IsTouchable());
  // The other pilot is local to this test and dies before the world that still holds the object,
  // so the link is cut here.
  spOther->SetPilot(nullptr);
  NxMat34 kPose = pkPlayer->getGlobalPose();
  kPose.t = NxVec3(50, 0, 0);
  // Moving the actor does not touch the stone by itself; the trigger is reported during the next
  // world update.
  pkPlayer->setGlobalPose(kPose);
  world->Update(0.0f, 0.1f);
  EXPECT_EQ(clientServices.sent.size(), 1u) << "the touch request";
  EXPECT_FALSE(pkStone->IsTouchable());
  EXPECT_FALSE(pkShape->getFlag(NX_TRIGGER_ENABLE)) << "a touched stone reports nothing more";
}

TEST_F(ShineStoneVolumes, AStoneWithoutPhysicsStaysPlacedWithoutAVolume) {
  EngineLogCapture kLog(8);
  services.hasPhysX = false;
  const Kt::GUID kGuid = Kt::GUID::Create();
  // The call returns false, yet the stone remains registered, so a false result does not mean that
  // there is nothing to find or remove.
  EXPECT_FALSE(world->AddShineStone(kGuid, NiPoint3(50, 0, 0)));
  EXPECT_TRUE(kLog.Saw("Can't Get ShineStone PhysX Object \n"));
  EXPECT_NE(world->FindShineStone(kGuid), nullptr);
  EXPECT_EQ(world->GetObjects(1).count(kGuid), 1u);
  services.hasPhysX = true;
  services.hasSnapshot = false;
  // A missing snapshot is milder than a missing physics scene: it is logged, but the call still
  // returns true.
  EXPECT_TRUE(world->AddShineStone(Kt::GUID::Create(), NiPoint3(0, 0, 0)));
  EXPECT_TRUE(kLog.Saw("Can't Get SnapShot from ShineStone PhysX Object \n"));
  EXPECT_TRUE(scene->Actors().empty());
}

TEST_F(ShineStoneVolumes, SingleModeBuildsTheVolumesOfStonesThatHaveNone) {
  // A stone that came before the map had its physics scene.
  world = std::make_unique<QdWorld>();
  world->SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  const Kt::GUID kGuid = Kt::GUID::Create();
  ASSERT_TRUE(world->AddShineStone(kGuid, NiPoint3(0, 70, 0)));
  QdShineStone* pkStone = world->FindShineStone(kGuid);
  world->CreatePhysXScene();
  ASSERT_TRUE(world->LoadPhysX(true));
  // The fixture's scene pointer still names the replaced world's scene. VolumeOf searches through
  // it, so it must be renewed before the first lookup.
  scene = world->GetPhysXScene()->GetPhysXScene();

  EXPECT_TRUE(world->LoadPhysXShineStone());
  // Outside single mode the call returns true without building anything, so its result does not
  // tell whether volumes were made.
  EXPECT_EQ(VolumeOf(pkStone), nullptr) << "only in single mode";
  services.singleMode = true;
  EXPECT_TRUE(world->LoadPhysXShineStone());
  NxActor* pkVolume = VolumeOf(pkStone);
  ASSERT_NE(pkVolume, nullptr);
  EXPECT_EQ(pkVolume->getGlobalPose().t.y, 70.0f);
  EXPECT_EQ(pkVolume->getShapes()[0]->getGroup(), 16u);
  EXPECT_EQ(world->GetObjects(1).size(), 1u) << "a placed stone keeps its place";
  const NiPhysXShapeDesc* pkShape = pkStone->GetPhysXScene()->GetSnapshot()->GetActors()[0]->GetShapes()[0];
  // The name is the stone's GUID text followed by _0_0_, here for the first shape of the first
  // actor.
  EXPECT_EQ(std::string(pkShape->GetMeshDesc()->GetName()), MB(kGuid.str()) + "_0_0_");
  // Running the load again must find the stone already bound; otherwise a second trigger would
  // stand in the same place.
  world->LoadPhysXShineStone();
  EXPECT_EQ(scene->Actors().size(), 1u) << "a stone gets one volume";
}

TEST_F(ShineStones, TheGlowsSparkleMovesUnderItsOwnNodeAndSeeThroughPartsSortFirst) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  NiNode* pkGlow = new NiNode;
  NiNode* pkCarrier = new NiNode;
  pkCarrier->AttachChild(new NiParticleSystem(8, false, false, false));
  pkGlow->AttachChild(pkCarrier);
  NiTriShape* pkIcon = nullptr;
  pkGlow->AttachChild(MakeGlow(pkIcon));
  NiAlphaProperty* pkAlpha = new NiAlphaProperty;
  pkIcon->AttachProperty(pkAlpha);
  spStone->SetModel(new NiNode, pkGlow);
  // The particle system's parent is what moves: SetModel takes the carrier out of the glow and
  // hangs it, with its particles, under a new node on the stone.
  NiNode* pkSparkle = pkCarrier->GetParent();
  ASSERT_NE(pkSparkle, nullptr);
  EXPECT_NE(pkSparkle, pkGlow);
  EXPECT_EQ(pkSparkle->GetParent(), spStone.operator->()) << "the sparkle node hangs on the stone";
  EXPECT_EQ(pkAlpha->GetExtraValue(), 1);
}

TEST_F(ShineStones, TheModelsGeometryIsGatheredAtEveryDepthAndNotTheGlows) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  NiTriShape* pkNear = nullptr;
  NiTriShape* pkDeep = nullptr;
  NiTriShape* pkGlowIcon = nullptr;
  NiNode* pkModel = new NiNode;
  // MakeGlow serves here as a ready subtree, with its plate two levels below the returned node.
  // The second one sits one level deeper, inside an extra node.
  pkModel->AttachChild(MakeGlow(pkNear));
  NiNode* pkInner = new NiNode;
  pkInner->AttachChild(MakeGlow(pkDeep));
  pkModel->AttachChild(pkInner);
  spStone->SetModel(pkModel, MakeGlow(pkGlowIcon));
  // This refers to the stone's own list, so the near and deep plates are compared before the next
  // SetModel replaces it. The order is that of the children, with the near plate first.
  const std::vector<NiPointer<NiGeometry>>& kList = spStone->GetModelGeometry();
  ASSERT_EQ(kList.size(), 2u);
  EXPECT_EQ(kList[0], pkNear);
  EXPECT_EQ(kList[1], pkDeep);
  // A new model replaces the list; none leaves it empty.
  NiTriShape* pkOther = nullptr;
  spStone->SetModel(MakeGlow(pkOther), nullptr);
  ASSERT_EQ(spStone->GetModelGeometry().size(), 1u);
  EXPECT_EQ(spStone->GetModelGeometry()[0], pkOther);
  spStone->SetModel(nullptr, nullptr);
  EXPECT_TRUE(spStone->GetModelGeometry().empty());
}

TEST_F(ShineStones, AGlowThatIsItselfAParticleSystemNeverHangsTheStoneBelowItself) {
  NiPointer<NiNode> spGroup = new NiNode;
  NiPointer<QdShineStone> spStone = new QdShineStone;
  spGroup->AttachChild(spStone);
  NiParticleSystem* pkGlow = new NiParticleSystem(8, false, false, false);
  // The particle system's parent is normally moved under the sparkle node. Here that parent would
  // be the stone itself, so the glow has to move instead.
  spStone->SetModel(new NiNode, pkGlow);
  EXPECT_EQ(spStone->GetParent(), spGroup.operator->()) << "the stone stays in its group";
  // Up from the glow: the sparkle node, the stone, the group; a loop never ends.
  std::vector<const NiAVObject*> kChain;
  // The limit of 8 stops the walk if the parents form a loop; the size check of 4 then fails.
  for (const NiAVObject* pkAt = pkGlow; pkAt != nullptr && kChain.size() < 8; pkAt = pkAt->GetParent()) {
    kChain.push_back(pkAt);
  }
  ASSERT_EQ(kChain.size(), 4u);
  EXPECT_EQ(kChain[2], spStone.operator->());
  EXPECT_EQ(kChain[3], spGroup.operator->());
  EXPECT_TRUE(spStone->Update(0.0f, 0.0f));
}

TEST_F(ShineStones, TheSameGlowSetAgainKeepsItsSparkle) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  NiNode* pkGlow = new NiNode;
  NiNode* pkCarrier = new NiNode;
  pkCarrier->AttachChild(new NiParticleSystem(8, false, false, false));
  pkGlow->AttachChild(pkCarrier);
  spStone->SetModel(new NiNode, pkGlow);
  NiNode* pkFirstSparkle = pkCarrier->GetParent();
  // The first call moved the carrier out of the glow, so searching the glow alone would no longer
  // find it. Setting the same glow must carry the sparkle over to the new node before the old one
  // goes.
  spStone->SetModel(new NiNode, pkGlow);
  ASSERT_NE(pkCarrier->GetParent(), nullptr);
  EXPECT_NE(pkCarrier->GetParent(), pkFirstSparkle) << "under the new sparkle node";
  EXPECT_EQ(pkCarrier->GetParent()->GetParent(), spStone.operator->());
}

namespace {

// A controller of the stone's model or glow; the stone starts it.
class StoneTicker : public NiTimeController {
 public:
  // An APP_INIT controller runs from the time it was started, so its start time shows what the
  // reset handed it.
  StoneTicker() { SetAnimType(APP_INIT); }
  void Update(float) override {}
  // Accepting any target lets the same ticker sit on the model and on the glow.
  bool TargetIsRequiredType() const override { return true; }
};

}  // namespace

// Each reset starts the model's and the glow's animations from 0 and keeps
// one shadow under the model, following it.
TEST_F(ShineStones, AResetStartsTheAnimationsAndKeepsOneShadowUnderTheModel) {
  NiPointer<QdShineStone> spStone = new QdShineStone;
  NiNode* pkModel = new NiNode;
  NiNode* pkGlow = new NiNode;
  NiPointer<StoneTicker> spModelTicker = new StoneTicker;
  NiPointer<StoneTicker> spGlowTicker = new StoneTicker;
  spModelTicker->SetTarget(pkModel);
  spGlowTicker->SetTarget(pkGlow);
  spStone->SetModel(pkModel, pkGlow);
  // Setting the model has already started the controllers. Stopping both first makes the checks
  // below depend on the explicit reset.
  spModelTicker->Stop();
  spGlowTicker->Stop();
  spStone->Reset();
  for (const StoneTicker* pkTicker : {spModelTicker.operator->(), spGlowTicker.operator->()}) {
    EXPECT_TRUE(pkTicker->GetActive());
    EXPECT_EQ(pkTicker->GetStartTime(), 0.0f);
  }
  int iShadows = 0;
  const QdCircleShadow* pkShadow = nullptr;
  // The array count covers empty slots too; the cast gives null for those and for children of
  // other types.
  for (uint32_t i = 0; i < pkModel->GetArrayCount(); ++i) {
    if (auto* pkFound = NiDynamicCast<QdCircleShadow>(pkModel->GetAt(i))) {
      ++iShadows;
      pkShadow = pkFound;
    }
  }
  EXPECT_EQ(iShadows, 1) << "two resets, one shadow";
  ASSERT_NE(pkShadow, nullptr);
  EXPECT_EQ(pkShadow->GetParent(), pkModel);
}

TEST_F(ShineStoneVolumes, SingleModeBindsAStoneWithoutSnapshotOnlyOnce) {
  services.hasSnapshot = false;
  services.volumeWithoutSnapshot = true;
  services.singleMode = true;
  NiPhysXScene* pkWorldScene = world->GetPhysXScene();
  // The map's own scene may already hold destinations, so the checks count the growth from here.
  const uint32_t uiBefore = pkWorldScene->GetDestinationCount();
  ASSERT_TRUE(world->AddShineStone(Kt::GUID::Create(), NiPoint3(0, 0, 0)));
  ASSERT_TRUE(world->AddShineStone(Kt::GUID::Create(), NiPoint3(90, 0, 0)));
  EXPECT_EQ(pkWorldScene->GetDestinationCount(), uiBefore + 2u);
  // In single mode the load looks for stones without a volume. These two have no snapshot but are
  // already bound, so the count must not grow to four.
  EXPECT_TRUE(world->LoadPhysXShineStone());
  EXPECT_EQ(pkWorldScene->GetDestinationCount(), uiBefore + 2u) << "one volume per stone";
}

TEST_F(ShineStoneVolumes, EachStoneNamesTheMeshesOfItsOwnVolume) {
  const Kt::GUID kFirst = Kt::GUID::Create();
  const Kt::GUID kSecond = Kt::GUID::Create();
  ASSERT_TRUE(world->AddShineStone(kFirst, NiPoint3(0, 0, 0)));
  ASSERT_TRUE(world->AddShineStone(kSecond, NiPoint3(90, 0, 0)));
  // Both stones come from the same builder with unnamed meshes, so a name not built from the GUID
  // would be the same for both.
  for (const Kt::GUID& kGuid : {kFirst, kSecond}) {
    const NiPhysXShapeDesc* pkShape =
        world->FindShineStone(kGuid)->GetPhysXScene()->GetSnapshot()->GetActors()[0]->GetShapes()[0];
    const NiFixedString& kName = pkShape->GetMeshDesc()->GetName();
    ASSERT_TRUE(kName.Exists()) << "the mesh is named";
    EXPECT_EQ(std::string(kName), MB(kGuid.str()) + "_0_0_");
  }
}

TEST(ShineStoneCulling, AWaitingStoneOutsideTheViewIsHiddenUntilItIsInViewAgain) {
  NiPointer<QdShineStone> stone = new QdShineStone;
  stone->SetHomePosition(NiPoint3(0.0f, 0.0f, 0.0f));
  // The reset puts the stone into its waiting state, the one in which it hides itself outside the
  // view.
  stone->Reset();
  NiPointer<NiCamera> camera = new NiCamera;
  camera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 10000.0f, false));
  // The world location and direction read below are derived during the update, so it has to come
  // first.
  camera->Update(0.0f);
  const NiPoint3 behind = camera->GetWorldLocation() - camera->GetWorldDirection() * 500.0f;

  // Without a camera nothing is hidden.
  stone->SetTranslate(behind);
  // The qualified name picks the scene graph's update. A plain Update would name the stone's own
  // call, which takes a time and an elapsed time.
  stone->NiAVObject::Update(0.0f, true);
  EXPECT_FALSE(stone->GetAppCulled());

  std::unique_ptr<QdRenderer> renderer(QdRenderer::Create(nullptr));
  renderer->SetCameraData(camera);
  stone->NiAVObject::Update(0.0f, true);
  EXPECT_TRUE(stone->GetAppCulled());
  // The camera turns to the stone (a waiting stone does not move).
  const NiPoint3 direction = camera->GetWorldDirection();
  // 500 units back from the stone along the view direction puts it 500 in front of the camera.
  // Each move needs the camera's update and then SetCameraData before the stone sees the new view.
  camera->SetTranslate(behind - direction * 500.0f);
  camera->Update(0.0f);
  renderer->SetCameraData(camera);
  stone->NiAVObject::Update(0.0f, true);
  EXPECT_FALSE(stone->GetAppCulled());
  // 98 behind the camera, 99 behind the near plane, still touches the view.
  camera->SetTranslate(behind + direction * 98.0f);
  camera->Update(0.0f);
  renderer->SetCameraData(camera);
  stone->NiAVObject::Update(0.0f, true);
  EXPECT_FALSE(stone->GetAppCulled());
  // At 102 the stone is 103 behind the near plane and hidden, while at 99 it still showed, so its
  // culling reach lies between the two.
  camera->SetTranslate(behind + direction * 102.0f);
  camera->Update(0.0f);
  renderer->SetCameraData(camera);
  stone->NiAVObject::Update(0.0f, true);
  EXPECT_TRUE(stone->GetAppCulled());
}
