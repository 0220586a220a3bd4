// The renderer's answers the program installs for actors and world
// objects reach the texture cache, the geometry of the subtree, the world
// camera's screen and the frame's accumulator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientRenderHooks.h"
#include "client/app/tests/SavedActorHooks.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/DrawBound.h"
#include "client/world/render/DrawWorkflow.h"
#include "client/world/render/GroupAccumulator.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RenderTestSupport.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/scene/NiAccumulator.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"
#include "testing/TempDir.h"

namespace {

class ClientRenderHooksTest : public ::testing::Test {
 protected:
  // The seams are put back because the tests overwrite them, one of them with functions of its
  // own. The cache is emptied so that a texture loaded from one test's temporary folder is not
  // found by the next.
  ~ClientRenderHooksTest() override {
    worldobject::Seams() = m_kSeams;
    QdNifMan::Instance().DeleteAll();
  }

 private:
  apptest::SavedActorHooks m_kSavedHooks;
  WorldObjectSeams m_kSeams = worldobject::Seams();
};

// A loaded map that only has a camera.
class CameraWorld : public IWorld {
 public:
  // The world is current exactly as long as this object lives, so a test chooses by its place in
  // the code when the hooks start to see a camera.
  explicit CameraWorld(NiCamera* pkCamera) : m_spCamera(pkCamera) { IWorld::SetCurrent(this); }
  ~CameraWorld() override { IWorld::SetCurrent(nullptr); }
  CameraWorld(const CameraWorld&) = delete;
  CameraWorld& operator=(const CameraWorld&) = delete;
  float GetAccumTime() const override { return 0.0f; }
  NiNode* GetSceneRoot() const override { return nullptr; }
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID&) override { return false; }
  EStateTarget SetPuppetWorldEventState(const std::string&, int32_t, int64_t) override {
    return EStateTarget::NotFound;
  }
  EStateTarget SetRidableWorldEventState(const Kt::GUID&, int32_t, int64_t) override {
    return EStateTarget::NotFound;
  }
  bool SetActorHidden(const Kt::GUID&, bool) override { return false; }
  NiCamera* GetCamera() const override { return m_spCamera; }

 private:
  NiPointer<NiCamera> m_spCamera;
};

// Counts what reaches the frame's accumulator.
class CountingAccumulator : public NiAccumulator {
 public:
  // The arrays are only counted and not passed on, so nothing is drawn. The count runs on over
  // several draws and is never set back.
  void QueueVisibleArray(NiVisibleArray& kArray) override { m_uiQueued += kArray.GetCount(); }
  uint32_t m_uiQueued = 0;
};

TEST_F(ClientRenderHooksTest, AnActorsTextureIsTheCachedOne) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  vtest::TempDir kDir;
  // An uncompressed 32-bit picture of 2 x 2 pixels.
  std::string kTga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 8};
  // The pixels are 2 x 2 x 4 = 16 bytes, which follow the 18 bytes of the header.
  kTga.append(2 * 2 * 4, '\x40');
  vtest::WriteFile(kDir / "skin.tga", kTga);
  InstallClientRenderHooks();
  const auto& kTexture = ActorServices::Get().texture;
  ASSERT_TRUE(kTexture);
  NiTexture* pkSkin = kTexture(kDir / "skin.tga");
  ASSERT_NE(pkSkin, nullptr);
  // Comparing the addresses shows that the hook asks the cache: a second loading of the same file
  // would give an equal picture but another object.
  EXPECT_EQ(pkSkin, QdNifMan::Instance().GetTexture(kDir / "skin.tga").operator NiSourceTexture*());
  EXPECT_EQ(pkSkin->GetWidth(), 2u);
  EXPECT_EQ(kTexture(""), nullptr);
}

TEST_F(ClientRenderHooksTest, EveryGeometryOfTheSubtreeChoosesItsShaderAgain) {
  NiPointer<NiNode> spRoot = new NiNode;
  // The shape hangs one node deeper than the root's own children, so a hook that looked only at
  // direct children would miss it.
  auto* pkInner = new NiNode;
  spRoot->AttachChild(pkInner);
  auto* pkPositions = new NiPoint3[3]{NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* pkShape = new NiTriShape(
      new NiTriShapeData(3, pkPositions, nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2}));
  pkInner->AttachChild(pkShape);
  InstallClientRenderHooks();
  const auto& kUpdate = worldobject::Seams().updateGeometryFlags;
  ASSERT_TRUE(kUpdate);
  kUpdate(spRoot, false);
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
  EXPECT_TRUE(pkShape->GetDefaultMaterialFlag());
  // A loaded actor's subtree refreshes the same flags.
  pkShape->SetMarkerB(0);
  const auto& kRefresh = ActorServices::Get().refreshRenderFlags;
  ASSERT_TRUE(kRefresh);
  kRefresh(spRoot);
  EXPECT_EQ(pkShape->GetMarkerB(), 1);
}

