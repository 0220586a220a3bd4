// The class change and the level up: the local player's windows and action,
// the particle and sound by unit kind, pet messages and the pet rebuild.
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchOutput.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchSession.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IPetDefPort.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/state/AbilChange.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "rules/units/CUnit.h"
#include "rules/units/UNIT_PTR_ARRAY.h"

namespace {

// The one slot number passed with every particle attached here, whether for a level up, a class
// change or a pet's evolution.
constexpr int32_t kParticleSlot = 8382;
constexpr uint16_t kAddUnitPacket = 60;
constexpr uint32_t kDefenceGround = 4;

// Both ends count: 51 and 63 are in the range, while 50 and 64 fall to the human action in
// ShowOwnClassChange.
bool IsDragonianClass(int32_t classNo) { return classNo >= 51 && classNo <= 63; }

// The tree is analysed again before the last script call, so a redraw started there comes after
// the new analysis. Without a tree or a player only that step is skipped and both scripts still
// run.
void RefreshSkillWindows(CUnit* player) {
  CallScript("SkillSetInit", FindOpenWindow(L"SFRM_SKILLSET"));
  if (ISkillTreePort* tree = Ports().skillTree; tree != nullptr && player != nullptr) tree->Reanalyse(*player);
  CallScript("UI_SKILLWND_Refresh_All_New");
}

// Looks for an entry by combo key and by the abilities 1 and 2, which CheckPetLevel reads as level
// and class. The script is called only when an entry was found, since the lookup is what fills it.
void ShowComboAlarm(const AbilChange& change) {
  ISkillTreePort* tree = Ports().skillTree;
  if (tree == nullptr) return;
  const int32_t comboKey = change.actor.GetComboKey();
  ScriptObject entry;
  if (tree->FindBasicComboAlarm(comboKey, change.pilot.GetAbil(1), change.pilot.GetAbil(2), entry)) {
    CallScript("CallComboAlramUI", comboKey, entry);
  }
}

// A particle that cannot be attached is not kept (the actor's side drops it).
void AttachAtRoot(IDispatchActor& actor, const std::string& particle) {
  actor.AttachParticle(particle, kParticleSlot, "char_root", actor.GetEffectScale());
}

// The pet leaves the world and comes back through a queued add-unit packet.
void RebuildPet(const AbilChange& change) {
  IDispatchSession* session = Ports().session;
  IDispatchRegistry* registry = Ports().registry;
  if (session == nullptr || registry == nullptr) return;
  // The unit takes over the actor's present position before it is written to the packet below, so
  // the pet is described where it now stands.
  change.unit.SetPos(change.actor.GetPos());
  UNIT_PTR_ARRAY units;
  units.Add(&change.unit, false, false, false);
  Kt::Stream packet(kAddUnitPacket);
  // The condition covers both tests, as || binds tighter than ?:, so the local player and his pet
  // give 1 and all other actors give 2.
  units.WriteToPacket(packet, change.actor.IsMyActor() || change.actor.IsMyPet() ? 1 : 2);
  // Both halves are deferred: the old object goes on the world's next update and the packet waits
  // in the session's queue. A missing world skips the removal but not the packet.
  if (IDispatchWorld* world = registry->GetWorld()) world->RemoveObjectOnNextUpdate(change.unit.GetID());
  session->QueuePacket(packet);
}

// The particle is attached to a point through the owner's actor, because RebuildPet, called last,
// has the pet's own object removed. An owner without an actor costs only the particle.
void ShowPetEvolution(const AbilChange& change) {
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return;
  const Kt::GUID owner = change.unit.GetCaller();
  if (IDispatchActor* ownerActor = registry->FindActor(owner)) {
    // Starts at the actor's position, which stays in use if the node lookup leaves the point
    // untouched.
    POINT3 root = change.actor.GetPos();
    change.actor.GetNodeWorldPos("char_root", root);
    ownerActor->AttachParticleToPoint("ef_class_change", kParticleSlot, root, change.actor.GetEffectScale());
  }
  change.actor.AttachToSound("Pet_Evolution", 0.0f, 80.0f, 180.0f);
  if (registry->IsMyPlayer(owner)) AddWarnData(TTW(339), 2, false);
  RebuildPet(change);
}

// The chat line is built from two texts, the first numbered from the new value: a value of 5 takes
// text 30105 and appends text 700028. The action is chosen by the pilot's ability 2 and not by
// that value, so the pilot must be up to date before this runs.
void ShowOwnClassChange(const AbilChange& change) {
  RefreshSkillWindows(&change.unit);
  AddChatLine(11, TTW(30100 + change.value) + TTW(700028), ChatLineFlags{true, 2, true, false, false});
  change.actor.TryMustChangeAction(IsDragonianClass(change.pilot.GetAbil(2)) ? "a_class_promotion_dragonian"
                                                                              : "a_class_promotion_human");
  ShowComboAlarm(change);
}

// Unlike the class change, this refreshes the skill windows without analysing the tree again. The
// help and the quest and achievement checks need the window port; the scripts and the combo alarm
// run without it.
void ShowOwnLevelUp(const AbilChange& change) {
  CallScript("SkillSetInit", FindOpenWindow(L"SFRM_SKILLSET"));
  CallScript("UI_SKILLWND_Refresh_All_New");
  CallScript("SetReqInvWearableUpdate", 1);
  CallScript("UpdateLevelUI", false);
  if (IStateWindowPort* windows = Ports().windows) {
    windows->ActivateHelp(L"LevelUp", change.value);
    windows->CheckNewQuestNfy(false, false);
    windows->CheckNewAchieveNfy();
  }
  ShowComboAlarm(change);
}

void CheckPetLevel(const AbilChange& change) {
  IPetDefPort* pets = Ports().petDefs;
  if (pets == nullptr) return;
  const int32_t classNo = change.pilot.GetAbil(2);
  const int16_t level = static_cast<int16_t>(change.pilot.GetAbil(1));
  // Being able to grow up comes before the level cap. With a cap of 50, a pet at 50 that can grow
  // up gets box 363, and one that cannot gets box 369.
  if (pets->CanGrowUp(classNo, level)) {
    ShowTextMsgBox(363);
  } else if (pets->GetMaxLevel(classNo) <= level) {
    ShowTextMsgBox(369);
  }
  int32_t skillSet = 0;
  IStateWindowPort* windows = Ports().windows;
  // Asked separately from the boxes above, so a level can bring both a box and a new skill set.
  // The set number is used only when the lookup succeeds.
  if (windows != nullptr && pets->GetNewSkillSet(classNo, level, skillSet)) windows->RefreshPetState(level, skillSet);
}

// The particle of an entity's level up; empty for none.
std::string EntityLevelParticle(const AbilChange& change) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchWorld* world = registry != nullptr ? registry->GetWorld() : nullptr;
  // A non-null world implies a non-null registry, so the call through registry holds. Stage 7 is
  // the first that counts, and this case wins over ability 3030, which otherwise suppresses the
  // particle at 2.
  if (world != nullptr && registry->IsGroundAttr(kDefenceGround) && world->GetDefenceStage() > 6) {
    return "EF_SaSin_Death_attk_01_basic";
  }
  return change.pilot.GetAbil(3030) == 2 ? std::string() : "e_level_up";
}

}  // namespace

