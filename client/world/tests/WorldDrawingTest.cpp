/*
 * Checks what the world draws and what it prepares for drawing, in two ways. The first tests call
 * single content passes, without a renderer, on objects that merely count their calls; the later
 * ones draw whole frames through a small test renderer and compare the number of draws with a
 * frame taken beforehand. Between them stand the tests of scene setup: optimization nodes, gate
 * tags, spot light, bloom, props and debug lines. Several tests change program-wide managers,
 * hooks or the shared frustum, and put them back before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/camera/CameraSeams.h"
#include "client/world/display/QdLinkedPlane.h"
#include "client/world/display/QdLinkedPlaneGroup.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "client/world/projectile/ProjectileSeams.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/QdSpotLight.h"
#include "client/world/render/tests/RendererFixture.h"
#include "client/world/tests/WorldFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiColor.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiShaderTimeController.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

// Scene draws and overlay draws are counted apart, so a test can tell which pass reached the
// actor. The overrides touch neither renderer nor camera, which is why the passes can be run with
// null for both.
class DrawCountingActor : public QdActor {
 public:
  void Draw(NiRenderer*, NiCullingProcess*) override { ++draws; }
  void DrawOverlay(NiRenderer*, NiCamera* pkCamera, float fFrameTime) override {
    ++overlays;
    overlayCamera = pkCamera;
    overlayTime = fFrameTime;
  }
  int draws = 0;
  int overlays = 0;
  NiCamera* overlayCamera = nullptr;
  float overlayTime = 0.0f;
};

// A time controller that does nothing: its mere presence on a node makes a prop count as moving.
// It accepts any target, so it can sit on a plain node.
class SpinningController : public NiShaderTimeController {
  NiDeclareTypeRecord

 public:
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

NiImplementTypeRecord(SpinningController, NiShaderTimeController);

class GateServices : public RecordingWorldServices {
 public:
  // The cell size is 1/16 of the sheet, which suits the 16 cells a row set by default. A test can
  // change the row length alone to reach the case of no columns.
  void GetGuildMarkAtlas(float& fCellSize, int32_t& iPerRow) override {
    fCellSize = 0.0625f;
    iPerRow = perRow;
  }
  EGateName DrawGuildNameTag(NiAVObject*, const std::wstring& kName) override {
    names.push_back(kName);
    return answer;
  }
  void DrawBalloons(QdRenderer*, NiCamera* pkCamera, float fFrameTime) override {
    balloonCamera = pkCamera;
    balloonTime = fFrameTime;
  }
  int32_t perRow = 16;
  // The answer decides whether a waiting gate tag is finished: Drawn removes it, TextureMade keeps
  // it for another frame.
  EGateName answer = EGateName::Drawn;
  std::vector<std::wstring> names;
  NiCamera* balloonCamera = nullptr;
  float balloonTime = 0.0f;
};

// A water surface that counts its draws.
class CountingSurface : public NiTriShape {
 public:
  void RenderImmediate(NiRenderer*) override { ++renders; }
  int renders = 0;
};

class WorldDrawing : public ::testing::Test {
 protected:
  WorldDrawing() {
    TiXmlDocument kDocument;
    EXPECT_TRUE(Kt::ParseXmlText("<WORLD ID='w'/>", kDocument));
    world.ParseXml(kDocument.RootElement());
  }
  // A four-corner plate with texture coordinates.
  static NiTriShape* MakePlate(const char* pcName) {
    // The shape data takes over these arrays, so nothing is freed here. The two triangles 0, 1, 2
    // and 2, 1, 3 share the edge between corners 1 and 2.
    auto* pkVertices = new NiPoint3[4];
    auto* pkUV = new NiPoint2[4];
    auto* pusIndices = new uint16_t[6]{0, 1, 2, 2, 1, 3};
    auto* pkPlate = new NiTriShape(new NiTriShapeData(4, pkVertices, nullptr, nullptr, pkUV, 1, 0, 2, pusIndices));
    pkPlate->SetName(pcName);
    return pkPlate;
  }

  // The recorders must stand before the world: it is parsed in the constructor body and destroyed
  // first, so they are there for its whole life.
  ClientServicesRecorder clientServices;
  GateServices services;
  QdWorld world;
};

}  // namespace

TEST_F(WorldDrawing, TheActorFilterPicksActorsAndLetsOtherObjectsDraw) {
  NiPointer<DrawCountingActor> spShown = new DrawCountingActor;
  NiPointer<DrawCountingActor> spHidden = new DrawCountingActor;
  NiPointer<WorldTestObject> spBox = new WorldTestObject;
  const Kt::GUID kShown = Kt::GUID::Create();
  NiPoint3 kAt(0, 0, 0);
  ASSERT_TRUE(world.AddObject({kShown, spShown, &kAt, QdWorld::OGT_MONSTER}));
  ASSERT_TRUE(world.AddObject({Kt::GUID::Create(), spHidden, &kAt, QdWorld::OGT_MONSTER}));
  ASSERT_TRUE(world.AddObject({Kt::GUID::Create(), spBox, &kAt, QdWorld::OGT_DROPBOX}));
  // Once a filter holds a GUID, actors outside it are skipped in the object pass. The null
  // renderer and culler do no harm because the test objects only count.
  world.AddDrawActorFilter(kShown);
  world.DrawContent(QdDrawWorld::OBJECTS, nullptr, nullptr, 0.0f);
  EXPECT_EQ(spShown->draws, 1);
  EXPECT_EQ(spHidden->draws, 0);
  EXPECT_EQ(spBox->draws, 1) << "objects that are not actors always draw";
  world.RemoveAllObject(false);
}

TEST_F(WorldDrawing, TheOverlayPassHasEveryObjectDrawItsOverlaysWhateverTheFilter) {
  NiPointer<DrawCountingActor> spShown = new DrawCountingActor;
  NiPointer<DrawCountingActor> spFiltered = new DrawCountingActor;
  const Kt::GUID kShown = Kt::GUID::Create();
  NiPoint3 kAt(0, 0, 0);
  ASSERT_TRUE(world.AddObject({kShown, spShown, &kAt, QdWorld::OGT_MONSTER}));
  ASSERT_TRUE(world.AddObject({Kt::GUID::Create(), spFiltered, &kAt, QdWorld::OGT_PLAYER}));
  NiPointer<NiCamera> spCamera = new NiCamera;
  // No filter is set yet, so this first pass gives the count of one for both actors; the second
  // pass, with the filter on, must raise both to two.
  world.DrawContent(QdDrawWorld::OBJECT_OVERLAYS, nullptr, spCamera, 0.25f);
  EXPECT_EQ(spShown->overlays, 1);
  EXPECT_EQ(spFiltered->overlays, 1);
  EXPECT_EQ(spShown->overlayCamera, spCamera);
  EXPECT_EQ(spShown->overlayTime, 0.25f);
  world.AddDrawActorFilter(kShown);
  world.DrawContent(QdDrawWorld::OBJECT_OVERLAYS, nullptr, spCamera, 0.25f);
  EXPECT_EQ(spShown->overlays, 2);
  EXPECT_EQ(spFiltered->overlays, 2) << "the filter chooses scenes, not overlays";
  EXPECT_EQ(spShown->draws, 0) << "the overlay pass draws no scene";
  world.RemoveAllObject(false);
}

TEST_F(WorldDrawing, TheWaterPassDrawsTheWorldsWaterAndTheTextPassItsBalloons) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  // The world has no water yet, so this pass must get by without it. Its 0.25 is also not counted
  // later: the water time of 0.75 is the sum of the two passes after SetWater, 0.25 and 0.5.
  world.DrawContent(QdDrawWorld::WATER, nullptr, spCamera, 0.25f);
  NiPointer<CountingSurface> spLake = new CountingSurface;
  spLake->SetName("lake");
  auto spWater = std::make_unique<QdWater>();
  spWater->AddSurface(spLake);
  // The world takes over the water object, and the test keeps its own pointer to the surface to
  // read the counter.
  world.SetWater(std::move(spWater));
  world.DrawContent(QdDrawWorld::WATER, nullptr, spCamera, 0.25f);
  world.DrawContent(QdDrawWorld::WATER, nullptr, spCamera, 0.5f);
  EXPECT_EQ(spLake->renders, 2);
  EXPECT_EQ(world.GetWater()->GetWaterTime(), 0.75f);
  world.DrawContent(QdDrawWorld::WORLD_TEXTS, nullptr, spCamera, 0.125f);
  EXPECT_EQ(services.balloonCamera, spCamera);
  EXPECT_EQ(services.balloonTime, 0.125f);
}

// Without a renderer, projectiles, skill areas or effects every pass stands.
TEST_F(WorldDrawing, EveryPassStandsWithoutARendererAndWithoutContent) {
  NiPointer<NiCamera> spCamera = new NiCamera;
  // The loop covers both end values and relies on the content values between them being
  // consecutive.
  for (int32_t i = QdDrawWorld::TEXT_BOARDS; i <= QdDrawWorld::EFFECTS_RUNTIME; ++i)
    world.DrawContent(static_cast<QdDrawWorld::Content>(i), nullptr, spCamera, 0.1f);
  EXPECT_EQ(world.GetWater(), nullptr);
}

TEST_F(WorldDrawing, OptimizationLevelsHideTheFinerNodes) {
  NiNode* apNodes[3];
  for (int i = 0; i < 3; ++i) {
    apNodes[i] = new NiNode;
    world.SetNamedRoot("optimize_" + std::to_string(i), apNodes[i]);
  }
  struct Case {
    int32_t level;
    bool hidden[3];
  };
  // The level says how many nodes are hidden, counted from the highest number down, and is held
  // between 0 and 2. Level 1 hides only optimize_2, level 2 hides optimize_1 and optimize_2, 5
  // acts as 2 and -1 as 0. As the cases step down on the same nodes, they also show that hidden
  // nodes come back.
  for (const Case& kCase : {Case{2, {false, true, true}}, Case{5, {false, true, true}}, Case{1, {false, false, true}},
                            Case{0, {false, false, false}}, Case{-1, {false, false, false}}}) {
    world.SetOptimizationLevel(kCase.level);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(apNodes[i]->GetAppCulled(), kCase.hidden[i]) << kCase.level << " " << i;
  }
}

TEST_F(WorldDrawing, GateTagsNeedTheTriggersObjectAndAMarkCell) {
  // No trigger of that name exists yet, so the update is refused and nothing is queued.
  EXPECT_FALSE(world.RaisePortalUpdate("gate", {}));
  NiNode* pkRoot = new NiNode;
  NiNode* pkGate = new NiNode;
  pkGate->SetName("gate_obj");
  NiTriShape* pkLogo = MakePlate("GuildLogoTag");
  pkGate->AttachChild(pkLogo);
  pkGate->AttachChild(MakePlate("GuildNameTag"));
  pkRoot->AttachChild(pkGate);
  NiNode* pkTriggerNode = new NiNode;
  pkTriggerNode->SetName("gate");
  pkRoot->AttachChild(pkTriggerNode);
  world.SetSceneRoots(pkRoot, nullptr, nullptr, nullptr);
  TiXmlDocument kDocument;
  // The update finds its plates by way of the trigger: the name gate leads to the trigger, its
  // ACTION names gate_obj, and under that node hang the two plates for emblem and name.
  ASSERT_TRUE(Kt::ParseXmlText("<TRIGGER ID='gate'><ACTION OBJECT='gate_obj'/></TRIGGER>", kDocument));
  QdTrigger* pkTrigger = nullptr;
  ASSERT_TRUE(world.ParseXmlForTrigger(*kDocument.RootElement(), pkTrigger));
  ASSERT_NE(pkTrigger, nullptr);

  QdWorld::SEmporiaGateInfo kTag;
  kTag.kGuildName = L"Owls";
  ASSERT_TRUE(world.RaisePortalUpdate("gate", kTag));
  // The emblem is placed in this frame already, although the name is not finished and the entry
  // stays queued.
  services.answer = QdWorldServices::EGateName::TextureMade;
  world.DrawContent(QdDrawWorld::EMPORIA_GATE, nullptr, nullptr, 0.0f);
  // Cell 111 (no guild) of the 16-wide emblem sheet, a sixteenth of it a
  // cell: column 15, row 6.
  const NiPoint2* pkUV = pkLogo->GetModelData()->GetTextures();
  // Cell 111 is 6 x 16 + 15. Its left edge is 15 x 0.0625 = 0.9375 and its right edge 1; its upper
  // edge is 6 x 0.0625 = 0.375 and its lower edge 0.4375. Corner 0 takes the larger pair and
  // corner 3 the smaller one.
  EXPECT_EQ(pkUV[0].x, 1.0f);
  EXPECT_EQ(pkUV[0].y, 0.4375f);
  EXPECT_EQ(pkUV[3].x, 0.9375f);
  EXPECT_EQ(pkUV[3].y, 0.375f);
  EXPECT_EQ(world.GetEmporiaGateInfo().size(), 1u) << "the texture is made first; the name goes in next frame";
  services.answer = QdWorldServices::EGateName::Drawn;
  world.DrawContent(QdDrawWorld::EMPORIA_GATE, nullptr, nullptr, 0.0f);
  EXPECT_TRUE(world.GetEmporiaGateInfo().empty());
  // The name was asked for once in each frame: first to make the texture, then to draw into it.
  EXPECT_EQ(services.names, (std::vector<std::wstring>{L"Owls", L"Owls"}));

  // A row length of 0 must not be used as a divisor. The column becomes 0 and the mark index 3
  // serves as the row, so the smaller v is 3 x 0.0625 = 0.1875. The coordinates are rewritten in
  // place, so the pointer taken earlier still reads them.
  services.perRow = 0;
  kTag.kGuild = Kt::GUID::Create();
  kTag.byMarkIndex = 3;
  ASSERT_TRUE(world.RaisePortalUpdate("gate", kTag));
  world.DrawContent(QdDrawWorld::EMPORIA_GATE, nullptr, nullptr, 0.0f);
  EXPECT_EQ(pkUV[3].x, 0.0f) << "an atlas without columns divides nothing";
  EXPECT_EQ(pkUV[3].y, 0.1875f);
}

namespace {

class BloomServices : public RecordingWorldServices {
 public:
  bool HasBloom() override { return hasBloom; }
  // Values are written as whole tenths, so that they compare exactly as text: 1.5 becomes 15 and
  // 0.5 becomes 5.
  void SetBloomParameter(const std::string& kName, float fValue) override {
    calls.push_back(kName + "=" + std::to_string(static_cast<int>(fValue * 10)));
  }
  bool hasBloom = true;
};

}  // namespace

TEST(WorldEnvironment, TheSpotLightAndTheBloomOfTheDescription) {
  ClientServicesRecorder kClientServices;
  BloomServices kServices;
  TiXmlDocument kDocument;
  ASSERT_TRUE(Kt::ParseXmlText(
      "<WORLD ID='w'><SPOTLIGHT bgcolor='255, 128, 0' Force_Spot='true' OTHER='1'/>"
      "<BLOOM BLUR='1.5' GLOW='0.5' FLARE='2'/><WATER_SETTING><WATER NAME='x'/></WATER_SETTING></WORLD>",
      kDocument));
  // The renderer has to exist before the description is parsed, because the spot light is made
  // during parsing and needs it. Declared before the world, it also outlives the light that the
  // world holds.
  vtest::ClientRenderer kRenderer(64, 64, false);
  QdWorld kWorld;
  // The scene root is set before parsing so that the light made there has a node to be projected
  // on.
  kWorld.SetSceneRoots(new NiNode, nullptr, nullptr, nullptr);
  kWorld.ParseXml(kDocument.RootElement());
  // Parsing records one call that has nothing to do with bloom, and it comes first. It is dropped
  // here so that the comparison below sees only the bloom values.
  kServices.calls.erase(kServices.calls.begin());  // the progress map's reset
  ASSERT_NE(kWorld.GetSpotLight(), nullptr);
  EXPECT_TRUE(kWorld.IsSpotLightOn());
  EXPECT_TRUE(kWorld.IsForceSpot());
  // The light's texture has its own size and does not follow the 64 x 64 back buffer.
  EXPECT_EQ(kWorld.GetSpotLight()->GetTexture()->GetWidth(), 512u);
  // The light is projected over the whole scene.
  NiTextureEffect* pkEffect = kWorld.GetSpotLight()->GetTextureEffect();
  ASSERT_EQ(pkEffect->GetAffectedNodeList().GetSize(), 1u);
  EXPECT_EQ(pkEffect->GetAffectedNodeList().Get(pkEffect->GetAffectedNodeList().GetHeadPos()),
            kWorld.GetSceneRoot());
  EXPECT_EQ(kServices.calls, (std::vector<std::string>{"BlurWidth=15", "GlowIntensity=5"}));
  EXPECT_EQ(kClientServices.xmlErrors.size(), 1u) << "FLARE is reported, OTHER of SPOTLIGHT is not";
  EXPECT_TRUE(kClientServices.boxes.empty()) << "the water settings pass without a word";

  // An actor that finished loading is drawn into it, once.
  NiPointer<NiNode> spActor = new NiNode;
  kWorld.AddSpotLightObject(spActor);
  // The second call for the same actor must change nothing; the child count of one below proves
  // it.
  kWorld.AddSpotLightObject(spActor);
  NiNode* pkLit = kWorld.GetSpotLight()->GetScene();
  ASSERT_EQ(pkLit->GetChildCount(), 1u);
  EXPECT_EQ(spActor->GetParent(), pkLit);
  // One placed in the world stays there and is drawn into the light where it stands.
  NiPointer<NiNode> spPlaced = new NiNode;
  kWorld.GetSceneRoot()->AttachChild(spPlaced);
  // What decides is the parent: a node without one is attached to the light's own scene, while a
  // node that has one keeps it and is only noted as a placed object. Attaching it would take it
  // out of the world.
  kWorld.AddSpotLightObject(spPlaced);
  EXPECT_EQ(spPlaced->GetParent(), kWorld.GetSceneRoot());
  EXPECT_TRUE(kWorld.GetSpotLight()->HasPlacedObject(spPlaced));
  EXPECT_EQ(pkLit->GetChildCount(), 1u);
  // Switching off also turns off the texture effect itself, while the light object stays with the
  // world.
  kWorld.SetSpotLightOn(false);
  EXPECT_FALSE(kWorld.IsSpotLightOn());
  EXPECT_FALSE(pkEffect->GetSwitch());
  pkLit->DetachChild(spActor);
}

// Without a renderer no spot light is made: the map goes on without one.
TEST(WorldEnvironment, WithoutARendererTheMapHasNoSpotLight) {
  ClientServicesRecorder kClientServices;
  RecordingWorldServices kServices;
  QdWorld kWorld;
  EngineLogCapture kLog(12);
  kWorld.CreateSpotLight();
  EXPECT_EQ(kWorld.GetSpotLight(), nullptr);
  EXPECT_TRUE(kLog.Saw("QdSpotLight::Create() Failed"));
  // Without a light the switch cannot be turned on, and the actor below is left without a parent.
  kWorld.SetSpotLightOn(true);
  EXPECT_FALSE(kWorld.IsSpotLightOn());
  NiPointer<NiNode> spActor = new NiNode;
  kWorld.AddSpotLightObject(spActor);
  EXPECT_EQ(spActor->GetParent(), nullptr);
}

TEST(WorldEnvironment, WithoutASpotLightNothingIsLit) {
  ClientServicesRecorder kClientServices;
  QdWorld kWorld;
  NiPointer<NiNode> spActor = new NiNode;
  kWorld.AddSpotLightObject(spActor);
  EXPECT_EQ(kWorld.GetSpotLight(), nullptr);
  EXPECT_EQ(spActor->GetEffectList().GetSize(), 0u);
}

TEST_F(WorldDrawing, PropsGoUnderTheStaticOrTheSelectiveRootAndLaddersGiveUpTheirSteps) {
  NiNode* pkRoot = new NiNode;
  NiNode* pkStatic = new NiNode;
  NiNode* pkSelective = new NiNode;
  NiNode* pkLadders = new NiNode;
  pkLadders->SetName("ladders");
  pkRoot->AttachChild(pkLadders);
  pkRoot->AttachChild(pkStatic);
  pkRoot->AttachChild(pkSelective);
  // The three nodes are handed over by role, and the props below are sorted under the second or
  // the third of them.
  world.SetSceneRoots(pkRoot, pkStatic, pkSelective, nullptr);
  NiNode* pkStill = new NiNode;
  EXPECT_TRUE(world.AddEntityWorldObject("Object", "crate", true, pkStill, {}));
  EXPECT_EQ(pkStill->GetParent(), pkStatic);
  NiNode* pkSame = new NiNode;
  EXPECT_TRUE(world.AddEntityWorldObject("Object", "crate", false, pkSame, {}));
  EXPECT_EQ(pkSame->GetParent(), pkStatic) << "placed, though its name is taken";
  // The second crate is placed in the scene, but the entry under that name still points to the
  // first one.
  EXPECT_EQ(world.GetObjectEntries().at("crate").spNode, pkStill);
  NiNode* pkMill = new NiNode;
  // The controller will sit on this child and not on the prop itself, so the check for movement
  // has to search the whole subtree.
  NiNode* pkBlade = new NiNode;
  pkMill->AttachChild(pkBlade);
  (new SpinningController)->SetTarget(pkBlade);
  EXPECT_TRUE(world.AddEntityWorldObject("Trap", "mill", true, pkMill, {}));
  EXPECT_EQ(pkMill->GetParent(), pkSelective) << "what moves is updated with the selective root";

  NiNode* pkLadder = new NiNode;
  // The step stands 30 above a ladder that is moved by 100. When it changes parent, both offsets
  // are added into its own, (100, 0, 30), because the ladders node has no offset to supply the
  // rest.
  pkLadder->SetTranslate(NiPoint3(100, 0, 0));
  NiNode* pkSteps = new NiNode;
  pkSteps->SetName("ladder_obj");
  NiTriShape* pkStep = MakePlate("step");
  pkStep->SetTranslate(NiPoint3(0, 0, 30));
  pkSteps->AttachChild(pkStep);
  pkLadder->AttachChild(pkSteps);
  EXPECT_TRUE(world.AddEntityWorldObject("Ladder", "ladder", true, pkLadder, {}));
  EXPECT_EQ(pkStep->GetParent(), pkLadders);
  EXPECT_EQ(pkStep->GetTranslate(), NiPoint3(100, 0, 30)) << "where it stood in the world";
  EXPECT_EQ(pkLadder->GetParent(), pkStatic);
  NiPointer<NiNode> spNoSteps = new NiNode;
  // A ladder without a ladder_obj node is refused, and so is an unknown kind. In both cases the
  // node is left without a parent, so the test's own pointer has to keep it alive.
  EXPECT_FALSE(world.AddEntityWorldObject("Ladder", "bare", true, spNoSteps, {}));
  EXPECT_FALSE(world.AddEntityWorldObject("Tree", "tree", true, spNoSteps, {}));
  EXPECT_EQ(spNoSteps->GetParent(), nullptr) << "the caller places what is no map object";
}

// Each debug line stands behind its own switch, at its own place.
TEST_F(WorldDrawing, DebugLinesShowWhatTheirSwitchesAsk) {
  world.DrawOverlay(nullptr, 0.0f);
  EXPECT_TRUE(services.debugLines.empty()) << "every switch is off at first";

  world.EnableFog(true, true);
  world.GetFogProperty()->SetFogColor(NiColor(0.5f, 0.25f, 1.0f));
  world.SetShowActorInfo(true);
  world.SetShowWorldInfo(true);
  world.UseLODAdjust(true);
  NiPointer<DrawCountingActor> spPlayer = new DrawCountingActor;
  NiPointer<DrawCountingActor> spMonster = new DrawCountingActor;
  NiPointer<WorldTestObject> spBox = new WorldTestObject;
  NiPoint3 kAt(0, 0, 0);
  ASSERT_TRUE(world.AddObject({Kt::GUID::Create(), spPlayer, &kAt, QdWorld::OGT_PLAYER}));
  ASSERT_TRUE(world.AddObject({Kt::GUID::Create(), spMonster, &kAt, QdWorld::OGT_MONSTER}));
  ASSERT_TRUE(world.AddObject({Kt::GUID::Create(), spBox, &kAt, QdWorld::OGT_DROPBOX}));
  world.DrawOverlay(nullptr, 0.0f);
  // The drop box counts in the total of 3 but neither among the 2 actors nor in a numbered group,
  // while player and monster fill one group each. The fog colour is the one set above, and the map
  // is named by the ID from the fixture's XML.
  const std::vector<std::string> kExpected = {
      "0@10,50:FOG : Start(500) End(40000) Density(0.05) Func(Z_LINEAR) COLOR(0.5, 0.25, 1) SKYBOX FAR \n"
      " key(-,+, 7,8,9,0,/)",
      "1@10,70:Total(3) Actors(2) G0(0) G1(1) G2(1) G3(0) G4(0) Time(0)",
      "2@10,90:Map Number(w) HIGH(1000) MID(2000) LOW(10000)",
      "3@10,120: LOD : H(1000) M(2000) L(10000) QUAL : H(2000) M(4000) L(10000) VIEW : H(1000) M(2000) L(10000)",
  };
  EXPECT_EQ(services.debugLines, kExpected);
  world.RemoveAllObject(false);
}

namespace {

// A unit plate at the origin facing up, as a projectile's model.
NiNode* ProjectileModel() {
  // Seen from above, both triangles run counter-clockwise, which makes the plate face the camera
  // that looks down on it.
  auto* pkVertices = new NiPoint3[4]{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
  auto* pusIndices = new uint16_t[6]{0, 1, 2, 2, 1, 3};
  auto* pkNode = new NiNode;
  pkNode->SetName("Scene Root");
  pkNode->AttachChild(new NiTriShape(new NiTriShapeData(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 2, pusIndices)));
  // The update works out world positions and bounds, which culling needs before the model can be
  // drawn.
  pkNode->Update(0.0f);
  return pkNode;
}

// The draws of one mode-1 world frame seen from above the origin.
size_t DrawsOfAWorldFrame(vtest::ClientRenderer& kRenderer, bool bProjectionShadow = false) {
  // The result counts the draws of the entire frame, including those of an empty world. It means
  // something only beside the count of another frame, so callers take one before they add content.
  Lumvexa::Renderer::DrawWorkflow kWorkflow(kRenderer.Renderer());
  EXPECT_TRUE(kWorkflow.SetModeAndPrepare(1));
  NiColor kBackground(0, 0, 0);
  Lumvexa::Renderer::DrawFrameInfo kInfo;
  kInfo.pkBackgroundColor = &kBackground;
  kInfo.spCamera = rendertest::DownwardCamera();
  kInfo.bProjectionShadow = bProjectionShadow;
  // The frame starts from the program-wide frustum: the camera's own here.
  CameraFrustum() = kInfo.spCamera->GetViewFrustum();
  // The log is emptied after the preparation and just before the drawing, so that only this
  // frame's draws are counted.
  kRenderer.Log().Forget();
  EXPECT_TRUE(kWorkflow.Draw(0.02f, kInfo));
  return kRenderer.Log().Draws().size();
}

}  // namespace

TEST_F(WorldDrawing, AWorldFrameDrawsTheFlyingProjectilesInItsProjectilePass) {
  vtest::ClientRenderer kRenderer(16, 16, false);
  ASSERT_TRUE(kRenderer.IsReady());
  // The hook takes the place of loading a model file and builds a new model at each call, so no
  // two projectiles share a node.
  ProjectileSeams::Get().getNif = [](const std::string&) { return NiPointer<NiNode>(ProjectileModel()); };
  clientServices.AddDocument("p_frame", "<PROJECTILE ID=\"p_frame\"><NIF_PATH>p_frame.nif</NIF_PATH></PROJECTILE>");
  const size_t uiWithout = DrawsOfAWorldFrame(kRenderer);
  QdProjectile* pkProjectile = g_kProjectileMan.CreateNewProjectile("p_frame", nullptr, Kt::GUID());
  ASSERT_NE(pkProjectile, nullptr);
  EXPECT_EQ(DrawsOfAWorldFrame(kRenderer), uiWithout + 1) << "the projectile's plate";
  pkProjectile->SetHide(true);
  EXPECT_EQ(DrawsOfAWorldFrame(kRenderer), uiWithout) << "a hidden projectile draws nothing";
  // Projectiles and hooks are program-wide. Clearing the one and restoring the other keeps this
  // test's model out of the tests that run later.
  g_kProjectileMan.Clear();
  ProjectileSeams::Get() = ProjectileSeams();
}

// The script-made linked planes draw each frame with the damage numbers;
// a disabled plane draws nothing.
TEST_F(WorldDrawing, AWorldFrameDrawsTheEnabledLinkedPlanes) {
  vtest::ClientRenderer kRenderer(16, 16, false);
  ASSERT_TRUE(kRenderer.IsReady());
  const size_t uiWithout = DrawsOfAWorldFrame(kRenderer);
  // The plane belongs to a group of the program-wide manager, not to the fixture's world, so it
  // has to be released explicitly at the end.
  QdLinkedPlane* pkPlane = g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup()->AddNewPlane(0);
  ASSERT_NE(pkPlane, nullptr);
  EXPECT_EQ(DrawsOfAWorldFrame(kRenderer), uiWithout + 2) << "the plane's two crossed strips";
  pkPlane->SetEnable(false);
  EXPECT_EQ(DrawsOfAWorldFrame(kRenderer), uiWithout);
  g_kLinkedPlaneGroupMan.ReleaseAll();
  // After the release the frame is back at the first count, the same as with the plane merely
  // disabled.
  EXPECT_EQ(DrawsOfAWorldFrame(kRenderer), uiWithout);
}

// A frame that asks for projected shadows has the local player's actor
// ready its shadow first, with the world's time; without the switch of the
// configuration, or without the ask, nothing is drawn.
TEST_F(WorldDrawing, AFrameWithProjectedShadowsHasTheOwnActorReadyItsShadow) {
  vtest::ClientRenderer kRenderer(16, 16, false);
  ASSERT_TRUE(kRenderer.IsReady());
  NiPointer<QdActor> spActor = new QdActor;
  services.myActor = spActor;
  std::vector<QdActor*> kShadowed;
  float fShadowTime = -1.0f;
  // The hook holds references to two local variables, so it must be taken out again before they go
  // out of scope.
  ActorServices::Get().renderProjectionShadow = [&](QdActor* pkActor, float fTime) {
    kShadowed.push_back(pkActor);
    fShadowTime = fTime;
  };
  struct SCase {
    bool bSwitch;
    bool bAsked;
    size_t uiShadows;
  } kCases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  // The switch and the request are both needed: only the first case has both, and each of the
  // others lacks one. The list is emptied before each frame so that a shadow from the first case
  // is not counted again.
  for (const SCase& kCase : kCases) {
    SCOPED_TRACE(std::to_string(kCase.bSwitch) + std::to_string(kCase.bAsked));
    kShadowed.clear();
    QdActor::UseProjectionShadow() = kCase.bSwitch;
    DrawsOfAWorldFrame(kRenderer, kCase.bAsked);
    // This check has to stop the test on a mismatch, because the lines below read the first
    // element.
    ASSERT_EQ(kShadowed.size(), kCase.uiShadows);
    if (kCase.uiShadows == 0) continue;
    EXPECT_EQ(kShadowed[0], spActor);
    EXPECT_EQ(fShadowTime, world.GetAccumTime());
  }
  // The switch is shared by all actors, and the services hold a plain pointer to this test's
  // actor, so both are reset along with the hook.
  QdActor::UseProjectionShadow() = false;
  ActorServices::Get().renderProjectionShadow = nullptr;
  services.myActor = nullptr;
}

// Whatever the last frame left in the camera, a frame starts from the
// program-wide frustum with its sides fitted to the default back buffer
// (top, bottom and centre kept), not to the screen the world services
// report, and ends at the far distance 40000.
TEST_F(WorldDrawing, AFrameStartsFromTheDefaultFrustumFittedToTheBackBuffer) {
  vtest::ClientRenderer kRenderer(32, 18, false);
  ASSERT_TRUE(kRenderer.IsReady());
  Lumvexa::Renderer::DrawWorkflow kWorkflow(kRenderer.Renderer());
  ASSERT_TRUE(kWorkflow.SetModeAndPrepare(1));
  const NiViewFrustum kSaved = CameraFrustum();
  // This frustum is 1 wide and 0.75 high, a 4:3 shape. The reported screen of 1024 x 768 has the
  // same shape and would leave the sides at 0.5, so sides of two thirds can only come from the 32
  // x 18 back buffer.
  CameraFrustum() = NiViewFrustum(-0.5f, 0.5f, 0.375f, -0.375f, 100.0f, 20000.0f, false);
  services.screenWidth = 1024;
  services.screenHeight = 768;
  NiColor kBackground(0, 0, 0);
  Lumvexa::Renderer::DrawFrameInfo kInfo;
  kInfo.pkBackgroundColor = &kBackground;
  // The camera starts with an off-centre frustum that differs in each value from the shared one,
  // so a value left over from it would show in the checks below.
  kInfo.spCamera = rendertest::DownwardCamera(NiPoint3(0, 0, 10), NiViewFrustum(-2, 4, 3, -1, 1, 50, false));
  EXPECT_TRUE(kWorkflow.Draw(0.02f, kInfo));
  const NiViewFrustum& kFrustum = kInfo.spCamera->GetViewFrustum();
  // Half width = (0.375 + 0.375) x 16/9 / 2 around the centre 0.
  EXPECT_FLOAT_EQ(kFrustum.m_fLeft, -2.0f / 3.0f);
  EXPECT_FLOAT_EQ(kFrustum.m_fRight, 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(kFrustum.m_fTop, 0.375f);
  EXPECT_FLOAT_EQ(kFrustum.m_fBottom, -0.375f);
  EXPECT_FLOAT_EQ(kFrustum.m_fNear, 100.0f);
  // The near distance of 100 passes through unchanged, but the shared far distance of 20000 is
  // replaced.
  EXPECT_FLOAT_EQ(kFrustum.m_fFar, 40000.0f);
  // The frustum is shared by the whole program, so the value saved at the start is put back for
  // later tests.
  CameraFrustum() = kSaved;
}
