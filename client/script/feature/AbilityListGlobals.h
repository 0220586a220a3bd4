#pragma once
// The developer globals that show a skill's or an effect's definition with
// its abilities in a message box.
#include <cstdint>

struct AbilityListGlobals {
  static void ShowSkillAbil(int32_t iSkillNo);
  static void ShowEffectAbil(int32_t iEffectNo);
  // The skill, then the effect it applies.
  static void ShowSkillEffectAbil(int32_t iSkillNo);

  static void Install();
};
