/*
 * Plays a positioned sound at the local player's actor and tells the caller whether there was an
 * actor to play it at.
 */
#include "client/features/gamewindows/PlayerActorSound.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/sound/QdSoundMan.h"

namespace {

constexpr float kPlayerSoundNear = 80.0f;
constexpr float kPlayerSoundFar = 180.0f;

}  // namespace

bool PlaySoundAtPlayerActor(const std::string& kId) {
  QdPilot* pkPilot = QdPilotMan::Get().GetPlayerPilot();
  // One null check below covers three cases: no pilot, a pilot without a world object, and an
  // object that is not a QdActor.
  auto* pkActor = pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkActor == nullptr) return false;
  QdSoundMan::Instance().PlayAudioSourceByID(QdSoundMan::KIND_3D, kId, 0.0f, kPlayerSoundNear, kPlayerSoundFar, pkActor,
                                             nullptr, 1);
  return true;
}
