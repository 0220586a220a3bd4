// The light that follows the local player's character: an effect among the
// world's particles kept at the character's "char_root".
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/WorldObjectSeams.h"

namespace {

constexpr const char* kSpotLightEffect = "e_spotlight";
constexpr const char* kSpotLightNode = "char_root";
// The world's object group of particles.
constexpr int32_t kParticleGroup = 12;

}  // namespace

void QdActor::CreateSpotLight() {
  IWorld* pkWorld = IWorld::GetCurrent();
  ActorServices& kServices = ActorServices::Get();
  if (pkWorld == nullptr || !kServices.particle) return;
  NiPointer<NiAVObject> spLight = kServices.particle(kSpotLightEffect);
  NiAVObject* pkRoot = FindByName(kSpotLightNode);
  if (spLight == nullptr || pkRoot == nullptr) return;
  const WorldObjectSeams& kSeams = worldobject::Seams();
  if (kSeams.followNode) kSeams.followNode(spLight, pkRoot);
  if (spLight->GetParent() == nullptr) pkWorld->AttachToObjectGroup(spLight, kParticleGroup);
  ReleaseSpotLight();
  m_spSpotLight = spLight;
}

// The world's particles would otherwise keep the light, and through it the
// node it follows, after the actor has gone.
void QdActor::ReleaseSpotLight() {
  if (m_spSpotLight == nullptr) return;
  if (NiNode* pkParent = m_spSpotLight->GetParent()) pkParent->DetachChild(m_spSpotLight);
  m_spSpotLight = nullptr;
}
