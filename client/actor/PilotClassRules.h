#pragma once
// The class promotion rows of the player classes and the class tests of
// pilots: a class's base class, whether two classes share a promotion row,
// and whether a class may use a skill.
#include <cstdint>

// Fifteen rows of four classes; the first column is the row's base class.
extern const int32_t kClassPromotionRows[15][4];

// The first column of the first row holding the class (10000 gives 52);
// 0 when no row holds it. A summoned unit's class is its own base class.
int32_t GetBaseClassID(int32_t classNo, bool summoned);
// Whether a unit of class `mine` may count as `wanted`: equal classes pass
// unless strict; a lower class never; otherwise when one row holds both.
bool IsCorrectClass(int32_t mine, int32_t wanted, bool strict);
// The skill row of the number allows the level and the class: no row
// refuses, a level below the row's refuses, two empty class masks allow
// every class. Classes 0, below 0 and from 64 have no class bit.
bool CanUseSkill(int32_t skillNo, int32_t level, int32_t classNo);
