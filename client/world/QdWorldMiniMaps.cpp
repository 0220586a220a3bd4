// The map handed to the UI scene's minimaps.
#include "client/world/QdWorld.h"
#include "client/world/render/QdSubtreeWalks.h"

// The camera in m_spMiniMapCamera comes first, with the settings' camera as the fallback; image,
// top and height come from the settings in either case.
QdWorldServices::SMiniMapView QdWorld::GetMiniMapView() const {
  QdWorldServices::SMiniMapView kView;
  NiCamera* pkSceneCamera = m_spMiniMapCamera;
  kView.pkCamera = pkSceneCamera != nullptr ? pkSceneCamera : m_kSettings.GetMiniMapCamera();
  kView.kImage = m_kSettings.GetMiniMapImage();
  kView.iTop = m_kSettings.GetMiniMapY();
  kView.iHeight = m_kSettings.GetMiniMapH();
  return kView;
}

bool QdWorld::RefreshMiniMaps() {
  // The view is built anew on each call, so a changed camera or image reaches the minimaps.
  QdWorldServices::Get().ShowMapOnMiniMaps(GetMiniMapView());
  UpdateGeometryFlagsRecursive(m_spSceneRoot, false);
  return true;
}

// Serves the one minimap of the given name and size, where RefreshMiniMaps serves them all.
bool QdWorld::InitMiniMap(const std::string& kName, const POINT2& kSize) {
  QdWorldServices::Get().ShowMapOnMiniMap(kName, kSize, GetMiniMapView());
  UpdateGeometryFlagsRecursive(m_spSceneRoot, false);
  return true;
}
