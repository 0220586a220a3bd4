/*
 * Builds small maps in memory, hands them to the world and checks the node tree that comes out:
 * named groups, placement by entity type, and what becomes of lights, cameras, physics, puppets
 * and entity errors. Tests with models share one path: NIF files are written to disk, entities
 * naming them join the fixture's scene, BuildGsaScene runs, and the results are looked up by name
 * below the scene root. What an entity carries into the world is set on it before the build. Sound
 * backend, world services and entity error list outlive a world, so tests that touch them put them
 * back.
 */
#include <gtest/gtest.h>

#include "client/world/camera/QdCameraMan.h"
#include "client/world/render/QdDrawWorld.h"
#include "client/world/QdPuppet.h"
#include "client/world/tests/WorldFixture.h"
#include "client/world/scene/QdSceneNames.h"
#include "client/world/scene/QdSceneServices.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/entity/NiActorComponent.h"
#include "engine/entity/NiCameraComponent.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiGeneralComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiLightComponent.h"
#include "engine/entity/NiScene.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/physics/NiPhysXKinematicSrc.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"

namespace {

// Adds an entity builder and a scene to WorldFixture, which supplies the world pointer, the temp
// folder, WriteScene and the recorded client services used below.
class WorldSceneSkeleton : public WorldFixture {
 protected:
  // GoogleTest makes a new fixture object for each test, so the world filled in here is fresh at
  // the start of a test body. A test may still replace it or end it early through the same
  // pointer.
  WorldSceneSkeleton() { world = std::make_unique<QdWorld>(); }

  // Makes an entity with a type and a transformation component, which later SetPoint3 calls on
  // TRANSLATION need, and puts it into the scene. Given a path it also gets a component named
  // Model with that file; an empty path leaves the component out. The returned pointer is for
  // further set-up before the build, not for deleting.
  NiGeneralEntity* SceneEntity(const char* pcName, const char* pcType, const std::string& kNif = "") {
    auto* pkEntity = new NiGeneralEntity(pcName, NiTemplateId(), 3);
    pkEntity->SetObjectType(pcType);
    pkEntity->AddComponent(new NiTransformationComponent, false);
    if (!kNif.empty()) {
      auto* pkFile = new NiGeneralComponent;
      pkFile->SetName("Model");
      // The property has to be declared before SetString can address it by the same name.
      pkFile->AddProperty("NIF File Path", "NIF File Path", NiEntityNames::STRING, NiEntityNames::STRING, nullptr);
      pkFile->SetString("NIF File Path", kNif.c_str(), 0);
      pkEntity->AddComponent(pkFile, false);
    }
    scene->AddEntity(pkEntity);
    return pkEntity;
  }
  // Lists the child slots in array order, so comparing two lists checks order as well as names. An
  // empty slot and an unnamed child both give an empty string instead of being skipped; a hole
  // therefore shows up as a difference.
  std::vector<std::string> ChildNames(NiNode* pkNode) {
    std::vector<std::string> kNames;
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
      NiAVObject* pkChild = pkNode->GetAt(i);
      const char* pcName = pkChild != nullptr ? static_cast<const char*>(pkChild->GetName()) : nullptr;
      kNames.push_back(pcName != nullptr ? pcName : "");
    }
    return kNames;
  }
  // The root gets one plain child and no geometry, which is enough for a model that only has to be
  // loaded and placed. The returned path can go straight into SceneEntity.
  std::string WriteModel(const std::string& kName) {
    NiPointer<NiNode> spModel = new NiNode;
    spModel->AttachChild(new NiNode);
    return WriteScene(kName, {spModel});
  }

  NiPointer<NiScene> scene = new NiScene("map");
};

}  // namespace

TEST_F(WorldSceneSkeleton, WithoutABaseObjectEveryGroupIsMade) {
  // The scene holds no entities and so no base model: the 20 groups expected below must come from
  // the build itself, in this order.
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiNode* pkRoot = world->GetSceneRoot();
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_STREQ(static_cast<const char*>(pkRoot->GetName()), "Scene Root");
  const std::vector<std::string> kExpected = {
      "paths", "physx", "char_spawns", "camera_walls", "sky_boxes", "triggers", "traps", "waters", "ladders", "ropes",
      "rooms", "optimize_0", "optimize_1", "optimize_2", "permission_area", "STATIC_NODE_ROOT",
      "ROOM_GROUP_ROOT", "SELECTIVE_NODE_ROOT", "DYNAMIC_NODE_ROOT", "lights"};
  EXPECT_EQ(ChildNames(pkRoot), kExpected);
  // Object groups are missing from the list above because they hang one level deeper, below the
  // dynamic root.
  EXPECT_EQ(world->GetObjectGroup(0)->GetParent(), world->GetDynamicNodeRoot());
  EXPECT_TRUE(world->GetPathRoot()->GetAppCulled()) << "paths are hidden";
  ASSERT_NE(world->GetLadderRoot(), nullptr);
  EXPECT_EQ(world->GetLadderRoot(), pkRoot->FindByName("ladders"));
  NiNode* pkPhysX = NiDynamicCast<NiNode>(pkRoot->FindByName("physx"));
  ASSERT_NE(pkPhysX, nullptr);
  EXPECT_EQ(pkPhysX->GetArrayCount(), 1u) << "an empty physx group gets a child";
  // The check reports the empty groups to the map's author.
  EXPECT_EQ(clientServices.boxes.size(), 1u);
  // One box carries the whole report, so both empty groups are searched for in the same text.
  EXPECT_NE(clientServices.boxes[0].find("char_spawns hasn't child node."), std::string::npos);
  EXPECT_NE(clientServices.boxes[0].find("paths hasn't child node."), std::string::npos);
}

