/*
 * Lets a script show or hide the player's own icon on a minimap found by name, with any nonzero
 * value meaning show.
 */
#include "client/features/maps/MiniMapShowActor.h"

#include "client/features/maps/QdAlwaysMiniMap.h"
#include "client/ui/QdUIScene.h"

void SetShowActor(const char* pcName, int32_t iShow) {
  if (pcName == nullptr) return;
  auto* pkMiniMap = dynamic_cast<QdAlwaysMiniMap*>(TheUIScene().FindMiniMap(pcName));
  if (pkMiniMap != nullptr) pkMiniMap->SetCategoryShown(QdAlwaysMiniMap::SHOW_PLAYER, iShow != 0);
}
