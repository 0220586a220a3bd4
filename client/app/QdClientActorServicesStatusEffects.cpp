// The actors' status effects go to the status-effect manager through the
// faces the program's status-effect world keeps for their pilots.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientActorServices.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddArg.h"
#include "rules/units/CUnit.h"

namespace {

// The result can be null, so a caller that needs the pilot itself tests it first.
IStatusEffectPilot* EffectPilotOf(const QdActor* pkActor) {
  return QdClientStatusEffectWorld::Instance().PilotOf(pkActor);
}

QdStatusEffectMan& EffectMan() { return QdStatusEffectMan::Instance(); }

}  // namespace

void InstallStatusEffectActorServices(ActorServices& kServices) {
  // The answer comes from looking the effect up on the unit after the add, not from the add
  // itself, so an effect the unit already carried can also give true. Without a pilot or a unit it
  // is false.
  kServices.addStatusEffect = [](QdActor* pkActor, int32_t iEffectNo, int32_t iValue) {
    IStatusEffectPilot* pkPilot = EffectPilotOf(pkActor);
    if (pkPilot == nullptr) return false;
    EffectMan().AddStatusEffect(pkPilot, nullptr, 0, iEffectNo, iValue, false, true, 0, 0, 0, 0, nullptr);
    CUnit* pkUnit = pkPilot->GetUnit();
    return pkUnit != nullptr && pkUnit->GetEffectMgr().FindEffect(iEffectNo, true) != nullptr;
  };
  // Gives the manager's result, or -1 for an actor without a pilot; the filled argument is then
  // dropped and the manager is not called.
  kServices.addStatusEffectByName = [](QdActor* pkActor, const std::string& kName) {
    SStatusEffectAddArg kArg;
    kArg.pkPilot = EffectPilotOf(pkActor);
    kArg.pkCaster = kArg.pkPilot;  // the actor's own effect: it casts it on itself
    kArg.kDefinitionID = kName;
    kArg.bNewlyAdded = true;
    return kArg.pkPilot != nullptr ? EffectMan().AddStatusEffectToActor(kArg) : -1;
  };
  kServices.removeStatusEffect = [](QdActor* pkActor, int32_t iInstance) {
    EffectMan().RemoveStatusEffectFromActor2(EffectPilotOf(pkActor), iInstance);
  };
  kServices.removeAllStatusEffects = [](QdActor* pkActor) {
    EffectMan().RemoveAllStatusEffect(EffectPilotOf(pkActor), false);
  };
  // Takes the GUID rather than the actor, so reservations can be dropped without a pilot to look
  // up.
  kServices.dropReservedEffects = [](const Kt::GUID& kGuid) { EffectMan().ClearReservedEffects(kGuid); };
  kServices.applyReservedEffects = [](QdActor* pkActor) { EffectMan().ProcessReservedEffects(EffectPilotOf(pkActor)); };
  kServices.reAddEveryEffect = [](QdActor* pkActor) {
    if (IStatusEffectPilot* pkPilot = EffectPilotOf(pkActor)) EffectMan().ReAddEveryEffect(pkPilot);
  };
  // Only the installed world holds faces; at exit it may be gone already.
  kServices.forgetEffectPilot = [](const Kt::GUID& kGuid) {
    // Asks for the current world instead of Instance(): the cast gives null both when none is set
    // and when it is of another class, and then nothing is forgotten.
    if (auto* pkWorld = dynamic_cast<QdClientStatusEffectWorld*>(IStatusEffectWorld::GetCurrent())) {
      pkWorld->ForgetPilot(kGuid);
    }
  };
}