// The listener follows the scene with the particles, but only once a
// sound device is open.
TEST_F(WorldSceneSkeleton, TheSoundListenerJoinsTheParticleGroupOnlyWithAnOpenDevice) {
  RecordingSoundBackend backend;
  SoundDevice::Get().Reset();
  SoundDevice::Get().SetBackend(&backend);
  // Declared after the backend and therefore destroyed before it: the device lets go of the
  // backend while that still exists, also when an ASSERT leaves the test early.
  struct SRestore {
    ~SRestore() { SoundDevice::Get().SetBackend(nullptr); }
  } kRestore;
  NiPointer<NiMilesAudioSystem> spAudio = new NiMilesAudioSystem;
  NiAudioListener* pkListener = spAudio->GetListener();
  ASSERT_NE(pkListener, nullptr);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  EXPECT_EQ(pkListener->GetParent(), nullptr) << "no device: the listener stays out";
  // The listener is attached during a build, not by Startup. That is why a second scene is built
  // once the device is open, and the parent is checked only after it.
  ASSERT_TRUE(spAudio->Startup("redist"));
  ASSERT_TRUE(world->BuildGsaScene(new NiScene("second")));
  EXPECT_EQ(pkListener->GetParent(), world->GetObjectGroup(QdWorld::OGT_PARTICLE));
  EXPECT_STREQ(static_cast<const char*>(pkListener->GetName()), "sound_listener");
  // Shut down here, while the recording backend is still installed; kRestore takes it away at the
  // end of the scope.
  spAudio->Shutdown();
}

// The program's trails hang under the world's particle group while the
// world lives.
TEST_F(WorldSceneSkeleton, TheTrailNodeHangsUnderTheParticleGroup) {
  ASSERT_TRUE(world->BuildGsaScene(scene));
  QdTrailNodeMan* pkTrails = QdTrailNodeMan::GetInstance();
  ASSERT_NE(pkTrails, nullptr);
  EXPECT_EQ(pkTrails->GetParent(), world->GetObjectGroup(QdWorld::OGT_PARTICLE));
  // The scene's drawing shows the trails in their own pass only.
  EXPECT_EQ(static_cast<QdDrawWorld&>(*world).GetTrailRoot(), pkTrails);
  EXPECT_TRUE(pkTrails->GetAppCulled());
  // The world has to end inside the test to show that the trail node's instance goes with it. The
  // instance is asked for again, as pkTrails may point to a node that is gone.
  world.reset();
  EXPECT_EQ(QdTrailNodeMan::GetInstance(), nullptr);
}

