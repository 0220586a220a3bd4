/*
 * Checks the rules for HP gauges and HP numbers by calling their free functions directly, with no
 * actor or world. The gauge rules act on a RecordingGauge, whose log and showing flag tell a
 * changed value from a gauge merely brought into view; the position and number rules are judged by
 * what they return.
 */
#include "client/actor/HPGaugeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/IEnergyGauge.h"

namespace {

class RecordingGauge : public IEnergyGauge {
 public:
  explicit RecordingGauge(int32_t type = 0) : type_(type) {}
  int32_t GetType() const override { return type_; }
  int32_t GetMaxValue() const override { return max_; }
  // The maximum is kept because the rules compare a new one with GetMaxValue; before and after go
  // only into the log.
  void SetValue(int32_t max, int32_t before, int32_t after) override {
    max_ = max;
    calls.push_back("value " + std::to_string(before) + ">" + std::to_string(after));
  }
  void Show() override {
    showing = true;
    calls.push_back("show");
  }
  bool IsShowing() const override { return showing; }
  std::vector<std::string> calls;
  bool showing = false;

 private:
  int32_t type_;
  int32_t max_ = 0;
};

SHPRefreshFacts ByLocalPlayer() {
  SHPRefreshFacts facts;
  facts.maxHP = 100;
  facts.attacker = facts.attackerHasUnit = facts.attackerMine = true;
  return facts;
}

TEST(HPGaugeRulesTest, AMissShowsAHiddenGaugeAndKindSixIgnoresAll) {
  RecordingGauge gauge;
  // Raises the gauge's maximum from 0 to the facts' 100, so that the refresh finds no new maximum
  // to set.
  gauge.SetValue(100, 0, 80);
  gauge.calls.clear();
  EXPECT_TRUE(RefreshHPGauge(&gauge, 80, 80, ByLocalPlayer()));
  EXPECT_EQ(gauge.calls, std::vector<std::string>{"show"}) << "a miss shows the gauge, its value untouched";
  gauge.calls.clear();
  EXPECT_FALSE(RefreshHPGauge(&gauge, 80, 80, ByLocalPlayer())) << "the same miss while showing";
  EXPECT_TRUE(gauge.calls.empty());

  RecordingGauge blocked(6);
  EXPECT_FALSE(RefreshHPGauge(&blocked, 80, 80, ByLocalPlayer()));
  EXPECT_FALSE(RefreshHPGauge(&blocked, 80, 50, ByLocalPlayer()));
  EXPECT_TRUE(blocked.calls.empty());
  EXPECT_FALSE(RefreshHPGauge(nullptr, 80, 50, ByLocalPlayer()));
}

// The value is set in each row, whoever caused the change; only the showing differs. In the last
// row kind 1 and the player's own hit would each show the gauge, yet underMyControl keeps it
// hidden.
TEST(HPGaugeRulesTest, WhoseChangeShowsTheGauge) {
  struct Case {
    const char* name;
    int32_t type;
    bool attacker, attackerMine, summoned, underMyControl, shows;
  } cases[] = {
      {"hit by the player", 0, true, true, false, false, true},
      {"hit by another", 0, true, false, false, false, false},
      {"kind 1 always", 1, true, false, false, false, true},
      {"no attacker, summoned", 0, false, false, true, false, true},
      {"no attacker", 0, false, false, false, false, false},
      {"the player's own gauge", 1, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    RecordingGauge gauge(c.type);
    SHPRefreshFacts facts;
    facts.maxHP = 100;
    facts.attacker = c.attacker;
    facts.attackerHasUnit = c.attacker;
    facts.attackerMine = c.attackerMine;
    facts.summoned = c.summoned;
    facts.underMyControl = c.underMyControl;
    EXPECT_TRUE(RefreshHPGauge(&gauge, 100, 60, facts)) << c.name;
    ASSERT_FALSE(gauge.calls.empty());
    EXPECT_EQ(gauge.calls[0], "value 100>60") << c.name;
    EXPECT_EQ(gauge.showing, c.shows) << c.name;
  }
  RecordingGauge gauge;
  // With the maximum at 100, 120 counts as a change though the HP stays at 60; the second call
  // finds 120 already stored.
  gauge.SetValue(100, 60, 60);
  EXPECT_TRUE(SetHPGaugeValue(&gauge, 120, 60, 60)) << "a new maximum";
  EXPECT_FALSE(SetHPGaugeValue(&gauge, 120, 60, 60));
}

TEST(HPGaugeRulesTest, PositionAndNumbers) {
  const NiPoint3 node(10, 20, 30), text(0, 0, 10);
  EXPECT_EQ(HPGaugePosition(node, false, text), node);
  // Three tenths of the way from text to node: z is 10 + 0.3 * (30 - 10) = 16.
  const NiPoint3 between = HPGaugePosition(node, true, text);
  EXPECT_FLOAT_EQ(between.x, 3.0f);
  EXPECT_FLOAT_EQ(between.y, 6.0f);
  EXPECT_FLOAT_EQ(between.z, 16.0f);

  EXPECT_EQ(AboveNameNode(true, node, text, 20.0f), NiPoint3(10, 20, 50));
  EXPECT_EQ(AboveNameNode(true, node, text, 25.0f), NiPoint3(10, 20, 55));
  EXPECT_EQ(AboveNameNode(false, node, text, 20.0f), text);

  // A rise is a heal unless it starts from 0. For a fall the third argument's sign picks the kind.
  EXPECT_EQ(HPChangeNumber(50, 70, 20), EHPNumber::Heal);
  EXPECT_EQ(HPChangeNumber(0, 20, 20), EHPNumber::DamageKind3) << "revived from 0";
  EXPECT_EQ(HPChangeNumber(50, 40, 20), EHPNumber::DamageKind3);
  EXPECT_EQ(HPChangeNumber(50, 30, -20), EHPNumber::DamageKind0);
  EXPECT_EQ(HPChangeNumber(50, 50, 0), EHPNumber::None);
}

// The number shown has no sign; INT32_MIN has no positive int32_t counterpart, so it becomes
// INT32_MAX. In these rows a number is hostile when value is positive and player is false, and
// goes on the other actor when neither mine nor firstFlag is set.
TEST(HPGaugeRulesTest, DamageNumbersAndTheirSide) {
  struct Case {
    int32_t value;
    bool player, mine, firstFlag;
    int32_t shown;
    bool hostile, other;
  } cases[] = {
      {30, false, false, false, 30, true, true},    {-30, false, false, false, 30, false, true},
      {30, true, false, false, 30, false, true},    {30, false, true, false, 30, true, false},
      {30, false, false, true, 30, true, false},    {INT32_MIN, false, false, false, INT32_MAX, false, true},
  };
  for (const Case& c : cases) {
    const SDamageNumber number = PlaceDamageNumber(c.value, c.player, c.mine, c.firstFlag);
    EXPECT_EQ(number.value, c.shown) << c.value;
    EXPECT_EQ(number.hostile, c.hostile) << c.value << c.player;
    EXPECT_EQ(number.onOtherActor, c.other) << c.mine << c.firstFlag;
  }
}

}  // namespace
