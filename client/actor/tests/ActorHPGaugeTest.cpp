/*
 * Checks what RefreshHPGaugeBar does with a change of HP: which calls reach the gauge, when the
 * gauge is shown, whether the unit takes the new value, and what is reported to the content
 * callback and the debug output. Each test attaches a ValueGauge, which records its calls,
 * refreshes the actor, compares the records and detaches the gauge again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "base/memory/TSingleton.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ValueGauge.h"
#include "client/world/objects/ClientServices.h"

namespace {

class ActorHPGaugeTest : public ActorTest {
 protected:
  ActorHPGaugeTest() {
    // Compares the unit by address with that of target, so target must be set before a refresh
    // gets here; it starts out null.
    ActorServices::Get().contentHPChanged = [this](CUnit& unit, int32_t before, int32_t after) {
      content.push_back((&unit == &target->unit ? "target " : "other ") + std::to_string(before) + ">" +
                        std::to_string(after));
    };
    MakeLocalPlayer(*player);
    Register(*monster);
    Register(*summon);
    registry.summons.insert(summon->Guid());
  }

  std::unique_ptr<ActorCharacter> player = std::make_unique<ActorCharacter>(UT_PLAYER);
  std::unique_ptr<ActorCharacter> monster = std::make_unique<ActorCharacter>(UT_MONSTER);
  std::unique_ptr<ActorCharacter> summon = std::make_unique<ActorCharacter>(UT_SUMMONED);
  ActorCharacter* target = nullptr;
  std::vector<std::string> content;
};

// Maximum HP 500 on every target; each case starts with a fresh gauge.
TEST_F(ActorHPGaugeTest, TheGaugeTakesTheChangeAndShowsForTheLocalPlayersDoings) {
  // The values index who below, so both must keep the same order, with Nobody as 0 for the null
  // attacker.
  enum Who { Nobody, Player, Monster, Summon };
  // Two rules meet in the last row: kind 1 shows the gauge even without an attacker, yet the
  // player's own gauge stays hidden. An equal value, 80 to 80, still goes through when there is an
  // attacker.
  const struct {
    const char* name;
    Who target;
    int32_t kind;
    int32_t before, after;
    Who attacker;
    std::vector<std::string> gauge;
    bool content;
  } cases[] = {
      {"hit by the player", Monster, 0, 100, 80, Player, {"value 500 100>80", "show"}, true},
      {"hit by the player's summon", Monster, 0, 100, 80, Summon, {"value 500 100>80", "show"}, true},
      {"hit by another", Monster, 0, 100, 80, Monster, {"value 500 100>80"}, true},
      {"missed by the player", Monster, 0, 80, 80, Player, {"value 500 80>80", "show"}, true},
      {"kind 6 takes nothing", Monster, 6, 100, 80, Player, {}, false},
      {"kind 1 always shows", Monster, 1, 100, 90, Nobody, {"value 500 100>90", "show"}, true},
      {"a summon's own change", Summon, 0, 100, 90, Nobody, {"value 500 100>90", "show"}, true},
      {"the player's own gauge never shows", Player, 1, 100, 80, Monster, {"value 500 100>80"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ActorCharacter* who[] = {nullptr, player.get(), monster.get(), summon.get()};
    target = who[c.target];
    target->unit.Set(7003, 500);
    ValueGauge gauge(c.kind);
    target->actor->SetHPGaugeBar(&gauge);
    content.clear();
    target->actor->RefreshHPGaugeBar(c.before, c.after,
                                     c.attacker != Nobody ? static_cast<QdActor*>(who[c.attacker]->actor) : nullptr, false);
    EXPECT_EQ(gauge.calls, c.gauge);
    EXPECT_EQ(content, c.content ? std::vector<std::string>{"target " + std::to_string(c.before) + ">" +
                                                            std::to_string(c.after)}
                                 : std::vector<std::string>{});
    // The gauge is a local of this pass, while the actor lives on into the next, so the pointer
    // must not stay with it.
    target->actor->SetHPGaugeBar(nullptr);
  }
}

TEST_F(ActorHPGaugeTest, TheUnitTakesTheNewValueOnlyWhenAskedAndAnUnchangedGaugeStaysSilent) {
  target = monster.get();
  monster->unit.Set(7003, 500);
  ValueGauge gauge(0);
  monster->actor->SetHPGaugeBar(&gauge);
  monster->actor->RefreshHPGaugeBar(1000, 700, nullptr, false);
  // The unit held 1000 from the start: told 700 with false it keeps that, told 450 with true it
  // takes the new value.
  EXPECT_EQ(monster->unit.GetAbil(101), 1000);
  monster->actor->RefreshHPGaugeBar(700, 450, nullptr, true);
  EXPECT_EQ(monster->unit.GetAbil(101), 450);
  content.clear();
  // The refresh to 450 has already left records here. It also gave the gauge the value and maximum
  // that the next call repeats.
  gauge.calls.clear();
  // The same value under the same maximum, without an attacker: nothing.
  monster->actor->RefreshHPGaugeBar(450, 450, nullptr, false);
  EXPECT_TRUE(gauge.calls.empty());
  EXPECT_TRUE(content.empty());
  monster->actor->SetHPGaugeBar(nullptr);
  // Without a gauge nothing goes further.
  monster->actor->RefreshHPGaugeBar(450, 300, static_cast<QdActor*>(player->actor), false);
  EXPECT_TRUE(content.empty());
}

}  // namespace

namespace {

TEST_F(ActorHPGaugeTest, ANewGaugeValueWritesItsOwnDebugLine) {
  target = monster.get();
  std::vector<std::string> lines;
  // The singleton outlives this test and the lambda refers to a local vector, hence the reset at
  // the end.
  Kt::TSingleton<ClientServices>::Instance().outputDebug = [&lines](const std::string& text) { lines.push_back(text); };
  monster->unit.Set(7003, 500);
  ValueGauge gauge(0);
  monster->actor->SetHPGaugeBar(&gauge);
  monster->actor->RefreshHPGaugeBar(300, 250, nullptr, false);
  monster->actor->RefreshHPGaugeBar(250, 250, nullptr, false);
  const std::string actor = MB(monster->Guid().str());
  // The first call, 300 to 250, writes two lines; the second, 250 to 250, writes only the current
  // value, as nothing has changed for the gauge.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "[QdActor::RefreshHPGaugeBar] Actor:" + actor + " Current HP : 250\n",
                       "[QdActor::RefreshHPGaugeBar] Actor:" + actor + " iMaxHP:500 Before HP : 300 New HP: 250\n",
                       "[QdActor::RefreshHPGaugeBar] Actor:" + actor + " Current HP : 250\n"}));
  monster->actor->SetHPGaugeBar(nullptr);
  Kt::TSingleton<ClientServices>::Instance().outputDebug = nullptr;
}

}  // namespace
