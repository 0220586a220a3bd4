#include <gtest/gtest.h>

#include "client/features/dispatch/DispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/ScriptObject.h"
#include "client/world/tests/WorldFixture.h"

namespace {

class DispatchWorldTest : public WorldFixture {
 protected:
  DispatchWorldTest() { world = std::make_unique<QdWorld>(); }

  DispatchRegistry registry;
};

TEST_F(DispatchWorldTest, TheLoadedWorldIsReachedWithItsMapGroundAndObjects) {
  ASSERT_TRUE(registry.HasWorld());
  IDispatchWorld* view = registry.GetWorld();
  ASSERT_NE(view, nullptr);
  world->SetMapNo(9010100);
  EXPECT_EQ(view->GetMapNo(), 9010100);

  world->SetAttr(6);
  EXPECT_TRUE(registry.IsGroundAttr(2));
  EXPECT_FALSE(registry.IsGroundAttr(1));

  const Kt::GUID later = Kt::GUID::Create();
  const Kt::GUID now = Kt::GUID::Create();
  ASSERT_NE(Place(later, QdWorld::OGT_MONSTER), nullptr);
  ASSERT_NE(Place(now, QdWorld::OGT_MONSTER), nullptr);
  view->RemoveObjectOnNextUpdate(later);
  EXPECT_EQ(world->GetRemoveOnNextUpdate().count(later), 1u);
  view->RemoveObject(now);
  EXPECT_EQ(world->FindObject(now), nullptr);
  EXPECT_NE(world->FindObject(later), nullptr);

  EXPECT_FALSE(view->SetTriggerEnable("nowhere", 1));
  ScriptObject trigger;
  EXPECT_FALSE(view->FindTrigger("nowhere", trigger));

  // Between maps there is no world.
  world.reset();
  EXPECT_FALSE(registry.HasWorld());
  EXPECT_FALSE(registry.IsGroundAttr(2));
  EXPECT_EQ(registry.GetWorld(), nullptr);
}

}  // namespace
