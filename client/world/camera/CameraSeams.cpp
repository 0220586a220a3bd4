#include "client/world/camera/CameraSeams.h"

CameraSeams& CameraSeams::Get() {
  static CameraSeams seams;
  return seams;
}

float CameraSeams::ApplicationTime() { return Get().applicationTime ? Get().applicationTime() : 0.0f; }

NiViewFrustum& CameraFrustum() {
  static NiViewFrustum frustum;
  return frustum;
}
