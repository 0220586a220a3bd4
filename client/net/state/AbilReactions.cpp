// What an ability change shows, by its type.
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/vstring.h"
#include "base/util/Saturate.h"
#include "client/net/DispatchLog.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchEnergyGauge.h"
#include "client/net/ports/IDispatchPet.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/net/state/AbilChange.h"
#include "client/net/state/LocalPlayer.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/units/CUnit.h"
#include "rules/units/QdControlUnit.h"

// The difference is old - value, so it is negated: 100 to 130 gives -30 and shows 30. A rise
// across the whole 32-bit range is held at 2,147,483,647.
int32_t ShownRise(const AbilChange& change) { return Kt::SaturateToInt32(-change.difference); }

namespace {

constexpr int32_t kDeathEffect = 100002101;
constexpr uint32_t kFollowGround = 0x180000;

// May be null, so each caller tests it.
IStateWindowPort* StateWindows() { return Ports().windows; }

// A unit whose death skill's action is named "0" is kept alive.
bool DeathSkillKeepsAlive(int32_t skillNo) {
  // Skill number 0 counts as no death skill: the lookup is skipped and the unit is not kept alive.
  return skillNo != 0 && Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetActionName(skillNo) == L"0";
}

// Players and other units part ways at 0 or less: a player always gets the death effect under its
// own ID, another unit only if its death skill and earlier effects allow it. The content and the
// gauge are told in either case.
void ReactToHitPoints(const AbilChange& change) {
  IDispatchActor& actor = change.actor;
  if (change.unit.IsUnitType(UT_PLAYER)) {
    if (change.value <= 0) {
      actor.AddEffect(kDeathEffect, change.unit.GetID(), 1);
    } else if (actor.IsMyActor() && change.old < change.value) {
      // Only a gain of the local player is shown as a number; a loss shows none here.
      actor.ShowHpMpNumber(ShownRise(change), true);
    }
  } else if (change.value <= 0) {
    const int32_t deathSkill = change.pilot.GetAbil(3090);
    if (!actor.IsDieEffectApplied() && !DeathSkillKeepsAlive(deathSkill)) {
      actor.AddEffect(kDeathEffect, Kt::GUID(), 0);
    } else {
      // Reached when the death effect was already applied or the skill keeps the unit alive. With
      // a death skill the hit points become 1; without one they return to the old value, so 40 to
      // 0 stores 40 again.
      change.pilot.SetAbil(101, deathSkill != 0 ? 1 : change.old);
    }
    if (change.pilot.GetAbil(6330) != 0) CallScript("DieElitePattenMonster", lwGUID(change.unit.GetID()));
  }
  if (g_pkContents != nullptr) g_pkContents->OnChangeHP(change.unit, change.old, change.value);
  // The gauge takes the change's own values, not the hit points that may have been stored again
  // above.
  actor.RefreshHPGaugeBar(change.old, change.value, nullptr, false);
}

// The number is for the local player and the content hears of every unit, but what follows the pet
// test is for pets alone.
void ReactToManaPoints(const AbilChange& change) {
  IDispatchActor& actor = change.actor;
  if (actor.IsMyActor() && change.old < change.value) actor.ShowHpMpNumber(ShownRise(change), false);
  if (g_pkContents != nullptr) g_pkContents->OnChangeMP(change.unit.GetID(), change.unit.GetAbil(7023), change.value);
  if (!change.unit.IsUnitType(UT_PET)) return;
  if (actor.IsPetActor()) actor.SetMPBarValue(change.old, change.value);
  IStateWindowPort* windows = StateWindows();
  if (windows != nullptr && actor.IsOwnedByMyPlayer()) {
    // The window takes the old value and the rise, not the new value: 50 to 80 passes 50 and 30,
    // and a fall passes a negative rise.
    windows->UpdatePetMpInfo(change.unit, 105, change.old, ShownRise(change));
  }
}

void AddAlsoWarnedLine(const std::wstring& text) { AddChatLine(11, text, ChatLineFlags{true, 2, true, false, false}); }

// An unchanged value or another player's actor is ignored. Value 0 has its own text, 700011; any
// other value is formatted into text 700010.
void ReactToLevelLimit(const AbilChange& change) {
  if (change.difference == 0 || !change.actor.IsMyActor()) return;
  std::wstring text = TTW(700011);
  if (change.value != 0) FormatTextTT(text, 700010, kTextBuffer260, change.value);
  AddAlsoWarnedLine(text);
  CallScript("UpdateLevelUI", true);
}

void ReactToControlFlag(int32_t value) {
  if (value == 0) return AddWarnData(TTW(120003), 2, false);
  std::wstring text = TTW(120002);
  // The text shows one more than the value (4 shows 5). The sum is made in 64 bits so the largest
  // value does not overflow.
  ReplaceAll(text, L"#NUM#", int64_t{value} + 1);
  AddWarnData(text, 2, false);
}

// Does nothing for an actor without a gauge. Refresh comes last, so it draws whichever values were
// set finally.
void ReactToEnergy(const AbilChange& change) {
  IDispatchEnergyGauge* gauge = change.actor.GetEnergyGauge();
  if (gauge == nullptr) return;
  gauge->Init(3);
  // A rise passes the new value first, a fall the gauge's maximum: 20 to 50 gives 50, 20, 50. The
  // maximum is read after Init(3).
  gauge->SetValues(change.difference < 0 ? change.value : gauge->GetMaximum(), change.old, change.value);
  // At 0 the gauge is set up again with Init(4) and runs from 0 to the current hit points (101),
  // with ability 7003 as the first value.
  if (change.value == 0) {
    gauge->Init(4);
    gauge->SetValues(change.pilot.GetAbil(7003), 0, change.pilot.GetAbil(101));
  }
  gauge->Refresh();
}

void ReactToFollowSpeed(const AbilChange& change) {
  IDispatchRegistry* registry = Ports().registry;
  const bool ground = registry != nullptr && registry->IsGroundAttr(kFollowGround);
  // The value is stored only while the actor follows, is followed, or stands on such ground;
  // otherwise nothing is stored here. Without a registry the ground test counts as false.
  if (change.actor.IsNowFollowing() || change.actor.HasFollowList() || ground) {
    change.pilot.SetAbil(change.type, change.value);
  }
}

bool IsChangeOfActivePet(const AbilChange& change) {
  IDispatchRegistry* registry = Ports().registry;
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  // Without a local player no pet counts as active.
  return player != nullptr && ActivePetGuid(*player) == change.unit.GetID();
}

void ReactToPetColor(const AbilChange& change) {
  IDispatchActor& actor = change.actor;
  if (!actor.IsPetActor()) return;
  actor.ApplyColor();
  const char* particle = "ef_Pet_dyeing_01_p_ef_heart";
  // The second attach point is tried only when the first one refuses the particle.
  if (!actor.AttachParticle(particle, 1199, "p_ef_color", 1.0f)) actor.AttachParticle(particle, 1199, "char_root", 1.0f);
  actor.AttachToSound("Pet_Dyeing", 0.0f, 80.0f, 180.0f);
  IStateWindowPort* windows = StateWindows();
  // The window's pet view is redrawn only for the player's active pet and only while CharInfo is
  // open.
  if (windows != nullptr && IsChangeOfActivePet(change) && FindOpenWindow(L"CharInfo") != nullptr) {
    windows->RefreshActorView(L"PetActor", actor.GetGuid());
  }
}

void ReactToBalloon(IDispatchActor& actor, int32_t value) {
  if (value != 0) {
    actor.ShowChatBalloon(2, TTW(400573), 0, 1);
  } else {
    actor.HideChatBalloon();
  }
}

void ReactToColorShadow(IDispatchActor& actor) {
  actor.UpdateName(std::wstring());
  IDispatchRegistry* registry = Ports().registry;
  if (registry != nullptr && registry->HasWorld()) {
    actor.UpdateColorShadow(true, false);
  } else {
    DispatchDebugLine("[ASSERT](%s-%d) g_pkWorld\n", "Recv_PT_M_C_NFY_STATE_CHANGE2", __LINE__);
  }
}

void ReactToKillCount(int32_t value) {
  if (IStateWindowPort* windows = StateWindows()) {
    windows->ActivateHelp(L"MonsterKillCounter", value);
    windows->UpdateKillCounter(value);
  }
}

void RefreshSkillPoints(const AbilChange& change) {
  if (!change.actor.IsMyActor()) return;
  // The tree gets the new count before the script refreshes the skill windows; the script runs
  // even when there is no tree.
  if (ISkillTreePort* tree = Ports().skillTree) tree->SetRemainSkillPoint(change.value);
  CallScript("UI_SKILLWND_Refresh_All_New");
}

// Reactions that need neither the class, the level nor the points.
void ReactToDisplayAbil(const AbilChange& change) {
  IDispatchActor& actor = change.actor;
  switch (change.type) {
    case 4213:
      return ReactToBalloon(actor, change.value);
    case 505:
      return ReactToColorShadow(actor);
    case 999:
      return ReactToKillCount(change.value);
    case 6339:
      return actor.SetUnitState(change.value);
    case 7701:
      return CallScript("SetGroggyGaugebarStateUI", change.pilot.GetAbil(6330), change.value);
    case 6330:
      // The script is given the pilot's current values, not the value in the change.
      return CallScript("SetElitePattenState", lwGUID(change.unit.GetID()), change.pilot.GetAbil(6330),
                        change.pilot.GetAbil(3381));
    case 6336:
      return CallScript("SetElitePattenFrenzyTime", change.value);
    case 6012:
      return ReactToEnergy(change);
    case 7083:
      return ReactToFollowSpeed(change);
    case 50154:
      return actor.UpdateName(std::wstring());
    case 4100:
      return ReactToPetColor(change);
    case 3501:
      // Plays only at exactly 1, and only on actors other than the local player's.
      if (change.value == 1 && !actor.IsMyActor()) actor.PlayAwakePointMaxEffect();
      return;
    default:
      return;
  }
}

void ReactToOwnSkillWindows(const AbilChange& change) {
  if (!change.actor.IsMyActor()) return;
  switch (change.type) {
    case 1001:
      return RefreshSkillPoints(change);
    case 3502:
      return CallScript("UpdateCheckDrawLimitBreakBar");
    case 65010:
      return CallScript("SkillSetInit", FindOpenWindow(L"SFRM_SKILLSET"));
    case 65008:
      return CallScript("UI_SKILLWND_Refresh_All_New");
    default:
      return;
  }
}

}  // namespace

