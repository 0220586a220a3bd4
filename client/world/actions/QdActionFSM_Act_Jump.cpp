/*
 * Carries a jump from take-off to landing and decides which actions it may start from.
 * CheckCanEnter reads received values and tests permission, Enter settles the force and launches
 * at once or leaves that to OnUpdate, and OnUpdate then steps through the slots: 0 take-off, 1
 * rising, 2 falling, 3 landing, 4 second jump in the air. OnLeave marks the next jump as a second
 * one, which its Enter looks for. Force and evasion flag live in the action's parameters, and
 * OnOverridePacket writes them in the order in which ReadReceivedJump takes them out.
 */
#include "client/world/actions/QdActionFSM_Act_Jump.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "base/text/Stream.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/NativeStateHelpers.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/SInputSlotInfo.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/XmlValues.h"

namespace {

// Parameters of the jump action.
enum EJumpParam : int32_t {
  JUMP_IDLE_MARK = 0,
  // Written by OnLeave on the following jump and read by that jump's Enter, which then launches
  // with half the force.
  JUMP_AGAIN = 1,
  JUMP_FORCE = 4,
  JUMP_HIGH = 5,
  JUMP_EVASION = 7,
};
// Text 2 of a previous walk or run; float 6 of a break-fall action.
constexpr int32_t kPreviousFall = 2;
constexpr int32_t kBreakFallTime = 6;
constexpr int32_t kJumpParticleSlot = 2;
// Replaces both a given force and the script's default when the jump is an evasion.
constexpr float kEvasionForce = 30.0f;
constexpr float kSingleModeJumpSpeed = 150.0f;
constexpr int32_t kEvasionUKey = 3023;

// A name, or a name prefix, of the start lists.
struct SJumpName {
  const char* name;
  bool prefix;
};

// Compares case-sensitively. A prefix entry also covers longer names: "a_MagicianFloatShot" as a
// prefix matches "a_MagicianFloatShot_01", while an exact "a_idle" does not match "a_idle_x".
bool MatchesJumpName(const std::string& id, std::initializer_list<SJumpName> names) {
  for (const SJumpName& entry : names) {
    if (entry.prefix ? nativestate::StartsWith(id, entry.name) : id == entry.name) return true;
  }
  return false;
}

// Names the actions a jump may interrupt while the actor is off the floor; CheckCanEnter does not
// ask on the ground. The a_jump entry is what lets a second jump get as far as Enter.
bool InAirborneStartList(const std::string& id, bool bear) {
  if (bear) {
    return MatchesJumpName(id, {{"a_ladder_down", false},
                                {"a_ladder_idle", false},
                                {"a_ladder_up", false},
                                {"a_ladder_dash", false},
                                {"a_run", true},
                                {"a_idle", true},
                                {"a_jump", true},
                                {"a_dash", true}});
  }
  return MatchesJumpName(
      id, {{"a_ladder_down", false},        {"a_ladder_idle", false},          {"a_ladder_up", false},
           {"a_ladder_dash", false},        {"a_magician_down_shot", false},   {"a_archer_down_shot", false},
           {"a_MagicianFloatShot", true},   {"a_float_melee", true},           {"a_nj_float_melee", true},
           {"a_thief_float_melee_01", false}, {"a_down_attack_fly", false},    {"a_mag_down_attack_fly", false},
           {"a_thi_down_attack_fly", false}, {"a_arc_down_attack_fly", false}, {"a_run", false},
           {"a_storm blade", false},        {"a_mega_stormblade", false},      {"a_AscensionDragon", false},
           {"a_idle", false},               {"a_archer_shot_01", false},       {"a_jump", false},
           {"a_dash", false},               {"a_dash_jump", false},            {"a_melee_drop", false},
           {"a_ran_floatdownshot", false},  {"a_fig_floatdownblow1", false},   {"a_fig_floatdownblow2", false},
           {"a_Judge Dread", false},        {"a_Sky Pirce01", false},          {"a_Screw Upper", false},
           {"a_mage_down_shot", false},     {"a_MP-Zero Trap", false},         {"a_Splash Trap", false},
           {"a_Freezing Trap", false},      {"a_Silence Trap", false},         {"a_tesla_coil", false},
           {"a_magefloatshot", true},       {"a_twin_float_melee", true},      {"a_Sum_Rifle_Jump_Shot_01", false},
           {"a_twin_tornado_spin", false},  {"a_twin_dragon_upper", false},    {"a_Air_Smash", false}});
}

// For these previous actions Enter goes by the new jump's slot. The bear flag doubles as the
// prefix flag for a_run and a_dash, so bears match longer names there too.
bool InGroundStartList(const std::string& id, bool bear) {
  return MatchesJumpName(id, {{"a_run", bear},
                              {"a_walk_left", false},
                              {"a_walk_right", false},
                              {"a_walk_up", false},
                              {"a_walk_down", false},
                              {"a_ladder_down", false},
                              {"a_ladder_idle", false},
                              {"a_ladder_up", false},
                              {"a_ladder_dash", false},
                              {"a_dash", bear},
                              {"a_dash_jump", false}});
}

// From these actions Enter applies no force itself. A jump in slot 0 is launched later by
// OnUpdate, and one in slot 2 simply falls.
bool InTakeOffList(const std::string& id, bool bear) {
  if (bear) return MatchesJumpName(id, {{"a_idle", true}, {"a_hang", true}, {"a_rope", true}});
  return MatchesJumpName(
      id, {{"a_idle", false},                {"a_battle_idle", false},         {"a_hang", false},
           {"a_rope", false},                {"a_magician_charge_attack", false}, {"a_archer_jump_shot", false},
           {"a_MagicianFloatShot", true},    {"a_float_melee", true},          {"a_nj_float_melee", true},
           {"a_thief_float_melee_01", false}, {"a_down_attack_fly", false},    {"a_mag_down_attack_fly", false},
           {"a_thi_down_attack_fly", false}, {"a_arc_down_attack_fly", false}, {"a_archer_shot_01", false},
           {"a_melee_drop", false},          {"a_melee_blow_up", false},       {"a_fig_floatdownblow1", false},
           {"a_fig_floatdownblow2", false},  {"a_magician_down_shot", false},  {"a_ran_floatdownshot", false},
           {"a_storm blade", false},         {"a_mega_stormblade", false},     {"a_AscensionDragon", false},
           {"a_archer_down_shot", false},    {"a_Sky Pirce01", false},         {"a_Screw Upper", false},
           {"a_mage_down_shot", false},      {"a_MP-Zero Trap", false},        {"a_Splash Trap", false},
           {"a_Freezing Trap", false},       {"a_Silence Trap", false},        {"a_tesla_coil", false},
           {"a_Sum_Rifle_Jump_Shot_01", false}, {"a_magefloatshot", true},     {"a_twin_float_melee", true},
           {"a_twin_tornado_spin", false},   {"a_twin_dragon_upper", false},   {"a_Air_Smash", false},
           {"a_domination", false}});
}

// Placed 30 units below the actor's position. OnLeave detaches the same particle slot when idling
// follows.
void AttachJumpParticle(IActionActor& actor) {
  actor.AttachParticleToPoint(kJumpParticleSlot, actor.GetTranslate() - NiPoint3(0.0f, 0.0f, 30.0f), "e_jump");
}

// The jump's force and evasion flag in the packet another client sent with
// it; a force that is not a sane number is left out, so the default is used.
void ReadReceivedJump(QdAction& jump) {
  Kt::Stream* packet = jump.GetParamAsPacket();
  if (packet == nullptr) return;
  float force = 0.0f;
  int32_t evasion = 0;
  // Both values are taken out before either is stored, so a failed Pop leaves the jump's
  // parameters as they were. The order must stay the same as in OnOverridePacket.
  if (!packet->Pop(force) || !packet->Pop(evasion)) return;
  if (std::isfinite(force) && std::fabs(force) <= QdActionFSM_Act_Jump::MAX_RECEIVED_FORCE) {
    jump.SetParamFloat(JUMP_FORCE, force);
  }
  // Stored even when the force was left out, since the two values are independent.
  jump.SetParamInt(JUMP_EVASION, evasion);
}

}  // namespace

