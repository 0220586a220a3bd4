// The sky dome: the model's sphere prepared for the cloud shader, kept on
// the camera, the cloud time published and advanced, and nothing drawn
// without its model or sphere.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/util/Random.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdSkyDome.h"
#include "client/world/render/tests/RenderTestShapes.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "testing/TempDir.h"

namespace {

// Every draw answers the same raw number.
class FixedDraw : public Kt::RandomSource {
 public:
  // The value is fixed at construction and Next never changes it, so whatever number of draws the
  // code under test takes, the outcome stays the same.
  explicit FixedDraw(uint32_t uiValue) : m_uiValue(uiValue) {}
  uint32_t Next() override { return m_uiValue; }

 private:
  uint32_t m_uiValue;
};

// Sets up what the dome reaches through globals: the random source, the shader value for the cloud
// time and the shared model cache. The tests then work on a dome saved to a temporary data folder.
class SkyDomeTest : public ::testing::Test {
 protected:
  SkyDomeTest() : m_kShaders(64, 64, false), m_kDraw(37) {
    // The source is installed by address, so assigning a new FixedDraw to m_kDraw later changes
    // the draws without installing it again.
    Kt::InstallRandomSource(&m_kDraw);
    // Default member initialisers run before this body, so m_fUnset is already -1 here. Reading -1
    // back later means that no dome has published a cloud time.
    NiShaderFactory::RegisterGlobalValue(NiFixedString("g_fCloud_Move_Factor"), 4, sizeof(float), &m_fUnset);
  }
  // This body runs before the members are destroyed, so the random source and the shader value are
  // withdrawn while the objects behind them still exist. Emptying the shared cache keeps one
  // test's dome from answering for the next one's.
  ~SkyDomeTest() override {
    NiShaderFactory::UnregisterGlobalValue(NiFixedString("g_fCloud_Move_Factor"));
    Kt::InstallRandomSource(nullptr);
    QdNifMan::Instance().DeleteAll();
  }

  // A dome root turned and scaled, holding the sphere (with a base map the
  // dome takes away) and a ring that is never drawn.
  void SaveDome(const char* pcSphereName) {
    NiPointer<NiNode> spRoot = new NiNode;
    spRoot->SetName("Dome");
    NiMatrix3 kTurn;
    // The columns are the images of the axes: x goes to y and y to -x, a quarter turn about z. A
    // turn and a scale other than the defaults let a test notice if drawing resets them.
    kTurn.SetCol(0, NiPoint3(0, 1, 0));
    kTurn.SetCol(1, NiPoint3(-1, 0, 0));
    kTurn.SetCol(2, NiPoint3(0, 0, 1));
    spRoot->SetRotate(kTurn);
    spRoot->SetScale(3.0f);
    NiPointer<NiTriShape> spSphere = rendertest::Triangle(pcSphereName);
    spSphere->AttachProperty(rendertest::NamedTexturing("Old.dds"));
    spRoot->AttachChild(spSphere);
    spRoot->AttachChild(rendertest::Triangle("Ring"));
    m_kDir.SaveScene("Data/5_Effect/0_Common/SkyDome.Nif", spRoot);
    // The cloud texture is 4 by 4 pixels of four bytes, hence the 64 bytes of data.
    vtest::WriteFile(m_kDir / "Data/5_Effect/9_Tex/CLOUD_LEVEL0.dds",
                     rendertest::DdsBytes(4, 4, std::string(64, '\x7F')));
  }
  // This is a running total, so tests compare it before and after a frame.
  uint32_t Draws() { return static_cast<uint32_t>(m_kShaders.Client().Log().Draws().size()); }
  // Draws the dome inside a full frame with a render target group open. A failed ASSERT_TRUE in
  // here leaves this helper but not the calling test.
  void Frame(QdSkyDome& kDome, NiCamera* pkCamera, float fFrameTime) {
    NiDX9Renderer* pkRenderer = m_kShaders.Client().Renderer();
    ASSERT_TRUE(pkRenderer->BeginFrame());
    QdRenderer& kWrapper = m_kShaders.Client().Wrapper();
    kWrapper.BeginUsingDefaultRenderTargetGroup(7);
    kDome.Draw(pkCamera, &kWrapper, fFrameTime);
    kWrapper.EndUsingRenderTargetGroup();
    pkRenderer->EndFrame();
    pkRenderer->DisplayFrame();
  }

