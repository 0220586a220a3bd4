/*
 * Answers a fire event by creating, setting up and launching the projectiles that the action's
 * parameters describe. ProcessFireProjectile numbers the event, gathers what its projectiles share
 * and calls Shoot for each one. Shoot works out start point, aim and flight path from parameters
 * named by event and projectile number. The event counter lives in the action, so the numbering
 * carries on from one call to the next.
 */
#include "client/script/skill/SkillProjectiles.h"

#include <algorithm>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillRotation.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/projectile/QdProjectile.h"
#include "client/world/projectile/QdProjectileMan.h"
#include "rules/skills/CSkillDef.h"

namespace skilllib {

namespace {

// More projectiles than this from one event are a pack's mistake.
constexpr int32_t kMaxProjectilesPerEvent = 100;

// What the projectiles of one event have in common, read once so that they share the same node
// position and looking direction. k is the event number, counted from 1.
struct SFire {
  IActionActor* caster;
  QdAction* action;
  int32_t k;
  NiPoint3 start;  // the node position S
  NiPoint3 looking;
  float range;
};

// With the prefix FIRE_PROJECTILE_DEG, the third projectile of the second event reads
// FIRE_PROJECTILE_DEG2_3.
std::string Param(const SFire& fire, const char* prefix, int32_t i) { return Indexed(prefix, fire.k, "_", i); }

// The start offsets along the three axes add up.
NiPoint3 StartPoint(const SFire& fire, int32_t i) {
  const NiPoint3 axes[] = {NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f)};
  const char* names[] = {"FIRE_PROJECTILE_START_POS_ADD_X_", "FIRE_PROJECTILE_START_POS_ADD_Y_",
                         "FIRE_PROJECTILE_START_POS_ADD_Z_"};
  NiPoint3 point = fire.start;
  for (int32_t a = 0; a < 3; ++a) {
    const float offset = Float(fire.action, Param(fire, names[a], i));
    // The shift follows the cross product of looking direction and axis, not the axis itself:
    // looking along (0, 1, 0), a Z offset of 20 moves the point by (20, 0, 0) and a Y offset does
    // not move it.
    if (offset != 0.0f) point += fire.looking.Cross(axes[a]) * offset;
  }
  return point;
}

NiPoint3 AimPoint(const SFire& fire, int32_t arriveType, int32_t i, const NiPoint3& from) {
  const NiPoint3 ahead = from + fire.looking * fire.range;
  if (arriveType == 1) {
    // The list is built for this one lookup and cleared again below, so the aim has to be copied
    // out before the clearing.
    fire.action->CreateActionTargetList(fire.caster, fire.action, true, true);
    const QdActionTargetList& list = fire.action->GetTargetList();
    NiPoint3 aim = ahead;
    if (!list.empty()) {
      // i counts from 1 and wraps around: with 3 targets, projectiles 1 to 4 take entries 1, 2, 0
      // and 1.
      const QdActionTargetInfo* entry = list.GetTargetInfo(i % list.size());
      IPilotRegistry* registry = IPilotRegistry::GetCurrent();
      const IActionActor* target = entry != nullptr && registry != nullptr ? registry->FindActor(entry->kTarget) : nullptr;
      // A target without an actor is aimed at as if there were none.
      if (target != nullptr) aim = target->GetPos();
    }
    fire.action->ClearTargetList();
    return aim;
  }
  const float degrees = Float(fire.action, Param(fire, "FIRE_PROJECTILE_DEG", i));
  if (arriveType == 2) {
    const bool side = Int(fire.action, Param(fire, "FIRE_PROJECTILE_DEG_TYPE", i)) == 1;
    const NiPoint3 axis = side ? fire.looking.Cross(kUpAxis) : NiPoint3(0.0f, 0.0f, 0.0f);
    return from + RotateAbout(fire.looking, axis, degrees) * fire.range;
  }
  return from + RotateAbout(fire.looking, kUpAxis, degrees) * fire.range;
}

// Turns the direction about the up axis first and then about side, which stays as passed in, so
// the order of the two turns matters. For a unit direction, a range of 600 and a share of 0.5 the
// point lies 300 from the node; a share of 0 puts it on the node itself.
NiPoint3 ControlPoint(const SFire& fire, const NiPoint3& direction, const NiPoint3& side, int32_t i, int32_t which) {
  const std::string n = std::to_string(which) + "_";
  NiPoint3 turned = direction;
  const float horizontal = Float(fire.action, Param(fire, ("FIRE_PROJECTILE_BEZIER_HOREZ_DEG" + n).c_str(), i));
  const float vertical = Float(fire.action, Param(fire, ("FIRE_PROJECTILE_BEZIER_VERT_DEG" + n).c_str(), i));
  if (horizontal != 0.0f) turned = RotateAbout(turned, kUpAxis, horizontal);
  if (vertical != 0.0f) turned = RotateAbout(turned, side, vertical);
  const float share = Float(fire.action, Param(fire, ("FIRE_PROJECTILE_BEZIER_DIST" + n).c_str(), i));
  return fire.start + turned * (fire.range * share);
}

int32_t SkillLevel(QdAction* action) {
  int32_t level = lwActionMethods::GetSkillLevel(lwAction(action));
  const int32_t parent = Int(action, "FIRE_PROJECTILE_NUM_FROM_PARENT_SKILL_NO");
  SActionSkillTreeNode node;
  ActionSeams& seams = ActionSeams::Get();
  // The level of the skill named as parent replaces the action's own, but only when the lookup
  // finds a definition.
  if (parent != 0 && seams.skillTreeNode && seams.skillTreeNode(parent, node) && node.pkDef != nullptr) {
    level = node.pkDef->Level;
  }
  return level;
}

// The action's own value wins unless it is 0. Then, if the skill has a positive 3125, the pilot's
// value counts, or -1 without a pilot or unit. Shoot turns multiple attack on from 1 upwards, so 0
// and -1 leave it off.
int32_t Penetration(const SFire& fire) {
  int32_t count = lwActionMethods::GetAbil(lwAction(fire.action), 3067);
  const CSkillDef* skill = ActionSkillDef(fire.action->GetActionNo());
  if (count == 0 && skill != nullptr && skill->GetAbil(3125) > 0) {
    const IActionPilot* pilot = fire.caster->GetPilot();
    count = pilot != nullptr && pilot->GetUnit() != nullptr ? pilot->GetAbil(3067) : -1;
  }
  return count;
}

void Shoot(const SFire& fire, QdProjectile& projectile, int32_t i, int32_t moveType, int32_t arriveType) {
  const std::string node = Text(fire.action, "HIT_TARGET_EFFECT_TARGET_NODE");
  const std::string effect = Text(fire.action, "HIT_TARGET_EFFECT_ID");
  if (!node.empty() && !effect.empty()) {
    projectile.SetParamValue("HIT_TARGET_EFFECT_TARGET_NODE", node);
    projectile.SetParamValue("HIT_TARGET_EFFECT_ID", effect);
  }
  const NiPoint3 from = StartPoint(fire, i);
  projectile.SetWorldPos(from);
  const NiPoint3 aim = AimPoint(fire, arriveType, i, from);
  projectile.SetTargetLoc(aim);
  projectile.SetMovingType(moveType);
  if (moveType == 1) {
    projectile.SetParam_SinCurveLineType(Float(fire.action, Param(fire, "FIRE_PROJECTILE_SIN_POWER_", i)),
                                         Float(fire.action, Param(fire, "FIRE_PROJECTILE_SIN_ANGLE_", i)));
  } else if (moveType == 2) {
    // The curve runs from the node position; its first control point is turned from the line to
    // the aim, its second from the looking direction.
    NiPoint3 direction = aim - fire.start;
    direction.Unitize();
    const NiPoint3 side = direction.Cross(kUpAxis);
    projectile.SetParam_Bezier4SplineType(fire.start, ControlPoint(fire, direction, side, i, 1),
                                          ControlPoint(fire, fire.looking, side, i, 2), aim);
  }
  const int32_t penetration = Penetration(fire);
  projectile.SetPenetrationCount(penetration);
  projectile.SetMultipleAttack(penetration >= 1);
  projectile.SetParentActionInfo(fire.action->GetActionNo(), fire.action->GetActionInstanceID(),
                                 lwActionMethods::GetTimeStamp(lwAction(fire.action)));
  projectile.Fire(false);
}

}  // namespace

