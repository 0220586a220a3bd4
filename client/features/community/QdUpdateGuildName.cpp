/*
 * Goes from a world object through its actor and pilot to the player unit and, where the player's
 * guild matches the stored GUID, has the actor update its name.
 */
#include "client/features/community/QdUpdateGuildName.h"

#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "rules/player/QdPlayer.h"

namespace QdGuildMgrUtil {

bool QdUpdateGuildName::CheckObject(QdIWorldObject* pkObject) {
  auto* pkActor = dynamic_cast<QdActor*>(pkObject);
  QdPilot* pkPilot = pkActor != nullptr ? pkActor->GetQdPilot() : nullptr;
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(pkPilot != nullptr ? pkPilot->GetUnit() : nullptr);
  // A non-null player implies a non-null actor, so the actor needs no check of its own.
  if (pkPlayer != nullptr && pkPlayer->GetGuildGuid() == m_kGuild) pkActor->UpdateName(std::wstring());
  return false;
}

}  // namespace QdGuildMgrUtil
