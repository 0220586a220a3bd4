/*
 * Checks the manager base class through its static current-instance pointer and its default group
 * operations. Each construction replaces the current manager, while the default operations create
 * no group, refuse each change and report a null group as empty.
 */
#include "engine/scene/NiGeometryGroupManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(NiGeometryGroupManager, TheLastConstructedIsCurrentAndAnyDestructionClearsIt) {
  EXPECT_EQ(NiGeometryGroupManager::GetManager(), nullptr);
  auto pkFirst = std::make_unique<NiGeometryGroupManager>();
  EXPECT_EQ(NiGeometryGroupManager::GetManager(), pkFirst.get());
  auto pkSecond = std::make_unique<NiGeometryGroupManager>();
  EXPECT_EQ(NiGeometryGroupManager::GetManager(), pkSecond.get());
  // The second manager is current and still alive here, yet destroying the first leaves null.
  // Destruction does not compare the pointer with the dying object, nor does it bring back an
  // earlier manager.
  pkFirst.reset();
  EXPECT_EQ(NiGeometryGroupManager::GetManager(), nullptr);
  pkSecond.reset();
  EXPECT_EQ(NiGeometryGroupManager::GetManager(), nullptr);
}

TEST(NiGeometryGroupManager, TheBaseCreatesNoGroupAndRefusesEveryChange) {
  NiGeometryGroupManager kManager;
  for (auto eKind : {NiGeometryGroupManager::BLOCK_GROUP, NiGeometryGroupManager::PRIVATE_GROUP,
                     NiGeometryGroupManager::RING_GROUP}) {
    EXPECT_EQ(kManager.CreateGroup(eKind), nullptr);
  }
  EXPECT_FALSE(kManager.DestroyGroup(nullptr));
  EXPECT_TRUE(kManager.IsGroupEmpty(nullptr));
  EXPECT_FALSE(kManager.AddObjectToGroup(nullptr, nullptr));
  EXPECT_FALSE(kManager.AddObjectToGroup(nullptr, nullptr, nullptr));
  EXPECT_FALSE(kManager.RemoveObjectFromGroup(nullptr));
  EXPECT_FALSE(kManager.RemoveObjectFromGroup(nullptr, nullptr));
}

}  // namespace
