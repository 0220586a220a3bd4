#include "client/features/pvp/QdPvPWorld.h"

#include "base/text/GUID.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/ui/QdUIScene.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/QdAction.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/objects/ILoveModeObject.h"
#include "client/world/objects/IStrongholdObject.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

IPvPWorld* g_pkInstalled = nullptr;

IStrongholdObject* StrongholdNamed(const std::string& name) {
  QdWorld* world = QdWorld::GetWorld();
  return dynamic_cast<IStrongholdObject*>(world != nullptr ? world->FindObjectByName(name.c_str()) : nullptr);
}

QdActor* ActorOf(const Kt::GUID& character) { return dynamic_cast<QdActor*>(QdPilotMan::Get().FindActor(character)); }

QdWorld::ObjectMap ObjectsOfKind(int32_t kind) {
  QdWorld::ObjectMap objects;
  if (QdWorld* world = QdWorld::GetWorld()) world->GetObjectsByKind(kind, objects);
  return objects;
}

}  // namespace

IPvPWorld& IPvPWorld::Current() {
  static QdPvPWorld s_kProgramWorld;
  return g_pkInstalled != nullptr ? *g_pkInstalled : s_kProgramWorld;
}

IPvPWorld* IPvPWorld::Install(IPvPWorld* world) {
  IPvPWorld* before = g_pkInstalled;
  g_pkInstalled = world;
  return before;
}

bool QdPvPWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

IPvPWorld::StrongholdLinks QdPvPWorld::GetStrongholdLinks() const {
  StrongholdLinks links;
  for (const auto& [guid, object] : ObjectsOfKind(IStrongholdObject::kObjectKind)) {
    const auto* stronghold = dynamic_cast<const IStrongholdObject*>(static_cast<QdIWorldObject*>(object));
    const char* name = object->GetName();
    if (stronghold != nullptr && name != nullptr) links.emplace_back(name, stronghold->GetLinkedNames());
  }
  return links;
}

bool QdPvPWorld::FindObjectPosition(const std::string& name, NiPoint3& out) const {
  QdWorld* world = QdWorld::GetWorld();
  QdIWorldObject* object = world != nullptr ? world->FindObjectByName(name.c_str()) : nullptr;
  if (object == nullptr) return false;
  out = object->GetWorldTranslate();
  return true;
}

bool QdPvPWorld::GetStrongholdState(const std::string& name, int32_t& out) const {
  const IStrongholdObject* stronghold = StrongholdNamed(name);
  if (stronghold == nullptr) return false;
  out = stronghold->GetStateValue();
  return true;
}

bool QdPvPWorld::SetStrongholdState(const std::string& name, int32_t state) {
  IStrongholdObject* stronghold = StrongholdNamed(name);
  if (stronghold == nullptr) return false;
  stronghold->SetStateValue(state);
  return true;
}

int32_t QdPvPWorld::AttachParticle(const std::string& particle, const NiPoint3& at) {
  QdWorld* world = QdWorld::GetWorld();
  if (world == nullptr) return -1;
  NiPointer<QdParticle> effect = QdParticleMan::Instance().GetScaledParticle(particle, 1.0f);
  if (effect == nullptr) return -1;
  const int32_t slot = world->AttachParticle(effect, at, 0.0f);
  if (slot == -1) QdIWorldObject::ReleaseAttached(effect, true);
  return slot;
}

void QdPvPWorld::DetachParticle(int32_t slot) {
  if (QdWorld* world = QdWorld::GetWorld()) world->DetachParticle(slot);
}

void QdPvPWorld::SetLoveObjectState(int32_t number, uint8_t state) {
  for (const auto& [guid, object] : ObjectsOfKind(ILoveModeObject::kObjectKind)) {
    auto* love = dynamic_cast<ILoveModeObject*>(static_cast<QdIWorldObject*>(object));
    if (love != nullptr && love->GetObjectNo() == number) {
      love->SetObjectState(state);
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
  QdActor* actor = ActorOf(character);
  NiPoint3 at;
  if (world == nullptr || actor == nullptr || !world->FindSpawnLoc(spawn.c_str(), at)) return false;
  actor->SetPosition(at);
  return true;
}

bool QdPvPWorld::PlayAction(const Kt::GUID& character, const std::string& action, bool replaceCurrent) {
  QdActor* actor = ActorOf(character);
  if (actor == nullptr) return false;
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
  if (auto* bigMap = scene != nullptr ? dynamic_cast<QdAlwaysMiniMap*>(scene->FindMiniMap("MiniMap_Whole")) : nullptr) {
    bigMap->UpdatePvPLinkLines(links);
  }
}
