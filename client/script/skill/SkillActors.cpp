/*
 * Looks up actors by pilot GUID; a missing registry and the null GUID both give null, so callers
 * test only once.
 */
#include "client/script/skill/SkillActors.h"

#include "client/world/actions/IPilotRegistry.h"

namespace skilllib {

IActionActor* FindActorOf(const Kt::GUID& guid) {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return registry != nullptr && !guid.IsNull() ? registry->FindActor(guid) : nullptr;
}

}  // namespace skilllib
