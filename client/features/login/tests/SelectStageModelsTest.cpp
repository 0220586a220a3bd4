/*
 * Checks how the selection stage shows the figure under creation: InitRenderModel makes a named
 * view in the shared QdUIModelContainer, AddActorToView puts a copy of the figure into it and
 * DrawRenderModel sets its place on the screen. The view and the figure must both exist before
 * AddActorToView can succeed. The container, the pilot registry and the seams are shared by the
 * whole program, so the fixture clears them after each case.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotSeams.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/login/QdSelectStage.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/tests/RendererFixture.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiScreenTexture.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

Kt::GUID FigureGuid() {
  Kt::GUID guid;
  guid.Data4[7] = 0x42;
  return guid;
}

// An actor whose animated model is a bare scene root.
class FigureActor : public QdActor {
 public:
  FigureActor() {
    NiPointer<NiNode> root = new NiNode;
    root->SetName("Scene Root");
    // A place well away from the origin, so that the copy's own place in the view can be told from
    // the figure's place in the world.
    root->SetTranslate(NiPoint3(100.0f, 200.0f, 300.0f));
    // The tool names the same node as the model root; the manager looks the root up by that name.
    NiPointer<NiKFMTool> tool = new NiKFMTool;
    tool->SetModelRoot("Scene Root");
    manager = new NiActorManager(tool, false);
    EXPECT_TRUE(manager->ChangeNIFRoot(root));
  }
  NiActorManager* GetActorManager() const override { return manager; }

  NiPointer<NiActorManager> manager;
};

// The creation window's view over a recording renderer, and the figure
// under creation registered with the pilot registry.
class SelectStageModelsTest : public ::testing::Test {
 protected:
  SelectStageModelsTest() {
    form.VSetSize(POINT2(64, 48), false);
    form.VSetLocation(10, 20, true);
    // Releasing does nothing here because the fixture's own pointer holds the figure.
    Kt::TSingleton<PilotSeams>::Instance().releaseWorldObject = [](QdIWorldObject*) {};
  }
  ~SelectStageModelsTest() override {
    QdUIModelContainer::Instance().Clear();
    // The figure is a member and outlives this body, so it lets go of its pilot before the
    // registry is cleared and keeps no stale address.
    if (figure != nullptr) figure->SetPilot(nullptr);
    Pilots().ClearAllPilots();
    // Put back last, so that the release above is still the empty one while the pilots are
    // cleared.
    Kt::TSingleton<PilotSeams>::Instance() = PilotSeams();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  void PlaceFigure() {
    figure = new FigureActor;
    auto* pilot = new QdPilot;
    // Pilot and figure point at each other, so both directions are set before the pilot is
    // registered.
    pilot->SetWorldObject(figure);
    figure->SetPilot(pilot);
    g_iUseAddUnitThread = 1;
    EXPECT_TRUE(Pilots().InsertPilot(FigureGuid(), pilot));
    g_iUseAddUnitThread = 0;
    // The stage gets only the GUID, so the figure has to be in the registry under the same one.
    stage.SetNewActor(FigureGuid());
  }

  // Declared first, so it is built before the form, the figure and the stage and destroyed after
  // them.
  vtest::ClientRenderer renderer{128, 96, false};
  XUI::CXUI_Form form;
  NiPointer<FigureActor> figure;
  QdSelectStage stage;
};

TEST_F(SelectStageModelsTest, AViewIsMadeOnceWithTheFormsSizeAndZoomLimits) {
  QdSelectStage::InitRenderModel("CreateView", &form, true, false);
  QdUIModel* view = QdUIModelContainer::Instance().FindUIModel("CreateView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Size().x, 64);
  EXPECT_EQ(view->Size().y, 48);
  EXPECT_EQ(view->ZoomMin(), 0.0f);
  EXPECT_EQ(view->ZoomMax(), 330.0f);

  // The second call brings another size and both flags reversed. A rebuilt or altered view would
  // show in the pointer or in the update flag.
  XUI::CXUI_Form other;
  other.VSetSize(POINT2(8, 8), false);
  QdSelectStage::InitRenderModel("CreateView", &other, false, true);
  EXPECT_EQ(QdUIModelContainer::Instance().FindUIModel("CreateView"), view);
  EXPECT_TRUE(view->IsUpdateEnabled()) << "an existing view is left alone";
  QdSelectStage::InitRenderModel("NoForm", nullptr, true, false);
  EXPECT_EQ(QdUIModelContainer::Instance().FindUIModel("NoForm"), nullptr);
}

TEST_F(SelectStageModelsTest, TheFigureGoesIntoTheViewAsACopyFramedForIt) {
  QdSelectStage::InitRenderModel("CreateView", &form, true, false);
  EXPECT_FALSE(stage.AddActorToView("CreateView", "ActorName")) << "no figure yet";
  PlaceFigure();
  // The figure exists by now, so this refusal comes from the unknown view name alone.
  EXPECT_FALSE(stage.AddActorToView("OtherView", "ActorName"));

  ASSERT_TRUE(stage.AddActorToView("CreateView", "ActorName"));
  QdUIModel* view = QdUIModelContainer::Instance().FindUIModel("CreateView");
  NiAVObject* shown = view->ActorRoot("ActorName");
  ASSERT_NE(shown, nullptr);
  // The view holds a copy with its own translation; moving it to (0, 0, -25) leaves the figure at
  // (100, 200, 300). The camera starts at the far zoom limit, 330.
  EXPECT_NE(shown, figure->manager->GetNIFRoot());
  EXPECT_EQ(shown->GetTranslate(), NiPoint3(0.0f, 0.0f, -25.0f));
  EXPECT_EQ(figure->manager->GetNIFRoot()->GetTranslate(), NiPoint3(100.0f, 200.0f, 300.0f));
  EXPECT_EQ(view->CameraZoom(), 330.0f);

  // Again: the name is replaced, not added beside.
  ASSERT_TRUE(stage.AddActorToView("CreateView", "ActorName"));
  EXPECT_NE(view->ActorRoot("ActorName"), shown);
}

// The form lies at (10, 20) and is 64 by 48, so the top edge is 20 + 48 / 2 = 44, while the left
// edge and the width are taken unchanged.
TEST_F(SelectStageModelsTest, TheViewIsDrawnHalfTheFormsHeightBelowItsPlace) {
  QdSelectStage::InitRenderModel("CreateView", &form, true, false);
  QdSelectStage::DrawRenderModel("CreateView", &form);
  const NiScreenTexture::ScreenRect& rect =
      QdUIModelContainer::Instance().FindUIModel("CreateView")->GetScreenTexture()->GetScreenRect(0);
  EXPECT_EQ(rect.m_sPixLeft, 10);
  EXPECT_EQ(rect.m_sPixTop, 20 + 24);
  EXPECT_EQ(rect.m_usPixWidth, 64);
}

}  // namespace