// The local player's part comes first and does not end the function. Other players then leave with
// nothing shown, pets take the evolution path, and the remaining kinds get the plain particle.
void ReactToClassChange(const AbilChange& change) {
  if (change.actor.IsMyActor()) ShowOwnClassChange(change);
  if (change.unit.IsUnitType(UT_PLAYER)) return;
  if (change.unit.IsUnitType(UT_PET)) return ShowPetEvolution(change);
  AttachAtRoot(change.actor, "ef_class_change");
}

// Players keep the default particle, while pets and entities replace it. The name is refreshed for
// every pet, but the level check and the warning line are for a pet under local control.
void ReactToLevelUp(const AbilChange& change) {
  IDispatchActor& actor = change.actor;
  if (actor.IsMyActor()) ShowOwnLevelUp(change);
  std::string particle = "e_level_up";
  const bool pet = change.unit.IsUnitType(UT_PET);
  if (pet) {
    particle = "ef_Pet_levelup_01_char_root";
    actor.UpdateName(std::wstring());
    if (actor.IsUnderMyControl()) {
      CheckPetLevel(change);
      AddWarnData(TTW(340), 2, false);
    }
  } else if (change.unit.IsUnitType(UT_ENTITY)) {
    if (change.pilot.GetAbil(3030) == 2) actor.UpdateName(std::wstring());
    particle = EntityLevelParticle(change);
  }
  // An empty name leaves out only the particle; the sound below is played in every case.
  if (!particle.empty()) AttachAtRoot(actor, particle);
  actor.AttachToSound(pet ? "Pet_Level_UP" : "Com_lvup", 0.0f, 80.0f, 180.0f);
}