// Five entities cover five outcomes. An Object with a mid model becomes a LOD node, a Trigger goes
// into its group, a missing file keeps both an Object and a Trigger out of the tree but is
// reported for the Trigger alone, and a BaseObject without a file must add no error.
TEST_F(WorldSceneSkeleton, ModelEntitiesArePlacedByType) {
  const std::string kTree = WriteModel("tree.nif");
  // No entity mentions this file. Its name alone ties it to the tree, tree.nif to tree_mid.nif,
  // and the LOD node checked below depends on it being there.
  WriteModel("tree_mid.nif");
  WriteModel("gate.nif");
  NiGeneralEntity* pkTree = SceneEntity("tree_1", "Object", kTree);
  pkTree->SetPoint3(NiTransformationComponent::TRANSLATION, NiPoint3(10, 20, 0), 0);
  // The value is text. Even with it set, the tree is expected directly below the static root and
  // not in optimize_1.
  pkTree->SetOptimization("1");
  NiGeneralEntity* pkGate = SceneEntity("trg_gate", "Trigger", temp / "gate.nif");
  pkGate->SetPoint3(NiTransformationComponent::TRANSLATION, NiPoint3(5, 0, 0), 0);
  // A hidden entity is still placed: it can be found by name below, and the hiding arrives as the
  // node's culled flag.
  pkGate->SetHidden(true);
  SceneEntity("broken", "Object", temp / "missing.nif");
  SceneEntity("broken_gate", "Trigger", temp / "missing.nif");
  SceneEntity("ignored", "BaseObject");
  ASSERT_TRUE(world->BuildGsaScene(scene));

  NiNode* pkRoot = world->GetSceneRoot();
  NiLODNode* pkLOD = NiDynamicCast<NiLODNode>(pkRoot->FindByName("tree_1"));
  ASSERT_NE(pkLOD, nullptr) << "a mid model beside it";
  EXPECT_EQ(pkLOD->GetParent(), world->GetStaticNodeRoot()) << "a still prop of the map";
  EXPECT_EQ(pkLOD->GetTranslate(), NiPoint3(10, 20, 0));
  EXPECT_NE(pkLOD->FindByName("tree_1_mid"), nullptr);

  NiAVObject* pkPlacedGate = pkRoot->FindByName("trg_gate");
  ASSERT_NE(pkPlacedGate, nullptr);
  EXPECT_STREQ(static_cast<const char*>(pkPlacedGate->GetParent()->GetName()), "triggers");
  EXPECT_TRUE(pkPlacedGate->GetAppCulled());
  EXPECT_EQ(pkRoot->FindByName("broken"), nullptr) << "a shared model that cannot be had is logged";
  EXPECT_EQ(pkRoot->FindByName("broken_gate"), nullptr);
  ASSERT_EQ(clientServices.errors.size(), 1u) << "a trigger's own file is reported";
  // The flags in the text tell which entity failed: Trigger:1 belongs to broken_gate, so the
  // missing file of the Object broken is not the one reported.
  EXPECT_NE(clientServices.errors[0].find("nif file faild(UsePhysX:0, Trigger:1)"), std::string::npos);
}

namespace {

// The alpha group on the first alpha property below a placed entity.
int32_t PlacedAlphaGroup(NiNode* pkRoot, const char* pcName) {
  NiAVObject* pkPlaced = pkRoot->FindByName(pcName);
  auto* pkNode = NiDynamicCast<NiNode>(pkPlaced);
  // The value -99 stands for each way of finding nothing: no such entity, not a node, no first
  // child, or no alpha property. A plain 0 would not do, because 0 is the group expected for
  // rock_4.
  if (pkNode == nullptr || pkNode->GetArrayCount() == 0 || pkNode->GetAt(0) == nullptr) return -99;
  auto* pkAlpha = static_cast<NiAlphaProperty*>(pkNode->GetAt(0)->FindProperty(NiProperty::ALPHA));
  return pkAlpha != nullptr ? pkAlpha->GetExtraValue() : -99;
}

}  // namespace

// The alpha group goes on the shared model before it is cloned: a later
// entity of the model without a group of its own takes the one set last.
TEST_F(WorldSceneSkeleton, AnEntitysAlphaGroupStaysOnItsSharedModel) {
  NiPointer<NiNode> spRock = new NiNode;
  // A single triangle: three vertices and the indices 0, 1, 2. The arrays are handed to the shape
  // data and not freed here.
  auto* pkShape = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1,
                                                    new uint16_t[3]{0, 1, 2}));
  pkShape->AttachProperty(new NiAlphaProperty);
  spRock->AttachChild(pkShape);
  const std::string kRock = WriteScene("rock.nif", {spRock});
  // The three entities name one file and so share one model. The first sets 3, the empty text of
  // the second sets nothing, and 9 is refused, so the 3 is still on the model when the second and
  // third copies are made.
  SceneEntity("rock_1", "Object", kRock)->SetAlphaGroup("3");
  SceneEntity("rock_2", "Object", kRock)->SetAlphaGroup("");
  SceneEntity("rock_3", "Object", kRock)->SetAlphaGroup("9");
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiNode* pkRoot = world->GetSceneRoot();
  EXPECT_EQ(PlacedAlphaGroup(pkRoot, "rock_1"), 3);
  EXPECT_EQ(PlacedAlphaGroup(pkRoot, "rock_2"), 3) << "the group set last on the shared model";
  EXPECT_EQ(PlacedAlphaGroup(pkRoot, "rock_3"), 3) << "out of range changes nothing";
  // Here SetAlphaGroup is not called, which differs from calling it with an empty text: the
  // untouched group counts as 0 and is written to the model, where the empty one leaves the
  // model's 3 alone.
  SceneEntity("rock_4", "Object", kRock);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  EXPECT_EQ(PlacedAlphaGroup(world->GetSceneRoot(), "rock_4"), 0) << "an entity's own group of 0";
}

