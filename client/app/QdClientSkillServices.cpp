#include "client/app/QdClientSkillServices.h"

#include "client/actor/QdActor.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/script/skill/SkillServices.h"
#include "client/script/values/lwActor.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"

namespace {

// Type 7 looks for the ground this far below its point, among static shapes.
constexpr float kGroundSearch = 1000.0f;
constexpr int32_t kStaticShapes = 1;
constexpr int32_t kEveryGroup = -1;

NiPointer<QdParticle> SkillParticle(const std::string& kID, float fScale) {
  return QdParticleMan::Instance().GetScaledParticle(kID, fScale);
}

NiAVObject* ModelNode(QdActor& kActor, const std::string& kNode) {
  NiAVObject* pkRoot = kActor.GetNIFRoot();
  return pkRoot != nullptr ? pkRoot->FindByName(NiFixedString(kNode.c_str())) : nullptr;
}

NiMatrix3 NodeWorldRotation(QdActor& kActor, const std::string& kNode) {
  NiAVObject* pkNode = ModelNode(kActor, kNode);
  return pkNode != nullptr ? pkNode->GetWorldRotate() : NiMatrix3::IDENTITY;
}

// A hand turns as its parent's "char_root" does. A parent without the node
// leaves the hand as it is: no rotation at all would flatten its model.
void TurnLikeRoot(IActionActor* pkHand, IActionActor* pkParent) {
  auto* pkHandActor = dynamic_cast<QdActor*>(pkHand);
  auto* pkParentActor = dynamic_cast<QdActor*>(pkParent);
  NiAVObject* pkNode = pkParentActor != nullptr ? ModelNode(*pkParentActor, "char_root") : nullptr;
  if (pkHandActor == nullptr || pkNode == nullptr) return;
  NiQuaternion kRotation;
  kRotation.FromRotation(pkNode->GetWorldRotate());
  pkHandActor->SetRotate(kRotation, false);
}

// A particle refused by its owner goes to the deletion worker.
bool OnActor(QdActor& kActor, int32_t iSlot, const NiPoint3& kPoint, const std::string& kID, float fScale,
             const NiMatrix3& kRotation) {
  NiPointer<QdParticle> spParticle = SkillParticle(kID, fScale);
  if (spParticle == nullptr) return false;
  spParticle->SetRotate(kRotation);
  if (kActor.AttachToPoint(iSlot, kPoint, spParticle)) return true;
  QdIWorldObject::ReleaseAttached(spParticle, true);
  return false;
}

// Type 5 stands unturned; a scale not above 0 leaves the effect its own size.
bool InWorldUnturned(const NiPoint3& kPoint, const std::string& kID, float fScale) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  return lwWorld(pkWorld).AttachParticleSWithRotate(kID.c_str(), lwPoint3(kPoint), fScale, lwPoint3(), 0.0f) >= 0;
}

// Types 6 and 7 turn with a node; a scale not above 0 counts as 1.0.
bool InWorldTurned(const NiPoint3& kPoint, const std::string& kID, float fScale, const NiMatrix3& kRotation) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return false;
  NiQuaternion kTurn;
  kTurn.FromRotation(kRotation);
  return lwWorld(pkWorld).AttachParticleWithRotation(kID.c_str(), lwPoint3(kPoint), lwQuaternion(kTurn), fScale,
                                                     0.0f);
}

// Types 2 and 3 stay on the actor, rotated by its node or its caller; 5 to
// 7 go into the world, 7 onto the ground below its point.
bool PlaceEffect(IActionActor* pkActionActor, int32_t iType, int32_t iSlot, const std::string& kNode,
                 const NiPoint3& kPoint, const std::string& kID, float fScale) {
  auto* pkActor = dynamic_cast<QdActor*>(pkActionActor);
  if (pkActor == nullptr) return false;
  switch (iType) {
    case 2:
      return OnActor(*pkActor, iSlot, kPoint, kID, fScale, NodeWorldRotation(*pkActor, kNode));
    case 3: {
      const auto* pkCaller = dynamic_cast<const QdActor*>(pkActor->GetCallerActor());
      if (pkCaller == nullptr) return false;
      return OnActor(*pkActor, iSlot, kPoint, kID, fScale, pkCaller->NiAVObject::GetRotate());
    }
    case 5:
      return InWorldUnturned(kPoint, kID, fScale);
    case 6:
      return InWorldTurned(kPoint, kID, fScale, NodeWorldRotation(*pkActor, kNode));
    case 7: {
      QdWorld* pkWorld = QdWorld::GetWorld();
      if (pkWorld == nullptr) return false;
      const NiPoint3 kGround =
          pkWorld->ThrowRay(kPoint, NiPoint3(0.0f, 0.0f, -1.0f), kGroundSearch, kStaticShapes, kEveryGroup);
      if (kGround == NiPoint3(-1.0f, -1.0f, -1.0f)) return false;
      return InWorldTurned(kGround, kID, fScale, NodeWorldRotation(*pkActor, kNode));
    }
    default:
      return false;
  }
}

}  // namespace

void InstallClientSkillServices() {
  SkillServices& kServices = SkillServices::Get();
  kServices.placeEffect = &PlaceEffect;
  kServices.turnLikeRoot = &TurnLikeRoot;
  kServices.setCameraModeByObjectName = [](IActionActor* pkActor, const std::string& kObject) {
    lwWorld(QdWorld::GetWorld()).SetCameraModeByActorInObjectName(lwActor(pkActor), kObject.c_str(), false, 0, false);
  };
}
