#include "client/features/dispatch/DispatchWorld.h"

#include "client/actor/QdActor.h"
#include "client/net/ports/ScriptObject.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"

// The world has no script class yet: scripts receive nil.
ScriptObject DispatchWorld::ScriptValue() { return ScriptObject(); }

int32_t DispatchWorld::GetMapNo() { return m_pkWorld->GetMapNo(); }

void DispatchWorld::RemoveObjectOnNextUpdate(const Kt::GUID& guid) { m_pkWorld->RemoveObjectOnNextUpdate(guid); }

void DispatchWorld::RemoveObject(const Kt::GUID& guid) { m_pkWorld->RemoveObject(guid, false); }

namespace {

// The kind that asks the world for objects of every kind.
constexpr int32_t kEveryKind = 13;

}  // namespace

void DispatchWorld::ReequipAllActors() {
  QdWorld::ObjectMap objects;
  m_pkWorld->GetObjectsByKind(kEveryKind, objects);
  for (const auto& entry : objects) {
    QdIWorldObject* object = entry.second;
    if (auto* actor = dynamic_cast<QdActor*>(object)) actor->EquipAllItem();
  }
}

bool DispatchWorld::SetTriggerEnable(const std::string& id, uint8_t enable) {
  QdTrigger* trigger = m_pkWorld->GetTrigger(id);
  if (trigger == nullptr) return false;
  trigger->SetEnable(enable != 0);
  return true;
}
