#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdInput.h"
#include "client/world/QdPickObjectMouseTypeChecker.h"
#include "client/world/QdPickObjectSpaceCheker.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/objects/QdIWorldObjectBase.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/collision/NiPick.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"

namespace {

// A square of triangles facing both ways, centred on the point.
NiTriShape* WorldInputWall(const NiPoint3& kCentre, const NiPoint3& kSide, const NiPoint3& kUp) {
  auto* pkVertices = new NiPoint3[4]{kCentre - kSide - kUp, kCentre + kSide - kUp, kCentre - kSide + kUp,
                                     kCentre + kSide + kUp};
  auto* pusIndices = new uint16_t[12]{0, 1, 2, 2, 1, 3, 2, 1, 0, 3, 1, 2};
  auto* pkWall = new NiTriShape(new NiTriShapeData(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 4, pusIndices));
  pkWall->Update(0.0f);
  return pkWall;
}

class WorldInput : public WorldFixture {
 protected:
  WorldInput() { Load("<WORLD ID='w'><INPUT><SLOT KEY='1067' SCRIPT='OnReloadKey'/></INPUT></WORLD>"); }
  static QdInput Key(uint32_t uiKey, bool bPressed) {
    QdInput kInput;
    kInput.SetUKey(uiKey);
    kInput.SetPressed(bPressed);
    return kInput;
  }
  WorldTestObject* PlaceAt(int32_t iGroup, const NiPoint3& kAt) {
    WorldTestObject* pkObject = Place(Kt::GUID::Create(), iGroup);
    pkObject->SetTranslate(kAt);
    return pkObject;
  }
  static NiTriShape* Wall(const NiPoint3& kCentre, const NiPoint3& kSide, const NiPoint3& kUp) {
    return WorldInputWall(kCentre, kSide, kUp);
  }
};

}  // namespace

TEST_F(WorldInput, AKeyWithAMapScriptGoesToTheScriptOnly) {
  services.debug = true;
  services.calls.clear();
  services.gates.clear();
  QdInput kReload = Key(1067, true);
  world->ProcessInput(&kReload);
  EXPECT_EQ(services.calls, std::vector<std::string>{"input:OnReloadKey:1"});
  EXPECT_TRUE(services.gates.empty()) << "no script reload";
  WorldFixture::Load("<WORLD ID='w'/>");
  world->ProcessInput(&kReload);
  EXPECT_EQ(services.gates, (std::vector<std::string>{"SelfReload", "Reload"}));
  services.gates.clear();
  services.debug = false;
  world->ProcessInput(&kReload);
  EXPECT_EQ(services.gates, (std::vector<std::string>{"SelfReload", "Reload"})) << "whatever the debug switch";
}

TEST_F(WorldInput, TheNearestBoxNpcOrEntityWithinSeventy) {
  NiPointer<WorldTestObject> spPlayer = new WorldTestObject;
  services.myActor = spPlayer;
  PlaceAt(QdWorld::OGT_MONSTER, NiPoint3(5, 0, 0));
  PlaceAt(QdWorld::OGT_NPC, NiPoint3(60, 0, 0));
  WorldTestObject* pkBox = PlaceAt(QdWorld::OGT_DROPBOX, NiPoint3(0, 40, 0));
  PlaceAt(QdWorld::OGT_ENTITY, NiPoint3(0, 90, 0));
  EXPECT_EQ(world->PickObjectNearPlayer(), pkBox) << "monsters are ignored, 90 is too far";
  services.myActor = nullptr;
  EXPECT_EQ(world->PickObjectNearPlayer(), nullptr);
}

// The mouse ray runs through the pixel under the cursor from a camera 10
// above the origin, looking down on a plate there; a pixel beyond the
// screen gives no ray and picks nothing.
TEST_F(WorldInput, TheMouseRayPicksWhatLiesUnderTheCursorOnly) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  const auto kPlate = [this](int32_t iGroup) {
    WorldTestObject* pkObject = PlaceAt(iGroup, NiPoint3(0, 0, 0));
    pkObject->AttachChild(Wall(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0)));
    pkObject->NiAVObject::Update(0.0f);
    return pkObject;
  };
  WorldTestObject* pkBox = kPlate(QdWorld::OGT_DROPBOX);
  WorldTestObject* pkPuppet = kPlate(QdWorld::OGT_PUPPET);
  WorldTestObject* pkObjectUnit = kPlate(QdWorld::OGT_OBJECT);
  NiPick kPick;
  QdPickObjectMouseTester kUnder(spCamera, &kPick, 32, 32);
  EXPECT_TRUE(kUnder.CheckObject(pkBox));
  EXPECT_TRUE(kUnder.CheckObject(pkPuppet));
  EXPECT_FALSE(kUnder.CheckObject(pkObjectUnit)) << "object units are never picked";
  services.keysDown = {29};
  EXPECT_FALSE(kUnder.CheckObject(pkPuppet)) << "no puppet while Control is held";
  services.keysDown.clear();
  QdPickObjectMouseTypeChecker kAnyGroup(spCamera, &kPick, 32, 32, 0);
  EXPECT_TRUE(kAnyGroup.CheckObject(pkObjectUnit)) << "group 0 takes whatever the ray hits";
  QdPickObjectMouseTester kBeyond(spCamera, &kPick, 5000, 5000);
  EXPECT_FALSE(kBeyond.HasRay());
  EXPECT_FALSE(kBeyond.CheckObject(pkBox));
}

