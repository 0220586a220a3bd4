#include <gtest/gtest.h>

#include "client/world/QdEventCameraRegistry.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTimeController.h"

namespace {

class StillController : public NiTimeController {
 public:
  void Update(float) override {}
  bool TargetIsRequiredType() const override { return true; }
};

TEST(EventCameraRegistry, StartShowsTheObjectAndPlaysItsAnimationsOnceFromTheTime) {
  NiPointer<NiNode> spGate = new NiNode;
  spGate->SetAppCulled(true);
  auto* pkDoor = new NiNode;
  spGate->AttachChild(pkDoor);
  NiPointer<StillController> spController = new StillController;
  spController->SetAnimType(NiTimeController::APP_INIT);
  spController->SetCycleType(NiTimeController::LOOP);
  spController->SetActive(false);
  spController->SetTarget(pkDoor);

  QdEventCameraRegistry& registry = QdEventCameraRegistry::Instance();
  registry.Clear();
  registry.Register("gate", spGate);
  EXPECT_FALSE(registry.Start("bridge", 4.0f));
  ASSERT_TRUE(registry.Start("gate", 4.0f));
  EXPECT_FALSE(spGate->GetAppCulled());
  EXPECT_TRUE(spController->GetActive());
  EXPECT_EQ(spController->GetCycleType(), NiTimeController::CLAMP);
  EXPECT_FLOAT_EQ(spController->GetStartTime(), 4.0f);

  ASSERT_TRUE(registry.Stop("gate"));
  EXPECT_FALSE(spController->GetActive());
  EXPECT_FALSE(registry.Stop("bridge"));
  registry.Clear();
  EXPECT_FALSE(registry.Start("gate", 5.0f));
}

}  // namespace
