#include <gtest/gtest.h>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/script/actor/tests/ActorScriptFixture.h"

namespace {

using ActorScriptServicesTest = ActorScriptFixture;

// The actor's calls by name reach the script functions with the actor as
// its script value and the other arguments in order.
TEST_F(ActorScriptServicesTest, ActorsCallGlobalScriptFunctionsByName) {
  QdActor* actor = ActorOf(AddCharacter(1, UT_PLAYER));
  ASSERT_NE(actor, nullptr);
  Run(R"(
    calls = {}
    function OnKey(a, key) table.insert(calls, 'player ' .. tostring(a:IsUnitType(1)) .. ' ' .. key) end
    function OnLoaded(a) table.insert(calls, 'loaded ' .. tostring(a:IsNil())) end
    function Se_Begin(a, effect, value) table.insert(calls, 'effect ' .. effect .. ' ' .. value) end
    function Twice(n) return n * 2 end
    function SubActorHide(a, flag) table.insert(calls, 'hide ' .. tostring(flag)) end
    function UpdateActorManager() return false end
    function UpdateActorFSM() return true end
    function BrokenSwitch() error('broken') end
  )");
  const ActorServices& services = ActorServices::Get();
  services.eventScript("OnKey", actor, "hit");
  services.actorScript("OnLoaded", actor);
  services.statusEffectScript("Se_Begin", actor, 305, 2.5);
  services.actorFlagScript("SubActorHide", actor, true);
  EXPECT_EQ(Eval("table.concat(calls, ';')"), "player true hit;loaded false;effect 305 2.5;hide true");
  // A switch the scripts define answers; one they leave out or that fails
  // stops the step.
  EXPECT_FALSE(services.scriptSwitch("UpdateActorManager"));
  EXPECT_TRUE(services.scriptSwitch("UpdateActorFSM"));
  EXPECT_FALSE(services.scriptSwitch("UpdateActorPhysX"));
  EXPECT_FALSE(services.scriptSwitch("BrokenSwitch"));
  EXPECT_EQ(services.scriptInt("Twice", 21), 42);
  // A name without a function answers 0 and runs nothing.
  EXPECT_EQ(services.scriptInt("NoSuchFunction", 21), 0);
}

// The helper's question takes the map number and the player's unit; the
// helper is made by its own function.
TEST_F(ActorScriptServicesTest, TheHelperIsAskedForAndMadeByTheScripts) {
  QdPilot* pilot = AddCharacter(1, UT_PLAYER);
  ASSERT_NE(pilot, nullptr);
  Run(R"(
    helpers = {}
    function IsCanAutoAddHelper(map, player) table.insert(helpers, map .. ' ' .. type(player)) return map == 9010 end
    function CreateHelper() table.insert(helpers, 'made') end
  )");
  const ActorServices& services = ActorServices::Get();
  EXPECT_FALSE(services.canAutoAddHelper(9011, pilot->GetUnit()));
  EXPECT_TRUE(services.canAutoAddHelper(9010, pilot->GetUnit()));
  services.createHelper();
  EXPECT_EQ(Eval("table.concat(helpers, ';')"), "9011 userdata;9010 userdata;made");
}

}  // namespace
