// A map trigger asking the actor before it runs its action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/actor/tests/ActorCharacter.h"

namespace {

// Both services the hold depends on are replaced here: the expedition answer comes from a member
// and every message box lands in boxes instead of on screen.
class ActorHeldTriggerTest : public ActorTest {
 protected:
  ActorHeldTriggerTest() {
    ActorServices& services = ActorServices::Get();
    // The member is read when the actor asks, not now, so a test may change inExpedition between
    // two requests.
    services.isInExpedition = [this] { return inExpedition; };
    services.showYesNoMsgBox = [this](int32_t textNo, const Kt::GUID& owner, int32_t boxType) {
      boxes.push_back({textNo, owner, boxType});
    };
  }

  struct SBox {
    int32_t textNo;
    Kt::GUID owner;
    int32_t boxType;
  };
  // The actor keeps the trigger by address only.
  QdTrigger* Trigger() { return reinterpret_cast<QdTrigger*>(&triggerStorage); }

  bool inExpedition = true;
  std::vector<SBox> boxes;
  // No trigger is ever built in these bytes. Their address alone is compared, so nothing may read
  // through the pointer.
  alignas(8) char triggerStorage[8] = {};
};

}  // namespace

TEST_F(ActorHeldTriggerTest, OnlyAnUnconfirmedExpeditionOnAnAskingGroundHoldsTheAction) {
  struct SCase {
    bool reserveOk;
    bool inExpedition;
    int32_t groundAttr;
    bool held;
  };
  // 0x20000 is the bit that makes a ground ask: with 8 added it still holds, while 0x10000 alone
  // does not. Each refused row differs from the first in one condition.
  const SCase cases[] = {
      {false, true, 0x20000, true},  {false, true, 0x20008, true}, {true, true, 0x20000, false},
      {false, false, 0x20000, false}, {false, true, 0x10000, false},
  };
  for (const SCase& entry : cases) {
    // A new actor for each row keeps the confirmation and the current trigger of the last row out
    // of this one.
    ActorCharacter character;
    QdActor& actor = *character.actor;
    inExpedition = entry.inExpedition;
    world.attr = entry.groundAttr;
    actor.SetReserveOk(entry.reserveOk);
    boxes.clear();
    EXPECT_EQ(actor.HoldTriggerAction(Trigger()), entry.held) << entry.reserveOk << entry.inExpedition << entry.groundAttr;
    if (entry.held) {
      EXPECT_EQ(actor.GetCurrentTrigger(), Trigger());
      EXPECT_FALSE(actor.IsTriggerProcessed());
      // Fatal, since the next lines index boxes[0].
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].textNo, 720011);
      EXPECT_TRUE(boxes[0].owner.IsNull());
      EXPECT_EQ(boxes[0].boxType, 85);
    } else {
      EXPECT_EQ(actor.GetCurrentTrigger(), nullptr);
      EXPECT_TRUE(boxes.empty());
      EXPECT_FALSE(actor.IsReserveOk()) << "a request that runs the action uses the confirmation up";
    }
  }
}

// The yes lets exactly one request through; the next one asks again.
TEST_F(ActorHeldTriggerTest, AConfirmationLetsOneRequestThrough) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  world.attr = 0x20000;
  // The first request opens box one, the confirmed second passes without a box, and the third
  // opens box two. That is where the count of 2 comes from.
  EXPECT_TRUE(actor.HoldTriggerAction(Trigger()));
  actor.SetReserveOk(true);
  EXPECT_FALSE(actor.HoldTriggerAction(Trigger()));
  EXPECT_TRUE(actor.HoldTriggerAction(Trigger()));
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ActorHeldTriggerTest, WithoutAWorldNothingIsHeldAndTheConfirmationStays) {
  ActorCharacter character;
  QdActor& actor = *character.actor;
  actor.SetReserveOk(true);
  // The current world is global state, so it is put back before the expectations run.
  IWorld* previous = IWorld::GetCurrent();
  IWorld::SetCurrent(nullptr);
  EXPECT_FALSE(actor.HoldTriggerAction(Trigger()));
  IWorld::SetCurrent(previous);
  EXPECT_TRUE(actor.IsReserveOk());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ActorHeldTriggerTest, AFreshActorHasNoConfirmation) {
  ActorCharacter character;
  EXPECT_FALSE(character.actor->IsReserveOk());
}

// The actor stores just the address. Type and id are fetched through the triggerTypeAndID service
// on each question, which is why 7 and "tr_forge" come back.
TEST_F(ActorHeldTriggerTest, TheCurrentTriggerTellsItsTypeAndIdUntilTheActorLeavesIt) {
  ActorServices::Get().triggerTypeAndID = [this](const QdTrigger* trigger, int32_t& type, std::string& id) {
    EXPECT_EQ(trigger, Trigger());
    type = 7;
    id = "tr_forge";
  };
  ActorCharacter mine;
  int32_t type = 0;
  std::string id;
  IActionActor& actor = *mine.actor;
  EXPECT_FALSE(actor.GetCurrentTrigger(type, id)) << "in no trigger";
  mine.actor->SetCurrentTrigger(Trigger());
  ASSERT_TRUE(actor.GetCurrentTrigger(type, id));
  EXPECT_EQ(type, 7);
  EXPECT_EQ(id, "tr_forge");
  mine.actor->SetCurrentTrigger(nullptr);
  EXPECT_FALSE(actor.GetCurrentTrigger(type, id));
}
