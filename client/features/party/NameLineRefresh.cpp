/*
 * Looks a character up in the loaded world and, if the object is an actor, calls UpdateName with
 * an empty string.
 */
#include "client/features/party/NameLineRefresh.h"

#include <string>

#include "client/actor/QdActor.h"
#include "client/world/QdWorld.h"

void RefreshNameLineOf(const Kt::GUID& kCharGuid) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || kCharGuid.IsNull()) return;
  if (auto* pkActor = dynamic_cast<QdActor*>(pkWorld->FindObject(kCharGuid))) pkActor->UpdateName(std::wstring());
}
