// The drawing workflow: chains by mode, frames drawn and presented at once
// or by the present thread, and the grouping services.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "client/world/render/DrawBound.h"
#include "client/world/render/DrawFrameInfo.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/Flipper.h"
#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/QdAlphaAccumulator.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderUtil.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/render/RegisterActorGeometry.h"
#include "client/world/render/QdBatchRenderExtraData.h"
#include "client/world/render/RenderStateTagExtraData.h"
#include "client/world/render/tests/RecordingDrawWorld.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/system/NiColor.h"
#include "client/world/render/RenderStateTable.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "platform/d3d9/D3D9Machine.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace Lumvexa::Renderer {
namespace {

// Each test gets a fresh renderer, workflow and frame description, with no mode set and no world.
// The renderer is declared before the workflow and so outlives it, including any present thread
// the workflow still has to stop.
class DrawWorkflowTest : public ::testing::Test {
 protected:
  DrawWorkflowTest() : m_kRenderer(64, 64, false), m_kWorkflow(m_kRenderer.Renderer()) {
    // Only the address is stored, so the colour has to stay in place while m_kInfo is in use.
    m_kInfo.pkBackgroundColor = &m_kColour;
    m_kInfo.spCamera = rendertest::DownwardCamera();
  }

  // Counts from the creation of the renderer, which is new for each test.
  uint32_t Presents() const { return m_kRenderer.Log().Presents(); }

