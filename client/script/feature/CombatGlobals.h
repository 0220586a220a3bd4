#pragma once
// Base globals over the game rules: skill results for the skill scripts, a
// unit's elemental resistance, a random equippable item number and a few
// constants.
#include <cstdint>

#include "client/script/values/lwActionResult.h"
#include "client/script/values/lwUnit.h"

struct lua_State;

struct CombatGlobals {
  static int32_t GetSkillPower(lwUnit kUnit, int32_t iSkillNo);
  // The rules' damage after defences, its low 32 bits.
  static int32_t CheckDamage(lwUnit kCaster, lwUnit kTarget, int32_t iDamage, bool bPhysical, lwActionResult kResult,
                             int32_t iSkillRate);
  // False without a result to fill.
  static bool GetDmgResult(int32_t iSkillNo, lwUnit kCaster, lwUnit kTarget, int32_t iRate, int32_t iAdd,
                           lwActionResult kResult);
  static float GetTotalElementalResistRate(lwUnit kCaster, lwUnit kTarget, int32_t iElement);
  // The rules' combat rate of a rating under its ability, with a flat rate
  // added, for no unit: the rating and the sum capped by their abilities.
  static int32_t NewCalcValueToRate(int32_t iRatingAbil, int32_t iRating, int32_t iRateAbil, int32_t iFlat,
                                    int32_t iLevelA, int32_t iLevelB);
  // A random item of equip position p and kind k (ability 5005 of k or 3);
  // 0 when none, or for a pair outside the 80 lists.
  static int32_t GetRandomItemNo(int32_t iUnused, int32_t k, int32_t p);
  static int32_t GetPetResNo(int32_t, int32_t);
  static float GetItemPickUpLimitDistance();
  // The player actor's next action: the skill's action; nothing without a
  // player actor or for a skill without an action name.
  static void PlayAction(int32_t iSkillNo);

  // The skill's command-key option, saved for the player at once: true
  // stores 1, false 0, a number its byte.
  static int SetSkillOption(lua_State* L);
  // Whether the skill's option is set (not 0); a skill without one gets
  // the default 1 and reads true.
  static int GetSkillOption(lua_State* L);

  static void Install();
  static void InstallSkillOptions();
};