// A developer holding Control names the unit the click picked with a
// warning line at level 0 and hands its GUID to the scripts.
TEST_F(WorldInput, ADevelopersControlClickNamesThePickedUnit) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  world->GetCameraMan().SetCamera(spCamera);
  WorldTestObject* pkBox = PlaceAt(QdWorld::OGT_DROPBOX, NiPoint3(0, 0, 0));
  pkBox->AttachChild(Wall(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0)));
  pkBox->NiAVObject::Update(0.0f);
  services.mouseX = 32;
  services.mouseY = 32;
  QdInput kClick = Key(2001, true);
  services.debug = false;
  services.keysDown.clear();
  world->ProcessInput(&kClick);
  EXPECT_TRUE(services.warnings.empty()) << "without Control";
  services.keysDown = {29};
  world->ProcessInput(&kClick);
  EXPECT_EQ(services.warnings, std::vector<std::wstring>{L"0 [DEV]Pickup Unit: " + UNI(pkBox->GetID())});
  EXPECT_EQ(services.pickupGuid, pkBox->GetGuid());
  services.warnings.clear();
  services.mouseX = 2;
  services.mouseY = 2;
  world->ProcessInput(&kClick);
  EXPECT_TRUE(services.warnings.empty()) << "nothing under the cursor";
}

TEST_F(WorldInput, TheNearestWallAroundAPoint) {
  NiNode* pkPaths = new NiNode;
  pkPaths->SetName("paths");
  pkPaths->AttachChild(Wall(NiPoint3(3, 0, 0), NiPoint3(0, 2, 0), NiPoint3(0, 0, 2)));
  pkPaths->AttachChild(Wall(NiPoint3(0, 5, 0), NiPoint3(2, 0, 0), NiPoint3(0, 0, 2)));
  pkPaths->Update(0.0f);
  world->SetNamedRoot("paths", pkPaths);
  NiPoint3 kHit(9, 9, 9);
  ASSERT_TRUE(world->GetSurroundingHit(NiPoint3(0, 0, 0), kHit));
  EXPECT_FLOAT_EQ(kHit.x, 3.0f);
  EXPECT_FLOAT_EQ(kHit.y, 0.0f);
  kHit = NiPoint3(9, 9, 9);
  EXPECT_FALSE(world->GetSurroundingHit(NiPoint3(0, 0, 100), kHit));
  EXPECT_EQ(kHit, NiPoint3(9, 9, 9));
}

// The camera reaches the map's camera walls and the normal of the nearest
// wall of the paths along the diagonals around a point.
TEST_F(WorldInput, TheCameraFindsTheMapsWallsAndTheNearestWallsNormal) {
  ASSERT_EQ(ICameraWorld::GetCurrent(), world.get());
  EXPECT_EQ(world->GetCameraWallRoot(), nullptr);
  NiPointer<NiNode> spWalls = new NiNode;
  world->SetNamedRoot("camera_walls", spWalls);
  EXPECT_EQ(world->GetCameraWallRoot(), spWalls);

  NiNode* pkPaths = new NiNode;
  pkPaths->AttachChild(Wall(NiPoint3(2, 2, 0), NiPoint3(1, -1, 0), NiPoint3(0, 0, 2)));
  pkPaths->AttachChild(Wall(NiPoint3(-5, -5, 0), NiPoint3(1, -1, 0), NiPoint3(0, 0, 2)));
  pkPaths->Update(0.0f);
  world->SetNamedRoot("paths", pkPaths);
  NiPoint3 kNormal(9, 9, 9);
  ASSERT_TRUE(world->FindNearestWallNormal(NiPoint3(0, 0, 0), kNormal));
  EXPECT_NEAR(kNormal.x, -0.7071f, 1e-3f) << "the nearer wall faces back along its ray";
  EXPECT_NEAR(kNormal.y, -0.7071f, 1e-3f);
  EXPECT_NEAR(kNormal.z, 0.0f, 1e-3f);
  kNormal = NiPoint3(9, 9, 9);
  EXPECT_FALSE(world->FindNearestWallNormal(NiPoint3(0, 0, 100), kNormal));
  EXPECT_EQ(kNormal, NiPoint3(9, 9, 9));
}

