// Map objects in the program: a breakable object's piece of its stack,
// kept while the object stands in it.
#include <map>
#include <memory>

#include "client/actor/ActorServices.h"
#include "client/actor/QdObject.h"
#include "client/app/QdBreakableMapObject.h"
#include "client/app/QdClientActorServices.h"
#include "client/world/effects/QdBreakableObjectGroupMan.h"

namespace {

std::map<QdObject*, std::unique_ptr<QdBreakableMapObject>>& StackPieces() {
  static std::map<QdObject*, std::unique_ptr<QdBreakableMapObject>> kPieces;
  return kPieces;
}

void JoinStack(QdObject* pkObject) {
  std::unique_ptr<QdBreakableMapObject>& spPiece = StackPieces()[pkObject];
  if (spPiece != nullptr) return;
  spPiece = std::make_unique<QdBreakableMapObject>(*pkObject);
  QdBreakableObjectGroupMan::Instance().GetGroup(pkObject->GetParentGroupGUID())->AddObject(spPiece.get());
}

void LeaveStack(QdObject* pkObject) {
  const auto kPiece = StackPieces().find(pkObject);
  if (kPiece == StackPieces().end()) return;
  if (QdBreakableObjectGroupMan::Group* pkGroup =
          QdBreakableObjectGroupMan::Instance().FindGroup(pkObject->GetParentGroupGUID())) {
    pkGroup->RemoveObject(kPiece->second.get());
  }
  StackPieces().erase(kPiece);
}

}  // namespace

void InstallMapObjectActorServices(ActorServices& kServices) {
  kServices.breakableGroup = [](QdObject* pkObject, bool bJoin) {
    if (pkObject == nullptr) return;
    if (bJoin) {
      JoinStack(pkObject);
    } else {
      LeaveStack(pkObject);
    }
  };
}