// Runs on each jump request that reaches it, even if CheckCanEnter refuses the jump afterwards, so
// pressing jump while down shortens the time on the ground.
void QdActionFSM_Act_Jump::UpdateBreakFall(IActionActor* actor) {
  const IWorld* world = IWorld::GetCurrent();
  if (world == nullptr || actor == nullptr || !actor->IsMyActor()) return;
  if (QdAction* current = actor->GetAction()) {
    // Zero means not yet stamped, so the first request fixes the time and later ones do not move
    // it.
    if (current->CanBreakFall() && current->GetParamFloat(kBreakFallTime) == 0.0f) {
      current->SetParamFloat(kBreakFallTime, world->GetAccumTime());
    }
  }
  // Each request takes off 0.5 and stops at zero: 1.2 becomes 0.7, then 0.2, then 0.
  if (actor->IsDownState()) actor->SetTotalDownTime(std::max(actor->GetTotalDownTime() - 0.5f, 0.0f));
}

// Decides whether the jump is an escape from being blown up. It is more than a query: granting one
// sets the jump's flag, uses up FLOAT_EVASION and makes the actor unhittable, so call it only when
// the jump is really being requested.
bool QdActionFSM_Act_Jump::CheckFloatEvasion(IActionActor* actor, QdAction* jump) {
  const IWorld* world = IWorld::GetCurrent();
  if (world == nullptr || actor == nullptr || jump == nullptr) return false;
  // The flag may already be set, for instance from a packet; nothing is used up again then.
  if (jump->GetParamInt(JUMP_EVASION) == 1) return true;
  const QdAction* current = actor->GetAction();
  const SInputSlotInfo* input = current != nullptr ? current->GetInputSlotInfo() : nullptr;
  if (!actor->IsMyActor() || actor->IsMeetFloor() || input == nullptr || input->iUKey != kEvasionUKey ||
      actor->GetParam("FLOAT_EVASION") == "FALSE" || !actor->IsBlowUp()) {
    return false;
  }
  // The current action must have lasted at least 0.3: entered at 10.0, a request at 10.2 is
  // refused and one at 10.4 is granted. The input check above already guarantees that current is
  // not null.
  if (world->GetAccumTime() - current->GetActionEnterTime() < 0.3f) return false;
  jump->SetParamInt(JUMP_EVASION, 1);
  actor->SetParam("FLOAT_EVASION", "FALSE");
  actor->SetCanHit(false);
  return true;
}