// A scene without camera walls keeps the ones found before; every other
// group absent is left empty.
TEST_F(WorldSceneSkeleton, CameraWallsStayUntilAnotherSceneHasThem) {
  NiPointer<NiNode> spFirst = new NiNode;
  NiNode* pkWalls = new NiNode;
  pkWalls->SetName("camera_walls");
  spFirst->AttachChild(pkWalls);
  NiNode* pkPaths = new NiNode;
  pkPaths->SetName("paths");
  spFirst->AttachChild(pkPaths);
  // InitNodeGroups is called directly on hand-made roots, so the groups it finds are exactly the
  // ones attached here and no build adds others.
  ASSERT_TRUE(world->InitNodeGroups(spFirst));
  EXPECT_EQ(world->GetCameraWallRoot(), pkWalls);
  EXPECT_TRUE(pkWalls->GetAppCulled());
  EXPECT_EQ(world->GetPathRoot(), pkPaths);
  NiPointer<NiNode> spBare = new NiNode;
  // The same call treats the two missing groups differently: the path root becomes null, the wall
  // root keeps pointing into the first tree. spFirst still holds that tree, so the pointer is good
  // for the comparison.
  ASSERT_TRUE(world->InitNodeGroups(spBare));
  EXPECT_EQ(world->GetCameraWallRoot(), pkWalls);
  EXPECT_EQ(world->GetPathRoot(), nullptr);
  NiPointer<NiNode> spSecond = new NiNode;
  NiNode* pkOtherWalls = new NiNode;
  pkOtherWalls->SetName("camera_walls");
  spSecond->AttachChild(pkOtherWalls);
  ASSERT_TRUE(world->InitNodeGroups(spSecond));
  EXPECT_EQ(world->GetCameraWallRoot(), pkOtherWalls);
}

TEST_F(WorldSceneSkeleton, ABaseModelBecomesTheSelectiveRoot) {
  NiPointer<NiNode> spBase = new NiNode;
  NiNode* pkPaths = new NiNode;
  pkPaths->SetName("paths");
  pkPaths->AttachChild(new NiNode);
  pkPaths->SetTranslate(NiPoint3(1, 0, 0));
  spBase->AttachChild(pkPaths);
  const std::string kBase = WriteScene("base.nif", {spBase});
  // A base whose file is missing must not end the search: the second BaseObject, which can be
  // loaded, is the one that counts.
  SceneEntity("first", "BaseObject", temp / "missing_base.nif");
  NiGeneralEntity* pkBase = SceneEntity("base", "BaseObject", kBase);
  pkBase->SetPoint3(NiTransformationComponent::TRANSLATION, NiPoint3(100, 0, 0), 0);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiNode* pkRoot = world->GetSceneRoot();
  // The root's name tells the two ways of building apart. Without a base model it is Scene Root;
  // with one the root has no name and the loaded model hangs below it as the selective root.
  EXPECT_EQ(pkRoot->GetName(), NiFixedString()) << "a new unnamed root";
  ASSERT_NE(world->GetSelectiveNodeRoot(), nullptr);
  EXPECT_EQ(world->GetSelectiveNodeRoot()->GetParent(), pkRoot);
  EXPECT_EQ(QdWorld::CountChildrenByName(world->GetSelectiveNodeRoot(), "paths", false), 1u) << "no second paths node";
  NiNode* pkLoadedPaths = world->GetPathRoot();
  ASSERT_NE(pkLoadedPaths, nullptr);
  EXPECT_EQ(pkLoadedPaths->GetParent(), world->GetSelectiveNodeRoot());
  // The shift is on the loaded child itself: 1 from the file plus 100 from the base entity gives
  // 101.
  EXPECT_FLOAT_EQ(pkLoadedPaths->GetTranslate().x, 101.0f) << "offset by the base's translation";
}

// With a base model every light of the scene, those of the placed models
// too, moves below the light root where it stands; without one a model
// keeps its own.
TEST_F(WorldSceneSkeleton, WithABaseModelEveryLightMovesBelowTheLightRoot) {
  for (const bool bBase : {true, false}) {
    // World and scene are replaced in each round, so the second round, without a base, starts with
    // nothing from the first.
    world = std::make_unique<QdWorld>();
    scene = new NiScene("map");
    NiPointer<NiNode> spBase = new NiNode;
    auto* pkBaseLight = new NiPointLight;
    pkBaseLight->SetName("base_lamp");
    spBase->AttachChild(pkBaseLight);
    NiPointer<NiNode> spModel = new NiNode;
    auto* pkModelLight = new NiPointLight;
    // The light stands 3 above its model's origin and the entity is placed at (10, 0, 0). Once the
    // light hangs below the light root instead of the post, its own translation has to be (10, 0,
    // 3) for it to stay in place.
    pkModelLight->SetTranslate(NiPoint3(0, 0, 3));
    spModel->AttachChild(pkModelLight);
    const std::string kModel = WriteScene("lamp_post.nif", {spModel});
    if (bBase) SceneEntity("base", "BaseObject", WriteScene("base.nif", {spBase}));
    NiGeneralEntity* pkPostEntity = SceneEntity("post_1", "Deco", kModel);
    pkPostEntity->SetPoint3(NiTransformationComponent::TRANSLATION, NiPoint3(10, 0, 0), 0);
    ASSERT_TRUE(world->BuildGsaScene(scene));
    NiNode* pkRoot = world->GetSceneRoot();
    auto* pkLights = NiDynamicCast<NiNode>(pkRoot->FindByName("lights"));
    auto* pkPost = NiDynamicCast<NiNode>(pkRoot->FindByName("post_1"));
    ASSERT_NE(pkLights, nullptr);
    ASSERT_NE(pkPost, nullptr);
    // Looks at direct children only, so a light counts for the post or for the light root by its
    // immediate parent.
    const auto Lights = [](NiNode* pkNode) {
      std::vector<NiLight*> kFound;
      for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
        if (auto* pkLight = NiDynamicCast<NiLight>(pkNode->GetAt(i))) kFound.push_back(pkLight);
      }
      return kFound;
    };
    EXPECT_EQ(Lights(pkPost).size(), bBase ? 0u : 1u) << bBase;
    const std::vector<NiLight*> kMoved = Lights(pkLights);
    // An ASSERT, because both entries are read next. Their order matters too: the base model's
    // light comes first, the placed model's second.
    ASSERT_EQ(kMoved.size(), bBase ? 2u : 0u) << bBase;
    if (bBase) {
      EXPECT_EQ(kMoved[0]->GetName(), NiFixedString("base_lamp"));
      EXPECT_EQ(kMoved[1]->GetTranslate(), NiPoint3(10, 0, 3)) << "where it stood";
    }
  }
}

