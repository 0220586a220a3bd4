/*
 * Checks how levels, ratings, flat rates and class caps combine into rates counted in
 * ten-thousandths. Ratings are first capped and converted on a curve, then flat rates are added,
 * and the hit rate also gets a level term. The class table is a function installed for the whole
 * program with SetClassAbilFunc, so the tests that install one set it back to null at their end.
 */
#include "rules/skills/CombatRates.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/units/tests/FakeUnit.h"

namespace {

// Gives 1000 for ability 140 whatever the class and level, and 0 for other abilities.
int32_t ClassTable(int32_t, int16_t, uint16_t type) { return type == 140 ? 1000 : 0; }

TEST(CombatRates, LevelTermOfThePlayersHitRate) {
  // Without ratings and flat rates the base is 10000 - 0; the level term
  // decides, and the result is kept in 0..10000.
  const struct {
    int32_t playerLevel;
    int32_t otherLevel;
    EUnitType otherType;
    int32_t evasion;
    int32_t expected;
  } cases[] = {{9, 10, UT_MONSTER, 2000, 8000 + 180}, {8, 10, UT_MONSTER, 2000, 8000},
               {7, 10, UT_MONSTER, 2000, 8000 - 300}, {13, 10, UT_MONSTER, 2000, 8000 + 150},
               {13, 10, UT_PLAYER, 0, 10000},         {7, 10, UT_PLAYER, 2000, 8000 - 150}};
  // Evasion 2000 leaves 8000. Against a monster, a player one level below gains 180, two below
  // nothing, and three below loses 300, while three above gains 3 * 50 = 150. Against a player,
  // three below costs only 3 * 50 = 150. The row with no evasion stays at the upper end, 10000.
  for (const auto& c : cases) {
    FakeUnit player(UT_PLAYER);
    player.CAbilObject::SetAbil(1, c.playerLevel);
    FakeUnit other(c.otherType);
    other.CAbilObject::SetAbil(1, c.otherLevel);
    other.CAbilObject::SetAbil(9013, c.evasion);
    EXPECT_EQ(CS_GetHitRate(&player, &other, nullptr, 0, 0), c.expected) << c.playerLevel << " " << c.otherLevel;
  }
  FakeUnit monster(UT_MONSTER);
  FakeUnit player(UT_PLAYER);
  player.CAbilObject::SetAbil(1, 30);
  // For an attacking monster the player's level 30 takes nothing off the rate.
  EXPECT_EQ(CS_GetHitRate(&monster, &player, nullptr, 0, 0), 10000);
}

// A rating and a flat rate whose sum leaves the 32-bit range give its end,
// not an undefined conversion.
TEST(CombatRates, ARateBeyondThe32BitRangeIsHeldToIt) {
  // The null unit leaves the rating unconverted, so the two numbers are simply added: 1000 + 50 =
  // 1050 in the last line, while twice INT32_MAX is held to INT32_MAX.
  EXPECT_EQ(CS_CalcRate(7311, INT32_MAX, 9001, INT32_MAX, 1, 1, nullptr), INT32_MAX);
  EXPECT_EQ(CS_CalcRate(7311, INT32_MIN, 9001, INT32_MIN, 1, 1, nullptr), INT32_MIN);
  EXPECT_EQ(CS_CalcRate(7311, 1000, 9001, 50, 1, 1, nullptr), 1050);
}

// Levels, ratings and extra rates anywhere in the 32-bit range (a packet's
// abilities) give a hit rate in 0..10000, never an undefined sum.
TEST(CombatRates, HitRateOfExtremeLevelsAndRatesStaysInRange) {
  const struct {
    int32_t playerLevel;
    int32_t otherLevel;
    int32_t rating;
    int32_t a;
    int32_t b;
    int32_t expected;
  } cases[] = {{INT32_MIN, INT32_MAX, 0, 0, 0, 0},         {INT32_MAX, INT32_MIN, 0, 0, 0, 10000},
               {1, 1, INT32_MAX, 0, 0, 10000},               {1, 1, 0, INT32_MAX, INT32_MAX, 10000},
               {1, 1, 0, INT32_MIN, INT32_MIN, 3000}};
  // The last row shows a floor of 3000 on the rate when the levels are equal. The first row still
  // reaches 0, so the level term comes after that floor and can go below it.
  for (const auto& c : cases) {
    FakeUnit player(UT_PLAYER);
    player.CAbilObject::SetAbil(1, c.playerLevel);
    player.CAbilObject::SetAbil(7313, c.rating);
    player.CAbilObject::SetAbil(9003, c.rating);
    FakeUnit monster(UT_MONSTER);
    monster.CAbilObject::SetAbil(1, c.otherLevel);
    EXPECT_EQ(CS_GetHitRate(&player, &monster, nullptr, c.a, c.b), c.expected)
        << c.playerLevel << " " << c.otherLevel << " " << c.rating << " " << c.a;
  }
}

TEST(CombatRates, RatingsAndCaps) {
  FakeUnit player(UT_PLAYER);
  // 500 * 10000 / (500 + 10 * 26 + 300)
  EXPECT_EQ(static_cast<int32_t>(CS_ConvertRate(7311, 1000.0f, 0, 10, &player)), 4716);
  EXPECT_EQ(CS_ConvertRate(7311, 0.0f, 0, 10, &player), 0.0f);
  EXPECT_EQ(CS_ConvertRate(7311, 1000.0f, 0, 10, nullptr), 1000.0f);
  // 9013 has a fixed cap of 7000 and 7313 passes unchanged, but a number without a rule, such as
  // 1234, gives 0 and not its input.
  EXPECT_EQ(CS_LimitValue(9013, 9000.0f, 0, 0, nullptr), 7000.0f);
  EXPECT_EQ(CS_LimitValue(7313, 99999.0f, 0, 0, nullptr), 99999.0f);
  EXPECT_EQ(CS_LimitValue(1234, 50.0f, 0, 0, nullptr), 0.0f);
  // A monster has no class caps: its evasion rating counts 0.
  FakeUnit monster(UT_MONSTER);
  monster.CAbilObject::SetAbil(7133, 5000);
  monster.CAbilObject::SetAbil(9013, 300);
  EXPECT_EQ(CS_GetRate(2, &monster, &monster, nullptr, 0), 300);
  SetClassAbilFunc(ClassTable);
  player.CAbilObject::SetAbil(7133, 5000);
  // Level 0 removes the 26 per level from the denominator used above, leaving only the fixed 300
  // beside the halved rating.
  player.CAbilObject::SetAbil(1, 0);
  // Capped at 1000; 500 * 10000 / (500 + 300).
  EXPECT_EQ(CS_GetRate(2, &player, &player, nullptr, 0), 6250);
  SetClassAbilFunc(nullptr);
  EXPECT_EQ(CS_GetRate(2, &player, nullptr, nullptr, 0), 0);
  EXPECT_EQ(CS_GetRate(5, &player, &player, nullptr, 0), 0);
  // Maps a rating to the ability holding its flat rate; 0 means that the rating has no such
  // partner.
  EXPECT_EQ(CS_GetRateAbil(7312), 0);
  EXPECT_EQ(CS_GetRateAbil(7143), 9031);
}

// Class c at level l gives c * 1000 + l for ability 142.
int32_t OwnerClassTable(int32_t classNo, int16_t level, uint16_t type) { return type == 142 ? classNo * 1000 + level : 0; }

TEST(CombatRates, UnitsStandingForTheirOwnerUseTheOwnersClassAndLevel) {
  SetClassAbilFunc(OwnerClassTable);
  const int32_t number = 142;
  FakeUnit player(UT_PLAYER);
  player.CAbilObject::SetAbil(2, 7);
  player.CAbilObject::SetAbil(1, 30);
  FakeUnit sub(UT_SUB_PLAYER);
  sub.CAbilObject::SetAbil(2, 52);
  sub.CAbilObject::SetAbil(1, 3);
  float value = 0.0f;
  // Without a caller the sub player's own class and level count: 52 * 1000 + 3. These whole
  // numbers are small enough for a float to hold exactly, so comparing for equality works.
  EXPECT_EQ(CS_GetClassLimit(&value, &number, &sub), 52003.0f);
  sub.callerUnit = &player;
  // A player as caller replaces both class and level: 7 * 1000 + 30. The monster caller below is
  // not accepted as owner, and the sub player's own values return.
  EXPECT_EQ(CS_GetClassLimit(&value, &number, &sub), 7030.0f);
  FakeUnit monsterCaller(UT_MONSTER);
  sub.callerUnit = &monsterCaller;
  EXPECT_EQ(CS_GetClassLimit(&value, &number, &sub), 52003.0f);

  FakeUnit entity(UT_ENTITY);
  entity.CAbilObject::SetAbil(2, 9);
  // The entity keeps its own class 9, but 503 switches its level to 501: 9 * 1000 + 44.
  entity.CAbilObject::SetAbil(503, 1);
  entity.CAbilObject::SetAbil(501, 44);
  EXPECT_EQ(CS_GetClassLimit(&value, &number, &entity), 9044.0f);
  SetClassAbilFunc(nullptr);
}

}  // namespace