TEST_F(ClientRenderHooksTest, AnActorsScreenPlaceIsTheWorldCamerasProjectionWithItsDepth) {
  InstallClientRenderHooks();
  const auto& kScreen = ActorServices::Get().screenPosition;
  ASSERT_TRUE(kScreen);
  NiPoint3 kAt;
  // No world is current yet, so the hook has no camera to project with and must say so by its
  // result.
  EXPECT_FALSE(kScreen(NiPoint3::ZERO, kAt));
  // The world appears after the hooks were installed and the same hook now answers, so the camera
  // is looked up at each call and not kept from the installation.
  CameraWorld kWorld(rendertest::DownwardCamera());
  // The camera looks down from z = 10, 1 wide at distance 1, far at 100.
  // 10 below the eye, a quarter of the view to the right: depth
  // 100 / 99 x (1 - 1 / 10).
  ASSERT_TRUE(kScreen(NiPoint3(2.5f, 0.0f, 0.0f), kAt));
  // At distance 10 the view is 10 wide, so 2.5 to the right is 0.25 of it, counted from the middle
  // at 0.5. The height stays at 0.5 because the point is not moved along the other axis.
  EXPECT_FLOAT_EQ(kAt.x, 0.75f);
  EXPECT_FLOAT_EQ(kAt.y, 0.5f);
  // With near 1 and far 100 this is about 0.909. The depth is not linear: a tenth of the way to
  // the far plane already uses nine tenths of the range.
  EXPECT_NEAR(kAt.z, 100.0f / 99.0f * 0.9f, 1e-5f);
  // Behind the eye lies far off the view.
  ASSERT_TRUE(kScreen(NiPoint3(0.0f, 0.0f, 20.0f), kAt));
  EXPECT_GT(kAt.x, 2.0f);
}

TEST_F(ClientRenderHooksTest, AnActorInViewIsDrawnThroughTheFramesAccumulatorAndOneOutOfViewIsNot) {
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  Lumvexa::Renderer::DrawWorkflow kWorkflow(kRenderer.Renderer());
  NiPointer<CountingAccumulator> spAccumulator = new CountingAccumulator;
  kRenderer.Renderer()->SetSorter(spAccumulator);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  kRenderer.Wrapper().SetCameraData(spCamera);
  InstallClientRenderHooks();
  const auto& kDraw = ActorServices::Get().drawActor;
  ASSERT_TRUE(kDraw);
  NiPointer<QdActor> spSeen = new QdActor;
  spSeen->AttachChild(rendertest::PlainTriangle("seen", 0.0f, 0.0f));
  // The qualified call runs the engine's own update and passes by any override of the actor. It
  // brings the world bounds up to date, which the test for being in view needs.
  spSeen->NiAVObject::Update(0.0f);
  kDraw(spSeen);
  // The accumulator and the camera are both set by now, so the zero shows that drawing also needs
  // the workflow's mode.
  EXPECT_EQ(spAccumulator->m_uiQueued, 0u) << "no drawing chain yet";
  ASSERT_TRUE(kWorkflow.SetMode(1));
  // The counting accumulator is set once more after the change of mode, so that the next draw is
  // sure to reach it.
  kRenderer.Renderer()->SetSorter(spAccumulator);
  kDraw(spSeen);
  EXPECT_EQ(spAccumulator->m_uiQueued, 1u);
  NiPointer<QdActor> spBehind = new QdActor;
  spBehind->AttachChild(rendertest::PlainTriangle("behind", 0.0f, 50.0f));
  spBehind->NiAVObject::Update(0.0f);
  kDraw(spBehind);
  // The count stays at the 1 of the first actor: the second one is dropped before anything of it
  // is queued.
  EXPECT_EQ(spAccumulator->m_uiQueued, 1u);
  // The renderer lets go of the test's accumulator before the locals are destroyed.
  kRenderer.Renderer()->SetSorter(nullptr);
}

