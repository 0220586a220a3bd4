// The demo's first map as the world loads it from the run folder, with no
// server, window or script around it: its scene, spawn point, lights,
// camera and physics, its description's settings, and a teardown that
// leaves no physics scene behind.
#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/world/QdWorld.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/physics/NiPhysXScene.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiLight.h"
#include "engine/scene/NiNode.h"
#include "testing/TempDir.h"

namespace demodata {
namespace {

namespace fs = std::filesystem;

class DemoMapLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy(VAELORN_RUN_DIR, m_kCopy.Path(), fs::copy_options::recursive); }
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
};

TEST_F(DemoMapLoadTest, TheFirstMapLoadsWithoutAServerAndLeavesNoPhysicsBehind) {
  ClientServicesRecorder kServices;
  std::unique_ptr<QdWorld> spWorld = LoadMap("w_demo_01");
  ASSERT_NE(spWorld, nullptr);
  EXPECT_EQ(kServices.boxes, std::vector<std::string>{});
  EXPECT_EQ(kServices.errors, std::vector<std::string>{});
  EXPECT_EQ(spWorld->GetID(), "w_demo_01");

  NiNode* pkRoot = spWorld->GetSceneRoot();
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_EQ(spWorld->GetStaticRoot()->GetParent(), pkRoot);
  for (const char* pcName : {"ground", "char_spawn_1", "STATIC_NODE_ROOT", "ROOM_GROUP_ROOT"}) {
    EXPECT_NE(pkRoot->FindByName(pcName), nullptr) << pcName;
  }
  NiNode* pkLights = spWorld->GetLightRoot();
  ASSERT_NE(pkLights, nullptr);
  EXPECT_EQ(pkLights->GetChildCount(), 2u) << "the fill light and the sun";
  for (uint32_t i = 0; i < pkLights->GetArrayCount(); ++i) {
    if (pkLights->GetAt(i) != nullptr) EXPECT_NE(NiDynamicCast<NiLight>(pkLights->GetAt(i)), nullptr);
  }
  EXPECT_FLOAT_EQ(spWorld->GetBGColor().r, 0.45f) << "the description's settings after the scene";
  EXPECT_FLOAT_EQ(spWorld->GetBGColor().b, 0.8f);
  NiPointer<NiPhysXScene> spPhysics = spWorld->GetPhysXScene();
  ASSERT_NE(spPhysics, nullptr);
  NiPointer<NiNode> spScene = pkRoot;

  spWorld.reset();
  EXPECT_EQ(spPhysics->GetRefCount(), 1u) << "nothing else holds the map's physics";
  EXPECT_EQ(spScene->GetRefCount(), 1u) << "nor its scene";
}

TEST_F(DemoMapLoadTest, TheSelectionStagesCameraSeesEveryPlace) {
  ClientServicesRecorder kServices;
  std::unique_ptr<QdWorld> spWorld = LoadMap("w_char_sel");
  ASSERT_NE(spWorld, nullptr);
  // The stage's own camera is the world's: each of the eight places, from
  // the feet to a head 150 above, lies inside the view.
  NiCamera* pkCamera = spWorld->GetCameraMan().GetCamera();
  ASSERT_NE(pkCamera, nullptr);
  pkCamera->Update(0.0f);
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

}  // namespace
}  // namespace demodata
