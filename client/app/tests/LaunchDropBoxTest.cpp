// A dropper's held boxes fall through the program's hook: the box of the
// GUID in the loaded world starts its drop from the dropper and shows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "client/actor/ActorServices.h"
#include "client/app/QdClientLaunchDropBox.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdDropBox.h"
#include "client/world/effects/QdParticle.h"

namespace {

Kt::GUID BoxGuid(uint8_t byLast) {
  Kt::GUID kGuid;
  kGuid.Data4[7] = byLast;
  return kGuid;
}

class LaunchDropBoxTest : public ::testing::Test {
 protected:
  LaunchDropBoxTest() {
    InstallClientLaunchDropBox();
    QdDropBox::SetEffectCreator([](const char*, float) { return NiPointer<QdParticle>(); });
  }
  ~LaunchDropBoxTest() override {
    ActorServices::Get().launchDropBox = nullptr;
    QdDropBox::SetWorldHooks({});
    QdDropBox::SetEffectCreator(nullptr);
  }
};

TEST_F(LaunchDropBoxTest, AHeldBoxInTheWorldFallsFromTheDropperAndShows) {
  auto spWorld = std::make_unique<QdWorld>();
  NiPointer<QdDropBox> spBox = new QdDropBox;
  NiPoint3 kAt(100.0f, 0.0f, 40.0f);
  ASSERT_TRUE(spWorld->AddObject({BoxGuid(1), spBox, &kAt, QdWorld::OGT_DROPBOX}));
  spBox->SetHide(true);
  spWorld->Update(0.0f, 2.5f);

  const auto& launch = ActorServices::Get().launchDropBox;
  ASSERT_TRUE(launch);
  EXPECT_TRUE(launch(BoxGuid(1), NiPoint3(0.0f, 0.0f, 60.0f), 5.0f));
  EXPECT_EQ(spBox->GetBoxState(), QdDropBox::BOX_DROP);
  EXPECT_FALSE(spBox->GetAppCulled());
  EXPECT_FLOAT_EQ(spBox->GetLaunchSpeed(), std::sqrt(500.0f));
  EXPECT_EQ(spBox->GetTranslate(), NiPoint3(0.0f, 0.0f, 67.0f)) << "from 7 above the dropper";
  EXPECT_FLOAT_EQ(spBox->GetDropTime(), spWorld->GetAccumTime()) << "world time";
  EXPECT_FALSE(launch(BoxGuid(2), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f)) << "no such box";
  spWorld->RemoveObject(BoxGuid(1), true);
}

TEST_F(LaunchDropBoxTest, NoWorldLaunchesNothing) {
  EXPECT_FALSE(LaunchDropBox(BoxGuid(1), NiPoint3(0.0f, 0.0f, 0.0f), 0.0f));
}

}  // namespace
