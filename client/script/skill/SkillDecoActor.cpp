// Decoration actors: short-lived extra characters a skill spawns beside its
// caster at one event and gives an action of their own.
#include "client/script/action/SkillParamKeys.h"
#include "client/script/skill/SkillCallbacks.h"
#include "client/script/skill/SkillChecks.h"
#include "client/script/skill/SkillReactions.h"
#include "client/script/skill/SkillServices.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/QdAction.h"

namespace skilllib {

namespace {

// With this type only the client that controls the caster spawns the actor.
constexpr int32_t kLocalOnlyDecoActor = 10001;

// Returns false only when the actor could not enter the world; the other services are optional and
// skipped when unset. The caller must discard the pilot after a false result.
bool PlaceDecoActor(IActionActor* caster, QdAction* action, IActionActor* deco, const std::string& name) {
  SkillServices& services = SkillServices::Get();
  if (skillparam::GetInt(action, skillparam::DRAW_ACTOR_FILTER) != 0 && caster->IsMyActor() &&
      services.addDrawnActor) {
    services.addDrawnActor(deco->GetPilotGuid());
  }
  NiPoint3 position = caster->GetTranslate();
  // Starts 5 units above the caster's own position.
  position.z += 5.0f;
  deco->FreeMove(true);
  if (!services.addToWorld || !services.addToWorld(deco, position)) return false;
  if (services.setCaller) services.setCaller(deco, caster->GetPilotGuid());
  SetStartDirection(deco, action, "DECO_ACTOR_WHEN_START_DIRECTION");
  TryMustChangeActorAction(deco, name);
  deco->ReserveTransitAction(name, 0);
  if (services.clearActionState) services.clearActionState(deco);
  if (caster->IsMyActor() && services.setUnderMyControl) services.setUnderMyControl(deco, true);
  return true;
}

}  // namespace

// True only when the actor was both placed and registered. Other events, missing parameters and an
// unloaded world give false before anything is created.
bool ProcessDecoActor(IActionActor* actor, QdAction* action, int32_t kind) {
  if (actor == nullptr || action == nullptr || kind != skillparam::GetInt(action, skillparam::DECO_ACTOR_EVENT)) {
    return false;
  }
  if (skillparam::GetInt(action, skillparam::DECO_ACTOR_TYPE) == kLocalOnlyDecoActor && !actor->IsUnderMyControl()) {
    return false;
  }
  const int32_t classNo = skillparam::GetInt(action, skillparam::DECO_ACTOR_CLASS);
  const std::string name = skillparam::GetText(action, skillparam::DECO_ACTOR_ACTION);
  SkillServices& services = SkillServices::Get();
  if (classNo <= 0 || name.empty() || !services.newEntityPilot || !SkillServices::WorldLoaded()) return false;
  Kt::GUID guid;
  // The same id creates, registers and, on failure, discards the pilot, so it must stay unchanged
  // through all three steps.
  guid.Generate();
  IActionActor* deco = services.newEntityPilot(guid, classNo);
  if (deco == nullptr) return false;
  // Registration comes last and is skipped when placing failed. Either failure falls through to
  // the discard below.
  if (PlaceDecoActor(actor, action, deco, name) && services.registerPilot && services.registerPilot(guid)) {
    return true;
  }
  // Never left behind half made.
  if (services.discardPilot) services.discardPilot(guid);
  return false;
}

}  // namespace skilllib
