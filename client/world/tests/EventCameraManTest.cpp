#include <gtest/gtest.h>

#include "client/world/QdEventCameraMan.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTimeController.h"

namespace {

class EventCameraManTest : public ::testing::Test {
 protected:
  void SetUp() override { registry.Clear(); }
  void TearDown() override { registry.Clear(); }
  QdEventCameraMan& registry = QdEventCameraMan::Instance();
};

class StillController : public NiTimeController {
 public:
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

TEST_F(EventCameraManTest, StartShowsTheObjectAndPlaysItsAnimationsOnceFromTheTime) {
  NiPointer<NiNode> spGate = new NiNode;
  spGate->SetAppCulled(true);
  auto* pkDoor = new NiNode;
  spGate->AttachChild(pkDoor);
  NiPointer<StillController> spController = new StillController;
  spController->SetAnimType(NiTimeController::APP_INIT);
  spController->SetCycleType(NiTimeController::LOOP);
  spController->SetActive(false);
  spController->SetTarget(pkDoor);

  registry.AddObject("gate", spGate);
  EXPECT_FALSE(registry.Start("bridge", 4.0f));
  ASSERT_TRUE(registry.Start("gate", 4.0f));
  EXPECT_FALSE(spGate->GetAppCulled());
  EXPECT_TRUE(spController->GetActive());
  EXPECT_EQ(spController->GetCycleType(), NiTimeController::CLAMP);
  EXPECT_EQ(spController->GetAnimType(), NiTimeController::APP_TIME);
  EXPECT_FLOAT_EQ(spController->GetPhase(), -4.0f) << "its first frame now";

  ASSERT_TRUE(registry.Stop("gate"));
  EXPECT_FALSE(spController->GetActive());
  EXPECT_FALSE(registry.Stop("bridge"));
  registry.Clear();
  EXPECT_FALSE(registry.Start("gate", 5.0f));
}

TEST_F(EventCameraManTest, ASecondObjectOfTheSameNameLeavesTheFirstInPlace) {
  NiPointer<NiNode> spFirst = new NiNode;
  NiPointer<NiNode> spSecond = new NiNode;
  spFirst->SetAppCulled(true);
  spSecond->SetAppCulled(true);
  registry.AddObject("gate", spFirst, &spFirst);
  registry.AddObject("gate", spSecond, &spFirst);
  EXPECT_EQ(registry.GetObject("gate"), spFirst);
  ASSERT_TRUE(registry.Start("gate", 1.0f));
  EXPECT_FALSE(spFirst->GetAppCulled());
  EXPECT_TRUE(spSecond->GetAppCulled());

  // The next map registers the name anew once its world dropped the old one.
  registry.Forget(&spFirst);
  EXPECT_EQ(registry.GetObject("gate"), nullptr);
  registry.AddObject("gate", spSecond, &spSecond);
  EXPECT_EQ(registry.GetObject("gate"), spSecond);
}

TEST_F(EventCameraManTest, StartingAgainRestartsAtTheLaterTime) {
  NiPointer<NiNode> spGate = new NiNode;
  NiPointer<StillController> spController = new StillController;
  spController->SetTarget(spGate);
  registry.AddObject("gate", spGate);
  // A two-second animation played by the world's clock, left running.
  spController->SetLoKeyTime(0.0f);
  spController->SetHiKeyTime(2.0f);
  ASSERT_TRUE(registry.Start("gate", 4.0f));
  EXPECT_FLOAT_EQ(spController->ScaledTime(4.5f), 0.5f);
  ASSERT_TRUE(registry.Start("gate", 9.5f));
  EXPECT_TRUE(spController->GetActive());
  EXPECT_FLOAT_EQ(spController->ScaledTime(9.5f), 0.0f) << "its first frame again";
  EXPECT_FLOAT_EQ(spController->ScaledTime(10.0f), 0.5f);
  EXPECT_FLOAT_EQ(spController->ScaledTime(30.0f), 2.0f) << "held at its last frame";
}

TEST_F(EventCameraManTest, TheCameraIsTheObjectItselfOrTheFirstOneBelowIt) {
  NiPointer<NiNode> spRig = new NiNode;
  auto* pkArm = new NiNode;
  auto* pkLens = new NiCamera;
  auto* pkSpare = new NiCamera;
  spRig->AttachChild(pkArm);
  pkArm->AttachChild(pkLens);
  spRig->AttachChild(pkSpare);
  NiPointer<NiCamera> spSelf = new NiCamera;
  registry.AddObject("rig", spRig);
  registry.AddObject("self", spSelf);
  registry.AddObject("empty", new NiNode);

  EXPECT_EQ(registry.GetCamera("rig"), pkLens);
  EXPECT_EQ(registry.GetCamera("self"), spSelf);
  EXPECT_EQ(registry.GetCamera("empty"), nullptr);
  EXPECT_EQ(registry.GetCamera("nothing"), nullptr);
  EXPECT_EQ(registry.GetObject("nothing"), nullptr);
  EXPECT_EQ(QdEventCameraMan::FindFirstCamera(nullptr), nullptr);
}

}  // namespace
