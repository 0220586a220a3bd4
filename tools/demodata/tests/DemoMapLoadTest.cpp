// The demo's first map as the world loads it from the run folder, with no
// server, window or script around it: its entity scene's skeleton, models,
// levels of detail, lights, cameras and trigger volumes, its description's
// settings and steps, and a teardown that leaves no physics behind.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/actor/QdActorManager.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdNiEntityStreamingAscii.h"
#include "client/world/QdRope.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/scene/QdSceneServices.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/tests/LodRanges.h"
#include "client/world/tests/XmlObjectWorldServices.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/physics/NiPhysXManager.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/physics/NiPhysXTransformDest.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPixelData.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxScene.h"
#include "platform/physics/PhysicsStandIn.h"
#include "testing/TempDir.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

// The nearest distance along the ray from the origin at which it meets a
// triangle of a shape under the object, either face; negative for none.
float NearestHit(const NiAVObject* pkObject, const NiPoint3& kFrom, const NiPoint3& kAlong) {
  float fNearest = -1.0f;
  if (const auto* pkNode = NiDynamicCast<NiNode>(const_cast<NiAVObject*>(pkObject))) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
      const NiAVObject* pkChild = pkNode->GetAt(i);
      if (pkChild == nullptr) continue;
      const float fHit = NearestHit(pkChild, kFrom, kAlong);
      if (fHit >= 0.0f && (fNearest < 0.0f || fHit < fNearest)) fNearest = fHit;
    }
    return fNearest;
  }
  const auto* pkShape = NiDynamicCast<NiTriShape>(const_cast<NiAVObject*>(pkObject));
  const auto* pkData = pkShape != nullptr ? NiDynamicCast<NiTriShapeData>(pkShape->GetModelData()) : nullptr;
  if (pkData == nullptr) return fNearest;
  const NiTransform& kWorld = pkShape->GetWorldTransform();
  for (uint32_t t = 0; t + 2 < pkData->GetTriListLength(); t += 3) {
    const NiPoint3 kA = kWorld * pkData->GetVertices()[pkData->GetTriList()[t]];
    const NiPoint3 kB = kWorld * pkData->GetVertices()[pkData->GetTriList()[t + 1]];
    const NiPoint3 kC = kWorld * pkData->GetVertices()[pkData->GetTriList()[t + 2]];
    // Where the ray meets the triangle's plane, in the triangle's own
    // coordinates (u along AB, v along AC).
    const NiPoint3 kEdge1 = kB - kA, kEdge2 = kC - kA;
    const NiPoint3 kP = kAlong.Cross(kEdge2);
    const float fDet = kEdge1.Dot(kP);
    if (std::fabs(fDet) < 1e-6f) continue;
    const NiPoint3 kT = kFrom - kA;
    const float fU = kT.Dot(kP) / fDet;
    const NiPoint3 kQ = kT.Cross(kEdge1);
    const float fV = kAlong.Dot(kQ) / fDet;
    const float fDistance = kEdge2.Dot(kQ) / fDet;
    if (fU < 0.0f || fV < 0.0f || fU + fV > 1.0f || fDistance <= 0.0f) continue;
    if (fNearest < 0.0f || fDistance < fNearest) fNearest = fDistance;
  }
  return fNearest;
}

class DemoMapLoadTest : public ::testing::Test {
 protected:
  // The client's reader of entity scenes and its loader of animation
  // files, installed as start-up installs them; the map's loose files, as
  // another test may have left the pack switch on.
  void SetUp() override {
    fs::copy(VAELORN_RUN_DIR, m_kCopy.Path(), fs::copy_options::recursive);
    m_bUsedPack = ClientSwitches().bUsePack.exchange(false);
    PhysicsStandIn::Reset();
    ASSERT_TRUE(NiPhysXManager::GetPhysXManager()->InitializeSDK());
    QdNiEntityStreamingAscii::RegisterEntityStreaming(NiStreamingFactory::Get());
    m_kSavedSeams = worldobject::Seams();
    worldobject::Seams().loadActorManager = [](const std::string& kPath) {
      return NiPointer<NiActorManager>(QdActorManager::Create(kPath.c_str(), false, true, nullptr));
    };
  }
  void TearDown() override {
    // The map's damage numbers keep their scenes and textures in the model
    // cache, as the client's shut-down empties it.
    QdNifMan::Instance().DeleteAll();
    worldobject::Seams() = m_kSavedSeams;
    QdNiEntityStreamingAscii::UnregisterEntityStreaming(NiStreamingFactory::Get());
    NiPhysXManager::GetPhysXManager()->Shutdown();
    PhysicsStandIn::Reset();
    ClientSwitches().bUsePack = m_bUsedPack;
  }
  std::string Run(const std::string& kName) const { return m_kCopy / kName; }