  rendertest::ShaderRenderer m_kShaders;
  rendertest::DataFolder m_kDir;
  FixedDraw m_kDraw;
  float m_fUnset = -1.0f;
};

TEST_F(SkyDomeTest, TheSphereIsPreparedForTheCloudShader) {
  SaveDome("Sphere01");
  QdSkyDome kDome;
  kDome.Init();
  ASSERT_NE(kDome.GetSphere(), nullptr);
  // The raw draw of 37 becomes a start of 0.37, just as 5 becomes 0.05 in the next test.
  EXPECT_FLOAT_EQ(kDome.GetCloudMove(), 0.37f);
  NiTexturingProperty* pkTexturing = kDome.GetSphere()->GetStoredPropertyState()->GetTexturing();
  ASSERT_NE(pkTexturing, nullptr);
  EXPECT_EQ(pkTexturing->GetApplyMode(), NiTexturingProperty::APPLY_REPLACE);
  // The base map itself must remain while its texture is gone: the saved sphere carried Old.dds,
  // and Init empties the map instead of removing it.
  ASSERT_NE(pkTexturing->GetBaseMap(), nullptr);
  EXPECT_EQ(pkTexturing->GetBaseTexture(), nullptr);
  EXPECT_EQ(pkTexturing->GetBaseMap()->GetFilterMode(), NiTexturingProperty::FILTER_NEAREST);
  NiTexturingProperty::ShaderMap* pkClouds = pkTexturing->GetShaderMapAt(0);
  ASSERT_NE(pkClouds, nullptr);
  ASSERT_NE(kDome.GetCloudTexture(0), nullptr);
  EXPECT_EQ(pkClouds->GetTexture(), kDome.GetCloudTexture(0));
  EXPECT_EQ(pkClouds->GetTextureIndex(), 0u);
  EXPECT_EQ(pkClouds->GetClampMode(), NiTexturingProperty::WRAP_S_WRAP_T);
  EXPECT_EQ(pkClouds->GetFilterMode(), NiTexturingProperty::FILTER_BILERP);
}

TEST_F(SkyDomeTest, EachDrawFollowsTheCameraAndAdvancesTheClouds) {
  SaveDome("Sphere01");
  QdSkyDome kDome;
  kDome.Init();
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  spCamera->SetTranslate(NiPoint3(100, 200, 50));
  spCamera->Update(0.0f);
  // Taken before the first draw, to show that following the camera changes the root's translation
  // and leaves its rotation alone.
  const NiMatrix3 kTurn = kDome.GetRoot()->GetRotate();
  const uint32_t uiDraws = Draws();
  Frame(kDome, spCamera, 0.016f);
  EXPECT_EQ(kDome.GetRoot()->GetTranslate(), NiPoint3(100, 200, 50));
  EXPECT_EQ(kDome.GetRoot()->GetRotate(), kTurn);
  EXPECT_FLOAT_EQ(kDome.GetRoot()->GetScale(), 3.0f);
  std::vector<float> kMove = rendertest::GlobalFloats("g_fCloud_Move_Factor");
  ASSERT_EQ(kMove.size(), 1u);
  // The published value already includes this frame's time: 0.37 + 0.016 = 0.386. The second frame
  // adds its 0.02 to that and gives 0.406.
  EXPECT_FLOAT_EQ(kMove[0], 0.386f);
  // Only the sphere is drawn, not the ring beside it.
  EXPECT_EQ(Draws(), uiDraws + 1);
  Frame(kDome, spCamera, 0.02f);
  EXPECT_FLOAT_EQ(rendertest::GlobalFloats("g_fCloud_Move_Factor")[0], 0.406f);

  NiNode* pkFirstRoot = kDome.GetRoot();
  kDome.Clear();
  EXPECT_EQ(kDome.GetSphere(), nullptr);
  // Overwrites the installed source in place, so the Init below draws 5 and starts the clouds
  // afresh at 0.05 instead of going on from 0.406.
  m_kDraw = FixedDraw(5);
  kDome.Init();
  EXPECT_NE(kDome.GetRoot(), pkFirstRoot);
  EXPECT_FLOAT_EQ(kDome.GetCloudMove(), 0.05f);
}

TEST_F(SkyDomeTest, WithoutItsModelOrSphereTheDomeDrawsNothing) {
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  struct MissingCase {
    const char* pcName;
    const char* pcSphere;  // null: no model file
    bool bInit;
  };
  // The first case has a good model but skips Init, the second has no file at all, and the third
  // has a file whose sphere goes by another name.
  for (const MissingCase& kCase : {MissingCase{"before Init", "Sphere01", false}, MissingCase{"no model", nullptr, true},
                                   MissingCase{"no sphere", "Sphere02", true}}) {
    SCOPED_TRACE(kCase.pcName);
    // The cache outlives each round, so without this a dome loaded earlier could stand in for the
    // file removed below.
    QdNifMan::Instance().DeleteAll();
    std::filesystem::remove_all(m_kDir / "Data");
    if (kCase.pcSphere) SaveDome(kCase.pcSphere);
    QdSkyDome kDome;
    if (kCase.bInit) kDome.Init();
    const uint32_t uiDraws = Draws();
    Frame(kDome, spCamera, 0.016f);
    EXPECT_EQ(Draws(), uiDraws);
    // The value is still the fixture's -1, so a dome that can't draw doesn't publish a cloud time
    // either.
    EXPECT_EQ(rendertest::GlobalFloats("g_fCloud_Move_Factor"), std::vector<float>{-1.0f});
  }
}

}  // namespace
