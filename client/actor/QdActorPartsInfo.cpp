/*
 * Prints the item info of the worn parts, skipping null models.
 */
#include "client/actor/IActorItemModel.h"
#include "client/actor/QdActor.h"

void QdActor::PrintPartsInfo() const {
  for (const auto& kPart : m_kPartsMap) {
    if (kPart.second != nullptr) kPart.second->PrintItemInfo();
  }
}