TEST_F(WorldSceneSkeleton, CountingChildrenByName) {
  NiPointer<NiNode> spRoot = new NiNode;
  // Three children, each with an inner node of the same name. Without recursion 3 are counted;
  // with it 3 + 3 = 6, so the count has to go on below a node that already matched. A null root
  // counts as 0.
  for (int i = 0; i < 3; ++i) {
    NiNode* pkChild = new NiNode;
    pkChild->SetName("physx");
    spRoot->AttachChild(pkChild);
    NiNode* pkInner = new NiNode;
    pkInner->SetName("physx");
    pkChild->AttachChild(pkInner);
  }
  EXPECT_EQ(QdWorld::CountChildrenByName(spRoot, "physx", false), 3u);
  EXPECT_EQ(QdWorld::CountChildrenByName(spRoot, "physx", true), 6u);
  EXPECT_EQ(QdWorld::CountChildrenByName(nullptr, "physx", true), 0u);
}

TEST_F(WorldSceneSkeleton, PhysicsOfAModelJoinsTheMap) {
  NiPointer<NiNode> spModel = new NiNode;
  NiNode* pkBody = new NiNode;
  pkBody->SetName("body");
  spModel->AttachChild(pkBody);
  NiPointer<NiPhysXScene> spPhysics = new NiPhysXScene;
  // The physics source refers to a node of the model written beside it, so both go into one file
  // and the link between them has to survive the loading.
  spPhysics->AddSource(new NiPhysXKinematicSrc(pkBody, nullptr));
  const std::string kGate = WriteScene("gate_physx.nif", {spModel, spPhysics});
  NiGeneralEntity* pkGate = SceneEntity("trg_gate", "Trigger", kGate);
  pkGate->SetUsePhysX(true);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiPhysXScene* pkMap = world->GetPhysXScene();
  ASSERT_NE(pkMap, nullptr);
  ASSERT_EQ(pkMap->GetSourceCount(), 1u);
  NiPhysXRigidBodySrc* pkSource = NiDynamicCast<NiPhysXRigidBodySrc>(pkMap->GetSourceAt(0));
  ASSERT_NE(pkSource, nullptr);
  ASSERT_NE(pkSource->GetSource(), nullptr);
  // The file called this node body. The source in the map has to refer to the placed copy, which
  // carries the entity's name.
  EXPECT_STREQ(static_cast<const char*>(pkSource->GetSource()->GetName()), "trg_gate") << "named after its entity";
  EXPECT_EQ(NiDynamicCast<NiLODNode>(world->GetSceneRoot()->FindByName("trg_gate")), nullptr);
}