// Tells the combo display that a jump began and which air attacks can follow for the actor's
// class. It does nothing for other clients' actors.
void QdActionFSM_Act_Jump::AddFloatAttackAdvice(IActionActor* actor, QdAction* jump) {
  if (actor == nullptr || jump == nullptr || !actor->IsMyActor()) return;
  const ActionSeams& seams = ActionSeams::Get();
  if (seams.comboNewActionEnter) seams.comboNewActionEnter(jump->GetID(), false);
  struct SAirAttack {
    int32_t classID;
    const char* first;
    const char* second;
  };
  static const SAirAttack kAirAttacks[] = {
      {1, "a_melee_drop", "a_float_melee_01"},
      {4, "a_thi_melee_drop", "a_thief_float_melee_01"},
      {2, "a_magician_down_shot", "a_MagicianFloatShot_01"},
      {3, "a_archer_down_shot", "a_MagicianFloatShot_01"},
      {52, "a_twin_float_melee_01", "a_twin_float_melee_01"},
  };
  const IActionPilot* pilot = actor->GetPilot();
  // Without a pilot the class is 0, which has no row in the table, so no attack is suggested.
  const int32_t classID = pilot != nullptr ? pilot->GetBaseClassID(-1) : 0;
  for (const SAirAttack& attack : kAirAttacks) {
    if (attack.classID != classID || !seams.comboAddNextAction) continue;
    seams.comboAddNextAction(attack.first);
    seams.comboAddNextAction(attack.second);
  }
}

// The order of the checks matters, because several of them change state before the answer is
// known. A missing current action refuses the bear variant but lets the normal jump through.
bool QdActionFSM_Act_Jump::CheckCanEnter(IActionActor* actor, QdAction* jump, bool bear) {
  if (!HasBoth(actor, jump, __LINE__)) return false;
  const QdAction* current = actor->GetAction();
  if (bear && CheckNil(current == nullptr, __LINE__)) return false;
  if (current == nullptr) return true;
  // A positive ability value is itself the number of the action that takes the jump's place.
  if (!bear && actor->GetAbil(4234) > 0) {
    actor->ReserveTransitActionByActionNo(actor->GetAbil(4234), actor->GetDirection());
    return false;
  }
  // Must come before CheckFloatEvasion, which accepts a received evasion flag straight away.
  ReadReceivedJump(*jump);
  if (!bear) UpdateBreakFall(actor);
  // Outside single mode this ability is the horizontal speed OnUpdate uses, and a value of 0
  // forbids jumping altogether.
  if (!ActionSeams::SingleMode() && actor->GetAbil(7083) == 0) return false;
  if (CheckFloatEvasion(actor, jump)) {
    actor->ClearAllActionEffect();
    return true;
  }
  if (actor->IsMeetFloor()) return true;
  return InAirborneStartList(current->GetID(), bear);
}

