#pragma once
// Actor functions several parts share: the coloured ground shadow under a
// character (by class, PvP team or job-skill tool), the height at which
// names float, whether an actor may be targeted, and a player's
// achievement-title item.
#include <cstdint>

class IActionActor;
class IActionWorld;
class QdBase_Item;

namespace QdActorUtil {

constexpr int32_t COLOR_SHADOW_SLOT = 9812341;
constexpr int32_t CLASS_RANK4_SHADOW_SLOT = 9812342;

// True when every shadow chosen was attached, or when shadows are off.
bool UpdateColorShadow(IActionActor* actor, IActionWorld* world, bool removeFirst, bool classRank4);
// With the current world; the class-rank-4 shadow for classes 21 to 28.
bool UpdateColorShadowOf(IActionActor* actor, bool removeFirst);
// The configuration value "ColorShadowOff" of section "GAME".
void SetColorShadowOff(int32_t value);
int32_t GetColorShadowOff();
float GetNameHeight(const IActionActor* actor);
// False only for a hidden NPC.
bool IsTargetable(const IActionActor* actor);
// The item at inventory kind 7, position 13 of a player actor's unit.
bool GetTitleItem(const IActionActor* actor, QdBase_Item& item);
int32_t GetAchievementNo(const QdBase_Item& item);

}  // namespace QdActorUtil
