/*
 * Checks the skill library from the script side: short pieces of script call its global functions
 * and the answers are compared as text. Actions and actors are put into the script state as named
 * globals wrapped in lwAction and lwActor, so a test can prepare them in C++ and read the outcome
 * through either side. The tests cover which names are published, what wrappers around nothing
 * answer, and which parameters a few setters leave behind.
 */
#include <gtest/gtest.h>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/tests/SkillFixture.h"
#include "client/script/values/lwAction.h"
#include "client/script/values/lwActor.h"

namespace {

class SkillGlobalsTest : public SkillFixture {
 protected:
  void Share(const char* name, QdAction* action) { Put(name, lwAction(action)); }
};

// The test below expects exactly 32 names, so a change to this list also needs a change to that
// number. Six names, such as ProcessEtc and GetSummonedHitSound, lack the two prefixes the scan
// for extras looks for and are only checked for being present.
const char* const kLibraryNames[] = {
    "SkillFunc_OnCheckCanEnter", "SkillFunc_OnEnter", "SkillFunc_OnCastingCompleted", "SkillFunc_OnUpdate",
    "SkillFunc_OnLeave", "SkillFunc_OnCleanUp", "SkillFunc_OnEvent", "SkillFunc_OnTimer", "SkillFunc_OnFindTarget",
    "SkillFunc_OnTargetListModified", "TryMustChangeActorAction", "TryMustChangeSubPlayerAction",
    "SkillHelpFunc_SetReActionByTrapSkill", "SkillFunc_SetSpinDegPerSec", "ProcessEtc", "SkillFunc_InitSpinDegPerSec",
    "SkillFunc_GetSpinDegPerSec", "SkillFunc_InitUseDmgEffect", "SkillHelpFunc_IsReActionByTrapSkill",
    "SkillHelpFunc_DefaultDoDamage", "SkillHelpFunc_DefaultHitOneTime", "SkillHelpFunc_DoDividedDamage",
    "SkillHelpFunc_PlayHitSound", "SkillHelpFunc_PlayWeaponSound", "GetSummonedHitSound", "SkillFunc_ProcessHitMsg",
    "Actor_Mob_Base_DoDefaultMeleeAttack", "Act_Mon_Melee_DoDamage", "SkillFunc_ProjectileHitOneTime",
    "SkillFunc_QuakeCamera", "SkillFunc_InitUseTrail", "SkillFunc_ProcessTrail"};

}  // namespace

TEST_F(SkillGlobalsTest, TheLibraryPublishesItsThirtyTwoFunctions) {
  std::string list = "names = {";
  for (const char* name : kLibraryNames) list += std::string("'") + name + "',";
  // The table stays a global because the later chunks read it; the comma left before the brace is
  // legal in Lua.
  Run(list + "}");
  EXPECT_EQ(Eval("#names"), "32");
  EXPECT_TRUE(Is("(function() for _, n in ipairs(names) do if type(_G[n]) ~= 'function' then return false end end "
                 "return true end)()"));
  // Every other name of the library's prefixes stays out of the table.
  Run("known = {} for _, n in ipairs(names) do known[n] = true end extra = 0 "
      "for n in pairs(_G) do if (n:find('^SkillFunc_') or n:find('^SkillHelpFunc_')) and not known[n] then "
      "extra = extra + 1 end end");
  EXPECT_EQ(Eval("extra"), "0");
}

TEST_F(SkillGlobalsTest, NilValuesAnswerNeutrallyAndNumbersRaise) {
  Put("nobody", lwActor());
  Put("nothing", lwAction());
  const ScriptCase cases[] = {
      {"SkillFunc_OnEnter(nobody, nothing)", "false"},
      {"SkillFunc_OnUpdate(nobody, nothing, 0, 0)", "false"},
      {"SkillFunc_OnFindTarget(nobody, nothing, ActionTargetList())", "0"},
      {"SkillFunc_GetSpinDegPerSec(nothing)", "0"},
      {"GetSummonedHitSound(nobody)", "nil"},
      {"SkillFunc_QuakeCamera(nothing, 9)", "false"},
      {"TryMustChangeSubPlayerAction(nobody, 'a_x')", "false"},
  };
  ExpectValues(cases);
  // pcall turns the raised error into its second result, which makes the text comparable. A
  // wrapper around nothing is accepted as an argument, the plain number 5 is not.
  Run("ok, message = pcall(SkillFunc_OnEnter, 5, nothing)");
  EXPECT_EQ(Eval("message"), "no class at first argument. (forgot ':' expression ?)");
}

TEST_F(SkillGlobalsTest, SmallSettersAndReadersKeepTheirKeys) {
  QdAction* spinning = MakeAction("SPIN_DEG_PER_SEC=\"90\" USE_DMG_EFFECT=\"false\" USE_TRAIL=\"true\"");
  QdAction* plain = MakeAction("USE_DMG_EFFECT=\"FALSE\"");
  Share("spinning", spinning);
  Share("plain", plain);
  // The rows build on each other: the second reads the 90 stored by the first. With "and", a
  // failed init would itself be the answer. Only the upper-case FALSE turns the damage effect off;
  // "false" still gives 1.
  const ScriptCase cases[] = {
      {"SkillFunc_InitSpinDegPerSec(spinning)", "true"},
      {"SkillFunc_GetSpinDegPerSec(spinning)", "90"},
      {"SkillFunc_InitSpinDegPerSec(plain)", "false"},
      {"SkillFunc_InitUseDmgEffect(spinning) and spinning:GetParamInt(10004)", "1"},
      {"SkillFunc_InitUseDmgEffect(plain) and plain:GetParamInt(10004)", "0"},
      {"(function() SkillHelpFunc_SetReActionByTrapSkill(plain, true) return "
       "SkillHelpFunc_IsReActionByTrapSkill(plain) end)()",
       "true"},
  };
  ExpectValues(cases);
  Run("SkillFunc_InitUseTrail(spinning)");
  // The lower-case "true" leaves the trail parameter at 0.
  EXPECT_EQ(skillparam::GetInt(spinning, skillparam::USE_TRAIL), 0);
}

TEST_F(SkillGlobalsTest, SummonedHitSoundFollowsTheParentSkill) {
  Put("actor", lwActor(&me.actor));
  EXPECT_EQ(Eval("GetSummonedHitSound(actor)"), "nil");
  // A current action is what the answer needs: without one it is nil, and an action with empty FSM
  // attributes is already enough for a sound name.
  Perform(me, "");
  EXPECT_EQ(Eval("GetSummonedHitSound(actor)"), "sum_pet-hit-02");
}