  // The description path.xml names for the id.
  std::string DescriptionOf(const std::string& kId) const {
    TiXmlDocument kPaths;
    if (!kPaths.LoadFile(Run("XML/path.xml").c_str())) return "";
    for (const TiXmlElement* pkEntry = kPaths.RootElement()->FirstChildElement(); pkEntry != nullptr;
         pkEntry = pkEntry->NextSiblingElement()) {
      const char* pcId = pkEntry->Attribute("ID");
      if (pcId != nullptr && kId == pcId && pkEntry->GetText() != nullptr) return Run("XML/") + pkEntry->GetText();
    }
    return "";
  }

  // The map of the id loaded from the run folder's binaries folder, as the
  // client loads it; null (with a failure) when it does not load.
  // The selection stage loaded into the world, and its own camera, the
  // world's, placed; null when either is missing.
  NiCamera* LoadStage(std::unique_ptr<QdWorld>& spWorld) const {
    spWorld = LoadMap("w_char_sel");
    NiCamera* pkCamera = spWorld != nullptr ? spWorld->GetCameraMan().GetCamera() : nullptr;
    if (pkCamera != nullptr) pkCamera->Update(0.0f);
    return pkCamera;
  }

  std::unique_ptr<QdWorld> LoadMap(const std::string& kId) const {
    const std::string kDescription = DescriptionOf(kId);
    EXPECT_FALSE(kDescription.empty()) << kId;
    TiXmlDocument kDocument;
    if (!kDocument.LoadFile(kDescription.c_str())) return nullptr;
    auto spWorld = std::make_unique<QdWorld>();
    char acPrevious[4096];
    if (getcwd(acPrevious, sizeof(acPrevious)) == nullptr || chdir(Run("bin").c_str()) != 0) return nullptr;
    const bool bParsed = spWorld->ParseXml(kDocument.RootElement());
    EXPECT_EQ(chdir(acPrevious), 0);
    EXPECT_TRUE(bParsed) << kId;
    return bParsed ? std::move(spWorld) : nullptr;
  }

  vtest::TempDir m_kCopy;
  WorldObjectSeams m_kSavedSeams;
  bool m_bUsedPack = false;
};

// The map's environment sounds, as the sound manager is asked for them.
class DemoMapSounds : public QdSceneSoundMan {
 public:
  DemoMapSounds() { SetCurrent(this); }
  ~DemoMapSounds() override { SetCurrent(nullptr); }
  bool AddEnvSound(const char* pcPath, float fVolume, float fAttenuation, float fRange, const NiPoint3& kAt, bool,
                   float, bool) override {
    sounds.push_back(std::string(pcPath) + " " + std::to_string(fVolume) + " " + std::to_string(fAttenuation) + " " +
                     std::to_string(fRange) + " " + std::to_string(kAt.z));
    return true;
  }
  std::vector<std::string> sounds;
};

std::string NameOf(const NiAVObject* pkObject) {
  const char* pcName = pkObject != nullptr ? static_cast<const char*>(pkObject->GetName()) : nullptr;
  return pcName != nullptr ? pcName : "";
}

// The shapes of a placed model, below its clone's unnamed nodes.
std::vector<NiTriShape*> ShapesBelow(NiAVObject* pkObject) {
  if (auto* pkShape = NiDynamicCast<NiTriShape>(pkObject)) return {pkShape};
  std::vector<NiTriShape*> kShapes;
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  for (uint32_t i = 0; pkNode != nullptr && i < pkNode->GetArrayCount(); ++i) {
    for (NiTriShape* pkShape : ShapesBelow(pkNode->GetAt(i))) kShapes.push_back(pkShape);
  }
  return kShapes;
}

