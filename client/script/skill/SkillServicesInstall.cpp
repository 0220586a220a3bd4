// The skill library's outside services in the running client: the camera
// globals, the full actor, the pilot registry, the world and the network.
#include <string>

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/InterfaceText.h"
#include "client/script/actor/lwPilotMethods.h"
#include "client/script/feature/CameraGlobals.h"
#include "client/script/skill/SkillCombo.h"
#include "client/script/skill/SkillGlobals.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/skill/SkillViewServices.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/actions/QdActionTargetInfo.h"
#include "client/world/objects/ClientServices.h"
#include "rules/units/CUnit.h"

namespace {

// Used by the addToWorld hook alone; addObjectToWorld gets its group from the caller.
constexpr int32_t kDecoActorGroup = 9;
constexpr uint32_t kUnitEntity = 0x100;
// Weapon sounds of hits are of kind 1, at the table's volume.
constexpr int32_t kHitWeaponSound = 1;
// The looking directions an actor turns to: the front and the back.
constexpr uint8_t kLookFront = 4;
constexpr uint8_t kLookBack = 8;

// Gives null for a null actor as well as for one that is not a QdActor. The hooks below test the
// result, which turns a call on such an actor into a no-op or into false or a zero vector.
QdActor* Full(IActionActor* actor) { return dynamic_cast<QdActor*>(actor); }

// Shared by newPilot and newEntityPilot. An entity also gets its unit here, before its actor is
// handed out; a plain pilot is returned without that step.
IActionActor* NewPilotActor(const Kt::GUID& guid, int32_t classNo, bool entity) {
  QdPilot* pilot = QdPilotMan::Get().NewPilot(guid, classNo, 0, nullptr);
  if (pilot == nullptr) return nullptr;
  if (entity) lwPilotMethods::SetUnit(lwPilot(pilot), lwGUID(guid), kUnitEntity, 1, 1, 0);
  return pilot->GetActor();
}

// Position is taken by value because the record carries a pointer to it. That pointer refers to
// this function's own copy and is valid only until the return. False means no world, an actor that
// is not a QdActor, or a refusal by the world.
bool AddToWorld(const Kt::GUID& guid, IActionActor* actor, NiPoint3 position, int32_t group) {
  QdWorld* world = QdWorld::GetWorld();
  QdActor* full = Full(actor);
  if (world == nullptr || full == nullptr) return false;
  QdWorld::SAddObjectInfo info;
  info.kGuid = guid;
  info.pkObject = full;
  info.pkPosition = &position;
  info.iGroup = group;
  return world->AddObject(info);
}

// The actor's trails, weapon models and sounds, its looking direction, its
// caller and its effects.
void InstallActorLookServices(SkillServices& s) {
  s.startTrail = [](IActionActor* actor, int32_t trail, const std::string& texture, int32_t totalMs, int32_t brightMs) {
    if (QdActor* full = Full(actor)) full->StartTrail(trail, texture, totalMs, brightMs);
  };
  s.endTrail = [](IActionActor* actor, int32_t trail) {
    if (QdActor* full = Full(actor)) full->EndTrail(trail);
  };
  s.changeItemModel = [](IActionActor* actor, int32_t part, const std::string& path) {
    if (QdActor* full = Full(actor)) full->ChangeItemModel(part, path);
  };
  s.restoreItemModel = [](IActionActor* actor, int32_t part) {
    if (QdActor* full = Full(actor)) full->RestoreItemModel(part);
  };
  // At the shape the target info names.
  s.playWeaponSound = [](IActionActor* target, IActionActor* caster, const std::string& name,
                         const QdActionTargetInfo& info) {
    // Only the target is checked; a caster that is not a QdActor is passed on as null.
    if (QdActor* full = Full(target)) full->PlayWeaponSound(kHitWeaponSound, Full(caster), name, 0.0f, &info.kResult);
  };
  // As the actor script's SeeFront with the flag and at once.
  s.seeFront = [](IActionActor* actor, bool back) {
    // True picks kLookBack and false kLookFront, so InitSeeFront, which passes true, turns the
    // actor to direction 8.
    if (QdActor* full = Full(actor)) full->SetLookingDirection(back ? kLookBack : kLookFront, true);
  };
  s.clearActionState = [](IActionActor* actor) {
    if (QdActor* full = Full(actor)) full->ClearActionState();
  };
  // The caller is kept on the unit, so an actor without a unit is left as it is.
  s.setCaller = [](IActionActor* actor, const Kt::GUID& caller) {
    const QdActor* full = Full(actor);
    if (CUnit* unit = full != nullptr ? full->GetUnit() : nullptr) unit->SetCaller(caller);
  };
  // False can mean that the effect is absent, but also that there is no full actor or no unit to
  // ask.
  s.hasEffect = [](IActionActor* actor, int32_t effectNo) {
    const QdActor* full = Full(actor);
    const CUnit* unit = full != nullptr ? full->GetUnit() : nullptr;
    return unit != nullptr && unit->GetEffect(effectNo, true) != nullptr;
  };
}

// Each hook resolves the actor anew when it is called and keeps no pointer between calls.
void InstallActorServices(SkillServices& s) {
  s.animSpeedInPeriod = [](IActionActor* actor, float speed, int32_t ms) {
    if (QdActor* full = Full(actor)) full->SetAnimSpeedInPeriod(speed, ms);
  };
  s.actionToggleState = [](IActionActor* actor, int32_t actionNo) {
    const QdActor* full = Full(actor);
    return full != nullptr && full->GetActionToggleState(actionNo);
  };
  // The variable other just fills the second argument; its value is dropped and the return value
  // alone is the answer.
  s.isInCoolTime = [](IActionActor* actor, int32_t skillNo) {
    bool other = false;
    const QdActor* full = Full(actor);
    return full != nullptr && full->IsInCoolTime(skillNo, other);
  };
  s.hideNameTitle = [](IActionActor* actor, bool hide) {
    if (QdActor* full = Full(actor)) full->SetHideNameTitle(hide);
  };
  // Shows the title whatever its state was before; no earlier state is remembered, so nested hides
  // are not counted.
  s.restoreNameTitle = [](IActionActor* actor) {
    if (QdActor* full = Full(actor)) full->SetHideNameTitle(false);
  };
  s.lockBidirection = [](IActionActor* actor, bool locked) {
    if (QdActor* full = Full(actor)) full->SetLockBidirection(locked);
  };
  s.clearIgnoreEffects = [](IActionActor* actor) {
    if (QdActor* full = Full(actor)) full->ClearIgnoreEffectList();
  };
  // The combo functions are stored directly, without a wrapper, so their signatures must stay
  // convertible to those of the hooks.
  s.comboEnter = skilllib::EnterCombo;
  s.comboEvent = skilllib::ComboEvent;
  s.comboCleanUp = skilllib::CleanUpCombo;
  s.comboUpdate = skilllib::UpdateCombo;
  // The fallback is a vector of length 0, not a unit vector, so a caller that divides by the
  // length has to expect it.
  s.directionVector = [](IActionActor* actor, uint8_t bits) {
    const QdActor* full = Full(actor);
    return full != nullptr ? full->GetDirectionVector(bits) : NiPoint3(0.0f, 0.0f, 0.0f);
  };
  InstallActorLookServices(s);
}

void InstallWorldServices(SkillServices& s) {
  s.quakeCamera = [](float duration, float factor, int32_t type, float frequency, int32_t count) {
    CameraGlobals::QuakeCamera(duration, factor, type, frequency, count);
  };
  s.setCameraZoom = [](float zoom) { QdCameraMan::SetCameraZoom(zoom); };
  s.randomInRange = [](int32_t low, int32_t high) { return Kt::RandomInRange(low, high); };
  // The packet arrives const, so SendPacket is given a local copy.
  s.send = [](const Kt::Stream& packet) {
    Kt::Stream copy(packet);
    client::SendPacket(copy);
  };
  // The current world is looked up at each call, since it is null while no world is loaded; the
  // request is then dropped and not queued for later.
  s.removeOnNextUpdate = [](const Kt::GUID& guid) {
    if (IActionWorld* world = IActionWorld::GetCurrentActionWorld()) world->RemoveObjectOnNextUpdate(guid);
  };
  // The three numbers are the same for every sound played through this hook; callers choose only
  // the sound and the place.
  s.playSoundAt = [](const std::string& sound, const NiPoint3& at) {
    if (IActionWorld* world = IActionWorld::GetCurrentActionWorld()) world->PlaySoundAt(sound, at, 0.0f, 80.0f, 100.0f);
  };
  // The skill library's notices: chat mode 2, both line flags set.
  s.chatLogText = [](int32_t textNo) {
    // The seam is tested first because calling an empty std::function throws. The text is looked
    // up only once there is somewhere to show it.
    if (ActionSeams::Get().addModeChatLine) ActionSeams::Get().addModeChatLine(TTW(textNo), 2, true, true);
  };
  s.singleMode = [] { return ActionSeams::SingleMode(); };
  // The pilot is always the local player's, which is why the hook takes no actor.
  s.broadcastMoveDirection = [](uint8_t bits) {
    QdPilotMan& pilots = QdPilotMan::Get();
    pilots.BroadcastDirection(pilots.GetPlayerPilot(), bits);
  };
}

void InstallPilotServices(SkillServices& s) {
  s.newPilot = [](const Kt::GUID& guid, int32_t classNo) { return NewPilotActor(guid, classNo, false); };
  s.newEntityPilot = [](const Kt::GUID& guid, int32_t classNo) { return NewPilotActor(guid, classNo, true); };
  // A skill actor shows at once: no smooth fade-in.
  s.addObjectToWorld = [](const Kt::GUID& guid, IActionActor* actor, const NiPoint3& at, int32_t group) {
    // Set before the actor is added, so the world already receives it with the smooth show off.
    // The setting stays even if the world then refuses the actor.
    if (QdActor* full = Full(actor)) full->SetUseSmoothShow(0.0f);
    return AddToWorld(guid, actor, at, group);
  };
  // The object is added under the GUID of the actor's own pilot, so the actor must already have
  // its pilot when this is called.
  s.addToWorld = [](IActionActor* actor, const NiPoint3& at) {
    return actor != nullptr && AddToWorld(actor->GetPilotGuid(), actor, at, kDecoActorGroup);
  };
  s.setUnderMyControl = [](IActionActor* actor, bool mine) {
    if (QdActor* full = Full(actor)) full->SetUnderMyControl(mine);
  };
  // Adds nothing itself: it looks the pilot up by GUID and answers whether the manager knows it.
  s.registerPilot = [](const Kt::GUID& guid) {
    QdPilot* pilot = QdPilotMan::Get().FindPilot(guid);
    return pilot != nullptr;
  };
  // Takes the GUID and not the actor, so it also serves when the actor never reached the world.
  s.discardPilot = [](const Kt::GUID& guid) { QdPilotMan::Get().RemovePilot(guid); };
}

}  // namespace

// Fills the shared table in place, so a second call simply sets the same hooks again. The view
// services come last; a hook they also set would replace the one from the groups before. Skill
// code that runs before this call meets empty hooks.
void InstallSkillServices() {
  SkillServices& services = SkillServices::Get();
  InstallActorServices(services);
  InstallWorldServices(services);
  InstallPilotServices(services);
  InstallSkillViewServices(services);
}
