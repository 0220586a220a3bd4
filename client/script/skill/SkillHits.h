#pragma once
// What a skill adds when its blows land: the hit effect and pause, the event
// of every struck target, the weapon and hit sounds, divided multi-hit
// damage, monster melee hits, projectile hits, and when the target list's
// results are applied.
#include <cstdint>
#include <string>

class IActionActor;
class QdAction;
class QdProjectile;
struct QdActionTargetInfo;

namespace skilllib {

void SkillHelpFunc_DefaultDoDamage(IActionActor* caster, IActionActor* target, const QdActionTargetInfo& entry);
void SkillHelpFunc_DefaultHitOneTime(IActionActor* actor, QdAction* action, bool fullApply);
void SkillHelpFunc_DoDividedDamage(IActionActor* actor, QdAction* action, int32_t hitIndex);
bool SkillFunc_ProcessHitMsg(IActionActor* actor, QdAction* action);
void Act_Mon_Melee_DoDamage(IActionActor* monster, QdAction* action);
void Actor_Mob_Base_DoDefaultMeleeAttack(IActionActor* monster, QdAction* action);
bool SkillFunc_ProjectileHitOneTime(QdProjectile* projectile);
void SkillHelpFunc_PlayHitSound(IActionActor* actor, QdAction* action);
void SkillHelpFunc_PlayWeaponSound(IActionActor* caster, QdAction* action, bool critical, IActionActor* target,
                                   const QdActionTargetInfo& entry);
// Empty (nil to scripts) without a current action.
std::string GetSummonedHitSound(IActionActor* actor);
bool ProcessEventSound(IActionActor* actor, QdAction* action, int32_t kind);

}  // namespace skilllib
