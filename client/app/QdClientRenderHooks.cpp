#include "client/app/QdClientRenderHooks.h"

#include <string>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "client/world/render/RegisterActorGeometry.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

// The engine's zero tolerance of the screen projection of actors.
constexpr float kScreenEpsilon = 0.001f;

// Particles drawn with the actor's own scene rather than in the overlay pass.
bool IsLateDrawParticle(NiAVObject* pkObject) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  return pkObject != nullptr && kSeams.isEffect && kSeams.isEffect(pkObject) && kSeams.isEffectZTest &&
         kSeams.isEffectZTest(pkObject);
}

// x and y across the view from 0 to 1, z the depth from the near plane (0)
// to the far one (1); false without the world's camera.
bool ScreenPosition(const NiPoint3& kPoint, NiPoint3& kScreen) {
  const IWorld* pkWorld = IWorld::GetCurrent();
  const NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCamera() : nullptr;
  if (pkCamera == nullptr) return false;
  // Behind the eye every coordinate is the largest float: far off the view.
  pkCamera->ProjectWorldPointDepth(kPoint, kScreen.x, kScreen.y, kScreen.z, kScreenEpsilon);
  return true;
}

// The actor and its late-drawn particles, culled into one set for the
// frame's camera and handed to the drawing chain's accumulator; nothing
// while the chain is off. The particles stay hidden in the scene graph
// outside this drawing.
void DrawActor(QdActor* pkActor) {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  NiCamera* pkCamera = pkRenderer != nullptr ? pkRenderer->GetCamera() : nullptr;
  if (pkActor == nullptr || pkCamera == nullptr) return;
  NiVisibleArray& kVisible = pkRenderer->GetVisibleArray();
  pkRenderer->CullScene(pkCamera, pkActor, kVisible, true);
  for (const auto& kEntry : pkActor->GetAttachedObjects()) {
    NiAVObject* pkParticle = kEntry.second;
    if (!IsLateDrawParticle(pkParticle)) continue;
    pkParticle->SetAppCulled(false);
    pkRenderer->CullScene(pkCamera, pkParticle, kVisible, false);
    pkParticle->SetAppCulled(true);
  }
  if (kVisible.GetCount() != 0) Lumvexa::Renderer::RegisterActorGeometry(pkRenderer, pkActor->QueryFlag());
}

}  // namespace

void InstallClientRenderHooks() {
  ActorServices& kServices = ActorServices::Get();
  // The cache holds the texture, so the bare pointer outlives the call.
  kServices.texture = [](const std::string& kFile) -> NiTexture* { return QdNifMan::Instance().GetTexture(kFile); };
  kServices.screenPosition = ScreenPosition;
  kServices.drawActor = DrawActor;
  kServices.isLateDraw = IsLateDrawParticle;
  // The renderer keeps no setting of its own for the flags: every refresh
  // of them passes false.
  kServices.refreshRenderFlags = [](NiAVObject* pkRoot) { UpdateGeometryFlagsRecursive(pkRoot, false); };
  worldobject::Seams().updateGeometryFlags = UpdateGeometryFlagsRecursive;
  worldobject::Seams().regroupGeometry = RegroupSubtreeGeometry;
}
