#include "client/features/missionresult/ProgramResultWorld.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/gamewindows/PlayerActorSound.h"
#include "client/ui/QdBalloonMan.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

namespace {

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

void ProgramResultWorld::RemoveGradeMonsters(int32_t iGrade) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->RemoveAllGradeMonster(iGrade);
}

// The screen balloon manager keeps the actors' talk balloons only.
void ProgramResultWorld::CloseTextBalloons() { g_kBalloonMan2D.ExpireAll(); }

void ProgramResultWorld::EnableTextBalloons(bool bOn) { g_kBalloonMan2D.SetVisible(bOn); }

NiCamera* ProgramResultWorld::GetCamera() const {
  QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr ? pkWorld->GetCameraMan().GetCamera() : nullptr;
}

// A quake under way is ended first, so the camera stands where it was put
// when the screen takes it.
void ProgramResultWorld::SetCameraResultMode(bool bOn) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  if (bOn) pkWorld->GetCameraMan().StopQuake();
  pkWorld->GetCameraMan().SetInputLock(bOn);
}

void ProgramResultWorld::FadeFocusFilter(float fFromAlpha, float fToAlpha, float fSeconds) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return;
  const bool bGoesAway = fToAlpha <= 0.0f;
  // Drawn behind the world's objects: the screen darkens the map, not the
  // actors it shows; the world background is not kept while opaque.
  pkWorld->SetShowWorldFocusFilter(kFocusFilterTexture, fFromAlpha, fToAlpha, fSeconds, bGoesAway, true, false);
}

bool ProgramResultWorld::PlaySoundAtPlayer(const std::string& kId) { return PlaySoundAtPlayerActor(kId); }

NiPointer<NiAVObject> ProgramResultWorld::CreateEffect(const std::string& kId, float fScale) {
  NiPointer<QdParticle> spEffect = QdParticleMan::Instance().GetScaledParticle(kId, fScale);
  return NiPointer<NiAVObject>(static_cast<QdParticle*>(spEffect));
}
