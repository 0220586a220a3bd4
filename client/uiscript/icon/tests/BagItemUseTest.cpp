// The use check of a bag item: a super ground's floor-move item asks
// whether its floor delta may be taken.
#include "client/uiscript/icon/UIBagItemUse.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/items/CItemDef.h"
#include "rules/units/tests/FakeUnit.h"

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

// An item that needs a free player (custom type 20), the player's actor
// and unit, and the warnings shown.
class FreePlayerServices : public QdUIScriptServices {
 public:
  FreePlayerServices() { item.SetAbil(5019, 20); }
  bool WorldTime(float& seconds) override {
    seconds = 1.0f;
    return true;
  }
  const CAbilObject* ItemDef(int32_t itemNo) override { return itemNo == 701 ? &item : nullptr; }
  // As the program's services: the actor in an action or not, and the
  // actor only while it is in an action.
  IActionActor* PlayerActionActor() override { return &actor; }
  IActionActor* PlayerActorInAction() override { return actor.GetAction() != nullptr ? &actor : nullptr; }
  CUnit* PlayerUnit() override { return &unit; }
  void AddWarnData(const std::wstring& text, int32_t, int32_t) override { warnings.push_back(text); }

  CItemDef item;
  FakeActionActor actor;
  FakeUnit unit{UT_PLAYER, L"Hero"};
  std::vector<std::wstring> warnings;
};

TEST(BagItemUseFreePlayerTest, AnItemForAFreePlayerIsRefusedWhileTheActorIsBound) {
  struct Case {
    const char* what;
    bool inAction, onFloor, onRidingObject, ridingPet, following;
    bool usable;
    size_t warnings;
  };
  const Case cases[] = {
      {"free", true, true, false, false, false, true, 0},
      {"free between actions", false, true, false, false, false, true, 0},
      {"in the air", true, false, false, false, false, false, 0},
      {"in the air between actions", false, false, false, false, false, false, 0},
      {"on a moving object", true, true, true, false, false, false, 0},
      {"riding a pet", true, true, false, true, false, false, 0},
      {"following someone", true, true, false, false, true, false, 1},
      {"following someone between actions", false, true, false, false, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreePlayerServices services;
    SetUIScriptServices(&services);
    QdAction walking;
    walking.SetID("a_walk");
    services.actor.current = c.inAction ? &walking : nullptr;
    services.actor.onFloor = c.onFloor;
    services.actor.onRidingObject = c.onRidingObject;
    services.actor.ridingPet = c.ridingPet;
    services.actor.following = c.following;
    EXPECT_EQ(UIBagItemUse::CanUseItemHere(701), c.usable);
    EXPECT_EQ(services.warnings.size(), c.warnings);
    services.actor.current = nullptr;
    SetUIScriptServices(nullptr);
  }
}

}  // namespace