// The trigger a volume of the map's physics carries, by the name of the
// node it is bound to; null when there is none.
void* TriggerOfVolume(NiPhysXScene& kMap, const std::string& kNode) {
  for (uint32_t c = 0; c < kMap.GetChildCount(); ++c) {
    NiPhysXScene* pkChild = kMap.GetChildAt(c);
    for (uint32_t d = 0; pkChild != nullptr && d < pkChild->GetDestinationCount(); ++d) {
      auto* pkDest = NiDynamicCast<NiPhysXTransformDest>(pkChild->GetDestinationAt(d));
      if (pkDest != nullptr && pkDest->GetActor() != nullptr && NameOf(pkDest->GetTarget()) == kNode)
        return pkDest->GetActor()->userData;
    }
  }
  return nullptr;
}

TEST_F(DemoMapLoadTest, TheFirstMapLoadsWithoutAServerAndLeavesNoPhysicsBehind) {
  ClientServicesRecorder kServices;
  XmlObjectWorldServices kMapServices(Run("XML/"));
  DemoMapSounds kSounds;
  std::unique_ptr<QdWorld> spWorld = LoadMap("w_demo_01");
  ASSERT_NE(spWorld, nullptr);
  EXPECT_EQ(kServices.boxes, std::vector<std::string>{});
  EXPECT_EQ(kServices.errors, std::vector<std::string>{});
  EXPECT_EQ(spWorld->GetID(), "w_demo_01");

  // The entity scene has no base model: the skeleton's groups and roots
  // come first below a root of its own.
  NiNode* pkRoot = spWorld->GetSceneRoot();
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_EQ(NameOf(pkRoot), "Scene Root");
  const std::vector<std::string> kSkeleton = {
      "paths",      "physx",      "char_spawns", "camera_walls",    "sky_boxes",          "triggers",
      "traps",      "waters",     "ladders",     "ropes",           "rooms",              "optimize_0",
      "optimize_1", "optimize_2", "permission_area", "STATIC_NODE_ROOT", "ROOM_GROUP_ROOT", "SELECTIVE_NODE_ROOT",
      "DYNAMIC_NODE_ROOT"};
  ASSERT_GE(pkRoot->GetArrayCount(), kSkeleton.size());
  for (uint32_t i = 0; i < kSkeleton.size(); ++i) EXPECT_EQ(NameOf(pkRoot->GetAt(i)), kSkeleton[i]) << i;
  EXPECT_EQ(spWorld->GetObjectGroup(0)->GetParent(), spWorld->GetDynamicNodeRoot());

  // Each model where its type puts it: the meadow and the still props below
  // the static root, the moving flag below the selective one, the others in
  // their groups.
  const struct {
    const char* pcName;
    NiNode* pkParent;
  } kPlaces[] = {{"ground", spWorld->GetStaticNodeRoot()},
                 {"bush_1", spWorld->GetStaticNodeRoot()},
                 {"tree_1", spWorld->GetStaticNodeRoot()},
                 {"rock_1", spWorld->GetStaticNodeRoot()},
                 {"flag_1", spWorld->GetSelectiveNodeRoot()},
                 {"trg_gate", NiDynamicCast<NiNode>(pkRoot->FindByName("triggers"))},
                 {"walkway_1", spWorld->GetPathRoot()},
                 {"char_spawn_1", NiDynamicCast<NiNode>(pkRoot->FindByName("char_spawns"))},
                 {"rope_post_a", NiDynamicCast<NiNode>(pkRoot->FindByName("ropes"))},
                 {"water_1", NiDynamicCast<NiNode>(pkRoot->FindByName("waters"))},
                 {"sky_1", spWorld->GetSkyBoxes()}};
  for (const auto& kPlace : kPlaces) {
    NiAVObject* pkPlaced = pkRoot->FindByName(kPlace.pcName);
    ASSERT_NE(pkPlaced, nullptr) << kPlace.pcName;
    ASSERT_NE(kPlace.pkParent, nullptr) << kPlace.pcName;
    EXPECT_EQ(pkPlaced->GetParent(), kPlace.pkParent) << kPlace.pcName;
  }
  EXPECT_EQ(pkRoot->FindByName("char_spawn_1")->GetWorldTranslate(), NiPoint3(120.0f, 80.0f, 26.0f));
  EXPECT_TRUE(spWorld->GetPathRoot()->GetAppCulled()) << "the walkway is not drawn";
  EXPECT_NE(NiDynamicCast<QdRope>(spWorld->GetStaticNodeRoot()->FindByName("rope_1")), nullptr);
  // The pond is the scene's water surface; the client makes no water of its
  // own, so its settings pass without a word (no box, no error above). The
  // sky box's walls and roof keep out of the fog. Each is one plate, or
  // five, in each of its three levels of detail.
  EXPECT_EQ(spWorld->GetWater(), nullptr);
  EXPECT_EQ(ShapesBelow(pkRoot->FindByName("water_1")).size(), 3u);
  const std::vector<NiTriShape*> kSky = ShapesBelow(pkRoot->FindByName("sky_1"));
  EXPECT_EQ(kSky.size(), 15u);
  for (NiTriShape* pkShape : kSky) {
    ASSERT_NE(pkShape->GetPropertyState(), nullptr);
    ASSERT_NE(pkShape->GetPropertyState()->GetFog(), nullptr);
    EXPECT_FALSE(pkShape->GetPropertyState()->GetFog()->GetFog());
  }

  // Levels of detail from the middle and far models beside each prop.
  for (const char* pcProp : {"bush_1", "rock_1", "tree_1", "flag_1"}) {
    EXPECT_EQ(LodRangesOf(pkRoot->FindByName(pcProp)), (std::vector<float>{0, 600, 600, 1000, 1000, 20000}))
        << pcProp;
  }

  // The sky light and the sun light the meadow and the props on it, and
  // nothing else of the map.
  NiNode* pkLights = spWorld->GetLightRoot();
  ASSERT_NE(pkLights, nullptr);
  std::vector<std::string> kLightNames;
  for (uint32_t i = 0; i < pkLights->GetArrayCount(); ++i) {
    auto* pkLight = NiDynamicCast<NiLight>(pkLights->GetAt(i));
    if (pkLight == nullptr) continue;
    kLightNames.push_back(NameOf(pkLight));
    const auto& kAffected = pkLight->GetAffectedNodeList();
    std::vector<std::string> kLit;
    for (NiTListIterator kPos = kAffected.GetHeadPos(); kPos != nullptr; kPos = kAffected.GetNextPos(kPos)) {
      kLit.push_back(NameOf(kAffected.Get(kPos)));
    }
    std::sort(kLit.begin(), kLit.end());
    EXPECT_EQ(kLit, (std::vector<std::string>{"bush_1", "flag_1", "ground", "rock_1", "tree_1"})) << NameOf(pkLight);
  }
  std::sort(kLightNames.begin(), kLightNames.end());
  EXPECT_EQ(kLightNames, (std::vector<std::string>{"fill_light", "sun"}));

  // The gate's volume carries its trigger; the steps after the description
  // ran: the triggers were bound, the map's script and its first hook ran.
  NiPointer<NiPhysXScene> spPhysics = spWorld->GetPhysXScene();
  ASSERT_NE(spPhysics, nullptr);
  QdTrigger* pkGate = spWorld->GetTrigger("trg_gate");
  ASSERT_NE(pkGate, nullptr);
  EXPECT_EQ(TriggerOfVolume(*spPhysics, "trg_gate"), pkGate);
  EXPECT_EQ(TriggerOfVolume(*spPhysics, "trg_cam"), spWorld->GetTrigger("trg_cam"));
  // The defence's hundred install points: Guardian_00 and Guardian_01 at
  // (300, -150) and (420, -150), the others in rows of ten, 120 apart,
  // from (300, -270) south and east.
  for (int32_t i = 0; i < 100; ++i) {
    char acPoint[16];
    std::snprintf(acPoint, sizeof(acPoint), "Guardian_%02d", i);
    SCOPED_TRACE(acPoint);
    ASSERT_NE(spWorld->GetTrigger(acPoint), nullptr);
    EXPECT_EQ(TriggerOfVolume(*spPhysics, acPoint), spWorld->GetTrigger(acPoint)) << "the defence's install point";
    NiPoint3 kAt;
    ASSERT_TRUE(spWorld->FindTriggerLoc(acPoint, kAt));
    const NiPoint3 kExpected = i < 2 ? NiPoint3(300.0f + 120.0f * static_cast<float>(i), -150.0f, 0.0f)
                                     : NiPoint3(300.0f + 120.0f * static_cast<float>((i - 2) % 10),
                                                -270.0f - 120.0f * static_cast<float>((i - 2) / 10), 0.0f);
    EXPECT_EQ(kAt, kExpected);
  }
  EXPECT_EQ(kMapServices.calls, (std::vector<std::string>{"script:demo_01.lua", "hook:Demo01_Init"}));

  // The pond's water from its media path's sound folder on; the banner an animated
  // puppet of the world's.
  EXPECT_EQ(kSounds.sounds,
            std::vector<std::string>{"..\\Sound\\env_water.wav 0.500000 100.000000 500.000000 10.000000"});
  NiNode* pkPuppets = spWorld->GetObjectGroup(QdWorld::OGT_PUPPET);
  ASSERT_NE(pkPuppets, nullptr);
  EXPECT_NE(pkPuppets->FindByName("banner"), nullptr) << "the banner's model";

  EXPECT_FLOAT_EQ(spWorld->GetBGColor().r, 0.45f) << "the description's settings after the scene";
  EXPECT_FLOAT_EQ(spWorld->GetBGColor().b, 0.8f);
  // By day the fog without an id, in the sky's colour; the night's waits
  // for its event.
  NiFogProperty* pkFog = spWorld->GetFogProperty();
  ASSERT_NE(pkFog, nullptr);
  EXPECT_TRUE(pkFog->GetFog());
  EXPECT_FLOAT_EQ(pkFog->GetFogStart(), 800.0f);
  EXPECT_FLOAT_EQ(pkFog->GetFogEnd(), 1200.0f);
  EXPECT_EQ(pkFog->GetFogColor(), NiColor(0.45f, 0.6f, 0.8f));
  EXPECT_EQ(pkRoot->FindProperty(NiProperty::FOG), pkFog) << "the whole scene fogged";
  NiCamera* pkCamera = spWorld->GetCameraMan().GetCamera();
  ASSERT_NE(pkCamera, nullptr);
  EXPECT_EQ(pkCamera->GetWorldTranslate(), NiPoint3(120.0f, -520.0f, 420.0f));
  EXPECT_NE(spWorld->GetMiniMapCamera(), nullptr);

  ASSERT_NE(spPhysics->GetPhysXScene(), nullptr);
  EXPECT_EQ(spPhysics->GetPhysXScene()->Actors().size(), 104u) << "the meadow's box and the 103 volumes";
  std::vector<NiPointer<NiPhysXScene>> kModelPhysics;
  for (uint32_t i = 0; i < spPhysics->GetChildCount(); ++i) kModelPhysics.push_back(spPhysics->GetChildAt(i));
  EXPECT_EQ(kModelPhysics.size(), 104u) << "the meadow's and the 103 triggers'";
  NiPointer<NiNode> spScene = pkRoot;
  spWorld.reset();
  EXPECT_EQ(spPhysics->GetRefCount(), 1u) << "nothing else holds the map's physics";
  EXPECT_EQ(spPhysics->GetPhysXScene(), nullptr) << "its simulation is gone";
  spPhysics = nullptr;
  for (const NiPointer<NiPhysXScene>& spModel : kModelPhysics) EXPECT_EQ(spModel->GetRefCount(), 1u);
  EXPECT_EQ(spScene->GetRefCount(), 1u) << "nor its scene";
}

