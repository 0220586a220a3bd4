/*
 * Carries out the PvP game's requests on the running world: strongholds and love fences,
 * particles, actors, the camera and the map's link lines. Callers get the object through Current,
 * which gives this implementation unless Install has put another in its place. Objects are looked
 * up by name or GUID on each call, so nothing found is kept between calls. When the world or an
 * object is missing, the methods report false, -1 or an empty list, or do nothing.
 */
#include "client/features/pvp/QdPvPWorld.h"

#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiAVObject.h"

namespace {

// Not owned: nothing here deletes it, so whoever installs a world must keep it alive until it is
// replaced. Null selects the program's own.
IPvPWorld* g_pkInstalled = nullptr;

// The strongholds are the map's king-of-the-hill triggers and the
// love-mode objects its love fences, found by their ids.
QdTrigger* TriggerOf(const std::string& name, int32_t type) {
  QdWorld* world = QdWorld::GetWorld();
  QdTrigger* trigger = world != nullptr ? world->GetTrigger(name) : nullptr;
  // A trigger of another type with the same name counts as not found.
  return trigger != nullptr && trigger->GetTriggerType() == type ? trigger : nullptr;
}

std::vector<QdTrigger*> TriggersOf(int32_t type) {
  std::vector<QdTrigger*> triggers;
  if (QdWorld* world = QdWorld::GetWorld()) {
    for (const auto& [id, trigger] : world->GetTriggers()) {
      if (trigger != nullptr && trigger->GetTriggerType() == type) triggers.push_back(trigger);
    }
  }
  return triggers;
}

// Null when the character has no actor or it is not a QdActor.
QdActor* PvPActorOf(const Kt::GUID& character) { return dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(character)); }

}  // namespace

IPvPWorld& IPvPWorld::Current() {
  // Built on the first call and kept until the program ends.
  static QdPvPWorld s_kProgramWorld;
  return g_pkInstalled != nullptr ? *g_pkInstalled : s_kProgramWorld;
}

// Returns the world installed before, so the caller can put it back afterwards; null returns to
// the program's own.
IPvPWorld* IPvPWorld::Install(IPvPWorld* world) {
  IPvPWorld* before = g_pkInstalled;
  g_pkInstalled = world;
  return before;
}

bool QdPvPWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

IPvPWorld::StrongholdLinks QdPvPWorld::GetStrongholdLinks() const {
  StrongholdLinks links;
  for (const QdTrigger* stronghold : TriggersOf(QdTrigger::TRIGGER_KING_OF_HILL)) {
    links.emplace_back(stronghold->GetID(), stronghold->GetLinkList());
  }
  return links;
}

bool QdPvPWorld::FindObjectPosition(const std::string& name, NiPoint3& out) const {
  QdWorld* world = QdWorld::GetWorld();
  if (world == nullptr) return false;
  // World objects take precedence; a trigger of that name is tried only when none is found, and it
  // needs a node to have a position.
  if (const QdIWorldObject* object = world->FindObjectByName(name.c_str())) {
    out = object->GetWorldTranslate();
    return true;
  }
  const QdTrigger* trigger = world->GetTrigger(name);
  const NiAVObject* node = trigger != nullptr ? trigger->GetTriggerNode() : nullptr;
  if (node == nullptr) return false;
  out = node->GetWorldTranslate();
  return true;
}

// On false, out keeps the caller's value.
bool QdPvPWorld::GetStrongholdState(const std::string& name, int32_t& out) const {
  const QdTrigger* stronghold = TriggerOf(name, QdTrigger::TRIGGER_KING_OF_HILL);
  if (stronghold == nullptr) return false;
  out = stronghold->GetInitObjectTeam();
  return true;
}

bool QdPvPWorld::SetStrongholdState(const std::string& name, int32_t state) {
  QdTrigger* stronghold = TriggerOf(name, QdTrigger::TRIGGER_KING_OF_HILL);
  if (stronghold == nullptr) return false;
  stronghold->SetInitObjectTeam(state);
  return true;
}

int32_t QdPvPWorld::AttachParticle(const std::string& particle, const NiPoint3& at) {
  QdWorld* world = QdWorld::GetWorld();
  if (world == nullptr) return -1;
  NiPointer<QdParticle> effect = QdParticleMan::Instance().GetScaledParticle(particle, 1.0f);
  if (effect == nullptr) return -1;
  const int32_t slot = world->AttachParticle(effect, at, 0.0f);
  // The world did not take the effect, so it is released here. Otherwise the returned slot is what
  // DetachParticle needs to remove it.
  if (slot == -1) QdIWorldObject::ReleaseAttached(effect, true);
  return slot;
}

void QdPvPWorld::DetachParticle(int32_t slot) {
  if (QdWorld* world = QdWorld::GetWorld()) world->DetachParticle(slot);
}

void QdPvPWorld::SetLoveObjectState(int32_t number, uint8_t state) {
  for (QdTrigger* fence : TriggersOf(QdTrigger::TRIGGER_LOVE_FENCE)) {
    // Only the first fence with this number is switched; any state other than 0 turns it on.
    if (fence->GetInitObjectNo() == number) {
      fence->SetLoveFence(state != 0);
      return;
    }
  }
}

bool QdPvPWorld::FollowWithCamera(const Kt::GUID* character) {
  QdWorld* world = QdWorld::GetWorld();
  QdIWorldObject* object =
      character != nullptr ? QdPilotMan::Get().FindActor(*character) : QdPilotMan::Get().GetPlayerActor();
  auto* actor = dynamic_cast<QdActor*>(object);
  if (world == nullptr || actor == nullptr) return false;
  world->GetCameraMan().SetCameraMode(1, actor, nullptr);
  return true;
}

bool QdPvPWorld::MoveToSpawn(const Kt::GUID& character, const std::string& spawn) {
  QdWorld* world = QdWorld::GetWorld();
  QdActor* actor = PvPActorOf(character);
  NiPoint3 at;
  // The position is used only after the spawn was found, so an unknown name leaves the actor in
  // place.
  if (world == nullptr || actor == nullptr || !world->FindSpawnLoc(spawn.c_str(), at)) return false;
  actor->SetPosition(at);
  return true;
}

bool QdPvPWorld::PlayAction(const Kt::GUID& character, const std::string& action, bool replaceCurrent) {
  QdActor* actor = PvPActorOf(character);
  if (actor == nullptr) return false;
  // A running action is cancelled in favour of the new one. Without replaceCurrent, or with
  // nothing running, the new action is reserved instead.
  if (const QdAction* current = replaceCurrent ? actor->GetAction() : nullptr) {
    actor->CancelAction(current->GetActionNo(), current->GetActionInstanceID(), action, false);
  } else {
    actor->ReserveTransitAction(action, 0);
  }
  return true;
}

void QdPvPWorld::SaveCameraPosition() {
  if (QdWorld* world = QdWorld::GetWorld()) world->GetCameraMan().SaveCameraPos();
}

void QdPvPWorld::RedrawStrongholdLinks(const std::vector<SPvPStrongholdLink>& links) {
  QdUIScene* scene = CurrentUIScene();
  // The lines are drawn on the whole map only; without a scene or that map the call has no effect.
  if (auto* bigMap = scene != nullptr ? dynamic_cast<QdAlwaysMiniMap*>(scene->FindMiniMap("MiniMap_Whole")) : nullptr) {
    bigMap->UpdatePvPLinkLines(links);
  }
}
