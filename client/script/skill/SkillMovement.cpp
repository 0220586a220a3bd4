/*
 * Moves an actor along a path that its skill describes in numbered parameters. StartSkillMove
 * takes the next number on each "move_start" event, works out goal, direction, speed or times and
 * stores them on the action. It does not set MOVING: that is done by SetSkillMoving, and until
 * then UpdateSkillMove does nothing. Each frame UpdateSkillMove picks the movement by the stored
 * type and sets the actor's moving delta. Goal and velocity may follow a target, in which case
 * they are worked out again at each reading. SavePreTargetList fills the list of saved targets
 * that a movement can draw on.
 */
#include "client/script/skill/SkillMovement.h"

#include <algorithm>
#include <cmath>

#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillActors.h"
#include "client/script/action/lwActionMethods.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillParams.h"
#include "client/script/skill/SkillRotation.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetList.h"

namespace skilllib {

namespace {

// Keys into the action's parameter store, which other skill code uses too, so each number must
// stay unique there. As the state hangs on the action, a new action does not read the old one's
// movement.
enum EMoveKey : int32_t {
  MOVING = 11000,
  GOAL = 11001,
  START = 11002,
  INDEX = 11003,
  START_TIME = 11004,
  END_TIME = 11005,
  UPWARD = 11006,
  STOP_ON_FLOOR = 11007,
  VELOCITY = 11009,
  FOLLOW_GOAL = 11010,
  TARGET = 11011,
  ANGLES = 11012,  // (vertical, horizontal, 0) in radians
  DISTANCE = 11013,
  FACE_TARGET = 11014,
  DIRECTION = 11015,
  SPEED = 11016,
};

// RotateAbout takes degrees while ANGLES holds radians, so the stored angles are turned back
// before use.
constexpr float kRadiansToDegrees = 1.0f / kDegreesToRadians;
// The point ThrowRay answers when it meets nothing; it is compared exactly, so it must not be
// rounded or moved.
const NiPoint3 kNoHit(-1.0f, -1.0f, -1.0f);
const NiPoint3 kZero(0.0f, 0.0f, 0.0f);

// The ray starts 20 above the point so that a point slightly below the floor still finds it. The
// length counts from there: 75 reaches 55 below the point, 150 reaches 130.
NiPoint3 Ground(IActionWorld& world, const NiPoint3& point, float length) {
  return world.ThrowRay(point + NiPoint3(0.0f, 0.0f, 20.0f), NiPoint3(0.0f, 0.0f, -1.0f), length, 1, 1);
}

bool IsFinite(const NiPoint3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A delta that is no number, or a frame of no time, moves nothing.
void MoveBy(IActionActor& actor, const NiPoint3& step, float frameTime) {
  if (frameTime <= 0.0f) return;
  // The delta is a rate per second, so the step is divided by the frame time: 3 units in a frame
  // of 0.02 s become 150.
  const NiPoint3 delta = step * (1.0f / frameTime);
  if (IsFinite(delta)) actor.SetMovingDelta(delta);
}

// The first entry of a fresh target list, and whether there was one.
bool FirstTarget(IActionActor* actor, QdAction* action, IActionActor*& found) {
  action->CreateActionTargetList(actor, action, true, true);
  const QdActionTargetInfo* first = action->GetTargetList().GetTargetInfo(0);
  // An entry may name a target without an actor: found is then null although the function answers
  // true. The target must be read before the list is cleared, for the entry goes with it.
  found = first != nullptr ? FindActorOf(first->kTarget) : nullptr;
  action->ClearTargetList();
  return first != nullptr;
}

// The movement's target: the saved one when targets were saved, else the
// goal target; null when neither follows.
IActionActor* FollowedTarget(QdAction* action) {
  const int32_t saved = skillparam::GetInt(action, skillparam::SAVED_TARGET_COUNT);
  // Saved targets take precedence and are followed even if FOLLOW_GOAL is 0.
  if (skillparam::GetInt(action, FOLLOW_GOAL) == 0 && saved <= 0) return nullptr;
  if (saved > 0) {
    const int32_t n = skillparam::GetInt(action, skillparam::NEXT_SAVED_TARGET);
    // Only the guid is kept, so the actor is looked up at each use and a target that has left
    // simply gives null.
    return FindActorOf(skillparam::GetGuid(action, skillparam::ListKey(skillparam::SAVED_TARGET_GUID, n)));
  }
  return FindActorOf(skillparam::GetGuid(action, TARGET));
}

// The stored direction re-aimed as it was stored: the horizontal angle
// about up, the vertical angle about the target's side axis.
NiPoint3 ReAimed(QdAction* action, const IActionActor& target) {
  const NiPoint3 angles = skillparam::GetPoint(action, ANGLES);
  NiPoint3 direction = skillparam::GetPoint(action, DIRECTION);
  if (angles.y != 0.0f) direction = RotateAbout(direction, kUpAxis, angles.y * kRadiansToDegrees);
  if (angles.x != 0.0f) {
    direction = RotateAbout(direction, target.GetMovingDir().Cross(kUpAxis), angles.x * kRadiansToDegrees);
  }
  return direction;
}

// The goal while it is being read. It starts as the actor's own position and looking direction,
// and the readers overwrite what they find. A false flag does not cancel the movement; it reduces
// the distance to 0 and leaves out the rotations.
struct SGoal {
  NiPoint3 point;
  NiPoint3 direction;
  bool goalOk = true;
  bool directionOk = true;
  IActionActor* goalActor = nullptr;
};

// False means the parameter holds no known word, and the movement is not started. A known word
// whose actor is lacking still answers true.
bool ReadGoal(IActionActor* actor, QdAction* action, int32_t n, SGoal& goal) {
  const std::string target = Text(action, Indexed("MOVE_GOAL_POS_TARGET_", n));
  if (target == "SELF") {
    goal.goalActor = actor;
  } else if (target == "CALLER") {
    goal.goalActor = actor->GetCallerActor();
    goal.goalOk = goal.goalActor != nullptr;
    if (goal.goalOk) goal.point = goal.goalActor->GetPos();
  } else if (target == "TARGET") {
    goal.goalOk = FirstTarget(actor, action, goal.goalActor);
    if (goal.goalActor != nullptr) goal.point = goal.goalActor->GetPos();
  } else if (target == "SAVED_TARGET") {
    const int32_t i = skillparam::GetInt(action, skillparam::NEXT_SAVED_TARGET);
    const int32_t count = skillparam::GetInt(action, skillparam::SAVED_TARGET_COUNT);
    // The index goes round: with 3 saved targets 0, 1, 2 are followed by 0. It moves on even when
    // the saved target can no longer be found.
    skillparam::SetNextSavedTarget(action, i + 1 < count ? i + 1 : 0);
    const IActionActor* saved =
        i >= 0 ? FindActorOf(skillparam::GetGuid(action, skillparam::ListKey(skillparam::SAVED_TARGET_GUID, i))) : nullptr;
    if (saved != nullptr) goal.point = saved->GetPos();
  } else {
    return false;
  }
  return true;
}

// Works like ReadGoal for the direction. SELF and a USER_INPUT_DIR without input keep the
// direction that was set beforehand.
bool ReadDirection(IActionActor* actor, QdAction* action, int32_t n, SGoal& goal) {
  const std::string how = Text(action, Indexed("MOVE_GOAL_POS_DIST_DIR_", n));
  if (how == "SELF") return true;
  if (how == "CALLER") {
    const IActionActor* caller = actor->GetCallerActor();
    goal.directionOk = caller != nullptr;
    if (caller != nullptr) goal.direction = caller->GetLookingDir();
    return true;
  }
  if (how == "TARGET") {
    IActionActor* found = nullptr;
    goal.directionOk = FirstTarget(actor, action, found);
    if (found != nullptr) goal.direction = found->GetMovingDir();
    return true;
  }
  if (how == "USER_INPUT_DIR") {
    SkillServices& services = SkillServices::Get();
    if (action->GetDirection() != 0 && services.directionVector) {
      goal.direction = services.directionVector(actor, action->GetDirection());
    }
    return true;
  }
  return false;
}

void SetGoalAhead(IActionActor* actor, QdAction* action, int32_t n, const SGoal& goal) {
  // If goal or direction could not be had, the distance is 0 and the goal becomes the point
  // itself, whatever the parameter says.
  const float distance = goal.goalOk && goal.directionOk ? Float(action, Indexed("MOVE_GOAL_POS_DIST_", n)) : 0.0f;
  skillparam::SetFloat(action, DISTANCE, distance);
  skillparam::SetPoint(action, START, actor->GetPos());
  skillparam::SetPoint(action, GOAL, goal.point + goal.direction * distance);
}

void SetSpeed(QdAction* action, int32_t n, const NiPoint3& direction) {
  const float speed = Float(action, Indexed("MOVE_SPEED_", n));
  // With no speed given, SPEED and VELOCITY keep what they already hold.
  if (speed == 0.0f) return;
  skillparam::SetFloat(action, SPEED, speed);
  skillparam::SetPoint(action, VELOCITY, direction * speed);
}

// Places the actor by elapsed time, not by speed. With a start at 2.0 s and an end at 2.5 s, an
// accumTime of 2.25 gives k = 0.5, half the way from START to the goal.
void StraightInTime(IActionActor& actor, QdAction* action, IActionWorld& world, float accumTime, float frameTime) {
  const bool upward = skillparam::GetInt(action, UPWARD) != 0;
  // An upward path must not be pulled down by jump or fall, so this is switched on in each frame;
  // SetSkillMoving switches it off at the end.
  if (upward) SetStopJump(&actor, action, true);
  const float begin = skillparam::GetFloat(action, START_TIME);
  const float span = skillparam::GetFloat(action, END_TIME) - begin;
  // No time to take: the goal is reached at once.
  const float k = span > 0.0f ? (accumTime - begin) / span : 1.0f;
  const NiPoint3 start = skillparam::GetPoint(action, START);
  // The goal is read again each frame, so the path bends toward a target that moves. The cap keeps
  // a late frame from overshooting.
  const NiPoint3 point = start + (GetSkillMoveGoalPos(action) - start) * std::min(k, 1.0f);
  // Without ground under the next point the movement ends before the actor leaves the edge. Upward
  // paths are in the air anyway and skip the test.
  if (!upward && Ground(world, point, 75.0f) == kNoHit) {
    SetSkillMoving(&actor, action, false);
    return;
  }
  if (k >= 1.0f) {
    SetSkillMoving(&actor, action, false);
    return;
  }
  MoveBy(actor, point - actor.GetPos(), frameTime);
}

void Seek(IActionActor& actor, QdAction* action) {
  const NiPoint3 goal = GetSkillMoveGoalPos(action);
  NiPoint3 toward = goal - actor.GetPos();
  const float length = toward.Length();
  float speed = skillparam::GetFloat(action, SPEED);
  // Close enough when 0.02 s of travel would cover the rest: at speed 500 that is 10 units. With a
  // speed of 0 or more this also catches a length of 0 before Unitize.
  if (speed * 0.02f >= length) {
    // Ending the movement first sets the delta to zero, so nothing carries the actor past the goal
    // he is then placed on.
    SetSkillMoving(&actor, action, false);
    actor.SetTranslate(goal, false);
    return;
  }
  toward.Unitize();
  if (speed > length) speed -= length;
  const NiPoint3 delta = toward * speed;
  if (delta != kZero && IsFinite(delta)) actor.SetMovingDelta(delta);
}

void Teleport(IActionActor& actor, QdAction* action, float frameTime) {
  // Has to come before MoveBy: switching off clears the moving delta and would wipe out the step
  // set below. It also limits the teleport to a single frame.
  SetSkillMoving(&actor, action, false);
  const NiPoint3 goal = GetSkillMoveGoalPos(action);
  // A goal at the exact origin counts as no goal.
  if (goal == kZero) return;
  NiPoint3 step = goal - actor.GetPos();
  const float most = static_cast<float>(lwActionMethods::GetAbil(lwAction(action), 5501));
  const float length = step.Length();
  // Shortens the step to the ability's range: 600 to go with 400 allowed scales it by 2/3. A
  // negative range becomes 0 instead of pointing backward, and the length test avoids dividing by
  // zero.
  if (length > most && length > 0.0f) step = step * (std::max(most, 0.0f) / length);
  MoveBy(actor, step, frameTime);
}

}  // namespace

bool StartSkillMove(IActionActor* actor, QdAction* action, const char* eventName, float time) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  // The null test stands before the std::string is built from the name. Any value but 0 in ability
  // 400 keeps the movement from starting.
  if (actor == nullptr || action == nullptr || world == nullptr || actor->GetAbil(400) != 0 || eventName == nullptr ||
      std::string(eventName) != "move_start") {
    return false;
  }
  // Entries are counted from 1. The number is stored at once, so an event whose entry is empty or
  // unreadable is used up and the next event reads the following entry.
  const int32_t n = skillparam::GetInt(action, INDEX) + 1;
  skillparam::SetInt(action, INDEX, n);
  const std::string type = Text(action, Indexed("MOVE_TYPE_", n));
  if (type.empty()) return false;
  SGoal goal{actor->GetPos(), actor->GetLookingDir()};
  if (!ReadGoal(actor, action, n, goal)) return false;
  if (goal.goalActor != nullptr && goal.goalActor->GetPilot() != nullptr) {
    skillparam::SetGuid(action, TARGET, goal.goalActor->GetPilot()->GetGuid());
  }
  if (!ReadDirection(actor, action, n, goal)) return false;
  // Stored before the rotations below, because ReAimed applies the stored angles to it again; a
  // direction already turned would be turned twice.
  skillparam::SetPoint(action, DIRECTION, goal.direction);
  SetStartDirection(actor, action, Indexed("WHEN_MOVE_DIRECTION_", n).c_str());
  // Puts the goal on the ground if there is some within reach; otherwise the point stays at its
  // height.
  const NiPoint3 ground = Ground(*world, goal.point, 150.0f);
  if (ground != kNoHit) goal.point = ground;
  NiPoint3 angles = kZero;
  if (goal.goalOk && goal.directionOk) {
    const float horizontal = Float(action, Indexed("MOVE_GOAL_POS_DIST_DIR_ROTATE_HORIZ_DEG_", n));
    if (horizontal != 0.0f) {
      goal.direction = RotateAbout(goal.direction, kUpAxis, horizontal);
      angles.y = horizontal * kDegreesToRadians;
    }
    const float vertical = Float(action, Indexed("MOVE_GOAL_POS_DIST_DIR_ROTATE_VERT_DEG_", n));
    if (vertical != 0.0f) {
      goal.direction = RotateAbout(goal.direction, actor->GetLookingDir().Cross(kUpAxis), vertical);
      // A climbing path later skips the ground test and suspends jumping.
      if (goal.direction.z > 0.0f) skillparam::SetInt(action, UPWARD, 1);
      angles.x = vertical * kDegreesToRadians;
    }
  }
  goal.direction.Unitize();
  skillparam::SetPoint(action, ANGLES, angles);
  if (Text(action, Indexed("MOVE_STOP_OPTION_", n)) == "MEET_FLOOR") skillparam::SetInt(action, STOP_ON_FLOOR, 1);
  if (type == "I") {
    skillparam::SetInt(action, kSkillMoveType, 1);
    SetGoalAhead(actor, action, n, goal);
    skillparam::SetFloat(action, START_TIME, time);
    // A slot speed that is none counts as normal speed.
    float slotSpeed = GetAniSlotSpeed(actor, action);
    // Written as a negated comparison so that a speed that is not a number also falls back to 1.
    if (!(slotSpeed > 0.0f)) slotSpeed = 1.0f;
    float span = Float(action, Indexed("MOVE_COMPLETE_TIME_", n)) / slotSpeed;
    const float haste = static_cast<float>(actor->GetAbil(7113)) / 10000.0f;
    // The time shrinks with both speeds: 1.2 s at slot speed 2 is 0.6 s, and an ability value of
    // 15000 (haste 1.5) makes it 0.4 s. Haste counts only if ability 531 is above 0.
    if (lwActionMethods::GetAbil(lwAction(action), 531) > 0 && haste > 0.0f) span /= haste;
    skillparam::SetFloat(action, END_TIME, time + span);
  } else if (type == "V") {
    skillparam::SetInt(action, kSkillMoveType, 2);
    SetSpeed(action, n, goal.direction);
  } else if (type == "SEEK" || type == "SEEK2") {
    // Reads as (SEEK2 or goal found) ? 3 : 2. A plain SEEK without a goal thus flies straight on
    // by velocity, while SEEK2 seeks in any case.
    skillparam::SetInt(action, kSkillMoveType, type == "SEEK2" || goal.goalOk ? 3 : 2);
    SetGoalAhead(actor, action, n, goal);
    SetSpeed(action, n, goal.direction);
  } else if (type == "TELEPORT") {
    skillparam::SetInt(action, kSkillMoveType, 5);
  }
  // Both switches are written each time, so those of an earlier movement do not carry over.
  skillparam::SetInt(action, FOLLOW_GOAL, IsTrue(action, Indexed("MOVE_GOAL_POS_UPDATE_", n)) ? 1 : 0);
  skillparam::SetInt(action, FACE_TARGET, IsTrue(action, Indexed("MOVE_DIR_UPDATE_", n)) ? 1 : 0);
  return true;
}

// Switching on sets just the flag. Switching off also gives jumping back after an upward path and
// stops the actor, so movements should end through here and not by clearing MOVING directly.
void SetSkillMoving(IActionActor* actor, QdAction* action, bool on) {
  if (actor == nullptr || action == nullptr) return;
  skillparam::SetInt(action, MOVING, on ? 1 : 0);
  if (on) return;
  if (skillparam::GetInt(action, UPWARD) != 0) SetStopJump(actor, action, false);
  actor->SetMovingDelta(kZero);
}

void SetStopJump(IActionActor* actor, QdAction* action, bool on) {
  if (actor == nullptr || action == nullptr) return;
  if (on) actor->StopJump();
  actor->FreeMove(on);
  skillparam::SetInt(action, skillparam::STOP_JUMP, on ? 1 : 0);
}

// Without a followed target this is the stored goal; otherwise it is the target's position plus
// the re-aimed direction times the distance. The action must not be null.
NiPoint3 GetSkillMoveGoalPos(QdAction* action) {
  const NiPoint3 goal = skillparam::GetPoint(action, GOAL);
  const IActionActor* target = FollowedTarget(action);
  if (target == nullptr) return goal;
  const NiPoint3 followed = target->GetPos() + ReAimed(action, *target) * skillparam::GetFloat(action, DISTANCE);
  // Saved so that the last known goal remains when the target disappears and the next call finds
  // nobody.
  skillparam::SetPoint(action, GOAL, followed);
  return followed;
}

NiPoint3 GetSkillMoveVelocity(QdAction* action) {
  const NiPoint3 velocity = skillparam::GetPoint(action, VELOCITY);
  const IActionActor* target = FollowedTarget(action);
  if (target == nullptr) return velocity;
  // Uses the direction only, not the target's position: the flight turns with the target's side
  // axis but does not home in on him.
  const NiPoint3 followed = ReAimed(action, *target) * skillparam::GetFloat(action, SPEED);
  skillparam::SetPoint(action, VELOCITY, followed);
  return followed;
}

void UpdateSkillMove(IActionActor* actor, QdAction* action, float accumTime, float frameTime) {
  IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  if (actor == nullptr || action == nullptr || world == nullptr || skillparam::GetInt(action, MOVING) == 0) return;
  if (skillparam::GetInt(action, STOP_ON_FLOOR) != 0 && actor->IsMeetFloor()) SetSkillMoving(actor, action, false);
  if (skillparam::GetInt(action, FACE_TARGET) != 0) {
    // Faces the TARGET guid from the start of the movement, even while the path follows a saved
    // target.
    if (const IActionActor* target = FindActorOf(skillparam::GetGuid(action, TARGET))) {
      NiPoint3 toward = target->GetPos() - actor->GetPos();
      toward.Unitize();
      actor->ConcilDirection(toward, true);
    }
  }
  switch (skillparam::GetInt(action, kSkillMoveType)) {
    case 1:
      StraightInTime(*actor, action, *world, accumTime, frameTime);
      break;
    // This type has no test for arrival; something else has to switch the movement off.
    case 2: {
      const NiPoint3 velocity = GetSkillMoveVelocity(action);
      if (velocity != kZero && IsFinite(velocity)) actor->SetMovingDelta(velocity);
      break;
    }
    case 3:
    case 4:
      Seek(*actor, action);
      break;
    case 5:
      Teleport(*actor, action, frameTime);
      break;
    default:
      break;
  }
}

// Searches ahead of the skill and keeps the guids on the action, for the SAVED_TARGET goals and
// for following.
void SavePreTargetList(IActionActor* actor, QdAction* action) {
  if (actor == nullptr || action == nullptr) return;
  const int32_t type = Int(action, "PRE_FIND_TARGET_TYPE");
  const float range = Float(action, "PRE_FIND_TARGET_RANGE");
  float second = Float(action, "PRE_FIND_TARGET_AREA_PARAM2");
  lwFindTargetParam param;
  param.kPos = actor->GetPos();
  param.kDir = actor->GetLookingDir();
  param.fLength = range;
  param.iMaxTargets = lwActionMethods::GetAbil(lwAction(action), 1007);
  float third = second;
  if (type == 0) {
    // Type 0 searches around the actor with the range itself as radius.
    third = range;
  } else if (type == 1 || type == 2) {
    // Types 1 and 2 widen only the width: with a parameter of 0 the width is 40 and the radius
    // stays 0.
    if (second == 0.0f) second = 40.0f;
    third = Float(action, "PRE_FIND_TARGET_AREA_PARAM2");
  } else if (type == 3) {
    // Type 3 moves the centre ahead by the whole range. With range 300 and no parameter, the
    // centre lies 300 in front, and width and radius are 300 too.
    param.kPos = param.kPos + param.kDir * range;
    if (second <= 0.0f) {
      second = range;
      third = range;
    }
  }
  param.fWidth = second;
  param.fRadius = third;
  QdActionTargetList found;
  lwActionMethods::FindTargets(lwAction(action), type == 1 || type == 2 ? 3 : 2, param, lwActionTargetList(&found),
                               lwActionTargetList(&found));
  int32_t saved = 0;
  for (const QdActionTargetInfo& entry : found.GetTargets()) {
    if (entry.kTarget.IsNull()) break;
    skillparam::SetGuid(action, skillparam::ListKey(skillparam::SAVED_TARGET_GUID, saved), entry.kTarget);
    ++saved;
  }
  skillparam::SetInt(action, skillparam::SAVED_TARGET_COUNT, found.size());
  // The next SAVED_TARGET movement begins again with the first target.
  skillparam::SetNextSavedTarget(action, 0);
  action->ClearTargetList();
}

}  // namespace skilllib