// A still prop's geometry is marked as never moving, and its components
// reach the placed node.
TEST_F(WorldSceneSkeleton, AStillPropIsMarkedStaticAndGetsItsComponents) {
  NiPointer<NiNode> spModel = new NiNode;
  spModel->AttachChild(new NiTriShape(3, new NiPoint3[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, nullptr, nullptr, nullptr,
                                      0, 0, 1, new uint16_t[3]{0, 1, 2}));
  const std::string kRock = WriteScene("rock.nif", {spModel});
  NiGeneralEntity* pkRock = SceneEntity("rock_1", "Object", kRock);
  auto* pkLod = new NiGeneralComponent;
  pkLod->SetName("Use Update Lod");
  pkLod->AddProperty("Value", "Value", NiEntityNames::INTEGER, NiEntityNames::INTEGER, nullptr);
  pkLod->SetInt("Value", 0, 0);
  pkRock->AddComponent(pkLod, false);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiNode* pkPlaced = NiDynamicCast<NiNode>(world->GetSceneRoot()->FindByName("rock_1"));
  ASSERT_NE(pkPlaced, nullptr);
  EXPECT_EQ(pkPlaced->GetParent(), world->GetStaticNodeRoot());
  EXPECT_NE(pkPlaced->GetExtraData("USE_UPDATE_LOD"), nullptr);
  // No component of this test asks for DETACH_GLOWMAP; it is expected on the placed node all the
  // same, unlike USE_UPDATE_LOD, which comes from the component added above.
  EXPECT_NE(pkPlaced->GetExtraData("DETACH_GLOWMAP"), nullptr);
  auto* pkShape = NiDynamicCast<NiGeometry>(pkPlaced->GetAt(0));
  ASSERT_NE(pkShape, nullptr);
  // The markers sit on the geometry below the placed node, not on the node, hence the step to its
  // first child.
  EXPECT_EQ(pkShape->GetMarkerA(), 1);
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
}

namespace {

// Is the current sound manager for as long as it lives, and leaves none current afterwards rather
// than an earlier one. Added sounds are accepted without being stored; removals are counted.
class RecordingEnvSounds : public QdSceneSoundMan {
 public:
  RecordingEnvSounds() { SetCurrent(this); }
  ~RecordingEnvSounds() override { SetCurrent(nullptr); }
  bool AddEnvSound(const char*, float, float, float, const NiPoint3&, bool, float, bool) override { return true; }
  void RemoveAllEnvSound() override { ++removals; }
  int removals = 0;
};

}  // namespace

// The map's main camera becomes the camera manager's current camera under
// its entity's name, with the manager back in its plain mode.
TEST_F(WorldSceneSkeleton, TheMainCameraGoesToTheWorldsCameraManager) {
  QdCameraMan& kCameras = world->GetCameraMan();
  // Starts in another mode, so that CAMERA_NONE after the build proves a change and not just the
  // state the manager began with.
  kCameras.SetCameraMode(QdCameraMan::CAMERA_FREE, nullptr, nullptr);
  SceneEntity("Eye", "MainCamera")->AddComponent(new NiCameraComponent, false);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiCamera* pkEye = kCameras.FindCamera("Eye");
  ASSERT_NE(pkEye, nullptr);
  EXPECT_EQ(kCameras.GetCamera(), pkEye);
  EXPECT_EQ(kCameras.GetCameraModeType(), QdCameraMan::CAMERA_NONE);
  EXPECT_EQ(pkEye->GetViewFrustum().m_fFar, 20000.0f);
  EXPECT_EQ(pkEye->GetParent(), world->GetSceneRoot());
}

// The last minimap camera entity is the map's minimap camera and the
// table's "default"; each is in the table under its name. A new load starts
// without the last map's minimap cameras and environment sounds.
TEST_F(WorldSceneSkeleton, MinimapCamerasByNameAndTheLastAsDefault) {
  for (const char* pcName : {"north", "south"}) {
    SceneEntity(pcName, "MinimapCamera")->AddComponent(new NiCameraComponent, false);
  }
  ASSERT_TRUE(world->BuildGsaScene(scene));
  NiCamera* pkNorth = world->FindMiniMapCamera("north");
  NiCamera* pkSouth = world->FindMiniMapCamera("south");
  ASSERT_NE(pkNorth, nullptr);
  ASSERT_NE(pkSouth, nullptr);
  EXPECT_EQ(world->GetMiniMapCamera(), pkSouth);
  EXPECT_EQ(world->FindMiniMapCamera("default"), pkSouth);
  // An unknown name and a null name are both answered with false; a known name then moves the
  // current camera from south to north.
  EXPECT_FALSE(world->SetMiniMapCamera("east"));
  EXPECT_FALSE(world->SetMiniMapCamera(nullptr));
  EXPECT_TRUE(world->SetMiniMapCamera("north"));
  EXPECT_EQ(world->GetMiniMapCamera(), pkNorth);

  // Made only now, so that the count begins with LoadGsa and the build above does not add to it.
  RecordingEnvSounds kSounds;
  // The file does not exist and the load fails, yet the old map's minimap cameras and sounds are
  // already gone: the clearing comes before the file is read.
  EXPECT_FALSE(world->LoadGsa("no_such_map.gsa"));
  EXPECT_EQ(kSounds.removals, 1);
  EXPECT_EQ(world->FindMiniMapCamera("north"), nullptr);
}

// The map's author reads the entity errors of a load before its physics
// among the entity errors, and again after it among the progress lines; a
// new load forgets those of the last one.
TEST_F(WorldSceneSkeleton, EntityErrorsAreLoggedTwiceAndOnlyByTheirOwnLoad) {
  // The error list is shared by the whole program. Clearing it first makes rock_1 error 0, the
  // index the texts below contain; clearing it last, also after a failed ASSERT, keeps the error
  // out of later tests.
  struct SClear {
    SClear() { QdGetEntityErrors()->ClearErrors(); }
    ~SClear() { QdGetEntityErrors()->ClearErrors(); }
  } kClear;
  QdGetEntityErrors()->ReportError("bad value", "not a number", "rock_1", "Scale");
  {
    // Both channels are captured into one text, so the order of the two listings can be read from
    // their positions. The next block captures 9 alone to show which listing belongs there.
    EngineLogCapture kLog({9, 17});
    ASSERT_TRUE(world->BuildGsaScene(scene));
    const std::string kText = kLog.Text();
    const size_t uiFirst = kText.find("[QdWorld] LoadGsa 0 error, rock_1,Scale,bad value,not a number\n");
    const size_t uiAgain = kText.find("QdWorld:LoadGsa Error 0, rock_1,Scale,bad value,not a number");
    ASSERT_NE(uiFirst, std::string::npos);
    ASSERT_NE(uiAgain, std::string::npos);
    EXPECT_LT(uiFirst, uiAgain);
  }
  {
    EngineLogCapture kErrorChannel(9);
    // The error was reported once and is listed again here: building a scene does not empty the
    // list. LoadGsa does, even for a file that is missing.
    ASSERT_TRUE(world->BuildGsaScene(scene));
    EXPECT_TRUE(kErrorChannel.Saw("[QdWorld] LoadGsa 0 error, rock_1,Scale,bad value,not a number\n"));
    EXPECT_FALSE(kErrorChannel.Saw("QdWorld:LoadGsa Error 0")) << "the second listing is a progress line";
  }

  EXPECT_FALSE(world->LoadGsa("no_such_map.gsa"));
  NiEntityErrorCollector* pkErrors = QdGetEntityErrors();
  // The failed load may leave errors of its own, so the list need not be empty; it must just not
  // hold rock_1.
  for (uint32_t i = 0; i < pkErrors->GetErrorCount(); ++i) {
    EXPECT_NE(pkErrors->GetEntityName(i), NiFixedString("rock_1")) << "the last map's error is gone";
  }
}

namespace {

// Puppet files: "Puppet\\mill.xml" is a puppet around one model node; any
// other file makes none.
class MillPuppetServices : public RecordingWorldServices {
 public:
  QdIXmlObject* CreateXmlObjectFromFile(const std::string& kPath) override {
    // The entity's path begins with XML\, the path asked for here does not: that folder is taken
    // off on the way. The null for other files is what makes the entity named broken fail.
    if (kPath != "Puppet\\mill.xml") return nullptr;
    auto* pkPuppet = new QdPuppet;
    NiNode* pkModel = new NiNode;
    pkModel->SetName("mill_model");
    pkPuppet->AttachChild(pkModel);
    return pkPuppet;
  }
};

// Differs from SceneEntity in that the actor component and the Puppet File component, in place of
// a Model one, make the entity a puppet.
NiGeneralEntity* AddPuppetEntity(NiScene& kScene, const char* pcName, const char* pcXml) {
  auto* pkEntity = new NiGeneralEntity(pcName, NiTemplateId(), 3);
  pkEntity->SetObjectType("Object");
  pkEntity->AddComponent(new NiTransformationComponent, false);
  pkEntity->AddComponent(new NiActorComponent, false);
  auto* pkXml = new NiGeneralComponent;
  pkXml->SetName("Puppet File");
  pkXml->AddProperty("Actor Xml Path", "Actor Xml Path", NiEntityNames::STRING, NiEntityNames::STRING, nullptr);
  pkXml->SetString("Actor Xml Path", pcXml, 0);
  pkEntity->AddComponent(pkXml, false);
  kScene.AddEntity(pkEntity);
  return pkEntity;
}

}  // namespace

// A lamp of the map shines on the model of a puppet entity; a puppet the
// world cannot make leaves nothing for the lamp to light.
TEST_F(WorldSceneSkeleton, LightsReachThePuppetsMadeFromActorEntities) {
  {
    MillPuppetServices kPuppets;
    NiGeneralEntity* pkMill = AddPuppetEntity(*scene, "mill", "XML\\Puppet\\mill.xml");
    NiGeneralEntity* pkBroken = AddPuppetEntity(*scene, "broken", "XML\\Puppet\\none.xml");
    NiGeneralEntity* pkLamp = SceneEntity("lamp", "Light");
    auto* pkLightPart = new NiLightComponent;
    pkLightPart->SetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, pkMill, 0);
    // The lamp names two entities, the second of which gets no puppet. Its affected list must then
    // have one node and no empty place for the other.
    pkLightPart->SetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, pkBroken, 1);
    pkLamp->AddComponent(pkLightPart, false);
    ASSERT_TRUE(world->BuildGsaScene(scene));

    NiObject* pkObject = nullptr;
    // The build leaves the object it made for an entity on the entity itself; the light is fetched
    // from there.
    ASSERT_TRUE(pkLamp->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, 0));
    auto* pkLight = NiDynamicCast<NiLight>(pkObject);
    ASSERT_NE(pkLight, nullptr);
    ASSERT_EQ(pkLight->GetAffectedNodeList().GetSize(), 1u);
    NiNode* pkLit = pkLight->GetAffectedNodeList().Get(pkLight->GetAffectedNodeList().GetHeadPos());
    ASSERT_NE(pkLit, nullptr);
    EXPECT_STREQ(static_cast<const char*>(pkLit->GetName()), "mill_model");
    // Two steps up: from the model to its puppet, and from the puppet to the puppet group.
    EXPECT_EQ(pkLit->GetParent()->GetParent(), world->GetObjectGroup(QdWorld::OGT_PUPPET));
    EXPECT_EQ(pkLight->GetParent(), world->GetLightRoot());
    ASSERT_EQ(clientServices.boxes.size(), 2u) << "the broken puppet, and the empty groups";
    // The world ends while kPuppets is still alive, so whatever it asks of its services on the way
    // out finds them. After the block the fixture's own services are set again.
    world.reset();
  }
  QdWorldServices::Set(&services);
}

