/*
 * Exercises the stack that decides which effect an actor plays, and the registry that passes
 * server results on to other receivers. For the stack, an added effect reserves its action on the
 * actor, PlayTop makes that action current, FinishCurrent ends it, and the next stack update
 * removes the effect. For the registry, records name a caster, an action number and an instance
 * number, and a matching result list uses them up. Outcomes are read from the fakes' recorded
 * calls, queues and counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/util/ClockService.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionEffect.h"
#include "client/world/actions/QdActionEffectStack.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetTransferInfoMan.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/system/tests/EngineLogCapture.h"

namespace {

constexpr int32_t kKnockBack = 6001;
constexpr int32_t kHitReaction = 100001901;
constexpr int32_t kDie = 100002101;
constexpr int32_t kResurrection = 11101;

// Effects whose skills name actions "a_<number>".
class ActionEffectStackTest : public ActionTest {
 protected:
  ActionEffectStackTest() : stack(&character.actor) {
    for (int32_t effect : {kKnockBack, kHitReaction, kDie, kResurrection}) {
      const std::string name = "a_" + std::to_string(effect);
      // Effect, skill and action name share one number, so adding effect 6001 leads to the action
      // a_6001.
      skills.Add({effect, 1, 1, 0, 0, std::wstring(name.begin(), name.end()), {}});
      AddActionXml(name, "<ACTION ID=\"" + name + "\"><FSM SCRIPT=\"Act_Effect\"/></ACTION>");
    }
    skills.Build();
    AddActionXml("a_reserved", R"(<ACTION ID="a_reserved"/>)");
  }
  ~ActionEffectStackTest() override { stack.Clear(); }

  int32_t Top() const { return stack.GetTopEffect() != nullptr ? stack.GetTopEffect()->GetEffectNo() : 0; }
  void Add(int32_t effect) { stack.AddNewEffect(Kt::GUID(), 1, false, effect, 3); }
  // The actor starts the action it reserved for the top effect.
  void PlayTop() {
    FakeActionActor& actor = character.actor;
    ASSERT_NE(actor.reserved, nullptr);
    // The reserved action leaves owned and becomes current, while the previous current one goes
    // back in; erase needs the reserved action to be in that list.
    actor.owned.erase(std::find(actor.owned.begin(), actor.owned.end(), actor.reserved));
    if (actor.current != nullptr) actor.owned.push_back(actor.current);
    actor.current = actor.reserved;
    actor.reserved = nullptr;
  }
  // The playing action ends.
  void FinishCurrent() { character.actor.current->Update(&character.actor, 0.0f, 0.0f); }

  // Declared before the stack because the stack is built with a pointer to this actor; the reverse
  // order of destruction also keeps the actor alive until the stack is gone.
  ActionTestCharacter character;
  QdActionEffectStack stack;
};

}  // namespace

TEST_F(ActionEffectStackTest, HitReactionNeverInterruptsAnotherEffect) {
  Add(kHitReaction);
  EXPECT_EQ(Top(), kHitReaction);
  EXPECT_TRUE(character.actor.Has("ReserveTransitAction a_100001901 0"));
  Add(kKnockBack);
  EXPECT_EQ(Top(), kKnockBack);
  Add(kHitReaction);
  EXPECT_EQ(Top(), kKnockBack);
  // A knock-back displaces a playing hit reaction but not the other way round, and the refused
  // effect is not stacked for later.
  EXPECT_EQ(stack.GetEffectCount(), 1u);
  // The same number again replaces the playing one and plays anew.
  const int before = character.actor.Count("ReserveTransitAction a_6001");
  Add(kKnockBack);
  EXPECT_EQ(character.actor.Count("ReserveTransitAction a_6001"), before + 1);
}

TEST_F(ActionEffectStackTest, DeathAdmitsOnlyResurrectionAndNeverRestores) {
  Add(kDie);
  Add(kKnockBack);
  Add(kHitReaction);
  EXPECT_EQ(Top(), kDie);
  PlayTop();
  QdAction* wanted = QdActionPool::Instance().CreateAction("a_reserved");
  ASSERT_TRUE(stack.SetReservedAction(wanted));
  FinishCurrent();
  // When death ends, the reserved action is dropped: neither it nor an idle is started.
  stack.Update(0.0f, 0.0f);
  EXPECT_EQ(stack.GetEffectCount(), 0u);
  EXPECT_TRUE(character.actor.queued.empty());
  EXPECT_EQ(character.actor.Count("ReserveTransitAction a_idle"), 0);
  for (int32_t resurrection : {kResurrection, QdActionEffectStack::ACTIONEFFECT_RESURRECTION02}) {
    Add(kDie);
    Add(resurrection);
    EXPECT_EQ(Top(), resurrection);
  }
}

TEST_F(ActionEffectStackTest, TheLastEffectGivesBackTheReservedAction) {
  Add(kKnockBack);
  QdAction* wanted = QdActionPool::Instance().CreateAction("a_reserved");
  ASSERT_TRUE(stack.SetReservedAction(wanted));
  // The actor moves only after the reservation, so a start position with y = 4 shows that it is
  // taken later, not when the action was reserved.
  character.actor.position = NiPoint3(3.0f, 4.0f, 5.0f);
  PlayTop();
  // The effect's action has not ended yet, so this update must leave the effect in place.
  stack.Update(0.0f, 0.0f);
  EXPECT_EQ(stack.GetEffectCount(), 1u);
  FinishCurrent();
  stack.Update(0.0f, 0.0f);
  ASSERT_EQ(character.actor.queued.size(), 1u);
  EXPECT_EQ(character.actor.queued[0], wanted);
  EXPECT_EQ(wanted->GetActionStartPos().y, 4.0f);
  EXPECT_EQ(stack.GetReservedAction(), nullptr);
}

TEST_F(ActionEffectStackTest, ARemotePositionedActionIsNotReplacedByOneWithout) {
  QdActionPool& pool = QdActionPool::Instance();
  QdAction* positioned = pool.CreateAction("a_reserved");
  positioned->SetActionStartPos(NiPoint3(1.0f, 0.0f, 0.0f));
  QdAction* unpositioned = pool.CreateAction("a_reserved");
  ASSERT_TRUE(stack.SetReservedAction(positioned));
  // For a remote actor a reserved action with a start position wins over one without; under local
  // control the newer action replaces it regardless.
  EXPECT_FALSE(stack.SetReservedAction(unpositioned));
  EXPECT_EQ(stack.GetReservedAction(), positioned);
  character.actor.underControl = true;
  EXPECT_TRUE(stack.SetReservedAction(unpositioned));
  EXPECT_EQ(stack.GetReservedAction(), unpositioned);
}

namespace {

class TransferRegistryTest : public ActionTest {
 protected:
  ~TransferRegistryTest() override { transfers.Destroy(); }

  QdActionTargetList ServerList(bool withTarget) {
    QdActionTargetList list(caster, 9, 3001);
    if (withTarget) {
      QdActionTargetInfo info(target, 0);
      info.kResult.SetValue(12);
      list.Add(info);
    }
    return list;
  }

  Kt::ManualClock clock;
  Kt::GUID caster = Kt::GUID::Create();
  Kt::GUID target = Kt::GUID::Create();
  QdActionTargetTransferInfoMan transfers;
};

}  // namespace

TEST_F(TransferRegistryTest, ActorAndProjectileRecordsAreServedAndErased) {
  AddActionXml("a_catch", R"(<ACTION ID="a_catch"/>)");
  ActionTestCharacter receiver;
  world.actors[receiver.Guid()] = &receiver.actor;
  receiver.actor.current = QdActionPool::Instance().CreateAction("a_catch");
  receiver.actor.current->GetTargetList().SetActionInstanceID(9);
  receiver.actor.current->AddTarget(target, 0, nullptr);
  std::vector<int32_t> projectiles;
  ActionSeams::Get().forwardToProjectile = [&projectiles](const Kt::GUID&, int32_t, int32_t id, QdActionTargetList&) {
    projectiles.push_back(id);
    return true;
  };
  transfers.AddTransferInfo_Actor(caster, 3001, 9, receiver.Guid());
  transfers.AddTransferInfo_Projectile(caster, 3001, 9, 4);
  // Instance 10 does not match the list's 9, so this record is the one left at the end.
  transfers.AddTransferInfo_Projectile(caster, 3001, 10, 5);
  QdActionTargetList list = ServerList(true);
  transfers.ForwardResults(list);
  EXPECT_EQ(receiver.actor.current->GetTargetList().GetTargets()[0].kResult.GetValue(), 12);
  EXPECT_EQ(projectiles, std::vector<int32_t>{4});
  EXPECT_EQ(transfers.GetCount(), 1u);
  // The hook captured a local vector by reference and has to be emptied before the test returns.
  ActionSeams::Get().forwardToProjectile = nullptr;
}

TEST_F(TransferRegistryTest, EmptyListsMissingReceiversAndDeletes) {
  transfers.AddTransferInfo_Actor(caster, 3001, 9, Kt::GUID::Create());
  QdActionTargetList list = ServerList(true);
  transfers.ForwardResults(list);
  // A record is used up even when its receiver does not exist, and below also when the list has no
  // targets.
  EXPECT_EQ(transfers.GetCount(), 0u);
  transfers.AddTransferInfo_Projectile(caster, 3001, 9, 4);
  QdActionTargetList empty = ServerList(false);
  transfers.ForwardResults(empty);
  EXPECT_EQ(transfers.GetCount(), 0u);
  transfers.AddTransferInfo_Projectile(caster, 3001, 9, 4);
  transfers.AddTransferInfo_Projectile(caster, 3001, 9, 4);
  // Identical records are kept twice. Projectile 5 matches neither, and deleting projectile 4
  // removes one of the two, which leaves 1.
  transfers.DeleteTransferInfo_Projectile(caster, 3001, 9, 5);
  transfers.DeleteTransferInfo_Projectile(caster, 3001, 9, 4);
  EXPECT_EQ(transfers.GetCount(), 1u);
}

TEST_F(TransferRegistryTest, UnclaimedRecordsStayUntilDestroyReportsThem) {
  // The tick starts 4096 below the 32-bit limit, so advancing by 600000 passes it; neither that
  // nor a second world makes a record expire.
  clock.SetTick(0xFFFFF000u);
  transfers.AddTransferInfo_Projectile(caster, 3001, 9, 4);
  clock.Advance(600000);
  {
    FakeActionWorld nextWorld;
    transfers.AddTransferInfo_Projectile(caster, 3001, 9, 5);
  }
  EXPECT_EQ(transfers.GetCount(), 2u);
  EngineLogCapture log(12);
  transfers.Destroy();
  EXPECT_EQ(transfers.GetCount(), 0u);
  EXPECT_TRUE(log.Saw("[QdActionTargetTransferInfoMan] Destroy() - not all released!(2)\n")) << log.Text();
}