// Settles the force first, then chooses by the previous action whether to launch now, leave it to
// OnUpdate, or refuse. Here the actor's current action is still the one before the jump.
bool QdActionFSM_Act_Jump::Enter(IActionActor* actor, QdAction* jump, bool bear) {
  if (!HasBoth(actor, jump, __LINE__)) return false;
  if (!bear) {
    nativestate::RefreshDirectionKeys(actor);
    if (actor->GetPilot() == nullptr) return false;
  }
  const QdAction* current = actor->GetAction();
  if (current == nullptr) return true;
  if (bear) nativestate::SkillHelpFunc_ApplyBanUserInput(actor, jump);
  const float defaultForce = nativestate::ScriptGlobalFloat("jumpForce");
  float force = defaultForce;
  const std::string given = jump->GetParam(JUMP_FORCE);
  // The text "null" stands for no given force, and a text that converts to 0 also falls back to
  // the default. So "200" gives 200, while "0" and "null" give the script's jumpForce.
  if (given != "null") {
    force = xmlvalue::ToFloat(given.c_str());
    if (force == 0.0f) force = defaultForce;
  }
  if (jump->GetParamInt(JUMP_EVASION) == 1) force = kEvasionForce;
  // Stored back so that OnUpdate's slot 0 and OnOverridePacket use the settled force.
  jump->SetParamFloat(JUMP_FORCE, force);
  if (jump->GetParamInt(JUMP_EVASION) == 1 || current->GetActionParam() == 1) {
    actor->StartJump(force);
    return true;
  }
  const std::string& id = current->GetID();
  if (InGroundStartList(id, bear) || jump->GetParam(JUMP_HIGH) == "HiJump") {
    if (jump->GetCurrentSlot() == 1) {
      // A walk or run marked "fall_up" gets no new push; the particle appears either way.
      if (current->GetParam(kPreviousFall) != "fall_up") {
        AddFloatAttackAdvice(actor, jump);
        actor->StartJump(force);
      }
      AttachJumpParticle(*actor);
    } else if (jump->GetCurrentSlot() == 2 && !actor->IsJumping()) {
      // Zero force puts the actor into the jumping state without lifting it, as a fall needs.
      actor->StartJump(0.0f);
    }
    return true;
  }
  if (bear ? nativestate::StartsWith(id, "a_jump") : id == "a_jump") {
    if (jump->GetParam(JUMP_AGAIN) == "jump_again") {
      // The second jump gets half the force, 150 for a force of 300, and plays its own slot 4.
      actor->StartJump(force / 2.0f);
      jump->SetSlot(4);
      return true;
    }
    // Off the floor, or sliding, without the second-jump mark: refused, so repeated requests
    // cannot keep the actor in the air.
    if (!actor->IsMeetFloor() || actor->IsSlide()) {
      jump->SetSlot(2);
      return false;
    }
    jump->SetSlot(1);
    actor->StartJump(force);
    AddFloatAttackAdvice(actor, jump);
    return true;
  }
  if (InTakeOffList(id, bear)) return actor->IsMeetFloor() || jump->GetCurrentSlot() == 2;
  const IActionPilot* pilot = actor->GetPilot();
  // Any other previous action allows the jump only if the pilot has a combo from it; the bear
  // variant never gets this chance.
  if (bear || pilot == nullptr || !pilot->IsHaveComboAction(current->GetActionNo())) return false;
  jump->SetSlot(1);
  actor->StartJump(force);
  return true;
}

