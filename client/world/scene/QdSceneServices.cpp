#include "client/world/scene/QdSceneServices.h"

#include "engine/scene/NiViewFrustum.h"

NiViewFrustum& QdDefaultCameraFrustum() {
  static NiViewFrustum s_kFrustum;
  return s_kFrustum;
}