  vtest::ClientRenderer m_kRenderer;
  DrawWorkflow m_kWorkflow;
  NiColor m_kColour{0.0f, 0.0f, 1.0f};
  DrawFrameInfo m_kInfo;
};

TEST_F(DrawWorkflowTest, EachModeBuildsItsChain) {
  struct ModeCase {
    int32_t iMode;
    const char* pcOuter;
  };
  // The name is that of the outermost link. Mode 2 differs because presenting is left to a thread
  // there, while the other modes end their chain in a flipper.
  for (const ModeCase& kCase : {ModeCase{0, "Flipper"}, ModeCase{1, "Flipper"}, ModeCase{2, "OverDrawer"},
                                ModeCase{3, "Flipper"}, ModeCase{4, "Flipper"}}) {
    SCOPED_TRACE(kCase.iMode);
    ASSERT_TRUE(m_kWorkflow.SetMode(kCase.iMode));
    EXPECT_EQ(m_kWorkflow.GetMode(), kCase.iMode);
    EXPECT_STREQ(m_kWorkflow.GetChain()->GetName(), kCase.pcOuter);
    EXPECT_NE(m_kWorkflow.GetChain()->GetAccumulator(), nullptr);
  }
  // The instance is the workflow made by the fixture, not one created on demand.
  EXPECT_EQ(DrawWorkflow::Instance(), &m_kWorkflow);
}

TEST_F(DrawWorkflowTest, TheSameModeKeepsItsChainAndABadModeLeavesNone) {
  ASSERT_TRUE(m_kWorkflow.SetMode(2));
  DrawBound* pkChain = m_kWorkflow.GetChain();
  Task::Flipper* pkPresentTask = Task::Flipper::GetInstance();
  // Asking for the current mode again succeeds and rebuilds nothing, so the present thread is not
  // restarted either.
  EXPECT_TRUE(m_kWorkflow.SetMode(2));
  EXPECT_EQ(m_kWorkflow.GetChain(), pkChain);
  EXPECT_EQ(Task::Flipper::GetInstance(), pkPresentTask);

  // Mode -1 is turned down here before the chain is touched, unlike the unknown mode 7 below,
  // which costs the workflow its chain and resets the mode to -1.
  EXPECT_FALSE(m_kWorkflow.SetModeAndPrepare(-1));
  EXPECT_EQ(m_kWorkflow.GetChain(), pkChain);

  EXPECT_FALSE(m_kWorkflow.SetMode(7));
  EXPECT_EQ(m_kWorkflow.GetMode(), -1);
  EXPECT_EQ(m_kWorkflow.GetChain(), nullptr);
  // Without a chain a frame is refused, and nothing is presented.
  EXPECT_FALSE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_EQ(Presents(), 0u);
}

TEST_F(DrawWorkflowTest, PrepareNeedsAWorldExceptForTheDebugAndArtificialDrawers) {
  // No world exists yet, so the modes that draw one cannot be prepared.
  for (int32_t iMode : {0, 1, 2}) EXPECT_FALSE(m_kWorkflow.SetModeAndPrepare(iMode)) << iMode;
  for (int32_t iMode : {3, 4}) EXPECT_TRUE(m_kWorkflow.SetModeAndPrepare(iMode)) << iMode;
  std::vector<std::string> kLog;
  // Constructing the world is enough to make it the current one; it is not passed to the workflow.
  rendertest::RecordingDrawWorld kWorld(kLog);
  for (int32_t iMode : {0, 1, 2}) EXPECT_TRUE(m_kWorkflow.SetModeAndPrepare(iMode)) << iMode;
}

// The count is right as soon as Draw returns, with no thread to wait for.
TEST_F(DrawWorkflowTest, ModeOnePresentsEachFrameAtOnce) {
  ASSERT_TRUE(m_kWorkflow.SetMode(1));
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_EQ(Presents(), 1u);
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_EQ(Presents(), 2u);
}

// The window layer goes over the world, whatever the frame's
// interface-hidden switch says; the world's own overlay is drawn too. Other
// scenes of the render manager are not drawn there.
TEST_F(DrawWorkflowTest, TheWindowLayerAloneIsDrawnOverTheWorld) {
  std::vector<std::string> kLog;
  QdRenderMan& kManager = QdRenderMan::GetInstance();
  // Each scene writes its name into kLog when drawn. The factory holds kLog by reference, and the
  // manager is shared by the process, so both have to be cleaned up before this test returns.
  kManager.SetSceneFactory([&kLog](const char* pcID, bool, QdRenderMan*, bool&) -> QdIXmlObject* {
    return new rendertest::RecordingScene(pcID, std::string(pcID) == "ui" ? 100 : 50, kLog);
  });
  ASSERT_NE(kManager.AddScene("ui", false), nullptr);
  ASSERT_NE(kManager.AddScene("other", false), nullptr);
  kManager.Update(0.0f, 0.0f);
  rendertest::RecordingDrawWorld kWorld(kLog);
  ASSERT_TRUE(m_kWorkflow.SetModeAndPrepare(1));
  for (const bool bHide : {false, true}) {
    // Emptied for each round, so that a count of 1 means once in that frame.
    kLog.clear();
    m_kInfo.bHideUI = bHide;
    EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
    EXPECT_EQ(std::count(kLog.begin(), kLog.end(), "ui:draw"), 1) << bHide;
    EXPECT_EQ(std::count(kLog.begin(), kLog.end(), "other:draw"), 0) << bHide;
    EXPECT_EQ(std::count(kLog.begin(), kLog.end(), "overlay"), 1) << bHide;
  }
  // Ends the scenes that refer to kLog, and then the factory is removed for the same reason.
  kManager.Terminate();
  kManager.SetSceneFactory(nullptr);
}

TEST_F(DrawWorkflowTest, AFailedBeginDrawsNothing) {
  ASSERT_TRUE(m_kWorkflow.SetMode(1));
  std::vector<std::string> kLog;
  rendertest::RecordingDrawWorld kWorld(kLog);
  // The fault makes the device refuse to begin the scene. The empty log shows that the world is
  // not asked for any content after that.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::BeginScene);
  EXPECT_FALSE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_TRUE(kLog.empty());
  EXPECT_EQ(Presents(), 0u);
}

TEST_F(DrawWorkflowTest, ThreadedModeDrawsTheNextFrameOnlyAfterTheLastWasPresented) {
  ASSERT_TRUE(m_kWorkflow.SetMode(2));
  std::vector<std::string> kLog;
  rendertest::RecordingDrawWorld kWorld(kLog);
  std::vector<uint32_t> kPresentsAtFrameStart;
  // The text boards mark the start of a frame here. The number of presents seen at that moment
  // tells whether the frame before has been shown.
  kWorld.m_kOnContent = [&](QdDrawWorld::Content eContent) {
    if (eContent == QdDrawWorld::TEXT_BOARDS) kPresentsAtFrameStart.push_back(Presents());
  };
  // The first frame does not wait.
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  // Frame n starts with n - 1 presents done. Without the wait, a later frame could start with a
  // smaller number.
  EXPECT_EQ(kPresentsAtFrameStart, (std::vector<uint32_t>{0, 1, 2}));
  // A frame requested before the stop is still presented.
  m_kWorkflow.Release();
  EXPECT_EQ(Presents(), 3u);
}

TEST_F(DrawWorkflowTest, AFailedThreadedFrameDoesNotHoldUpTheNext) {
  ASSERT_TRUE(m_kWorkflow.SetMode(2));
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::BeginScene);
  EXPECT_FALSE(m_kWorkflow.Draw(0.02f, m_kInfo));
  // The failed frame never asked for a present. If the next one waited for it all the same, this
  // call would not return.
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  m_kWorkflow.Release();
  EXPECT_EQ(Presents(), 1u);
}