// An actor whose world-object query asks for it (a tinted one) has its
// opaque geometry drawn at once instead of grouped with the scene's.
TEST_F(ClientRenderHooksTest, ATintedActorIsDrawnAtOnceAndAnUntintedOneWaitsForItsGroup) {
  // The answer can be switched between two draws, so the same actor and the same shape serve both
  // cases.
  class TintedActor : public QdActor {
   public:
    bool QueryFlag() override { return bTinted; }
    bool bTinted = false;
  };
  vtest::ClientRenderer kRenderer(64, 64, false);
  ASSERT_TRUE(kRenderer.IsReady());
  Lumvexa::Renderer::DrawWorkflow kWorkflow(kRenderer.Renderer());
  ASSERT_TRUE(kWorkflow.SetMode(1));
  // Here the chain's own accumulator is used and not a counting one, since the grouping itself is
  // under test. The cast gives null for any other kind, which the next line catches.
  auto* pkGroups = NiDynamicCast<Lumvexa::Renderer::Kernel::GroupAccumulator>(kWorkflow.GetChain()->GetAccumulator());
  ASSERT_NE(pkGroups, nullptr);
  kRenderer.Renderer()->SetSorter(pkGroups);
  NiPointer<NiCamera> spCamera = rendertest::DownwardCamera();
  kRenderer.Wrapper().SetCameraData(spCamera);
  InstallClientRenderHooks();
  // The shape is handed this log, so the log is declared before the actor that holds the shape and
  // outlives it.
  std::vector<std::string> kLog;
  NiPointer<TintedActor> spActor = new TintedActor;
  auto* pkShape = new rendertest::LoggedTriangle("body", 0.0f, 0.0f, kLog);
  spActor->AttachChild(pkShape);
  spActor->UpdateProperties();
  spActor->NiAVObject::Update(0.0f);
  ASSERT_TRUE(kRenderer.Renderer()->BeginFrame());
  // The accumulation stays open over both turns. What the untinted turn leaves waiting is
  // therefore still waiting during the tinted one, and the single "body" expected there comes from
  // the immediate draw alone.
  pkGroups->OpenAccumulation(spCamera);
  for (const bool bTinted : {false, true}) {
    SCOPED_TRACE(bTinted);
    kLog.clear();
    spActor->bTinted = bTinted;
    ActorServices::Get().drawActor(spActor);
    EXPECT_EQ(kLog, bTinted ? std::vector<std::string>{"body"} : std::vector<std::string>{});
  }
  // Closing comes after the last check, so geometry that was still waiting for its group cannot
  // disturb the log.
  pkGroups->CloseAccumulation();
  kRenderer.Renderer()->EndFrame();
  kRenderer.Renderer()->SetSorter(nullptr);
}

TEST_F(ClientRenderHooksTest, OnlyEffectsThatTestDepthAreDrawnWithTheActorsScene) {
  InstallClientRenderHooks();
  WorldObjectSeams& kSeams = worldobject::Seams();
  // Both questions are answered from the name alone, so plain nodes can stand for effects. They
  // are set after the installation, so the late-draw hook has to look the seams up when it is
  // called.
  kSeams.isEffect = [](NiAVObject* pkObject) { return std::string(pkObject->GetName()).rfind("fx", 0) == 0; };
  kSeams.isEffectZTest = [](NiAVObject* pkObject) { return std::string(pkObject->GetName()) == "fx_depth"; };
  const auto& kLate = ActorServices::Get().isLateDraw;
  ASSERT_TRUE(kLate);
  NiPointer<NiNode> spDepth = new NiNode;
  spDepth->SetName("fx_depth");
  NiPointer<NiNode> spFlat = new NiNode;
  spFlat->SetName("fx_flat");
  NiPointer<NiNode> spPlain = new NiNode;
  spPlain->SetName("depth");
  EXPECT_TRUE(kLate(spDepth));
  // This one is an effect by its prefix but fails the depth question; the plain node below fails
  // both.
  EXPECT_FALSE(kLate(spFlat));
  EXPECT_FALSE(kLate(spPlain));
  // Both questions above read the object's name, so a null object has to be turned away before
  // either is asked.
  EXPECT_FALSE(kLate(nullptr));
}

}  // namespace
