// The player's actor and the actor of its sub-player.
#include "client/actor/QdActor.h"
#include "rules/player/QdPlayer.h"

namespace {

bool HasSubPlayerClass(int32_t iClass) { return iClass == 52 || iClass == 54 || iClass == 56 || iClass == 58; }

}  // namespace

IActionActor* QdActor::GetSubPlayer() const {
  const auto* pkPlayer = dynamic_cast<const QdPlayer*>(GetUnit());
  if (pkPlayer == nullptr || !HasSubPlayerClass(GetAbil(2))) return nullptr;
  return FindRegisteredActor(pkPlayer->GetSubPlayerGuid());
}