TEST_F(DrawWorkflowTest, AfterAFailedPresentOnTheThreadTheMainThreadPresents) {
  ASSERT_TRUE(m_kWorkflow.SetMode(2));
  // Draw still reports success, because in this mode the scene is ended on the present thread and
  // the failure only shows there.
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::EndScene);
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  // Waiting for this task to stop presenting makes sure that the failure has happened before the
  // next frame is drawn.
  Task::Flipper* pkPresentTask = Task::Flipper::GetInstance();
  while (pkPresentTask->IsPresenting()) std::this_thread::yield();
  // The device closes the scene the failed end left open.
  m_kRenderer.Renderer()->GetD3DDevice()->EndScene();
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  // The count is right directly after Draw, which shows that the main thread presented the frame
  // itself.
  EXPECT_EQ(Presents(), 1u);
  EXPECT_TRUE(m_kWorkflow.Draw(0.02f, m_kInfo));
  EXPECT_EQ(Presents(), 2u);
  // A new mode brings a new present thread.
  ASSERT_TRUE(m_kWorkflow.SetMode(1));
  ASSERT_TRUE(m_kWorkflow.SetMode(2));
  EXPECT_TRUE(Task::Flipper::GetInstance()->IsPresenting());
}

TEST_F(DrawWorkflowTest, RenderTagsFollowTheMode) {
  NiPointer<NiTriShape> spShape = new NiTriShape;
  const NiFixedString kBatchName(QdBatchRenderExtraData::NAME);
  // With no mode there is no grouping to tag for: the call returns -1 and attaches nothing.
  EXPECT_EQ(m_kWorkflow.SetRenderTag(spShape, 5), -1);
  EXPECT_EQ(spShape->GetExtraDataSize(), 0u);

  ASSERT_TRUE(m_kWorkflow.SetMode(0));
  EXPECT_NE(m_kWorkflow.SetRenderTag(spShape, 5), -1);
  auto* pkData = NiDynamicCast<QdBatchRenderExtraData>(spShape->GetExtraData(kBatchName));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->m_iGroup, 5);
  // Stamp and generation start at -1 beside the group that was asked for.
  EXPECT_EQ(pkData->m_iStamp, -1);
  EXPECT_EQ(pkData->m_iGeneration, -1);
  // A second tag rewrites the data already on the shape: the size stays 1, and the earlier pointer
  // sees the new value.
  EXPECT_NE(m_kWorkflow.SetRenderTag(spShape, -100), -1);
  EXPECT_EQ(spShape->GetExtraDataSize(), 1u);
  EXPECT_EQ(pkData->m_iGroup, -100);

  ASSERT_TRUE(m_kWorkflow.SetMode(1));
  // Mode 1 keeps its number in data of its own, so the -100 stored in mode 0 does not decide this
  // result.
  EXPECT_EQ(m_kWorkflow.SetRenderTag(spShape, -100), 1);
  EXPECT_EQ(m_kWorkflow.SetRenderTag(spShape, 3), -100);  // never grouped from then on
}

