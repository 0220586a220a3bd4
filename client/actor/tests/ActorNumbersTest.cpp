/*
 * Checks which numbers an actor asks the screen to show, where they stand and what else a change
 * of HP sets off, by comparing text lines exactly. ActorServices hands the actor a recorder as its
 * display, and the recorder turns each request into one line of its log. The fixture stands a
 * player with a name node and a monster without one at the same spot, so the positions in the
 * lines tell the two placements apart. Tests then call the Show methods, AbilChanged or the action
 * interface and compare the log, clearing it first where they run several cases.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/IActorNumbers.h"
#include "client/actor/tests/ActorCharacter.h"
#include "client/actor/tests/ValueGauge.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "engine/scene/NiNode.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/tests/EffectDefRows.h"

namespace {

// %g drops trailing zeros, so the point 101, 2, 50 reads "(101,2,50)" in the expected lines.
std::string At(const NiPoint3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g,%g,%g)", p.x, p.y, p.z);
  return text;
}

// Each value gets a leading space and a bool counts as 0 or 1, so {false, true, 3, -1, 2} gives "
// 0 1 3 -1 2".
std::string Flags(std::initializer_list<int32_t> values) {
  std::string text;
  for (int32_t v : values) text += " " + std::to_string(v);
  return text;
}

// Writes every number asked for as one line.
class RecordingNumbers : public IActorNumbers {
 public:
  void OtherActorDamage(int32_t value, const NiPoint3& position, bool mine, bool critical, int32_t kind,
                        int32_t relation, int32_t mark) override {
    log.push_back("other " + std::to_string(value) + " " + At(position) + Flags({mine, critical, kind, relation, mark}));
  }
  // hostile comes before mine and there is no kind here, so the five flags after the position do
  // not line up with those of an "other" line.
  void OwnSideDamage(int32_t value, const NiPoint3& position, bool hostile, bool mine, bool critical,
                     int32_t relation, int32_t mark) override {
    log.push_back("own " + std::to_string(value) + " " + At(position) +
                  Flags({hostile, mine, critical, relation, mark}));
  }
  void Heal(int32_t value, const NiPoint3& position, bool hp) override {
    log.push_back(std::string(hp ? "hp " : "mp ") + std::to_string(value) + " " + At(position));
  }
  void Count(int32_t value, const NiPoint3& position) override {
    log.push_back("count " + std::to_string(value) + " " + At(position));
  }
  void SimpleText(int32_t picture, const NiPoint3& position) override {
    log.push_back("text " + std::to_string(picture) + " " + At(position));
  }
  std::vector<std::string> log;
};

class ActorNumbersTest : public ActorTest {
 protected:
  ActorNumbersTest() {
    // The skill filter reads the death effects as skills.
    for (int32_t effectNo : {QdActor::kEffectDie, QdActor::kEffectDie2}) {
      ActionSkillTable::SSkill skill;
      skill.iSkillNo = effectNo;
      skills.Add(skill);
    }
    skills.Build();
    UnitEffectDefRows effects;
    effects.Add(QdActor::kEffectDie, 2, {});
    effects.Add(QdActor::kEffectDie2, 2, {});
    EXPECT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(effects.rows, effects.abilRows));
    // world is read at each request, not when the hook is set, so a test can take the display away
    // halfway through.
    ActorServices::Get().numbers = [this]() { return world ? &numbers : nullptr; };
    MakeLocalPlayer(*player);
    Register(*monster);
    Place(*player, true);
    Place(*monster, false);
  }

  // At (100, 0, 0); the name node, when there is one, at (1, 2, 30) in the
  // actor's space.
  static void Place(ActorCharacter& character, bool nameNode) {
    if (nameNode) {
      NiNode* star = new NiNode;
      star->SetName("p_ef_star");
      star->SetTranslate(NiPoint3(1.0f, 2.0f, 30.0f));
      character.actor->AttachChild(star);
    }
    // The node and the translate come before the updates, which work out world positions: 100,0,0
    // plus 1,2,30 puts the name node at 101,2,30. Moving the actor after them would leave the old
    // positions in place until the next update.
    character.actor->NiAVObject::SetTranslate(NiPoint3(100.0f, 0.0f, 0.0f));
    character.actor->Update(0.0f, 0.0f);
    character.actor->NiAVObject::Update(0.0f);
  }

  std::unique_ptr<ActorCharacter> player = std::make_unique<ActorCharacter>(UT_PLAYER);
  std::unique_ptr<ActorCharacter> monster = std::make_unique<ActorCharacter>(UT_MONSTER);
  RecordingNumbers numbers;
  bool world = true;
};

TEST_F(ActorNumbersTest, DamageGoesToTheOwnSideForTheLocalPlayerAndWhatItDealt) {
  const NiPoint3 from(1, 1, 1), to(5, 6, 7);
  // Every row passes critical as true, kind 3, relation -1 and mark 2. The second row's flags read
  // 1 1 1 -1 2: hostile, mine, critical, relation and mark, with kind left out. For -40 the line
  // still says 40, but hostile turns 0.
  const struct {
    const char* name;
    bool onPlayer;
    int32_t value;
    bool mine;
    std::string line;
  } cases[] = {
      {"another's hit on a monster", false, 40, false, "other 40 (5,6,7) 0 1 3 -1 2"},
      {"the player's hit on a monster", false, 40, true, "own 40 (5,6,7) 1 1 1 -1 2"},
      {"a negative value shows its size, not hostile", false, -40, true, "own 40 (5,6,7) 0 1 1 -1 2"},
      {"a hit on the player's own actor is never hostile", true, 40, false, "own 40 (5,6,7) 0 0 1 -1 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    numbers.log.clear();
    ActorCharacter& target = c.onPlayer ? *player : *monster;
    // The lines carry the point to; from leaves no trace in the log.
    target.actor->ShowDamageNum(from, to, c.value, c.mine, true, 3, -1, 2);
    EXPECT_EQ(numbers.log, std::vector<std::string>{c.line});
  }
  // The hook now returns null, and all four Show methods have to cope with that without a display
  // to call.
  world = false;
  numbers.log.clear();
  monster->actor->ShowDamageNum(from, to, 40, false, false, 0, 0, 0);
  player->actor->ShowHealNum(5, true);
  player->actor->ShowCountNum(5);
  player->actor->ShowSimpleText(to, 1);
  EXPECT_TRUE(numbers.log.empty()) << "nothing without a world keeping numbers";
}

// The name node's world height is 30. An HP number adds 20, an MP number 10 and a count 25, which
// gives 50, 40 and 55. A heal of 0 is dropped while a count of 0 is shown and one of -1 is not, so
// the nine calls leave seven lines. Without a name node nothing is added and the number stands at
// the actor's own position.
TEST_F(ActorNumbersTest, HealAndCountNumbersRiseAboveTheNameNodeOrStandAtTheActor) {
  player->actor->ShowHealNum(30, true);
  player->actor->ShowHealNum(12, false);
  player->actor->ShowHealNum(0, true);
  player->actor->ShowCountNum(4);
  player->actor->ShowCountNum(0);
  player->actor->ShowCountNum(-1);
  monster->actor->ShowHealNum(30, true);
  monster->actor->ShowCountNum(4);
  player->actor->ShowSimpleText(NiPoint3(3, 4, 5), 2);
  EXPECT_EQ(numbers.log, (std::vector<std::string>{"hp 30 (101,2,50)", "mp 12 (101,2,40)", "count 4 (101,2,55)",
                                                    "count 0 (101,2,55)", "hp 30 (100,0,0)", "count 4 (100,0,0)",
                                                    "text 2 (3,4,5)"}));
}

// HP 100 of 500 before each change; the player is the caster.
TEST_F(ActorNumbersTest, AnHPChangeFeedsTheGaugeRaisesItsNumberAndKillsAtZero) {
  // A gauge line reads maximum, then old>new. Only the row whose caster is the local player
  // expects "show" and a second value line. Its number is still an "other" line with mine 0.
  const struct {
    const char* name;
    // newHP minus change equals oldHP in every row, as in 80 + 20 = 100 for the first. A new row
    // must keep to this, because the unit holds the old value while the call passes the new one
    // and the change.
    int32_t oldHP, newHP, change;
    bool casterKnown;
    std::vector<std::string> gauge;
    std::vector<std::string> numbers;
    bool dies;
  } cases[] = {
      {"damage by the player", 100, 80, -20, true, {"value 500 100>80", "show", "value 500 100>80"}, {"other 20 (100,0,0) 0 0 0 0 0"}, false},
      {"damage by someone unknown", 100, 80, -20, false, {"value 500 100>80"}, {"other 20 (100,0,0) 0 0 0 0 0"}, false},
      {"a heal", 100, 130, 30, false, {"value 500 100>130"}, {"hp 30 (100,0,0)"}, false},
      {"a rise from 0 is no heal", 0, 30, 30, false, {"value 500 0>30"}, {"other 30 (100,0,0) 0 0 3 0 0"}, false},
      {"no change shows no number", 100, 100, 0, false, {"value 500 100>100"}, {}, false},
      // The death effect takes the gauge down once more.
      {"down to 0", 100, 0, -100, false, {"value 500 100>0", "value 500 100>0"}, {"other 100 (100,0,0) 0 0 0 0 0"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ActorCharacter target(UT_MONSTER);
    Register(target);
    Place(target, false);
    target.unit.Set(7003, 500);
    target.unit.Set(101, c.oldHP);
    ValueGauge gauge(0);
    gauge.SetValue(1, 0, 0);
    // Drops the line left by the set-up call. This happens before the gauge goes on the actor, so
    // anything logged by attaching it would fail the case.
    gauge.calls.clear();
    target.actor->SetHPGaugeBar(&gauge);
    numbers.log.clear();
    // A freshly created GUID belongs to no registered actor, which makes the caster unknown.
    target.actor->AbilChanged(c.casterKnown ? player->Guid() : Kt::GUID::Create(), 101, c.newHP, c.change);
    EXPECT_EQ(gauge.calls, c.gauge);
    EXPECT_EQ(numbers.log, c.numbers);
    QdActionEffectStack* stack = target.actor->GetActionEffectStack();
    // Either of the two death effects counts as dying, and an actor without a stack counts as
    // alive.
    const bool dead = stack != nullptr && (stack->FindEffectById(QdActor::kEffectDie) != nullptr ||
                                           stack->FindEffectById(QdActor::kEffectDie2) != nullptr);
    EXPECT_EQ(dead, c.dies);
    // gauge is declared after target and so is destroyed first; the actor must let go of it before
    // that. The registry entry goes too, since target ends with this pass of the loop.
    target.actor->SetHPGaugeBar(nullptr);
    registry.pilots.erase(target.Guid());
  }
}

// Of the four calls only the first leaves a line: 40 to 55 shows 15 at height 30 + 10. A rise from
// 0, a fall and a change of ability 7 show nothing.
TEST_F(ActorNumbersTest, AnMPRiseShowsAnMPHealNumberAndOtherAbilitiesNothing) {
  player->unit.Set(105, 40);
  player->actor->AbilChanged(player->Guid(), 105, 55, 15);
  player->unit.Set(105, 0);
  player->actor->AbilChanged(player->Guid(), 105, 20, 20);
  player->unit.Set(105, 40);
  player->actor->AbilChanged(player->Guid(), 105, 30, -10);
  player->actor->AbilChanged(player->Guid(), 7, 30, 10);
  EXPECT_EQ(numbers.log, std::vector<std::string>{"mp 15 (101,2,40)"});
}

// What actions ask of a hit's display through their interface: the miss
// and block marks of the simple-text sheet, the node marks sit on and the
// gauge's shown value.
TEST_F(ActorNumbersTest, ActionsShowTextMarksMarkerNodesAndTheGaugeValue) {
  IActionActor& face = *monster->actor;
  face.ShowTextMark(NiPoint3(3, 4, 5), 0);
  face.ShowTextMark(NiPoint3(3, 4, 5), 2);
  EXPECT_EQ(numbers.log, (std::vector<std::string>{"text 0 (3,4,5)", "text 2 (3,4,5)"}));

  const NiAVObject* star = player->actor->FindByName("p_ef_star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(static_cast<IActionActor&>(*player->actor).GetMarkerNode(), star);
  EXPECT_EQ(face.GetMarkerNode(), nullptr) << "a model without a name node";

  face.SetEnergyGaugeValue(900);  // no gauge: nothing
  // 7003 is the maximum in the gauge line, so "900 900>900" has the given value as both old and
  // new.
  monster->unit.Set(7003, 900);
  ValueGauge gauge(0);
  monster->actor->SetHPGaugeBar(&gauge);
  face.SetEnergyGaugeValue(900);
  EXPECT_EQ(gauge.calls, std::vector<std::string>{"value 900 900>900"});
  // The monster belongs to the fixture and outlives this local gauge, so the pointer must not stay
  // behind.
  monster->actor->SetHPGaugeBar(nullptr);
}

}  // namespace