TEST_F(WorldInput, TheViewFitsTheScreenAboutItsCentre) {
  services.screenWidth = 1280;
  services.screenHeight = 720;
  NiPointer<NiCamera> spCamera = new NiCamera;
  spCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 1000.0f, false));
  QdWorld::AdjustCameraAspectRatio(spCamera);
  EXPECT_NEAR(spCamera->GetViewFrustum().m_fLeft, -0.888889f, 1e-6f);
  EXPECT_NEAR(spCamera->GetViewFrustum().m_fRight, 0.888889f, 1e-6f);
  EXPECT_EQ(spCamera->GetViewFrustum().m_fTop, 0.5f);
}

namespace {

class WaveServices : public RecordingWorldServices {
 public:
  NiPointer<NiAVObject> MakeParticle(const std::string& kName, float) override {
    made.push_back(kName);
    return new NiNode;
  }
  std::vector<std::string> made;
};

}  // namespace

TEST(WorldWaves, AnActorOverWaterWithinReachGetsTheEffectOfItsPace) {
  ClientServicesRecorder kClientServices;
  WaveServices kServices;
  QdWorld kWorld;
  NiNode* pkRoot = new NiNode;
  NiTriShape* pkWater = WorldInputWall(NiPoint3(0, 0, 0), NiPoint3(50, 0, 0), NiPoint3(0, 50, 0));
  pkWater->SetName("water");
  pkRoot->AttachChild(pkWater);
  pkRoot->Update(0.0f);
  kWorld.SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
  kWorld.AddWaveEffect("water", "ef_stop", "ef_move");
  NiPointer<QdActor> spActor = new QdActor;
  spActor->SetTranslate(NiPoint3(0, 0, 20), true);
  spActor->NiAVObject::Update(0.0f, true);
  kWorld.UpdateWaveEffect(spActor, false);
  kWorld.UpdateWaveEffect(spActor, true);
  EXPECT_EQ(kServices.made, (std::vector<std::string>{"ef_stop", "ef_move"}));
  ASSERT_EQ(kWorld.GetParticles().size(), 2u);
  const NiPoint3 kAt = kWorld.GetParticles().begin()->second->GetTranslate();
  EXPECT_FLOAT_EQ(kAt.z, 2.0f) << "just above the surface";
  spActor->SetTranslate(NiPoint3(0, 0, 30), true);
  spActor->NiAVObject::Update(0.0f, true);
  kWorld.UpdateWaveEffect(spActor, false);
  EXPECT_EQ(kServices.made.size(), 2u) << "39 units down is out of reach";
}

namespace {

// The boss result screen choosing its reward.
class RewardChoiceServices : public RecordingWorldServices {
 public:
  bool IsBossResultState(int32_t iState) override { return iState == 5; }
};

}  // namespace

// While the boss reward is chosen a click picks up no unit, but a dropped
// item box under the cursor is still picked up.
TEST_F(WorldInput, DuringTheRewardChoiceOnlyADropBoxIsPickedUp) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  std::vector<std::string> kScripts;
  const auto kSavedScript = worldobject::Seams().callObjectScript;
  worldobject::Seams().callObjectScript = [&kScripts](const std::string& kFunction, QdIWorldObject*) {
    kScripts.push_back(kFunction);
    return true;
  };
  {
    RewardChoiceServices kChoosing;
    kChoosing.mouseX = 32;
    kChoosing.mouseY = 32;
    world->SetAttr(12);
    world->GetCameraMan().SetCamera(rendertest::DownwardCamera());
    WorldTestObject* pkUnit = PlaceAt(QdWorld::OGT_PUPPET, NiPoint3(0, 0, 0));
    pkUnit->AttachChild(Wall(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0)));
    pkUnit->NiAVObject::Update(0.0f);
    pkUnit->SetWorldObjectBase(new QdIWorldObjectBase);
    pkUnit->SetPickupScript("PickUnit");
    QdInput kClick = Key(2001, true);
    world->ProcessInput(&kClick);
    EXPECT_TRUE(kScripts.empty()) << "the unit waits for the reward choice";
    world->SetAttr(0);
    world->ProcessInput(&kClick);
    EXPECT_EQ(kScripts, std::vector<std::string>{"PickUnit"}) << "outside a boss ground";
    kScripts.clear();
    world->SetAttr(12);

    world->RemoveObject(pkUnit->GetGuid(), false);
    NiPointer<QdDropBox> spBox = new QdDropBox;
    spBox->AttachChild(Wall(NiPoint3(0, 0, 0), NiPoint3(2, 0, 0), NiPoint3(0, 2, 0)));
    spBox->NiAVObject::Update(0.0f);
    spBox->SetWorldObjectBase(new QdIWorldObjectBase);
    spBox->SetPickupScript("PickBox");
    NiPoint3 kAt(0, 0, 0);
    QdWorld::SAddObjectInfo kInfo{Kt::GUID::Create(), spBox, &kAt, QdWorld::OGT_DROPBOX};
    ASSERT_TRUE(world->AddObject(kInfo));
    world->ProcessInput(&kClick);
    EXPECT_EQ(kScripts, std::vector<std::string>{"PickBox"});
  }
  QdWorldServices::Set(&services);
  worldobject::Seams().callObjectScript = kSavedScript;
}