// Below shader model 3 a node takes five lights: the first five by name,
// whatever their order in the map.
TEST_F(WorldSceneSkeleton, TheLightPassGoesByTheLightsNames) {
  {
    MillPuppetServices kPuppets;
    NiGeneralEntity* pkMill = AddPuppetEntity(*scene, "mill", "XML\\Puppet\\mill.xml");
    std::vector<NiGeneralEntity*> kLamps;
    // The order is mixed on purpose of the check: taking the first five as listed would leave out
    // lamp_3, taking them by name leaves out lamp_6.
    for (const char* pcName : {"lamp_6", "lamp_2", "lamp_5", "lamp_1", "lamp_4", "lamp_3"}) {
      kLamps.push_back(SceneEntity(pcName, "Light"));
      auto* pkLightPart = new NiLightComponent;
      pkLightPart->SetEntityPointer(NiLightComponent::AFFECTED_ENTITIES, pkMill, 0);
      kLamps.back()->AddComponent(pkLightPart, false);
    }
    ASSERT_TRUE(world->BuildGsaScene(scene));
    for (NiGeneralEntity* pkLamp : kLamps) {
      SCOPED_TRACE(static_cast<const char*>(pkLamp->GetName()));
      NiObject* pkObject = nullptr;
      ASSERT_TRUE(pkLamp->GetObjectPointer(NiEntityNames::SCENE_ROOT_POINTER, pkObject, 0));
      auto* pkLight = NiDynamicCast<NiLight>(pkObject);
      ASSERT_NE(pkLight, nullptr);
      const bool bLast = std::string(pkLamp->GetName()) == "lamp_6";
      EXPECT_EQ(pkLight->GetAffectedNodeList().GetSize(), bLast ? 0u : 1u);
    }
    world.reset();
  }
  QdWorldServices::Set(&services);
}

