// Map objects in the program: a breakable object's piece of its stack,
// kept while the object stands in it, and its quest mark; and the actors'
// circle shadows.
#include <map>
#include <memory>

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdObject.h"
#include "client/app/QdBreakableMapObject.h"
#include "client/app/QdClientActorServices.h"
#include "client/ui/QdObjectQuestMark.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"
#include "client/world/render/QdCircleShadow.h"
#include "client/world/render/QdRenderer.h"

namespace {

constexpr float kActorShadowRay = 200.0f;
constexpr float kActorShadowScale = 0.7f;

// Owns the piece of each object that stands in a stack, keyed by the object's address. The groups
// are handed bare pointers to these pieces, so an entry must outlive its place in the group.
std::map<QdObject*, std::unique_ptr<QdBreakableMapObject>>& StackPieces() {
  static std::map<QdObject*, std::unique_ptr<QdBreakableMapObject>> kPieces;
  return kPieces;
}

void JoinStack(QdObject* pkObject) {
  // The lookup makes an empty entry for an object not seen before, so a null piece means it has
  // not joined yet, and a second join changes nothing.
  std::unique_ptr<QdBreakableMapObject>& spPiece = StackPieces()[pkObject];
  if (spPiece != nullptr) return;
  spPiece = std::make_unique<QdBreakableMapObject>(*pkObject);
  QdBreakableObjectGroupMan::Instance().GetGroup(pkObject->GetParentGroupGUID())->AddObject(spPiece.get());
}

// The object must still be alive here, since its group GUID is read from it. One that never joined
// is ignored.
void LeaveStack(QdObject* pkObject) {
  const auto kPiece = StackPieces().find(pkObject);
  if (kPiece == StackPieces().end()) return;
  // The group lets go of the piece before the erase below destroys it; when no group is found, the
  // piece is erased all the same.
  if (QdBreakableObjectGroupMan::Group* pkGroup =
          QdBreakableObjectGroupMan::Instance().FindGroup(pkObject->GetParentGroupGUID())) {
    pkGroup->RemoveObject(kPiece->second.get());
  }
  StackPieces().erase(kPiece);
}

}  // namespace

void InstallMapObjectActorServices(ActorServices& kServices) {
  kServices.attachCircleShadows = [](QdActor* pkActor) {
    if (pkActor == nullptr) return;
    // A result of 0 leads to one more try, which differs only in passing the actor itself as the
    // fifth argument.
    if (AttachCircleShadows(pkActor, kActorShadowRay, kActorShadowScale, nullptr, nullptr, nullptr) == 0) {
      AttachCircleShadows(pkActor, kActorShadowRay, kActorShadowScale, nullptr, pkActor, nullptr);
    }
  };
  kServices.showCircleShadows = [](QdActor* pkActor, bool bShow) {
    if (pkActor != nullptr) ShowCircleShadows(pkActor, bShow);
  };
  kServices.drawCircleShadows = [](QdActor* pkActor) {
    QdRenderer* pkRenderer = QdRenderer::Instance();
    if (pkActor != nullptr && pkRenderer != nullptr && pkRenderer->GetCamera() != nullptr) {
      DrawCircleShadows(pkActor, *pkRenderer, pkRenderer->GetCamera());
    }
  };
  kServices.removeCircleShadows = [](QdActor* pkActor) {
    if (pkActor != nullptr) RemoveCircleShadows(pkActor);
  };
  kServices.makeQuestMark = [](QdActor&) -> std::unique_ptr<IActorQuestMark> {
    return std::make_unique<QdObjectQuestMark>();
  };
  kServices.breakableGroup = [](QdObject* pkObject, bool bJoin) {
    if (pkObject == nullptr) return;
    if (bJoin) {
      JoinStack(pkObject);
    } else {
      LeaveStack(pkObject);
    }
  };
}