void ProcessFireProjectile(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  // Counted before id and node are checked, so an event that fires nothing still uses up its
  // number and later events keep matching their parameters.
  const int32_t k = skillparam::GetInt(action, skillparam::FIRE_EVENT_COUNT) + 1;
  skillparam::SetInt(action, skillparam::FIRE_EVENT_COUNT, k);
  std::string id = Text(action, Indexed("FIRE_PROJECTILE_ID_", k));
  if (id.empty()) id = actor->GetAnimationInfo("PROJECTILE_ID", action->GetActionNo());
  std::string node = Text(action, Indexed("FIRE_PROJECTILE_START_NODE_POS_", k));
  if (node.empty()) node = actor->GetAnimationInfo("FIRE_START_NODE", action->GetActionNo());
  if (id.empty() || node.empty()) return;
  const float range = static_cast<float>(
      lwActionMethods::GetSkillRange(lwAction(action), 0, lwActor(actor), false));
  const SFire fire{actor, action, k, actor->GetNodeWorldPos(node), actor->GetLookingDir(), range};
  const int32_t moveType = Int(action, Indexed("FIRE_PROJECTILE_MOVE_TYPE_", k));
  const int32_t arriveType = Int(action, Indexed("FIRE_PROJECTILE_ARRIVE_POS_TYPE_", k));
  // The number depends on the level: event 1 at level 3 reads FIRE_PROJECTILE_NUM_1_ON_SKILL_LV3.
  int32_t count = Int(action, Indexed("FIRE_PROJECTILE_NUM_", k, "_ON_SKILL_LV", SkillLevel(action)));
  // 0 stands for one projectile; a negative number fires none.
  if (count == 0) count = 1;
  count = std::min(count, kMaxProjectilesPerEvent);
  for (int32_t i = 1; i <= count; ++i) {
    QdProjectile* projectile = g_kProjectileMan.CreateNewProjectile(id, action, actor->GetPilotGuid());
    if (projectile == nullptr) return;
    Shoot(fire, *projectile, i, moveType, arriveType);
  }
}

}  // namespace skilllib
