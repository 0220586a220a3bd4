/*
 * Builds small NIF scenes and XML map descriptions, loads them into a QdWorld through the
 * fixture's Load, and checks the scene graph, tables, cameras and recorded service calls that
 * result. WriteMapScene supplies the named nodes, light, level of detail node and cameras that the
 * descriptions refer to, and WorldXml wraps an XML body around that scene's path. Tests of the
 * post-load steps, the fog or the camera mode hand the world a scene built in memory or call one
 * loading step directly. The services and clientServices recorders gather calls and messages in
 * order, so a test that loads twice or wants one phase only clears them in between. Program-wide
 * values such as the camera frustum, the level of detail switch and the building seams are put
 * back by the tests that change them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "client/world/QdRope.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdSpotLight.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/scene/QdPSRoomGroup.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiBooleanExtraData.h"
#include "client/world/QdWorldElementFog.h"
#include "engine/particles/NiParticleSystem.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiPointLight.h"
#include "engine/scene/NiRangeLODData.h"
#include "engine/scene/NiTimeController.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdIInputManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Attaches the node before returning it, so the parent's reference keeps it alive and the raw
// pointer is good only as long as the parent is. The position is local to the parent; world
// positions follow at the next Update of the root.
NiNode* NamedNode(NiNode* pkParent, const char* pcName, const NiPoint3& kAt) {
  NiNode* pkNode = new NiNode;
  pkNode->SetName(pcName);
  pkNode->SetTranslate(kAt);
  pkParent->AttachChild(pkNode);
  return pkNode;
}

// The name goes on a holder node and the camera itself stays unnamed. The map test still finds the
// camera under that name, so the loader takes a camera's name from its parent. The camera is
// returned because the scene file also lists it as a top-level object.
NiCamera* PlacedCamera(NiNode* pkRoot, const char* pcHolder, const NiPoint3& kAt) {
  NiNode* pkHolder = NamedNode(pkRoot, pcHolder, kAt);
  NiCamera* pkCamera = new NiCamera;
  pkHolder->AttachChild(pkCamera);
  return pkCamera;
}

// A controller that animates nothing: the tests look only at its active flag and start time.
// Accepting any target lets it sit on a plain NiNode.
class LoadingStillController : public NiTimeController {
 public:
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

// The scene path comes before the body, so elements of the body can name objects of a scene that
// is already loaded. Text appended to the result lands after the closing root tag, which one test
// below relies on. Nothing is escaped, so the body must be well-formed XML.
std::string WorldXml(const std::string& kScene, const std::string& kBody) {
  return "<WORLD ID='w_test'><NIFPATH>" + kScene + "</NIFPATH>" + kBody + "</WORLD>";
}

}  // namespace

// Writes the scene most tests share and returns the path for NIFPATH or LoadNif. Names and
// positions here are part of the expectations below, so moving or renaming a node changes several
// tests at once.
std::string WorldFixture::WriteMapScene() {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("Scene Root");
  NamedNode(spRoot, "ground", NiPoint3(0.0f, 0.0f, 0.0f));
  NamedNode(spRoot, "paths", NiPoint3(0.0f, 0.0f, 0.0f));
  NamedNode(spRoot, "trg_gate", NiPoint3(50.0f, 0.0f, 0.0f));
  NiNode* pkHidden = NamedNode(spRoot, "hidden_gate", NiPoint3(60.0f, 0.0f, 0.0f));
  // This flag is the one difference in kind from trg_gate: a trigger on a node marked so is read
  // but not registered.
  pkHidden->AddExtraData("Hidden_Portal", new NiBooleanExtraData(true));
  // The two rope ends stand 100 apart along y, so a rope between them has a length, while a rope
  // from rope_a to itself has none and is refused.
  NamedNode(spRoot, "rope_a", NiPoint3(0.0f, 0.0f, 0.0f));
  NamedNode(spRoot, "rope_b", NiPoint3(0.0f, 100.0f, 0.0f));
  NamedNode(spRoot, "lamp_1", NiPoint3(5.0f, 5.0f, 0.0f));
  NiNode* pkLamps = NamedNode(spRoot, "lamp_group", NiPoint3(100.0f, 0.0f, 0.0f));
  // The light sits 10 along x inside a group at 100, so only a loader that keeps the world
  // position when it moves the light ends up at 110.
  NiPointLight* pkLight = new NiPointLight;
  pkLight->SetName("lamp_light");
  pkLight->SetTranslate(NiPoint3(10.0f, 0.0f, 0.0f));
  pkLamps->AttachChild(pkLight);
  NiLODNode* pkLOD = new NiLODNode;
  pkLOD->SetName("tree_lod");
  NiRangeLODData* pkRanges = new NiRangeLODData;
  pkRanges->SetRangeCount(3);
  pkLOD->SetLODData(pkRanges);
  spRoot->AttachChild(pkLOD);
  // The two cameras differ in height, 50 and 900, which lets a test tell from z alone which of
  // them the default main camera was copied from.
  NiCamera* pkFirst = PlacedCamera(spRoot, "MainCamera", NiPoint3(0.0f, -100.0f, 50.0f));
  NiCamera* pkSecond = PlacedCamera(spRoot, "MinimapCamera", NiPoint3(0.0f, 0.0f, 900.0f));
  // Works out the world transforms from the local ones set above before the scene is written.
  spRoot->Update(0.0f, true);
  // The map's physics, without actors.
  NiPointer<NiPhysXScene> spPhysics = new NiPhysXScene;
  // The order matters: the root node has to be the first object, since a file that starts with a
  // camera is refused as having no root node. The physics scene must be there too, even without
  // actors, or the load fails.
  return WriteScene("map.nif", {spRoot, pkFirst, pkSecond, spPhysics});
}

// Adds nothing to WorldFixture; a type of its own gives the tests below their own suite name.
class WorldLoading : public WorldFixture {};

TEST_F(WorldLoading, AMapSceneGivesRootsGroupsLightsAndCameras) {
  // The program-wide frustum the load sets goes back afterwards.
  struct KeptFrustum {
    // CameraFrustum() gives access to the shared value itself, so this copy is taken before the
    // load and the destructor assigns it back. A destructor also runs when an ASSERT leaves the
    // test early, which a line at the end would not.
    NiViewFrustum kFrustum = CameraFrustum();
    ~KeptFrustum() { CameraFrustum() = kFrustum; }
  } kKept;
  // The music serves as a witness: its play call is recorded only when the steps after the
  // description run.
  Load(WorldXml(WriteMapScene(), "<BGSOUND>bgm</BGSOUND>"));
  ASSERT_NE(world->GetSceneRoot(), nullptr);
  EXPECT_STREQ(static_cast<const char*>(world->GetSceneRoot()->GetName()), "DYNAMIC_NODE_ROOT");
  EXPECT_EQ(world->GetDynamicNodeRoot(), world->GetSceneRoot());
  ASSERT_NE(world->GetStaticNodeRoot(), nullptr);
  EXPECT_STREQ(static_cast<const char*>(world->GetStaticNodeRoot()->GetName()), "STATIC_NODE_ROOT");
  EXPECT_NE(world->GetRoomGroup(), nullptr);
  ASSERT_NE(world->GetPathRoot(), nullptr);
  // Each object group must exist, hang directly below the scene root and, as the check on group 12
  // shows, carry its index in its name.
  for (int32_t i = 0; i < QdWorld::OBJECT_GROUP_COUNT; ++i) {
    ASSERT_NE(world->GetObjectGroup(i), nullptr);
    EXPECT_EQ(world->GetObjectGroup(i)->GetParent(), world->GetSceneRoot());
  }
  EXPECT_STREQ(static_cast<const char*>(world->GetObjectGroup(12)->GetName()), "object_group_12");

  // The light moved below the light node and kept its place: (100 + 10, 0, 0).
  NiAVObject* pkLight = world->GetSceneRoot()->FindByName("lamp_light");
  ASSERT_NE(pkLight, nullptr);
  EXPECT_EQ(pkLight->GetParent(), world->GetLightRoot());
  EXPECT_FLOAT_EQ(pkLight->GetWorldTranslate().x, 110.0f);

  QdCameraMan& kCameras = world->GetCameraMan();
  EXPECT_NE(kCameras.FindCamera("MainCamera"), nullptr);
  NiCamera* pkMinimap = kCameras.FindCamera("MinimapCamera");
  ASSERT_NE(pkMinimap, nullptr);
  // No node of the file has this name: the load makes the camera itself and makes it the current
  // one.
  NiCamera* pkMain = kCameras.FindCamera("Def_MainCamera");
  ASSERT_NE(pkMain, nullptr);
  EXPECT_EQ(kCameras.GetCamera(), pkMain);
  EXPECT_NE(pkMain, pkMinimap) << "a copy of the last camera";
  // 900 is the height of MinimapCamera, the last camera in the file; a copy of MainCamera would
  // stand at 50.
  EXPECT_FLOAT_EQ(pkMain->GetWorldTranslate().z, 900.0f);
  EXPECT_FLOAT_EQ(pkMain->GetViewFrustum().m_fLeft, -0.5142857f);
  EXPECT_FLOAT_EQ(pkMain->GetViewFrustum().m_fFar, 40000.0f);
  // The main camera's frustum is the program-wide one, which the camera
  // manager gives the camera again every frame.
  kCameras.Update(0.016f);
  EXPECT_FLOAT_EQ(pkMain->GetViewFrustum().m_fLeft, -0.5142857f);
  // The left edge is -0.5142857 and the top edge 0.3857143. Their sizes divide to 4 / 3, so the
  // frustum fits a 4:3 picture.
  EXPECT_FLOAT_EQ(pkMain->GetViewFrustum().m_fTop, 0.3857143f);
  EXPECT_FLOAT_EQ(pkMain->GetViewFrustum().m_fFar, 40000.0f);

  // Taking the last recorded call checks the order as well: no other recorded service call may
  // follow the music.
  EXPECT_EQ(services.calls.back(), "play-bg:bgm") << "the steps after the description ran";
}

// The steps after the description run when nothing follows the root; a node
// after it (here a comment) is what the root hands on, and they never run.
TEST_F(WorldLoading, TheStepsAfterTheDescriptionRunOnlyWhenNothingFollowsTheRoot) {
  struct Case {
    const char* pcAfter;
    bool bRun;
  };
  // Both rows load the same map and differ only in what follows the closing root tag, so a
  // difference in the music can come only from there.
  for (const Case& kCase : {Case{"", true}, Case{"<!-- written by the editor -->", false}}) {
    // The recorder outlives a single load; without this the play call of the first row would still
    // be found in the second.
    services.calls.clear();
    Load(WorldXml(WriteMapScene(), "<BGSOUND>bgm</BGSOUND>") + kCase.pcAfter);
    const bool bPlayed =
        std::find(services.calls.begin(), services.calls.end(), "play-bg:bgm") != services.calls.end();
    EXPECT_EQ(bPlayed, kCase.bRun) << kCase.pcAfter;
  }
}

// Once loaded, every map has its spot light, switched off, and the
// animations of its scene start from time 0.
TEST_F(WorldLoading, AfterLoadingTheMapsAnimationsStartAndItsSpotLightWaitsSwitchedOff) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  world = std::make_unique<QdWorld>();
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkDoor = new NiNode;
  spRoot->AttachChild(pkDoor);
  NiPointer<LoadingStillController> spController = new LoadingStillController;
  spController->SetAnimType(NiTimeController::APP_INIT);
  // Switched off beforehand, so the active flag checked at the end can only have been set by the
  // post-load steps.
  spController->SetActive(false);
  // The controller hangs on a child rather than on the root, so starting the animations has to
  // walk down the scene to reach it.
  spController->SetTarget(pkDoor);
  NiNode* pkStatic = new NiNode;
  spRoot->AttachChild(pkStatic);
  world->SetSceneRoots(spRoot, pkStatic, nullptr, nullptr);
  // The rooms take the map's objects but those that ignore the portal system.
  NiPointer<QdPSRoomGroup> spRooms = new QdPSRoomGroup;
  world->SetRoomGroup(spRooms);
  // The third argument says whether the object ignores the portal system. The barrel does not and
  // ends up in the outdoor room; the crate below does and is left out of it.
  ASSERT_TRUE(world->AddEntityWorldObject("Object", "barrel", false, new NiNode, {}));
  ASSERT_TRUE(world->AddEntityWorldObject("Object", "crate", true, new NiNode, {}));
  world->RunPostLoadSteps();
  const QdRoomObjectMap& kOutdoor = spRooms->GetOutdoorRoom()->GetObjects();
  EXPECT_EQ(kOutdoor.count("barrel"), 1u);
  EXPECT_EQ(kOutdoor.count("crate"), 0u);
  EXPECT_TRUE(spController->GetActive());
  EXPECT_FLOAT_EQ(spController->GetStartTime(), 0.0f);
  ASSERT_NE(world->GetSpotLight(), nullptr);
  EXPECT_FALSE(world->IsSpotLightOn());
  // The light is tied to the scene root although it is off, so switching it on later needs no new
  // attachment.
  EXPECT_TRUE(world->GetSpotLight()->GetTextureEffect()->GetAffectedNodeList().FindPos(spRoot) != nullptr);
}

// The last steps leave the scene ready to draw: geometry told how its data
// changes and its draw flags reset, the program-wide level of detail as the
// map asks, glow maps of marked objects switched off in single mode only, and
// the damage numbers made. In single mode a map whose spot light is on keeps
// its glow maps.
TEST_F(WorldLoading, ThePostLoadStepsLeaveTheSceneReadyToDraw) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  // Puts the program-wide level back on every way out of the test, early ASSERT returns included.
  struct KeptLevel {
    int32_t iLevel = ClientSwitches().iWorldLODLevel;
    ~KeptLevel() { ClientSwitches().iWorldLODLevel = iLevel; }
  } kKept;
  // Each row is a description with the mode it runs in and the outcome. Without a WORLD_OBJECT_LOD
  // element the level becomes -1, with USE='0' it becomes 0. The glow map goes off only in the
  // second row, which is in single mode and has no spot light.
  struct SCase {
    const char* pcLod;
    bool bSingleMode;
    int32_t iLevel;
    bool bGlowKept;
  } kCases[] = {{"", false, -1, true},
                {"<WORLD_OBJECT_LOD USE='0'/>", true, 0, false},
                {"<SPOTLIGHT BGCOLOR='0, 0, 0'/>", true, -1, true}};
  for (const SCase& kCase : kCases) {
    SCOPED_TRACE(kCase.pcLod);
    services.singleMode = kCase.bSingleMode;
    // The description names no scene file, so the load leaves room for the scene built by hand
    // below, and the steps are then run on that one.
    Load(std::string("<WORLD ID='w'>") + kCase.pcLod + "</WORLD>");
    NiPointer<NiNode> spRoot = new NiNode;
    NiNode* pkMarked = new NiNode;
    // The mark sits on the parent node while the glow map belongs to the shape below it, so the
    // mark has to act on everything under the marked node.
    pkMarked->AddExtraData("DETACH_GLOWMAP", new NiBooleanExtraData(true));
    spRoot->AttachChild(pkMarked);
    auto* pkShape = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1,
                                                      new uint16_t[3]{0, 1, 2}));
    // Set to a value the steps must replace; the check below asks only that it is no longer
    // MUTABLE.
    pkShape->GetModelData()->SetConsistency(NiGeometryData::MUTABLE);
    auto* pkTexturing = new NiTexturingProperty;
    // The map has no texture, which is enough because only its enabled flag is read.
    pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, new NiTexturingProperty::Map(nullptr, 0));
    pkShape->AttachProperty(pkTexturing);
    pkMarked->AttachChild(pkShape);
    world->SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
    // 7 is none of the expected results, so both -1 and 0 must have been written by the steps and
    // cannot be left over from the previous row.
    ClientSwitches().iWorldLODLevel = 7;
    world->RunPostLoadSteps();
    EXPECT_EQ(ClientSwitches().iWorldLODLevel, kCase.iLevel);
    // The glow map must still be in its slot, merely disabled, so that it can be switched on again
    // without loading its texture anew.
    ASSERT_NE(pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX), nullptr) << "switched off, not dropped";
    EXPECT_EQ(pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetEnabled(), kCase.bGlowKept);
    EXPECT_NE(pkShape->GetModelData()->GetConsistency(), NiGeometryData::MUTABLE) << "the renderer was told";
    EXPECT_EQ(pkShape->GetMarkerB(), 1);
    EXPECT_NE(world->GetDamageNumMan(), nullptr);
    world.reset();
  }
}

// The minimaps take the description's image, bounds and camera, all of
// them or one by name; the scene's draw flags are reset after.
TEST_F(WorldLoading, TheMinimapsTakeTheMapsCameraImageAndBounds) {
  Load("<WORLD ID='w'><MINIMAP Y='12' H='340'>map_w.dds</MINIMAP></WORLD>");
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkShape = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1,
                                                    new uint16_t[3]{0, 1, 2}));
  spRoot->AttachChild(pkShape);
  world->SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
  // Refreshing all minimaps is recorded under the name \"*\", while InitMiniMap passes the name
  // and size of one; both carry the view taken from the same MINIMAP element.
  EXPECT_TRUE(world->RefreshMiniMaps());
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
  EXPECT_TRUE(world->InitMiniMap("small", POINT2(128, 96)));
  // Stops here if a record is missing, since the entries are read by index below.
  ASSERT_EQ(services.miniMaps.size(), 2u);
  const auto& kAll = services.miniMaps[0];
  EXPECT_EQ(kAll.kName, "*");
  // There is a minimap camera even though this map loads no scene file and so brings no camera of
  // its own.
  EXPECT_EQ(kAll.kView.pkCamera, world->GetFileSettings().GetMiniMapCamera());
  EXPECT_NE(kAll.kView.pkCamera, nullptr);
  EXPECT_EQ(kAll.kView.kImage, "map_w.dds");
  EXPECT_EQ(kAll.kView.iTop, 12);
  EXPECT_EQ(kAll.kView.iHeight, 340);
  const auto& kOne = services.miniMaps[1];
  EXPECT_EQ(kOne.kName, "small");
  EXPECT_EQ(kOne.kSize.x, 128);
  EXPECT_EQ(kOne.kSize.y, 96);
  EXPECT_EQ(kOne.kView.kImage, "map_w.dds");
}

// The three rows fail at different points: no file at all, a first object that is no node, and a
// scene without physics. All end in the same logged message, and the last two also raise an
// assert. The world object stays usable, with whatever stood before NIFPATH already read.
TEST_F(WorldLoading, SceneFilesThatCannotLoadStopTheWalkOnly) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  const std::string kCameraFirst = WriteScene("camera.nif", {spCamera});
  NiPointer<NiNode> spRoot = new NiNode;
  const std::string kNoPhysics = WriteScene("nophysics.nif", {spRoot});
  struct SCase {
    std::string kScene;
    const char* pcAssert;  // null: the file is only logged
  } kCases[] = {
      {temp / "missing.nif", nullptr},
      {kCameraFirst, "!\"no root node\""},
      {kNoPhysics, "!\"failed to loading physX\""},
  };
  for (const SCase& kCase : kCases) {
    // A new capture for each row, so an assert raised by an earlier row cannot satisfy a later
    // one.
    EngineLogCapture asserts(16);
    clientServices.errors.clear();
    // DUNGEON_EXIT_UI stands after NIFPATH in the description, so its flag shows whether reading
    // went on past the failed scene.
    Load(WorldXml(kCase.kScene, "<DUNGEON_EXIT_UI/>"));
    EXPECT_FALSE(world->IsDungeonExitUI()) << "the elements after the scene are not read";
    EXPECT_EQ(clientServices.errors,
              std::vector<std::string>{"QdWorld::ParseWorldXml: World '" + kCase.kScene + "' Can't Load"});
    if (kCase.pcAssert != nullptr) EXPECT_TRUE(asserts.Saw(kCase.pcAssert)) << kCase.kScene;
    world.reset();
  }
}

// A map from a NIF file reads the particle table again, sorts its
// see-through geometry into alpha group 1 and keeps a mirrored light's
// scale positive.
TEST_F(WorldLoading, ANifMapReadsTheEffectsAgainAndSortsItsSeeThroughGeometry) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkGlass = new NiTriShape(new NiTriShapeData(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1,
                                                    new uint16_t[3]{0, 1, 2}));
  pkGlass->SetName("glass");
  pkGlass->AttachProperty(new NiAlphaProperty);
  spRoot->AttachChild(pkGlass);
  NiNode* pkMirror = NamedNode(spRoot, "mirror", NiPoint3(0.0f, 0.0f, 0.0f));
  // The light has scale 1 below a node of scale -2, so its world scale is -2. Once loaded it must
  // show 2: the size is kept and the sign dropped.
  pkMirror->SetScale(-2.0f);
  NiPointLight* pkLight = new NiPointLight;
  pkLight->SetName("mirrored_light");
  pkMirror->AttachChild(pkLight);
  spRoot->Update(0.0f, true);
  NiPointer<NiPhysXScene> spPhysics = new NiPhysXScene;
  Load(WorldXml(WriteScene("glass.nif", {spRoot, spPhysics}), ""));
  ASSERT_NE(world->GetSceneRoot(), nullptr);
  // The particle table's reload is recorded as \"effects\" among the service calls; where in the
  // sequence it comes is not checked.
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "effects"), services.calls.end());
  auto* pkLoaded = NiDynamicCast<NiGeometry>(world->GetSceneRoot()->FindByName("glass"));
  ASSERT_NE(pkLoaded, nullptr);
  auto* pkAlpha = static_cast<NiAlphaProperty*>(pkLoaded->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(pkAlpha, nullptr);
  // The alpha group is kept in the property's extra value, so this 1 is the group the geometry was
  // sorted into.
  EXPECT_EQ(pkAlpha->GetExtraValue(), 1);
  NiAVObject* pkLoadedLight = world->GetSceneRoot()->FindByName("mirrored_light");
  ASSERT_NE(pkLoadedLight, nullptr);
  EXPECT_FLOAT_EQ(pkLoadedLight->GetScale(), 2.0f);
}

// Each refused value costs only its own attribute. START='120' and MID_END='1000' stand in the
// same elements as a bad value and are still taken, while END and HIGH_END keep finite values.
TEST_F(WorldLoading, DistancesThatAreNotFiniteAreReportedAndNotTaken) {
  Load(WorldXml(WriteMapScene(), "<FOG START='120' END='inf'/><WORLD_OBJECT_LOD HIGH_END='nan' MID_END='1000'/>"
                                 "<ROPE ID='r1' START='rope_a' TARGET='rope_b' RANGE='inf'/>"));
  NiFogProperty* pkFog = world->GetFogProperty();
  ASSERT_NE(pkFog, nullptr);
  EXPECT_FLOAT_EQ(pkFog->GetFogStart(), 120.0f);
  EXPECT_TRUE(std::isfinite(pkFog->GetFogEnd()));
  EXPECT_TRUE(std::isfinite(world->GetLODDistances()[0]));
  EXPECT_FLOAT_EQ(world->GetLODDistances()[1], 1000.0f);
  const std::string kWorld = "QdWorld::ParseWorldXml: ";
  // The messages come in the order of the description. The fog element reports under its own class
  // name, the other two under the world's parser.
  EXPECT_EQ(clientServices.xmlErrors, (std::vector<std::string>{
                                          "QdWorldElementFog::ParseXml: FOG END 'inf' is not a finite number",
                                          kWorld + "WORLD_OBJECT_LOD HIGH_END 'nan' is not a finite number",
                                          kWorld + "ROPE RANGE 'inf' is not a finite number"}));
}

// Reads the background, fog, level of detail and view distance elements together, and checks what
// applies when attributes are left out or an element comes twice.
TEST_F(WorldLoading, EnvironmentElements) {
  Load(WorldXml(WriteMapScene(),
                "<BACKGROUND_COLOR/><FOG DENSITY='0.5'/><FOG START='120'/>"
                "<WORLD_OBJECT_LOD HIGH_END='600' MID_END='1000' LOW_END='20000' USE='1' FAR='2'/>"
                "<VIEW_DISTANCE HIGH_END='3000'/>"));
  // BACKGROUND_COLOR without attributes gives 0.5 in each channel. The load at the end sets RED
  // alone and keeps 0.5 for the other two.
  EXPECT_EQ(world->GetBGColor(), NiColor(0.5f, 0.5f, 0.5f));
  NiFogProperty* pkFog = world->GetFogProperty();
  ASSERT_NE(pkFog, nullptr);
  EXPECT_TRUE(pkFog->GetFog());
  EXPECT_FLOAT_EQ(pkFog->GetFogDensity(), 0.5f) << "the second fog keeps the first one's density";
  EXPECT_FLOAT_EQ(pkFog->GetFogStart(), 120.0f);
  // Neither FOG element gives an END, so the fog ends at 40000, the same distance as the far plane
  // the main camera gets.
  EXPECT_FLOAT_EQ(pkFog->GetFogEnd(), 40000.0f);
  float fFar = 0.0f;
  EXPECT_TRUE(world->GetFogFarDistance(fFar));
  EXPECT_FLOAT_EQ(fFar, 40000.0f);
  // Changing the property directly shows that GetFogDistance reads the live fog property and not a
  // value kept from the description.
  pkFog->SetFogEnd(9000.0f);
  float fFogDistance = 0.0f;
  EXPECT_TRUE(world->GetFogDistance(fFogDistance));
  EXPECT_FLOAT_EQ(fFogDistance, 9000.0f);
  // The distances are stored from high to low detail: index 0 is HIGH_END, 1 is MID_END and 2 is
  // LOW_END.
  EXPECT_FLOAT_EQ(world->GetLODDistances()[0], 600.0f);
  EXPECT_FLOAT_EQ(world->GetLODDistances()[2], 20000.0f);
  EXPECT_FLOAT_EQ(world->GetViewDistance(0), 3000.0f);
  EXPECT_FLOAT_EQ(world->GetViewDistance(7), 3000.0f) << "another level reads level 0";
  // The unknown attribute FAR is reported, yet the known ones beside it still count. The whole
  // message is compared, so its wording in the parser and here must change together.
  EXPECT_EQ(clientServices.xmlErrors, std::vector<std::string>{"QdWorld::ParseWorldXml: XmlParse: Incoreect Attr 'FAR'"});

  Load("<WORLD ID='w'><BACKGROUND_COLOR RED='1'/><FOG ID='night' DENSITY='0.5'/></WORLD>");
  EXPECT_EQ(world->GetBGColor(), NiColor(1.0f, 0.5f, 0.5f));
  EXPECT_EQ(world->GetFogProperty(), nullptr) << "a fog of a time event does not apply without it";
}

// The fog reaches the sky box while the map says so, else the sky box keeps
// a switched-off copy; billboards and particle systems never take it;
// switching the fog off switches both off.
TEST_F(WorldLoading, TheFogLeavesOutBillboardsAndTheSkyBoxAsTheMapSays) {
  world = std::make_unique<QdWorld>();
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkSky = new NiNode;
  spRoot->AttachChild(pkSky);
  NiBillboardNode* pkBillboard = new NiBillboardNode;
  spRoot->AttachChild(pkBillboard);
  NiNode* pkEffects = new NiNode;
  spRoot->AttachChild(pkEffects);
  // Particles and plain geometry share one parent, so the fog has to be decided object by object:
  // the particles get a switched-off copy, the ground and the parent get nothing.
  NiParticleSystem* pkSparks = new NiParticleSystem;
  pkEffects->AttachChild(pkSparks);
  NiTriShape* pkGround = new NiTriShape;
  pkEffects->AttachChild(pkGround);
  world->SetSceneRoots(spRoot, nullptr, nullptr, nullptr);
  // The sky box is found through this registered name, not by its place in the scene.
  world->SetNamedRoot("sky_boxes", pkSky);
  // Looks at the properties attached to the object itself. Null therefore means that the object
  // has no fog of its own and takes the one from above it.
  auto FogOf = [](NiAVObject* pkObject) { return static_cast<NiFogProperty*>(pkObject->FindProperty(NiProperty::FOG)); };

  world->EnableFog(true, false);
  ASSERT_NE(world->GetFogProperty(), nullptr);
  EXPECT_EQ(FogOf(pkSky), nullptr) << "the world's fog reaches the sky box";
  ASSERT_NE(FogOf(pkBillboard), nullptr);
  EXPECT_FALSE(FogOf(pkBillboard)->GetFog());
  ASSERT_NE(FogOf(pkSparks), nullptr);
  EXPECT_FALSE(FogOf(pkSparks)->GetFog());
  EXPECT_EQ(FogOf(pkGround), nullptr) << "other geometry takes the world's fog";
  EXPECT_EQ(FogOf(pkEffects), nullptr);

  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText("<FOG SKYBOX='0' START='300'/>", kDocument));
  NiPointer<QdWorldElementFog> spFog = new QdWorldElementFog;
  ASSERT_TRUE(spFog->ParseXml(kDocument.RootElement()));
  // The element only stores the map's wish here; the EnableFog call after it is expected to give
  // the sky box its own fog.
  world->ApplyFogElement(*spFog);
  world->EnableFog(true, true);
  ASSERT_NE(FogOf(pkSky), nullptr);
  EXPECT_FALSE(FogOf(pkSky)->GetFog());
  // It has to be a separate object: if the two were shared, switching the world's fog on would put
  // fog on the sky box as well.
  EXPECT_NE(FogOf(pkSky), world->GetFogProperty()) << "a copy of its own";
  EXPECT_TRUE(world->GetFogProperty()->GetFog());

  world->EnableFog(false, true);
  EXPECT_FALSE(world->GetFogProperty()->GetFog());
  EXPECT_FALSE(FogOf(pkSky)->GetFog());
}

// With limits of 600, 1000 and 20000, three levels at quality 1 cover 0 to 600, 600 to 1000 and
// 1000 to 20000. At quality 0 the finest level shrinks to 0 to 0 and the middle one starts at 0,
// so the finest is not shown. Two levels meet at 1000 for quality 1 and at 600 for quality 0; a
// single level spans everything.
TEST_F(WorldLoading, LevelOfDetailRangesByQuality) {
  struct SCase {
    uint32_t uiLevels;
    int32_t iQuality;
    std::vector<float> kExpected;  // near, far per level
  } kCases[] = {
      {1, 1, {0, 20000}},
      {2, 1, {0, 1000, 1000, 20000}},
      {2, 0, {0, 600, 600, 20000}},
      {3, 1, {0, 600, 600, 1000, 1000, 20000}},
      {3, 0, {0, 0, 0, 1000, 1000, 20000}},
  };
  Load("<WORLD ID='w'/>");
  for (const SCase& kCase : kCases) {
    // The quality must be set before ApplyObjectLod, which turns it into ranges.
    services.options["WORLD_QUALITY"] = kCase.iQuality;
    NiPointer<NiLODNode> spLOD = new NiLODNode;
    NiRangeLODData* pkRanges = new NiRangeLODData;
    pkRanges->SetRangeCount(kCase.uiLevels);
    spLOD->SetLODData(pkRanges);
    world->AddLODNode("lod", spLOD);
    world->ApplyObjectLod(600.0f, 1000.0f, 20000.0f);
    std::vector<float> kRanges;
    for (uint32_t i = 0; i < kCase.uiLevels; ++i) {
      // Starting from -1, a range that was not written stands out from a real 0.
      float fNear = -1.0f, fFar = -1.0f;
      pkRanges->GetRange(i, fNear, fFar);
      kRanges.push_back(fNear);
      kRanges.push_back(fFar);
    }
    EXPECT_EQ(kRanges, kCase.kExpected) << kCase.uiLevels << " levels, quality " << kCase.iQuality;
  }
}

// Of four TRIGGER elements only the first is registered: the second repeats its id, the third
// stands on a hidden node and the last names no object of the scene.
TEST_F(WorldLoading, TriggersByIdIndexAndVisibility) {
  Load(WorldXml(WriteMapScene(),
                "<TRIGGER ID='trg_gate' TYPE='PORTAL'><ACTION PARAM='4'/></TRIGGER><TRIGGER ID='trg_gate' TYPE='PORTAL'/>"
                "<TRIGGER ID='hidden_gate' TYPE='PORTAL'/><TRIGGER ID='nowhere' TYPE='PORTAL'/>"));
  ASSERT_EQ(world->GetTriggers().size(), 1u);
  QdTrigger* pkGate = world->GetTrigger("trg_gate");
  ASSERT_NE(pkGate, nullptr);
  // Only the first element has an ACTION with PARAM 4, so the value tells which of the two
  // duplicates was kept.
  EXPECT_EQ(pkGate->GetParamInt(), 4) << "the first trigger of an id stays";
  EXPECT_EQ(pkGate->GetIndex(), 0);
  EXPECT_EQ(world->GetTriggerByIndex(0), pkGate);
  EXPECT_EQ(world->GetTriggerByIndex(1), nullptr) << "the duplicate took index 1 but is not kept";
  // GetTrigger compares the id with its case, GetTriggerByID without; the latter also accepts null
  // and finds nothing.
  EXPECT_EQ(world->GetTrigger("TRG_GATE"), nullptr);
  EXPECT_EQ(world->GetTriggerByID("TRG_Gate"), pkGate);
  EXPECT_EQ(world->GetTriggerByID(nullptr), nullptr);
  std::vector<QdTrigger*> kMission;
  // The mission number is matched against the trigger's action parameter, here 4.
  world->GetMissionTrigIDOnThisMap(4, kMission);
  EXPECT_EQ(kMission, std::vector<QdTrigger*>{pkGate});
  // Only the duplicate is reported. The hidden trigger and the one without a scene object are
  // passed over silently.
  EXPECT_EQ(clientServices.errors,
            std::vector<std::string>{"QdWorld::ParseXmlForTrigger: [QdWorld] trg_gate trigger is already exist!"});

  // Every trigger read is handed back, registered or not.
  TiXmlDocument kHidden;
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID='hidden_gate' TYPE='PORTAL'/>", kHidden));
  QdTrigger* pkHidden = nullptr;
  EXPECT_TRUE(world->ParseXmlForTrigger(*kHidden.RootElement(), pkHidden));
  EXPECT_NE(pkHidden, nullptr) << "a hidden trigger is not registered but kept";
  EXPECT_EQ(world->GetTrigger("hidden_gate"), nullptr);

  EXPECT_FALSE(QdWorld::SetTriggerEnable(nullptr, "trg_gate", false));
  EXPECT_TRUE(QdWorld::SetTriggerEnable(world.get(), "trg_gate", false));
  EXPECT_FALSE(pkGate->IsEnable());
  // The result tells only whether there was a world to ask: an id no trigger has still gives true,
  // so callers cannot use it to test for a trigger.
  EXPECT_TRUE(QdWorld::SetTriggerEnable(world.get(), "nowhere", true));
}

// Each refused rope fails for one reason: the second r1 repeats an id, r2 has no start object, r3
// starts where it ends and r4 has a range of 0. The missing object is the one case without a
// message. Accepted ropes hang below the static root under their id.
TEST_F(WorldLoading, RopesBetweenSceneObjects) {
  Load(WorldXml(WriteMapScene(),
                "<ROPE ID='r1' START='rope_a' TARGET='rope_b' RANGE='2'/><ROPE ID='r1' START='rope_a' TARGET='rope_b'/>"
                "<ROPE ID='r2' START='missing' TARGET='rope_b'/><ROPE ID='r3' START='rope_a' TARGET='rope_a'/>"
                "<ROPE ID='r4' START='rope_a' TARGET='rope_b' RANGE='0' COLOR='1'/>"));
  NiNode* pkStatic = world->GetStaticNodeRoot();
  ASSERT_NE(pkStatic, nullptr);
  EXPECT_NE(NiDynamicCast<QdRope>(pkStatic->FindByName("r1")), nullptr);
  EXPECT_EQ(pkStatic->FindByName("r2"), nullptr);
  EXPECT_EQ(pkStatic->FindByName("r3"), nullptr);
  EXPECT_EQ(pkStatic->FindByName("r4"), nullptr);
  EXPECT_EQ(clientServices.errors,
            (std::vector<std::string>{"QdWorld::AddRope: [QdWorld] r1 rope is already exist!",
                                      "QdWorld::AddRope: [QdWorld] - r3 rope - start position must be not equal to end position",
                                      "QdWorld::AddRope: [QdWorld] - r4 rope - range must be larger than 0"}));
  EXPECT_EQ(clientServices.xmlErrors, std::vector<std::string>{"QdWorld::ParseWorldXml: XmlParse: Incoreect Attr 'COLOR'"});
}

// Loads several list elements at once, each with one entry that must be left out, and compares
// what remains.
TEST_F(WorldLoading, ListsOfTheDescription) {
  Load(WorldXml(WriteMapScene(),
                "<COMPLETE_PATH><ITEM PATH='a.gsa' ID='1'/><!-- x --><ITEM ID='2' PATH='b.gsa' NOTE='x'/><ITEM ID='3' PATH='c.gsa'/></COMPLETE_PATH>"
                "<DISABLE_RANDOM_ANI><ITEM OBJECT_NAME='ground'/><OTHER OBJECT_NAME='rope_a'/></DISABLE_RANDOM_ANI>"
                "<PVP><HILL LAMP='lamp_1' NO='2'/><HILL LAMP='lamp_1' NO='2'/><HILL LAMP='none'/></PVP>"
                "<WAVE_EFFECT ENTITY_ID='ground' STOP_EFFECT_ID='s' MOVE_EFFECT_ID='m'/>"
                "<OBJECT CLASS_NO='7' RIDABLE='0' GUID='01234567-89AB-CDEF-0123-456789ABCDEF'/>"
                "<OBJECT BREAKABLE='1'/><STONES MINIMAM='1'><STONE/></STONES>"));
  std::map<int32_t, std::string> kPaths;
  // Item 1 is missing from the result because it is the only one that writes PATH before ID.
  // Attributes are taken in the order written, and a path counts only once its id is known. The
  // comment node and the extra NOTE attribute do no harm.
  ASSERT_TRUE(world->GetCompletePath(kPaths));
  EXPECT_EQ(kPaths, (std::map<int32_t, std::string>{{2, "b.gsa"}, {3, "c.gsa"}}));
  // Only ITEM children count, so rope_a, named by an OTHER element, is not in the list although
  // the object exists.
  EXPECT_TRUE(world->FindDisableRandomAni(world->GetSceneRoot()->FindByName("ground")));
  EXPECT_FALSE(world->FindDisableRandomAni(world->GetSceneRoot()->FindByName("rope_a")));
  // The second HILL repeats number 2 and the third names a lamp that is not in the scene, which
  // leaves one entry, keyed by NO.
  ASSERT_EQ(world->GetPvPHills().size(), 1u);
  EXPECT_EQ(world->GetPvPHills().begin()->first, 2);
  ASSERT_EQ(world->GetWaveEffects().size(), 1u);
  EXPECT_EQ(world->GetWaveEffects()[0].pkObject, world->GetSceneRoot()->FindByName("ground"));
  EXPECT_EQ(services.calls[0], "reset-progress");
  // CLASS_NO 7 is passed on, and RIDABLE gives the 2 that follows it. The object checked below has
  // neither GUID nor CLASS_NO: it is sent with a zero GUID and class -1, and BREAKABLE gives 1.
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(),
                      "object:01234567-89AB-CDEF-0123-456789ABCDEF,7,2,100"),
            services.calls.end())
      << "present is enough for RIDABLE";
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(),
                      "object:00000000-0000-0000-0000-000000000000,-1,1,100"),
            services.calls.end());
}

// Type names are read without regard to case, so start and main_route count. A point without VALUE
// or with a wrong DIRECTION is reported and not sent on. A route of an unknown type is dropped
// with neither call nor message.
TEST_F(WorldLoading, ProgressPointsAndRoutes) {
  Load("<WORLD ID='w'><PROGRESS VALUE='1' TYPE='start'/><PROGRESS TYPE='BOSS'/><PROGRESS VALUE='1'/>"
       "<PROGRESS VALUE='3' DIRECTION='UP'/><PROGRESS_WAY FROM='1' TO='2' TYPE='main_route'/>"
       "<PROGRESS_WAY FROM='1' TO='2' TYPE='OTHER'/><PROGRESS_WAY FROM='2' TO='2' TYPE='SUB_ROUTE'/></WORLD>");
  // The repeated point 1 and the route from 2 to 2 appear here and among the errors too: both are
  // handed to the service first and reported once it refuses them.
  const std::vector<std::string> kExpected = {"reset-progress", "point:1,8", "point:1,1", "way:1,2,2", "way:2,2,4"};
  std::vector<std::string> kProgress;
  for (const std::string& kCall : services.calls) {
    // rfind with position 0 tests for a prefix. The filter leaves out service calls that have
    // nothing to do with progress.
    if (kCall.rfind("point", 0) == 0 || kCall.rfind("way", 0) == 0 || kCall == "reset-progress") kProgress.push_back(kCall);
  }
  EXPECT_EQ(kProgress, kExpected);
  EXPECT_EQ(clientServices.errors,
            (std::vector<std::string>{"QdWorld::ParseXmlForProgress: [QdWorld] Cannot find Progress id!",
                                      "QdWorld::ParseXmlForProgress: [QdWorld] 1 Progress is already exist!",
                                      "QdWorld::ParseXmlForProgress: [QdWorld] 3 Progress Direction is incorrect!",
                                      "QdWorld::ParseXmlForProgressWay: [QdWorld] 2 Failed To Get Progress Way! (to 2)"}));
}

// A condition that holds wins over DEFAULT whichever comes first. The function returns true when
// such a condition chose the path and false when it fell back to the default, and fills in the
// path either way. The expectations need the test clock to be at or after 12:00 and before 12:30
// on the given day.
TEST_F(WorldLoading, GsaPathByConditions) {
  struct SCase {
    const char* pcConditions;
    const char* pcTimeEvent;
    std::string kPath;
    bool bChosen;
  } kCases[] = {
      {"<CONDITION TYPE='DEFAULT'>d.gsa</CONDITION><CONDITION TYPE='TIME' FROM='2026,6,1,12,0' TO='2026,6,1,13,0'>t.gsa</CONDITION>",
       "", "t.gsa", true},
      {"<CONDITION TYPE='TIME' FROM='2026,6,1,12,0' TO='2026,6,1,13,0'>t.gsa</CONDITION><CONDITION TYPE='DEFAULT'>d.gsa</CONDITION>",
       "", "t.gsa", true},
      {"<CONDITION TYPE='DEFAULT'>d.gsa</CONDITION><CONDITION TYPE='TIME' FROM='2026,6,1,12,30' TO='2026,6,1,13,0'>t.gsa</CONDITION>",
       "", "d.gsa", false},
      {"<CONDITION ID='night'>n.gsa</CONDITION><CONDITION TYPE='DEFAULT'>d.gsa</CONDITION>", "night", "n.gsa", true},
      {"<CONDITION>any.gsa</CONDITION>", "", "any.gsa", true},
  };
  Load("<WORLD ID='w'/>");
  for (const SCase& kCase : kCases) {
    TiXmlDocument kDocument;
    ASSERT_TRUE(Kt::ParseXmlText(std::string("<GSAPATH>") + kCase.pcConditions + "</GSAPATH>", kDocument));
    // The id of the active time event is set anew for each row, so night from the fourth row does
    // not carry over into the fifth.
    world->GetFileSettings().GetTimeCondition().SetId(kCase.pcTimeEvent);
    std::string kPath;
    EXPECT_EQ(world->GetGsaPath(kDocument.FirstChildElement("GSAPATH")->FirstChild(), kPath), kCase.bChosen)
        << kCase.pcConditions;
    EXPECT_EQ(kPath, kCase.kPath) << kCase.pcConditions;
  }
}

// Follows one map through its life. The script is loaded and its INIT hook called before the
// music, in the order of the elements. On leaving, the REMOVE_SCENE hook runs while the music is
// still on, and TERMINATE comes last. The unknown element leaves no call.
TEST_F(WorldLoading, HooksAndPostLoadSteps) {
  Load("<WORLD ID='w'><SCRIPT INIT='Init' ADD_SCENE='Add' REMOVE_SCENE='Remove' TERMINATE='Term'>w.lua</SCRIPT>"
       "<BGSOUND>bgm_a</BGSOUND><UNKNOWN_THING/></WORLD>");
  EXPECT_EQ(world->GetID(), "w");
  world->OnAddScene();
  world->OnReserveRemoveScene();
  world->OnRemoveScene();
  const std::vector<std::string> kExpected = {"reset-progress", "script:w.lua", "hook:Init", "play-bg:bgm_a",
                                              "hook:Add", "hook:Remove", "stop-bg", "unload-bg", "hook:Term"};
  EXPECT_EQ(services.calls, kExpected);

  world.reset();
  services.calls.clear();
  Load("<WORLD ID='plain'/>");
  // With no script both calls still report success, so callers need not ask first whether the map
  // has hooks.
  EXPECT_TRUE(world->CallAddSceneHook());
  EXPECT_TRUE(world->OnTerminate());
  EXPECT_EQ(services.calls, std::vector<std::string>{"reset-progress"}) << "no hook, no script call, no music";
}

// Leaving the render manager: the map's REMOVE_SCENE hook and the end of its
// music come with the request, before the next map (read in the same frame)
// starts its own; TERMINATE comes when the scene goes at the next update.
TEST_F(WorldLoading, ARemovedMapEndsItsMusicAtTheRequestAndTerminatesAtTheUpdate) {
  Load("<WORLD ID='w'><SCRIPT REMOVE_SCENE='Remove' TERMINATE='Term'>w.lua</SCRIPT></WORLD>");
  QdRenderMan kManager;
  // The manager holds the world from here on, so the fixture must give it up; a pointer left in
  // both places would delete it twice.
  QdWorld* pkWorld = world.release();
  kManager.SetSceneFactory([pkWorld](const char*, bool, QdRenderMan*, bool&) -> QdIXmlObject* { return pkWorld; });
  kManager.AddScene("w", false);
  // The first update brings the scene in. Clearing the calls after it leaves only those of the
  // removal.
  kManager.Update(0.0f, 0.0f);
  services.calls.clear();
  kManager.RemoveScene("w");
  EXPECT_EQ(services.calls, (std::vector<std::string>{"hook:Remove", "stop-bg", "unload-bg"}));
  services.calls.clear();
  kManager.Update(0.0f, 0.0f);
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "hook:Term"), services.calls.end());
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "stop-bg"), 0) << "once only";
  EXPECT_EQ(kManager.FindScene("w"), nullptr);
  kManager.Terminate();
  // Input observers are program-wide, so they are cleared here to keep this test's scene out of
  // the next one.
  QdIInputManager::ResetObservers();
}

TEST_F(WorldLoading, EnvironmentLevelsAndNpcs) {
  Load("<WORLD ID='w'><NPC NAME='12' ACTOR='npc_guard' TYPE='creature' GUID='01234567-89AB-CDEF-0123-456789ABCDEF'>"
       "<SAY TYPE='IDLE' TEXT='1'/></NPC><NPC ACTOR='npc_odd' TYPE='flying'/></WORLD>");
  ASSERT_EQ(services.npcs.size(), 2u);
  EXPECT_EQ(services.npcs[0].iType, tagNpcPlacement::CREATURE) << "the type's case does not matter";
  EXPECT_EQ(services.npcs[0].kActorID, "npc_guard");
  EXPECT_EQ(services.npcs[1].iType, tagNpcPlacement::FIXED) << "an unknown type keeps the default";

  services.calls.clear();
  struct SCase {
    int32_t iMask;
    bool bImmediately;
    const char* pcCall;
  } kCases[] = {{6, true, "env:7,1,1,0"}, {1, false, "env:7,0,0,3"}, {16, true, "env:7,4,1,0"}};
  // The level passed on is the place of the lowest set bit: 6 is binary 110 and gives 1, 1 gives
  // 0, 16 gives 4. The next number is 1 for an immediate change, and the last is then 0, or 3
  // otherwise.
  for (const SCase& kCase : kCases) {
    world->ApplyEnvironmentLevel(kCase.iMask, kCase.bImmediately);
    EXPECT_EQ(services.calls.back(), kCase.pcCall) << kCase.iMask;
  }
}

// A building starts closed (its object hidden at alpha 0, its toggles
// shown as closed); the server's state opens it by id; a repeated id and a
// missing toggle are reported and a building without id is not read.
TEST_F(WorldLoading, BuildingsOfTheDescriptionOpenAndCloseById) {
  // The lamp is hidden and the toggled rope_a shown only when the building opens. The second
  // building reuses id 3 and the third has no id, so ground and rope_b must stay as they were;
  // only the repeated id leaves a message.
  Load(WorldXml(WriteMapScene(),
                "<BUILDING ID='3' OBJECT='lamp_1' ALPHA='0'><TOGGLE OBJECT='rope_a' ON_SHOW='TRUE'/>"
                "<TOGGLE OBJECT='nowhere'/></BUILDING>"
                "<BUILDING ID='3' OBJECT='ground' ALPHA='0'/><BUILDING OBJECT='rope_b' ALPHA='0'/>"));
  NiNode* pkRoot = world->GetSceneRoot();
  ASSERT_NE(pkRoot, nullptr);
  NiAVObject* pkLamp = pkRoot->FindByName("lamp_1");
  NiAVObject* pkRope = pkRoot->FindByName("rope_a");
  ASSERT_NE(pkLamp, nullptr);
  ASSERT_NE(pkRope, nullptr);
  EXPECT_TRUE(pkLamp->GetAppCulled());
  EXPECT_TRUE(pkRope->GetAppCulled()) << "shown only while open";
  EXPECT_FALSE(pkRoot->FindByName("ground")->GetAppCulled()) << "the repeated id is not read";
  EXPECT_FALSE(pkRoot->FindByName("rope_b")->GetAppCulled());
  EXPECT_EQ(clientServices.boxes, (std::vector<std::string>{"[BUILDING OBJECT]: ToggleObject NotFound : nowhere",
                                                            "[BUILDING OBJECT]: Overlapping ID[3] : 3"}));

  const QdBuildingObject::BuildingState kState{};
  EXPECT_TRUE(world->SetBuildingActive(3, &kState, true));
  EXPECT_FALSE(pkLamp->GetAppCulled());
  EXPECT_FALSE(pkRope->GetAppCulled());
  // The result tells whether anything changed: opening an open building gives false, and so does
  // the unknown id 9 below.
  EXPECT_FALSE(world->SetBuildingActive(3, &kState, true)) << "already open";
  // Closing needs no state, so null is accepted here.
  EXPECT_TRUE(world->SetBuildingActive(3, nullptr, false));
  EXPECT_TRUE(pkLamp->GetAppCulled());
  EXPECT_FALSE(world->SetBuildingActive(9, &kState, true));
  world->RemoveAllObject(true);
  EXPECT_FALSE(world->SetBuildingActive(3, &kState, false)) << "removing every object empties the building table";
}

// Building ids fit in 16 bits: a larger or negative one is reported and not
// read, never wrapped onto another building's id.
TEST_F(WorldLoading, BuildingIdsOutOfRangeAreRejected) {
  // Cut to 16 bits, 65537 would become 1 and land on the lamp's building, and -1 would become
  // 65535. Ground and rope_b staying visible shows that neither was read.
  Load(WorldXml(WriteMapScene(),
                "<BUILDING ID='1' OBJECT='lamp_1' ALPHA='0'/><BUILDING ID='65537' OBJECT='ground' ALPHA='0'/>"
                "<BUILDING ID='-1' OBJECT='rope_b' ALPHA='0'/>"));
  NiNode* pkRoot = world->GetSceneRoot();
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_TRUE(pkRoot->FindByName("lamp_1")->GetAppCulled());
  EXPECT_FALSE(pkRoot->FindByName("ground")->GetAppCulled());
  EXPECT_FALSE(pkRoot->FindByName("rope_b")->GetAppCulled());
  EXPECT_EQ(clientServices.boxes, (std::vector<std::string>{"[BUILDING OBJECT]: ID out of range : 65537",
                                                            "[BUILDING OBJECT]: ID out of range : -1"}));
  const QdBuildingObject::BuildingState kState{};
  EXPECT_TRUE(world->SetBuildingActive(1, &kState, true));
  EXPECT_FALSE(pkRoot->FindByName("ground")->GetAppCulled()) << "id 1 opens only its own building";
}

namespace {

// The sign balloon a building places: where it was put.
class PlacedSign : public IBuildingSign {
 public:
  void SetShow(bool) override {}
  void SetPosition(const NiPoint3& kAt) override { position = kAt; }
  bool HasTimeText() const override { return false; }
  void SetTimeText(const std::wstring&, const std::string&) override {}
  // Starts at a place no sign in these tests is put, so a sign that was not placed cannot pass for
  // one that was.
  NiPoint3 position{-1.0f, -1.0f, -1.0f};
};

}  // namespace

// A signboard becomes a sign balloon with its lines as written (defaults
// where a value is missing, a scale of at least 0.01) and stands at the
// building's object plus its offset; a board no balloon was made for
// leaves the building without a sign.
TEST_F(WorldLoading, ASignboardBecomesTheBuildingsSignBalloon) {
  std::vector<BuildingSignBoard> kBoards;
  PlacedSign kSign;
  const Kt::GUID kBalloon = Kt::GUID::Create();
  BuildingSeams& kSeams = BuildingSeams::Get();
  // Only the first board gets a balloon; the second receives an empty id, for which findSign gives
  // null. That covers a building without a sign and keeps the first sign's position from being
  // overwritten.
  kSeams.createSign = [&](const BuildingSignBoard& kBoard) {
    kBoards.push_back(kBoard);
    return kBoards.size() == 1 ? kBalloon : Kt::GUID();
  };
  kSeams.findSign = [&](const Kt::GUID& kGuid) -> IBuildingSign* { return kGuid == kBalloon ? &kSign : nullptr; };
  Load(WorldXml(WriteMapScene(),
                "<BUILDING ID='1' OBJECT='lamp_1' ALPHA='0'>"
                "<SIGNBOARD TEXTURE='sign.dds' ADJUST='1.5, -2, 30' SCALE='0.001' OTHER='x'>"
                "<TEXT SLOT='3' ID='700' FONT='Font_Sign' SCALE='0.5' COLOR='1, 0.5, 0.25, 1' COLOR_LINE='0, 0, 0, 1'"
                " ADJUST='0, 0, 4' LIMIT_WIDTH='120'/><NOTE/><TEXT ID='701'/></SIGNBOARD></BUILDING>"
                "<BUILDING ID='2' OBJECT='rope_b' ALPHA='0'><SIGNBOARD TEXTURE='none.dds'/></BUILDING>"));
  // The seams are shared by the whole program and the lambdas refer to locals of this test. They
  // must be reset before the first ASSERT, which can return early and would leave them pointing at
  // dead variables.
  kSeams = BuildingSeams();
  ASSERT_EQ(kBoards.size(), 2u);
  const BuildingSignBoard& kBoard = kBoards[0];
  EXPECT_EQ(kBoard.texture, "sign.dds");
  EXPECT_EQ(kBoard.adjust, NiPoint3(1.5f, -2.0f, 30.0f));
  // The description asks for 0.001, which is raised to the lower limit.
  EXPECT_FLOAT_EQ(kBoard.scale, 0.01f);
  ASSERT_EQ(kBoard.lines.size(), 2u) << "only TEXT children are lines";
  const BuildingSignBoard::Line& kFirst = kBoard.lines[0];
  EXPECT_EQ(kFirst.slot, 3);
  EXPECT_EQ(kFirst.textId, 700);
  EXPECT_EQ(kFirst.font, "Font_Sign");
  EXPECT_FLOAT_EQ(kFirst.scale, 0.5f);
  EXPECT_EQ(kFirst.colour, NiColorA(1.0f, 0.5f, 0.25f, 1.0f));
  EXPECT_EQ(kFirst.outlineColour, NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
  // An outline is drawn only when COLOR_LINE is given, even if its colour is black; the second
  // line has none and gets no outline.
  EXPECT_TRUE(kFirst.outline);
  EXPECT_EQ(kFirst.adjust, NiPoint3(0.0f, 0.0f, 4.0f));
  EXPECT_EQ(kFirst.limitWidth, 120);
  const BuildingSignBoard::Line& kSecond = kBoard.lines[1];
  // The second line gives only an ID, so from here on the defaults are checked: slot 0, no font,
  // scale 1, white, and -1 for no width limit.
  EXPECT_EQ(kSecond.slot, 0);
  EXPECT_EQ(kSecond.textId, 701);
  EXPECT_TRUE(kSecond.font.empty());
  EXPECT_FLOAT_EQ(kSecond.scale, 1.0f);
  EXPECT_EQ(kSecond.colour, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_FALSE(kSecond.outline);
  EXPECT_EQ(kSecond.limitWidth, -1);
  EXPECT_FLOAT_EQ(kBoards[1].scale, 1.0f);
  const NiPoint3 kLamp = world->GetSceneRoot()->FindByName("lamp_1")->GetWorldTranslate();
  // The lamp stands at (5, 5, 0), so the sign is expected at (6.5, 3, 30).
  EXPECT_EQ(kSign.position, kLamp + NiPoint3(1.5f, -2.0f, 30.0f));
}

TEST_F(WorldLoading, SignOffsetsAndScalesThatAreNotFiniteAreReportedAndNotTaken) {
  std::vector<BuildingSignBoard> kBoards;
  BuildingSeams& kSeams = BuildingSeams::Get();
  kSeams.createSign = [&](const BuildingSignBoard& kBoard) {
    kBoards.push_back(kBoard);
    // No balloon is needed: the test looks only at the board as it was parsed.
    return Kt::GUID();
  };
  Load(WorldXml(WriteMapScene(), "<BUILDING ID='1' OBJECT='lamp_1'><SIGNBOARD ADJUST='1, inf, 2' SCALE='nan'>"
                                 "<TEXT SCALE='inf' ADJUST='nan, 0, 0'/></SIGNBOARD></BUILDING>"));
  // Reset before the first ASSERT, because the lambda holds a reference to kBoards.
  kSeams = BuildingSeams();
  ASSERT_EQ(kBoards.size(), 1u);
  // Untouched boards and lines give the expected values, so the test holds even if the defaults
  // change. One bad number refuses the whole offset: '1, inf, 2' does not leave a 1 in x.
  const BuildingSignBoard kFresh;
  EXPECT_EQ(kBoards[0].adjust, kFresh.adjust);
  EXPECT_EQ(kBoards[0].scale, kFresh.scale);
  ASSERT_EQ(kBoards[0].lines.size(), 1u);
  EXPECT_EQ(kBoards[0].lines[0].scale, BuildingSignBoard::Line().scale);
  EXPECT_EQ(kBoards[0].lines[0].adjust, BuildingSignBoard::Line().adjust);
  const std::string kFunction = "QdWorld::ParseXmlForBuilding: ";
  EXPECT_EQ(clientServices.xmlErrors, (std::vector<std::string>{
                                          kFunction + "SIGNBOARD ADJUST '1, inf, 2' is not a finite number",
                                          kFunction + "SIGNBOARD SCALE 'nan' is not a finite number",
                                          kFunction + "TEXT SCALE 'inf' is not a finite number",
                                          kFunction + "TEXT ADJUST 'nan, 0, 0' is not a finite number"}));
}

// A camera of the map's file, and the main camera made from it, put the
// camera manager back to no camera mode.
TEST_F(WorldLoading, TheFilesCamerasLeaveNoCameraMode) {
  // The world is made without a description so that a camera mode can be set before the scene file
  // is read.
  world = std::make_unique<QdWorld>();
  world->GetCameraMan().SetCamera(NiPointer<NiCamera>(new NiCamera));
  world->GetCameraMan().SetCameraMode(QdCameraMan::CAMERA_FREE, nullptr, nullptr);
  // Makes sure the free mode was really on; otherwise finding no mode after the load would prove
  // nothing.
  ASSERT_EQ(world->GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_FREE);
  ASSERT_TRUE(world->LoadNif(WriteMapScene().c_str()));
  EXPECT_EQ(world->GetCameraMan().GetCameraModeType(), QdCameraMan::CAMERA_NONE);
  EXPECT_EQ(world->GetCameraMan().GetCameraMode(), nullptr);
}