// Picks one reaction by type. Class and level changes are skipped when the value did not move, so
// a repeated value sets off neither.
void ReactToAbilChange(const AbilChange& change) {
  switch (change.type) {
    case 2:
      if (change.difference != 0) ReactToClassChange(change);
      return;
    case 1:
      if (change.difference != 0) ReactToLevelUp(change);
      return;
    case 8:
      return ReactToLevelLimit(change);
    case 49:
      return ReactToControlFlag(change.value);
    case 7001:
    case 7002:
    case 7003: {
      // The hit points themselves did not change, so they are passed as both old and new: at 80
      // the bar is refreshed with 80 and 80.
      const int32_t hp = change.pilot.GetAbil(101);
      return change.actor.RefreshHPGaugeBar(hp, hp, nullptr, false);
    }
    case 101:
      return ReactToHitPoints(change);
    case 105:
      return ReactToManaPoints(change);
    case 4102:
    case 4103:
      // A pilot without a pet ignores the change.
      if (IDispatchPet* pet = change.pilot.GetPet()) pet->SetTimedAbil(change.type, static_cast<uint32_t>(change.value));
      return;
    case 1001:
    case 3502:
    case 65010:
    case 65008:
      return ReactToOwnSkillWindows(change);
    default:
      // Types not listed above are tried there, and a type unknown there too does nothing.
      return ReactToDisplayAbil(change);
  }
}