// Switching glow maps changes the geometry's render group: each geometry
// with a glow map is grouped again, one without keeps its group.
TEST_F(DrawWorkflowTest, TheGlowMapSwitchHasTheGeometryGroupedAgain) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTriShape> spGlowing = new NiTriShape;
  NiPointer<NiTriShape> spPlain = new NiTriShape;
  auto* pkTexturing = new NiTexturingProperty;
  // A map without a texture will do, since it is the presence of a glow map that counts.
  pkTexturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, new NiTexturingProperty::Map);
  spGlowing->AttachProperty(pkTexturing);
  spPlain->AttachProperty(new NiTexturingProperty);
  spRoot->AttachChild(spGlowing);
  spRoot->AttachChild(spPlain);
  spRoot->UpdateProperties();
  ASSERT_TRUE(m_kWorkflow.SetMode(0));
  const NiFixedString kBatchName(QdBatchRenderExtraData::NAME);
  // Both shapes start in group 5, so any difference afterwards comes from the switch.
  for (NiTriShape* pkShape : {static_cast<NiTriShape*>(spGlowing), static_cast<NiTriShape*>(spPlain)})
    m_kWorkflow.SetRenderTag(pkShape, 5);
  QdRenderUtil::SetGlowMapEnable(spRoot, false);
  // The map is disabled, not removed, which is why it can be turned on again below.
  EXPECT_FALSE(pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetEnabled());
  auto GroupOf = [&](NiTriShape* pkShape) {
    return NiDynamicCast<QdBatchRenderExtraData>(pkShape->GetExtraData(kBatchName))->m_iGroup;
  };
  // -1 means that no group is settled, so the shape is grouped again.
  EXPECT_EQ(GroupOf(spGlowing), -1);
  EXPECT_EQ(GroupOf(spPlain), 5);
  QdRenderUtil::SetGlowMapEnable(spRoot, true);
  EXPECT_TRUE(pkTexturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetEnabled());
}

// After an actor's lights changed every geometry below it, however deep, is
// grouped anew; one kept out of grouping stays out.
TEST_F(DrawWorkflowTest, ASubtreeRegroupedWorksOutEveryGeometrysGroupAgain) {
  NiPointer<NiNode> spRoot = new NiNode;
  auto* pkInner = new NiNode;
  spRoot->AttachChild(pkInner);
  NiPointer<NiTriShape> spTop = new NiTriShape, spDeep = new NiTriShape, spKeptOut = new NiTriShape;
  spRoot->AttachChild(spTop);
  pkInner->AttachChild(spDeep);
  pkInner->AttachChild(spKeptOut);
  // Mode 1 stores the number as RenderStateTagExtraData, which is read back at the end.
  ASSERT_TRUE(m_kWorkflow.SetMode(1));
  m_kWorkflow.SetRenderTag(spTop, 5);
  m_kWorkflow.SetRenderTag(spDeep, 7);
  // -100 keeps a shape out of grouping for good, so the walk has to leave it alone instead of
  // resetting it to -1.
  m_kWorkflow.SetRenderTag(spKeptOut, -100);
  RegroupSubtreeGeometry(spRoot);
  const NiFixedString kName("RenderStateTagExtraData");
  auto NumberOf = [&](NiTriShape* pkShape) {
    return Kernel::RenderStateTagExtraData::Find(*pkShape, false, kName)->m_iStateNumber;
  };
  EXPECT_EQ(NumberOf(spTop), -1);
  EXPECT_EQ(NumberOf(spDeep), -1);
  EXPECT_EQ(NumberOf(spKeptOut), -100);
}

