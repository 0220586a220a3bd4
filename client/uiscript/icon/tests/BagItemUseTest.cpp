// The use check of a bag item: a super ground's floor-move item asks
// whether its floor delta may be taken.
#include "client/uiscript/icon/UIBagItemUse.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/CItemDef.h"

namespace {

// A world, one floor-move item (use kind 45, delta -2) and the floor check's
// answer.
class FloorMoveServices : public QdUIScriptServices {
 public:
  FloorMoveServices() {
    item.SetAbil(5019, 45);
    item.SetAbil(5020, -2);
  }
  bool WorldTime(float& seconds) override {
    seconds = 1.0f;
    return true;
  }
  const CAbilObject* ItemDef(int32_t itemNo) override { return itemNo == 700 ? &item : nullptr; }
  bool CanMoveSuperGroundFloor(int32_t delta) override {
    deltas.push_back(delta);
    return allowed;
  }

  CItemDef item;
  bool allowed = false;
  std::vector<int32_t> deltas;
};

class BagItemUseTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUIScriptServices(&services); }
  void TearDown() override { SetUIScriptServices(nullptr); }
  FloorMoveServices services;
};

TEST_F(BagItemUseTest, AFloorMoveItemIsUsedOnlyWhereItsFloorExists) {
  EXPECT_FALSE(UIBagItemUse::CanUseItemHere(700));
  services.allowed = true;
  EXPECT_TRUE(UIBagItemUse::CanUseItemHere(700));
  EXPECT_EQ(services.deltas, (std::vector<int32_t>{-2, -2}));
  services.item.SetAbil(5019, 44);
  EXPECT_TRUE(UIBagItemUse::CanUseItemHere(700));
  EXPECT_EQ(services.deltas.size(), 2u);
}

}  // namespace
