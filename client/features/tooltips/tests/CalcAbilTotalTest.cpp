#include <gtest/gtest.h>

#include <map>

#include "client/features/tooltips/CalcAbilTotal.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/CAbilObject.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

// A controlled unit whose extra container is the test's.
class ExtraAbilUnit : public SkilledPlayer {
 public:
  const CAbilObject* GetExtraAbilObject() const override { return &extra; }
  CAbilObject extra;
};

// Type 8003 totals its decade: base 8001 at 1000 with a rate 8002 of 500
// ten-thousandths on the unit, 200 and 300 more in its extra container, 40
// and a rate of 2500 in its inventory.
class CalcAbilTotalTest : public ::testing::Test {
 protected:
  CalcAbilTotalTest() {
    unit_.SetAbil(8001, 1000, false, false);
    unit_.SetAbil(8002, 500, false, false);
    unit_.SetAbil(6003, 77, false, false);
    unit_.extra.SetAbil(8001, 200);
    unit_.extra.SetAbil(8002, 300);
    unit_.GetInven()->SetAbil(8001, 40);
    unit_.GetInven()->SetAbil(8002, 2500);
  }
  ExtraAbilUnit unit_;
};

TEST_F(CalcAbilTotalTest, CalculatedTypesAddTheirDecadeByFlags) {
  const struct {
    uint16_t type;
    uint32_t flags;
    float total;
  } cases[] = {
      {8003, 1, 200.0f + 1000.0f + (300.0f + 500.0f) * 1000.0f / 10000.0f},
      // The inventory's rate multiplies the base whole, not in
      // ten-thousandths as the unit's own: 2500 on 1000 add 2,500,000.
      {8003, 4, 40.0f + 2500000.0f},
      {8003, 5, 1280.0f + 2500040.0f},
      {8003, 0, 0.0f},
      {8001, 4, 1000.0f},  // not calculated: the unit's own value
      {6003, 1, 77.0f},    // outside the decades
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(CalcAbilTotal(&unit_, c.type, c.flags), c.total) << c.type << " " << c.flags;
}

TEST_F(CalcAbilTotalTest, FlagFourLeavesTheUnitsOwnBaseOut) {
  unit_.GetInven()->SetAbil(8001, 0);
  unit_.GetInven()->SetAbil(8002, 0);
  EXPECT_FLOAT_EQ(CalcAbilTotal(&unit_, 8003, 4), 0.0f);
}

TEST(CalcAbilTotalUnits, MissingUnitsAndContainers) {
  EXPECT_FLOAT_EQ(CalcAbilTotal(nullptr, 8003, 5), 0.0f);
  FakeUnit monster(UT_MONSTER);
  monster.SetAbil(8001, 1000, false, false);
  monster.SetAbil(8002, 500, false, false);
  EXPECT_FLOAT_EQ(CalcAbilTotal(&monster, 8003, 5), 1050.0f) << "no extra container, no inventory sum";
}

TEST(CalcAbilTotalUnits, APlayersExtraContainerIsTheSetTheServerSends) {
  QdPlayer player;
  player.SetBonusAbil({{8001, 5}});
  ASSERT_NE(player.GetExtraAbilObject(), nullptr);
  EXPECT_EQ(player.GetExtraAbilObject()->GetAbil(8001), 5);
}

}  // namespace