// Geometry first grouped while off the lights keeps that unlit state in its
// group: given the lights, it is drawn black until it is grouped anew, and
// then lit. The material reflects only ambient light, (1, 1, 1); the light's
// ambient colour (1, 0, 1) gives 0xFF00FF; unlit, the triangle is black on
// the blue background.
TEST(DrawWorkflowLights, GeometryGroupedAnewAfterJoiningTheLightsIsDrawnLit) {
  // Draws for real, unlike the fixture's renderer, because the result is read as a pixel.
  vtest::ClientRenderer kRenderer(16, 16, true);
  ASSERT_TRUE(kRenderer.IsReady());
  DrawWorkflow kWorkflow(kRenderer.Renderer());
  ASSERT_TRUE(kWorkflow.SetMode(1));
  // One accumulator serves all three frames. The render state kept with a group lasts from frame
  // to frame only because of that.
  NiPointer<Kernel::GroupAccumulator> spAccumulator = new Kernel::GroupAccumulator(new Kernel::RenderStateTable, 64);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  // One triangle over the whole view, its normals toward the camera.
  auto* pkPositions = new NiPoint3[3]{NiPoint3(-50, -50, 0), NiPoint3(100, -50, 0), NiPoint3(-50, 100, 0)};
  auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(new NiTriShapeData(3, pkPositions, pkNormals, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  // With diffuse, specular and emittance black, ambient light is the only source of colour.
  auto* pkMaterial = new NiMaterialProperty;
  pkMaterial->SetAmbientColor(NiColor(1, 1, 1));
  pkMaterial->SetDiffuseColor(NiColor(0, 0, 0));
  pkMaterial->SetSpecularColor(NiColor(0, 0, 0));
  pkMaterial->SetEmittance(NiColor(0, 0, 0));
  spShape->AttachProperty(pkMaterial);
  NiPointer<NiNode> spScene = new NiNode;
  auto* pkActor = new NiNode;
  spScene->AttachChild(pkActor);
  pkActor->AttachChild(spShape);
  // The three updates come first so that a newly attached light reaches the shape before it is
  // queued. Queued geometry is drawn when the accumulation is closed, so that call has to fall
  // between the start and the end of the render target group.
  auto Frame = [&]() -> uint32_t {
    spScene->Update(0.0f);
    spScene->UpdateProperties();
    spScene->UpdateEffects();
    NiVisibleArray kVisible;
    kVisible.Add(*spShape);
    spAccumulator->OpenAccumulation(spCamera);
    spAccumulator->QueueVisibleArray(kVisible);
    kRenderer.Renderer()->SetBackgroundColor(NiColor(0, 0, 1));
    EXPECT_TRUE(kRenderer.Renderer()->BeginFrame());
    kRenderer.Wrapper().BeginUsingDefaultRenderTargetGroup(7);
    kRenderer.Renderer()->SetCameraData(*spCamera);
    spAccumulator->CloseAccumulation();
    kRenderer.Wrapper().EndUsingRenderTargetGroup();
    kRenderer.Renderer()->EndFrame();
    kRenderer.Renderer()->DisplayFrame();
    // The centre of the 16 x 16 picture, with the alpha byte masked off.
    return kRenderer.Pixel(8, 8) & 0xFFFFFF;
  };
  EXPECT_EQ(Frame(), 0x000000u) << "grouped off the lights";
  auto* pkLight = new NiAmbientLight;
  pkLight->SetAmbientColor(NiColor(1, 0, 1));
  pkLight->SetDiffuseColor(NiColor(0, 0, 0));
  pkLight->SetSpecularColor(NiColor(0, 0, 0));
  pkLight->SetDimmer(1.0f);
  // As a child the light belongs to the scene; attached as an effect it also shines on what lies
  // below the node. The next Frame passes it down through UpdateEffects.
  spScene->AttachChild(pkLight);
  spScene->AttachEffect(pkLight);
  EXPECT_EQ(Frame(), 0x000000u) << "the group keeps the state it was made with";
  // Only the actor's subtree is walked, which contains the shape. Its group is then worked out
  // again with the light in place, and (1, 1, 1) times (1, 0, 1) gives magenta.
  RegroupSubtreeGeometry(pkActor);
  EXPECT_EQ(Frame(), 0xFF00FFu) << "grouped anew with the lights";
}

TEST_F(DrawWorkflowTest, ActorGeometryGoesToTheChainsAccumulatorAndUngroupedActorsDrawAtOnce) {
  std::vector<std::string> kLog;
  QdRenderer& kWrapper = m_kRenderer.Wrapper();
  // The array belongs to the renderer wrapper and is emptied here and at the end, so that this
  // test's shape is the only entry and does not stay behind.
  kWrapper.GetVisibleArray().RemoveAll();
  // Writes its name into kLog at the moment it is drawn, which tells drawing at once from
  // queueing.
  NiPointer<NiTriShape> spShape = new rendertest::LoggedTriangle("actor", 0.0f, 0.0f, kLog);
  spShape->UpdateProperties();
  spShape->Update(0.0f);
  kWrapper.GetVisibleArray().Add(*spShape);
  // Without a mode nothing is handed over.
  RegisterActorGeometry(&kWrapper, true);
  EXPECT_TRUE(kLog.empty());

  ASSERT_TRUE(m_kWorkflow.SetMode(1));
  auto* pkGroups = NiDynamicCast<Kernel::GroupAccumulator>(m_kWorkflow.GetChain()->GetAccumulator());
  ASSERT_NE(pkGroups, nullptr);
  // The renderer passes geometry to its sorter, so the chain's accumulator has to be in place and
  // open before any actor is registered.
  m_kRenderer.Renderer()->SetSorter(pkGroups);
  ASSERT_TRUE(m_kRenderer.Renderer()->BeginFrame());
  pkGroups->OpenAccumulation(m_kInfo.spCamera);
  struct ActorCase {
    bool bUngrouped;
    std::vector<std::string> kDrawnAtOnce;
  };
  // A grouped actor is only queued and leaves the log empty, while an ungrouped one is drawn
  // within the call.
  for (const ActorCase& kCase : {ActorCase{false, {}}, ActorCase{true, {"actor"}}}) {
    SCOPED_TRACE(kCase.bUngrouped);
    kLog.clear();
    RegisterActorGeometry(&kWrapper, kCase.bUngrouped);
    EXPECT_EQ(kLog, kCase.kDrawnAtOnce);
    // Immediate drawing is switched on for the ungrouped case only while the call runs; left on,
    // it would bypass grouping for whatever is queued next.
    EXPECT_FALSE(pkGroups->GetDrawOpaqueImmediately());
  }
  // Closed before EndFrame, because this is when the queued actor is drawn.
  pkGroups->CloseAccumulation();
  m_kRenderer.Renderer()->EndFrame();

  // Mode 0 lends the legacy batch renderer only for the call.
  ASSERT_TRUE(m_kWorkflow.SetMode(0));
  auto* pkLegacy = NiDynamicCast<QdAlphaAccumulator>(m_kWorkflow.GetChain()->GetAccumulator());
  ASSERT_NE(pkLegacy, nullptr);
  m_kRenderer.Renderer()->SetSorter(pkLegacy);
  pkLegacy->OpenAccumulation(m_kInfo.spCamera);
  RegisterActorGeometry(&kWrapper, true);
  // The batch renderer is gone from the accumulator after the call, so geometry queued later does
  // not land in it.
  EXPECT_EQ(pkLegacy->GetBatchRender(), nullptr);
  pkLegacy->CloseAccumulation();
  // Detaches the sorter before the workflow and its chain go away.
  m_kRenderer.Renderer()->SetSorter(nullptr);
  kWrapper.GetVisibleArray().RemoveAll();
}

}  // namespace
}  // namespace Lumvexa::Renderer
