// The world's map on the UI scene's minimaps.
#include "client/app/QdClientWorldServices.h"
#include "client/ui/QdMiniMapData.h"
#include "client/ui/QdUIScene.h"

namespace {

// Joins a view of the world's map with a minimap's size, so both show calls below fill the data in
// the same way. The size is the part in which they differ.
QdMiniMapData MiniMapDataOf(const QdWorldServices::SMiniMapView& kView, const POINT2& kSize) {
  QdMiniMapData kData;
  kData.size = kSize;
  kData.camera = kView.pkCamera;
  kData.image = kView.kImage;
  kData.top = kView.iTop;
  kData.height = kView.iHeight;
  return kData;
}

}  // namespace

// All minimaps share one view here, so no single size fits and a default one is passed.
void QdClientWorldServices::ShowMapOnMiniMaps(const SMiniMapView& kView) {
  TheUIScene().SetMapDataToAll(MiniMapDataOf(kView, POINT2()));
}

void QdClientWorldServices::ShowMapOnMiniMap(const std::string& kName, const POINT2& kSize, const SMiniMapView& kView) {
  TheUIScene().SetMapData(kName, MiniMapDataOf(kView, kSize));
}

// Sends no new map data; the scene works with what the show calls gave it.
void QdClientWorldServices::RefreshMiniMaps() { TheUIScene().RefreshMiniMaps(false); }