bool QdActionFSM_Act_Jump::OnUpdate(IActionActor* actor, QdAction* jump, float, float) {
  if (!HasBoth(actor, jump, __LINE__)) return false;
  float speed = ActionSeams::SingleMode() ? kSingleModeJumpSpeed : static_cast<float>(actor->GetAbil(7083));
  const IActionWorld* world = IActionWorld::GetCurrentActionWorld();
  // In a world with this attribute the bonus is added to the base speed: 200 and 30 make 230.
  if (world != nullptr && world->GetAttr() == 16) speed += static_cast<float>(actor->GetAbil(7543));
  const float force = jump->GetParamFloat(JUMP_FORCE);
  nativestate::Act_Idle_DoAutoFire(actor);
  const float rising = actor->GetVelocity().z;
  const bool done = actor->IsAnimationDone();
  const uint8_t direction = actor->GetDirection();
  const char* landing = "a_idle";
  // Tried before walking, so catching a ladder ends the jump without moving the actor further this
  // frame.
  if ((direction & 4) != 0 && actor->IsMyActor() && actor->ClimbUpLadder()) {
    jump->SetNextActionName("a_ladder_idle");
    return false;
  }
  if (direction != 0) {
    actor->Walk(direction, speed, 0.0f, false);
    landing = "a_run";
  } else if (actor->GetWalkingToTarget()) {
    actor->Walk(0, speed, 0.0f, false);
  }
  // Sliding does not count as landed for slots 1 and 2; slot 4 checks floor contact alone.
  const bool onGround = actor->IsMeetFloor() && !actor->IsSlide();
  switch (jump->GetCurrentSlot()) {
    case 0:
      // The push comes at the end of the take-off animation, or at once if a direction is held. An
      // actor already rising faster than 70 moves on without a second push.
      if (done || direction != 0) {
        actor->StartJump(force);
        AddFloatAttackAdvice(actor, jump);
        AttachJumpParticle(*actor);
        actor->PlayNext();
      } else if (rising > 70.0f) {
        actor->PlayNext();
      }
      break;
    case 1:
      // Floor contact alone is not a landing while the actor still counts as jumping; without this
      // test, contact at take-off could end the jump.
      if (!onGround || actor->IsJumping()) {
        if (done) actor->PlayNext();
      } else if (direction != 0) {
        // A held direction leaves for running without playing the landing animation; otherwise the
        // actor stops and plays slot 3.
        jump->SetSlot(3);
        jump->SetNextActionName(landing);
        return false;
      } else {
        actor->Stop();
        jump->SetSlot(3);
        actor->PlayCurrentSlot(false);
      }
      break;
    case 2:
      if (onGround) {
        if (direction != 0) {
          jump->SetSlot(3);
          jump->SetNextActionName("a_run");
          return false;
        }
        actor->Stop();
        actor->PlayNext();
      }
      break;
    case 3:
      if (done) return false;
      break;
    case 4:
      if (actor->IsMeetFloor()) {
        jump->SetSlot(3);
        if (direction != 0) {
          jump->SetNextActionName("a_run");
          return false;
        }
        actor->PlayCurrentSlot(false);
      } else if (done) {
        // The second jump's animation ended in the air, so the falling slot takes over and handles
        // the landing.
        jump->SetSlot(2);
        actor->PlayCurrentSlot(false);
      }
      break;
    default:
      break;
  }
  return true;
}

bool QdActionFSM_Act_Jump::OnCleanUp(IActionActor* actor, QdAction* action) {
  if (!HasBoth(actor, action, __LINE__)) return true;
  const QdAction* current = actor->GetAction();
  if (CheckNil(current == nullptr, __LINE__)) return true;
  if (current->GetParam(JUMP_HIGH) == "HiJump" && ActionSeams::Get().useCameraHeightAdjust) {
    ActionSeams::Get().useCameraHeightAdjust(true);
  }
  return true;
}

// Prepares the next action as well as allowing it: a second jump gets its mark here, and ladders
// hide the weapon.
bool QdActionFSM_Act_Jump::OnLeave(IActionActor* actor, QdAction* next, bool) {
  if (!HasBoth(actor, next, __LINE__)) return true;
  QdAction* jump = actor->GetAction();
  if (CheckNil(jump == nullptr, __LINE__)) return true;
  if (!next->GetEnable()) return false;
  const std::string& id = next->GetID();
  // A jump that is itself the second one skips this block, so a third is never marked and Enter
  // refuses it in the air.
  if (id == "a_jump" && jump->GetParam(JUMP_AGAIN) != "jump_again") {
    const uint32_t slot = jump->GetCurrentSlot();
    if (actor->GetAbil(3068) == 1 && (slot == 1 || slot == 2) && actor->GetParam("DOUBLE_JUMP") == "TRUE") {
      next->SetParam(JUMP_AGAIN, "jump_again");
    }
    return true;
  }
  // Running, or standing on the floor without side contact, leaves before the ladder, idle and
  // hang handling below.
  if (id == "a_run" || (actor->IsMeetFloor() && !actor->IsMeetSide())) return true;
  if (nativestate::IsOneOf(id, {"a_ladder_down", "a_ladder_idle", "a_ladder_up"})) {
    actor->HideParts(6, true);
    actor->SetParam("LADDER_WEAPON_HIDE", "TRUE");
    return true;
  }
  if (id == "a_idle") {
    jump->SetParam(JUMP_IDLE_MARK, "null");
    actor->DetachFrom(kJumpParticleSlot, true);
  }
  // Hanging is accepted only after the high-jump parameter has become "Done".
  if (id == "a_hang") return jump->GetParam(JUMP_HIGH) == "Done";
  return true;
}

void QdActionFSM_Act_Jump::OnOverridePacket(IActionActor* actor, QdAction* jump, Kt::Stream& packet) {
  if (!HasBoth(actor, jump, __LINE__)) return;
  // A float followed by a 32-bit integer; changing type or order here requires the same change in
  // ReadReceivedJump.
  packet.Push(jump->GetParamFloat(JUMP_FORCE));
  packet.Push(jump->GetParamInt(JUMP_EVASION));
}
