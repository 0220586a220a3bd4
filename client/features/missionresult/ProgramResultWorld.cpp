#include "client/features/missionresult/ProgramResultWorld.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

namespace {

constexpr float kResultSoundNear = 80.0f;
constexpr float kResultSoundFar = 180.0f;
constexpr const char* kFocusFilterTexture = "../Data/5_Effect/9_Tex/EF_blackBG.tga";

}  // namespace

bool ProgramResultWorld::IsLoaded() const { return QdWorld::GetWorld() != nullptr; }

float ProgramResultWorld::GetAccumTime() const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
}

bool ProgramResultWorld::IsGroundAttr(int32_t iMask) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsGroundAttr(iMask);
}

NiCamera* ProgramResultWorld::GetCamera() const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetCameraMan().GetCamera() : nullptr;
}

void ProgramResultWorld::SetCameraResultMode(bool bOn) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->GetCameraMan().SetResultMode(bOn);
}

void ProgramResultWorld::FadeFocusFilter(float fFromAlpha, float fToAlpha, float fSeconds) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  const bool bGoesAway = fToAlpha <= 0.0f;
  pkWorld->SetShowWorldFocusFilter(kFocusFilterTexture, fFromAlpha, fToAlpha, fSeconds, bGoesAway, false, false);
}

bool ProgramResultWorld::PlaySoundAtPlayer(const std::string& kId) {
  QdPilot* pkPilot = QdPilotMan::Get().GetPlayerPilot();
  auto* pkActor = pkPilot != nullptr ? dynamic_cast<QdActor*>(pkPilot->GetWorldObject()) : nullptr;
  if (pkActor == nullptr) return false;
  QdSoundMan::Instance().PlayAudioSourceByID(QdSoundMan::KIND_3D, kId, 0.0f, kResultSoundNear, kResultSoundFar,
                                             pkActor, nullptr, 1);
  return true;
}

NiPointer<NiAVObject> ProgramResultWorld::CreateEffect(const std::string& kId, float fScale) {
  NiPointer<QdParticle> spEffect = QdParticleMan::Instance().GetScaledParticle(kId, fScale);
  return NiPointer<NiAVObject>(static_cast<QdParticle*>(spEffect));
}