// Only the physics scenes slaved to the map's are kept with a world
// object: one read along with an unshared model, or one without a
// snapshot, is not.
TEST_F(WorldSceneSkeleton, AWorldObjectKeepsOnlyThePhysicsSlavedToTheMap) {
  NiPointer<NiNode> spModel = new NiNode;
  spModel->AttachChild(new NiNode);
  NiPointer<NiPhysXScene> spPhysics = new NiPhysXScene;
  const std::string kCrate = WriteScene("crate.nif", {spModel, spPhysics});
  NiGeneralEntity* pkUnshared = SceneEntity("crate_unshared", "Object", kCrate);
  // The two crates fail for different reasons. This one reads its file unshared and gets the
  // physics scene along with the model without asking for physics; crate_physics asks for it, but
  // the scene written above has no snapshot.
  pkUnshared->SetUsePhysX(false);
  auto* pkShared = new NiGeneralComponent;
  pkShared->SetName("Shared Stream");
  pkShared->AddProperty("Use Shared Stream", "Use Shared Stream", NiEntityNames::BOOLEAN, NiEntityNames::BOOLEAN, nullptr);
  pkShared->SetBool("Use Shared Stream", false, 0);
  pkUnshared->AddComponent(pkShared, false);
  SceneEntity("crate_physics", "Object", kCrate)->SetUsePhysX(true);
  ASSERT_TRUE(world->BuildGsaScene(scene));
  for (const char* pcName : {"crate_unshared", "crate_physics"}) {
    SCOPED_TRACE(pcName);
    // The entry itself must exist and is checked before at() reads it; just its list of physics
    // scenes is empty.
    ASSERT_EQ(world->GetObjectEntries().count(pcName), 1u);
    EXPECT_TRUE(world->GetObjectEntries().at(pcName).kPhysXScenes.empty());
  }
}