TEST_F(DemoMapLoadTest, TheSelectionStagesCameraSeesEveryPlace) {
  ClientServicesRecorder kServices;
  // The stage's own camera is the world's: each of the eight places, from
  // the feet to a head 150 above, lies inside the view.
  std::unique_ptr<QdWorld> spWorld;
  NiCamera* pkCamera = LoadStage(spWorld);
  ASSERT_NE(pkCamera, nullptr);
  for (int32_t i = 1; i <= 8; ++i) {
    const std::string kName = "char_root_select_0" + std::to_string(i);
    NiAVObject* pkPlace = spWorld->GetSceneRoot()->FindByName(kName.c_str());
    ASSERT_NE(pkPlace, nullptr) << kName;
    for (float fHeight : {0.0f, 150.0f}) {
      float fX = -1.0f;
      float fY = -1.0f;
      EXPECT_TRUE(pkCamera->ProjectWorldPoint(pkPlace->GetWorldTranslate() + NiPoint3(0.0f, 0.0f, fHeight), fX, fY,
                                              0.00001f))
          << kName << " " << fHeight;
      EXPECT_GT(fX, 0.0f) << kName;
      EXPECT_LT(fX, 1.0f) << kName;
      EXPECT_GT(fY, 0.0f) << kName << " " << fHeight;
      EXPECT_LT(fY, 1.0f) << kName << " " << fHeight;
    }
  }
}

// The stage's drawer clears the depth alone: every ray of the view, through
// the widest frustum the client gives a world's camera (0.3857 up and down,
// 0.6857 across on a 16:9 screen), meets the floor or the backdrop closing
// the stage, the backdrop in its colour whatever the lights.
TEST_F(DemoMapLoadTest, TheSelectionStagesBackdropFillsTheView) {
  ClientServicesRecorder kServices;
  std::unique_ptr<QdWorld> spWorld;
  NiCamera* pkCamera = LoadStage(spWorld);
  ASSERT_NE(pkCamera, nullptr);
  NiNode* pkRoot = spWorld->GetSceneRoot();
  ASSERT_NE(pkRoot, nullptr);
  pkRoot->Update(0.0f);
  pkCamera->Update(0.0f);
  NiAVObject* pkBackdrop = pkRoot->FindByName("backdrop");
  ASSERT_NE(pkBackdrop, nullptr);
  for (const char* pcWall : {"backdrop_back", "backdrop_left", "backdrop_right", "backdrop_roof"}) {
    auto* pkWall = NiDynamicCast<NiTriShape>(pkRoot->FindByName(pcWall));
    ASSERT_NE(pkWall, nullptr) << pcWall;
    // Its colour in texels of its own, drawn as they are: a wall drawn in a
    // batch with the floor would take the floor's lit material.
    auto* pkTexturing = NiDynamicCast<NiTexturingProperty>(pkWall->FindProperty(NiProperty::TEXTURING));
    ASSERT_NE(pkTexturing, nullptr) << pcWall;
    EXPECT_EQ(pkTexturing->GetApplyMode(), NiTexturingProperty::APPLY_REPLACE) << pcWall;
    auto* pkTexture = NiDynamicCast<NiSourceTexture>(pkTexturing->GetBaseTexture());
    ASSERT_NE(pkTexture, nullptr) << pcWall;
    const NiPixelData* pkTexels = pkTexture->GetSourcePixelData();
    ASSERT_NE(pkTexels, nullptr) << pcWall;
    // Blue, green, red, alpha: (0.24, 0.2, 0.2) x 255, opaque.
    EXPECT_EQ(std::vector<uint8_t>(pkTexels->GetPixels(), pkTexels->GetPixels() + 4),
              (std::vector<uint8_t>{61, 51, 51, 255}))
        << pcWall;
  }
  NiAVObject* pkFloor = pkRoot->FindByName("floor");
  ASSERT_NE(pkFloor, nullptr);
  const NiPoint3 kEye = pkCamera->GetWorldTranslate();
  constexpr float kUp = 0.3857143f, kAcross = 0.3857143f * 16.0f / 9.0f;
  constexpr int kSteps = 16;
  int iOnBackdrop = 0;
  for (int iRow = 0; iRow <= kSteps; ++iRow) {
    for (int iColumn = 0; iColumn <= kSteps; ++iColumn) {
      const float fUp = kUp * (1.0f - 2.0f * iRow / kSteps);
      const float fAcross = kAcross * (2.0f * iColumn / kSteps - 1.0f);
      const NiPoint3 kAlong = pkCamera->GetWorldDirection() + pkCamera->GetWorldUpVector() * fUp +
                              pkCamera->GetWorldRightVector() * fAcross;
      const float fFloor = NearestHit(pkFloor, kEye, kAlong);
      const float fBackdrop = NearestHit(pkBackdrop, kEye, kAlong);
      EXPECT_TRUE(fFloor > 0.0f || fBackdrop > 0.0f) << "row " << iRow << " column " << iColumn;
      if (fBackdrop > 0.0f && (fFloor < 0.0f || fBackdrop < fFloor)) ++iOnBackdrop;
    }
  }
  // The top of the view is the backdrop, the bottom the floor.
  EXPECT_GE(iOnBackdrop, kSteps + 1);
  EXPECT_LT(iOnBackdrop, (kSteps + 1) * (kSteps + 1));
}

}  // namespace
}  // namespace demodata
